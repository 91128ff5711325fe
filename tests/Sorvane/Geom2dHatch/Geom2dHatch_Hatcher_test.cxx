// The domain hatcher on domains whose inside pieces are known by
// construction, the point classifier, the options, and the numbering.
#include <Geom2dHatch_Classifier.hxx>
#include <Geom2dHatch_Hatcher.hxx>
#include <TopClass.hxx>

#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace
{
const double THE_PI = 3.14159265358979323846;

Geom2dAdaptor_Curve segment(const gp_Pnt2d& theA, const gp_Pnt2d& theB)
{
  const Handle(Geom2d_Line) aL = new Geom2d_Line(theA, gp_Dir2d(theB.X() - theA.X(), theB.Y() - theA.Y()));
  return Geom2dAdaptor_Curve(aL, 0.0, theA.Distance(theB));
}

// The full anticlockwise circle.
Geom2dAdaptor_Curve circle(const gp_Pnt2d& theC, const double theR)
{
  const Handle(Geom2d_Circle) aC = new Geom2d_Circle(gp_Ax2d(theC, gp_Dir2d(1, 0)), theR);
  return Geom2dAdaptor_Curve(aC, 0.0, 2.0 * THE_PI);
}

// The hatch line from theFrom along theDir over [0, theLength].
Geom2dAdaptor_Curve hatchLine(const gp_Pnt2d& theFrom, const gp_Dir2d& theDir, const double theLength)
{
  return Geom2dAdaptor_Curve(new Geom2d_Line(theFrom, theDir), 0.0, theLength);
}

Geom2dHatch_Hatcher makeHatcher(const bool theKeepPoints = false, const bool theKeepSegments = false)
{
  return Geom2dHatch_Hatcher(Geom2dHatch_Intersector(1e-10, 1e-10), 1e-8, 1e-8, theKeepPoints, theKeepSegments);
}

void addPolygon(Geom2dHatch_Hatcher& theH, const std::vector<gp_Pnt2d>& thePoly,
                const TopAbs_Orientation theOr = TopAbs_FORWARD)
{
  for (size_t i = 0; i < thePoly.size(); ++i)
    theH.AddElement(segment(thePoly[i], thePoly[(i + 1) % thePoly.size()]), theOr);
}

// The domains of one hatching as parameter pairs; an open end is +-inf.
std::vector<std::pair<double, double>> domainsOf(Geom2dHatch_Hatcher& theH, const int theIndH)
{
  theH.ComputeDomains(theIndH);
  std::vector<std::pair<double, double>> aRes;
  if (!theH.IsDone(theIndH))
    return aRes;
  for (int i = 1; i <= theH.NbDomains(theIndH); ++i)
  {
    const HatchGen_Domain& aD = theH.Domain(theIndH, i);
    aRes.emplace_back(aD.HasFirstPoint() ? aD.FirstPoint().Parameter() : -HUGE_VAL,
                      aD.HasSecondPoint() ? aD.SecondPoint().Parameter() : HUGE_VAL);
  }
  return aRes;
}

void expectDomains(const std::vector<std::pair<double, double>>& theGot,
                   const std::vector<std::pair<double, double>>& theWanted, const double theTol = 1e-7)
{
  ASSERT_EQ(theGot.size(), theWanted.size());
  for (size_t i = 0; i < theGot.size(); ++i)
  {
    for (const auto& aPair : {std::make_pair(theGot[i].first, theWanted[i].first),
                              std::make_pair(theGot[i].second, theWanted[i].second)})
    {
      if (std::isinf(aPair.second))
        EXPECT_EQ(aPair.first, aPair.second) << i;
      else
        EXPECT_NEAR(aPair.first, aPair.second, theTol) << i;
    }
  }
}

const std::vector<gp_Pnt2d> THE_SQUARE = {gp_Pnt2d(0, 0), gp_Pnt2d(4, 0), gp_Pnt2d(4, 4), gp_Pnt2d(0, 4)};
const std::vector<gp_Pnt2d> THE_L      = {gp_Pnt2d(0, 0), gp_Pnt2d(4, 0), gp_Pnt2d(4, 1),
                                          gp_Pnt2d(1, 1), gp_Pnt2d(1, 4), gp_Pnt2d(0, 4)};

// Winding number of a closed polygon about P (crossing count on a ray).
int windingPolygon(const std::vector<gp_Pnt2d>& thePoly, const gp_Pnt2d& P)
{
  int aW = 0;
  for (size_t i = 0; i < thePoly.size(); ++i)
  {
    const gp_Pnt2d& a = thePoly[i];
    const gp_Pnt2d& b = thePoly[(i + 1) % thePoly.size()];
    const double    aCross = (b.X() - a.X()) * (P.Y() - a.Y()) - (P.X() - a.X()) * (b.Y() - a.Y());
    if (a.Y() <= P.Y() && b.Y() > P.Y() && aCross > 0)
      ++aW;
    else if (a.Y() > P.Y() && b.Y() <= P.Y() && aCross < 0)
      --aW;
  }
  return aW;
}
} // namespace

