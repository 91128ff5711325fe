// The walking-line approximation: a plane/cylinder section approximated
// into its 3D curve and both parameter curves (against the closed form),
// the numbering of the requested curves, the reached tolerance of a long
// line in the caller's units, and degenerate settings.
#include "GeomInt_TestSection.hxx"

#include <GeomInt_WLApprox.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
double first(const AppParCurves_MultiBSpCurve& theC) { return theC.Knots()(theC.Knots().Lower()); }
double last(const AppParCurves_MultiBSpCurve& theC) { return theC.Knots()(theC.Knots().Upper()); }

// Largest distance, sampled, of a 3D curve to the section at its own angle;
// of a plane curve to the section's plane image; of a cylinder curve to
// its image v = c + t R cos u.
double deviation3d(const GeomInt_TestSection& theSec, const AppParCurves_MultiBSpCurve& theC, const int theNum)
{
  double aMax = 0;
  for (int i = 0; i <= 400; ++i)
  {
    gp_Pnt Q;
    theC.Value(theNum, first(theC) + (last(theC) - first(theC)) * i / 400.0, Q);
    aMax = std::max(aMax, Q.Distance(theSec.point(std::atan2(Q.Y(), Q.X()))));
  }
  return aMax;
}

double deviationOnPlane(const GeomInt_TestSection& theSec, const AppParCurves_MultiBSpCurve& theC, const int theNum)
{
  double aMax = 0;
  for (int i = 0; i <= 400; ++i)
  {
    gp_Pnt2d W;
    theC.Value(theNum, first(theC) + (last(theC) - first(theC)) * i / 400.0, W);
    const double a = std::atan2(W.Y() / theSec.R, W.X() / (theSec.R * theSec.s()));
    aMax           = std::max(aMax, W.Distance(theSec.onPlane(a)));
  }
  return aMax;
}

double deviationOnCylinder(const GeomInt_TestSection& theSec, const AppParCurves_MultiBSpCurve& theC,
                           const int theNum)
{
  double aMax = 0;
  for (int i = 0; i <= 400; ++i)
  {
    gp_Pnt2d W;
    theC.Value(theNum, first(theC) + (last(theC) - first(theC)) * i / 400.0, W);
    aMax = std::max(aMax, std::abs(W.Y() - theSec.onCylinder(W.X()).Y()));
  }
  return aMax;
}
} // namespace

TEST(GeomInt_WLApprox, SectionBecomesItsCurveAndBothParameterCurves)
{
  const GeomInt_TestSection        aSec;
  const Handle(Adaptor3d_HSurface) aS1 = aSec.planeSurface(), aS2 = aSec.cylinderSurface();
  const Handle(IntPatch_WLine)     aLine = aSec.line(0.1, 0.05, 81); // a from 0.1 to 4.1
  for (const int aNbPoints : {5, 81})                                // B-spline and Bezier paths
  {
    GeomInt_WLApprox anApprox;
    anApprox.SetParameters(1e-6, 1e-6, 4, 8, 5);
    anApprox.Perform(aS1, aS2, aLine, Standard_True, Standard_True, Standard_True, 1, aNbPoints);
    ASSERT_TRUE(anApprox.IsDone()) << aNbPoints;
    const AppParCurves_MultiBSpCurve& aC = anApprox.Value(1);
    ASSERT_EQ(aC.NbCurves(), 3);
    // The tolerances hold on the line normalised to about the unit box;
    // reported back they grow by the largest extent (here about 4).
    EXPECT_LE(anApprox.TolReached3d(), 1e-5) << aNbPoints;
    EXPECT_LE(anApprox.TolReached2d(), 1e-5) << aNbPoints;
    EXPECT_LT(deviation3d(aSec, aC, 1), 1e-5) << aNbPoints;
    EXPECT_LT(deviationOnPlane(aSec, aC, 2), 1e-5) << aNbPoints;
    EXPECT_LT(deviationOnCylinder(aSec, aC, 3), 1e-5) << aNbPoints;
    // Its ends are the line's ends, in the caller's units.
    gp_Pnt2d aW;
    aC.Value(3, last(aC), aW);
    EXPECT_NEAR(aW.X(), 0.1 + (aNbPoints - 1) * 0.05, 1e-9) << aNbPoints;
  }
}

