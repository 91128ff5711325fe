// The generic 3D adaptors: the base classes' defaults, curves on surfaces
// against the composition, swept-surface adaptors against closed forms,
// the 2D offset adaptor, the domain tool and the surface tool.
#include <Adaptor3d_CurveOnSurface.hxx>
#include <Adaptor3d_HCurveOnSurface.hxx>
#include <Adaptor3d_HSurfaceOfLinearExtrusion.hxx>
#include <Adaptor3d_HSurfaceOfRevolution.hxx>
#include <Adaptor3d_HSurfaceTool.hxx>
#include <Adaptor3d_OffsetCurve.hxx>
#include <Adaptor3d_TopolTool.hxx>
#include <ElSLib.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Precision.hxx>
#include <Standard_NotImplemented.hxx>
#include <Standard_NullValue.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
template <class T> TCollection_Array1<T> array(const std::vector<T>& theV)
{
  TCollection_Array1<T> aA(1, static_cast<Standard_Integer>(theV.size()));
  for (std::size_t i = 0; i < theV.size(); ++i)
    aA(static_cast<Standard_Integer>(i) + 1) = theV[i];
  return aA;
}

// A biquadratic B-spline patch on [0, 1]^2 with a simple interior knot at
// 0.5 in each direction (C1 across it).
Handle(Geom_BSplineSurface) patch()
{
  TColgp_Array2OfPnt aP(1, 4, 1, 4);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      aP(i, j) = gp_Pnt(i, j, 0.3 * std::sin(1.1 * i + 0.6 * j) + 0.1 * i * j);
  return new Geom_BSplineSurface(aP, array<Standard_Real>({0, 0.5, 1}), array<Standard_Real>({0, 0.5, 1}),
                                 array<Standard_Integer>({3, 1, 3}), array<Standard_Integer>({3, 1, 3}), 2, 2);
}

// A planar cubic 2D B-spline on [0, 1] inside the unit square.
Handle(Geom2d_BSplineCurve) curve2d()
{
  const std::vector<gp_Pnt2d> aP = {gp_Pnt2d(0.1, 0.1), gp_Pnt2d(0.3, 0.8), gp_Pnt2d(0.6, 0.2),
                                    gp_Pnt2d(0.9, 0.7), gp_Pnt2d(0.95, 0.95)};
  return new Geom2d_BSplineCurve(array(aP), array<Standard_Real>({0, 0.5, 1}), array<Standard_Integer>({4, 1, 4}),
                                 3);
}

std::vector<Standard_Real> intervalsOf(const Adaptor3d_Curve& theC, const GeomAbs_Shape S)
{
  TColStd_Array1OfReal aT(1, theC.NbIntervals(S) + 1);
  theC.Intervals(aT, S);
  return std::vector<Standard_Real>(&aT(1), &aT(1) + aT.Length());
}

// D1..D3 of a curve adaptor against central differences of the lower order.
void checkCurveDerivatives(const Adaptor3d_Curve& theC, const Standard_Real U)
{
  const Standard_Real h = 1e-5;
  gp_Pnt              aP, aPm, aPp;
  gp_Vec              aV[3], aVm[3], aVp[3];
  theC.D3(U, aP, aV[0], aV[1], aV[2]);
  theC.D3(U - h, aPm, aVm[0], aVm[1], aVm[2]);
  theC.D3(U + h, aPp, aVp[0], aVp[1], aVp[2]);
  const Standard_Real aScale = 1.0 + aV[0].Magnitude() + aV[1].Magnitude() + aV[2].Magnitude();
  EXPECT_LT(((aPp.XYZ() - aPm.XYZ()) / (2 * h) - aV[0].XYZ()).Modulus(), 1e-6 * aScale) << "D1 at " << U;
  for (int k = 1; k < 3; ++k)
    EXPECT_LT(((aVp[k - 1].XYZ() - aVm[k - 1].XYZ()) / (2 * h) - aV[k].XYZ()).Modulus(), 1e-5 * aScale)
      << "D" << k + 1 << " at " << U;
}

// The same for a surface adaptor, up to the third derivatives.
void checkSurfaceDerivatives(const Adaptor3d_Surface& theS, const Standard_Real U, const Standard_Real V)
{
  const Standard_Real h = 1e-5;
  gp_Pnt              aP[3];
  gp_Vec              aD[3][9];
  const Standard_Real aUs[3] = {U, U + h, U - h};
  for (int k = 0; k < 3; ++k)
    theS.D3(aUs[k], V, aP[k], aD[k][0], aD[k][1], aD[k][2], aD[k][3], aD[k][4], aD[k][5], aD[k][6], aD[k][7],
            aD[k][8]);
  gp_Pnt aQ[2];
  gp_Vec aE[2][9];
  for (int k = 0; k < 2; ++k)
    theS.D3(U, V + (k == 0 ? h : -h), aQ[k], aE[k][0], aE[k][1], aE[k][2], aE[k][3], aE[k][4], aE[k][5], aE[k][6],
            aE[k][7], aE[k][8]);
  Standard_Real aScale = 1.0;
  for (int i = 0; i < 9; ++i)
    aScale += aD[0][i].Magnitude();
  auto du = [&](const gp_XYZ& p, const gp_XYZ& m) { return (p - m) / (2 * h); };
  // Order: D1U D1V D2U D2V D2UV D3U D3V D3UUV D3UVV.
  EXPECT_LT((du(aP[1].XYZ(), aP[2].XYZ()) - aD[0][0].XYZ()).Modulus(), 1e-6 * aScale);
  EXPECT_LT((du(aQ[0].XYZ(), aQ[1].XYZ()) - aD[0][1].XYZ()).Modulus(), 1e-6 * aScale);
  EXPECT_LT((du(aD[1][0].XYZ(), aD[2][0].XYZ()) - aD[0][2].XYZ()).Modulus(), 1e-5 * aScale);
  EXPECT_LT((du(aE[0][1].XYZ(), aE[1][1].XYZ()) - aD[0][3].XYZ()).Modulus(), 1e-5 * aScale);
  EXPECT_LT((du(aD[1][1].XYZ(), aD[2][1].XYZ()) - aD[0][4].XYZ()).Modulus(), 1e-5 * aScale);
  EXPECT_LT((du(aD[1][2].XYZ(), aD[2][2].XYZ()) - aD[0][5].XYZ()).Modulus(), 1e-5 * aScale);
  EXPECT_LT((du(aE[0][3].XYZ(), aE[1][3].XYZ()) - aD[0][6].XYZ()).Modulus(), 1e-5 * aScale);
  EXPECT_LT((du(aD[1][4].XYZ(), aD[2][4].XYZ()) - aD[0][7].XYZ()).Modulus(), 1e-5 * aScale);
  EXPECT_LT((du(aD[1][3].XYZ(), aD[2][3].XYZ()) - aD[0][8].XYZ()).Modulus(), 1e-5 * aScale);
  EXPECT_LT((theS.DN(U, V, 2, 1) - aD[0][7]).Magnitude(), 1e-12 * aScale);
  EXPECT_LT((theS.DN(U, V, 0, 3) - aD[0][6]).Magnitude(), 1e-12 * aScale);
}

