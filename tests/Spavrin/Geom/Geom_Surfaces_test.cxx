// Elementary, swept, trimmed and offset surfaces of space: points and
// partial derivatives against the closed forms of their parameterisations
// on right- and left-handed frames, iso curves against the surface,
// reversal and transformation rules, bounds and closedness, and the offset
// against the analytic offset.
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_UndefinedValue.hxx>

#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
const double THE_PI = M_PI;

gp_Ax3 frame(const bool theDirect)
{
  gp_Ax3 aPos(gp_Pnt(0.5, -1.0, 2.0), gp_Dir(0.3, -0.4, 0.8), gp_Dir(1.0, 1.0, 0.0));
  if (!theDirect)
    aPos.YReverse();
  return aPos;
}

void expectNear(const gp_XYZ& theA, const gp_XYZ& theB, const double theTol, const std::string& theWhat)
{
  EXPECT_LE((theA - theB).Modulus(), theTol) << theWhat;
}

// d^k/du^k of cos and sin.
double dcos(const double u, const int k)
{
  return std::cos(u + k * THE_PI / 2);
}
double dsin(const double u, const int k)
{
  return std::sin(u + k * THE_PI / 2);
}

// The closed forms on the stored axes O, X, Y, Z of the frame, with
// E(u) = cos u X + sin u Y: derivative (k, j) of each surface kind.
struct Elementary
{
  std::string          name;
  Handle(Geom_Surface) surface;
  std::function<gp_XYZ(double, double, int, int)> exact;
  double               vMin, vMax;
};

std::vector<Elementary> elementaries(const gp_Ax3& theA)
{
  const gp_XYZ O = theA.Location().XYZ(), X = theA.XDirection().XYZ(), Y = theA.YDirection().XYZ(),
               Z = theA.Direction().XYZ();
  auto E = [=](double u, int k) { return X * dcos(u, k) + Y * dsin(u, k); };
  const double R = 2.0, r = 0.7, A = 0.45;
  std::vector<Elementary> aRes;
  aRes.push_back({"plane", new Geom_Plane(theA),
                  [=](double u, double v, int k, int j) {
                    if (k == 0 && j == 0)
                      return O + X * u + Y * v;
                    return k + j == 1 ? (k == 1 ? X : Y) : gp_XYZ(0, 0, 0);
                  },
                  -2.0, 2.0});
  aRes.push_back({"cylinder", new Geom_CylindricalSurface(theA, R),
                  [=](double u, double v, int k, int j) {
                    if (j == 0)
                      return E(u, k) * R + (k == 0 ? O + Z * v : gp_XYZ(0, 0, 0));
                    return (k == 0 && j == 1) ? Z : gp_XYZ(0, 0, 0);
                  },
                  -2.0, 2.0});
  aRes.push_back({"cone", new Geom_ConicalSurface(theA, A, R),
                  [=](double u, double v, int k, int j) {
                    if (j == 0)
                      return E(u, k) * (R + v * std::sin(A)) + (k == 0 ? O + Z * (v * std::cos(A)) : gp_XYZ(0, 0, 0));
                    if (j == 1)
                      return E(u, k) * std::sin(A) + (k == 0 ? Z * std::cos(A) : gp_XYZ(0, 0, 0));
                    return gp_XYZ(0, 0, 0);
                  },
                  -2.0, 2.0});
  aRes.push_back({"sphere", new Geom_SphericalSurface(theA, R),
                  [=](double u, double v, int k, int j) {
                    return E(u, k) * (R * dcos(v, j)) + (k == 0 ? Z * (R * dsin(v, j)) : gp_XYZ(0, 0, 0))
                           + (k == 0 && j == 0 ? O : gp_XYZ(0, 0, 0));
                  },
                  -THE_PI / 2, THE_PI / 2});
  aRes.push_back({"torus", new Geom_ToroidalSurface(theA, R, r),
                  [=](double u, double v, int k, int j) {
                    return E(u, k) * ((j == 0 ? R : 0.0) + r * dcos(v, j))
                           + (k == 0 ? Z * (r * dsin(v, j)) : gp_XYZ(0, 0, 0))
                           + (k == 0 && j == 0 ? O : gp_XYZ(0, 0, 0));
                  },
                  0.0, 2 * THE_PI});
  return aRes;
}

// The first ten derivatives of a surface: D0 .. D3 in their order.
void allD3(const Geom_Surface& theS, const double u, const double v, gp_XYZ theD[10])
{
  gp_Pnt aP;
  gp_Vec aV[9];
  theS.D3(u, v, aP, aV[0], aV[1], aV[2], aV[3], aV[4], aV[5], aV[6], aV[7], aV[8]);
  theD[0] = aP.XYZ();
  for (int i = 0; i < 9; ++i)
    theD[i + 1] = aV[i].XYZ();
}
// The orders (k, j) of the D3 outputs.
const int THE_ORDERS[10][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {0, 2}, {1, 1}, {3, 0}, {0, 3}, {2, 1}, {1, 2}};