TEST(Geom2dHatch_HatcherTest, SquareDiscAndLShape)
{
  {
    Geom2dHatch_Hatcher aH = makeHatcher();
    addPolygon(aH, THE_SQUARE);
    for (const double y : {0.5, 2.0, 3.75})
    {
      const int anIndH = aH.AddHatching(hatchLine(gp_Pnt2d(-1, y), gp_Dir2d(1, 0), 7.0));
      expectDomains(domainsOf(aH, anIndH), {{1.0, 5.0}});
      EXPECT_EQ(aH.Status(anIndH), HatchGen_NoProblem);
    }
  }
  {
    // The disc of radius 2 about (1, 1): chord half-length sqrt(4 - c^2).
    Geom2dHatch_Hatcher aH = makeHatcher();
    aH.AddElement(circle(gp_Pnt2d(1, 1), 2.0));
    for (const double c : {0.0, 1.0, -1.5, 1.9})
    {
      const int    anIndH = aH.AddHatching(hatchLine(gp_Pnt2d(-5, 1 + c), gp_Dir2d(1, 0), 12.0));
      const double h      = std::sqrt(4.0 - c * c);
      expectDomains(domainsOf(aH, anIndH), {{6.0 - h, 6.0 + h}});
    }
  }
  {
    // The L shape: a line at y = 0.5 runs through the foot, at y = 2 through
    // the upright only, and the line x = 2 crosses the foot only.
    Geom2dHatch_Hatcher aH = makeHatcher();
    addPolygon(aH, THE_L);
    const int aFoot    = aH.AddHatching(hatchLine(gp_Pnt2d(-1, 0.5), gp_Dir2d(1, 0), 6.0));
    const int anUp     = aH.AddHatching(hatchLine(gp_Pnt2d(-1, 2.0), gp_Dir2d(1, 0), 6.0));
    const int aVert    = aH.AddHatching(hatchLine(gp_Pnt2d(2, -1), gp_Dir2d(0, 1), 6.0));
    expectDomains(domainsOf(aH, aFoot), {{1.0, 5.0}});
    expectDomains(domainsOf(aH, anUp), {{1.0, 2.0}});
    expectDomains(domainsOf(aH, aVert), {{1.0, 2.0}});
  }
}

