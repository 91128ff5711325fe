// The Bezier driver on a walking line: given parameters on the cutting
// path, the fit of a short line on its denser line and the limit on such
// nested runs, lines of one point, and a denser run that fails after
// earlier pieces were stored.
#include "GeomInt_TestSection.hxx"
#include "GeomInt_UnusableEvaluator.hxx"

#include <ApproxInt_SvSurfaces.hxx>
#include <GeomInt_TheComputeLineBezierOfWLApprox.hxx>
#include <GeomInt_ThePrmPrmSvSurfacesOfWLApprox.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
typedef GeomInt_TheComputeLineBezierOfWLApprox Driver;

// Points First..Last of the line, with the 3D point and both 2D points,
// unscaled.
GeomInt_TheMultiLineOfWLApprox chunk(const Handle(IntPatch_WLine)& theLine, void* theEval, const int theFirst,
                                     const int theLast)
{
  return GeomInt_TheMultiLineOfWLApprox(theLine, theEval, 1, 2, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1,
                                        Standard_True, theFirst, theLast);
}

// Largest distance from the 3D curve of C to the section, through the
// section point at the same polar angle (an upper bound of the distance).
double sectionError(const GeomInt_TestSection& theSec, const AppParCurves_MultiCurve& theC)
{
  double aMax = 0.0;
  for (int i = 0; i <= 100; ++i)
  {
    gp_Pnt Q;
    theC.Value(1, i / 100.0, Q);
    aMax = std::max(aMax, Q.Distance(theSec.point(std::atan2(Q.Y(), Q.X()))));
  }
  return aMax;
}

// A walking line of the points (k, Y (k odd), 0), k = 0..N-1, whose
// parameters let the denser line between two of its points be made and
// read: U2 = k * 1e-170 and the others constant.  The denser line checks
// its parameters for folds through squared steps, which vanish at this
// scale; the evaluator reads the abscissa back from U2 and answers the
// point on the X axis there.
const double THE_AXIS_SCALE = 1e-170;

Handle(IntPatch_WLine) axisLine(const int theN, const double theY)
{
  Handle(IntSurf_LineOn2S) aPts = new IntSurf_LineOn2S();
  for (int k = 0; k < theN; ++k)
  {
    IntSurf_PntOn2S aP;
    aP.SetValue(gp_Pnt(k, (k % 2) * theY, 0), 0.5, 0.5, k * THE_AXIS_SCALE, 0.5);
    aPts->Add(aP);
  }
  return new IntPatch_WLine(aPts, Standard_False);
}

// Its 3D points only, unscaled.
GeomInt_TheMultiLineOfWLApprox axisMultiLine(const Handle(IntPatch_WLine)& theLine, void* theEval)
{
  return GeomInt_TheMultiLineOfWLApprox(theLine, theEval, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1,
                                        Standard_True, 1, theLine->PointCount());
}

class AxisEvaluator : public UnusableEvaluator
{
public:
  Standard_Boolean Compute(Standard_Real&, Standard_Real&, Standard_Real& U2, Standard_Real&, gp_Pnt& P,
                           gp_Vec& Tg, gp_Vec2d& T1, gp_Vec2d& T2) override
  {
    P  = gp_Pnt(U2 / THE_AXIS_SCALE, 0, 0);
    Tg = gp_Vec(1, 0, 0);
    T1 = T2 = gp_Vec2d(1, 0);
    return Standard_True;
  }
};
} // namespace