void expectSameDerivatives(const Geom_Surface& theS, const std::function<gp_XYZ(double, double, int, int)>& theExact,
                           const double u, const double v, const double theTol, const std::string& theWhat)
{
  gp_XYZ aD[10];
  allD3(theS, u, v, aD);
  for (int i = 0; i < 10; ++i)
    expectNear(aD[i], theExact(u, v, THE_ORDERS[i][0], THE_ORDERS[i][1]), theTol,
               theWhat + " D(" + std::to_string(THE_ORDERS[i][0]) + "," + std::to_string(THE_ORDERS[i][1]) + ")");
  // D1 and D2 give the same first values as D3.
  gp_Pnt aP;
  gp_Vec aU, aV, aUU, aVV, aUV;
  theS.D2(u, v, aP, aU, aV, aUU, aVV, aUV);
  expectNear(aUV.XYZ(), aD[5], theTol, theWhat + " D2 mixed");
  theS.D1(u, v, aP, aU, aV);
  expectNear(aV.XYZ(), aD[2], theTol, theWhat + " D1 v");
  for (int k = 0; k <= 4; ++k)
    for (int j = 0; k + j <= 4; ++j)
      if (k + j > 0)
        expectNear(theS.DN(u, v, k, j).XYZ(), theExact(u, v, k, j), theTol,
                   theWhat + " DN(" + std::to_string(k) + "," + std::to_string(j) + ")");
}

// Parameters inside the bounds (infinite ones replaced by a window).
std::vector<std::pair<double, double>> grid(const Geom_Surface& theS, const int theN = 6)
{
  double aU1, aU2, aV1, aV2;
  theS.Bounds(aU1, aU2, aV1, aV2);
  aU1 = std::max(aU1, -2.0);
  aU2 = std::min(aU2, 2.0);
  aV1 = std::max(aV1, -2.0);
  aV2 = std::min(aV2, 2.0);
  std::vector<std::pair<double, double>> aRes;
  for (int i = 0; i <= theN; ++i)
    for (int j = 0; j <= theN; ++j)
      aRes.emplace_back(aU1 + (aU2 - aU1) * i / theN, aV1 + (aV2 - aV1) * j / theN);
  return aRes;
}

// A non-planar rational B-spline meridian and profile.
Handle(Geom_BSplineCurve) wavyCurve()
{
  TColgp_Array1OfPnt   aP(1, 5);
  TColStd_Array1OfReal aW(1, 5), aK(1, 3);
  TColStd_Array1OfInteger aM(1, 3);
  aP(1) = gp_Pnt(1.0, 0.0, -1.0);
  aP(2) = gp_Pnt(2.0, 0.5, -0.3);
  aP(3) = gp_Pnt(1.5, -0.2, 0.4);
  aP(4) = gp_Pnt(2.5, 0.1, 1.0);
  aP(5) = gp_Pnt(1.2, 0.0, 1.8);
  aW(1) = 1.0;
  aW(2) = 1.4;
  aW(3) = 0.8;
  aW(4) = 1.1;
  aW(5) = 1.0;
  aK(1) = 0.0;
  aK(2) = 0.6;
  aK(3) = 1.5;
  aM(1) = 4;
  aM(2) = 1;
  aM(3) = 4;
  return new Geom_BSplineCurve(aP, aW, aK, aM, 3);
}

// One surface of each kind, for the rules every surface must follow.
std::vector<Handle(Geom_Surface)> allKinds()
{
  const gp_Ax3 aD = frame(true), anI = frame(false);
  std::vector<Handle(Geom_Surface)> aRes = {
    new Geom_Plane(anI),
    new Geom_CylindricalSurface(aD, 2.0),
    new Geom_ConicalSurface(anI, -0.4, 1.5),
    new Geom_SphericalSurface(anI, 2.0),
    new Geom_ToroidalSurface(aD, 3.0, 1.0),
    new Geom_SurfaceOfRevolution(wavyCurve(), gp_Ax1(gp_Pnt(0, 0, 0.5), gp_Dir(0.1, 0.2, 1.0))),
    new Geom_SurfaceOfLinearExtrusion(wavyCurve(), gp_Dir(0.2, 1.0, 0.3)),
    new Geom_RectangularTrimmedSurface(new Geom_ToroidalSurface(anI, 3.0, 1.0), 1.0, 2.5, -1.0, 0.5),
    new Geom_OffsetSurface(new Geom_SphericalSurface(aD, 2.0), 0.3),
    new Geom_OffsetSurface(new Geom_SurfaceOfRevolution(wavyCurve(), gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))),
                           -0.2)};
  return aRes;
}
} // namespace

