// Curve and point constraints: evaluation against the closed forms of a
// cylinder, lengths, criteria and laws, parameter ranges, 2D curves, and the
// orders and curves the constructors refuse.
#include <GeomPlate_CurveConstraint.hxx>
#include <GeomPlate_PointConstraint.hxx>

#include <Adaptor3d_HSurfaceOfLinearExtrusion.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Law_Linear.hxx>
#include <Standard_Failure.hxx>
#include <Standard_NullObject.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// Enters both the cylinder and the expected values. As it is not 1, a lost or squared factor R
// would show in the results.
const double THE_R = 2.0;

// Turns a refusal into its message so that the exact text can be compared. If nothing is thrown it
// returns a marker that differs from the messages expected here. Exceptions not derived from
// Standard_Failure pass through and fail the test.
template <class F>
std::string failureText(F theCall)
{
  try
  {
    theCall();
  }
  catch (const Standard_Failure& e)
  {
    return e.GetMessageString();
  }
  return "<no exception>";
}

// The tolerance applies to each coordinate separately, not to the distance between the points.
void expectXYZ(const gp_XYZ& theA, const gp_XYZ& theB, const double theTol = 1e-12)
{
  EXPECT_NEAR(theA.X(), theB.X(), theTol);
  EXPECT_NEAR(theA.Y(), theB.Y(), theTol);
  EXPECT_NEAR(theA.Z(), theB.Z(), theTol);
}

// With the axis along z, the parameters give (R cos u, R sin u, v): u is the angle and v the
// height.
Handle(Geom_CylindricalSurface) cylinder()
{
  return new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), THE_R);
}

// The iso (u = t, v = 1) of the cylinder x^2 + y^2 = R^2 for t in
// [0, pi/2]: a quarter circle at height 1.
Handle(Adaptor3d_HCurveOnSurface) quarterCircle()
{
  // The direction has unit length along u, so the curve parameter t equals the angle u, and v
  // stays 1.
  Handle(Geom2d_Line)          aLine = new Geom2d_Line(gp_Pnt2d(0, 1), gp_Dir2d(1, 0));
  Handle(Geom2dAdaptor_HCurve) aC2d  = new Geom2dAdaptor_HCurve(aLine, 0.0, M_PI / 2);
  // The constraint accepts a curve on a surface only if that surface is a GeomAdaptor one; the
  // extrusion in ConstructorsCheckOrderThenCurve shows the refusal.
  Handle(GeomAdaptor_HSurface) aSurf = new GeomAdaptor_HSurface(Handle(Geom_Surface)(cylinder()));
  return new Adaptor3d_HCurveOnSurface(Adaptor3d_CurveOnSurface(aC2d, aSurf));
}

// The segment (0, 0, 0) -> (3, 4, 0), of length 5.
Handle(Adaptor3d_HCurve) segment()
{
  // (0.6, 0.8, 0) is a unit vector, so the line parameter is the distance travelled: 5 leads to
  // (3, 4, 0).
  Handle(Geom_Line) aLine = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0.6, 0.8, 0));
  return new GeomAdaptor_HCurve(aLine, 0.0, 5.0);
}
} // namespace