// A curve of the system's kind: only its range and its points.
class UnitSegment : public Adaptor3d_Curve
{
public:
  Standard_Real FirstParameter() const override { return 0.0; }
  Standard_Real LastParameter() const override { return 1.0; }
  void          D0(const Standard_Real U, gp_Pnt& P) const override { P.SetCoord(U, 0.0, 0.0); }
};
} // namespace

TEST(Adaptor3dCurve, BaseClassDefaults)
{
  const UnitSegment      aC;
  const Adaptor3d_Curve& aBase = aC;
  EXPECT_EQ(aBase.GetType(), GeomAbs_OtherCurve);
  EXPECT_DOUBLE_EQ(aBase.Value(0.25).X(), 0.25);
  gp_Pnt aP;
  gp_Vec aV;
  EXPECT_THROW(aBase.D1(0.5, aP, aV), Standard_NotImplemented);
  EXPECT_THROW(aBase.NbIntervals(GeomAbs_C1), Standard_NotImplemented);
  EXPECT_THROW(aBase.Trim(0.0, 0.5, 0.0), Standard_NotImplemented);
  EXPECT_THROW(aBase.BSpline(), Standard_NotImplemented);
  // Run-time type tests work on the value adaptors.
  EXPECT_EQ(dynamic_cast<const GeomAdaptor_Curve*>(&aBase), nullptr);
}

// ---------------------------------------------------------------------------
// Curve on surface

TEST(Adaptor3dCurveOnSurface, MatchesTheCompositionOfCurveAndSurface)
{
  const Handle(Geom_Surface)        aSurfaces[] = {patch(), new Geom_SphericalSurface(gp::XOY(), 2.0)};
  const Handle(Geom2d_BSplineCurve) aC2d        = curve2d();
  for (const Handle(Geom_Surface)& aS : aSurfaces)
  {
    // Loaded 2D curve first, then the surface.
    Adaptor3d_CurveOnSurface aCOS;
    aCOS.Load(Handle(Adaptor2d_HCurve2d)(new Geom2dAdaptor_HCurve(aC2d)));
    aCOS.Load(Handle(Adaptor3d_HSurface)(new GeomAdaptor_HSurface(aS)));
    EXPECT_EQ(aCOS.GetType(), GeomAbs_OtherCurve);
    EXPECT_DOUBLE_EQ(aCOS.FirstParameter(), 0.0);
    EXPECT_DOUBLE_EQ(aCOS.LastParameter(), 1.0);
    for (const Standard_Real t : {0.0, 0.15, 0.45, 0.7, 0.93})
    {
      const gp_Pnt2d aUV = aC2d->Value(t);
      EXPECT_LT(aCOS.Value(t).Distance(aS->Value(aUV.X(), aUV.Y())), 1e-14);
      checkCurveDerivatives(aCOS, t);
      EXPECT_LT((aCOS.DN(t, 2) - [&] {
                  gp_Pnt aP;
                  gp_Vec aV1, aV2;
                  aCOS.D2(t, aP, aV1, aV2);
                  return aV2;
                }())
                  .Magnitude(),
                1e-12);
    }
  }
}

TEST(Adaptor3dCurveOnSurface, IntervalsCutWhereTheCurveCrossesSurfaceKnots)
{
  const Handle(Adaptor3d_HSurface) aS = new GeomAdaptor_HSurface(patch());
  // A 2D line with u = 0.2 + 0.6 t and v = 0.9 - 0.2 t over [0, 1]: it
  // crosses u = 0.5 at t = 0.5 and never v = 0.5.
  const Handle(Geom2d_Line) aLine = new Geom2d_Line(gp_Pnt2d(0.2, 0.9), gp_Dir2d(0.6, -0.2));
  const Standard_Real       aLen  = std::sqrt(0.6 * 0.6 + 0.2 * 0.2);
  const Adaptor3d_CurveOnSurface aCOS(new Geom2dAdaptor_HCurve(aLine, 0.0, aLen), aS);
  EXPECT_EQ(aCOS.NbIntervals(GeomAbs_C1), 1);
  const std::vector<Standard_Real> aT = intervalsOf(aCOS, GeomAbs_C2);
  ASSERT_EQ(aT.size(), 3u);
  EXPECT_DOUBLE_EQ(aT[0], 0.0);
  EXPECT_NEAR(aT[1], 0.5 * aLen, 1e-12);
  EXPECT_DOUBLE_EQ(aT[2], aLen);
  EXPECT_EQ(aCOS.Continuity(), GeomAbs_C1);

  // A curved 2D curve for C3: its own simple cubic knot (t = 0.5) and the
  // crossings of u = 0.5 and v = 0.5, found where the coordinates take that
  // value.  For C2 only the crossings cut.
  const Handle(Geom2d_BSplineCurve) aC2d = curve2d();
  const Adaptor3d_CurveOnSurface    aCurved(new Geom2dAdaptor_HCurve(aC2d), aS);
  const std::vector<Standard_Real>  aB = intervalsOf(aCurved, GeomAbs_C3);
  EXPECT_EQ(aCurved.NbIntervals(GeomAbs_C2), static_cast<Standard_Integer>(aB.size()) - 2);
  ASSERT_GE(aB.size(), 4u);
  Standard_Boolean hasOwnKnot = Standard_False;
  for (std::size_t i = 1; i + 1 < aB.size(); ++i)
  {
    EXPECT_GT(aB[i], aB[i - 1]);
    const gp_Pnt2d aUV = aC2d->Value(aB[i]);
    if (std::abs(aB[i] - 0.5) < 1e-12)
      hasOwnKnot = Standard_True;
    else
      EXPECT_TRUE(std::abs(aUV.X() - 0.5) < 1e-9 || std::abs(aUV.Y() - 0.5) < 1e-9) << aB[i];
  }
  EXPECT_TRUE(hasOwnKnot);
  // Every sign change of u - 0.5 and v - 0.5 along the curve is a bound.
  int aCrossings = 0;
  for (int i = 0; i < 1000; ++i)
  {
    const gp_Pnt2d a = aC2d->Value(i / 1000.0), b = aC2d->Value((i + 1) / 1000.0);
    aCrossings += ((a.X() - 0.5) * (b.X() - 0.5) < 0.0) + ((a.Y() - 0.5) * (b.Y() - 0.5) < 0.0);
  }
  EXPECT_EQ(static_cast<int>(aB.size()) - 2, aCrossings + 1);
}

TEST(Adaptor3dCurveOnSurface, TrimGivesACurveOnTheSameSurface)
{
  const Handle(Adaptor3d_HSurface) aS = new GeomAdaptor_HSurface(patch());
  const Handle(Adaptor2d_HCurve2d) aC = new Geom2dAdaptor_HCurve(curve2d());
  const Adaptor3d_CurveOnSurface   aCOS(aC, aS);
  const Handle(Adaptor3d_HCurve)   aT = aCOS.Trim(0.2, 0.6, 1e-9);
  const Handle(Adaptor3d_HCurveOnSurface) aH = Handle(Adaptor3d_HCurveOnSurface)::DownCast(aT);
  ASSERT_FALSE(aH.IsNull());
  const Adaptor3d_CurveOnSurface* aHeld = dynamic_cast<const Adaptor3d_CurveOnSurface*>(&aT->Curve());
  ASSERT_NE(aHeld, nullptr);
  EXPECT_EQ(aHeld->GetSurface(), aS);
  EXPECT_DOUBLE_EQ(aHeld->GetCurve()->FirstParameter(), 0.2);
  EXPECT_DOUBLE_EQ(aHeld->GetCurve()->LastParameter(), 0.6);
  EXPECT_LT(aT->Value(0.4).Distance(aCOS.Value(0.4)), 1e-15);
  // A copy shares the handles.
  const Adaptor3d_CurveOnSurface aCopy(aCOS);
  EXPECT_EQ(aCopy.GetCurve(), aC);
}