TEST(Geom_Surfaces, ElementarySurfacesMatchTheirClosedForms)
{
  for (const bool aDirect : {true, false})
    for (const Elementary& anE : elementaries(frame(aDirect)))
    {
      const std::string aName = anE.name + (aDirect ? " direct" : " indirect");
      // The surface itself, and a trimmed part of it, which keeps the
      // parameterisation.
      const Geom_RectangularTrimmedSurface aTrimmed(anE.surface, -1.0, 1.5, anE.vMin + 0.05, 0.7 * anE.vMax);
      for (const double u : {-0.7, 0.0, 1.3, 4.0})
        for (const double v : {anE.vMin + 0.1, 0.0, 0.6 * anE.vMax})
        {
          expectSameDerivatives(*anE.surface, anE.exact, u, v, 1e-13, aName);
          expectSameDerivatives(aTrimmed, anE.exact, u, v, 1e-13, aName + " trimmed");
        }
      EXPECT_THROW(anE.surface->DN(0.1, 0.1, 0, 0), Standard_RangeError) << aName;
      EXPECT_THROW(anE.surface->DN(0.1, 0.1, -1, 2), Standard_RangeError) << aName;
      EXPECT_EQ(anE.surface->Continuity(), GeomAbs_CN);
      EXPECT_TRUE(anE.surface->IsCNu(9) && anE.surface->IsCNv(9));
    }
}

TEST(Geom_Surfaces, BoundsPeriodsAndClosedness)
{
  const gp_Ax3 anA   = frame(true);
  const double anInf = Precision::Infinite();
  struct Case
  {
    Handle(Geom_Surface) s;
    double               u1, u2, v1, v2;
    bool                 uClosed, vClosed, uPeriodic, vPeriodic;
  };
  const Handle(Geom_Curve) aMeridian = new Geom_Circle(gp_Ax2(gp_Pnt(3, 0, 0), gp_Dir(0, -1, 0), gp_Dir(1, 0, 0)), 1);
  const Case aCases[] = {
    {new Geom_Plane(anA), -anInf, anInf, -anInf, anInf, false, false, false, false},
    {new Geom_CylindricalSurface(anA, 1.0), 0, 2 * THE_PI, -anInf, anInf, true, false, true, false},
    {new Geom_ConicalSurface(anA, 0.3, 1.0), 0, 2 * THE_PI, -anInf, anInf, true, false, true, false},
    {new Geom_SphericalSurface(anA, 1.0), 0, 2 * THE_PI, -THE_PI / 2, THE_PI / 2, true, false, true, false},
    {new Geom_ToroidalSurface(anA, 3.0, 1.0), 0, 2 * THE_PI, 0, 2 * THE_PI, true, true, true, true},
    {new Geom_SurfaceOfRevolution(aMeridian, gp_Ax1()), 0, 2 * THE_PI, 0, 2 * THE_PI, true, true, true, true},
    {new Geom_SurfaceOfRevolution(wavyCurve(), gp_Ax1()), 0, 2 * THE_PI, 0, 1.5, true, false, true, false},
    // A meridian trimmed from a circle: over a whole turn from any start V
    // is periodic; over a half circle (a sphere's) it is bounded to [0, pi]
    // though the circle evaluates past it, and no period moves V there.
    {new Geom_SurfaceOfRevolution(new Geom_TrimmedCurve(aMeridian, 1.0, 1.0 + 2 * THE_PI), gp_Ax1()), 0, 2 * THE_PI,
     1.0, 1.0 + 2 * THE_PI, true, true, true, true},
    {new Geom_SurfaceOfRevolution(new Geom_TrimmedCurve(new Geom_Circle(gp_Ax2(gp::Origin(), gp_Dir(0, -1, 0),
                                                                               gp_Dir(0, 0, 1)),
                                                                        2.0),
                                                        0.0, THE_PI),
                                  gp_Ax1()),
     0, 2 * THE_PI, 0, THE_PI, true, false, true, false},
    {new Geom_SurfaceOfRevolution(new Geom_TrimmedCurve(aMeridian, 0.5, 2.5), gp_Ax1()), 0, 2 * THE_PI, 0.5, 2.5,
     true, false, true, false},
    {new Geom_SurfaceOfLinearExtrusion(aMeridian, gp_Dir(0, 1, 0)), 0, 2 * THE_PI, -anInf, anInf, true, false,
     true, false},
    {new Geom_SurfaceOfLinearExtrusion(wavyCurve(), gp_Dir(0, 1, 0)), 0, 1.5, -anInf, anInf, false, false, false,
     false},
    // A cylinder trimmed to one whole turn is closed; a part of a turn is not.
    {new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(anA, 1.0), 0.0, 2 * THE_PI, -1.0, 1.0), 0,
     2 * THE_PI, -1, 1, true, false, true, false},
    {new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(anA, 1.0), 0.0, 3.0, -1.0, 1.0), 0, 3, -1, 1, false,
     false, true, false},
    {new Geom_RectangularTrimmedSurface(new Geom_SphericalSurface(anA, 1.0), -THE_PI / 2, -0.5, Standard_False), 0, 2 * THE_PI,
     -THE_PI / 2, -0.5, true, false, true, false},
    {new Geom_OffsetSurface(new Geom_ToroidalSurface(anA, 3.0, 1.0), 0.5), 0, 2 * THE_PI, 0, 2 * THE_PI, true, true,
     true, true}};
  for (const Case& aC : aCases)
  {
    const std::string aName = aC.s->DynamicType()->Name();
    double            u1, u2, v1, v2;
    aC.s->Bounds(u1, u2, v1, v2);
    EXPECT_NEAR(u1, aC.u1, 1e-15) << aName;
    EXPECT_NEAR(u2, aC.u2, 1e-15) << aName;
    EXPECT_NEAR(v1, aC.v1, 1e-15) << aName;
    EXPECT_NEAR(v2, aC.v2, 1e-15) << aName;
    EXPECT_EQ(aC.s->IsUClosed(), aC.uClosed) << aName;
    EXPECT_EQ(aC.s->IsVClosed(), aC.vClosed) << aName;
    EXPECT_EQ(aC.s->IsUPeriodic(), aC.uPeriodic) << aName;
    EXPECT_EQ(aC.s->IsVPeriodic(), aC.vPeriodic) << aName;
    if (aC.uPeriodic)
      EXPECT_NEAR(aC.s->UPeriod(), 2 * THE_PI, 1e-15) << aName;
    else
      EXPECT_THROW(aC.s->UPeriod(), Standard_NoSuchObject) << aName;
    if (aC.vPeriodic)
      EXPECT_NEAR(aC.s->VPeriod(), 2 * THE_PI, 1e-15) << aName;
    else
      EXPECT_THROW(aC.s->VPeriod(), Standard_NoSuchObject) << aName;
  }
}

