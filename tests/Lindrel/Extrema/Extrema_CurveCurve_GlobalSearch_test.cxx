// The distance functions of the global curve/curve search and the global
// search itself, in space and in the plane.
#include <Extrema_ECC.hxx>
#include <Extrema_ECC2d.hxx>
#include <Extrema_GlobOptFuncCCC0.hxx>
#include <Extrema_GlobOptFuncCCC1.hxx>
#include <Extrema_GlobOptFuncCCC2.hxx>

#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax22d.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace
{
// The poles fill a 1-based array in list order, and their count fixes the degree: two poles give a
// straight segment on [0, 1] with the constant speed P2 - P1. At least two poles are needed, or
// Geom_BezierCurve refuses them.
Handle(Geom_BezierCurve) bezier(std::initializer_list<gp_Pnt> thePoles)
{
  TColgp_Array1OfPnt aPoles(1, static_cast<int>(thePoles.size()));
  int                i = 1;
  for (const gp_Pnt& aP : thePoles)
    aPoles(i++) = aP;
  return new Geom_BezierCurve(aPoles);
}

// Plane counterpart of bezier(), with the same pole order and the same [0, 1] range.
Handle(Geom2d_BezierCurve) bezier2d(std::initializer_list<gp_Pnt2d> thePoles)
{
  TColgp_Array1OfPnt2d aPoles(1, static_cast<int>(thePoles.size()));
  int                  i = 1;
  for (const gp_Pnt2d& aP : thePoles)
    aPoles(i++) = aP;
  return new Geom2d_BezierCurve(aPoles);
}

// A clamped cubic B-spline with uniform knots 0, 1, ... through the poles
// f(i), i = 0 .. theNbPoles - 1.
Handle(Geom_BSplineCurve) cubicBSpline(const int theNbPoles, const std::function<gp_Pnt(int)>& thePole)
{
  TColgp_Array1OfPnt aPoles(1, theNbPoles);
  for (int i = 0; i < theNbPoles; ++i)
    aPoles(i + 1) = thePole(i);
  // A cubic needs multiplicities that add up to theNbPoles + 4. Two ends of 4 and single inner
  // knots add up to aNbKnots + 6, hence theNbPoles - 2 knots. Nine poles give the 7 knots 0 to 6,
  // so the range is [0, 6]; fewer than 4 poles cannot work.
  const int               aNbKnots = theNbPoles - 2;
  TColStd_Array1OfReal    aKnots(1, aNbKnots);
  TColStd_Array1OfInteger aMults(1, aNbKnots);
  for (int k = 1; k <= aNbKnots; ++k)
  {
    aKnots(k) = k - 1;
    // Multiplicity 4 (degree + 1) makes the curve start and end exactly at its outer poles; 1 at
    // the inner knots keeps it twice continuously differentiable there.
    aMults(k) = (k == 1 || k == aNbKnots) ? 4 : 1;
  }
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
}

// Reference minimum of the distance between two curves over a box: a fine
// grid, then alternate golden-section searches from the best grid node.
struct RefMin
{
  // SqDist is the squared distance, directly comparable with SquareDistance(); U belongs to the
  // first curve and V to the second.
  double SqDist, U, V;
};

// The 601 x 601 grid chooses the valley and the refinement only polishes it, so the result is
// right only if the grid is fine enough to tell the deepest valley from the others. On equal
// distances the strict comparison keeps the node met first, the one of least u.
RefMin bruteForceMin(const Adaptor3d_Curve& theC1, const Adaptor3d_Curve& theC2, const double u1,
                     const double u2, const double v1, const double v2)
{
  const int N   = 600;
  RefMin    aBest{1e300, u1, v1};
  for (int i = 0; i <= N; ++i)
  {
    const double u  = u1 + (u2 - u1) * i / N;
    const gp_Pnt aP = theC1.Value(u);
    for (int j = 0; j <= N; ++j)
    {
      const double v = v1 + (v2 - v1) * j / N;
      const double d = aP.SquareDistance(theC2.Value(v));
      if (d < aBest.SqDist)
        aBest = {d, u, v};
    }
  }
  // Golden-section search, which assumes f has a single minimum on [a, b]. Each step keeps about
  // 0.618 of the bracket, so a width of 0.04 falls below 1e-15 in about 65 steps. The cap of 200
  // ends the loop where neighbouring doubles are too far apart for that width to be reached.
  auto aGolden = [](const std::function<double(double)>& f, double a, double b) {
    const double r = 0.5 * (std::sqrt(5.0) - 1.0);
    double       c = b - r * (b - a), d = a + r * (b - a);
    for (int k = 0; k < 200 && b - a > 1e-15; ++k)
    {
      if (f(c) < f(d))
        b = d;
      else
        a = c;
      c = b - r * (b - a);
      d = a + r * (b - a);
    }
    return 0.5 * (a + b);
  };
  // Grid steps: 0.01 for a range of [0, 6], which makes each bracket below reach 0.02 to either
  // side. The clamping to the box lets a minimum at an end of the range be approached without
  // leaving it.
  const double hu = (u2 - u1) / N, hv = (v2 - v1) / N;
  for (int anIter = 0; anIter < 60; ++anIter)
  {
    // U is searched with V held, then V with the new U. The bracket is centred again on the
    // current value in each pass, so the point can drift further than two grid steps from its
    // first node.
    aBest.U = aGolden([&](double u) { return theC1.Value(u).SquareDistance(theC2.Value(aBest.V)); },
                      std::fmax(u1, aBest.U - 2 * hu), std::fmin(u2, aBest.U + 2 * hu));
    aBest.V = aGolden([&](double v) { return theC1.Value(aBest.U).SquareDistance(theC2.Value(v)); },
                      std::fmax(v1, aBest.V - 2 * hv), std::fmin(v2, aBest.V + 2 * hv));
  }
  // SqDist still holds the value of the grid node here and must be computed again at the refined
  // parameters.
  aBest.SqDist = theC1.Value(aBest.U).SquareDistance(theC2.Value(aBest.V));
  return aBest;
}

// Half the squared distance between C1(u) and C2(v).
template <class Curve>
double halfSquare(const Curve& theC1, const Curve& theC2, const double u, const double v)
{
  // The factor 0.5 cancels the 2 that differentiation brings: the derivative in u is simply (C1 -
  // C2) . C1'. As a template it serves both the space and the plane adaptors.
  return 0.5 * theC1.Value(u).SquareDistance(theC2.Value(v));
}

// The wavy curve: valleys near the odd poles, in the plane z = 0.
Handle(Geom_BSplineCurve) wavyCurve()
{
  // The pole heights mirror about i = 4, so the valleys near poles 1 and 7 are equally deep, as
  // are those near 3 and 5. The range is [0, 6].
  return cubicBSpline(9, [](int i) { return gp_Pnt(i, (i % 2) ? 0.2 : 1.0, 0.0); });
}

// A slightly tilted straight B-spline below the wavy curve.
Handle(Geom_BSplineCurve) floorCurve()
{
  // The tilt breaks the mirror symmetry of the wavy curve, so that equal valleys do not compete
  // for the minimum. The offset 0.3 in z keeps the two curves from ever meeting.
  return cubicBSpline(9, [](int i) { return gp_Pnt(i, -0.5 - 0.01 * i, 0.3); });
}
} // namespace