TEST(Adaptor3dCurveOnSurface, LiftsElementaryAndPoleCurvesOntoAPlane)
{
  const gp_Ax3                     aPos(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 1), gp_Dir(0, 1, 0));
  const Handle(Adaptor3d_HSurface) aPlane = new GeomAdaptor_HSurface(new Geom_Plane(aPos));
  const gp_Pln                     aPln(aPos);
  auto onPlane = [&](const gp_Pnt2d& theUV) { return ElSLib::Value(theUV.X(), theUV.Y(), aPln); };

  struct Case
  {
    Handle(Geom2d_Curve) curve;
    GeomAbs_CurveType    type;
  };
  const std::vector<Case> aCases = {
    {new Geom2d_Line(gp_Pnt2d(0.5, -1.0), gp_Dir2d(2.0, 1.0)), GeomAbs_Line},
    {new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(1, 1), gp_Dir2d(0, 1)), 2.0, Standard_False), GeomAbs_Circle},
    {new Geom2d_Ellipse(gp_Ax2d(gp_Pnt2d(1, 1), gp_Dir2d(1, 1)), 3.0, 1.0), GeomAbs_Ellipse},
    {curve2d(), GeomAbs_BSplineCurve},
    {new Geom2d_BezierCurve(array<gp_Pnt2d>({gp_Pnt2d(0, 0), gp_Pnt2d(1, 2), gp_Pnt2d(3, 1)})),
     GeomAbs_BezierCurve},
  };
  for (const Case& aCase : aCases)
  {
    const Adaptor3d_CurveOnSurface aCOS(new Geom2dAdaptor_HCurve(aCase.curve, 0.0, 1.0), aPlane);
    ASSERT_EQ(aCOS.GetType(), aCase.type);
    Handle(Geom_Curve) aLifted;
    switch (aCase.type)
    {
      case GeomAbs_Line:
        aLifted = new Geom_Line(aCOS.Line());
        break;
      case GeomAbs_Circle:
        aLifted = new Geom_Circle(aCOS.Circle());
        break;
      case GeomAbs_Ellipse:
        aLifted = new Geom_Ellipse(aCOS.Ellipse());
        break;
      case GeomAbs_BSplineCurve:
        aLifted = aCOS.BSpline();
        EXPECT_EQ(aCOS.NbKnots(), 3);
        break;
      default:
        aLifted = aCOS.Bezier();
        EXPECT_EQ(aCOS.NbPoles(), 3);
    }
    for (const Standard_Real t : {0.0, 0.3, 0.8})
      EXPECT_LT(aLifted->Value(t).Distance(onPlane(aCase.curve->Value(t))), 1e-12) << aCase.type;
  }
}

// ---------------------------------------------------------------------------
// Swept surfaces