TEST(Geom_Surfaces, SweptSurfacesMatchTheirDefinitions)
{
  // A circle of radius r centred at distance R from the axis, in a plane of
  // the axis, turned about it: the torus.
  const gp_Ax3 anA = frame(true);
  const double R = 3.0, r = 1.0;
  const gp_Pnt aCentre(anA.Location().XYZ() + anA.XDirection().XYZ() * R);
  const Handle(Geom_Circle) aMeridian =
    new Geom_Circle(gp_Ax2(aCentre, gp_Dir(anA.XDirection().XYZ().Crossed(anA.Direction().XYZ())), anA.XDirection()), r);
  Geom_SurfaceOfRevolution aRev(aMeridian, anA.Axis());
  // The closed form of the torus of radii (3, 1) on the same frame.
  auto torus = [&](double u, double v, int k, int j) {
    const gp_XYZ X = anA.XDirection().XYZ(), Y = anA.YDirection().XYZ(), Z = anA.Direction().XYZ();
    const gp_XYZ E = X * dcos(u, k) + Y * dsin(u, k);
    return E * ((j == 0 ? R : 0.0) + r * dcos(v, j)) + (k == 0 ? Z * (r * dsin(v, j)) : gp_XYZ(0, 0, 0))
           + (k == 0 && j == 0 ? anA.Location().XYZ() : gp_XYZ(0, 0, 0));
  };
  for (const double u : {0.0, 1.1, 4.5})
    for (const double v : {0.3, 2.0, 5.5})
      expectSameDerivatives(aRev, torus, u, v, 1e-13, "revolved circle");

  // Any meridian: the point is the meridian's point turned by U, the U
  // derivative is D ^ (P - axis), the V derivative the turned tangent.
  const gp_Ax1 anAxis(gp_Pnt(0.3, -0.2, 0.1), gp_Dir(0.2, 0.1, 1.0));
  const Handle(Geom_BSplineCurve) aC = wavyCurve();
  Geom_SurfaceOfRevolution aRevC(aC, anAxis);
  for (const double u : {0.0, 0.8, 3.9})
    for (const double v : {0.0, 0.7, 1.5})
    {
      gp_Trsf aRot;
      aRot.SetRotation(anAxis, u);
      gp_Pnt aCP;
      gp_Vec aCV;
      aC->D1(v, aCP, aCV);
      gp_Pnt aP;
      gp_Vec aDU, aDV;
      aRevC.D1(u, v, aP, aDU, aDV);
      expectNear(aP.XYZ(), aCP.Transformed(aRot).XYZ(), 1e-14, "revolution D0");
      expectNear(aDU.XYZ(), anAxis.Direction().XYZ().Crossed(aP.XYZ() - anAxis.Location().XYZ()), 1e-14,
                 "revolution D1U");
      expectNear(aDV.XYZ(), aCV.Transformed(aRot).XYZ(), 1e-13, "revolution D1V");
    }
  // A grid of points (meridian once per V, rotation once per U) gives the
  // points of D0, row by row in U.
  const double aGridU[3] = {0.0, 0.8, 3.9}, aGridV[4] = {0.0, 0.3, 0.7, 1.5};
  gp_Pnt       aGrid[12];
  aRevC.D0Grid(aGridU, 3, aGridV, 4, aGrid);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j)
      EXPECT_EQ(aGrid[i * 4 + j].Distance(aRevC.Value(aGridU[i], aGridV[j])), 0.0) << i << " " << j;

  // Extrusion: profile point moved along the direction, derivatives those of
  // the profile in U and the direction in V.
  const gp_Dir aDir(0.2, 1.0, 0.3);
  Geom_SurfaceOfLinearExtrusion anExt(aC, aDir);
  auto extruded = [&](double u, double v, int k, int j) {
    if (j == 0)
      return k == 0 ? aC->Value(u).XYZ() + aDir.XYZ() * v : aC->DN(u, k).XYZ();
    return (k == 0 && j == 1) ? aDir.XYZ() : gp_XYZ(0, 0, 0);
  };
  for (const double u : {0.0, 0.8, 1.4})
    for (const double v : {-1.0, 2.0})
      expectSameDerivatives(anExt, extruded, u, v, 1e-11, "extrusion");
}