TEST(Geom2dHatch_HatcherTest, SquareWithRoundHoleInsideByWinding)
{
  // The square [0, 4]^2 with the hole of radius 1 about (2, 2): the hole's
  // anticlockwise circle is reversed, so the material is outside it.
  Geom2dHatch_Hatcher aH = makeHatcher();
  addPolygon(aH, THE_SQUARE);
  aH.AddElement(circle(gp_Pnt2d(2, 2), 1.0), TopAbs_REVERSED);
  const int anIndH = aH.AddHatching(hatchLine(gp_Pnt2d(-1, 2), gp_Dir2d(1, 0), 6.0));
  expectDomains(domainsOf(aH, anIndH), {{1.0, 2.0}, {4.0, 5.0}});

  // Many slanted lines: every domain's middle lies in the material, every
  // gap's middle outside it.
  const auto isInside = [](const gp_Pnt2d& P) {
    return windingPolygon(THE_SQUARE, P) != 0 && P.Distance(gp_Pnt2d(2, 2)) > 1.0;
  };
  int aNbDomains = 0;
  for (int k = 0; k < 12; ++k)
  {
    const gp_Pnt2d aFrom(-1.0, -0.8 + 0.47 * k);
    const gp_Dir2d aDir(1.0, 0.3);
    const Geom2dAdaptor_Curve aLine = hatchLine(aFrom, aDir, 8.0);
    const int anIndex = aH.AddHatching(aLine);
    const auto aDoms  = domainsOf(aH, anIndex);
    double aPrevEnd   = 0.0;
    for (const auto& aD : aDoms)
    {
      ASSERT_TRUE(std::isfinite(aD.first) && std::isfinite(aD.second));
      EXPECT_TRUE(isInside(aLine.Value(0.5 * (aD.first + aD.second)))) << k;
      EXPECT_FALSE(isInside(aLine.Value(0.5 * (aPrevEnd + aD.first)))) << k;
      aPrevEnd = aD.second;
      ++aNbDomains;
    }
    EXPECT_FALSE(isInside(aLine.Value(0.5 * (aPrevEnd + 8.0)))) << k;
  }
  EXPECT_GE(aNbDomains, 10);
}

TEST(Geom2dHatch_HatcherTest, VerticesTangenciesAndEdges)
{
  // The diagonal of the square runs through two vertices.
  Geom2dHatch_Hatcher aH = makeHatcher();
  addPolygon(aH, THE_SQUARE);
  const double s2    = std::sqrt(2.0);
  const int    aDiag = aH.AddHatching(hatchLine(gp_Pnt2d(-1, -1), gp_Dir2d(1, 1), 6.0 * s2));
  expectDomains(domainsOf(aH, aDiag), {{s2, 5.0 * s2}});
  EXPECT_EQ(aH.NbPoints(aDiag), 2);
  EXPECT_EQ(aH.Point(aDiag, 1).NbPoints(), 2); // both sides meeting at (0, 0)

  // The line along the bottom side counts with keep segments only.
  const int anAlong = aH.AddHatching(hatchLine(gp_Pnt2d(-1, 0), gp_Dir2d(1, 0), 6.0));
  EXPECT_TRUE(domainsOf(aH, anAlong).empty());
  EXPECT_TRUE(aH.IsDone(anAlong));
  aH.KeepSegments(Standard_True);
  expectDomains(domainsOf(aH, anAlong), {{1.0, 5.0}});

  // A line tangent to a disc from outside: a domain of one point with keep
  // points, nothing without.
  Geom2dHatch_Hatcher aD = makeHatcher();
  aD.AddElement(circle(gp_Pnt2d(0, 0), 1.0));
  const int aTangent = aD.AddHatching(hatchLine(gp_Pnt2d(-3, 1), gp_Dir2d(1, 0), 6.0));
  const int aCross   = aD.AddHatching(hatchLine(gp_Pnt2d(-3, 0), gp_Dir2d(1, 0), 6.0));
  EXPECT_TRUE(domainsOf(aD, aTangent).empty());
  aD.KeepPoints(Standard_True);
  expectDomains(domainsOf(aD, aTangent), {{3.0, 3.0}}, 1e-4);
  expectDomains(domainsOf(aD, aCross), {{2.0, 4.0}});
}

