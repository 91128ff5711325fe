// Line polygons: the points of walking and restriction lines on either
// surface, the end extension of walking lines, the deflection estimate and
// the dump.
#include <IntPatch_PolyLine.hxx>

#include "IntPatch_Fixtures.hxx"

#include <Intf_InterferencePolygon2d.hxx>
#include <Precision.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

using namespace IntPatch_Fixtures;

namespace
{
// Points (x, y) on the first surface and (y, -x) on the second.
Handle(IntSurf_LineOn2S) curveOf(const std::vector<gp_Pnt2d>& thePts)
{
  Handle(IntSurf_LineOn2S) aL = new IntSurf_LineOn2S();
  for (const gp_Pnt2d& aP : thePts)
  {
    IntSurf_PntOn2S aQ;
    aQ.SetValue(gp_Pnt(aP.X(), aP.Y(), 0), aP.X(), aP.Y(), aP.Y(), -aP.X());
    aL->Add(aQ);
  }
  return aL;
}

Handle(IntPatch_WLine) walking(const Handle(IntSurf_LineOn2S)& theC)
{
  return new IntPatch_WLine(theC, Standard_False);
}

Handle(IntPatch_RLine) restriction(const Handle(IntSurf_LineOn2S)& theC)
{
  Handle(IntPatch_RLine) aL = new IntPatch_RLine(Standard_False);
  aL->SetCurve(theC);
  return aL;
}
} // namespace

TEST(IntPatch_PolyLineTest, PointsOnEitherSurfaceAndEndExtension)
{
  const Handle(IntSurf_LineOn2S) aC = curveOf({gp_Pnt2d(0, 0), gp_Pnt2d(1, 0), gp_Pnt2d(2, 1)});
  IntPatch_PolyLine              aW;
  aW.SetWLine(Standard_True, walking(aC));
  ASSERT_EQ(aW.NbPoints(), 3);
  EXPECT_EQ(aW.NbSegments(), 2);
  EXPECT_TRUE(aW.Point(1).IsEqual(gp_Pnt2d(-1e-7, 0), 1e-20));
  EXPECT_TRUE(aW.Point(2).IsEqual(gp_Pnt2d(1, 0), 0.0));
  EXPECT_TRUE(aW.Point(3).IsEqual(gp_Pnt2d(2 + 1e-7, 1 + 1e-7), 1e-15));

  // On the second surface the same line reads (y, -x).
  aW.SetWLine(Standard_False, walking(aC));
  EXPECT_TRUE(aW.Point(1).IsEqual(gp_Pnt2d(0, 1e-7), 1e-20));
  EXPECT_TRUE(aW.Point(3).IsEqual(gp_Pnt2d(1 + 1e-7, -2 - 1e-7), 1e-15));

  // A restriction line has no extension.
  IntPatch_PolyLine aR;
  aR.SetRLine(Standard_True, restriction(aC));
  EXPECT_TRUE(aR.Point(1).IsEqual(gp_Pnt2d(0, 0), 0.0));
  EXPECT_TRUE(aR.Point(3).IsEqual(gp_Pnt2d(2, 1), 0.0));
}

// A walking line reduced to one point has no end segment to extend along:
// its polygon is that point, with no segment, and intersects nothing.
TEST(IntPatch_PolyLineTest, OnePointWalkingLine)
{
  IntPatch_PolyLine aP;
  aP.SetWLine(Standard_True, walking(curveOf({gp_Pnt2d(3, 4)})));
  ASSERT_EQ(aP.NbPoints(), 1);
  EXPECT_EQ(aP.NbSegments(), 0);
  EXPECT_TRUE(aP.Point(1).IsEqual(gp_Pnt2d(3, 4), 0.0));
  EXPECT_FALSE(aP.Bounding().IsOut(gp_Pnt2d(3, 4)));

  IntPatch_PolyLine aR;
  aR.SetRLine(Standard_True, restriction(curveOf({gp_Pnt2d(2, 4), gp_Pnt2d(4, 4)})));
  Intf_InterferencePolygon2d anI;
  anI.Perform(aP, aR);
  EXPECT_EQ(anI.NbSectionPoints(), 0);
  EXPECT_EQ(anI.NbTangentZones(), 0);
}

