// Changing the ends of curves, extending curves to a point and surfaces by
// a length, and the small classes the curve extension uses.  Junctions are
// checked by evaluating the two sides separately (the original on one side,
// a segment of the result on the other).
#include <GeomLib.hxx>
#include <GeomLib_Array1OfMat.hxx>
#include <GeomLib_LogSample.hxx>
#include <GeomLib_PolyFunc.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <math_Vector.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
TColStd_Array1OfReal reals(std::initializer_list<double> theV)
{
  TColStd_Array1OfReal A(1, static_cast<int>(theV.size()));
  int                  i = 1;
  for (const double v : theV)
    A(i++) = v;
  return A;
}

TColStd_Array1OfInteger ints(std::initializer_list<int> theV)
{
  TColStd_Array1OfInteger A(1, static_cast<int>(theV.size()));
  int                     i = 1;
  for (const int v : theV)
    A(i++) = v;
  return A;
}

// A non-planar cubic with one interior knot, on [0, 2].
Handle(Geom_BSplineCurve) cubic()
{
  TColgp_Array1OfPnt P(1, 5);
  P(1) = gp_Pnt(0, 0, 0);
  P(2) = gp_Pnt(1, 2, 0);
  P(3) = gp_Pnt(3, 2, 1);
  P(4) = gp_Pnt(4, 0, 2);
  P(5) = gp_Pnt(6, 1, 2);
  return new Geom_BSplineCurve(P, reals({0, 0.8, 2}), ints({4, 1, 4}), 3);
}

Handle(Geom_BSplineCurve) asBSpline(const Handle(Geom_BoundedCurve)& C)
{
  return Handle(Geom_BSplineCurve)::DownCast(C);
}

// Segment [u1, u2] of a copy of C.
Handle(Geom_BSplineCurve) piece(const Handle(Geom_BSplineCurve)& C, const double u1, const double u2)
{
  Handle(Geom_BSplineCurve) aP = Handle(Geom_BSplineCurve)::DownCast(C->Copy());
  aP->Segment(u1, u2);
  return aP;
}

void expectNear(const gp_Vec& A, const gp_Vec& B, const double theTol, const std::string& theWhat)
{
  EXPECT_LT((A - B).Magnitude(), theTol * std::max(1.0, A.Magnitude())) << theWhat;
}

// (|H'(t)|^2 - |H'(0)|^2)^2 integrated over [0, 1] for the quadratic
// H(t) = p0 + lambda d1 t + (Q - p0 - lambda d1) t^2 (exact: Simpson on a
// polynomial of degree 4 in t with 64 panels is within 1e-12 relative).
double speedVariation(const gp_Pnt& p0, const gp_Vec& d1, const gp_Pnt& Q, const double theLambda)
{
  const gp_Vec a = d1 * theLambda, b = gp_Vec(p0, Q) - a;
  const auto   f = [&](const double t) {
    const double s = (a + b * (2.0 * t)).SquareMagnitude() - a.SquareMagnitude();
    return s * s;
  };
  const int n = 64;
  double    aSum = f(0) + f(1);
  for (int i = 1; i < n; ++i)
    aSum += (i % 2 == 1 ? 4.0 : 2.0) * f(double(i) / n);
  return aSum / (3.0 * n);
}
} // namespace

// ------------------------------------------------------------- small classes

TEST(GeomLib_PolyFunc, DerivativeOfThePolynomial)
{
  math_Vector C(1, 3);
  C(1) = 1;
  C(2) = 2;
  C(3) = 3; // P = 1 + 2x + 3x^2, P' = 2 + 6x, P'' = 6
  GeomLib_PolyFunc F(C);
  double           f = 0, d = 0;
  EXPECT_TRUE(F.Value(1.0, f));
  EXPECT_DOUBLE_EQ(f, 8.0);
  EXPECT_TRUE(F.Derivative(-4.0, d));
  EXPECT_DOUBLE_EQ(d, 6.0);

  math_Vector K(1, 4, 0.0);
  K(2) = -1;
  K(4) = 1; // P = x^3 - x: P'(2) = 11, P''(2) = 12
  GeomLib_PolyFunc G(K);
  EXPECT_TRUE(G.Values(2.0, f, d));
  EXPECT_DOUBLE_EQ(f, 11.0);
  EXPECT_DOUBLE_EQ(d, 12.0);
}