TEST(Geom2dHatch_HatcherTest, HatchingsWithoutCrossings)
{
  Geom2dHatch_Hatcher aNone = makeHatcher();
  const int           aFree = aNone.AddHatching(hatchLine(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), 1.0));
  expectDomains(domainsOf(aNone, aFree), {{-HUGE_VAL, HUGE_VAL}});

  Geom2dHatch_Hatcher aH = makeHatcher();
  addPolygon(aH, THE_SQUARE);
  const int anInside  = aH.AddHatching(hatchLine(gp_Pnt2d(1, 1), gp_Dir2d(1, 1), 1.0));
  const int anOutside = aH.AddHatching(hatchLine(gp_Pnt2d(5, 5), gp_Dir2d(1, 0), 1.0));
  expectDomains(domainsOf(aH, anInside), {{-HUGE_VAL, HUGE_VAL}});
  EXPECT_TRUE(domainsOf(aH, anOutside).empty());
  EXPECT_TRUE(aH.IsDone(anOutside));

  // Starting or ending inside: a domain open at one end.
  const int aStartsIn = aH.AddHatching(hatchLine(gp_Pnt2d(2, 2), gp_Dir2d(1, 0), 5.0));
  const int anEndsIn  = aH.AddHatching(hatchLine(gp_Pnt2d(-3, 2), gp_Dir2d(1, 0), 5.0));
  expectDomains(domainsOf(aH, aStartsIn), {{-HUGE_VAL, 2.0}});
  expectDomains(domainsOf(aH, anEndsIn), {{3.0, HUGE_VAL}});
}

TEST(Geom2dHatch_HatcherTest, OutsideTouchesAreNotInside)
{
  // Two discs touched from outside at (-2, 0) and (2, 0), parameters 8 and
  // 12: the segment between lies outside both.
  for (const bool isKeep : {false, true})
  {
    Geom2dHatch_Hatcher aH = makeHatcher(isKeep);
    aH.AddElement(circle(gp_Pnt2d(-2, 1), 1.0));
    aH.AddElement(circle(gp_Pnt2d(2, 1), 1.0));
    const int anIndH = aH.AddHatching(hatchLine(gp_Pnt2d(-10, 0), gp_Dir2d(1, 0), 20.0));
    const auto aDoms = domainsOf(aH, anIndH);
    if (isKeep)
      expectDomains(aDoms, {{8.0, 8.0}, {12.0, 12.0}}, 1e-4);
    else
      EXPECT_TRUE(aDoms.empty());
    EXPECT_EQ(aH.Status(anIndH), HatchGen_NoProblem);
  }

  // Two touches from outside, then a disc crossed at 12 and 14: with keep
  // points every one is kept.
  Geom2dHatch_Hatcher aH = makeHatcher(true);
  aH.AddElement(circle(gp_Pnt2d(-4, 1), 1.0));
  aH.AddElement(circle(gp_Pnt2d(-1, 1), 1.0));
  aH.AddElement(circle(gp_Pnt2d(3, 0), 1.0));
  const int anIndH = aH.AddHatching(hatchLine(gp_Pnt2d(-10, 0), gp_Dir2d(1, 0), 20.0));
  expectDomains(domainsOf(aH, anIndH), {{6.0, 6.0}, {9.0, 9.0}, {12.0, 14.0}}, 1e-4);
  EXPECT_EQ(aH.Status(anIndH), HatchGen_NoProblem);
  aH.KeepPoints(Standard_False);
  expectDomains(domainsOf(aH, anIndH), {{12.0, 14.0}});
}