TEST(Geom_Surfaces, IsoCurvesLieOnTheSurface)
{
  std::vector<Handle(Geom_Surface)> aKinds = allKinds();
  for (const Handle(Geom_Surface)& aS : aKinds)
  {
    const std::string aName = aS->DynamicType()->Name();
    const auto        aGrid = grid(*aS, 4);
    for (const auto& aUV : aGrid)
    {
      const Handle(Geom_Curve) aUIso = aS->UIso(aUV.first);
      const Handle(Geom_Curve) aVIso = aS->VIso(aUV.second);
      if (aS->IsKind(STANDARD_TYPE(Geom_OffsetSurface))
          && Handle(Geom_OffsetSurface)::DownCast(aS)->Surface().IsNull())
      {
        // No equivalent basic surface: no iso curves.
        EXPECT_TRUE(aUIso.IsNull() && aVIso.IsNull()) << aName;
        continue;
      }
      ASSERT_FALSE(aUIso.IsNull()) << aName;
      ASSERT_FALSE(aVIso.IsNull()) << aName;
      // U iso parameterised by V, V iso by U.
      expectNear(aUIso->Value(aUV.second).XYZ(), aS->Value(aUV.first, aUV.second).XYZ(), 1e-12, aName + " UIso");
      expectNear(aVIso->Value(aUV.first).XYZ(), aS->Value(aUV.first, aUV.second).XYZ(), 1e-12, aName + " VIso");
    }
  }
  // A parallel through a point of the axis is a circle of radius 0.
  Geom_SurfaceOfRevolution aRev(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 1)), gp_Ax1());
  const Handle(Geom_Circle) aPole = Handle(Geom_Circle)::DownCast(aRev.VIso(0.0));
  ASSERT_FALSE(aPole.IsNull());
  EXPECT_EQ(aPole->Radius(), 0.0);
}

TEST(Geom_Surfaces, ReversalMapsPointsToReversedParameters)
{
  for (const Handle(Geom_Surface)& aS : allKinds())
  {
    const std::string          aName = aS->DynamicType()->Name();
    const Handle(Geom_Surface) aU = aS->UReversed();
    const Handle(Geom_Surface) aV = aS->VReversed();
    for (const auto& aUV : grid(*aS, 4))
    {
      const gp_XYZ aP = aS->Value(aUV.first, aUV.second).XYZ();
      expectNear(aU->Value(aS->UReversedParameter(aUV.first), aUV.second).XYZ(), aP, 1e-12, aName + " U");
      expectNear(aV->Value(aUV.first, aS->VReversedParameter(aUV.second)).XYZ(), aP, 1e-12, aName + " V");
    }
    // The bounds of the reversed surface are the reversed bounds.
    double u1, u2, v1, v2, ru1, ru2, rv1, rv2;
    aS->Bounds(u1, u2, v1, v2);
    aU->Bounds(ru1, ru2, rv1, rv2);
    if (!Precision::IsInfinite(u1))
    {
      EXPECT_NEAR(std::min(aS->UReversedParameter(u1), aS->UReversedParameter(u2)), ru1, 1e-13) << aName;
    }
  }
}