TEST(GeomLib_LogSample, PointsStayInsideTheRange)
{
  // A range shorter than 1, where a spread of A - 1 + (B - A)^(i/N) falls
  // below A: every point lies in [A, B], increasing, in a constant ratio.
  const double      A = 1e-5, B = 0.5;
  GeomLib_LogSample S(A, B, 100);
  EXPECT_EQ(S.GetParameter(1), A);
  EXPECT_EQ(S.GetParameter(100), B);
  const double aRatio = std::pow(B / A, 1.0 / 99.0);
  for (int i = 2; i <= 100; ++i)
  {
    EXPECT_GE(S.GetParameter(i), A) << i;
    EXPECT_LE(S.GetParameter(i), B) << i;
    EXPECT_NEAR(S.GetParameter(i) / S.GetParameter(i - 1), aRatio, 1e-12) << i;
  }
  // Without a positive lower bound the points are spread evenly.
  GeomLib_LogSample Z(0, 1, 11);
  EXPECT_NEAR(Z.GetParameter(4), 0.3, 1e-15);
  for (const int i : {0, 12})
  {
    try
    {
      Z.GetParameter(i);
      ADD_FAILURE() << i;
    }
    catch (const Standard_OutOfRange& e)
    {
      EXPECT_STREQ(e.GetMessageString(), "GeomLib_LogSample::GetParameter");
    }
  }
}

TEST(GeomLib_Array1OfMat, InitAndAssign)
{
  GeomLib_Array1OfMat A(1, 3), B(5, 7), C(1, 4);
  A.Init(gp_Mat(1, 0, 0, 0, 2, 0, 0, 0, 3));
  for (int i = 5; i <= 7; ++i)
    B(i) = gp_Mat(i, 0, 0, 0, 1, 0, 0, 0, 1);
  A.Assign(B);
  EXPECT_EQ(A(1).Value(1, 1), 5.0);
  EXPECT_EQ(A(3).Value(1, 1), 7.0);
  EXPECT_THROW(A.Assign(C), Standard_DimensionMismatch);
  EXPECT_THROW(A(4), Standard_OutOfRange);
}

// ------------------------------------------------------------ AdjustExtremity

TEST(GeomLib_AdjustExtremity, NewEndsAndProjectedTangents)
{
  const Handle(Geom_BSplineCurve) anOld = cubic();
  Handle(Geom_BoundedCurve)       C     = anOld;
  const gp_Pnt                    P1(0.1, -0.2, 0.3), P2(6, 1.5, 1.7);
  const gp_Vec                    T1(1, 1, 0), T2(0.2, -1, 3);
  GeomLib::AdjustExtremity(C, P1, P2, T1, T2);
  const Handle(Geom_BSplineCurve) B = asBSpline(C);
  ASSERT_FALSE(B.IsNull());
  EXPECT_NE(B, anOld);
  EXPECT_LT(B->StartPoint().Distance(P1), 1e-12);
  EXPECT_LT(B->EndPoint().Distance(P2), 1e-12);
  // The new end derivative is the old one projected on the tangent's line.
  for (const double u : {0.0, 2.0})
  {
    const gp_Dir D(u == 0.0 ? T1 : T2);
    const gp_Vec V = anOld->DN(u, 1);
    expectNear(B->DN(u, 1), gp_Vec(D) * V.Dot(gp_Vec(D)), 1e-12, "end derivative");
  }
  // The caller's curve is not touched.
  EXPECT_EQ(anOld->Pole(1).Distance(gp_Pnt(0, 0, 0)), 0.0);
}