TEST(Adaptor3dSweptSurfaces, RevolutionMatchesTheClosedForm)
{
  // A line parallel to the axis at distance 2 turns into a cylinder; a
  // circle in a meridian plane into a torus.
  const gp_Ax3      aPos(gp_Pnt(1, 1, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  const gp_Cylinder aCyl(aPos, 2.0);
  const gp_Torus    aTor(aPos, 3.0, 1.0);
  const Handle(Adaptor3d_HCurve) aLine =
    new GeomAdaptor_HCurve(new Geom_Line(gp_Pnt(3, 1, 0), gp_Dir(0, 0, 1)), -5.0, 5.0);
  const Handle(Adaptor3d_HCurve) aCircle =
    new GeomAdaptor_HCurve(new Geom_Circle(gp_Ax2(gp_Pnt(4, 1, 0), gp_Dir(0, -1, 0), gp_Dir(1, 0, 0)), 1.0));
  const Adaptor3d_SurfaceOfRevolution aRevCyl(aLine, aPos.Axis());
  const Adaptor3d_SurfaceOfRevolution aRevTor(aCircle, aPos.Axis());
  for (const Standard_Real u : {0.0, 0.8, 2.5, 5.0})
    for (const Standard_Real v : {-1.0, 0.4, 2.2})
    {
      EXPECT_LT(aRevCyl.Value(u, v).Distance(ElSLib::Value(u, v, aCyl)), 1e-12);
      EXPECT_LT(aRevTor.Value(u, v).Distance(ElSLib::Value(u, v, aTor)), 1e-12);
      checkSurfaceDerivatives(aRevTor, u, v);
    }
  EXPECT_EQ(aRevTor.GetType(), GeomAbs_SurfaceOfRevolution);
  EXPECT_DOUBLE_EQ(aRevTor.FirstUParameter(), 0.0);
  EXPECT_DOUBLE_EQ(aRevTor.LastUParameter(), 2.0 * M_PI);
  EXPECT_TRUE(aRevTor.IsUPeriodic());
  EXPECT_TRUE(aRevTor.IsVClosed());
  EXPECT_EQ(aRevTor.BasisCurve(), aCircle);

  // Against the geometric surface of revolution with a general meridian.
  const Handle(Geom_Curve) aMeridian =
    new Geom_Circle(gp_Ax2(gp_Pnt(2, 0, 1), gp_Dir(1, 1, 0), gp_Dir(0, 0, 1)), 0.5);
  const Handle(Geom_SurfaceOfRevolution) aGeom = new Geom_SurfaceOfRevolution(aMeridian, gp::OZ());
  const Adaptor3d_SurfaceOfRevolution    aRev(new GeomAdaptor_HCurve(aMeridian), gp::OZ());
  for (const Standard_Real u : {0.3, 4.0})
    for (const Standard_Real v : {1.0, 5.5})
      EXPECT_LT(aRev.Value(u, v).Distance(aGeom->Value(u, v)), 1e-12);
  // and its derivatives, each in U turning the radial part a quarter further
  // (U in every quadrant).
  for (const Standard_Real u : {0.3, 2.0, 4.0, 5.9})
  {
    gp_Pnt aP, aQ;
    gp_Vec aA[9], aB[9];
    aRev.D3(u, 1.0, aP, aA[0], aA[1], aA[2], aA[3], aA[4], aA[5], aA[6], aA[7], aA[8]);
    aGeom->D3(u, 1.0, aQ, aB[0], aB[1], aB[2], aB[3], aB[4], aB[5], aB[6], aB[7], aB[8]);
    EXPECT_LT(aP.Distance(aQ), 1e-12) << u;
    for (int k = 0; k < 9; ++k)
      EXPECT_LT((aA[k] - aB[k]).Magnitude(), 1e-12) << u << " " << k;
    gp_Vec aD1U, aD1V, aD2U, aD2V, aD2UV;
    aRev.D2(u, 1.0, aP, aD1U, aD1V, aD2U, aD2V, aD2UV);
    EXPECT_LT((aD2U - aB[2]).Magnitude() + (aD2UV - aB[4]).Magnitude(), 1e-12) << u;
    EXPECT_LT((aRev.DN(u, 1.0, 3, 0) - aB[5]).Magnitude(), 1e-12) << u;
  }

  // Trimming in U keeps the parameterisation and ends the periodicity; in V
  // it trims the meridian.
  const Handle(Adaptor3d_HSurface) aU = aRevTor.UTrim(0.5, 2.0, 0.0);
  EXPECT_DOUBLE_EQ(aU->FirstUParameter(), 0.5);
  EXPECT_FALSE(aU->IsUPeriodic());
  EXPECT_FALSE(aU->IsUClosed());
  EXPECT_LT(aU->Value(1.0, 1.0).Distance(aRevTor.Value(1.0, 1.0)), 1e-15);
  const Handle(Adaptor3d_HSurface) aV = aRevTor.VTrim(1.0, 2.0, 0.0);
  EXPECT_DOUBLE_EQ(aV->FirstVParameter(), 1.0);
  EXPECT_DOUBLE_EQ(aV->LastVParameter(), 2.0);
  EXPECT_TRUE(aV->IsUPeriodic());
  ASSERT_FALSE(Handle(Adaptor3d_HSurfaceOfRevolution)::DownCast(aV).IsNull());

  // The U resolution is that of the circle farthest from the axis (radius 4).
  const Standard_Real aRes = aRevTor.UResolution(1e-3);
  EXPECT_NEAR(aRes, 1e-3 / 4.0, 1e-3 / 4.0 * 1e-3);
}

TEST(Adaptor3dSweptSurfaces, ExtrusionMatchesTheClosedForm)
{
  // A circle swept along its axis is a cylinder.
  const gp_Ax2                   aFrame(gp_Pnt(0, 1, 2), gp_Dir(0, 1, 1), gp_Dir(1, 0, 0));
  const Handle(Adaptor3d_HCurve) aCircle = new GeomAdaptor_HCurve(new Geom_Circle(aFrame, 1.5));
  const Adaptor3d_SurfaceOfLinearExtrusion anExt(aCircle, aFrame.Direction());
  const gp_Cylinder                        aCyl(gp_Ax3(aFrame), 1.5);
  for (const Standard_Real u : {0.0, 1.3, 4.4})
    for (const Standard_Real v : {-3.0, 0.5})
    {
      EXPECT_LT(anExt.Value(u, v).Distance(ElSLib::Value(u, v, aCyl)), 1e-12);
      checkSurfaceDerivatives(anExt, u, v);
    }
  EXPECT_EQ(anExt.GetType(), GeomAbs_SurfaceOfExtrusion);
  EXPECT_TRUE(Precision::IsInfinite(anExt.FirstVParameter()));
  EXPECT_TRUE(anExt.IsUPeriodic());
  EXPECT_FALSE(anExt.IsVPeriodic());
  EXPECT_TRUE(anExt.Direction().IsEqual(aFrame.Direction(), 1e-15));
  const Handle(Adaptor3d_HSurface) aV = anExt.VTrim(-1.0, 1.0, 0.0);
  EXPECT_DOUBLE_EQ(aV->FirstVParameter(), -1.0);
  EXPECT_DOUBLE_EQ(aV->FirstUParameter(), 0.0);
  const Handle(Adaptor3d_HSurface) aU = anExt.UTrim(1.0, 2.0, 0.0);
  EXPECT_DOUBLE_EQ(aU->LastUParameter(), 2.0);
  EXPECT_TRUE(Precision::IsInfinite(aU->LastVParameter()));
  EXPECT_LT(aU->Value(1.5, 0.7).Distance(anExt.Value(1.5, 0.7)), 1e-15);
  ASSERT_FALSE(Handle(Adaptor3d_HSurfaceOfLinearExtrusion)::DownCast(aU).IsNull());
  EXPECT_DOUBLE_EQ(anExt.VResolution(0.01), 0.01);
}

// ---------------------------------------------------------------------------
// Offset curve (2D)

TEST(Adaptor3dOffsetCurve, OffsetOfACircleAndDerivatives)
{
  // A counter-clockwise circle of radius 2: a positive offset lies on the
  // right, outside, giving radius 2.5; on a clockwise circle, inside.
  for (const Standard_Boolean isDirect : {Standard_True, Standard_False})
  {
    const Handle(Geom2d_Circle) aC =
      new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(1, -1), gp_Dir2d(1, 0)), 2.0, isDirect);
    const Adaptor3d_OffsetCurve anOff(new Geom2dAdaptor_HCurve(aC), 0.5);
    const Standard_Real         aR = isDirect ? 2.5 : 1.5;
    ASSERT_EQ(anOff.GetType(), GeomAbs_Circle);
    EXPECT_NEAR(anOff.Circle().Radius(), aR, 1e-15);
    for (const Standard_Real t : {0.0, 1.0, 2.5, 5.0})
    {
      gp_Pnt2d aP, aPm, aPp;
      gp_Vec2d aV[3], aVm[3], aVp[3];
      const Standard_Real h = 1e-5;
      anOff.D3(t, aP, aV[0], aV[1], aV[2]);
      anOff.D3(t - h, aPm, aVm[0], aVm[1], aVm[2]);
      anOff.D3(t + h, aPp, aVp[0], aVp[1], aVp[2]);
      EXPECT_NEAR(aP.Distance(gp_Pnt2d(1, -1)), aR, 1e-14);
      // The offset keeps the basis's parameter: same angle from the centre.
      EXPECT_LT((aP.XY() - gp_XY(1, -1)).Normalized().Crossed((aC->Value(t).XY() - gp_XY(1, -1)).Normalized()),
                1e-14);
      EXPECT_LT(((aPp.XY() - aPm.XY()) / (2 * h) - aV[0].XY()).Modulus(), 1e-8);
      EXPECT_LT(((aVp[0].XY() - aVm[0].XY()) / (2 * h) - aV[1].XY()).Modulus(), 1e-8);
      EXPECT_LT(((aVp[1].XY() - aVm[1].XY()) / (2 * h) - aV[2].XY()).Modulus(), 1e-8);
      // Closed form of the speed: R' for a circle turned at unit angle rate.
      EXPECT_NEAR(aV[0].Magnitude(), aR, 1e-13);
    }
  }
  // A clockwise circle of radius 2 offset by 2 to its right (inside) shrinks
  // to a point: no circle any more.
  const Handle(Geom2d_Circle) aCW = new Geom2d_Circle(gp_Ax2d(gp::Origin2d(), gp::DX2d()), 2.0, Standard_False);
  EXPECT_EQ(Adaptor3d_OffsetCurve(new Geom2dAdaptor_HCurve(aCW), 2.0).GetType(), GeomAbs_OtherCurve);
}

