#include "GeomFill_TestKit.hxx"

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Adaptor3d_HCurveOnSurface.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomFill_ConstantBiNormal.hxx>
#include <GeomFill_CorrectedFrenet.hxx>
#include <GeomFill_Darboux.hxx>
#include <GeomFill_DiscreteTrihedron.hxx>
#include <GeomFill_DraftTrihedron.hxx>
#include <GeomFill_Fixed.hxx>
#include <GeomFill_Frenet.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_ConstructionError.hxx>
#include <gp_Ax2.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
using GeomFill_TestKit::bezier;
using GeomFill_TestKit::expectOrthonormal;
using GeomFill_TestKit::expectVec;
using GeomFill_TestKit::helix;

Handle(Adaptor3d_HCurve) onSurface(const Handle(Geom_Surface)& theS, const gp_Pnt2d& theP, const gp_Dir2d& theD)
{
  return new Adaptor3d_HCurveOnSurface(Adaptor3d_CurveOnSurface(
    new Geom2dAdaptor_HCurve(new Geom2d_Line(theP, theD)), new GeomAdaptor_HSurface(theS)));
}

// D1 and D2 of a law against central differences of its D0 and D1.
void expectDerivativesMatchDifferences(GeomFill_TrihedronLaw& theLaw, const double t, const double theTol)
{
  const double h = 1e-5;
  gp_Vec       T, DT, D2T, N, DN, D2N, B, DB, D2B;
  ASSERT_TRUE(theLaw.D2(t, T, DT, D2T, N, DN, D2N, B, DB, D2B));
  gp_Vec Tm, Nm, Bm, Tp, Np, Bp, DTm, DNm, DBm, DTp, DNp, DBp;
  theLaw.D1(t - h, Tm, DTm, Nm, DNm, Bm, DBm);
  theLaw.D1(t + h, Tp, DTp, Np, DNp, Bp, DBp);
  expectVec(DT, (Tp - Tm) / (2 * h), theTol);
  expectVec(DN, (Np - Nm) / (2 * h), theTol);
  expectVec(DB, (Bp - Bm) / (2 * h), theTol);
  expectVec(D2T, (DTp - DTm) / (2 * h), theTol);
  expectVec(D2N, (DNp - DNm) / (2 * h), theTol);
  expectVec(D2B, (DBp - DBm) / (2 * h), theTol);
  expectOrthonormal(T, N, B);
}
} // namespace

TEST(GeomFill_ConstantBiNormal, FrameKeepsTheGivenBinormal)
{
  // A helix about Z with binormal Z: the tangent is the horizontal part of
  // the helix tangent, the normal Z ^ tangent.
  Handle(GeomFill_ConstantBiNormal) aLaw = new GeomFill_ConstantBiNormal(gp_Dir(0, 0, 1));
  aLaw->SetCurve(helix(2.0, 0.5));
  gp_Vec T, N, B;
  ASSERT_TRUE(aLaw->D0(1.0, T, N, B));
  expectVec(T, gp_Vec(-std::sin(1.0), std::cos(1.0), 0.0), 1e-12);
  expectVec(N, gp_Vec(-std::cos(1.0), -std::sin(1.0), 0.0), 1e-12);
  expectVec(B, gp_Vec(0, 0, 1), 0.0);
  expectDerivativesMatchDifferences(*aLaw, 1.0, 1e-6);
  gp_Vec DT, DN, DB;
  aLaw->D1(1.0, T, DT, N, DN, B, DB);
  EXPECT_EQ(DB.Magnitude(), 0.0);
  EXPECT_FALSE(aLaw->IsOnlyBy3dCurve()); // not a line or a conic

  // A line normal to the binormal; then a line along it, where the
  // tangent is rebuilt from the Frenet normal.
  Handle(Geom_Curve) aLine = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0, 4);
  aLaw->SetCurve(new GeomAdaptor_HCurve(aLine));
  ASSERT_TRUE(aLaw->D0(2.0, T, N, B));
  expectVec(T, gp_Vec(1, 0, 0), 1e-15);
  expectVec(N, gp_Vec(0, 1, 0), 1e-15);
  EXPECT_TRUE(aLaw->IsOnlyBy3dCurve());
  Handle(GeomFill_ConstantBiNormal) anAlong = new GeomFill_ConstantBiNormal(gp_Dir(1, 0, 0));
  anAlong->SetCurve(new GeomAdaptor_HCurve(aLine));
  ASSERT_TRUE(anAlong->D0(2.0, T, N, B));
  EXPECT_NEAR(T * gp_Vec(1, 0, 0), 0.0, 1e-15);
  expectOrthonormal(T, N, B);
  EXPECT_FALSE(anAlong->IsOnlyBy3dCurve());

  // A circle in a plane normal to the binormal, or not.
  aLaw->SetCurve(new GeomAdaptor_HCurve(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(0, 0, -1)), 3.0)));
  EXPECT_TRUE(aLaw->IsOnlyBy3dCurve());
  aLaw->SetCurve(new GeomAdaptor_HCurve(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(0, 1, 1)), 3.0)));
  EXPECT_FALSE(aLaw->IsOnlyBy3dCurve());

  // A copy without a path has none; with one, it gives the same frames.
  Handle(GeomFill_ConstantBiNormal) anEmpty = new GeomFill_ConstantBiNormal(gp_Dir(0, 0, 1));
  double                            f, l;
  EXPECT_NO_THROW(anEmpty->Copy());
  gp_Vec T2, N2, B2;
  aLaw->D0(0.7, T, N, B);
  aLaw->Copy()->D0(0.7, T2, N2, B2);
  expectVec(N2, N, 0.0);
  aLaw->GetInterval(f, l);
  EXPECT_DOUBLE_EQ(l, 2 * M_PI);
}