TEST(Geom_Surfaces, TransformationsMovePointsAndParameters)
{
  std::vector<gp_Trsf> aTrsfs(4);
  aTrsfs[0].SetRotation(gp_Ax1(gp_Pnt(1, 1, 0), gp_Dir(0, 1, 1)), 0.7);
  aTrsfs[1].SetMirror(gp_Pnt(0.5, 0.0, 1.0));
  aTrsfs[2].SetMirror(gp_Ax2(gp_Pnt(0.0, 1.0, 0.0), gp_Dir(1.0, 1.0, 0.0)));
  aTrsfs[3].SetScale(gp_Pnt(1.0, 2.0, 3.0), -2.5);
  for (const gp_Trsf& aT : aTrsfs)
    for (const Handle(Geom_Surface)& aS : allKinds())
    {
      const std::string          aName = aS->DynamicType()->Name();
      const Handle(Geom_Surface) aM    = Handle(Geom_Surface)::DownCast(aS->Transformed(aT));
      const gp_GTrsf2d           aPT   = aS->ParametricTransformation(aT);
      for (const auto& aUV : grid(*aS, 4))
      {
        double u = aUV.first, v = aUV.second;
        aS->TransformParameters(u, v, aT);
        gp_XY aXY(aUV.first, aUV.second);
        aPT.Transforms(aXY);
        EXPECT_NEAR(aXY.X(), u, 1e-13) << aName;
        EXPECT_NEAR(aXY.Y(), v, 1e-13) << aName;
        expectNear(aM->Value(u, v).XYZ(), aS->Value(aUV.first, aUV.second).Transformed(aT).XYZ(), 1e-11, aName);
      }
      // The moved copy has the moved bounds.
      double u1, u2, v1, v2;
      aM->Bounds(u1, u2, v1, v2);
      EXPECT_LT(u1, u2) << aName;
      EXPECT_LT(v1, v2) << aName;
    }
}

TEST(Geom_Surfaces, ConstructionRules)
{
  const gp_Ax3 anA = frame(false);
  EXPECT_THROW(Geom_CylindricalSurface(anA, -1.0), Standard_ConstructionError);
  EXPECT_THROW(Geom_SphericalSurface(anA, -1.0), Standard_ConstructionError);
  EXPECT_THROW(Geom_ConicalSurface(anA, 0.0, 1.0), Standard_ConstructionError);
  EXPECT_THROW(Geom_ConicalSurface(anA, THE_PI / 2, 1.0), Standard_ConstructionError);
  EXPECT_THROW(Geom_ConicalSurface(anA, 0.3, -1.0), Standard_ConstructionError);
  EXPECT_THROW(Geom_ToroidalSurface(anA, 1.0, -0.5), Standard_ConstructionError);
  Geom_ConicalSurface aCone(anA, -0.4, 1.0);
  EXPECT_EQ(aCone.SemiAngle(), -0.4);
  EXPECT_NEAR(aCone.Cone().Apex().Distance(anA.Location()), 1.0 / std::tan(0.4), 1e-14);
  // The plane's coefficients describe it.
  Geom_Plane aPlane(anA);
  double     a, b, c, d;
  aPlane.Coefficients(a, b, c, d);
  for (const auto& aUV : grid(aPlane, 3))
  {
    const gp_Pnt aP = aPlane.Value(aUV.first, aUV.second);
    EXPECT_NEAR(a * aP.X() + b * aP.Y() + c * aP.Z() + d, 0.0, 1e-14);
  }
}