TEST(Adaptor3dOffsetCurve, KindsReadForSampling)
{
  // An offset line is a line, at the offset distance on the right.
  const Handle(Geom2d_Line)   aL = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  const Adaptor3d_OffsetCurve anOffLine(new Geom2dAdaptor_HCurve(aL), 1.5, -3.0, 3.0);
  EXPECT_EQ(anOffLine.GetType(), GeomAbs_Line);
  EXPECT_NEAR(anOffLine.Line().Location().Y(), -1.5, 1e-15);
  EXPECT_NEAR(anOffLine.Value(2.0).X(), 2.0, 1e-15);
  EXPECT_NEAR(anOffLine.Value(2.0).Y(), -1.5, 1e-15);
  EXPECT_DOUBLE_EQ(anOffLine.FirstParameter(), -3.0);

  // Over pole curves the kind and the pole curve stay the basis's.
  const Handle(Geom2d_BezierCurve) aBz =
    new Geom2d_BezierCurve(array<gp_Pnt2d>({gp_Pnt2d(0, 0), gp_Pnt2d(1, 2), gp_Pnt2d(3, 1)}));
  const Adaptor3d_OffsetCurve anOffBz(new Geom2dAdaptor_HCurve(aBz), 0.7);
  EXPECT_EQ(anOffBz.GetType(), GeomAbs_BezierCurve);
  EXPECT_EQ(anOffBz.Bezier()->NbPoles(), 3);
  const Handle(Geom2d_BSplineCurve) aBS = new Geom2d_BSplineCurve(
    array<gp_Pnt2d>({gp_Pnt2d(0, 0), gp_Pnt2d(1, 1), gp_Pnt2d(2, 0), gp_Pnt2d(3, 1), gp_Pnt2d(4, 0),
                     gp_Pnt2d(5, 1), gp_Pnt2d(6, 0)}),
    array<Standard_Real>({0, 1, 2, 3, 4}), array<Standard_Integer>({4, 1, 1, 1, 4}), 3);
  const Adaptor3d_OffsetCurve anOffBS(new Geom2dAdaptor_HCurve(aBS), -0.2);
  EXPECT_EQ(anOffBS.GetType(), GeomAbs_BSplineCurve);
  EXPECT_EQ(anOffBS.BSpline()->NbKnots() * anOffBS.BSpline()->Degree(), 15);
  // The points are the offset's: at distance 0.2 from the basis, across it.
  for (const Standard_Real t : {0.5, 2.2, 3.9})
  {
    gp_Pnt2d aB, aP;
    gp_Vec2d aT;
    aBS->D1(t, aB, aT);
    aP = anOffBS.Value(t);
    EXPECT_NEAR(aP.Distance(aB), 0.2, 1e-14);
    EXPECT_NEAR((aP.XY() - aB.XY()).Dot(aT.XY()), 0.0, 1e-14);
    EXPECT_GT(aT.XY().Crossed(aP.XY() - aB.XY()), 0.0); // -0.2: on the left
  }
  // C1 of the offset needs C2 of the basis: the simple knots stay smooth.
  EXPECT_EQ(anOffBS.NbIntervals(GeomAbs_C1), 1);
  EXPECT_EQ(anOffBS.NbIntervals(GeomAbs_C2), 4);
  // An offset ellipse is of no elementary kind; offset 0 is the basis.
  const Handle(Geom2d_Ellipse) anE = new Geom2d_Ellipse(gp_Ax2d(gp::Origin2d(), gp::DX2d()), 3.0, 1.0);
  EXPECT_EQ(Adaptor3d_OffsetCurve(new Geom2dAdaptor_HCurve(anE), 0.3).GetType(), GeomAbs_OtherCurve);
  const Adaptor3d_OffsetCurve aZero(new Geom2dAdaptor_HCurve(anE));
  EXPECT_EQ(aZero.GetType(), GeomAbs_Ellipse);
  EXPECT_LT(aZero.Value(1.0).Distance(anE->Value(1.0)), 1e-15);
  // A cusp of the basis has no offset point.
  const Handle(Geom2d_BezierCurve) aCusp =
    new Geom2d_BezierCurve(array<gp_Pnt2d>({gp_Pnt2d(0, 0), gp_Pnt2d(1, 1), gp_Pnt2d(0, 0)}));
  EXPECT_THROW(Adaptor3d_OffsetCurve(new Geom2dAdaptor_HCurve(aCusp), 0.1).Value(0.5), Standard_NullValue);
}

// ---------------------------------------------------------------------------
// Domain and surface tools

TEST(Adaptor3dTopolTool, ArcsVerticesAndClassificationOfABox)
{
  const Handle(Adaptor3d_HSurface) aS =
    new GeomAdaptor_HSurface(new Geom_Plane(gp::XOY()), 0.0, 2.0, 0.0, 1.0);
  const Handle(Adaptor3d_TopolTool) aD = new Adaptor3d_TopolTool(aS);
  std::vector<Handle(Adaptor2d_HCurve2d)> anArcs;
  for (aD->Init(); aD->More(); aD->Next())
  {
    anArcs.push_back(aD->Value());
    EXPECT_EQ(aD->Edge(), nullptr);
  }
  ASSERT_EQ(anArcs.size(), 4u);
  // Run in its orientation, each arc has the domain on its left.
  const gp_Pnt2d aCentre(1.0, 0.5);
  for (const Handle(Adaptor2d_HCurve2d)& anArc : anArcs)
  {
    gp_Pnt2d aP;
    gp_Vec2d aT;
    anArc->D1(0.5 * (anArc->FirstParameter() + anArc->LastParameter()), aP, aT);
    if (aD->Orientation(anArc) == TopAbs_REVERSED)
      aT.Reverse();
    EXPECT_GT(aT.XY().Crossed(aCentre.XY() - aP.XY()), 0.0);
    EXPECT_EQ(aD->Classify(aP, 1e-9), TopAbs_ON);
  }
  // Vertices: the two ends of an arc; adjacent arcs share a corner.
  aD->Initialize(anArcs[0]);
  std::vector<Handle(Adaptor3d_HVertex)> aV0;
  for (aD->InitVertexIterator(); aD->MoreVertex(); aD->NextVertex())
    aV0.push_back(aD->Vertex());
  ASSERT_EQ(aV0.size(), 2u);
  EXPECT_EQ(aD->Orientation(aV0[0]), TopAbs_FORWARD);
  EXPECT_EQ(aD->Orientation(aV0[1]), TopAbs_REVERSED);
  EXPECT_NEAR(aV0[0]->Parameter(anArcs[0]), 0.0, 1e-15);
  EXPECT_NEAR(aV0[1]->Parameter(anArcs[0]), 2.0, 1e-15);
  aD->Initialize(anArcs[1]);
  aD->InitVertexIterator();
  const Handle(Adaptor3d_HVertex) aV1 = aD->Vertex();
  EXPECT_TRUE(aD->Identical(aV0[1], aV1));
  EXPECT_FALSE(aD->Identical(aV0[0], aV1));
  EXPECT_LT(aD->Pnt(aV1).Distance(gp_Pnt(2, 0, 0)), 1e-15);
  EXPECT_FALSE(aD->Has3d());

  struct Case
  {
    gp_Pnt2d     p;
    TopAbs_State state;
  };
  for (const Case& aCase : {Case{gp_Pnt2d(1.0, 0.5), TopAbs_IN}, Case{gp_Pnt2d(2.0 + 1e-10, 0.5), TopAbs_ON},
                            Case{gp_Pnt2d(2.1, 0.5), TopAbs_OUT}, Case{gp_Pnt2d(1.0, -0.01), TopAbs_OUT}})
    EXPECT_EQ(aD->Classify(aCase.p, 1e-9, Standard_False), aCase.state);
  EXPECT_TRUE(aD->IsThePointOn(gp_Pnt2d(0.0, 0.3), 1e-9));
  EXPECT_FALSE(aD->DomainIsInfinite());

  // Periodic directions are brought into the period when asked.
  const Handle(Adaptor3d_TopolTool) aCyl =
    new Adaptor3d_TopolTool(new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp::XOY(), 1.0), 0.0,
                                                     2.0 * M_PI, 0.0, 1.0));
  EXPECT_EQ(aCyl->Classify(gp_Pnt2d(2.0 * M_PI + 1.0, 0.5), 1e-9, Standard_True), TopAbs_IN);
  EXPECT_EQ(aCyl->Classify(gp_Pnt2d(2.0 * M_PI + 1.0, 0.5), 1e-9, Standard_False), TopAbs_OUT);

  // An unbounded plane has no arcs.
  Adaptor3d_TopolTool anInfinite(new GeomAdaptor_HSurface(new Geom_Plane(gp::XOY())));
  anInfinite.Init();
  EXPECT_FALSE(anInfinite.More());
  EXPECT_TRUE(anInfinite.DomainIsInfinite());
  EXPECT_EQ(Adaptor3d_TopolTool().Classify(gp_Pnt2d(0, 0), 1e-9), TopAbs_UNKNOWN);
}

