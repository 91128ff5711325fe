// 3D curves of parameter curves that run along an iso line of their surface
// (exact iso curves, checked against the closed form of the surface), and
// of curves far from the origin.
#include "../MendoraTestShapes.hxx"

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <ShapeBuild_Edge.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <cmath>
#include <functional>
#include <string>

namespace
{
TopoDS_Face faceOn(const Handle(Geom_Surface)& theS)
{
  TopoDS_Face aF;
  BRep_Builder().MakeFace(aF, theS, 1.0e-7);
  return aF;
}

// S(u, v) = (u, v, u^2) on [0, 1] x [0, 1]: quadratic in u, linear in v.
Handle(Geom_Surface) parabolicSheet()
{
  TColgp_Array2OfPnt aPoles(1, 3, 1, 2);
  for (int j = 1; j <= 2; ++j)
  {
    const double v = j - 1;
    aPoles(1, j)   = gp_Pnt(0.0, v, 0.0);
    aPoles(2, j)   = gp_Pnt(0.5, v, 0.0);
    aPoles(3, j)   = gp_Pnt(1.0, v, 1.0);
  }
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aUMults(1, 2), aVMults(1, 2);
  aUMults.Init(3);
  aVMults.Init(2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aUMults, aVMults, 2, 1);
}

// A degree-1 parameter curve through theUV at the knots theKnots.
Handle(Geom2d_Curve) polyline(const std::vector<gp_Pnt2d>& theUV, const std::vector<double>& theKnots)
{
  const int               aNb = static_cast<int>(theUV.size());
  TColgp_Array1OfPnt2d    aPoles(1, aNb);
  TColStd_Array1OfReal    aKnots(1, aNb);
  TColStd_Array1OfInteger aMults(1, aNb);
  aMults.Init(1);
  for (int i = 1; i <= aNb; ++i)
  {
    aPoles(i) = theUV[i - 1];
    aKnots(i) = theKnots[i - 1];
  }
  aMults(1) = aMults(aNb) = 2;
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
}

struct IsoCase
{
  std::string                         Name;
  Handle(Geom_Surface)                Surface;
  Handle(Geom2d_Curve)                PCurve;
  double                              First, Last;
  const Handle(Standard_Type)         Kind; // of the 3D curve built, null for any
  std::function<gp_Pnt(double)>       Expected;
};
} // namespace

