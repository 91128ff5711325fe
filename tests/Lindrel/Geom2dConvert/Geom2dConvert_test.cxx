// The plane twin: conversion with direct and indirect conic frames, the
// junction test of concatenation, the builder's end rules, splitting,
// Bezier cutting and the approximation evaluator.

#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2dConvert_ApproxCurve.hxx>
#include <Geom2dConvert_BSplineCurveKnotSplitting.hxx>
#include <Geom2dConvert_BSplineCurveToBezierCurve.hxx>
#include <Geom2dConvert_CompCurveToBSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <random>
#include <sstream>

namespace
{
gp_Pnt2d P(double x, double y)
{
  return gp_Pnt2d(x, y);
}

// Copies the lists into the 1-based arrays the constructor takes, which is why i goes back to 1
// before each list. theKnots and theMults must have the same length. For a curve that is not
// periodic, the multiplicities must add up to poles + degree + 1: four poles of degree 3 with {4,
// 4} give 8 = 4 + 3 + 1.
Handle(Geom2d_BSplineCurve) bspline(std::initializer_list<gp_Pnt2d> thePoles, std::initializer_list<double> theKnots,
                                    std::initializer_list<int> theMults, int theDegree, bool thePeriodic = false)
{
  TColgp_Array1OfPnt2d    aP(1, static_cast<int>(thePoles.size()));
  TColStd_Array1OfReal    aK(1, static_cast<int>(theKnots.size()));
  TColStd_Array1OfInteger aM(1, static_cast<int>(theMults.size()));
  int                     i = 1;
  for (const gp_Pnt2d& p : thePoles)
    aP(i++) = p;
  i = 1;
  for (const double k : theKnots)
    aK(i++) = k;
  i = 1;
  for (const int m : theMults)
    aM(i++) = m;
  return new Geom2d_BSplineCurve(aP, aK, aM, theDegree, thePeriodic);
}

// A straight piece of degree 1 whose derivative is (B - A) / (b - a), so on the default range [0,
// 1] the derivative is simply B - A. The junction tests rely on this to set the speed on each
// side.
Handle(Geom2d_BSplineCurve) segment(const gp_Pnt2d& A, const gp_Pnt2d& B, double a = 0.0, double b = 1.0)
{
  return bspline({A, B}, {a, b}, {2, 2}, 1);
}

// Compares both curves at the same 101 parameters, ends included, so a curve with the right shape
// but another parameterisation shows up as a gap. [a, b] must lie in the range of both.
double maxGap(const Handle(Geom2d_Curve)& A, const Handle(Geom2d_Curve)& B, double a, double b)
{
  double aMax = 0.0;
  for (int i = 0; i <= 100; ++i)
  {
    const double u = a + (b - a) * i / 100.0;
    aMax           = std::max(aMax, A->Value(u).Distance(B->Value(u)));
  }
  return aMax;
}

// Measures shape only: theF tells how far a point is from the expected locus, and the
// parameterisation has no influence. The 201 samples span the curve's own range, which must
// therefore be finite.
double maxDeviation(const Handle(Geom2d_Curve)& C, const std::function<double(const gp_Pnt2d&)>& theF)
{
  double aMax = 0.0;
  for (int i = 0; i <= 200; ++i)
    aMax = std::max(aMax, theF(C->Value(C->FirstParameter() + (C->LastParameter() - C->FirstParameter()) * i / 200.0)));
  return aMax;
}

gp_Vec2d d1(const Handle(Geom2d_Curve)& C, double u)
{
  gp_Pnt2d aP;
  gp_Vec2d aV;
  C->D1(u, aP, aV);
  return aV;
}
} // namespace

