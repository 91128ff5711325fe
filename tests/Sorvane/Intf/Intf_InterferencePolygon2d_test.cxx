// The interference of 2D polygons: crossings, end points, overlaps and their
// clean-up, self-interference, the tolerance and the box pruning.
#include <Intf_InterferencePolygon2d.hxx>

#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// A polyline through given points, with a given deflection.
class TestPolygon : public Intf_Polygon2d
{
public:
  TestPolygon(const std::vector<gp_Pnt2d>& thePoints, const double theDeflection = 0.0,
              const bool theClosed = false)
      : myPoints(thePoints), myDeflection(theDeflection), myClosed(theClosed)
  {
    for (const gp_Pnt2d& aP : myPoints)
      myBox.Add(aP);
    myBox.Enlarge(theDeflection);
  }
  Standard_Boolean Closed() const override { return myClosed; }
  Standard_Real    DeflectionOverEstimation() const override { return myDeflection; }
  Standard_Integer NbSegments() const override { return Standard_Integer(myPoints.size()) - 1; }
  void             Segment(const Standard_Integer i, gp_Pnt2d& theB, gp_Pnt2d& theE) const override
  {
    theB = myPoints[size_t(i - 1)];
    theE = myPoints[size_t(i)];
  }

private:
  std::vector<gp_Pnt2d> myPoints;
  double                myDeflection;
  bool                  myClosed;
};

// The interference with its tolerance readable.
class ProbeInterference : public Intf_InterferencePolygon2d
{
public:
  using Intf_InterferencePolygon2d::Intf_InterferencePolygon2d;
  double GetTolerance() const { return Tolerance; }
};

struct Info
{
  Intf_PIType myType;
  int         myIndex;
  double      myParam;
};

Info firstOf(const Intf_SectionPoint& theP)
{
  Info anI;
  theP.InfoFirst(anI.myType, anI.myIndex, anI.myParam);
  return anI;
}

Info secondOf(const Intf_SectionPoint& theP)
{
  Info anI;
  theP.InfoSecond(anI.myType, anI.myIndex, anI.myParam);
  return anI;
}
} // namespace

TEST(Intf_InterferencePolygon2dTest, CrossingsGiveEdgePoints)
{
  // Segments crossing at right angles and at 30 degrees; the crossing
  // parameters follow from the line equations.
  struct Case
  {
    gp_Pnt2d myB1, myE1, myB2, myE2;
    double   myX, myY, myParO, myParT, mySin;
  };
  const double s30    = std::sin(M_PI / 6), c30 = std::cos(M_PI / 6);
  const Case   aCases[] = {
      {{0, 0}, {4, 0}, {1, -1}, {1, 3}, 1, 0, 0.25, 0.25, 1.0},
      // T from (1, -1) at 30 degrees reaches y = 0 after 2 (x = 1 + 2 c30).
      {{0, 0}, {4, 0}, {1, -1}, {1 + 4 * c30, -1 + 4 * s30}, 1 + 2 * c30, 0, (1 + 2 * c30) / 4, 0.5, s30},
  };
  for (const Case& aC : aCases)
  {
    const TestPolygon aO({aC.myB1, aC.myE1}, 1e-3), aT({aC.myB2, aC.myE2}, 1e-3);
    const Intf_InterferencePolygon2d anI(aO, aT);
    ASSERT_EQ(anI.NbSectionPoints(), 1);
    EXPECT_EQ(anI.NbTangentZones(), 0);
    const Intf_SectionPoint& aP = anI.PntValue(1);
    EXPECT_NEAR(anI.Pnt2dValue(1).X(), aC.myX, 1e-14);
    EXPECT_NEAR(anI.Pnt2dValue(1).Y(), aC.myY, 1e-14);
    EXPECT_EQ(firstOf(aP).myType, Intf_Edge);
    EXPECT_EQ(secondOf(aP).myType, Intf_Edge);
    EXPECT_EQ(firstOf(aP).myIndex, 1);
    EXPECT_NEAR(firstOf(aP).myParam, aC.myParO, 1e-14);
    EXPECT_NEAR(secondOf(aP).myParam, aC.myParT, 1e-14);
    EXPECT_NEAR(aP.Incidence(), aC.mySin, 1e-14);
  }
  EXPECT_THROW(Intf_InterferencePolygon2d().Pnt2dValue(1), Standard_OutOfRange);
}