TEST(GeomFill_Fixed, ConstantFrameFromTheGivenVectors)
{
  GeomFill_Fixed aLaw(gp_Vec(2, 0, 0), gp_Vec(1, 1, 0));
  gp_Vec         T, DT, N, DN, B, DB;
  ASSERT_TRUE(aLaw.D1(123.0, T, DT, N, DN, B, DB));
  expectVec(T, gp_Vec(1, 0, 0), 0.0);
  expectVec(N, gp_Vec(1, 1, 0) / std::sqrt(2.0), 1e-16); // not made perpendicular
  expectVec(B, gp_Vec(0, 0, 1), 1e-16);
  EXPECT_EQ(DN.Magnitude(), 0.0);
  EXPECT_TRUE(aLaw.IsConstant());
  EXPECT_FALSE(aLaw.IsOnlyBy3dCurve());

  EXPECT_EQ(aLaw.NbIntervals(GeomAbs_CN), 1);
  TColStd_Array1OfReal aT(1, 3);
  aT(2) = 7.0;
  aLaw.Intervals(aT, GeomAbs_C2);
  EXPECT_EQ(aT(1), -2e100);
  EXPECT_EQ(aT(2), 7.0);
  EXPECT_EQ(aT(3), 2e100);

  for (const double anAngle : {0.009, M_PI - 0.009})
  {
    try
    {
      GeomFill_Fixed(gp_Vec(1, 0, 0), gp_Vec(std::cos(anAngle), std::sin(anAngle), 0));
      ADD_FAILURE() << anAngle;
    }
    catch (const Standard_ConstructionError& anE)
    {
      EXPECT_EQ(std::string(anE.GetMessageString()), "GeomFill_Fixed : Two parallel vectors !");
    }
  }
  EXPECT_NO_THROW(GeomFill_Fixed(gp_Vec(1, 0, 0), gp_Vec(std::cos(0.02), std::sin(0.02), 0)));
}