TEST(Geom2dConvert_CurveToBSpline, ConicsOnDirectAndIndirectFrames)
{
  // An ellipse on an indirect frame runs clockwise: the B-spline must start
  // where the conic starts and run the same way.
  const gp_Pnt2d O(1.0, -2.0);
  const gp_Dir2d X(0.6, 0.8);
  for (const bool aDirect : {true, false})
  {
    SCOPED_TRACE(aDirect ? "direct" : "indirect");
    // Both choices are perpendicular to X. The cross product of X with the first is 0.36 + 0.64 =
    // 1, a direct frame, and with the second -1, an indirect one.
    const gp_Dir2d aY = aDirect ? gp_Dir2d(-0.8, 0.6) : gp_Dir2d(0.8, -0.6);
    const gp_Ax22d aFrame(O, X, aY);
    const Handle(Geom2d_Ellipse) anE = new Geom2d_Ellipse(aFrame, 3.0, 1.5);
    // Residual of the implicit equation in the frame's own axes, with 9 = 3^2 and 2.25 = 1.5^2.
    // The factor 1.5 turns it into a length: for a small offset d it gives about d at the end of
    // the major axis and 2d at the end of the minor one.
    const auto                   onE = [&](const gp_Pnt2d& Q) {
      const gp_XY  d = Q.XY() - O.XY();
      const double x = d.Dot(X.XY()), y = d.Dot(aY.XY());
      return 1.5 * std::abs(x * x / 9.0 + y * y / 2.25 - 1.0);
    };
    const Handle(Geom2d_TrimmedCurve) anArc = new Geom2d_TrimmedCurve(anE, 0.4, 2.6);
    const Handle(Geom2d_BSplineCurve) aB    = Geom2dConvert::CurveToBSplineCurve(anArc);
    EXPECT_LT(maxDeviation(aB, onE), 1e-12);
    EXPECT_LT(aB->StartPoint().Distance(anE->Value(0.4)), 1e-12);
    EXPECT_LT(aB->EndPoint().Distance(anE->Value(2.6)), 1e-12);
    // The residual cannot see the direction of travel, so the start tangents are compared as well;
    // an arc run backwards would give a negative product.
    EXPECT_GT(d1(aB, aB->FirstParameter()).Dot(d1(anE, 0.4)), 0.0);
    const Handle(Geom2d_BSplineCurve) aWhole = Geom2dConvert::CurveToBSplineCurve(anE);
    EXPECT_TRUE(aWhole->IsPeriodic());
    EXPECT_TRUE(aWhole->IsRational());
    EXPECT_LT(maxDeviation(aWhole, onE), 1e-12);
    EXPECT_LT(aWhole->Value(aWhole->FirstParameter()).Distance(anE->Value(0.0)), 1e-12);
    // the long arc in two halves
    const Handle(Geom2d_TrimmedCurve) aLong = new Geom2d_TrimmedCurve(new Geom2d_Circle(aFrame, 2.0), 0.0, 6.0);
    const Handle(Geom2d_BSplineCurve) aL    = Geom2dConvert::CurveToBSplineCurve(aLong, Convert_RationalC1);
    EXPECT_LT(aL->EndPoint().Distance(aLong->EndPoint()), 1e-12);
    EXPECT_LT(maxDeviation(aL, [&](const gp_Pnt2d& Q) { return std::abs(Q.Distance(O) - 2.0); }), 1e-12);
  }

  // A trimmed line keeps its parameters: the first knot is -2, and the points agree at equal
  // parameters, not just as a shape.
  const Handle(Geom2d_TrimmedCurve) aLine = new Geom2d_TrimmedCurve(new Geom2d_Line(P(1, 1), gp_Dir2d(0, 1)), -2.0, 3.0);
  const Handle(Geom2d_BSplineCurve) aB    = Geom2dConvert::CurveToBSplineCurve(aLine);
  EXPECT_EQ(aB->Knot(1), -2.0);
  EXPECT_LT(maxGap(aB, aLine, -2.0, 3.0), 1e-15);
  try
  {
    // Without trimming the line has no finite range to put knots on, so a domain error is
    // expected. Its message may be null or empty.
    Geom2dConvert::CurveToBSplineCurve(new Geom2d_Line(P(1, 1), gp_Dir2d(0, 1)));
    ADD_FAILURE();
  }
  catch (const Standard_DomainError& anE)
  {
    EXPECT_TRUE(anE.GetMessageString() == nullptr || std::string(anE.GetMessageString()).empty());
  }
}