TEST(GeomInt_WLApprox, RequestedCurvesAreNumberedInOrder)
{
  const GeomInt_TestSection    aSec;
  const Handle(IntPatch_WLine) aLine = aSec.line(0.3, 0.1, 12);
  struct Case
  {
    bool xyz, uv1, uv2;
    int  nb, onPlane, onCylinder; // curve numbers, 0: not there
  };
  const Case aCases[] = {
      {false, true, true, 2, 1, 2},
      {true, false, true, 2, 0, 2},
      {false, false, true, 1, 0, 1},
  };
  for (const Case& aC : aCases)
  {
    GeomInt_WLApprox anApprox; // line-only form on the constructor's settings
    anApprox.Perform(aLine, aC.xyz, aC.uv1, aC.uv2, 1, 12);
    ASSERT_TRUE(anApprox.IsDone());
    const AppParCurves_MultiBSpCurve& aCurve = anApprox.Value(1);
    ASSERT_EQ(aCurve.NbCurves(), aC.nb);
    if (aC.onPlane)
    {
      EXPECT_LT(deviationOnPlane(aSec, aCurve, aC.onPlane), 1e-3);
    }
    EXPECT_LT(deviationOnCylinder(aSec, aCurve, aC.onCylinder), 1e-3);
  }

  GeomInt_WLApprox aNone;
  aNone.Perform(aLine, Standard_False, Standard_False, Standard_False, 1, 12);
  EXPECT_FALSE(aNone.IsDone());
}

TEST(GeomInt_WLApprox, ReachedToleranceOfALongLineIsInTheCallersUnits)
{
  // X over [0, 1e8], Y a bump of height 100, Z = 0: the scales are 1e-8 for
  // X and 1e-6 (1 / h, h = 0.01 * 1e8) for Y and Z.  With a loose relative
  // tolerance the fit misses the bump by tens of units; the reported
  // tolerance must bound the distance of every point to the curve.
  Handle(IntSurf_LineOn2S) aPts = new IntSurf_LineOn2S();
  const int                aNb  = 21;
  for (int i = 0; i < aNb; ++i)
  {
    const double    x = 1e8 * i / (aNb - 1);
    IntSurf_PntOn2S aP;
    aP.SetValue(gp_Pnt(x, 100.0 * std::sin(M_PI * x / 1e8), 0.0), x, 0.0, x, 0.0);
    aPts->Add(aP);
  }
  const Handle(IntPatch_WLine) aLine = new IntPatch_WLine(aPts, Standard_False);
  GeomInt_WLApprox             anApprox;
  anApprox.SetParameters(1e-2, 1e-2, Standard_True, 1, 2, 0, 30, Standard_True);
  anApprox.Perform(aLine, Standard_True, Standard_False, Standard_False, 1, aNb);
  ASSERT_TRUE(anApprox.IsDone());
  const AppParCurves_MultiBSpCurve& aC = anApprox.Value(1);

  // Each point against the curve where the curve's X equals the point's X
  // (X grows along the curve).
  double aWorst = 0;
  for (int i = 1; i <= aNb; ++i)
  {
    const gp_Pnt& P  = aPts->Value(i).Value();
    double        lo = first(aC), hi = last(aC);
    for (int k = 0; k < 200; ++k)
    {
      const double m = 0.5 * (lo + hi);
      gp_Pnt       Q;
      aC.Value(1, m, Q);
      (Q.X() < P.X() ? lo : hi) = m;
    }
    gp_Pnt Q;
    aC.Value(1, 0.5 * (lo + hi), Q);
    aWorst = std::max(aWorst, Q.Distance(P));
  }
  EXPECT_GT(aWorst, 1.0); // the fit is loose indeed
  EXPECT_GE(anApprox.TolReached3d(), aWorst);
}

TEST(GeomInt_WLApprox, ChunkSizeBelowOneFitsOneChunk)
{
  const GeomInt_TestSection    aSec;
  const Handle(IntPatch_WLine) aLine = aSec.line(0.3, 0.1, 10);
  for (const int aChunk : {0, -3})
  {
    GeomInt_WLApprox anApprox;
    anApprox.SetParameters(1e-5, 1e-5, Standard_True, 4, 8, 5, aChunk);
    anApprox.Perform(aLine, Standard_True, Standard_True, Standard_True, 1, 10);
    ASSERT_TRUE(anApprox.IsDone()) << aChunk;
    EXPECT_LT(deviation3d(aSec, anApprox.Value(1), 1), 1e-3) << aChunk;
  }
}