//=============================================================================
// Distance functions
//=============================================================================

TEST(Extrema_CurveCurve_GlobOptFunc, ValueIsTheDistance)
{
  // At u = v = 0 the points are (0, 0, 0) and (3, 4, 0). The expected 5 tells the distance apart
  // from its square, 25, and from half of that, 12.5.
  GeomAdaptor_Curve       aC1(bezier({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)}));
  GeomAdaptor_Curve       aC2(bezier({gp_Pnt(3, 4, 0), gp_Pnt(3, 4, 1)}));
  Extrema_GlobOptFuncCCC0 aF0(aC1, aC2);
  Extrema_GlobOptFuncCCC1 aF1(aC1, aC2);
  Extrema_GlobOptFuncCCC2 aF2(aC1, aC2);
  EXPECT_EQ(aF0.NbVariables(), 2);
  math_Vector X(1, 2);
  X(1)     = 0.0;
  X(2)     = 0.0;
  double F = 0.0;
  ASSERT_TRUE(aF0.Value(X, F));
  EXPECT_DOUBLE_EQ(F, 5.0);
  ASSERT_TRUE(aF1.Value(X, F));
  EXPECT_DOUBLE_EQ(F, 5.0);
  ASSERT_TRUE(aF2.Value(X, F));
  EXPECT_DOUBLE_EQ(F, 5.0);
}