TEST(Geom2dConvert_CurveToBSpline, OffsetCurves)
{
  const Handle(Geom2d_Circle)       aC   = new Geom2d_Circle(gp_Ax2d(P(0, 0), gp_Dir2d(1, 0)), 2.0);
  const Handle(Geom2d_OffsetCurve)  anOff = new Geom2d_OffsetCurve(aC, 0.5);
  const Handle(Geom2d_BSplineCurve) aB    = Geom2dConvert::CurveToBSplineCurve(new Geom2d_TrimmedCurve(anOff, 0.3, 2.0));
  // The radius is read from the offset curve itself, so the check holds whichever side the offset
  // falls on.
  const double                      r     = anOff->Value(1.0).Distance(P(0, 0)); // 2.5 or 1.5
  // The tolerance is 1e-4 here, against 1e-12 for the conics, because the offset is approximated.
  // The result is also expected to be polynomial, where the whole ellipse gave a rational curve.
  EXPECT_LT(maxDeviation(aB, [r](const gp_Pnt2d& Q) { return std::abs(Q.Distance(P(0, 0)) - r); }), 1e-4);
  EXPECT_FALSE(aB->IsRational());
  // The offset of an untrimmed line has an infinite range.
  EXPECT_THROW(Geom2dConvert::CurveToBSplineCurve(new Geom2d_OffsetCurve(new Geom2d_Line(P(0, 0), gp_Dir2d(1, 0)), 1.0)),
               Standard_DomainError);

  // The evaluator reports a parameter outside its interval (code 2) and
  // still evaluates there.
  GeomConvert_GenApproxCurveEval<Geom2dConvert_ApproxCurveTraits> anEval(new Geom2dAdaptor_HCurve(aC), 0.0, 1.0);
  // Two coordinates and derivative order 0, that is the point itself. aCode starts at -1 so that a
  // code written by the evaluator can be told from an untouched variable.
  int    aDim = 2, anOrder = 0, aCode = -1;
  double anInterval[2] = {0.0, 1.0}, t = 1.5, aRes[2];
  anEval.Evaluate(&aDim, anInterval, &t, &anOrder, aRes, &aCode);
  EXPECT_EQ(aCode, 2);
  EXPECT_NEAR(aRes[0], 2.0 * std::cos(1.5), 1e-15);
  Geom2dConvert_ApproxCurve anApprox(anOff, 1e-6, GeomAbs_C2, 20, 12);
  std::ostringstream        aDump;
  anApprox.Dump(aDump);
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // beginning of the dump and leaves the printed error value free.
  EXPECT_EQ(aDump.str().rfind("******* Dump of ApproxCurve *******\n******* Error   ", 0), 0u);
}

TEST(Geom2dConvert_Concat, ParallelJunctionsAreTangentWhateverTheRounding)
{
  // d1 = (3, 1), d2 = (6, 2): exactly parallel, 1 - cos is not 0 in doubles.
  {
    TColGeom2d_Array1OfBSplineCurve aChain(0, 1);
    aChain(0) = segment(P(0, 0), P(3, 1));
    aChain(1) = segment(P(3, 1), P(9, 3));
    // One tolerance for each junction: two curves have one, hence the bounds 0 to 0.
    TColStd_Array1OfReal aTol(0, 0);
    aTol.Init(1e-7);
    Handle(TColGeom2d_HArray1OfBSplineCurve) aRes;
    Geom2dConvert::ConcatG1(aChain, aTol, aRes, Standard_False, 1e-7);
    EXPECT_EQ(aRes->Length(), 1);
  }
  // The fixed seed makes the generator produce the same sequence on each run.
  std::mt19937                           aGen(7);
  std::uniform_real_distribution<double> aU(-10.0, 10.0), aK(0.1, 10.0);
  int                                    aJoined = 0;
  for (int i = 0; i < 500; ++i)
  {
    const gp_XY                     a(aU(aGen), aU(aGen));
    const double                    k = aK(aGen);
    TColGeom2d_Array1OfBSplineCurve aChain(0, 1);
    aChain(0) = segment(P(0, 0), gp_Pnt2d(a));
    // The second derivative is k times the first: a = (2, 1) and k = 3 end the piece at (8, 4),
    // with derivatives (2, 1) and (6, 3). Rounding in a + a * k can tilt the direction slightly,
    // and the junction must still count as tangent.
    aChain(1) = segment(gp_Pnt2d(a), gp_Pnt2d(a + a * k));
    TColStd_Array1OfReal aTol(0, 0);
    aTol.Init(1e-7);
    Handle(TColGeom2d_HArray1OfBSplineCurve) aRes;
    Handle(TColStd_HArray1OfInteger)         anIdx;
    Geom2dConvert::ConcatC1(aChain, aTol, anIdx, aRes, Standard_False, 1e-7);
    aJoined += aRes->Length() == 1 ? 1 : 0;
  }
  EXPECT_EQ(aJoined, 500);
}