TEST(ShapeBuild_Edge, BuildCurve3dAlongAnIsoLineGivesTheIsoCurveInTheParameterCurvesParameter)
{
  const double R = 2.0, r = 0.5;
  const gp_Ax3 anAx(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  const IsoCase aCases[] = {
    // u = 0.3 run backwards along v: the straight line (0.3, 0.9 - t, 0.09).
    {"sheet, u fixed, reversed", parabolicSheet(), new Geom2d_Line(gp_Pnt2d(0.3, 0.9), gp_Dir2d(0, -1)), 0.1, 0.6,
     nullptr, [](double t) { return gp_Pnt(0.3, 0.9 - t, 0.09); }},
    // v = 0.4 along u from 0.2: the parabola (u, 0.4, u^2).
    {"sheet, v fixed", parabolicSheet(), new Geom2d_Line(gp_Pnt2d(0.2, 0.4), gp_Dir2d(1, 0)), 0.0, 0.5, nullptr,
     [](double t) { return gp_Pnt(0.2 + t, 0.4, (0.2 + t) * (0.2 + t)); }},
    // Evenly spaced poles on v = 0.5 over knots 2, 3, 4: u = 0.1 + 0.4 (t - 2).
    {"sheet, straight polyline", parabolicSheet(),
     polyline({gp_Pnt2d(0.1, 0.5), gp_Pnt2d(0.5, 0.5), gp_Pnt2d(0.9, 0.5)}, {2.0, 3.0, 4.0}), 2.0, 4.0, nullptr,
     [](double t) {
       const double u = 0.1 + 0.4 * (t - 2.0);
       return gp_Pnt(u, 0.5, u * u);
     }},
    // Unevenly spaced poles: not a straight run, the surface still followed.
    {"sheet, bent polyline", parabolicSheet(),
     polyline({gp_Pnt2d(0.1, 0.5), gp_Pnt2d(0.7, 0.5), gp_Pnt2d(0.9, 0.5)}, {0.0, 1.0, 2.0}), 0.0, 2.0, nullptr,
     [](double t) {
       const double u = t <= 1.0 ? 0.1 + 0.6 * t : 0.7 + 0.2 * (t - 1.0);
       return gp_Pnt(u, 0.5, u * u);
     }},
    // The meridian u = 1 of a sphere, v = 1.2 - t.
    {"sphere meridian, reversed", new Geom_SphericalSurface(anAx, R),
     new Geom2d_Line(gp_Pnt2d(1.0, 1.2), gp_Dir2d(0, -1)), 0.0, 2.5, STANDARD_TYPE(Geom_Circle),
     [&](double t) {
       const double v = 1.2 - t;
       return gp_Pnt(1 + R * std::cos(v) * std::cos(1.0), 2 + R * std::cos(v) * std::sin(1.0), 3 + R * std::sin(v));
     }},
    // The parallel v = 0.7 of a torus, u = t - 4 (a shifted range).
    {"torus parallel, shifted", new Geom_ToroidalSurface(anAx, R, r),
     new Geom2d_Line(gp_Pnt2d(-4.0, 0.7), gp_Dir2d(1, 0)), 1.0, 6.0, STANDARD_TYPE(Geom_Circle),
     [&](double t) {
       const double u = t - 4.0, w = R + r * std::cos(0.7);
       return gp_Pnt(1 + w * std::cos(u), 2 + w * std::sin(u), 3 + r * std::sin(0.7));
     }},
    // A ruling of a cylinder, downwards: the line (R cos 0.5, R sin 0.5, 4 - t).
    {"cylinder ruling, reversed", new Geom_CylindricalSurface(anAx, R),
     new Geom2d_Line(gp_Pnt2d(0.5, 4.0), gp_Dir2d(0, -1)), -1.0, 3.0, STANDARD_TYPE(Geom_Line),
     [&](double t) { return gp_Pnt(1 + R * std::cos(0.5), 2 + R * std::sin(0.5), 3 + 4.0 - t); }},
    // A circle of a cylinder, clockwise: u = 2 - t at height 1.5.
    {"cylinder circle, reversed", new Geom_CylindricalSurface(anAx, R),
     new Geom2d_Line(gp_Pnt2d(2.0, 1.5), gp_Dir2d(-1, 0)), 0.5, 5.0, STANDARD_TYPE(Geom_Circle),
     [&](double t) { return gp_Pnt(1 + R * std::cos(2.0 - t), 2 + R * std::sin(2.0 - t), 4.5); }},
  };
  const ShapeBuild_Edge aBuild;
  for (const IsoCase& aCase : aCases)
  {
    TopoDS_Edge anEdge;
    aBuild.MakeEdge(anEdge, aCase.PCurve, faceOn(aCase.Surface), aCase.First, aCase.Last);
    ASSERT_TRUE(aBuild.BuildCurve3d(anEdge, 1.0e-7)) << aCase.Name;
    Standard_Real            aF = 0.0, aL = 0.0;
    const Handle(Geom_Curve) aC = BRep_Tool::Curve(anEdge, aF, aL);
    ASSERT_FALSE(aC.IsNull()) << aCase.Name;
    EXPECT_EQ(aF, aCase.First) << aCase.Name;
    EXPECT_EQ(aL, aCase.Last) << aCase.Name;
    if (!aCase.Kind.IsNull())
    {
      EXPECT_TRUE(aC->IsKind(aCase.Kind)) << aCase.Name << ": " << aC->DynamicType()->Name();
    }
    double aMax = 0.0;
    for (int i = 0; i <= 100; ++i)
    {
      const double t = aF + (aL - aF) * i / 100;
      aMax           = std::max(aMax, aC->Value(t).Distance(aCase.Expected(t)));
    }
    EXPECT_LE(aMax, 1.0e-7) << aCase.Name;
    EXPECT_LE(BRep_Tool::Tolerance(anEdge), 1.05e-7) << aCase.Name;
  }
}

TEST(ShapeBuild_Edge, BuildCurve3dFarFromTheOriginStopsAtWhatRoundingLetsItCertify)
{
  // The helix u = t, v = t / 2 on the cylinder of radius 300 about an axis
  // 3e6 away from the origin, asked at tolerance 0: every coordinate's
  // rounding is some 1e-10, so the approximation cannot certify 1e-7 and
  // must not cut itself into its last segment trying.
  const double R = 300.0, X0 = 3.0e6;
  TopoDS_Edge  aHelix;
  const ShapeBuild_Edge aBuild;
  aBuild.MakeEdge(aHelix, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(gp_Vec2d(1, 0.5))),
                  faceOn(new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(X0, 0, 0), gp_Dir(0, 0, 1)), R)), 0.0, 5.0);
  ASSERT_TRUE(aBuild.BuildCurve3d(aHelix, 0.0));
  Standard_Real                   aF = 0.0, aL = 0.0;
  const Handle(Geom_BSplineCurve) aH = Handle(Geom_BSplineCurve)::DownCast(BRep_Tool::Curve(aHelix, aF, aL));
  ASSERT_FALSE(aH.IsNull());
  EXPECT_LT(aH->NbPoles(), 100);
  const double aSpeed = std::sqrt(1.25);
  double       aMax   = 0.0;
  for (int i = 0; i <= 500; ++i)
  {
    const double s = aF + (aL - aF) * i / 500, t = s / aSpeed;
    aMax = std::max(aMax, aH->Value(s).Distance(gp_Pnt(X0 + R * std::cos(t), R * std::sin(t), t / 2)));
  }
  EXPECT_LE(aMax, BRep_Tool::Tolerance(aHelix));
  EXPECT_LE(BRep_Tool::Tolerance(aHelix), 1.0e-5);
}