// The value is the distance itself, while gradient and Hessian belong to q, half its square. Code
// that combines them must not take G for the gradient of F.
TEST(Extrema_CurveCurve_GlobOptFunc, DerivativesAreThoseOfHalfTheSquaredDistance)
{
  GeomAdaptor_Curve         aC1(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 2.0));
  GeomAdaptor_Curve         aC2(wavyCurve());
  Geom2dAdaptor_Curve       aD1(new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(1, 1), gp_Dir2d(1, 0), gp_Dir2d(0, 1)), 1.5));
  Geom2dAdaptor_Curve       aD2(bezier2d({gp_Pnt2d(0, 3), gp_Pnt2d(2, -1), gp_Pnt2d(4, 2), gp_Pnt2d(5, 0)}));
  Extrema_GlobOptFuncCCC2   aF3(aC1, aC2);
  Extrema_GlobOptFuncCCC2   aF2d(aD1, aD2);
  // The points lie inside the ranges, with room for the difference step. For the wavy curve 2.3 is
  // also well between the knots 2 and 3, so no difference reaches across a knot. The plane Bezier
  // curve ends at 1 and needs its own v.
  const double              aU = 0.7, aV = 2.3, aV2d = 0.35;
  // A compromise: the truncation error falls with h * h, but rounding in the second differences is
  // divided by h * h = 1e-8. This is why the Hessian is compared to 1e-4 and the gradient to 1e-6.
  const double              h  = 1e-4;

  auto check = [&](Extrema_GlobOptFuncCCC2& theF, const std::function<double(double, double)>& q, double u,
                   double v) {
    math_Vector X(1, 2), G(1, 2);
    math_Matrix H(1, 2, 1, 2);
    X(1)     = u;
    X(2)     = v;
    double F = 0.0;
    // A failed ASSERT leaves only this lambda, so the other call of check still runs.
    ASSERT_TRUE(theF.Values(X, F, G, H));
    EXPECT_NEAR(0.5 * F * F, q(u, v), 1e-12);
    // Central differences of q.
    EXPECT_NEAR(G(1), (q(u + h, v) - q(u - h, v)) / (2 * h), 1e-6);
    EXPECT_NEAR(G(2), (q(u, v + h) - q(u, v - h)) / (2 * h), 1e-6);
    EXPECT_NEAR(H(1, 1), (q(u + h, v) - 2 * q(u, v) + q(u - h, v)) / (h * h), 1e-4);
    EXPECT_NEAR(H(2, 2), (q(u, v + h) - 2 * q(u, v) + q(u, v - h)) / (h * h), 1e-4);
    const double aCross = (q(u + h, v + h) - q(u + h, v - h) - q(u - h, v + h) + q(u - h, v - h)) / (4 * h * h);
    EXPECT_NEAR(H(1, 2), aCross, 1e-4);
    EXPECT_EQ(H(1, 2), H(2, 1));
  };
  check(aF3, [&](double u, double v) { return halfSquare(aC1, aC2, u, v); }, aU, aV);
  check(aF2d, [&](double u, double v) { return halfSquare(aD1, aD2, u, v); }, aU, aV2d);
}

