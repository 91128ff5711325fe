// The approximation drivers on a walking line: a plane/cylinder section
// sampled as a walking line is fitted, with the surface-pair evaluator
// supplying tangents and denser points, and the 3D curve and both parameter
// curves are checked densely against the closed form of the section.
#include "GeomInt_TestSection.hxx"
#include "GeomInt_UnusableEvaluator.hxx"

#include <ApproxInt_SvSurfaces.hxx>
#include <GeomInt_TheComputeLineBezierOfWLApprox.hxx>
#include <GeomInt_TheComputeLineOfWLApprox.hxx>
#include <GeomInt_ThePrmPrmSvSurfacesOfWLApprox.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Curves 1 (3D), 2 (on the plane) and 3 (on the cylinder) of a fit without
// normalisation: each point against the section at its own angle, and the
// three curves at one parameter against one another.
void expectSection(const GeomInt_TestSection& theSec, const AppParCurves_MultiCurve& theC, const double theFirst,
                   const double theLast, const double theTol)
{
  for (int i = 0; i <= 200; ++i)
  {
    const double u = theFirst + (theLast - theFirst) * i / 200.0;
    gp_Pnt       Q;
    gp_Pnt2d     W1, W2;
    theC.Value(1, u, Q);
    theC.Value(2, u, W1);
    theC.Value(3, u, W2);
    const double a = std::atan2(Q.Y(), Q.X());
    EXPECT_LT(Q.Distance(theSec.point(a)), theTol) << u;
    const double a1 = std::atan2(W1.Y() / theSec.R, W1.X() / (theSec.R * theSec.s()));
    EXPECT_LT(W1.Distance(theSec.onPlane(a1)), theTol) << u;
    EXPECT_LT(std::abs(W2.Y() - theSec.onCylinder(W2.X()).Y()), theTol) << u;
    // One point of the section for the three curves.
    EXPECT_LT(std::abs(std::remainder(a1 - a, 2 * M_PI)), 10 * theTol) << u;
    EXPECT_LT(std::abs(std::remainder(W2.X() - a, 2 * M_PI)), 10 * theTol) << u;
  }
}

GeomInt_TheMultiLineOfWLApprox sectionLine(const Handle(IntPatch_WLine)& theLine, void* theEval)
{
  return GeomInt_TheMultiLineOfWLApprox(theLine, theEval, 1, 2, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1,
                                        Standard_True, 1, theLine->PointCount());
}
} // namespace

TEST(GeomInt_TheComputeLineOfWLApprox, FitsTheSectionWithItsParameterCurves)
{
  const GeomInt_TestSection             aSec;
  const Handle(Adaptor3d_HSurface)      aS1 = aSec.planeSurface(), aS2 = aSec.cylinderSurface();
  GeomInt_ThePrmPrmSvSurfacesOfWLApprox anEval(aS1, aS2);
  const Handle(IntPatch_WLine)          aLine = aSec.line(0.2, 0.08, 30);
  for (void* anEvalPtr : {static_cast<void*>(&anEval), static_cast<void*>(nullptr)})
  {
    const GeomInt_TheMultiLineOfWLApprox aML = sectionLine(aLine, anEvalPtr);
    GeomInt_TheComputeLineOfWLApprox     aDriver(aML, 4, 8, 1e-6, 1e-6, 5, Standard_True, Approx_ChordLength);
    const AppParCurves_MultiBSpCurve&    aC = aDriver.Value();
    ASSERT_EQ(aC.NbCurves(), 3);
    double aTol3d = 0, aTol2d = 0;
    aDriver.Error(aTol3d, aTol2d);
    EXPECT_LE(aTol3d, 1e-6);
    EXPECT_LE(aTol2d, 1e-6);
    const TColStd_Array1OfReal& aK = aC.Knots();
    expectSection(aSec, aC, aK(aK.Lower()), aK(aK.Upper()), 1e-5);
    // The ends are the line's ends.
    gp_Pnt P0, P1;
    aC.Value(1, aK(aK.Lower()), P0);
    aC.Value(1, aK(aK.Upper()), P1);
    EXPECT_LT(P0.Distance(aSec.point(0.2)), 1e-9);
    EXPECT_LT(P1.Distance(aSec.point(0.2 + 29 * 0.08)), 1e-9);
  }
}

TEST(GeomInt_TheComputeLineBezierOfWLApprox, PiecesJoinIntoTheSection)
{
  const GeomInt_TestSection             aSec;
  const Handle(Adaptor3d_HSurface)      aS1 = aSec.planeSurface(), aS2 = aSec.cylinderSurface();
  GeomInt_ThePrmPrmSvSurfacesOfWLApprox anEval(aS1, aS2);
  const Handle(IntPatch_WLine)          aLine = aSec.line(0.2, 0.1, 40);
  const GeomInt_TheMultiLineOfWLApprox  aML   = sectionLine(aLine, &anEval);
  GeomInt_TheComputeLineBezierOfWLApprox aDriver(4, 8, 1e-6, 1e-6, 5, Standard_True, Approx_ChordLength);
  aDriver.Perform(aML);
  ASSERT_GT(aDriver.NbMultiCurves(), 0);
  EXPECT_TRUE(aDriver.IsAllApproximated());
  for (int i = 1; i <= aDriver.NbMultiCurves(); ++i)
  {
    double e3 = 0, e2 = 0;
    aDriver.Error(i, e3, e2);
    EXPECT_LE(e3, 1e-6) << i;
    EXPECT_LE(e2, 1e-6) << i;
    expectSection(aSec, aDriver.Value(i), 0.0, 1.0, 1e-5);
  }
  const AppParCurves_MultiBSpCurve& aJoined = aDriver.SplineValue();
  const TColStd_Array1OfReal&       aK      = aJoined.Knots();
  expectSection(aSec, aJoined, aK(aK.Lower()), aK(aK.Upper()), 1e-5);
}

TEST(GeomInt_TheComputeLineBezierOfWLApprox, FailedDenserRunLeavesNoPartialResult)
{
  // A zigzag of 30 points that no Bezier of degree 2 to 4 meets within 1e-6:
  // the halved ranges reach 8 points and are densified, and every denser
  // run fails.  No piece may be left for the rest of the line alone.
  Handle(IntSurf_LineOn2S) aPts = new IntSurf_LineOn2S();
  for (int i = 0; i < 30; ++i)
  {
    IntSurf_PntOn2S aP;
    aP.SetValue(gp_Pnt(i, (i % 2) * 0.5, 0), 0.5, 0.5, 0.5, 0.5);
    aPts->Add(aP);
  }
  const Handle(IntPatch_WLine)           aLine = new IntPatch_WLine(aPts, Standard_False);
  UnusableEvaluator                      anEval;
  const GeomInt_TheMultiLineOfWLApprox   aML(aLine, &anEval, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1,
                                             Standard_True, 1, 30);
  GeomInt_TheComputeLineBezierOfWLApprox aDriver(2, 4, 1e-6, 1e-6, 5, Standard_True, Approx_ChordLength);
  aDriver.Perform(aML);
  EXPECT_EQ(aDriver.NbMultiCurves(), 0);
}