TEST(GeomLib_AdjustExtremity, SameEndsKeepTheShapeAndLinesBecomeCubics)
{
  const Handle(Geom_BSplineCurve) anOld = cubic();
  Handle(Geom_BoundedCurve)       C     = anOld;
  GeomLib::AdjustExtremity(C, anOld->StartPoint(), anOld->EndPoint(), anOld->DN(0, 1), anOld->DN(2, 1));
  for (int i = 0; i <= 40; ++i)
    EXPECT_LT(C->Value(i * 0.05).Distance(anOld->Value(i * 0.05)), 1e-12) << i;

  // A segment of degree 1 is raised to degree 3; an opposite T1 keeps the
  // start derivative pointing the old way along the line.
  Handle(Geom_BoundedCurve) L = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0, 2);
  GeomLib::AdjustExtremity(L, gp_Pnt(0, 0, 0), gp_Pnt(2, 1, 0), gp_Vec(-1, 0, 0), gp_Vec(1, 1, 0));
  ASSERT_FALSE(asBSpline(L).IsNull());
  EXPECT_EQ(asBSpline(L)->Degree(), 3);
  expectNear(L->DN(0, 1), gp_Vec(1, 0, 0), 1e-12, "start derivative");
  expectNear(L->DN(2, 1), gp_Vec(0.5, 0.5, 0), 1e-12, "end derivative");

  // A null tangent raises; the handle keeps the old curve.
  Handle(Geom_BoundedCurve) K = anOld;
  EXPECT_THROW(GeomLib::AdjustExtremity(K, gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Vec(0, 0, 0), gp_Vec(1, 0, 0)),
               Standard_ConstructionError);
  EXPECT_EQ(K, Handle(Geom_BoundedCurve)(anOld));
}

// --------------------------------------------------------- ExtendCurveToPoint

// Every continuity on both sides: the curve reaches the point, keeps its own
// points and parameters, and the derivatives of the orders asked agree on
// the two sides of the junction.
TEST(GeomLib_ExtendCurveToPoint, ReachesThePointWithTheContinuityAsked)
{
  const Handle(Geom_BSplineCurve) anOld = cubic();
  for (const bool After : {true, false})
    for (int k = 1; k <= 3; ++k)
    {
      const std::string aCase = std::string(After ? "after" : "before") + ", C" + std::to_string(k);
      const gp_Pnt      Q     = After ? gp_Pnt(8, 3, 1) : gp_Pnt(-1, -2, 0.5);
      Handle(Geom_BoundedCurve) C = anOld;
      GeomLib::ExtendCurveToPoint(C, Q, k, After);
      const Handle(Geom_BSplineCurve) B = asBSpline(C);
      ASSERT_FALSE(B.IsNull()) << aCase;
      EXPECT_LT((After ? B->EndPoint() : B->StartPoint()).Distance(Q), 1e-6) << aCase;
      for (int i = 0; i <= 20; ++i)
        EXPECT_LT(B->Value(i * 0.1).Distance(anOld->Value(i * 0.1)), 1e-6) << aCase << " at " << i * 0.1;
      // The extension alone, evaluated at the junction.
      const double                    U    = After ? 2.0 : 0.0;
      const Handle(Geom_BSplineCurve) anExt =
        After ? piece(B, 2.0, B->LastParameter()) : piece(B, B->FirstParameter(), 0.0);
      for (int d = 1; d <= k; ++d)
        expectNear(anExt->DN(U, d), anOld->DN(U, d), 1e-6, aCase + ", derivative " + std::to_string(d));
      EXPECT_GT(anExt->DN(U, 1).Dot(anOld->DN(U, 1)), 0.0) << aCase;
    }
}