TEST(Geom2dHatch_HatcherTest, ContradictionsAreReportedAndRecomputed)
{
  // Two parallel sides both directed up: the hatching leaves the material
  // twice, at 1 and 2.
  Geom2dHatch_Hatcher aH = makeHatcher();
  aH.AddElement(segment(gp_Pnt2d(1, -1), gp_Pnt2d(1, 1)));
  aH.AddElement(segment(gp_Pnt2d(2, -1), gp_Pnt2d(2, 1)));
  const int anIndH = aH.AddHatching(hatchLine(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), 3.0));
  for (int aPass = 0; aPass < 2; ++aPass)
  {
    SCOPED_TRACE(aPass);
    const auto aDoms = domainsOf(aH, anIndH);
    EXPECT_EQ(aH.Status(anIndH), HatchGen_IncoherentParity);
    EXPECT_TRUE(aH.IsDone(anIndH));
    expectDomains(aDoms, {{-HUGE_VAL, 1.0}});
  }

  // A touch from outside, then a side left at 3 although never entered:
  // a contradiction before any domain, so not done and Domain raises.
  // Turning the side round mends the boundary: the next computation
  // trims again and succeeds.
  Geom2dHatch_Hatcher aB = makeHatcher();
  aB.AddElement(circle(gp_Pnt2d(1, 1), 1.0));
  const int aSide  = aB.AddElement(segment(gp_Pnt2d(3, -1), gp_Pnt2d(3, 1)));
  const int anIndB = aB.AddHatching(hatchLine(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), 5.0));
  for (int aPass = 0; aPass < 2; ++aPass)
  {
    aB.ComputeDomains(anIndB);
    EXPECT_EQ(aB.Status(anIndB), HatchGen_IncoherentParity);
    EXPECT_FALSE(aB.IsDone(anIndB));
  }
  try
  {
    aB.Domain(anIndB, 1);
    ADD_FAILURE();
  }
  catch (const StdFail_NotDone& anE)
  {
    EXPECT_STREQ(anE.GetMessageString(), "Geom2dHatch_Hatcher::Domain");
  }
  EXPECT_THROW(aB.NbDomains(anIndB), StdFail_NotDone);
  aB.RemElement(aSide);
  EXPECT_EQ(aB.AddElement(segment(gp_Pnt2d(3, 1), gp_Pnt2d(3, -1))), aSide);
  expectDomains(domainsOf(aB, anIndB), {{3.0, HUGE_VAL}});
  EXPECT_EQ(aB.Status(anIndB), HatchGen_NoProblem);
}

TEST(Geom2dHatch_HatcherTest, NumberingAndInvalidation)
{
  Geom2dHatch_Hatcher aH = makeHatcher();
  for (int i = 0; i < 3; ++i)
    aH.AddElement(segment(gp_Pnt2d(i, -1), gp_Pnt2d(i, 1)));
  aH.RemElement(2);
  EXPECT_EQ(aH.AddElement(segment(gp_Pnt2d(5, -1), gp_Pnt2d(5, 1))), 2);
  aH.RemElement(2);
  aH.RemElement(3);
  EXPECT_EQ(aH.AddElement(segment(gp_Pnt2d(5, -1), gp_Pnt2d(5, 1))), 2);
  EXPECT_EQ(aH.AddElement(segment(gp_Pnt2d(6, -1), gp_Pnt2d(6, 1))), 3);
  aH.RemElement(3);
  aH.RemElement(2);
  EXPECT_EQ(aH.AddElement(segment(gp_Pnt2d(5, -1), gp_Pnt2d(5, 1))), 2);

  const int anIndH = aH.AddHatching(hatchLine(gp_Pnt2d(-1, 0), gp_Dir2d(1, 0), 10.0));
  aH.ComputeDomains();
  EXPECT_TRUE(aH.IsDone(anIndH));
  aH.Confusion2d(1e-9);
  EXPECT_FALSE(aH.IsDone(anIndH));
  EXPECT_EQ(aH.NbPoints(anIndH), 0);
  aH.Trim();
  EXPECT_EQ(aH.NbPoints(anIndH), 2);
  aH.RemHatching(anIndH);
  EXPECT_THROW(aH.IsDone(anIndH), Standard_NoSuchObject);
  try
  {
    aH.ComputeDomains(anIndH);
    ADD_FAILURE();
  }
  catch (const Standard_NoSuchObject& anE)
  {
    EXPECT_STREQ(anE.GetMessageString(), "TCollection_DataMap::ChangeFind");
  }
  EXPECT_THROW(aH.ElementCurve(7), Standard_NoSuchObject);
}