TEST(Geom_Surfaces, RectangularTrimmedSurface)
{
  const Handle(Geom_CylindricalSurface) aCyl = new Geom_CylindricalSurface(frame(true), 2.0);
  // Periodic U: brought into the period; the point at the given U is kept.
  Geom_RectangularTrimmedSurface aT(aCyl, -1.0, 1.0, 0.0, 3.0);
  double u1, u2, v1, v2;
  aT.Bounds(u1, u2, v1, v2);
  EXPECT_NEAR(u1, 2 * THE_PI - 1.0, 1e-15);
  EXPECT_NEAR(u2, 2 * THE_PI + 1.0, 1e-15);
  EXPECT_EQ(v1, 0.0);
  EXPECT_EQ(v2, 3.0);
  EXPECT_TRUE(aT.IsUPeriodic());
  EXPECT_FALSE(aT.IsUClosed());

  // The other sense in V: the basis is reversed, the same points covered.
  Geom_RectangularTrimmedSurface aS(aCyl, 0.5, 2.0, 1.0, 2.0, Standard_True, Standard_False);
  aS.Bounds(u1, u2, v1, v2);
  EXPECT_EQ(v1, -2.0);
  EXPECT_EQ(v2, -1.0);
  expectNear(aS.Value(1.0, -1.5).XYZ(), aCyl->Value(1.0, 1.5).XYZ(), 1e-14, "reversed sense");

  // One direction trimmed, the other keeps the basis bounds; trimming a
  // trimmed surface takes its basis and keeps the earlier bounds.
  Geom_RectangularTrimmedSurface aV(aCyl, -1.0, 1.0, Standard_False);
  aV.Bounds(u1, u2, v1, v2);
  EXPECT_EQ(u1, 0.0);
  EXPECT_NEAR(u2, 2 * THE_PI, 1e-15);
  EXPECT_EQ(v1, -1.0);
  EXPECT_TRUE(aV.IsUClosed());
  Geom_RectangularTrimmedSurface aVU(new Geom_RectangularTrimmedSurface(aV), 0.5, 1.5, Standard_True);
  EXPECT_TRUE(aVU.BasisSurface()->IsKind(STANDARD_TYPE(Geom_CylindricalSurface)));
  aVU.Bounds(u1, u2, v1, v2);
  EXPECT_EQ(u1, 0.5);
  EXPECT_EQ(u2, 1.5);
  EXPECT_EQ(v1, -1.0);
  EXPECT_EQ(v2, 1.0);
  // Beyond the trimmed surface given as basis: refused.
  EXPECT_THROW(Geom_RectangularTrimmedSurface(new Geom_RectangularTrimmedSurface(aV), 0.0, 2.0, Standard_False),
               Standard_ConstructionError);

  // The iso curves are restricted to the other direction's bounds.
  const Handle(Geom_TrimmedCurve) anIso = Handle(Geom_TrimmedCurve)::DownCast(aT.UIso(0.3));
  ASSERT_FALSE(anIso.IsNull());
  EXPECT_EQ(anIso->FirstParameter(), 0.0);
  EXPECT_EQ(anIso->LastParameter(), 3.0);

  EXPECT_THROW(Geom_RectangularTrimmedSurface(aCyl, 1.0, 1.0, 0.0, 1.0), Standard_ConstructionError);
  const Handle(Geom_SphericalSurface) aSph = new Geom_SphericalSurface(frame(true), 1.0);
  EXPECT_THROW(Geom_RectangularTrimmedSurface(aSph, 0.0, 1.0, -2.0, 0.0), Standard_ConstructionError);
  // A refused SetTrim leaves the surface as it was.
  Geom_RectangularTrimmedSurface aR(aSph, 0.0, 1.0, -1.0, 0.0);
  EXPECT_THROW(aR.SetTrim(0.0, 1.0, 0.0, 2.0), Standard_ConstructionError);
  aR.Bounds(u1, u2, v1, v2);
  EXPECT_EQ(v1, -1.0);
  EXPECT_EQ(v2, 0.0);

  // Copy is deep.
  const Handle(Geom_RectangularTrimmedSurface) aCopy = Handle(Geom_RectangularTrimmedSurface)::DownCast(aR.Copy());
  ASSERT_FALSE(aCopy.IsNull());
  EXPECT_NE(aCopy->BasisSurface().get(), aR.BasisSurface().get());
}