TEST(GeomLib_ExtendCurveToPoint, StraightExtensionAndNothingToDo)
{
  TColgp_Array1OfPnt P(1, 2);
  P(1) = gp_Pnt(0, 0, 0);
  P(2) = gp_Pnt(1, 0, 0);
  Handle(Geom_BoundedCurve) C = new Geom_BSplineCurve(P, reals({0, 1}), ints({2, 2}), 1);
  GeomLib::ExtendCurveToPoint(C, gp_Pnt(2, 0, 0), 1, true);
  EXPECT_LT(C->EndPoint().Distance(gp_Pnt(2, 0, 0)), 1e-9);
  for (int i = 0; i <= 20; ++i)
  {
    const gp_Pnt aP = C->Value(C->FirstParameter() + i * (C->LastParameter() - C->FirstParameter()) / 20);
    EXPECT_LT(std::hypot(aP.Y(), aP.Z()), 1e-12) << i;
  }

  const Handle(Geom_BSplineCurve) anOld = cubic();
  for (const int k : {0, 4})
  {
    Handle(Geom_BoundedCurve) K = anOld;
    GeomLib::ExtendCurveToPoint(K, gp_Pnt(9, 9, 9), k, true);
    EXPECT_EQ(K, Handle(Geom_BoundedCurve)(anOld)) << k;
  }
  Handle(Geom_BoundedCurve) K = anOld;
  GeomLib::ExtendCurveToPoint(K, anOld->EndPoint().Translated(gp_Vec(1e-7, 0, 0)), 2, true);
  EXPECT_EQ(K, Handle(Geom_BoundedCurve)(anOld));

  // Null handles stay null.
  Handle(Geom_BoundedCurve)   aNullC;
  Handle(Geom_BoundedSurface) aNullS;
  Handle(Geom_BSplineSurface) aNullB;
  GeomLib::ExtendCurveToPoint(aNullC, gp_Pnt(1, 0, 0), 1, true);
  GeomLib::AdjustExtremity(aNullC, gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Vec(1, 0, 0), gp_Vec(1, 0, 0));
  GeomLib::ExtendSurfByLength(aNullS, 1.0, 1, true, true);
  GeomLib::CancelDenominatorDerivative(aNullB, true, true);
  EXPECT_TRUE(aNullC.IsNull() && aNullS.IsNull() && aNullB.IsNull());
}

// A fast curve extended by a short length: the end-derivative factor lambda
// is about 0.01, where a sample spread as A - 1 + (B - A)^(i/N) searches
// only negative values.  The factor found is the span of the arc in the
// result (the junction joins equal derivative lengths); it must be
// positive, keep the tangent, and be a minimum of the arc's speed
// variation, computed here from the quadratic arc itself.  A target behind
// the end favours a reversed arc (a negative factor), which is refused.
TEST(GeomLib_ExtendCurveToPoint, SmallFactorIsOptimised)
{
  TColgp_Array1OfPnt P(1, 3);
  P(1) = gp_Pnt(0, 0, 0);
  P(2) = gp_Pnt(50, 0, 0);
  P(3) = gp_Pnt(100, 0, 0);
  const Handle(Geom_BSplineCurve) anOld = new Geom_BSplineCurve(P, reals({0, 1}), ints({3, 3}), 2);
  const gp_Vec                    d1    = anOld->DN(1.0, 1);
  for (const gp_Pnt& Q : {gp_Pnt(100.6, 0.8, 0), gp_Pnt(99.4, 0.8, 0)}) // L = 1
  {
    Handle(Geom_BoundedCurve) C = anOld;
    GeomLib::ExtendCurveToPoint(C, Q, 1, true);
    const double aLambda = C->LastParameter() - 1.0;
    ASSERT_GT(aLambda, 0.0) << Q.X();
    EXPECT_LT(C->EndPoint().Distance(Q), 1e-6) << Q.X();
    const Handle(Geom_BSplineCurve) anExt = piece(asBSpline(C), 1.0, C->LastParameter());
    expectNear(anExt->DN(1.0, 1), d1, 1e-6, "junction");
    const double E = speedVariation(anOld->EndPoint(), d1, Q, aLambda);
    EXPECT_LE(E, speedVariation(anOld->EndPoint(), d1, Q, 0.01) * (1 + 1e-9)) << Q.X(); // the first estimate 1 / |d1|
    if (Q.X() > 100.0)
    {
      EXPECT_LT(E, speedVariation(anOld->EndPoint(), d1, Q, 0.01));
      EXPECT_LE(E, speedVariation(anOld->EndPoint(), d1, Q, aLambda * 1.01));
      EXPECT_LE(E, speedVariation(anOld->EndPoint(), d1, Q, aLambda * 0.99));
    }
  }
}

// --------------------------------------------------------- ExtendSurfByLength