TEST(Geom2dConvert_Concat, RunsIndicesAndJunctionDistances)
{
  TColGeom2d_Array1OfBSplineCurve aChain(0, 2);
  // The first piece ends with derivative 3 (0.4, 0) = (1.2, 0), and the second, on [0, 2], starts
  // with 3 (0.5, 0) / 2 = (0.75, 0): tangent, with different speeds. The second ends pointing up
  // while the segment runs along X, so that corner starts a new run.
  aChain(0) = bspline({P(0, 0), P(0.3, 0.5), P(0.6, 0), P(1, 0)}, {0, 1}, {4, 4}, 3);
  aChain(1) = bspline({P(1, 0), P(1.5, 0), P(2, 0.5), P(2, 1)}, {0, 2}, {4, 4}, 3);
  aChain(2) = segment(P(2, 1), P(3, 1));
  const Handle(Geom2d_BSplineCurve) aLast = aChain(2);
  TColStd_Array1OfReal              aTol(0, 1);
  aTol.Init(1e-7);
  Handle(TColGeom2d_HArray1OfBSplineCurve) aRes;
  Handle(TColStd_HArray1OfInteger)         anIdx;
  Geom2dConvert::ConcatC1(aChain, aTol, anIdx, aRes, Standard_False, 1e-7);
  ASSERT_EQ(aRes->Length(), 2);
  // A run of a single curve returns the very same object, not a copy, hence the comparison of
  // pointers.
  EXPECT_EQ(aRes->Value(1).get(), aLast.get());
  // The first entries give the index of the curve that opens each run, 0 and 2. The entry after
  // the last run is 0, not the number of curves.
  EXPECT_EQ(anIdx->Value(0), 0);
  EXPECT_EQ(anIdx->Value(1), 2);
  EXPECT_EQ(anIdx->Value(2), 0);
  // This reference points into the array held by aRes, so use it only before aRes is filled again
  // below.
  const Handle(Geom2d_BSplineCurve)& aJ = aRes->Value(0);
  // The derivative is compared just before and just after parameter 1, where the first piece's
  // range ends. The speeds 1.2 and 0.75 would leave a jump of 0.45 if the pieces were merely put
  // end to end.
  EXPECT_LT((d1(aJ, 1.0 - 1e-9) - d1(aJ, 1.0 + 1e-9)).Magnitude(), 1e-6);

  // Junction points 1e-6 apart: refused by ConcatG1 whatever the
  // tolerances, accepted by ConcatC1 with a tolerance of 1e-5.
  aChain(1) = bspline({P(1, 1e-6), P(1.5, 0), P(2, 0.5), P(2, 1)}, {0, 2}, {4, 4}, 3);
  aTol.Init(1e-5);
  try
  {
    Geom2dConvert::ConcatG1(aChain, aTol, aRes, Standard_False, 1e-7);
    ADD_FAILURE();
  }
  catch (const Standard_Failure& anE)
  {
    EXPECT_STREQ(anE.GetMessageString(), "Courbes non jointives");
  }
  EXPECT_NO_THROW(Geom2dConvert::ConcatC1(aChain, aTol, anIdx, aRes, Standard_False, 1e-7));
}

TEST(Geom2dConvert_Concat, ClosedLoopIsPeriodicAndC1)
{
  // Speeds 3, 3 and 1.5, 1.5: a = 0 in the closing reparameterisation.
  TColGeom2d_Array1OfBSplineCurve aChain(0, 1);
  aChain(0) = bspline({P(-1, 0), P(-1, 1), P(1, 1), P(1, 0)}, {0, 1}, {4, 4}, 3);
  aChain(1) = bspline({P(1, 0), P(1, -1), P(-1, -1), P(-1, 0)}, {0, 2}, {4, 4}, 3);
  TColStd_Array1OfReal aTol(0, 0);
  aTol.Init(1e-7);
  Handle(TColGeom2d_HArray1OfBSplineCurve) aRes;
  Geom2dConvert::ConcatG1(aChain, aTol, aRes, Standard_True, 1e-7);
  ASSERT_EQ(aRes->Length(), 1);
  // SetNotPeriodic changes the curve in place, so it is applied to a copy. It is needed because on
  // a periodic curve the first and last parameters stand for the same point, and comparing them
  // would prove nothing about the closing junction.
  const Handle(Geom2d_BSplineCurve) aLoop = Handle(Geom2d_BSplineCurve)::DownCast(aRes->Value(0)->Copy());
  EXPECT_TRUE(aLoop->IsPeriodic());
  aLoop->SetNotPeriodic();
  EXPECT_LT((d1(aLoop, aLoop->FirstParameter()) - d1(aLoop, aLoop->LastParameter())).Magnitude(), 1e-7);
  EXPECT_LT(aLoop->Value(aLoop->FirstParameter() + 0.5).Distance(aChain(0)->Value(0.5)), 1e-12);
}