TEST(GeomFill_Darboux, FrameFollowsTheSurfaceNormal)
{
  // A line on a tilted plane: binormal the plane's normal, constant.
  const gp_Dir       aPlaneNormal(0, 1, 1);
  Handle(Geom_Plane) aPlane = new Geom_Plane(gp_Ax3(gp_Pnt(1, 2, 3), aPlaneNormal, gp_Dir(1, 0, 0)));
  Handle(GeomFill_Darboux) aLaw = new GeomFill_Darboux();
  aLaw->SetCurve(onSurface(aPlane, gp_Pnt2d(0, 0), gp_Dir2d(1, 1)));
  gp_Vec T, DT, N, DN, B, DB;
  ASSERT_TRUE(aLaw->D1(0.4, T, DT, N, DN, B, DB));
  expectVec(B, gp_Vec(aPlaneNormal), 1e-15);
  EXPECT_NEAR(DB.Magnitude(), 0.0, 1e-15);
  EXPECT_NEAR(N * gp_Vec(aPlaneNormal), 0.0, 1e-15);
  expectOrthonormal(T, N, B);

  // The iso-line u = 1 on a cylinder of axis Z: binormal radial, tangent
  // along Z, normal horizontal.
  Handle(Geom_CylindricalSurface) aCyl = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  aLaw->SetCurve(onSurface(aCyl, gp_Pnt2d(1.0, 0.0), gp_Dir2d(0, 1)));
  gp_Vec T0, N0, B0;
  ASSERT_TRUE(aLaw->D0(0.3, T0, N0, B0));
  expectVec(B0, gp_Vec(std::cos(1.0), std::sin(1.0), 0.0), 1e-15);
  expectVec(T0, gp_Vec(0, 0, 1), 1e-15);
  EXPECT_NEAR(N0.Z(), 0.0, 1e-15);

  // A helix on the cylinder: derivatives against differences.
  aLaw->SetCurve(onSurface(aCyl, gp_Pnt2d(0.0, 0.0), gp_Dir2d(2.0, 1.0)));
  expectDerivativesMatchDifferences(*aLaw, 0.6, 1e-6);
  EXPECT_FALSE(aLaw->IsOnlyBy3dCurve());
  EXPECT_FALSE(aLaw->IsConstant());

  // Through the pole of a sphere, where Su vanishes: the normal comes from
  // the higher derivatives.
  Handle(Geom_SphericalSurface) aSphere = new Geom_SphericalSurface(gp_Ax3(), 1.0);
  aLaw->SetCurve(onSurface(aSphere, gp_Pnt2d(0.0, 0.0), gp_Dir2d(0, 1)));
  ASSERT_TRUE(aLaw->D0(M_PI / 2.0, T0, N0, B0));
  expectVec(B0, gp_Vec(0, 0, 1), 1e-12);
  ASSERT_TRUE(aLaw->D1(M_PI / 2.0, T, DT, N, DN, B, DB));
  expectVec(B, gp_Vec(0, 0, 1), 1e-12);

  // The mean frame is orthonormal.
  aLaw->SetCurve(onSurface(aCyl, gp_Pnt2d(0.0, 0.0), gp_Dir2d(2.0, 1.0)));
  aLaw->SetInterval(0.0, 1.0);
  aLaw->GetAverageLaw(T, N, B);
  expectOrthonormal(T, N, B);
}