TEST(Extrema_CurveCurve_GlobOptFunc, StraightLinesAndCrossing)
{
  // Speeds (2, 0, 0) and (3, 0, 3): H = [[4, -6], [-6, 18]].
  GeomAdaptor_Curve       aC1(bezier({gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0)}));
  GeomAdaptor_Curve       aC2(bezier({gp_Pnt(0, 1, -1), gp_Pnt(3, 1, 2)}));
  Extrema_GlobOptFuncCCC2 aF(aC1, aC2);
  math_Vector             X(1, 2), G(1, 2);
  math_Matrix             H(1, 2, 1, 2);
  // On straight segments the second derivatives vanish, which leaves H = [[C1'.C1', -C1'.C2'],
  // [-C1'.C2', C2'.C2']] whatever the parameters; this point is therefore arbitrary.
  X(1)     = 0.3;
  X(2)     = 0.8;
  double F = 0.0;
  ASSERT_TRUE(aF.Values(X, F, G, H));
  EXPECT_DOUBLE_EQ(H(1, 1), 4.0);
  EXPECT_DOUBLE_EQ(H(2, 2), 18.0);
  EXPECT_DOUBLE_EQ(H(1, 2), -6.0);
  EXPECT_DOUBLE_EQ(H(2, 1), -6.0);

  // Crossing plane segments: zero value and gradient at the crossing.
  Geom2dAdaptor_Curve     aD1(bezier2d({gp_Pnt2d(0, 0), gp_Pnt2d(2, 2)}));
  Geom2dAdaptor_Curve     aD2(bezier2d({gp_Pnt2d(0, 2), gp_Pnt2d(2, 0)}));
  Extrema_GlobOptFuncCCC1 aF1(aD1, aD2);
  X(1) = 0.5;
  X(2) = 0.5;
  // Both segments pass through (1, 1) at 0.5. The gradient of the distance itself would be
  // undefined there, whereas that of half its square is plainly zero.
  ASSERT_TRUE(aF1.Values(X, F, G));
  EXPECT_NEAR(F, 0.0, 1e-15);
  EXPECT_NEAR(G(1), 0.0, 1e-15);
  EXPECT_NEAR(G(2), 0.0, 1e-15);
}

TEST(Extrema_CurveCurve_GlobOptFunc, OutsideTheRangesNothingIsWritten)
{
  GeomAdaptor_Curve       aC1(bezier({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)}));
  GeomAdaptor_Curve       aC2(bezier({gp_Pnt(0, 1, 0), gp_Pnt(1, 1, 0)}));
  Extrema_GlobOptFuncCCC2 aF(aC1, aC2);
  // The fill value 7 is a marker: if it is still there after a refused call, that call did not
  // write its output.
  math_Vector             X(1, 2), G(1, 2, 7.0);
  math_Matrix             H(1, 2, 1, 2, 7.0);
  double                  F = 7.0;
  // An end parameter is inside.
  X(1) = 1.0;
  X(2) = 0.0;
  EXPECT_TRUE(aF.Value(X, F));
  EXPECT_DOUBLE_EQ(F, std::sqrt(2.0));
  // Each row puts one parameter just past one of the four bounds and leaves the other at 0.5. An
  // excess of 1e-12 must already be refused, so the range test has no tolerance.
  const double anOutside[][2] = {{1.0 + 1e-12, 0.5}, {-1e-12, 0.5}, {0.5, 1.0 + 1e-12}, {0.5, -1e-12}};
  for (const auto& aX : anOutside)
  {
    X(1) = aX[0];
    X(2) = aX[1];
    // F was overwritten by the successful call above and needs its marker back; G and H have not
    // been passed to a successful call.
    F    = 7.0;
    EXPECT_FALSE(aF.Value(X, F));
    EXPECT_FALSE(aF.Gradient(X, G));
    EXPECT_FALSE(aF.Values(X, F, G));
    EXPECT_FALSE(aF.Values(X, F, G, H));
    EXPECT_EQ(F, 7.0);
    EXPECT_EQ(G(1), 7.0);
    EXPECT_EQ(H(1, 2), 7.0);
  }
}

//=============================================================================
// Global search
//=============================================================================