TEST(Intf_InterferencePolygon2dTest, EndPointsAndSegmentNumbers)
{
  // Perpendicular segments meeting at EndO = BegT: the crossing (parameter 1
  // on O, 0 on T) replaces the end-point candidate.
  {
    const TestPolygon aO({{0, 0}, {1, 0}}, 1e-4), aT({{1, 0}, {1, 1}}, 1e-4);
    const Intf_InterferencePolygon2d anI(aO, aT);
    ASSERT_EQ(anI.NbSectionPoints(), 1);
    const Info aF = firstOf(anI.PntValue(1)), aS = secondOf(anI.PntValue(1));
    EXPECT_EQ(aF.myType, Intf_Edge);
    EXPECT_EQ(aS.myType, Intf_Edge);
    EXPECT_NEAR(aF.myParam, 1.0, 1e-15);
    EXPECT_NEAR(aS.myParam, 0.0, 1e-15);
  }
  // O crosses T exactly at T's point 2: found by segment 1 at its end and by
  // segment 2 at its start, two different section points, both kept; the
  // parameters agree: ParamOnSecond is 1 for both.
  {
    const TestPolygon aO({{2, -1}, {2, 1}}, 1e-4), aT({{0, 0}, {2, 0}, {4, 0}}, 1e-4);
    const Intf_InterferencePolygon2d anI(aO, aT);
    ASSERT_EQ(anI.NbSectionPoints(), 2);
    EXPECT_EQ(secondOf(anI.PntValue(1)).myIndex, 1);
    EXPECT_EQ(secondOf(anI.PntValue(2)).myIndex, 2);
    for (int i = 1; i <= 2; ++i)
    {
      EXPECT_NEAR(anI.PntValue(i).ParamOnSecond(), 1.0, 1e-15);
      EXPECT_NEAR(anI.PntValue(i).ParamOnFirst(), 0.5, 1e-15);
    }
  }
  // Boxes apart, and a degenerate segment, give nothing.
  {
    const TestPolygon aO({{0, 0}, {1, 0}}), aT({{5, 5}, {6, 6}});
    EXPECT_EQ(Intf_InterferencePolygon2d(aO, aT).NbSectionPoints(), 0);
    const TestPolygon aPoint({{0.5, -1}, {0.5, -1}, {0.5, 1}}, 1e-3);
    const Intf_InterferencePolygon2d anI(aO, aPoint);
    ASSERT_EQ(anI.NbSectionPoints(), 1);
    EXPECT_EQ(secondOf(anI.PntValue(1)).myIndex, 2);
  }
}

TEST(Intf_InterferencePolygon2dTest, ToleranceOfThePolygons)
{
  const TestPolygon aO({{0, 0}, {1, 0}}), aT({{0.5, -1}, {0.5, 1}});
  EXPECT_EQ(ProbeInterference(aO, aT).GetTolerance(), std::ldexp(1.0, -43));
  const TestPolygon aO2({{0, 0}, {1, 0}}, 0.25), aT2({{0.5, -1}, {0.5, 1}}, 0.5);
  EXPECT_EQ(ProbeInterference(aO2, aT2).GetTolerance(), 0.75);
  EXPECT_EQ(ProbeInterference(aO2).GetTolerance(), 0.5);
}