TEST(GeomFill_CorrectedFrenet, ConicsAndPlanarPathsStayFrenet)
{
  Handle(GeomFill_CorrectedFrenet) aLaw = new GeomFill_CorrectedFrenet();
  aLaw->SetCurve(new GeomAdaptor_HCurve(new Geom_Circle(gp_Ax2(), 2.0)));
  EXPECT_EQ(aLaw->EvaluateBestMode(), GeomFill_TrihedronFrenet);

  // A planar U turn: the tangent at the end is opposite to the one at the
  // start, and the normal keeps pointing into the turn.  Setting the path
  // succeeds and the frame is Frenet's.
  Handle(Geom_Curve) aU = bezier({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  for (const bool isForEvaluation : {false, true})
  {
    Handle(GeomFill_CorrectedFrenet) aTurn = new GeomFill_CorrectedFrenet(isForEvaluation);
    ASSERT_NO_THROW(aTurn->SetCurve(new GeomAdaptor_HCurve(aU)));
    Handle(GeomFill_Frenet) aFrenet = new GeomFill_Frenet();
    aFrenet->SetCurve(new GeomAdaptor_HCurve(aU));
    for (const double t : {0.1, 0.5, 1.0})
    {
      gp_Vec T, N, B, T2, N2, B2;
      aTurn->D0(t, T, N, B);
      aFrenet->D0(t, T2, N2, B2);
      expectVec(N, N2, 1e-9);
    }
  }
}

TEST(GeomFill_CorrectedFrenet, HelixFrameDoesNotTurnAboutItsTangent)
{
  // The Frenet frame of a helix turns about its tangent at the torsion,
  // c / (r^2 + c^2) per unit length; the corrected normal turns back by
  // theta(t) = -c t / sqrt(r^2 + c^2), so that it has no component along
  // the binormal in its derivative.  The angle law is sampled, then
  // simplified within 0.1 rad of its samples.
  const double                     r = 2.0, c = 0.5, L = std::sqrt(r * r + c * c);
  Handle(GeomFill_CorrectedFrenet) aLaw = new GeomFill_CorrectedFrenet();
  aLaw->SetCurve(helix(r, c));
  Handle(GeomFill_Frenet) aFrenet = new GeomFill_Frenet();
  aFrenet->SetCurve(helix(r, c));
  for (const double t : {0.0, 1.5, 3.0, 5.5})
  {
    gp_Vec T, N, B, TF, NF, BF;
    ASSERT_TRUE(aLaw->D0(t, T, N, B));
    aFrenet->D0(t, TF, NF, BF);
    const double theta = -c * t / L;
    EXPECT_LT(N.Angle(NF * std::cos(theta) + BF * std::sin(theta)), 0.1) << t;
    expectOrthonormal(T, N, B);
  }
  gp_Vec T, DT, N, DN, B, DB;
  ASSERT_TRUE(aLaw->D1(2.0, T, DT, N, DN, B, DB));
  EXPECT_NEAR(DN * B, 0.0, 0.02); // the Frenet normal's is the torsion times |C'|, 0.24
  expectDerivativesMatchDifferences(*aLaw, 2.0, 1e-5);
  EXPECT_EQ(aLaw->EvaluateBestMode(), GeomFill_TrihedronCorrectedFrenet);
}

TEST(GeomFill_DraftTrihedron, NormalInclinedByTheDraftAngle)
{
  const double                    alpha = 0.2;
  Handle(GeomFill_DraftTrihedron) aLaw  = new GeomFill_DraftTrihedron(gp_Vec(0, 0, 3), alpha);
  // A straight path perpendicular to B.
  aLaw->SetCurve(new GeomAdaptor_HCurve(
    new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0, 4)));
  gp_Vec T, N, B;
  ASSERT_TRUE(aLaw->D0(1.0, T, N, B));
  EXPECT_NEAR(N * gp_Vec(0, 0, 1), -std::sin(alpha), 1e-15);
  EXPECT_NEAR(T * gp_Vec(0, 0, 1), 0.0, 1e-15);
  expectOrthonormal(T, N, B);
  EXPECT_TRUE(aLaw->IsConstant());
  EXPECT_FALSE(aLaw->IsOnlyBy3dCurve());

  // A helix: derivatives against differences; the copy keeps the angle.
  aLaw->SetCurve(helix(2.0, 0.5));
  expectDerivativesMatchDifferences(*aLaw, 0.9, 1e-6);
  gp_Vec T2, N2, B2;
  aLaw->D0(0.9, T, N, B);
  aLaw->Copy()->D0(0.9, T2, N2, B2);
  expectVec(N2, N, 0.0);
  EXPECT_THROW(aLaw->NbIntervals(GeomAbs_G1), Standard_OutOfRange);

  // A path along B has no frame: false, outputs untouched; the mean frame
  // adds zero vectors for such samples.
  aLaw->SetCurve(new GeomAdaptor_HCurve(
    new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 0, -1)), 0, 4)));
  T = gp_Vec(7, 7, 7);
  EXPECT_FALSE(aLaw->D0(1.0, T, N, B));
  expectVec(T, gp_Vec(7, 7, 7), 0.0);
  gp_Vec DT, DN, DB;
  EXPECT_FALSE(aLaw->D1(1.0, T, DT, N, DN, B, DB));
  aLaw->GetAverageLaw(T, N, B);
  EXPECT_EQ(T.Magnitude(), 0.0);
  EXPECT_TRUE(aLaw->IsOnlyBy3dCurve());
}

TEST(GeomFill_DiscreteTrihedron, FrameCarriedWithoutTwist)
{
  // A planar cubic in z = 0: every rotation is about Z, so the normal and
  // binormal keep their Z components.
  Handle(GeomFill_DiscreteTrihedron) aLaw = new GeomFill_DiscreteTrihedron();
  aLaw->SetCurve(new GeomAdaptor_HCurve(bezier({{0, 0, 0}, {1, 1, 0}, {2, -1, 0}, {3, 0, 0}})));
  gp_Vec T0, N0, B0;
  ASSERT_TRUE(aLaw->D0(0.0, T0, N0, B0));
  const gp_Ax2 aFirst(gp_Pnt(0, 0, 0), gp_Dir(1, 1, 0));
  expectVec(N0, gp_Vec(aFirst.XDirection()), 1e-15);
  for (const double t : {0.1, 0.35, 0.5, 0.77, 1.0})
  {
    gp_Vec T, N, B;
    ASSERT_TRUE(aLaw->D0(t, T, N, B));
    EXPECT_NEAR(N.Z(), N0.Z(), 1e-12) << t;
    EXPECT_NEAR(B.Z(), B0.Z(), 1e-12) << t;
    expectOrthonormal(T, N, B);
    gp_Pnt P;
    gp_Vec D1;
    bezier({{0, 0, 0}, {1, 1, 0}, {2, -1, 0}, {3, 0, 0}})->D1(t, P, D1);
    expectVec(T, D1.Normalized(), 1e-12);
  }
  gp_Vec T, DT, N, DN, B, DB;
  aLaw->D1(0.3, T, DT, N, DN, B, DB);
  EXPECT_EQ(DN.Magnitude(), 0.0);
  EXPECT_EQ(aLaw->NbIntervals(GeomAbs_C0), 1);

  // Lines and conics go through the Frenet frame, with its derivatives.
  aLaw->SetCurve(new GeomAdaptor_HCurve(new Geom_Circle(gp_Ax2(), 2.0)));
  aLaw->D1(0.3, T, DT, N, DN, B, DB);
  expectVec(N, gp_Vec(-std::cos(0.3), -std::sin(0.3), 0.0), 1e-15);
  expectVec(DN, gp_Vec(std::sin(0.3), -std::cos(0.3), 0.0), 1e-12);
}