TEST(Adaptor3dTopolTool, SamplingMeetsTheDeflection)
{
  const Handle(Geom_BSplineSurface) aBS = patch();
  const Handle(Adaptor3d_HSurface)  aS  = new GeomAdaptor_HSurface(aBS);
  Adaptor3d_TopolTool               aD(aS);
  aD.SamplePnts(0.01, 10, 10);
  const Standard_Integer aNU = aD.NbSamplesU(), aNV = aD.NbSamplesV();
  EXPECT_GE(aNU, 10);
  EXPECT_GE(aNV, 10);
  EXPECT_EQ(aD.NbSamples(), aNU * aNV);
  EXPECT_FALSE(aD.IsUniformSampling());
  TColStd_Array1OfReal aU(1, aNU), aV(1, aNV);
  aD.UParameters(aU);
  aD.VParameters(aV);
  EXPECT_DOUBLE_EQ(aU(1), 0.0);
  EXPECT_DOUBLE_EQ(aU(aNU), 1.0);
  Standard_Boolean hasKnot = Standard_False;
  for (int i = 2; i <= aNU; ++i)
  {
    EXPECT_GT(aU(i), aU(i - 1));
    hasKnot = hasKnot || std::abs(aU(i) - 0.5) < 1e-15;
  }
  EXPECT_TRUE(hasKnot);
  // Chord deflection between neighbouring samples, measured independently
  // at the midpoints of the grid cells' edges.
  Standard_Real aMax = 0.0;
  for (int i = 1; i < aNU; ++i)
    for (int j = 1; j <= aNV; ++j)
    {
      const gp_Pnt aM = aBS->Value(0.5 * (aU(i) + aU(i + 1)), aV(j));
      const gp_XYZ aC = (aBS->Value(aU(i), aV(j)).XYZ() + aBS->Value(aU(i + 1), aV(j)).XYZ()) * 0.5;
      aMax            = std::max(aMax, aM.Distance(gp_Pnt(aC)));
    }
  EXPECT_LE(aMax, 0.01);
  // Sample points: U first.
  gp_Pnt2d aP2d;
  gp_Pnt   aP3d;
  aD.SamplePoint(aNU + 2, aP2d, aP3d);
  EXPECT_DOUBLE_EQ(aP2d.X(), aU(2));
  EXPECT_DOUBLE_EQ(aP2d.Y(), aV(2));
  EXPECT_LT(aP3d.Distance(aBS->Value(aU(2), aV(2))), 1e-14); // rounding of the adaptor's patch cache

  // Default samples of a sphere: a uniform grid over the box.
  Adaptor3d_TopolTool aSph(new GeomAdaptor_HSurface(new Geom_SphericalSurface(gp::XOY(), 1.0)));
  EXPECT_GE(aSph.NbSamplesU(), 5);
  EXPECT_TRUE(aSph.IsUniformSampling());
}

namespace
{
// SamplePnts redone point by point on a separate adaptor: the grid of one
// direction, the chord deflection evaluating the three points of every
// step, and the doubling loop.
struct SamplingByPoints
{
  Handle(Adaptor3d_HSurface) S;
  std::vector<Standard_Real> U, V;

  std::vector<Standard_Real> grid(const Standard_Boolean theU, const Standard_Integer theNb) const
  {
    std::vector<Standard_Real> aB;
    if (S->GetType() == GeomAbs_BSplineSurface)
    {
      TColStd_Array1OfReal aT(1, (theU ? S->NbUIntervals(GeomAbs_CN) : S->NbVIntervals(GeomAbs_CN)) + 1);
      theU ? S->UIntervals(aT, GeomAbs_CN) : S->VIntervals(aT, GeomAbs_CN);
      aB.assign(&aT(1), &aT(1) + aT.Length());
    }
    else
      aB = theU ? std::vector<Standard_Real>{S->FirstUParameter(), S->LastUParameter()}
                : std::vector<Standard_Real>{S->FirstVParameter(), S->LastVParameter()};
    const int                  aSpans = static_cast<int>(aB.size()) - 1;
    const int                  aK     = std::max(1, (theNb - 1 + aSpans - 1) / aSpans);
    std::vector<Standard_Real> aP     = {aB[0]};
    for (int s = 0; s < aSpans; ++s)
      for (int k = 1; k <= aK; ++k)
        aP.push_back(aB[s] + (aB[s + 1] - aB[s]) * k / aK);
    return aP;
  }

  // Measured at the middles of the steps as the subdivision of the
  // direction places them.
  Standard_Real deflection(const Standard_Boolean theU) const
  {
    const std::vector<Standard_Real>&a = theU ? U : V, &c = theU ? V : U;
    const std::vector<Standard_Real> aFine = grid(theU, 2 * static_cast<int>(a.size()) - 1);
    Standard_Real aMax = 0.0;
    for (std::size_t i = 0; i + 1 < a.size(); ++i)
      for (const Standard_Real w : c)
      {
        const Standard_Real m  = aFine[2 * i + 1];
        const gp_Pnt        p1 = theU ? S->Value(a[i], w) : S->Value(w, a[i]);
        const gp_Pnt        p2 = theU ? S->Value(a[i + 1], w) : S->Value(w, a[i + 1]);
        const gp_Pnt        pm = theU ? S->Value(m, w) : S->Value(w, m);
        aMax                   = std::max(aMax, pm.Distance(gp_Pnt((p1.XYZ() + p2.XYZ()) * 0.5)));
      }
    return aMax;
  }