TEST(Intf_InterferencePolygon2dTest, CollinearOverlapKeepsItsZone)
{
  // O (0,0)-(2,0) and T (1,0)-(3,0): two end-point candidates of incidence
  // 0, a zone of ranges 0.5 on both polygons, which the clean-up keeps.
  const TestPolygon                aO({{0, 0}, {2, 0}}, 1e-6), aT({{1, 0}, {3, 0}}, 1e-6);
  const Intf_InterferencePolygon2d anI(aO, aT);
  EXPECT_EQ(anI.NbSectionPoints(), 0);
  ASSERT_EQ(anI.NbTangentZones(), 1);
  const Intf_TangentZone& aZone = anI.ZoneValue(1);
  ASSERT_EQ(aZone.NumberOfPoints(), 2);
  double aMin, aMax;
  aZone.ParamOnFirst(aMin, aMax);
  EXPECT_NEAR(aMin, 0.5, 1e-15);
  EXPECT_NEAR(aMax, 1.0, 1e-15);
  aZone.ParamOnSecond(aMin, aMax);
  EXPECT_NEAR(aMin, 0.0, 1e-15);
  EXPECT_NEAR(aMax, 0.5, 1e-15);
  EXPECT_NEAR(aZone.GetPoint(1).Pnt().Distance(gp_Pnt(2, 0, 0)) * aZone.GetPoint(2).Pnt().Distance(gp_Pnt(1, 0, 0)),
              0.0, 1e-15);
}

TEST(Intf_InterferencePolygon2dTest, CleanUpOfZones)
{
  // A crossing at 0.002 rad with a tolerance of 0.02: the ends of each
  // segment lie within tolerance of the other, so a zone forms, holding both
  // end pairs and the crossing; the clean-up replaces it by the crossing.
  {
    const TestPolygon aO({{0, 0}, {10, 0}}, 0.01), aT({{0, -0.01}, {10, 0.01}}, 0.01);
    const Intf_InterferencePolygon2d anI(aO, aT);
    EXPECT_EQ(anI.NbTangentZones(), 0);
    ASSERT_EQ(anI.NbSectionPoints(), 1);
    EXPECT_NEAR(anI.Pnt2dValue(1).X(), 5.0, 1e-12);
    EXPECT_NEAR(anI.Pnt2dValue(1).Y(), 0.0, 1e-15);
    EXPECT_EQ(firstOf(anI.PntValue(1)).myType, Intf_Edge);
    EXPECT_NEAR(secondOf(anI.PntValue(1)).myParam, 0.5, 1e-12);
  }
  // T comes down onto O at (1, 0) (a crossing at T's point 2, O at 0.5),
  // then runs along O: the overlap zone covers O in [0.5, 1] and T in
  // [1, 1.5], so the crossing point is dropped.
  {
    const TestPolygon aO({{0, 0}, {2, 0}}, 1e-6), aT({{1, 1}, {1, 0}, {3, 0}}, 1e-6);
    const Intf_InterferencePolygon2d anI(aO, aT);
    ASSERT_EQ(anI.NbTangentZones(), 1);
    EXPECT_EQ(anI.NbSectionPoints(), 0);
    double aMin, aMax;
    anI.ZoneValue(1).ParamOnSecond(aMin, aMax);
    EXPECT_NEAR(aMin, 1.0, 1e-15);
    EXPECT_NEAR(aMax, 1.5, 1e-15);
  }
}

TEST(Intf_InterferencePolygon2dTest, SelfInterference)
{
  // Segment 2 (1,0)-(3,2) crosses segment 5 (0,3)-(3,0) at (2, 1), at 0.5
  // and 2/3, at right angles; neighbouring segments give nothing.
  const TestPolygon                aP({{0, 0}, {1, 0}, {3, 2}, {3, 3}, {0, 3}, {3, 0}}, 1e-3);
  const Intf_InterferencePolygon2d anI(aP);
  ASSERT_EQ(anI.NbSectionPoints(), 1);
  EXPECT_EQ(anI.NbTangentZones(), 0);
  EXPECT_NEAR(anI.Pnt2dValue(1).X(), 2.0, 1e-14);
  EXPECT_NEAR(anI.Pnt2dValue(1).Y(), 1.0, 1e-14);
  EXPECT_EQ(firstOf(anI.PntValue(1)).myIndex, 2);
  EXPECT_EQ(secondOf(anI.PntValue(1)).myIndex, 5);
  EXPECT_NEAR(anI.PntValue(1).ParamOnSecond(), 4.0 + 2.0 / 3.0, 1e-14);
  EXPECT_NEAR(anI.PntValue(1).Incidence(), 1.0, 1e-14);

  // A closed square: its first and last segments meet at the closing point,
  // which is not a self-crossing; the same points as an open polyline do
  // give it.
  const std::vector<gp_Pnt2d> aSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
  EXPECT_EQ(Intf_InterferencePolygon2d(TestPolygon(aSquare, 1e-3, true)).NbSectionPoints(), 0);
  Intf_InterferencePolygon2d anOpen(TestPolygon(aSquare, 1e-3, false));
  EXPECT_EQ(anOpen.NbSectionPoints(), 1);

  // Perform clears: the two-polygon form on the same object.
  anOpen.Perform(TestPolygon({{0, 0}, {1, 0}}), TestPolygon({{5, 5}, {6, 5}}));
  EXPECT_EQ(anOpen.NbSectionPoints(), 0);
}