TEST(GeomFill_DiscreteTrihedron, PathTurningBackOnItselfEnds)
{
  // Degree 1 there and back: at the knot 1 the tangent (-1, 0, 0) is
  // opposite to the frame before it.  Halving towards 1 stops separating
  // the knots (0.9999999999999999 and 1 have the mean 1): the law raises
  // instead of inserting the same knot for ever.
  TColgp_Array1OfPnt      aPoles(1, 3);
  TColStd_Array1OfReal    aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  aPoles(1) = gp_Pnt(0, 0, 0);
  aPoles(2) = gp_Pnt(1, 0, 0);
  aPoles(3) = gp_Pnt(0, 0, 0);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aKnots(3) = 2.0;
  aMults(1) = 2;
  aMults(2) = 1;
  aMults(3) = 2;
  Handle(Geom_BSplineCurve)          aPath = new Geom_BSplineCurve(aPoles, aKnots, aMults, 1);
  Handle(GeomFill_DiscreteTrihedron) aLaw  = new GeomFill_DiscreteTrihedron();
  try
  {
    aLaw->SetCurve(new GeomAdaptor_HCurve(aPath));
    ADD_FAILURE() << "no exception";
  }
  catch (const Standard_ConstructionError& anE)
  {
    EXPECT_EQ(std::string(anE.GetMessageString()), "GeomFill_DiscreteTrihedron : impassable singularities on path curve");
  }
}

TEST(GeomFill_CorrectedFrenet, FrameStaysContinuousAlongALongTwistedPath)
{
  // A 50-pole cubic of one piece, whose Frenet normal twists by several
  // turns and flips by nearly pi where the curvature almost vanishes.  The
  // twist between samples is measured by one turn, so samples far apart
  // would wrap it (the answered angle then jumped by pi/2 near t = 43.59);
  // the corrected normal moves smoothly between neighbouring parameters.
  const int               NbPoles = 50, NbKnots = NbPoles - 2;
  TColgp_Array1OfPnt      P(1, NbPoles);
  TColStd_Array1OfReal    K(1, NbKnots);
  TColStd_Array1OfInteger M(1, NbKnots);
  for (int i = 1; i <= NbPoles; ++i)
    P(i) = gp_Pnt(0.5 * i, std::sin(0.4 * i), 0.3 * std::cos(0.3 * i));
  for (int i = 1; i <= NbKnots; ++i)
  {
    K(i) = i - 1;
    M(i) = 1;
  }
  M(1) = M(NbKnots) = 4;
  Handle(Adaptor3d_HCurve) aPath = new GeomAdaptor_HCurve(new Geom_BSplineCurve(P, K, M, 3));
  Handle(GeomFill_CorrectedFrenet) aLaw = new GeomFill_CorrectedFrenet();
  aLaw->SetCurve(aPath);
  Handle(GeomFill_Frenet) aFrenet = new GeomFill_Frenet();
  aFrenet->SetCurve(aPath);
  const int aNb   = 4000;
  double    aMaxC = 0.0, aMaxF = 0.0;
  gp_Vec    T, N, B, TF, NF, BF, aPrevN, aPrevNF;
  for (int i = 0; i <= aNb; ++i)
  {
    const double t = aPath->FirstParameter() + (aPath->LastParameter() - aPath->FirstParameter()) * i / aNb;
    aLaw->D0(t, T, N, B);
    aFrenet->D0(t, TF, NF, BF);
    if (i > 0)
    {
      aMaxC = std::max(aMaxC, N.Angle(aPrevN));
      aMaxF = std::max(aMaxF, NF.Angle(aPrevNF));
    }
    aPrevN  = N;
    aPrevNF = NF;
  }
  EXPECT_GT(aMaxF, 3.0);
  EXPECT_LT(aMaxC, 0.1);
}