TEST(Geom2dHatch_HatcherTest, DumpCountsAndHeadings)
{
  Geom2dHatch_Hatcher aH = makeHatcher(true, false);
  aH.AddHatching(hatchLine(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), 1.0));
  testing::internal::CaptureStdout();
  aH.Dump();
  const std::string aText = testing::internal::GetCapturedStdout();
  const std::string aRule(56, '=');
  EXPECT_EQ(aText.find("\n" + aRule + "\n=== Dump of the hatcher " + std::string(32, '=') + "\n" + aRule + "\n\n"), 0u);
  EXPECT_NE(aText.find("The points   are     considered.\nThe segments are not considered.\n"), std::string::npos);
  EXPECT_NE(aText.find("\n1 hatching\n0 elements\n"), std::string::npos);
  EXPECT_NE(aText.find("Hatching # 1 contains 0 restriction points :\n" + std::string(46, '-') + "\n"),
            std::string::npos);
}

TEST(Geom2dHatch_ClassifierTest, InsideOutsideOn)
{
  Geom2dHatch_Elements aSquare;
  for (size_t i = 0; i < THE_SQUARE.size(); ++i)
    aSquare.Bind(int(i + 1), Geom2dHatch_Element(segment(THE_SQUARE[i], THE_SQUARE[(i + 1) % 4]), TopAbs_FORWARD));
  struct Case
  {
    gp_Pnt2d     p;
    TopAbs_State state;
  };
  const Case aCases[] = {{gp_Pnt2d(1, 1), TopAbs_IN},  {gp_Pnt2d(3.9, 0.2), TopAbs_IN},
                         {gp_Pnt2d(5, 2), TopAbs_OUT}, {gp_Pnt2d(-1, -1), TopAbs_OUT},
                         {gp_Pnt2d(2, 4), TopAbs_ON},  {gp_Pnt2d(4, 1), TopAbs_ON}};
  for (const Case& c : aCases)
  {
    const Geom2dHatch_Classifier aC(aSquare, c.p, 1e-7);
    EXPECT_EQ(aC.State(), c.state) << c.p.X() << " " << c.p.Y();
  }
  // On a side, the edge and the parameter of the point on it.
  const Geom2dHatch_Classifier anOn(aSquare, gp_Pnt2d(4, 1), 1e-7);
  EXPECT_NEAR(anOn.Edge().Value(anOn.EdgeParameter()).Distance(gp_Pnt2d(4, 1)), 0.0, 1e-9);

  // The same square reversed is the outside of the square.
  Geom2dHatch_Elements aHole;
  for (size_t i = 0; i < THE_SQUARE.size(); ++i)
    aHole.Bind(int(i + 1), Geom2dHatch_Element(segment(THE_SQUARE[i], THE_SQUARE[(i + 1) % 4]), TopAbs_REVERSED));
  EXPECT_EQ(Geom2dHatch_Classifier(aHole, gp_Pnt2d(1, 1), 1e-7).State(), TopAbs_OUT);
  EXPECT_EQ(Geom2dHatch_Classifier(aHole, gp_Pnt2d(6, 1), 1e-7).State(), TopAbs_IN);

  Geom2dHatch_Elements anEmpty;
  EXPECT_EQ(Geom2dHatch_Classifier(anEmpty, gp_Pnt2d(1, 1), 1e-7).State(), TopAbs_IN);

  EXPECT_FALSE(TopClass_GettraceFC());
  TopClass_SettraceFC(Standard_True);
  EXPECT_TRUE(TopClass_GettraceFC());
  EXPECT_EQ(Geom2dHatch_Classifier(aSquare, gp_Pnt2d(1, 1), 1e-7).State(), TopAbs_IN);
  TopClass_SettraceFC(Standard_False);
}