TEST(Geom_Surfaces, OffsetSurfaceMatchesTheAnalyticOffset)
{
  const double R = 2.0, d = 0.5;
  for (const bool aDirect : {true, false})
  {
    const gp_Ax3 anA = frame(aDirect);
    // The normal of the parameterisation points outwards on a right-handed
    // frame and inwards on a left-handed one: the offset sphere has radius
    // R + d or R - d, with the same parameters.
    const double aR2 = aDirect ? R + d : R - d;
    Geom_OffsetSurface anO(new Geom_SphericalSurface(anA, R), d);
    auto exact = [&](double u, double v, int k, int j) {
      // The sphere of radius aR2 on the same frame.
      const gp_XYZ X = anA.XDirection().XYZ(), Y = anA.YDirection().XYZ(), Z = anA.Direction().XYZ();
      const gp_XYZ E = X * dcos(u, k) + Y * dsin(u, k);
      return E * (aR2 * dcos(v, j)) + (k == 0 ? Z * (aR2 * dsin(v, j)) : gp_XYZ(0, 0, 0))
             + (k == 0 && j == 0 ? anA.Location().XYZ() : gp_XYZ(0, 0, 0));
    };
    const std::string aName = aDirect ? "offset sphere direct" : "offset sphere indirect";
    for (const double u : {0.0, 1.2, 4.0})
      for (const double v : {-1.2, 0.0, 0.9})
        expectSameDerivatives(anO, exact, u, v, 1e-12, aName);
    // At the poles the normal is the limit one: the point and derivatives
    // are still those of the offset sphere.
    for (const double v : {THE_PI / 2, -THE_PI / 2})
      for (const double u : {0.0, 2.0})
      {
        gp_Pnt aP;
        gp_Vec aDU, aDV, aDUU, aDVV, aDUV;
        anO.D2(u, v, aP, aDU, aDV, aDUU, aDVV, aDUV);
        expectNear(aP.XYZ(), exact(u, v, 0, 0), 1e-12, aName + " pole D0");
        expectNear(aDV.XYZ(), exact(u, v, 0, 1), 1e-9, aName + " pole D1V");
        expectNear(aDU.XYZ(), exact(u, v, 1, 0), 1e-9, aName + " pole D1U");
        expectNear(aDVV.XYZ(), exact(u, v, 0, 2), 1e-8, aName + " pole D2V");
      }
    // The equivalent surface is that sphere.
    const Handle(Geom_SphericalSurface) anEq = Handle(Geom_SphericalSurface)::DownCast(anO.Surface());
    ASSERT_FALSE(anEq.IsNull());
    EXPECT_NEAR(anEq->Radius(), aR2, 1e-15);
  }

  // An offset of a surface of revolution whose meridian is a circle: the
  // general evaluation, against the torus of minor radius r + d.
  {
    const gp_Ax3 anA = frame(true);
    const double aMaj = 3.0, r = 1.0;
    const gp_Pnt aCentre(anA.Location().XYZ() + anA.XDirection().XYZ() * aMaj);
    const Handle(Geom_Circle) aMeridian = new Geom_Circle(
      gp_Ax2(aCentre, gp_Dir(anA.XDirection().XYZ().Crossed(anA.Direction().XYZ())), anA.XDirection()), r);
    Geom_OffsetSurface anO(new Geom_SurfaceOfRevolution(aMeridian, anA.Axis()), d);
    EXPECT_TRUE(anO.Surface().IsNull());
    const gp_XYZ X = anA.XDirection().XYZ(), Y = anA.YDirection().XYZ(), Z = anA.Direction().XYZ();
    // The revolved circle runs with its normal pointing into the tube or out
    // of it; the offset tube has minor radius r + s d, s = +-1 read from the
    // parameterisation's normal at one point.
    gp_Pnt aP0;
    gp_Vec aU0, aV0;
    anO.BasisSurface()->D1(0.0, 0.0, aP0, aU0, aV0);
    const double s  = aU0.Crossed(aV0).Dot(gp_Vec(X)) > 0 ? 1.0 : -1.0;
    const double r2 = r + s * d;
    auto exact = [&](double u, double v, int k, int j) {
      const gp_XYZ E = X * dcos(u, k) + Y * dsin(u, k);
      return E * ((j == 0 ? aMaj : 0.0) + r2 * dcos(v, j)) + (k == 0 ? Z * (r2 * dsin(v, j)) : gp_XYZ(0, 0, 0))
             + (k == 0 && j == 0 ? anA.Location().XYZ() : gp_XYZ(0, 0, 0));
    };
    for (const double u : {0.0, 1.2, 4.0})
      for (const double v : {0.3, 2.0, 5.0})
        expectSameDerivatives(anO, exact, u, v, 1e-12, "offset revolved circle");
  }

  // Equivalent surfaces of the other elementary kinds, compared point by
  // point with the offset.
  for (const bool aDirect : {true, false})
  {
    const gp_Ax3 anA = frame(aDirect);
    const std::vector<Handle(Geom_Surface)> aBases = {new Geom_Plane(anA), new Geom_CylindricalSurface(anA, R),
                                                      new Geom_ConicalSurface(anA, 0.4, R),
                                                      new Geom_ToroidalSurface(anA, 3.0, 1.0),
                                                      new Geom_RectangularTrimmedSurface(
                                                        new Geom_CylindricalSurface(anA, R), 0.0, 2.0, -1.0, 1.0)};
    for (const Handle(Geom_Surface)& aB : aBases)
    {
      Geom_OffsetSurface         anO(aB, 0.3);
      const Handle(Geom_Surface) anEq = anO.Surface();
      ASSERT_FALSE(anEq.IsNull()) << aB->DynamicType()->Name();
      EXPECT_EQ(anEq->DynamicType(), aB->DynamicType());
      for (const auto& aUV : grid(*aB, 3))
        expectNear(anEq->Value(aUV.first, aUV.second).XYZ(), anO.Value(aUV.first, aUV.second).XYZ(), 1e-13,
                   std::string("equivalent ") + aB->DynamicType()->Name());
    }
    // An offset that turns the surface inside out has no equivalent.
    EXPECT_TRUE(Geom_OffsetSurface(new Geom_SphericalSurface(anA, R), aDirect ? -3.0 : 3.0).Surface().IsNull());
  }

  // No normal anywhere: a line extruded along itself.
  Geom_OffsetSurface aFlat(new Geom_SurfaceOfLinearExtrusion(new Geom_Line(gp_Pnt(), gp_Dir(1, 0, 0)),
                                                             gp_Dir(1, 0, 0)),
                           1.0);
  gp_Pnt aP;
  EXPECT_THROW(aFlat.D0(0.5, 0.5, aP), Geom_UndefinedValue);

  // The offset follows the reversal and a mirror of its basis.
  Geom_OffsetSurface anO(new Geom_SphericalSurface(frame(true), R), d);
  const Handle(Geom_Surface) aM = Handle(Geom_Surface)::DownCast(anO.Mirrored(gp_Ax2()));
  EXPECT_NEAR(aM->Value(0.3, 0.2).Distance(anO.Value(0.3, 0.2).Mirrored(gp_Ax2())), 0.0, 1e-13);
  anO.UReverse();
  EXPECT_EQ(anO.Offset(), -d);
}