TEST(GeomInt_ComputeLineBezier, GivenParametersWhenCuttingAreReadAtTheirOwnIndices)
{
  // Points 5..15 of the section at angles 0.2 + 0.08 k: uniform parameters
  // follow the angle, and one plain least-squares fit (which keeps the
  // parameters) meets 1e-3.
  const GeomInt_TestSection            aSec;
  const Handle(IntPatch_WLine)         aLine = aSec.line(0.2, 0.08, 20);
  const GeomInt_TheMultiLineOfWLApprox aML   = chunk(aLine, nullptr, 5, 15);
  math_Vector                          anOwn(5, 15), aFromOne(1, 11);
  for (int i = 5; i <= 15; ++i)
    anOwn(i) = aFromOne(i - 4) = (i - 5) / 10.0;

  const Driver aCut(aML, anOwn, 4, 8, 1e-3, 1e-3, 5, Standard_True, Standard_True);
  ASSERT_EQ(aCut.NbMultiCurves(), 1);
  EXPECT_TRUE(aCut.IsAllApproximated());
  EXPECT_TRUE(aCut.IsToleranceReached());
  const TColStd_Array1OfReal& aP = aCut.Parameters(1);
  ASSERT_EQ(aP.Lower(), 5);
  ASSERT_EQ(aP.Upper(), 15);
  for (int i = 5; i <= 15; ++i)
    EXPECT_EQ(aP(i), anOwn(i)) << i;
  EXPECT_LT(sectionError(aSec, aCut.Value(1)), 1e-3);

  // Entries 1..11 fall outside the points 5..15 there.
  EXPECT_THROW(Driver(aML, aFromOne, 4, 8, 1e-3, 1e-3, 5, Standard_True, Standard_True), Standard_RangeError);

  // Without cutting the entries are counted from the first point.
  const Driver aWhole(aML, aFromOne, 4, 8, 1e-3, 1e-3, 5, Standard_False, Standard_True);
  ASSERT_EQ(aWhole.NbMultiCurves(), 1);
  ASSERT_EQ(aWhole.Parameters(1).Lower(), 5);
  for (int i = 5; i <= 15; ++i)
    EXPECT_EQ(aWhole.Parameters(1)(i), anOwn(i)) << i;
}

TEST(GeomInt_ComputeLineBezier, ShortLineWithAnEvaluatorIsFittedOnItsDenserLine)
{
  // Ten points (at most 8 + 5) on the X axis: with the evaluator the first
  // pass makes the denser line and the piece is that of the run on it,
  // indexed by its own, more numerous points; without, the line itself is
  // fitted.
  const Handle(IntPatch_WLine) aLine = axisLine(10, 0.0);
  AxisEvaluator                anEval;
  for (const bool withEval : {true, false})
  {
    SCOPED_TRACE(withEval ? "with evaluator" : "without");
    Driver aD(4, 8, 1e-6, 1e-6, 5, Standard_True, Approx_ChordLength);
    aD.Perform(axisMultiLine(aLine, withEval ? &anEval : nullptr));
    ASSERT_EQ(aD.NbMultiCurves(), 1);
    EXPECT_TRUE(aD.IsAllApproximated());
    EXPECT_TRUE(aD.IsToleranceReached());
    EXPECT_EQ(aD.Parameters(1).Lower(), 1);
    if (withEval)
    {
      EXPECT_GT(aD.Parameters(1).Upper(), 10);
    }
    else
    {
      EXPECT_EQ(aD.Parameters(1).Upper(), 10);
    }
    // The piece is the segment from (0, 0, 0) to (9, 0, 0).
    for (int k = 0; k <= 10; ++k)
    {
      gp_Pnt Q;
      aD.Value(1).Value(1, k / 10.0, Q);
      EXPECT_LT(std::hypot(Q.Y(), Q.Z()), 1e-9) << k;
      if (k == 0 || k == 10)
      {
        EXPECT_LT(std::abs(Q.X() - 0.9 * k), 1e-9) << k;
      }
    }
  }
}

TEST(GeomInt_ComputeLineBezier, AtMostThreeDenserRunsPerRun)
{
  // A zigzag of 40 points (y = 0.5 at odd x) that no fit meets within 1e-6:
  // every short range that fails is densified while the count allows.
  // Each nested run stores its pieces indexed by its denser line, from 1;
  // after the third, short ranges are fitted on the line's own points, up
  // to its last point, and the last piece misses the tolerances.
  for (const int n : {40, 60})
  {
    SCOPED_TRACE(n);
    const Handle(IntPatch_WLine) aLine = axisLine(n, 0.5);
    AxisEvaluator                anEval;
    Driver                       aD(4, 8, 1e-6, 1e-6, 5, Standard_True, Approx_ChordLength);
    aD.Perform(axisMultiLine(aLine, &anEval));
    int aNbFromOne = 0;
    for (int i = 1; i <= aD.NbMultiCurves(); ++i)
      aNbFromOne += aD.Parameters(i).Lower() == 1 ? 1 : 0;
    EXPECT_EQ(aNbFromOne, 3);
    ASSERT_GT(aD.NbMultiCurves(), 3);
    EXPECT_GT(aD.Parameters(aD.NbMultiCurves()).Lower(), 1);
    EXPECT_EQ(aD.Parameters(aD.NbMultiCurves()).Upper(), n);
    EXPECT_TRUE(aD.IsAllApproximated());
    EXPECT_FALSE(aD.IsToleranceReached());
  }
}