namespace
{
// A bicubic patch on [0, 1] x [0, 2] whose U tangents across the last U
// row all point one way (z depends on U only); rational (weights varying
// along V) on request.
Handle(Geom_BSplineSurface) ruledPatch(const bool theRational)
{
  TColgp_Array2OfPnt   P(1, 4, 1, 5);
  TColStd_Array2OfReal W(1, 4, 1, 5);
  const double         z[4] = {0, 0.7, 0.4, 1.1};
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 5; ++j)
    {
      P(i, j) = gp_Pnt(i / 3.0 + 0.1 * i * i, j * 0.5, z[i - 1]);
      W(i, j) = theRational ? 1.0 + 0.3 * std::sin(j) : 1.0;
    }
  return new Geom_BSplineSurface(P, W, reals({0, 1}), reals({0, 0.5, 2}), ints({4, 4}), ints({4, 1, 4}), 3, 3);
}

// Part [u1, u2] x [v1, v2] of a copy of S.
Handle(Geom_BSplineSurface) patch(const Handle(Geom_BSplineSurface)& S, double u1, double u2, double v1, double v2)
{
  Handle(Geom_BSplineSurface) aP = Handle(Geom_BSplineSurface)::DownCast(S->Copy());
  aP->Segment(u1, u2, v1, v2);
  return aP;
}
} // namespace

TEST(GeomLib_ExtendSurfByLength, TrimmedPlanesAndCylindersAreRetrimmed)
{
  const Handle(Geom_Plane)  aPlane = new Geom_Plane(gp_Ax3());
  Handle(Geom_BoundedSurface) S    = new Geom_RectangularTrimmedSurface(aPlane, 0.0, 1.0, 0.0, 1.0);
  GeomLib::ExtendSurfByLength(S, 0.5, 1, true, true);
  Handle(Geom_RectangularTrimmedSurface) T = Handle(Geom_RectangularTrimmedSurface)::DownCast(S);
  ASSERT_FALSE(T.IsNull());
  double U1, U2, V1, V2;
  T->Bounds(U1, U2, V1, V2);
  EXPECT_EQ(U1, 0.0);
  EXPECT_EQ(U2, 1.5);
  EXPECT_EQ(V2, 1.0);
  const Handle(Geom_Plane) aBasis = Handle(Geom_Plane)::DownCast(T->BasisSurface());
  ASSERT_FALSE(aBasis.IsNull());
  EXPECT_TRUE(aBasis->Position().IsCoplanar(aPlane->Position(), 0.0, 0.0));

  const Handle(Geom_CylindricalSurface) aCyl = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  Handle(Geom_BoundedSurface)           C    = new Geom_RectangularTrimmedSurface(aCyl, 0.0, 1.0, 0.0, 3.0);
  GeomLib::ExtendSurfByLength(C, 2.0, 2, false, false);
  T = Handle(Geom_RectangularTrimmedSurface)::DownCast(C);
  ASSERT_FALSE(T.IsNull());
  T->Bounds(U1, U2, V1, V2);
  EXPECT_EQ(V1, -2.0);
  EXPECT_EQ(V2, 3.0);

  // Across U a cylinder is not re-trimmed: it becomes a B-spline whose old
  // part stays on the cylinder and whose new boundary lies 0.5 along the
  // circle's tangent.
  Handle(Geom_BoundedSurface) D = new Geom_RectangularTrimmedSurface(aCyl, 0.0, 1.0, 0.0, 3.0);
  GeomLib::ExtendSurfByLength(D, 0.5, 1, true, true);
  const Handle(Geom_BSplineSurface) B = Handle(Geom_BSplineSurface)::DownCast(D);
  ASSERT_FALSE(B.IsNull());
  for (int i = 0; i <= 10; ++i)
  {
    const gp_Pnt aP = B->Value(i * 0.1, 1.5);
    EXPECT_NEAR(std::hypot(aP.X(), aP.Y()), 2.0, 1e-6) << i;
  }
  double BU1, BU2, BV1, BV2;
  B->Bounds(BU1, BU2, BV1, BV2);
  const gp_Pnt aEnd = aCyl->Value(1.0, 1.5).Translated(gp_Vec(-std::sin(1.0), std::cos(1.0), 0) * 0.5);
  EXPECT_LT(B->Value(BU2, 1.5).Distance(aEnd), 1e-5);
}