TEST(GeomPlate_CurveConstraint, OnSurfaceEvaluatesTheSurfaceAtTheCurvePoint)
{
  Handle(Adaptor3d_HCurveOnSurface) aCOS = quarterCircle();
  // After the order and the number of points come the G0, G1 and G2 tolerances, in that order, as
  // the criteria test below reads them back.
  Handle(GeomPlate_CurveConstraint) aC   = new GeomPlate_CurveConstraint(aCOS, 1, 12, 1e-3, 0.02, 0.3);
  EXPECT_EQ(aC->Order(), 1);
  EXPECT_EQ(aC->NbPoints(), 12);
  EXPECT_EQ(aC->FirstParameter(), 0.0);
  EXPECT_DOUBLE_EQ(aC->LastParameter(), M_PI / 2);
  // A quarter of the circumference: 2 * pi / 2, that is pi.
  EXPECT_NEAR(aC->Length(), THE_R * M_PI / 2, 1e-9);
  EXPECT_EQ(aC->Curve3d().get(), aCOS.get());

  const double t = 0.7, c = std::cos(t), s = std::sin(t);
  gp_Pnt aP;
  gp_Vec aDU, aDV, aDUU, aDVV, aDUV;
  aC->D0(t, aP);
  expectXYZ(aP.XYZ(), gp_XYZ(THE_R * c, THE_R * s, 1));
  // The argument is the curve parameter, but the vectors are the partial derivatives of the
  // surface at (u, v) = (t, 1). The curve runs at constant height, so its own tangent could never
  // give the (0, 0, 1) expected for v.
  aC->D1(t, aP, aDU, aDV);
  expectXYZ(aDU.XYZ(), gp_XYZ(-THE_R * s, THE_R * c, 0));
  expectXYZ(aDV.XYZ(), gp_XYZ(0, 0, 1));
  aC->D2(t, aP, aDU, aDV, aDUU, aDVV, aDUV);
  // Differentiating twice in u points back to the axis with length R. The surface is linear in v
  // and its v derivative does not depend on u, so the other two second derivatives vanish.
  expectXYZ(aDUU.XYZ(), gp_XYZ(-THE_R * c, -THE_R * s, 0));
  expectXYZ(aDVV.XYZ(), gp_XYZ(0, 0, 0));
  expectXYZ(aDUV.XYZ(), gp_XYZ(0, 0, 0));

  // The radial direction at angle t is (c, s, 0). The absolute value accepts a normal pointing
  // inwards or outwards.
  GeomLProp_SLProps& aProps = aC->LPropSurf(t);
  ASSERT_TRUE(aProps.IsNormalDefined());
  EXPECT_NEAR(std::fabs(aProps.Normal().XYZ().Dot(gp_XYZ(c, s, 0))), 1.0, 1e-12);
}

TEST(GeomPlate_CurveConstraint, CriteriaAreConstantUntilALawIsSet)
{
  Handle(GeomPlate_CurveConstraint) aC = new GeomPlate_CurveConstraint(quarterCircle(), 2, 10, 1e-3, 0.02, 0.3);
  // Without a law, the tolerance given to the constructor is returned whatever the parameter.
  for (const double u : {0.0, 1.0})
  {
    EXPECT_EQ(aC->G0Criterion(u), 1e-3);
    EXPECT_EQ(aC->G1Criterion(u), 0.02);
    EXPECT_EQ(aC->G2Criterion(u), 0.3);
  }
  Handle(Law_Linear) aLaw = new Law_Linear();
  // The law runs from value 1 at parameter 0 to value 3 at parameter 1, so 0.25 gives 1.5, 0.5
  // gives 2 and 0.75 gives 2.5.
  aLaw->Set(0.0, 1.0, 1.0, 3.0); // 1 + 2u
  // One law can serve all three criteria. Each setter makes its criterion follow the law instead
  // of the constant.
  aC->SetG0Criterion(aLaw);
  aC->SetG1Criterion(aLaw);
  aC->SetG2Criterion(aLaw);
  EXPECT_DOUBLE_EQ(aC->G0Criterion(0.25), 1.5);
  EXPECT_DOUBLE_EQ(aC->G1Criterion(0.5), 2.0);
  EXPECT_DOUBLE_EQ(aC->G2Criterion(0.75), 2.5);
}