  void run(const Standard_Real theDefl, const int theNU, const int theNV)
  {
    const Standard_Boolean isPoles =
      S->GetType() == GeomAbs_BSplineSurface || S->GetType() == GeomAbs_BezierSurface;
    // A grid of more than 50 samples (one step or more a span) keeps 50
    // evenly chosen ones at once: the other direction is measured on them.
    const auto aCapped = [](const std::vector<Standard_Real>& theP) {
      if (theP.size() <= 50)
        return theP;
      std::vector<Standard_Real> aKept;
      for (std::size_t i = 0; i < 50; ++i)
        aKept.push_back(theP[((theP.size() - 1) * i) / 49]);
      return aKept;
    };
    U = aCapped(grid(Standard_True, std::min(50, std::max({2, theNU, isPoles ? S->UDegree() + 1 : 0}))));
    V = aCapped(grid(Standard_False, std::min(50, std::max({2, theNV, isPoles ? S->VDegree() + 1 : 0}))));
    for (int anIter = 0; anIter < 6; ++anIter)
    {
      const Standard_Boolean isU = U.size() < 50 && deflection(Standard_True) > theDefl;
      if (isU)
        U = aCapped(grid(Standard_True, std::min(50, 2 * static_cast<int>(U.size()) - 1)));
      const Standard_Boolean isV = V.size() < 50 && deflection(Standard_False) > theDefl;
      if (isV)
        V = aCapped(grid(Standard_False, std::min(50, 2 * static_cast<int>(V.size()) - 1)));
      if (!isU && !isV)
        break;
    }
  }
};

void expectSamples(Adaptor3d_TopolTool& theD, const SamplingByPoints& theRef, const char* theCase)
{
  const int aNU = theD.NbSamplesU(), aNV = theD.NbSamplesV();
  ASSERT_EQ(aNU, static_cast<int>(theRef.U.size())) << theCase;
  ASSERT_EQ(aNV, static_cast<int>(theRef.V.size())) << theCase;
  TColStd_Array1OfReal aU(1, aNU), aV(1, aNV);
  theD.UParameters(aU);
  theD.VParameters(aV);
  EXPECT_EQ(std::vector<Standard_Real>(&aU(1), &aU(1) + aNU), theRef.U) << theCase;
  EXPECT_EQ(std::vector<Standard_Real>(&aV(1), &aV(1) + aNV), theRef.V) << theCase;
  // The points kept from the sampling, U first, are the surface's points
  // at the samples, as SamplePoint gives them.
  const auto& aPnts = theD.SamplePoints3d();
  ASSERT_EQ(aPnts.size(), static_cast<std::size_t>(aNU * aNV)) << theCase;
  for (int iv = 0; iv < aNV; ++iv)
    for (int iu = 0; iu < aNU; ++iu)
    {
      // The sampling and the reference may take different roads (a patch's
      // polynomial or the surface itself): they agree to a few rounding
      // errors of the coordinates.
      const gp_Pnt        aRef  = theRef.S->Value(theRef.U[iu], theRef.V[iv]);
      const Standard_Real aTol  = 1e-15 * (1.0 + aRef.XYZ().Modulus());
      EXPECT_LE(aPnts[static_cast<std::size_t>(iu + aNU * iv)].Distance(aRef), aTol) << theCase;
      gp_Pnt2d aP2d;
      gp_Pnt   aP3d;
      theD.SamplePoint(1 + iu + aNU * iv, aP2d, aP3d);
      EXPECT_EQ(aP2d.X(), theRef.U[iu]) << theCase;
      EXPECT_EQ(aP2d.Y(), theRef.V[iv]) << theCase;
      EXPECT_LE(aP3d.Distance(aRef), aTol) << theCase;
    }
}
} // namespace

// The sampling's deflections must be those of the points evaluated one by
// one, to the last bit: a deflection bound set exactly at the measured value
// stops the refinement, one just below it refines.
TEST(Adaptor3dTopolTool, SamplingEqualsThePointByPointSampling)
{
  // Bicubic, 20 x 20 poles, knots on the integers 0..17.
  TColgp_Array2OfPnt aP(1, 20, 1, 20);
  for (int i = 1; i <= 20; ++i)
    for (int j = 1; j <= 20; ++j)
      aP(i, j) = gp_Pnt(i, j, 0.4 * std::sin(0.4 * i) + 0.2 * std::cos(0.3 * j) * i / 20.0);
  std::vector<Standard_Real>    aKnots;
  std::vector<Standard_Integer> aMults;
  for (int k = 0; k <= 17; ++k)
  {
    aKnots.push_back(k);
    aMults.push_back(k == 0 || k == 17 ? 4 : 1);
  }
  const Handle(Geom_BSplineSurface) aBicubic =
    new Geom_BSplineSurface(aP, array(aKnots), array(aKnots), array(aMults), array(aMults), 3, 3);
  // 40 x 20 poles, 37 spans in U: a step more a span takes U beyond the cap
  // of 50, before V is measured.
  TColgp_Array2OfPnt aWideP(1, 40, 1, 20);
  for (int i = 1; i <= 40; ++i)
    for (int j = 1; j <= 20; ++j)
      aWideP(i, j) = gp_Pnt(i, j, 0.5 * std::sin(1.1 * i) * std::cos(0.7 * j));
  std::vector<Standard_Real>    aWideKnots;
  std::vector<Standard_Integer> aWideMults;
  for (int k = 0; k <= 37; ++k)
  {
    aWideKnots.push_back(k);
    aWideMults.push_back(k == 0 || k == 37 ? 4 : 1);
  }
  const Handle(Geom_BSplineSurface) aWide = new Geom_BSplineSurface(
    aWideP, array(aWideKnots), array(aKnots), array(aWideMults), array(aMults), 3, 3);
  struct Case
  {
    const char*                name;
    Handle(Adaptor3d_HSurface) surface;
  };
  const Case aCases[] = {
    {"bicubic", new GeomAdaptor_HSurface(aBicubic)},
    {"bicubic of 37 spans in U", new GeomAdaptor_HSurface(aWide)},
    {"bicubic, part of the box", new GeomAdaptor_HSurface(aBicubic, 2.3, 11.1, 0.7, 16.3)},
    {"biquadratic", new GeomAdaptor_HSurface(patch())},
    {"sphere", new GeomAdaptor_HSurface(new Geom_SphericalSurface(gp::XOY(), 1.0))}};
  for (const Case& aCase : aCases)
  {
    // A separate adaptor of the same surface for the reference.
    const Handle(Adaptor3d_HSurface) aRefS =
      aCase.surface->GetType() == GeomAbs_BSplineSurface
        ? Handle(Adaptor3d_HSurface)(new GeomAdaptor_HSurface(aCase.surface->BSpline(),
                                                              aCase.surface->FirstUParameter(),
                                                              aCase.surface->LastUParameter(),
                                                              aCase.surface->FirstVParameter(),
                                                              aCase.surface->LastVParameter()))
        : aCase.surface;
    SamplingByPoints aRef{aRefS, {}, {}};
    for (const Standard_Real aDefl : {1e-3, 1e-2, 0.1})
    {
      aRef.run(aDefl, 10, 10);
      Adaptor3d_TopolTool aD(aCase.surface);
      aD.SamplePnts(aDefl, 10, 10);
      expectSamples(aD, aRef, aCase.name);
    }
    // The bound at the measured deflection of the first grid.
    aRef.run(1e30, 10, 10);
    const std::size_t   aFirstSize = aRef.U.size() * aRef.V.size();
    const Standard_Real aFirst     = std::max(aRef.deflection(Standard_True), aRef.deflection(Standard_False));
    ASSERT_GT(aFirst, 0.0) << aCase.name;
    for (const Standard_Real aDefl : {aFirst, std::nextafter(aFirst, 0.0)})
    {
      aRef.run(aDefl, 10, 10);
      EXPECT_EQ(aRef.U.size() * aRef.V.size() > aFirstSize, aDefl < aFirst) << aCase.name;
      Adaptor3d_TopolTool aD(aCase.surface);
      aD.SamplePnts(aDefl, 10, 10);
      expectSamples(aD, aRef, aCase.name);
    }
  }
}