TEST(Geom2dConvert_C0ToC1, CornersAndTangentKnots)
{
  // Degree 3, one inner knot of multiplicity 3: tangent sides give one
  // curve, a corner two.
  for (const bool aCorner : {false, true})
  {
    // Around knot 1 the left derivative is 3 (1, -1). The pole (4, -1) gives the same on the
    // right, while (3, -1) gives 3 (0, -1), a turn of 45 degrees.
    const Handle(Geom2d_BSplineCurve) aC = bspline(
        {P(0, 0), P(1, 1), P(2, 1), P(3, 0), aCorner ? P(3, -1) : P(4, -1), P(5, 0), P(6, 2)}, {0, 1, 2}, {4, 3, 4}, 3);
    Handle(TColGeom2d_HArray1OfBSplineCurve) anArray;
    Geom2dConvert::C0BSplineToArrayOfC1BSplineCurve(aC, anArray, 1e-7);
    EXPECT_EQ(anArray->Length(), aCorner ? 2 : 1);
    Handle(Geom2d_BSplineCurve) aJoined = aC;
    Geom2dConvert::C0BSplineToC1BSplineCurve(aJoined, 1e-7);
    // aJoined began as a second handle on aC; the call must put a new curve in it, with or without
    // a corner. Below, a curve whose inner knot is simple, so already C2, must keep its handle.
    EXPECT_NE(aJoined.get(), aC.get());
    EXPECT_LT(aJoined->EndPoint().Distance(aC->EndPoint()), 1e-12);
    EXPECT_LT(aJoined->Value(aJoined->FirstParameter()).Distance(P(0, 0)), 1e-12);
  }
  const Handle(Geom2d_BSplineCurve) aSmooth =
      bspline({P(0, 0), P(1, 1), P(2, 1), P(3, 0), P(4, 2)}, {0, 1, 2}, {4, 1, 4}, 3);
  Handle(Geom2d_BSplineCurve) aSame = aSmooth;
  Geom2dConvert::C0BSplineToC1BSplineCurve(aSame, 1e-7);
  EXPECT_EQ(aSame.get(), aSmooth.get());
}

TEST(Geom2dConvert_CompCurve, EndRulesAndPeriodicInput)
{
  // Open composite: its end is tried first, then its start.
  Geom2dConvert_CompCurveToBSplineCurve aComp(segment(P(0, 0), P(1, 0)));
  // The new piece touches the composite with its own end, so it has to be reversed before it is
  // appended; the composite then ends at (2, 0).
  ASSERT_TRUE(aComp.Add(segment(P(2, 0), P(1, 0)), 1e-7));
  EXPECT_LT(aComp.BSplineCurve()->EndPoint().Distance(P(2, 0)), 1e-15);
  EXPECT_EQ(aComp.BSplineCurve()->NbKnots(), 2); // collinear: the joint knot is removed
  ASSERT_TRUE(aComp.Add(segment(P(-1, 0), P(0, 0)), 1e-7));
  EXPECT_LT(aComp.BSplineCurve()->StartPoint().Distance(P(-1, 0)), 1e-15);
  // Adding a piece in front leaves the parameters of the existing part alone: (0, 0) is still
  // found at 0, although the curve now starts at (-1, 0).
  EXPECT_NEAR(aComp.BSplineCurve()->Value(0.0).Distance(P(0, 0)), 0.0, 1e-15);
  EXPECT_FALSE(aComp.Add(segment(P(5, 5), P(6, 6)), 1e-7));

  // Closed composite: After chooses the end; a closed piece touching there
  // is reversed first.
  for (const bool anAfter : {true, false})
  {
    // Three segments close a triangle at (0, 0), so the fourth touches both ends and only anAfter
    // decides. When it is placed in front, it must be turned round for the composite to start at
    // (-1, -1).
    Geom2dConvert_CompCurveToBSplineCurve aLoop(segment(P(0, 0), P(1, 0)));
    ASSERT_TRUE(aLoop.Add(segment(P(1, 0), P(0, 1)), 1e-7));
    ASSERT_TRUE(aLoop.Add(segment(P(0, 1), P(0, 0)), 1e-7));
    ASSERT_TRUE(aLoop.Add(segment(P(0, 0), P(-1, -1)), 1e-7, anAfter));
    const Handle(Geom2d_BSplineCurve)& aC = aLoop.BSplineCurve();
    EXPECT_LT((anAfter ? aC->EndPoint() : aC->StartPoint()).Distance(P(-1, -1)), 1e-15);
  }

  // A periodic cubic whose end point is not a pole.
  TColgp_Array1OfPnt2d aP(1, 6);
  for (int i = 1; i <= 6; ++i)
    aP(i) = P(std::cos(i * M_PI / 3.0), std::sin(i * M_PI / 3.0));
  // For a periodic curve the last knot repeats the first, so the multiplicities without it must
  // add up to the number of poles: six simple knots for six poles.
  TColStd_Array1OfReal    aK(1, 7);
  TColStd_Array1OfInteger aM(1, 7);
  for (int i = 1; i <= 7; ++i)
  {
    aK(i) = i - 1.0;
    aM(i) = 1;
  }
  const Handle(Geom2d_BSplineCurve)     aPer = new Geom2d_BSplineCurve(aP, aK, aM, 3, Standard_True);
  Geom2dConvert_CompCurveToBSplineCurve aWithPer(segment(P(5, 5), aPer->StartPoint()));
  ASSERT_TRUE(aWithPer.Add(aPer, 1e-7));
  EXPECT_LT(aWithPer.BSplineCurve()->EndPoint().Distance(aPer->StartPoint()), 1e-12);
  // the periodic piece follows the segment's [0, 1], its [0, 6] mapped affinely
  const Handle(Geom2d_BSplineCurve)& aJ = aWithPer.BSplineCurve();
  // s is the scale from the periodic curve's period of 6 to the range it received after the joint
  // at 1. It is measured rather than assumed; a range ending at 7 would give s = 1.
  const double                       s  = (aJ->LastParameter() - 1.0) / 6.0;
  for (const double u : {0.5, 2.0, 3.7, 5.5})
    EXPECT_LT(aJ->Value(1.0 + s * u).Distance(aPer->Value(u)), 1e-12);
}