TEST(GeomPlate_CurveConstraint, BareCurveAcceptsPositionOnly)
{
  Handle(Adaptor3d_HCurve)          aSeg = segment();
  Handle(GeomPlate_CurveConstraint) aC   = new GeomPlate_CurveConstraint(aSeg, 0, 7, 0.5);
  EXPECT_EQ(aC->Curve3d().get(), aSeg.get());
  gp_Pnt aP;
  // 2.5 times the unit direction (0.6, 0.8, 0) is (1.5, 2, 0).
  aC->D0(2.5, aP);
  expectXYZ(aP.XYZ(), gp_XYZ(1.5, 2.0, 0));
  EXPECT_NEAR(aC->Length(), 5.0, 1e-12);
  EXPECT_EQ(aC->G0Criterion(1.0), 0.5);

  // Derivatives, surface properties and the G1 and G2 criteria need a surface, and the calls tried
  // below are refused with this same text.
  const std::string aText = "GeomPlate_CurveConstraint : Curve must be on a Surface";
  Handle(Law_Linear) aLaw = new Law_Linear();
  aLaw->Set(0.0, 1.0, 1.0, 1.0);
  gp_Vec v;
  EXPECT_EQ(failureText([&] { aC->D1(0, aP, v, v); }), aText);
  EXPECT_EQ(failureText([&] { aC->D2(0, aP, v, v, v, v, v); }), aText);
  EXPECT_EQ(failureText([&] { aC->G1Criterion(0); }), aText);
  EXPECT_EQ(failureText([&] { aC->G2Criterion(0); }), aText);
  EXPECT_EQ(failureText([&] { aC->SetG2Criterion(aLaw); }), aText);
  EXPECT_EQ(failureText([&] { aC->LPropSurf(0); }), aText);
  // The position criterion needs no surface, so its law is accepted and the value at 1 changes
  // from 0.5 to 1.
  aC->SetG0Criterion(aLaw);
  EXPECT_EQ(aC->G0Criterion(1.0), 1.0);
}

TEST(GeomPlate_CurveConstraint, ConstructorsCheckOrderThenCurve)
{
  struct Case
  {
    int  order;
    bool onSurfaceOk, bareOk;
  };
  // Orders -1 and 0 suit both constructors, while 1 and 2 need a surface. -2 and 3 lie just
  // outside the wider range, so both of its ends are tested.
  const Case aCases[] = {{-2, false, false}, {-1, true, true}, {0, true, true},
                         {1, true, false},   {2, true, false}, {3, false, false}};
  for (const Case& c : aCases)
  {
    // The object is a temporary that dies inside the lambda; only the message, or the marker for
    // none, is kept.
    const std::string aSurf = failureText([&] { GeomPlate_CurveConstraint(quarterCircle(), c.order); });
    const std::string aBare = failureText([&] { GeomPlate_CurveConstraint(segment(), c.order); });
    EXPECT_EQ(aSurf, c.onSurfaceOk ? "<no exception>" : "GeomPlate : The continuity is not G0 G1 or G2")
        << c.order;
    EXPECT_EQ(aBare, c.bareOk ? "<no exception>" : "GeomPlate : The continuity is not G0 or G-1") << c.order;
  }
  // The order is checked before the curve.
  EXPECT_EQ(failureText([] { GeomPlate_CurveConstraint(Handle(Adaptor3d_HCurveOnSurface)(), 3); }),
            "GeomPlate : The continuity is not G0 G1 or G2");
  // Order 0 passes the first check, so the null curve is what gets reported here.
  EXPECT_EQ(failureText([] { GeomPlate_CurveConstraint(Handle(Adaptor3d_HCurveOnSurface)(), 0); }),
            "GeomPlate_CurveConstraint : Curve must be on a Surface");

  // A curve on a surface that is not a GeomAdaptor surface.
  Handle(Adaptor3d_HSurface) anExtrusion = new Adaptor3d_HSurfaceOfLinearExtrusion(
      Adaptor3d_SurfaceOfLinearExtrusion(segment(), gp_Dir(0, 0, 1)));
  Handle(Geom2d_Line)          aLine = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  Handle(Adaptor3d_HCurveOnSurface) aCOS = new Adaptor3d_HCurveOnSurface(
      Adaptor3d_CurveOnSurface(new Geom2dAdaptor_HCurve(aLine, 0.0, 1.0), anExtrusion));
  // The order is valid and the curve is not null, which leaves the surface type as the reason for
  // the refusal.
  EXPECT_EQ(failureText([&] { GeomPlate_CurveConstraint(aCOS, 0); }),
            "GeomPlate_CurveConstraint : Surface must be GeomAdaptor_Surface");

  // The setters take any value.
  Handle(GeomPlate_CurveConstraint) aC = new GeomPlate_CurveConstraint(segment(), 0);
  // The constructor would refuse this order for a bare curve, so its range check protects
  // construction only; callers of the setters get no such check.
  aC->SetOrder(5);
  aC->SetNbPoints(-3);
  EXPECT_EQ(aC->Order(), 5);
  EXPECT_EQ(aC->NbPoints(), -3);
}