TEST(Extrema_CurveCurve_ECC, CrossingSegments)
{
  Geom2dAdaptor_Curve aD1(bezier2d({gp_Pnt2d(0, 0), gp_Pnt2d(2, 2)}));
  Geom2dAdaptor_Curve aD2(bezier2d({gp_Pnt2d(0, 2), gp_Pnt2d(2, 0)}));
  Extrema_ECC2d       anECC(aD1, aD2);
  anECC.Perform();
  ASSERT_TRUE(anECC.IsDone());
  EXPECT_FALSE(anECC.IsParallel());
  ASSERT_EQ(anECC.NbExt(), 1);
  // A squared distance of 1e-16 means a gap of 1e-8, in line with the parameter tolerances below.
  EXPECT_NEAR(anECC.SquareDistance(1), 0.0, 1e-16);
  Extrema_POnCurv2d aP1, aP2;
  anECC.Points(1, aP1, aP2);
  EXPECT_NEAR(aP1.Parameter(), 0.5, 1e-8);
  EXPECT_NEAR(aP2.Parameter(), 0.5, 1e-8);
  EXPECT_NEAR(aP1.Value().Distance(gp_Pnt2d(1, 1)), 0.0, 1e-8);
}

TEST(Extrema_CurveCurve_ECC, SeveralLocalMinimaGiveTheGlobalOne)
{
  GeomAdaptor_Curve aC1(wavyCurve());
  GeomAdaptor_Curve aC2(floorCurve());
  const RefMin      aRef = bruteForceMin(aC1, aC2, 0, 6, 0, 6);
  Extrema_ECC       anECC(aC1, aC2);
  anECC.Perform();
  ASSERT_TRUE(anECC.IsDone());
  ASSERT_EQ(anECC.NbExt(), 1);
  EXPECT_NEAR(anECC.SquareDistance(1), aRef.SqDist, 1e-10);
  Extrema_POnCurv aP1, aP2;
  anECC.Points(1, aP1, aP2);
  // Near a minimum inside the range the distance is flat: a parameter error e changes it only by
  // the order of e * e. The parameters are thus known less sharply than the distance and get a
  // wider tolerance.
  EXPECT_NEAR(aP1.Parameter(), aRef.U, 1e-4);
  EXPECT_NEAR(aP2.Parameter(), aRef.V, 1e-4);
  EXPECT_NEAR(aP1.Value().Distance(aC1.Value(aP1.Parameter())), 0.0, 1e-15);
}

TEST(Extrema_CurveCurve_ECC, TheSearchStaysWithinTheBounds)
{
  // The window [3.2, 4.6] of the wavy curve holds one valley, not the
  // deepest: its minimum is reported, no pair outside the window.
  GeomAdaptor_Curve aC1(wavyCurve());
  GeomAdaptor_Curve aC2(floorCurve());
  const RefMin      aGlobal = bruteForceMin(aC1, aC2, 0, 6, 0, 6);
  // Premise of the test: if the global minimum lay in the window, finding it there would not show
  // that the bounds are respected.
  ASSERT_FALSE(aGlobal.U > 3.2 && aGlobal.U < 4.6);
  const RefMin aRef = bruteForceMin(aC1, aC2, 3.2, 4.6, 0, 6);
  Extrema_ECC  anECC(aC1, aC2, 3.2, 4.6, 0, 6);
  anECC.Perform();
  ASSERT_TRUE(anECC.IsDone());
  ASSERT_EQ(anECC.NbExt(), 1);
  EXPECT_NEAR(anECC.SquareDistance(1), aRef.SqDist, 1e-10);
  EXPECT_GT(anECC.SquareDistance(1), aGlobal.SqDist + 1e-4);
  Extrema_POnCurv aP1, aP2;
  anECC.Points(1, aP1, aP2);
  EXPECT_NEAR(aP1.Parameter(), aRef.U, 1e-4);

  // A window that holds no valley: the least distance is at its end.
  anECC.SetParams(aC1, aC2, 4.9, 5.0, 0, 6);
  anECC.Perform();
  ASSERT_TRUE(anECC.IsDone());
  ASSERT_EQ(anECC.NbExt(), 1);
  const RefMin anEnd = bruteForceMin(aC1, aC2, 4.9, 5.0, 0, 6);
  EXPECT_NEAR(anECC.SquareDistance(1), anEnd.SqDist, 1e-10);
  anECC.Points(1, aP1, aP2);
  // At an end of the range the distance still has a slope, so the bound fixes u sharply and a
  // tighter tolerance than for an inner minimum is possible.
  EXPECT_NEAR(aP1.Parameter(), anEnd.U, 1e-6);
}