TEST(IntPatch_PolyLineTest, DeflectionFromBendsOfTheLine)
{
  // Collinear points keep the deflection given.
  IntPatch_PolyLine aP(1e-6);
  aP.SetRLine(Standard_True, restriction(curveOf({gp_Pnt2d(0, 0), gp_Pnt2d(1, 1), gp_Pnt2d(3, 3), gp_Pnt2d(4, 4)})));
  EXPECT_EQ(aP.DeflectionOverEstimation(), 1e-6);

  // (0, 0), (1, h), (2, 0): the middle point halves the chord, so the line
  // is taken as the parabola y = h x (2 - x), which departs from the
  // segment y = h x by at most h / 4 / sqrt(1 + h^2) (at x = 1/2).
  const double h = 0.1;
  IntPatch_PolyLine aBent;
  aBent.SetRLine(Standard_True, restriction(curveOf({gp_Pnt2d(0, 0), gp_Pnt2d(1, h), gp_Pnt2d(2, 0)})));
  const double e = 0.25 * h / std::sqrt(1 + h * h);
  EXPECT_NEAR(aBent.DeflectionOverEstimation(), e, 1e-15);
  double x1, y1, x2, y2;
  aBent.Bounding().Get(x1, y1, x2, y2);
  EXPECT_NEAR(x1, -e, 1e-15);
  EXPECT_NEAR(y2, h + e, 1e-15);

  // The middle point at 7 % of the chord: the distance from the chord.
  IntPatch_PolyLine aSkew;
  aSkew.SetRLine(Standard_True, restriction(curveOf({gp_Pnt2d(0, 0), gp_Pnt2d(0.05, 0.05), gp_Pnt2d(1, 0)})));
  EXPECT_NEAR(aSkew.DeflectionOverEstimation(), 0.05, 1e-15);

  // A straight line set afterwards does not lower it; ResetError does,
  // leaving the box.
  aSkew.SetRLine(Standard_True, restriction(curveOf({gp_Pnt2d(0, 0), gp_Pnt2d(1, 0), gp_Pnt2d(2, 0)})));
  EXPECT_NEAR(aSkew.DeflectionOverEstimation(), 0.05, 1e-15);
  aSkew.ResetError();
  EXPECT_EQ(aSkew.DeflectionOverEstimation(), 100 * Precision::PConfusion());
  aSkew.Bounding().Get(x1, y1, x2, y2);
  EXPECT_NEAR(y1, -0.05, 1e-15);
}

TEST(IntPatch_PolyLineTest, ErrorsAndDump)
{
  IntPatch_PolyLine aP;
  EXPECT_EQ(aP.DeflectionOverEstimation(), 100 * Precision::PConfusion());
  EXPECT_THROW(aP.NbPoints(), Standard_DomainError);
  // A restriction line without points.
  EXPECT_THROW(aP.SetRLine(Standard_True, new IntPatch_RLine(Standard_False)), Standard_DomainError);

  aP.SetRLine(Standard_True, restriction(curveOf({gp_Pnt2d(0, 0), gp_Pnt2d(1, 0.5), gp_Pnt2d(2, 1)})));
  EXPECT_THROW(aP.Point(4), Standard_OutOfRange);
  testing::internal::CaptureStdout();
  aP.Dump();
  const std::string anOut = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(std::regex_search(anOut, std::regex("\\npol2d (\\d+) 2 1e-07\\npnt2d \\1  0 0\\npnt2d \\1  1 0.5\\n"
                                                  "pnt2d \\1  2 1\\n$")))
      << anOut;
  EXPECT_EQ(anOut.rfind("\n#------------- D u m p     B o x 2 d   (", 0), 0u) << anOut;
}