// Every continuity, extending after the last U and before the first V of a
// plain and a rational patch: the old part and the caller's surface are
// unchanged, the new boundary is the old one moved by the length along
// the (common) tangent across it, and the derivatives up to the order asked
// agree on the two sides of the old boundary.
TEST(GeomLib_ExtendSurfByLength, NewBoundaryAtTheLengthWithTheContinuityAsked)
{
  const double aLength = 0.75;
  for (const bool aRational : {false, true})
    for (const bool InU : {true, false})
      for (int k = 0; k <= 3; ++k)
      {
        const std::string aCase = std::string(aRational ? "rational" : "plain") + (InU ? ", after U" : ", before V")
                                  + ", C" + std::to_string(k);
        Handle(Geom_BSplineSurface) anOld = ruledPatch(aRational);
        if (!InU)
          anOld->ExchangeUV(); // the straight tangents now run across the first V row
        const Handle(Geom_BSplineSurface) aKeep = Handle(Geom_BSplineSurface)::DownCast(anOld->Copy());
        Handle(Geom_BoundedSurface)       S     = anOld;
        const bool                        After = InU;
        GeomLib::ExtendSurfByLength(S, aLength, k, InU, After);
        const Handle(Geom_BSplineSurface) B = Handle(Geom_BSplineSurface)::DownCast(S);
        ASSERT_FALSE(B.IsNull()) << aCase;
        ASSERT_NE(B, anOld) << aCase;
        EXPECT_EQ(anOld->UDegree(), aKeep->UDegree()) << aCase;
        EXPECT_EQ(anOld->NbUPoles(), aKeep->NbUPoles()) << aCase;
        EXPECT_EQ(anOld->NbVPoles(), aKeep->NbVPoles()) << aCase;

        double U1, U2, V1, V2, N1, N2, M1, M2;
        anOld->Bounds(U1, U2, V1, V2);
        B->Bounds(N1, N2, M1, M2);
        for (int i = 0; i <= 8; ++i)
          for (int j = 0; j <= 8; ++j)
          {
            const double u = U1 + i * (U2 - U1) / 8, v = V1 + j * (V2 - V1) / 8;
            EXPECT_LT(B->Value(u, v).Distance(anOld->Value(u, v)), 1e-9) << aCase << " at " << u << ", " << v;
          }
        for (int j = 0; j <= 8; ++j)
        {
          const double t = (InU ? V1 : U1) + j * ((InU ? V2 : U2) - (InU ? V1 : U1)) / 8;
          const double u = InU ? U2 : t, v = InU ? t : V1;
          gp_Pnt       P;
          gp_Vec       Du, Dv;
          anOld->D1(u, v, P, Du, Dv);
          const gp_Vec aAcross = InU ? Du.Normalized() : -Dv.Normalized();
          const gp_Pnt aNew    = InU ? B->Value(N2, t) : B->Value(t, M1);
          EXPECT_LT(aNew.Distance(P.Translated(aAcross * aLength)), 1e-9) << aCase << " at " << t;

          const Handle(Geom_BSplineSurface) anExt =
            InU ? patch(B, U2, N2, M1, M2) : patch(B, N1, N2, M1, V1);
          for (int d = 1; d <= k; ++d)
            expectNear(anExt->DN(u, v, InU ? d : 0, InU ? 0 : d), anOld->DN(u, v, InU ? d : 0, InU ? 0 : d), 1e-7,
                       aCase + ", derivative " + std::to_string(d));
        }
        // One knot more in the extension direction, clamped at the new end.
        if (InU && !aRational && k == 2)
        {
          EXPECT_EQ(B->UDegree(), 3);
          EXPECT_EQ(B->NbUKnots(), anOld->NbUKnots() + 1);
          EXPECT_EQ(B->UMultiplicity(B->NbUKnots()), 4);
        }
      }
}

