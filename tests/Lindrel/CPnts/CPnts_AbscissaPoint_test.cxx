// Arc length by Gauss integration and the parameter at a signed arc length:
// the order of the rule per curve kind, lengths against closed forms and
// against Simpson quadrature, searches forward and backward with their
// round trip, the point-like portion, and the bounded search range.
#include <CPnts_AbscissaPoint.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include "../GCPnts/GCPnts_TestCurves.hxx"

#include <cmath>

using namespace gcpnts_test;

namespace
{
const gp_Ax2 THE_FRAME(gp_Pnt(1.0, -2.0, 0.5), gp_Dir(1.0, 1.0, 1.0), gp_Dir(1.0, -1.0, 0.0));

// A unit-speed curve of any announced kind that counts its speed
// evaluations: one per node of the fixed Gauss rule.
class CountingCurve : public Adaptor3d_Curve
{
public:
  CountingCurve(const GeomAbs_CurveType theType, const int theDegree, const int theNbPoles)
      : myType(theType), myDegree(theDegree), myNbPoles(theNbPoles)
  {
  }
  Standard_Real     FirstParameter() const override { return 0.0; }
  Standard_Real     LastParameter() const override { return 1.0; }
  GeomAbs_CurveType GetType() const override { return myType; }
  Standard_Integer  Degree() const override { return myDegree; }
  Standard_Integer  NbPoles() const override { return myNbPoles; }
  gp_Vec            DN(const Standard_Real, const Standard_Integer) const override
  {
    ++myCount;
    return gp_Vec(1.0, 0.0, 0.0);
  }
  int Count() const { return myCount; }

private:
  GeomAbs_CurveType myType;
  int               myDegree, myNbPoles;
  mutable int       myCount = 0;
};

// Length of the parabola O + u^2/(4f) X + u Y from 0 to u: the speed is
// sqrt(1 + s^2) with s = u / (2f), whose integral is
// f (s sqrt(1 + s^2) + asinh(s)).
double parabolaLength(const double theF, const double theU)
{
  const double s = theU / (2.0 * theF);
  return theF * (s * std::sqrt(1.0 + s * s) + std::asinh(s));
}
} // namespace

TEST(CPnts_AbscissaPoint, GaussOrderFollowsTheCurveKind)
{
  struct Case
  {
    GeomAbs_CurveType type;
    int               degree, poles, order;
  };
  const Case aCases[] = {
    {GeomAbs_Line, 0, 0, 2},         {GeomAbs_Parabola, 0, 0, 5},      {GeomAbs_BezierCurve, 5, 6, 10},
    {GeomAbs_BezierCurve, 12, 13, 24}, {GeomAbs_BezierCurve, 20, 21, 24}, {GeomAbs_BSplineCurve, 3, 12, 23},
    {GeomAbs_BSplineCurve, 3, 13, 24}, {GeomAbs_Circle, 0, 0, 10},       {GeomAbs_Ellipse, 0, 0, 10},
    {GeomAbs_Hyperbola, 0, 0, 10},   {GeomAbs_OtherCurve, 0, 0, 10},
  };
  for (const Case& c : aCases)
  {
    const CountingCurve aC(c.type, c.degree, c.poles);
    EXPECT_DOUBLE_EQ(CPnts_AbscissaPoint::Length(aC, 0.0, 1.0), 1.0);
    EXPECT_EQ(aC.Count(), c.order) << "type " << c.type << " degree " << c.degree << " poles " << c.poles;
  }
}

TEST(CPnts_AbscissaPoint, LengthsOfElementaryCurvesInClosedForm)
{
  GeomAdaptor_Curve aLine(new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0)), -1.0, 4.0);
  EXPECT_NEAR(CPnts_AbscissaPoint::Length(aLine), 5.0, 1e-14);
  EXPECT_NEAR(CPnts_AbscissaPoint::Length(aLine, 4.0, -1.0), 5.0, 1e-14);
  EXPECT_EQ(CPnts_AbscissaPoint::Length(aLine, 2.0, 2.0), 0.0);

  GeomAdaptor_Curve aCircle(new Geom_Circle(THE_FRAME, 2.0));
  EXPECT_NEAR(CPnts_AbscissaPoint::Length(aCircle), 4.0 * M_PI, 1e-12);
  EXPECT_NEAR(CPnts_AbscissaPoint::Length(aCircle, 2.3, 0.3), 4.0, 1e-12);

  const HelixAdaptor aHelix(3.0, 0.5, 0.0, 10.0);
  EXPECT_NEAR(CPnts_AbscissaPoint::Length(aHelix), 10.0 * std::sqrt(9.25), 1e-11);

  // The fixed order-5 rule is not exact on a parabola; the tolerance form is.
  GeomAdaptor_Curve aParab(new Geom_Parabola(THE_FRAME, 0.75), -2.0, 5.0);
  const double      aExact = parabolaLength(0.75, 5.0) + parabolaLength(0.75, 2.0);
  EXPECT_NEAR(CPnts_AbscissaPoint::Length(aParab, 1e-12), aExact, 1e-9 * aExact);
  EXPECT_NEAR(CPnts_AbscissaPoint::Length(aParab, 5.0, -2.0, 1e-12), aExact, 1e-9 * aExact);

  Geom2dAdaptor_Curve aCircle2d(new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(1, 1), gp_Dir2d(1, 0)), 1.5), 0.0, M_PI);
  EXPECT_NEAR(CPnts_AbscissaPoint::Length(aCircle2d), 1.5 * M_PI, 1e-12);
}

