/*
 * Compares the B-spline laws that the Law functions build with closed forms: blends of a given
 * law, one-sided tangent functions, scale laws and reparametrizations of a curve. Small helpers
 * make the input law or curve, and expectEnds reads value and slope at two parameters. Where a
 * function returns bare poles, the test must pair them with the same knots, multiplicities and
 * degree to evaluate them. Degenerate ranges and too few points must raise
 * Standard_ConstructionError.
 */
#include <Law.hxx>

#include <GeomAdaptor_Curve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Line.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Arguments alternate parameter and value, so linear(0, 0, 1, 1) is the identity on [0, 1].
Handle(Law_Linear) linear(double theF, double theVF, double theL, double theVL)
{
  Handle(Law_Linear) aLaw = new Law_Linear();
  aLaw->Set(theF, theVF, theL, theVL);
  return aLaw;
}

// Value and first derivative of a law at two ends, compared with targets.
void expectEnds(const Handle(Law_BSpline)& theF, double theA, double theVA, double theDA, double theB,
                double theVB, double theDB)
{
  double v, d;
  theF->D1(theA, v, d);
  EXPECT_NEAR(v, theVA, 1e-12);
  EXPECT_NEAR(d, theDA, 1e-12);
  theF->D1(theB, v, d);
  EXPECT_NEAR(v, theVB, 1e-12);
  EXPECT_NEAR(d, theDB, 1e-12);
}

GeomAdaptor_Curve bezier(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3)
{
  TColgp_Array1OfPnt aPoles(1, 3);
  aPoles(1) = theP1;
  aPoles(2) = theP2;
  aPoles(3) = theP3;
  return GeomAdaptor_Curve(new Geom_BezierCurve(aPoles));
}
} // namespace

TEST(Law_Construction, MixBnd)
{
  Handle(Law_BSpFunc) aM = Law::MixBnd(linear(0, 0, 1, 1));
  const Handle(Law_BSpline)& aC = aM->Curve();
  ASSERT_EQ(aC->NbKnots(), 4);
  EXPECT_DOUBLE_EQ(aC->Knot(2), 0.25);
  EXPECT_DOUBLE_EQ(aC->Knot(3), 0.75);
  // The end slope of a clamped B-spline is proportional to the difference of its two outermost
  // poles, so equal poles make it zero.
  EXPECT_EQ(aC->Pole(1), aC->Pole(2));
  EXPECT_EQ(aC->Pole(5), aC->Pole(6));
  expectEnds(aC, 0, 0, 0, 1, 1, 0);

  // With three poles the interpolation of the line stands: its Greville
  // poles.
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0;
  aKnots(2) = 1;
  // The multiplicities sum to 6; less degree 2 and 1 this leaves 3 poles, and the middle Greville
  // abscissa is (0 + 1) / 2 = 0.5.
  aMults(1) = aMults(2) = 3;
  Handle(TColStd_HArray1OfReal) aPoles = Law::MixBnd(2, aKnots, aMults, linear(0, 0, 1, 1));
  ASSERT_EQ(aPoles->Length(), 3);
  EXPECT_NEAR(aPoles->Value(1), 0, 1e-14);
  EXPECT_NEAR(aPoles->Value(2), 0.5, 1e-14);
  EXPECT_NEAR(aPoles->Value(3), 1, 1e-14);

  // Both ends of this law sit at parameter 1, so there is no range to blend over.
  EXPECT_THROW(Law::MixBnd(linear(1, 0, 1, 1)), Standard_ConstructionError);
}

TEST(Law_Construction, MixTgt)
{
  // Knot 0.5 of multiplicity 2 holds the C1 Hermite tangent function
  // (t - a)(m - t)^2 / (m - a)^2, which the interpolation reproduces.
  TColStd_Array1OfReal    aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  aKnots(1) = 0;
  aKnots(2) = 0.5;
  aKnots(3) = 1;
  aMults(1) = aMults(3) = 4;
  // The double knot leaves a cubic C1 there, so one side can be exactly zero; 4 + 2 + 4 - 3 - 1 =
  // 6 poles.
  aMults(2)             = 2;
  Handle(TColStd_HArray1OfReal) aLeft = Law::MixTgt(3, aKnots, aMults, true, 2);
  Handle(Law_BSpline)           aF    = new Law_BSpline(aLeft->Array1(), aKnots, aMults, 3);
  expectEnds(aF, 0, 0, 1, 0.5, 0, 0);
  EXPECT_NEAR(aF->Value(0.25), 0.25 * 0.25 * 0.25 / 0.25, 1e-12);
  EXPECT_NEAR(aF->Value(0.8), 0, 1e-12);

  // The false flag gives the mirror image: zero up to 0.5, then slope -1 on reaching 1.
  Handle(TColStd_HArray1OfReal) aRight = Law::MixTgt(3, aKnots, aMults, false, 2);
  Handle(Law_BSpline)           aG     = new Law_BSpline(aRight->Array1(), aKnots, aMults, 3);
  expectEnds(aG, 0.5, 0, 0, 1, 0, -1);
  EXPECT_NEAR(aG->Value(0.2), 0, 1e-12);

  // Knot 1 starts the range, so nothing lies to its left and the poles are exactly zero.
  Handle(TColStd_HArray1OfReal) aZero = Law::MixTgt(3, aKnots, aMults, true, 1);
  for (int i = 1; i <= aZero->Length(); ++i)
    EXPECT_EQ(aZero->Value(i), 0);
}