namespace
{
// The pairs (i, j) of segments of theA and theB (j > i + 1 when theSelf)
// that cross properly, by brute force.
std::vector<std::pair<int, int>> crossingPairs(const std::vector<gp_Pnt2d>& theA, const std::vector<gp_Pnt2d>& theB,
                                               const bool theSelf)
{
  std::vector<std::pair<int, int>> aPairs;
  for (size_t i = 0; i + 1 < theA.size(); ++i)
    for (size_t j = theSelf ? i + 2 : 0; j + 1 < theB.size(); ++j)
    {
      const gp_XY  a = theA[i].XY(), da = theA[i + 1].XY() - a;
      const gp_XY  b = theB[j].XY(), db = theB[j + 1].XY() - b;
      const double aDet = da.Crossed(db);
      if (aDet == 0.0)
        continue;
      const double s = (b - a).Crossed(db) / aDet, t = (b - a).Crossed(da) / aDet;
      if (s > 0.0 && s < 1.0 && t > 0.0 && t < 1.0)
        aPairs.emplace_back(int(i) + 1, int(j) + 1);
    }
  return aPairs;
}

std::vector<std::pair<int, int>> sectionPairs(const Intf_InterferencePolygon2d& theI)
{
  std::vector<std::pair<int, int>> aPairs;
  for (int k = 1; k <= theI.NbSectionPoints(); ++k)
    aPairs.emplace_back(firstOf(theI.PntValue(k)).myIndex, secondOf(theI.PntValue(k)).myIndex);
  std::sort(aPairs.begin(), aPairs.end());
  return aPairs;
}
} // namespace

// Long polylines crossing many times, far apart along their lengths as well
// as near: every crossing of the brute-force count is reported once, with
// its two segments, against another polyline and against itself.
TEST(Intf_InterferencePolygon2dTest, LongPolylinesGiveEveryCrossing)
{
  std::vector<gp_Pnt2d> aWave, aSlow, aCurl;
  for (int i = 0; i <= 700; ++i)
  {
    const double x = i / 700.0;
    aWave.emplace_back(x, std::sin(97.0 * x + 0.1));
    aSlow.emplace_back(1.0 - x, 0.7 * std::cos(23.0 * x + 0.2));
    // A trochoid: loops that cross each other and the loops beside them.
    const double t = 60.0 * x;
    aCurl.emplace_back(0.1 * t - 0.37 * std::sin(t), -0.37 * std::cos(t) + 0.01 * std::sin(0.3 * t));
  }
  const std::vector<std::pair<int, int>> aRef = crossingPairs(aWave, aSlow, false);
  ASSERT_GT(aRef.size(), 30u);
  const TestPolygon                aWaveP(aWave), aSlowP(aSlow), aCurlP(aCurl);
  const Intf_InterferencePolygon2d anI(aWaveP, aSlowP);
  EXPECT_EQ(anI.NbTangentZones(), 0);
  EXPECT_EQ(sectionPairs(anI), aRef);

  const std::vector<std::pair<int, int>> aSelfRef = crossingPairs(aCurl, aCurl, true);
  ASSERT_GT(aSelfRef.size(), 5u);
  const Intf_InterferencePolygon2d aSelf(aCurlP);
  EXPECT_EQ(aSelf.NbTangentZones(), 0);
  EXPECT_EQ(sectionPairs(aSelf), aSelfRef);
}