TEST(GeomPlate_CurveConstraint, DefaultConstraint)
{
  Handle(GeomPlate_CurveConstraint) aC = new GeomPlate_CurveConstraint();
  EXPECT_EQ(aC->Order(), 0);
  EXPECT_EQ(aC->NbPoints(), 0);
  // The default tolerance can be read although there is no curve, whereas the range and the
  // position need one and raise.
  EXPECT_EQ(aC->G0Criterion(0.0), 0.0001);
  EXPECT_TRUE(aC->Curve2dOnSurf().IsNull());
  EXPECT_TRUE(aC->ProjectedCurve().IsNull());
  EXPECT_THROW(aC->FirstParameter(), Standard_NullObject);
  gp_Pnt aP;
  EXPECT_THROW(aC->D0(0.0, aP), Standard_NullObject);
}

TEST(GeomPlate_CurveConstraint, ProjectedCurveGivesRangeAndTwoDCurve)
{
  Handle(GeomPlate_CurveConstraint) aC = new GeomPlate_CurveConstraint(quarterCircle(), 0);
  // The 2D curve from which the constraint was built is not reported here; the answer stays null
  // until a projection or a 2D curve is set.
  EXPECT_TRUE(aC->Curve2dOnSurf().IsNull());

  // The projection (s, 2s) for s in [1, 3].
  Handle(Geom2d_Line)          aLine = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 2));
  // The direction (1, 2) is normalised to length 1, so the line parameter is s * sqrt(5): s in [1,
  // 3] becomes [sqrt(5), 3 sqrt(5)].
  const double                 aSc   = std::sqrt(5.0);
  Handle(Geom2dAdaptor_HCurve) aProj = new Geom2dAdaptor_HCurve(aLine, 1.0 * aSc, 3.0 * aSc);
  aC->SetProjectedCurve(aProj, 1e-6, 1e-6);
  // Once a projection is set, the parameter range is the projection's and no longer [0, pi/2].
  EXPECT_DOUBLE_EQ(aC->FirstParameter(), aSc);
  EXPECT_DOUBLE_EQ(aC->LastParameter(), 3 * aSc);
  // The length still belongs to the 3D curve, whatever the range of the projection.
  EXPECT_NEAR(aC->Length(), THE_R * M_PI / 2, 1e-9);

  // With a projection set, each call builds a new curve. Both handles stay alive, so their
  // addresses can be compared reliably.
  Handle(Geom2d_Curve) aB1 = aC->Curve2dOnSurf();
  Handle(Geom2d_Curve) aB2 = aC->Curve2dOnSurf();
  ASSERT_FALSE(aB1.IsNull());
  EXPECT_NE(aB1.get(), aB2.get());
  for (const double w : {0.0, 0.3, 1.0})
  {
    // w is the fraction of the range covered. For w = 0.3, s is 1.6 and the expected point is
    // (1.6, 3.2).
    const double   t  = aSc * (1 + 2 * w);
    const gp_Pnt2d aP = aB1->Value(t);
    EXPECT_NEAR(aP.X(), 1 + 2 * w, 1e-6);
    EXPECT_NEAR(aP.Y(), 2 + 4 * w, 1e-6);
  }

  // A curve given explicitly takes precedence over the projection, and the very same object is
  // returned.
  Handle(Geom2d_Line) aGiven = new Geom2d_Line(gp_Pnt2d(5, 5), gp_Dir2d(0, 1));
  aC->SetCurve2dOnSurf(aGiven);
  EXPECT_EQ(aC->Curve2dOnSurf().get(), aGiven.get());
}