TEST(Geom2dConvert_Split, KnotsBezierArcs)
{
  const Handle(Geom2d_BSplineCurve) aC =
      bspline({P(0, 0), P(1, 2), P(2, -1), P(3, 3), P(4, 0), P(5, 1)}, {0, 1, 2, 3}, {4, 1, 1, 4}, 3);
  // The arguments are knot indices, not parameters: index 3 is the knot 2.0 and index 1 the knot
  // 0.0. Going from the higher to the lower gives a piece that starts at 2.0. Equal indices and
  // index 0 are refused with different exceptions.
  const Handle(Geom2d_BSplineCurve) aRev = Geom2dConvert::SplitBSplineCurve(aC, 3, 1, Standard_True);
  EXPECT_LT(aRev->StartPoint().Distance(aC->Value(2.0)), 1e-14);
  EXPECT_THROW(Geom2dConvert::SplitBSplineCurve(aC, 1, 1), Standard_DomainError);
  EXPECT_THROW(Geom2dConvert::SplitBSplineCurve(aC, 0, 2), Standard_OutOfRange);
  // A cubic is C2 at a simple knot, so asking for C2 leaves just the two ends, while C3 also
  // splits at the inner knots 1 and 2.
  EXPECT_EQ(Geom2dConvert_BSplineCurveKnotSplitting(aC, 2).NbSplits(), 2);
  EXPECT_EQ(Geom2dConvert_BSplineCurveKnotSplitting(aC, 3).NbSplits(), 4);

  Geom2dConvert_BSplineCurveToBezierCurve aConv(aC);
  ASSERT_EQ(aConv.NbArcs(), 3);
  // Each arc has its own range [0, 1] and covers one knot span: arc 2 at 0.5 must match the curve
  // at 1.5.
  for (int k = 1; k <= 3; ++k)
    for (int i = 0; i <= 10; ++i)
      EXPECT_LT(aConv.Arc(k)->Value(i / 10.0).Distance(aC->Value(k - 1 + i / 10.0)), 1e-13);
  // The range is 0.5 long, exactly so in doubles. A tolerance equal to that length is accepted,
  // and one slightly larger is refused, which fixes the comparison as strict.
  EXPECT_NO_THROW(Geom2dConvert_BSplineCurveToBezierCurve(aC, 1.0, 1.5, 0.5));
  try
  {
    Geom2dConvert_BSplineCurveToBezierCurve(aC, 1.0, 1.5, 0.5000001);
    ADD_FAILURE();
  }
  catch (const Standard_DomainError& anE)
  {
    EXPECT_STREQ(anE.GetMessageString(), "Geom2dConvert_BSplineCurveToBezierCurve");
  }
  EXPECT_THROW(aConv.Arc(4), Standard_OutOfRange);
}