TEST(Geom2dHatch_IntersectorTest, HalfLineAndLocalGeometry)
{
  // The half-line from (0, 0) along (1, 0) meets the circle of radius 1
  // about (3, 0) at 2 and 4, and nothing behind its origin.
  Geom2dHatch_Intersector anI;
  const Geom2dAdaptor_Curve aC = circle(gp_Pnt2d(3, 0), 1.0);
  anI.Perform(gp_Lin2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), DBL_MAX, 1e-9, aC);
  ASSERT_TRUE(anI.IsDone());
  ASSERT_EQ(anI.NbPoints(), 2);
  EXPECT_NEAR(std::min(anI.Point(1).ParamOnFirst(), anI.Point(2).ParamOnFirst()), 2.0, 1e-9);
  anI.Perform(gp_Lin2d(gp_Pnt2d(0, 0), gp_Dir2d(-1, 0)), DBL_MAX, 1e-9, aC);
  EXPECT_TRUE(anI.IsDone() && anI.IsEmpty());
  anI.Perform(gp_Lin2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 3.0, 1e-9, aC);
  EXPECT_EQ(anI.NbPoints(), 1);

  gp_Dir2d      aT(0, 1), aN(0, 1);
  Standard_Real aK = -1.0;
  anI.LocalGeometry(segment(gp_Pnt2d(0, 0), gp_Pnt2d(1, 1)), 0.5, aT, aN, aK);
  EXPECT_NEAR(aT.X(), std::sqrt(0.5), 1e-15);
  EXPECT_NEAR(aN.X(), std::sqrt(0.5), 1e-15); // the tangent turned clockwise
  EXPECT_NEAR(aN.Y(), -std::sqrt(0.5), 1e-15);
  EXPECT_EQ(aK, 0.0);
  // On a circle of radius 2 at angle 0: tangent (0, 1), normal towards the
  // centre, curvature 1/2.
  anI.LocalGeometry(circle(gp_Pnt2d(1, 1), 2.0), 0.0, aT, aN, aK);
  EXPECT_NEAR(aT.Y(), 1.0, 1e-15);
  EXPECT_NEAR(aN.X(), -1.0, 1e-15);
  EXPECT_NEAR(aK, 0.5, 1e-15);

  const Geom2dHatch_Intersector aTol(1e-6, 1e-5);
  EXPECT_EQ(aTol.ConfusionTolerance(), 1e-6);
  EXPECT_EQ(aTol.TangencyTolerance(), 1e-5);
}

TEST(Geom2dHatch_HatcherTest, RemovedElementResettlesStates)
{
  // Two sides at x = 1 running opposite ways: together they contradict
  // each other; once the upward one is removed, the downward one alone
  // makes the hatching enter at 1.
  Geom2dHatch_Hatcher aH = makeHatcher();
  aH.AddElement(segment(gp_Pnt2d(1, 1), gp_Pnt2d(1, -1)));
  const int anUp   = aH.AddElement(segment(gp_Pnt2d(1, -1), gp_Pnt2d(1, 1)));
  const int anIndH = aH.AddHatching(hatchLine(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), 3.0));
  // Together they read as a touch from outside: no domain.
  EXPECT_TRUE(domainsOf(aH, anIndH).empty());
  ASSERT_EQ(aH.NbPoints(anIndH), 1);
  EXPECT_EQ(aH.Point(anIndH, 1).NbPoints(), 2);
  // The point is not trimmed again: it keeps one record, and its states
  // are settled anew from it.
  aH.RemElement(anUp);
  expectDomains(domainsOf(aH, anIndH), {{1.0, HUGE_VAL}});
  EXPECT_EQ(aH.Status(anIndH), HatchGen_NoProblem);
  EXPECT_EQ(aH.Point(anIndH, 1).NbPoints(), 1);
  EXPECT_EQ(aH.Point(anIndH, 1).StateAfter(), TopAbs_IN);
}