TEST(GeomInt_ComputeLineBezier, LinesOfOnePoint)
{
  // Before any run no piece and neither flag.
  Driver aD;
  EXPECT_FALSE(aD.IsToleranceReached());
  EXPECT_FALSE(aD.IsAllApproximated());
  EXPECT_EQ(aD.NbMultiCurves(), 0);

  const GeomInt_TestSection             aSec;
  const Handle(Adaptor3d_HSurface)      aS1 = aSec.planeSurface(), aS2 = aSec.cylinderSurface();
  GeomInt_ThePrmPrmSvSurfacesOfWLApprox anEval(aS1, aS2);
  const Handle(IntPatch_WLine)          aLine = aSec.line(0.2, 0.1, 5);
  // Without an evaluator the one point is reached at once; with one, its
  // denser line is degenerate and the run ends without reaching it.
  aD.Perform(chunk(aLine, nullptr, 3, 3));
  EXPECT_TRUE(aD.IsAllApproximated());
  EXPECT_EQ(aD.NbMultiCurves(), 0);
  aD.Perform(chunk(aLine, &anEval, 3, 3));
  EXPECT_FALSE(aD.IsAllApproximated());
  EXPECT_EQ(aD.NbMultiCurves(), 0);
}

TEST(GeomInt_ComputeLineBezier, FailedDenserRunAfterEarlierPiecesEmptiesEveryList)
{
  // Points 1..20 on a straight line, which one piece fits, then a zigzag
  // that no fit of degree 2 to 4 meets within 1e-6.  1..40 fails, 1..20 is
  // stored, 20..40 fails and 20..30 is densified on a line that cannot be
  // fitted.  Neither the piece over 1..20 nor its errors and parameters may
  // be handed back as if they were the line.
  Handle(IntSurf_LineOn2S) aPts = new IntSurf_LineOn2S();
  for (int i = 0; i < 40; ++i)
  {
    IntSurf_PntOn2S aP;
    aP.SetValue(gp_Pnt(i, i < 20 ? 0.0 : (i % 2) * 0.5, 0), 0.5, 0.5, 0.5, 0.5);
    aPts->Add(aP);
  }
  const Handle(IntPatch_WLine)         aLine = new IntPatch_WLine(aPts, Standard_False);
  UnusableEvaluator                    anEval;
  const GeomInt_TheMultiLineOfWLApprox aML(aLine, &anEval, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1,
                                           Standard_True, 1, 40);
  Driver aD(2, 4, 1e-6, 1e-6, 5, Standard_True, Approx_ChordLength);
  aD.Perform(aML);
  EXPECT_EQ(aD.NbMultiCurves(), 0);
  EXPECT_FALSE(aD.IsAllApproximated());
  EXPECT_FALSE(aD.IsToleranceReached());
  double e3 = 0, e2 = 0;
  EXPECT_THROW(aD.Error(1, e3, e2), Standard_OutOfRange);
  EXPECT_THROW(aD.Parameters(1), Standard_OutOfRange);

  // Without the zigzag the same driver fits the straight part alone.
  const GeomInt_TheMultiLineOfWLApprox aStraight(aLine, &anEval, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1,
                                                 Standard_True, 1, 20);
  aD.Perform(aStraight);
  ASSERT_EQ(aD.NbMultiCurves(), 1);
  EXPECT_TRUE(aD.IsToleranceReached());
}