// Here every pair with u = v is at distance 1, a whole line of minima. The search must flag this
// as parallel and still report a single pair.
TEST(Extrema_CurveCurve_ECC, ParallelSegmentsGiveOneRepresentative)
{
  GeomAdaptor_Curve aC1(bezier({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)}));
  GeomAdaptor_Curve aC2(bezier({gp_Pnt(0, 1, 0), gp_Pnt(1, 1, 0)}));
  Extrema_ECC       anECC(aC1, aC2);
  anECC.Perform();
  ASSERT_TRUE(anECC.IsDone());
  ASSERT_TRUE(anECC.IsParallel());
  ASSERT_EQ(anECC.NbExt(), 1);
  EXPECT_NEAR(anECC.SquareDistance(1), 1.0, 1e-9);
  Extrema_POnCurv aP1, aP2;
  anECC.Points(1, aP1, aP2);
  // The pair of least u.
  EXPECT_LT(aP1.Parameter(), 0.02);
}

TEST(Extrema_CurveCurve_ECC, ResultsAndErrors)
{
  Extrema_ECC anEmpty;
  EXPECT_FALSE(anEmpty.IsDone());
  // The message is compared as well as the type, which EXPECT_THROW cannot do. It names
  // Extrema_GenExtCC although the call is made on an Extrema_ECC.
  try
  {
    anEmpty.NbExt();
    FAIL() << "no exception";
  }
  catch (const StdFail_NotDone& anE)
  {
    EXPECT_STREQ(anE.GetMessageString(), "Extrema_GenExtCC::NbExt()");
  }
  Extrema_POnCurv aP1, aP2;
  EXPECT_THROW(anEmpty.Points(1, aP1, aP2), StdFail_NotDone);
  EXPECT_THROW(anEmpty.SquareDistance(1), StdFail_NotDone);

  // Seen along z the segments cross at (1, 1), but they lie in the planes z = 0 and z = 1, which
  // gives the squared distance 1.
  GeomAdaptor_Curve aC1(bezier({gp_Pnt(0, 0, 0), gp_Pnt(2, 2, 0)}));
  GeomAdaptor_Curve aC2(bezier({gp_Pnt(0, 2, 1), gp_Pnt(2, 0, 1)}));
  Extrema_ECC       anECC(aC1, aC2);
  anECC.Perform();
  ASSERT_EQ(anECC.NbExt(), 1);
  EXPECT_NEAR(anECC.SquareDistance(1), 1.0, 1e-12);
  try
  {
    // Pairs are numbered from 1, so with one pair both 0 and 2 are out of range.
    anECC.Points(0, aP1, aP2);
    FAIL() << "no exception";
  }
  catch (const Standard_OutOfRange& anE)
  {
    EXPECT_STREQ(anE.GetMessageString(), "Extrema_GenExtCC::Points()");
  }
  EXPECT_THROW(anECC.SquareDistance(2), Standard_OutOfRange);

  // Other curves: only the last search's results remain.
  GeomAdaptor_Curve aC3(bezier({gp_Pnt(5, 0, 0), gp_Pnt(5, 3, 0)}));
  anECC.SetParams(aC1, aC3, 0, 1, 0, 1);
  EXPECT_EQ(anECC.NbExt(), 1); // not touched before Perform
  anECC.Perform();
  // The count is 1 before and after, so only the distance, 9 instead of 1, shows that the results
  // were replaced.
  ASSERT_EQ(anECC.NbExt(), 1);
  // From (2, 2, 0), the end of the first segment, to (5, 2, 0).
  EXPECT_NEAR(anECC.SquareDistance(1), 9.0, 1e-12);
  anECC.Points(1, aP1, aP2);
  EXPECT_NEAR(aP1.Parameter(), 1.0, 1e-9);
  // The foot (5, 2, 0) lies 2 units along a segment of length 3.
  EXPECT_NEAR(aP2.Parameter(), 2.0 / 3.0, 1e-8);
}