TEST(GeomLib_ExtendSurfByLength, PeriodicSpheresAndBadContinuity)
{
  // A U-periodic surface gives a non-periodic result; the caller's stays periodic.
  TColgp_Array2OfPnt P(1, 4, 1, 2);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 2; ++j)
      P(i, j) = gp_Pnt(std::cos(i * M_PI / 2), std::sin(i * M_PI / 2), j);
  const Handle(Geom_BSplineSurface) aPer = new Geom_BSplineSurface(
    P, reals({0, 1, 2, 3, 4}), reals({0, 1}), ints({1, 1, 1, 1, 1}), ints({2, 2}), 3, 1, Standard_True, Standard_False);
  ASSERT_TRUE(aPer->IsUPeriodic());
  Handle(Geom_BoundedSurface) S = aPer;
  GeomLib::ExtendSurfByLength(S, 0.3, 1, true, true);
  const Handle(Geom_BSplineSurface) B = Handle(Geom_BSplineSurface)::DownCast(S);
  ASSERT_FALSE(B.IsNull());
  EXPECT_FALSE(B->IsUPeriodic());
  EXPECT_TRUE(aPer->IsUPeriodic());
  for (int i = 0; i <= 16; ++i)
    EXPECT_LT(B->Value(i * 0.25, 1.5).Distance(aPer->Value(i * 0.25, 1.5)), 1e-9) << i;

  // A trimmed sphere is approximated first, then extended.
  const Handle(Geom_SphericalSurface) aSphere = new Geom_SphericalSurface(gp_Ax3(), 2.0);
  Handle(Geom_BoundedSurface) T = new Geom_RectangularTrimmedSurface(aSphere, 0.0, 1.0, -0.5, 0.5);
  GeomLib::ExtendSurfByLength(T, 0.2, 1, false, true);
  const Handle(Geom_BSplineSurface) C = Handle(Geom_BSplineSurface)::DownCast(T);
  ASSERT_FALSE(C.IsNull());
  for (int i = 0; i <= 10; ++i)
    EXPECT_NEAR(C->Value(i * 0.1, 0.1 * i - 0.5).Distance(gp_Pnt(0, 0, 0)), 2.0, 1e-6) << i;

  for (const int k : {-1, 4})
  {
    Handle(Geom_BoundedSurface) K = aPer;
    GeomLib::ExtendSurfByLength(K, 1.0, k, true, true);
    EXPECT_EQ(K, Handle(Geom_BoundedSurface)(aPer)) << k;
  }
}

// Tangents across the boundary that turn by more than 2 radians from one
// pole to the next (+x, then (-0.5, 0, 0.5)) are refused; the degree across
// is raised by 2, which puts intermediate tangents between them, and the
// extension is made on that form.
TEST(GeomLib_ExtendSurfByLength, FoldedBoundaryRaisesTheDegreeAcross)
{
  TColgp_Array2OfPnt P(1, 3, 1, 2);
  P(1, 1) = gp_Pnt(0, 0, 0);
  P(2, 1) = gp_Pnt(1, 0, 0);
  P(3, 1) = gp_Pnt(2, 0, 0);
  P(1, 2) = gp_Pnt(0, 1, 0);
  P(2, 2) = gp_Pnt(1, 1, 0.5);
  P(3, 2) = gp_Pnt(0.5, 1, 1);
  const Handle(Geom_BSplineSurface) anOld =
    new Geom_BSplineSurface(P, reals({0, 1}), reals({0, 1}), ints({3, 3}), ints({2, 2}), 2, 1);
  Handle(Geom_BoundedSurface) S = anOld;
  GeomLib::ExtendSurfByLength(S, 0.5, 1, true, true);
  const Handle(Geom_BSplineSurface) B = Handle(Geom_BSplineSurface)::DownCast(S);
  ASSERT_FALSE(B.IsNull());
  EXPECT_EQ(B->VDegree(), 3);
  EXPECT_EQ(anOld->VDegree(), 1);
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 4; ++j)
      EXPECT_LT(B->Value(i * 0.1, j * 0.25).Distance(anOld->Value(i * 0.1, j * 0.25)), 1e-12) << i << ", " << j;
  // Each end of the boundary moves by the length along its own tangent.
  EXPECT_LT(B->Value(B->UKnot(B->NbUKnots()), 0).Distance(gp_Pnt(2.5, 0, 0)), 1e-12);
  EXPECT_LT(B->Value(B->UKnot(B->NbUKnots()), 1).Distance(gp_Pnt(0.5 - 0.5 / std::sqrt(2.0), 1, 1 + 0.5 / std::sqrt(2.0))),
            1e-12);
}