TEST(Law_Construction, ScaleLaws)
{
  // With both flags false the end values 5 are ignored and the law is constantly 1.
  Handle(Law_BSpline) aOne = Law::ScaleCub(0, 2, false, false, 5, 5);
  for (double u = 0; u <= 2; u += 0.25)
    EXPECT_NEAR(aOne->Value(u), 1, 1e-14);
  expectEnds(Law::ScaleCub(0, 2, true, false, 3, 0), 0, 3, 0, 2, 1, 0);

  Handle(Law_BSpline) aS = Law::Scale(0, 2, true, true, 2, 4);
  expectEnds(aS, 0, 2, 0, 2, 4, 0);
  // Scaled at both ends, the law comes back to 1 at the middle of [0, 2].
  EXPECT_NEAR(aS->Value(1), 1, 1e-12);
  // Each half is the cubic step between its end values.
  EXPECT_NEAR(aS->Value(0.5), 2 + (1 - 2) * 0.5, 1e-12);
  EXPECT_NEAR(aS->Value(1.5), 1 + (4 - 1) * 0.5, 1e-12);

  EXPECT_THROW(Law::Scale(2, 2, true, true, 2, 4), Standard_ConstructionError);
  EXPECT_THROW(Law::ScaleCub(3, 2, false, false, 2, 4), Standard_ConstructionError);
}

TEST(Law_Construction, ReparametrizeSegment)
{
  GeomAdaptor_Curve aLine(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0, 10);
  Handle(Law_BSpline) aF = Law::Reparametrize(aLine, 0, 1, false, false, 0, 0, false, 10);
  for (double t = 0; t <= 1; t += 0.125)
    EXPECT_NEAR(aF->Value(t), 10 * t, 1e-9);

  // Reversed, the law falls from 10 to 0; the start slope is passed as 10 and comes out as -10.
  Handle(Law_BSpline) aB = Law::Reparametrize(aLine, 0, 1, true, false, 10, 0, true, 10);
  double v, d;
  aB->D1(0, v, d);
  EXPECT_NEAR(v, 10, 1e-12);
  EXPECT_NEAR(d, -10, 1e-9);
  EXPECT_NEAR(aB->Value(0.3), 7, 1e-9);

  // Two points and one slope: the other end takes the chord's slope.
  Handle(Law_BSpline) aTwo = Law::Reparametrize(aLine, 0, 1, true, false, 10, 0, false, 2);
  EXPECT_NEAR(aTwo->Value(0.5), 5, 1e-12);
}

TEST(Law_Construction, ReparametrizeByArcLength)
{
  // x(u) = 2u + u^2 on [0, 1]: arc length 2u + u^2 of 3, so the law is
  // u(t) = sqrt(1 + 3t) - 1.
  GeomAdaptor_Curve   aC = bezier(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(3, 0, 0));
  // The square root is no polynomial, so interpolation through 30 points is only close to it,
  // hence the wider tolerance.
  Handle(Law_BSpline) aF = Law::Reparametrize(aC, 0, 1, false, false, 0, 0, false, 30);
  for (double t = 0; t <= 1; t += 0.05)
    EXPECT_NEAR(aF->Value(t), std::sqrt(1 + 3 * t) - 1, 1e-4) << t;

  // A curve of no length: the parameters are spread evenly.
  const gp_Pnt        aP(1, 2, 3);
  GeomAdaptor_Curve   aPoint = bezier(aP, aP, aP);
  Handle(Law_BSpline) aG     = Law::Reparametrize(aPoint, 0, 1, false, false, 0, 0, true, 5);
  // The reversed law starts at the curve's last parameter, 1; dividing by the zero length would
  // spoil these values.
  EXPECT_NEAR(aG->Value(0), 1, 1e-12);
  EXPECT_NEAR(aG->Value(0.5), 0.5, 1e-12);

  EXPECT_THROW(Law::Reparametrize(aC, 0, 1, false, false, 0, 0, false, 1), Standard_ConstructionError);
  EXPECT_THROW(Law::Reparametrize(aC, 1, 1, false, false, 0, 0, false, 5), Standard_ConstructionError);
}