TEST(Geom2dHatch_HatcherTest, DegenerateInputs)
{
  // Zero and negative tolerances, a hatching of null length, and a line
  // unbounded on both sides: results, never a crash.
  for (const double aTol : {0.0, -1.0})
  {
    Geom2dHatch_Hatcher aH(Geom2dHatch_Intersector(aTol, aTol), aTol, aTol, true, true);
    addPolygon(aH, THE_SQUARE);
    const int aNull  = aH.AddHatching(Geom2dAdaptor_Curve(new Geom2d_Line(gp_Pnt2d(1, 1), gp_Dir2d(1, 0)), 0.5, 0.5));
    const int aWhole = aH.AddHatching(
      Geom2dAdaptor_Curve(new Geom2d_Line(gp_Pnt2d(0, 2), gp_Dir2d(1, 0)), -2e100, 2e100));
    aH.ComputeDomains();
    EXPECT_TRUE(aH.IsDone(aNull)) << aTol;
    EXPECT_EQ(aH.NbDomains(aNull), 1) << aTol; // (1.5, 1) is inside
    if (aTol == 0.0)
      expectDomains(domainsOf(aH, aWhole), {{0.0, 4.0}}, 1e-7);
  }

  // Coincident elements: the same side twice.
  Geom2dHatch_Hatcher aH = makeHatcher();
  addPolygon(aH, THE_SQUARE);
  aH.AddElement(segment(gp_Pnt2d(0, 0), gp_Pnt2d(4, 0)));
  const int anIndH = aH.AddHatching(hatchLine(gp_Pnt2d(2, -1), gp_Dir2d(0, 1), 6.0));
  expectDomains(domainsOf(aH, anIndH), {{1.0, 5.0}});

  aH.ClrElements();
  EXPECT_EQ(aH.NbPoints(anIndH), 0);
  expectDomains(domainsOf(aH, anIndH), {{-HUGE_VAL, HUGE_VAL}});
  aH.ClrHatchings();
  EXPECT_THROW(aH.IsDone(anIndH), Standard_NoSuchObject);
  EXPECT_EQ(aH.AddHatching(hatchLine(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), 1.0)), 1);
}

TEST(Geom2dHatch_HatcherTest, OptionChangeRecomputesTheStatus)
{
  // Two squares crossed at 1, 5 and 8, 9, and between them an internal
  // element at x = 6, met with the material on both sides while no domain
  // is open: with keep points this is a contradiction, reported, and the
  // walk goes on; without, the internal element plays no part.
  Geom2dHatch_Hatcher aH = makeHatcher(true, false);
  addPolygon(aH, THE_SQUARE);
  addPolygon(aH, {gp_Pnt2d(7, -1), gp_Pnt2d(8, -1), gp_Pnt2d(8, 1), gp_Pnt2d(7, 1)});
  aH.AddElement(segment(gp_Pnt2d(6, -1), gp_Pnt2d(6, 1)), TopAbs_INTERNAL);
  const int anIndH = aH.AddHatching(hatchLine(gp_Pnt2d(-1, 0.5), gp_Dir2d(1, 0), 11.0));
  expectDomains(domainsOf(aH, anIndH), {{1.0, 5.0}, {8.0, 9.0}});
  EXPECT_EQ(aH.Status(anIndH), HatchGen_IncoherentParity);
  aH.KeepPoints(Standard_False);
  expectDomains(domainsOf(aH, anIndH), {{1.0, 5.0}, {8.0, 9.0}});
  EXPECT_EQ(aH.Status(anIndH), HatchGen_NoProblem);
}