TEST(GeomPlate_PointConstraint, PointOnSurfaceCarriesTheDerivatives)
{
  const double                      u = 0.4, v = -1.5, c = std::cos(u), s = std::sin(u);
  Handle(GeomPlate_PointConstraint) aC = new GeomPlate_PointConstraint(u, v, cylinder(), 2, 1e-3, 0.05, 0.5);
  gp_Pnt aP;
  gp_Vec aDU, aDV, aDUU, aDVV, aDUV;
  aC->D2(aP, aDU, aDV, aDUU, aDVV, aDUV);
  // The height is v itself, so the negative -1.5 must come back with its sign.
  expectXYZ(aP.XYZ(), gp_XYZ(THE_R * c, THE_R * s, v));
  expectXYZ(aDU.XYZ(), gp_XYZ(-THE_R * s, THE_R * c, 0));
  expectXYZ(aDV.XYZ(), gp_XYZ(0, 0, 1));
  expectXYZ(aDUU.XYZ(), gp_XYZ(-THE_R * c, -THE_R * s, 0));
  EXPECT_EQ(aC->G0Criterion(), 1e-3);
  EXPECT_EQ(aC->G1Criterion(), 0.05);
  EXPECT_EQ(aC->G2Criterion(), 0.5);
  EXPECT_NEAR(std::fabs(aC->LPropSurf().Normal().XYZ().Dot(gp_XYZ(c, s, 0))), 1.0, 1e-12);
  // The mean curvature of a cylinder of radius R is 1/(2R) in magnitude.
  EXPECT_NEAR(std::fabs(aC->LPropSurf().MeanCurvature()), 1 / (2 * THE_R), 1e-12);

  // This 2D point is separate from the (u, v) passed to the constructor, so it is absent until
  // set.
  EXPECT_FALSE(aC->HasPnt2dOnSurf());
  aC->SetPnt2dOnSurf(gp_Pnt2d(3, 4));
  EXPECT_TRUE(aC->HasPnt2dOnSurf());
  EXPECT_EQ(aC->Pnt2dOnSurf().Y(), 4.0);
  // Any order is taken on a surface.
  EXPECT_NO_THROW(GeomPlate_PointConstraint(u, v, cylinder(), 7));
  EXPECT_THROW(GeomPlate_PointConstraint(u, v, Handle(Geom_Surface)(), 0), Standard_NullObject);
}

TEST(GeomPlate_PointConstraint, BarePointAcceptsPositionOnly)
{
  const std::string aText = "GeomPlate_PointConstraint : the constraint must 0 or -1 with a point";
  for (const int anOrder : {-2, -1, 0, 1, 2})
  {
    const std::string aGot = failureText([&] { GeomPlate_PointConstraint(gp_Pnt(1, 2, 3), anOrder); });
    EXPECT_EQ(aGot, (anOrder == -1 || anOrder == 0) ? "<no exception>" : aText) << anOrder;
  }
  Handle(GeomPlate_PointConstraint) aC = new GeomPlate_PointConstraint(gp_Pnt(1, 2, 3), 0, 0.25);
  gp_Pnt aP;
  // The vectors start non-zero, so the zeros found afterwards prove that D1 writes them and does
  // not leave them alone.
  gp_Vec aDU(1, 1, 1), aDV(1, 1, 1);
  aC->D1(aP, aDU, aDV);
  expectXYZ(aP.XYZ(), gp_XYZ(1, 2, 3));
  // Magnitudes cannot be negative, so a zero sum means that both vectors are zero.
  EXPECT_EQ(aDU.Magnitude() + aDV.Magnitude(), 0.0);
  EXPECT_EQ(aC->G0Criterion(), 0.25);
  // A bare point takes a G1 criterion, unlike a bare curve, but it still has no surface properties
  // to give.
  aC->SetG1Criterion(0.125);
  EXPECT_EQ(aC->G1Criterion(), 0.125);
  EXPECT_EQ(failureText([&] { aC->LPropSurf(); }), "GeomPlate_CurveConstraint : Curve must be on a Surface");
}