TEST(CPnts_AbscissaPoint, EllipseArcsAgreeWithSimpsonQuadrature)
{
  GeomAdaptor_Curve   anEllipse(new Geom_Ellipse(THE_FRAME, 3.0, 1.0));
  Geom2dAdaptor_Curve anEllipse2d(new Geom2d_Ellipse(gp_Ax22d(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), 3.0, 1.0));
  const double        aRanges[][2] = {{0.0, 2.0 * M_PI}, {0.2, 1.1}, {-1.0, 2.5}};
  for (const auto& r : aRanges)
  {
    const double aRef = SimpsonLength(anEllipse, r[0], r[1]);
    EXPECT_NEAR(CPnts_AbscissaPoint::Length(anEllipse, r[0], r[1], 1e-11), aRef, 1e-9 * aRef);
    EXPECT_NEAR(CPnts_AbscissaPoint::Length(anEllipse2d, r[1], r[0], 1e-11), aRef, 1e-9 * aRef);
  }
}

TEST(CPnts_AbscissaPoint, ParameterAtSignedAbscissa)
{
  GeomAdaptor_Curve   aLine(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), 0.0, 10.0);
  CPnts_AbscissaPoint aP;
  EXPECT_FALSE(aP.IsDone());
  aP.Init(aLine);
  aP.Perform(3.0, 2.0, 1e-12);
  ASSERT_TRUE(aP.IsDone());
  EXPECT_NEAR(aP.Parameter(), 5.0, 1e-10);
  aP.Perform(-3.0, 2.0, 1e-12);
  EXPECT_NEAR(aP.Parameter(), -1.0, 1e-10);
  aP.Perform(0.0, 2.0, 1e-12);
  EXPECT_NEAR(aP.Parameter(), 2.0, 1e-12);

  // Round trips on an ellipse: the length from U0 to the result is the
  // abscissa.  The plain search integrates with the fixed order-10 rule,
  // good to about 1e-3 over half an eccentric ellipse; the tolerant one to
  // its tolerance.
  GeomAdaptor_Curve anEllipse(new Geom_Ellipse(THE_FRAME, 3.0, 1.0));
  const double      aU0 = 1.0;
  for (const double anAbscissa : {0.5, 4.0, -2.5, -6.0})
  {
    CPnts_AbscissaPoint aQ(anEllipse, anAbscissa, aU0, 1e-12);
    ASSERT_TRUE(aQ.IsDone()) << anAbscissa;
    EXPECT_EQ(aQ.Parameter() > aU0, anAbscissa > 0.0);
    EXPECT_NEAR(SimpsonLength(anEllipse, aU0, aQ.Parameter()), anAbscissa, 1e-3 * std::fabs(anAbscissa));

    CPnts_AbscissaPoint aR;
    aR.Init(anEllipse, 1e-12);
    aR.AdvPerform(anAbscissa, aU0, aU0, 1e-11);
    ASSERT_TRUE(aR.IsDone());
    EXPECT_NEAR(SimpsonLength(anEllipse, aU0, aR.Parameter()), anAbscissa, 1e-9 * std::fabs(anAbscissa));
  }

  Geom2dAdaptor_Curve anEllipse2d(new Geom2d_Ellipse(gp_Ax22d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 3.0, 1.0));
  CPnts_AbscissaPoint aS(anEllipse2d, 1.0, aU0, aU0 + 1.0, 1e-12);
  ASSERT_TRUE(aS.IsDone());
  EXPECT_NEAR(SimpsonLength(anEllipse2d, aU0, aS.Parameter()), 1.0, 1e-3);
}

TEST(CPnts_AbscissaPoint, PointLikePortionAndBoundedSearch)
{
  // Shorter than Precision::Confusion(): U0 for any abscissa, no search.
  GeomAdaptor_Curve   aTiny(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, 5e-8);
  CPnts_AbscissaPoint aP;
  aP.Init(aTiny);
  aP.Perform(100.0, 0.3, 1e-12);
  ASSERT_TRUE(aP.IsDone());
  EXPECT_EQ(aP.Parameter(), 0.3);

  // The search keeps within [U1 - w, U2 + w], w = U2 - U1.
  GeomAdaptor_Curve aLine(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, 1.0);
  aP.Init(aLine);
  aP.Perform(1.5, 0.0, 1e-12);
  ASSERT_TRUE(aP.IsDone());
  EXPECT_NEAR(aP.Parameter(), 1.5, 1e-10);
  aP.Perform(5.0, 0.0, 1e-12);
  EXPECT_FALSE(aP.IsDone());
  EXPECT_THROW(aP.Parameter(), StdFail_NotDone);

  aP.SetParameter(0.25);
  EXPECT_TRUE(aP.IsDone());
  EXPECT_EQ(aP.Parameter(), 0.25);
}