// Sampling again with other arguments, or after the default samples, redoes
// the work; the same arguments keep the samples.
// A direction found within the bound is measured again once the other
// direction is refined: z = w(u) h(v), w a wave along U and h the cubic of
// V poles +1 +1 -1 -1 .. (0 at the ends), 2/3 at most on the inner knots
// and up to 11/12 at the middles of the inner spans.  A bound just above
// the U deflection on the knots leaves U as it is until V is refined to the
// middles, where U deflects beyond it.
TEST(Adaptor3dTopolTool, SamplingMeasuresADirectionAgainAfterTheOther)
{
  TColgp_Array2OfPnt aP(1, 20, 1, 20);
  for (int i = 1; i <= 20; ++i)
    for (int j = 1; j <= 20; ++j)
      aP(i, j) = gp_Pnt(i, j,
                        j == 1 || j == 20 ? 0.0 : 0.3 * std::sin(1.3 * i) * (((j - 1) / 2) % 2 == 0 ? 1.0 : -1.0));
  std::vector<Standard_Real>    aKnots;
  std::vector<Standard_Integer> aMults;
  for (int k = 0; k <= 17; ++k)
  {
    aKnots.push_back(k);
    aMults.push_back(k == 0 || k == 17 ? 4 : 1);
  }
  const Handle(Geom_BSplineSurface) aS =
    new Geom_BSplineSurface(aP, array(aKnots), array(aKnots), array(aMults), array(aMults), 3, 3);
  SamplingByPoints aRef{new GeomAdaptor_HSurface(aS), {}, {}};
  aRef.run(1e30, 10, 10);
  const std::size_t   aNU0 = aRef.U.size(), aNV0 = aRef.V.size();
  const Standard_Real aDefl = 1.05 * aRef.deflection(Standard_True);
  ASSERT_LT(aDefl, aRef.deflection(Standard_False));
  aRef.run(aDefl, 10, 10);
  // The case at hand: V refined, then U.
  ASSERT_GT(aRef.V.size(), aNV0);
  ASSERT_GT(aRef.U.size(), aNU0);
  Adaptor3d_TopolTool aD(new GeomAdaptor_HSurface(aS));
  aD.SamplePnts(aDefl, 10, 10);
  expectSamples(aD, aRef, "wave times alternating pairs");
}

TEST(Adaptor3dTopolTool, SamplingWithoutDeflectionOnTinyAndFlatSurfaces)
{
  // With no deflection allowed, a curved surface is refined to the cap of
  // 50 samples a direction even when its chords' deviations are so small
  // (about 1e-171 on a sphere of radius 1e-170) that their squares
  // underflow to zero, while a plane sampled at dyadic parameters, whose chords'
  // middles are its points to the bit, keeps the minimum counts.
  Adaptor3d_TopolTool aTiny(new GeomAdaptor_HSurface(new Geom_SphericalSurface(gp::XOY(), 1e-170)));
  aTiny.SamplePnts(0.0, 3, 3);
  EXPECT_EQ(aTiny.NbSamplesU(), 50);
  EXPECT_EQ(aTiny.NbSamplesV(), 50);
  Adaptor3d_TopolTool aFlat(new GeomAdaptor_HSurface(new Geom_Plane(gp::XOY()), 0.0, 1.0, 0.0, 2.0));
  aFlat.SamplePnts(0.0, 3, 5);
  EXPECT_EQ(aFlat.NbSamplesU(), 3);
  EXPECT_EQ(aFlat.NbSamplesV(), 5);
}

TEST(Adaptor3dTopolTool, SamplingAgainFollowsTheArguments)
{
  const Handle(Adaptor3d_HSurface) aS = new GeomAdaptor_HSurface(patch());
  SamplingByPoints                 aFine{new GeomAdaptor_HSurface(patch()), {}, {}}, aCoarse = aFine;
  aFine.run(1e-3, 10, 10);
  aCoarse.run(0.5, 3, 4);
  ASSERT_NE(aFine.U.size(), aCoarse.U.size());
  Adaptor3d_TopolTool aD(aS);
  aD.SamplePnts(1e-3, 10, 10);
  expectSamples(aD, aFine, "fine");
  aD.SamplePnts(1e-3, 10, 10);
  expectSamples(aD, aFine, "fine again");
  aD.SamplePnts(0.5, 3, 4);
  expectSamples(aD, aCoarse, "coarse");
  aD.SamplePnts(1e-3, 10, 10);
  expectSamples(aD, aFine, "fine after coarse");
  aD.ComputeSamplePoints();
  EXPECT_TRUE(aD.IsUniformSampling());
  // The default samples keep no points; their points are still the
  // surface's.
  EXPECT_TRUE(aD.SamplePoints3d().empty());
  {
    const int aNU = aD.NbSamplesU();
    TColStd_Array1OfReal aU(1, aNU), aV(1, aD.NbSamplesV());
    aD.UParameters(aU);
    aD.VParameters(aV);
    gp_Pnt2d aP2d;
    gp_Pnt   aP3d;
    aD.SamplePoint(2 + aNU, aP2d, aP3d);
    EXPECT_LE(aP3d.Distance(aFine.S->Value(aU(2), aV(2))), 1e-14);
  }
  aD.SamplePnts(1e-3, 10, 10);
  EXPECT_FALSE(aD.IsUniformSampling());
  expectSamples(aD, aFine, "fine after the default samples");
  aD.Initialize(aS);
  aD.SamplePnts(1e-3, 10, 10);
  expectSamples(aD, aFine, "fine after Initialize");
}

TEST(Adaptor3dHSurfaceTool, SampleCountsFollowTheKindAndTheRange)
{
  const Handle(Adaptor3d_HSurface) aCyl =
    new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp::XOY(), 1.0), 0.0, 2.0 * M_PI, 0.0, 1.0);
  const Standard_Integer aWhole = Adaptor3d_HSurfaceTool::NbSamplesU(aCyl, 0.0, 2.0 * M_PI);
  const Standard_Integer aHalf  = Adaptor3d_HSurfaceTool::NbSamplesU(aCyl, 0.0, M_PI);
  EXPECT_GT(aWhole, aHalf);
  EXPECT_GE(aHalf, 3);
  const Handle(Adaptor3d_HSurface) aBS = new GeomAdaptor_HSurface(patch());
  EXPECT_EQ(Adaptor3d_HSurfaceTool::NbSamplesU(aBS, 0.0, 1.0), 3 * 2);
  EXPECT_EQ(Adaptor3d_HSurfaceTool::GetType(aBS), GeomAbs_BSplineSurface);
  EXPECT_EQ(Adaptor3d_HSurfaceTool::Value(aBS, 0.3, 0.6).Distance(aBS->Value(0.3, 0.6)), 0.0);
}
