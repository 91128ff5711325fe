// Points, partial derivatives, parameters and iso curves of the elementary
// surfaces on direct and indirect frames, checked against the surfaces'
// geometry, finite differences and nearest points found by sampling.
#include <ElSLib.hxx>
#include <ElCLib.hxx>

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

void local(const gp_Ax3& theA, const gp_Pnt& theP, double& theX, double& theY, double& theZ)
{
  const gp_XYZ aD = theP.XYZ() - theA.Location().XYZ();
  theX            = aD.Dot(theA.XDirection().XYZ());
  theY            = aD.Dot(theA.YDirection().XYZ());
  theZ            = aD.Dot(theA.Direction().XYZ());
}

// A surface seen as functions of (U, V).
struct Surface
{
  std::string                                                       name;
  std::function<gp_Pnt(double, double)>                             value;
  std::function<gp_Vec(double, double, int, int)>                   dn;
  std::function<void(const gp_Pnt&, double&, double&)>              parameters;
  std::function<void(double, double, gp_Pnt&, gp_Vec&, gp_Vec&)>    d1;
  double                                                            vMin, vMax;
};

const double R  = 2.0;  // cylinder, sphere, cone reference radius, torus major
const double r  = 0.75; // torus minor
const double A  = 0.5;  // cone semi-angle
const double An = -0.4; // a cone opening downwards

std::vector<Surface> surfaces(const gp_Ax3& thePos)
{
  const gp_Pln      aPln(thePos);
  const gp_Cylinder aCyl(thePos, R);
  const gp_Cone     aCone(thePos, A, R);
  const gp_Cone     aConeN(thePos, An, 1.0);
  const gp_Sphere   aSph(thePos, R);
  const gp_Torus    aTor(thePos, R, r);
  std::vector<Surface> aRes;
  aRes.push_back({"plane", [=](double u, double v) { return ElSLib::Value(u, v, aPln); },
                  [=](double u, double v, int i, int j) { return ElSLib::DN(u, v, aPln, i, j); },
                  [=](const gp_Pnt& p, double& u, double& v) { ElSLib::Parameters(aPln, p, u, v); },
                  [=](double u, double v, gp_Pnt& p, gp_Vec& a, gp_Vec& b) { ElSLib::D1(u, v, aPln, p, a, b); },
                  -3.0, 3.0});
  aRes.push_back({"cylinder", [=](double u, double v) { return ElSLib::Value(u, v, aCyl); },
                  [=](double u, double v, int i, int j) { return ElSLib::DN(u, v, aCyl, i, j); },
                  [=](const gp_Pnt& p, double& u, double& v) { ElSLib::Parameters(aCyl, p, u, v); },
                  [=](double u, double v, gp_Pnt& p, gp_Vec& a, gp_Vec& b) { ElSLib::D1(u, v, aCyl, p, a, b); },
                  -3.0, 3.0});
  // Both nappes: the apex is at v = -R / sin A, about -4.17.
  aRes.push_back({"cone", [=](double u, double v) { return ElSLib::Value(u, v, aCone); },
                  [=](double u, double v, int i, int j) { return ElSLib::DN(u, v, aCone, i, j); },
                  [=](const gp_Pnt& p, double& u, double& v) { ElSLib::Parameters(aCone, p, u, v); },
                  [=](double u, double v, gp_Pnt& p, gp_Vec& a, gp_Vec& b) { ElSLib::D1(u, v, aCone, p, a, b); },
                  -8.0, 3.0});
  aRes.push_back({"cone-", [=](double u, double v) { return ElSLib::Value(u, v, aConeN); },
                  [=](double u, double v, int i, int j) { return ElSLib::DN(u, v, aConeN, i, j); },
                  [=](const gp_Pnt& p, double& u, double& v) { ElSLib::Parameters(aConeN, p, u, v); },
                  [=](double u, double v, gp_Pnt& p, gp_Vec& a, gp_Vec& b) { ElSLib::D1(u, v, aConeN, p, a, b); },
                  -3.0, 5.0});
  aRes.push_back({"sphere", [=](double u, double v) { return ElSLib::Value(u, v, aSph); },
                  [=](double u, double v, int i, int j) { return ElSLib::DN(u, v, aSph, i, j); },
                  [=](const gp_Pnt& p, double& u, double& v) { ElSLib::Parameters(aSph, p, u, v); },
                  [=](double u, double v, gp_Pnt& p, gp_Vec& a, gp_Vec& b) { ElSLib::D1(u, v, aSph, p, a, b); },
                  -THE_PI / 2, THE_PI / 2});
  aRes.push_back({"torus", [=](double u, double v) { return ElSLib::Value(u, v, aTor); },
                  [=](double u, double v, int i, int j) { return ElSLib::DN(u, v, aTor, i, j); },
                  [=](const gp_Pnt& p, double& u, double& v) { ElSLib::Parameters(aTor, p, u, v); },
                  [=](double u, double v, gp_Pnt& p, gp_Vec& a, gp_Vec& b) { ElSLib::D1(u, v, aTor, p, a, b); },
                  0.0, 2.0 * THE_PI});
  return aRes;
}

bool isPeriodicU(const std::string& theName)
{
  return theName != "plane";
}
} // namespace

TEST(ElSLib_Values, GeometryOnDirectAndIndirectFrames)
{
  for (const bool aDirect : {true, false})
  {
    const gp_Ax3 aPos = frame(aDirect);
    // Seen from +Z, U turns counter-clockwise on a direct frame and clockwise
    // on an indirect one: the point at U = pi/2 lies along Z ^ X or -(Z ^ X).
    const gp_XYZ aZX = aPos.Direction().XYZ().Crossed(aPos.XDirection().XYZ());
    const gp_XYZ aQuarter = ElSLib::CylinderValue(THE_PI / 2, 0.0, aPos, R).XYZ() - aPos.Location().XYZ();
    EXPECT_NEAR((aQuarter - aZX * (aDirect ? R : -R)).Modulus(), 0.0, 1e-14);

    for (const double u : {0.0, 1.0, 2.5, 4.0})
      for (const double v : {-1.0, 0.0, 0.6, 1.4})
      {
        double x, y, z;
        local(aPos, ElSLib::PlaneValue(u, v, aPos), x, y, z);
        EXPECT_NEAR(x, u, 1e-14);
        EXPECT_NEAR(y, v, 1e-14);
        EXPECT_NEAR(z, 0.0, 1e-14);
        local(aPos, ElSLib::CylinderValue(u, v, aPos, R), x, y, z);
        EXPECT_NEAR(std::hypot(x, y), R, 1e-14);
        EXPECT_NEAR(z, v, 1e-14);
        local(aPos, ElSLib::ConeValue(u, v, aPos, R, A), x, y, z);
        EXPECT_NEAR(std::hypot(x, y), R + v * std::sin(A), 1e-14);
        EXPECT_NEAR(z, v * std::cos(A), 1e-14);
        local(aPos, ElSLib::SphereValue(u, v, aPos, R), x, y, z);
        EXPECT_NEAR(std::sqrt(x * x + y * y + z * z), R, 1e-14);
        EXPECT_NEAR(z, R * std::sin(v), 1e-14);
        local(aPos, ElSLib::TorusValue(u, v, aPos, R, r), x, y, z);
        EXPECT_NEAR(std::hypot(std::hypot(x, y) - R, z), r, 1e-14);
        EXPECT_NEAR(z, r * std::sin(v), 1e-14);
        // Angle of the meridian half-plane of each surface of revolution.
        EXPECT_NEAR(std::atan2(y, x), std::atan2(std::sin(u), std::cos(u)), 1e-13);
      }

    // The cone's point at v = (d - R) / sin A lies at distance d from the
    // axis; its apex is at v = -R / sin A.
    const gp_Cone aCone(aPos, A, R);
    for (const double d : {0.5, 2.0, 3.5})
      EXPECT_NEAR(gp_Lin(aCone.Axis()).Distance(ElSLib::ConeValue(1.0, (d - R) / std::sin(A), aPos, R, A)), d, 1e-14);
    EXPECT_NEAR(ElSLib::ConeValue(2.0, -R / std::sin(A), aPos, R, A).Distance(aCone.Apex()), 0.0, 1e-14);
  }
}

TEST(ElSLib_Derivatives, DNMatchesFiniteDifferences)
{
  const double h = 1e-5;
  for (const bool aDirect : {true, false})
    for (const Surface& aS : surfaces(frame(aDirect)))
      for (const double u : {0.3, 2.0, 5.0})
        for (const double v : {-0.9, 0.2, 1.1})
        {
          auto aD = [&](double uu, double vv, int i, int j) {
            return i + j == 0 ? gp_Vec(aS.value(uu, vv).XYZ()) : aS.dn(uu, vv, i, j);
          };
          for (int i = 0; i <= 4; ++i)
            for (int j = 0; i + j <= 4; ++j)
            {
              if (i + j == 0)
                continue;
              // Differentiate the lower order in U when possible, else in V.
              const gp_Vec aFD = i > 0 ? (aD(u + h, v, i - 1, j) - aD(u - h, v, i - 1, j)) / (2.0 * h)
                                       : (aD(u, v + h, i, j - 1) - aD(u, v - h, i, j - 1)) / (2.0 * h);
              const gp_Vec anExact = aD(u, v, i, j);
              EXPECT_NEAR((aFD - anExact).Magnitude(), 0.0, 2e-6 * (1.0 + anExact.Magnitude()))
                << aS.name << " direct " << aDirect << " (" << i << ", " << j << ") at " << u << ", " << v;
              // Mixed derivatives do not depend on the order of differentiation.
              if (i > 0 && j > 0)
              {
                const gp_Vec aFDv = (aD(u, v + h, i, j - 1) - aD(u, v - h, i, j - 1)) / (2.0 * h);
                EXPECT_NEAR((aFDv - anExact).Magnitude(), 0.0, 2e-6 * (1.0 + anExact.Magnitude())) << aS.name;
              }
            }
          gp_Pnt aP;
          gp_Vec aVu, aVv;
          aS.d1(u, v, aP, aVu, aVv);
          EXPECT_NEAR(aP.Distance(aS.value(u, v)), 0.0, 1e-14) << aS.name;
          EXPECT_NEAR((aVu - aS.dn(u, v, 1, 0)).Magnitude(), 0.0, 1e-14) << aS.name;
          EXPECT_NEAR((aVv - aS.dn(u, v, 0, 1)).Magnitude(), 0.0, 1e-14) << aS.name;
        }
}

TEST(ElSLib_Derivatives, SecondAndThirdOrderFormsAgreeWithDN)
{
  const gp_Ax3 aPos = frame(false);
  const gp_Cylinder aCyl(aPos, R);
  const gp_Cone     aCone(aPos, A, R);
  const gp_Sphere   aSph(aPos, R);
  const gp_Torus    aTor(aPos, R, r);
  for (const double u : {0.4, 3.9})
    for (const double v : {-0.7, 1.2})
    {
      gp_Pnt aP;
      gp_Vec aD[9];
      auto aCheck = [&](auto theDN, const char* theName) {
        const int anOrders[9][2] = {{1, 0}, {0, 1}, {2, 0}, {0, 2}, {1, 1}, {3, 0}, {0, 3}, {2, 1}, {1, 2}};
        for (int k = 0; k < 9; ++k)
          EXPECT_NEAR((aD[k] - theDN(anOrders[k][0], anOrders[k][1])).Magnitude(), 0.0, 1e-14)
            << theName << " output " << k;
      };
      ElSLib::D3(u, v, aCyl, aP, aD[0], aD[1], aD[2], aD[3], aD[4], aD[5], aD[6], aD[7], aD[8]);
      aCheck([&](int i, int j) { return ElSLib::DN(u, v, aCyl, i, j); }, "cylinder");
      ElSLib::D3(u, v, aCone, aP, aD[0], aD[1], aD[2], aD[3], aD[4], aD[5], aD[6], aD[7], aD[8]);
      aCheck([&](int i, int j) { return ElSLib::DN(u, v, aCone, i, j); }, "cone");
      ElSLib::D3(u, v, aSph, aP, aD[0], aD[1], aD[2], aD[3], aD[4], aD[5], aD[6], aD[7], aD[8]);
      aCheck([&](int i, int j) { return ElSLib::DN(u, v, aSph, i, j); }, "sphere");
      gp_Vec aE[5];
      ElSLib::D2(u, v, aSph, aP, aE[0], aE[1], aE[2], aE[3], aE[4]);
      for (int k = 0; k < 5; ++k)
        EXPECT_NEAR((aE[k] - aD[k]).Magnitude(), 0.0, 1e-14) << "sphere D2 vs D3 " << k;
      ElSLib::D3(u, v, aTor, aP, aD[0], aD[1], aD[2], aD[3], aD[4], aD[5], aD[6], aD[7], aD[8]);
      aCheck([&](int i, int j) { return ElSLib::DN(u, v, aTor, i, j); }, "torus");
      EXPECT_NEAR(aP.Distance(ElSLib::Value(u, v, aTor)), 0.0, 1e-14);
    }
}

TEST(ElSLib_Derivatives, OrdersAreCheckedAndApexIsSingular)
{
  const gp_Ax3 aPos = frame(true);
  EXPECT_THROW(ElSLib::PlaneDN(0.0, 0.0, aPos, 0, 0), Standard_RangeError);
  EXPECT_THROW(ElSLib::SphereDN(0.0, 0.0, aPos, 1.0, -1, 2), Standard_RangeError);
  EXPECT_THROW(ElSLib::DN(0.0, 0.0, gp_Torus(aPos, 2.0, 1.0), 2, -1), Standard_RangeError);
  EXPECT_EQ(ElSLib::PlaneDN(0.0, 0.0, aPos, 1, 1).Magnitude(), 0.0);

  gp_Pnt aP;
  gp_Vec aVu, aVv;
  ElSLib::ConeD1(1.0, -R / std::sin(A), aPos, R, A, aP, aVu, aVv);
  EXPECT_LT(aVu.Crossed(aVv).Magnitude(), 1e-15);
  EXPECT_NEAR(aVv.Magnitude(), 1.0, 1e-15);
}

TEST(ElSLib_Parameters, InvertValueOverThePeriodInTheStandardRanges)
{
  for (const bool aDirect : {true, false})
    for (const Surface& aS : surfaces(frame(aDirect)))
      for (int i = 0; i < 24; ++i)
        for (int j = 1; j < 12; ++j)
        {
          const double u = isPeriodicU(aS.name) ? 2.0 * THE_PI * i / 24.0 : -3.0 + 0.25 * i;
          const double v = aS.vMin + (aS.vMax - aS.vMin) * j / 12.0;
          double pu, pv;
          aS.parameters(aS.value(u, v), pu, pv);
          // On the surfaces of revolution u and u + 2 pi are the same point.
          const double du = isPeriodicU(aS.name) ? std::remainder(pu - u, 2.0 * THE_PI) : pu - u;
          EXPECT_NEAR(du, 0.0, 1e-12) << aS.name << " direct " << aDirect << " at " << u << ", " << v;
          EXPECT_NEAR(pv, v, 1e-12) << aS.name << " direct " << aDirect << " at " << u << ", " << v;
        }
}

TEST(ElSLib_Parameters, PointsOffTheSurfaceGetTheNearestPoint)
{
  // Points all around, on both sides of the cones' apexes.
  const gp_Pnt aPoints[] = {gp_Pnt(3.0, 1.0, -2.0),  gp_Pnt(-4.0, 0.5, 1.0), gp_Pnt(1.2, -2.1, 6.6),
                            gp_Pnt(0.9, -1.4, -3.5), gp_Pnt(2.5, 2.5, 2.5),  gp_Pnt(-0.5, -3.0, -6.0)};
  for (const bool aDirect : {true, false})
    for (const Surface& aS : surfaces(frame(aDirect)))
      for (const gp_Pnt& aP : aPoints)
      {
        double u, v;
        aS.parameters(aP, u, v);
        if (isPeriodicU(aS.name))
        {
          EXPECT_GE(u, 0.0);
          EXPECT_LT(u, 2.0 * THE_PI);
        }
        if (aS.name == "sphere" || aS.name == "torus")
        {
          EXPECT_GE(v, aS.vMin) << aS.name;
          EXPECT_LT(v, aS.vMax + (aS.name == "sphere" ? 1e-15 : 0.0)) << aS.name;
        }
        // Stationary: P - S is normal to the surface at the result ...
        const gp_Pnt aFoot = aS.value(u, v);
        const gp_Vec aW(aFoot, aP);
        EXPECT_NEAR(aW.Dot(aS.dn(u, v, 1, 0)), 0.0, 1e-11) << aS.name;
        EXPECT_NEAR(aW.Dot(aS.dn(u, v, 0, 1)), 0.0, 1e-11) << aS.name;
        // ... and no sample of a wide grid is nearer.
        const double aD = aP.Distance(aFoot);
        double aBest = 1e300;
        const double aV0 = aS.name == "cone" || aS.name == "cone-" ? -15.0 : aS.vMin - 6.0;
        const double aV1 = aS.name == "cone" || aS.name == "cone-" ? 15.0 : aS.vMax + 6.0;
        for (int i = 0; i < 360; ++i)
          for (int j = 0; j <= 600; ++j)
          {
            const double su = isPeriodicU(aS.name) ? 2.0 * THE_PI * i / 360.0 : -12.0 + 24.0 * i / 360.0;
            aBest = std::min(aBest, aP.Distance(aS.value(su, aV0 + (aV1 - aV0) * j / 600.0)));
          }
        EXPECT_LE(aD, aBest + 1e-12) << aS.name << " direct " << aDirect << " point " << aP.X() << " "
                                     << aP.Y() << " " << aP.Z();
        EXPECT_GT(aD, aBest - 0.06) << aS.name;
      }
}

TEST(ElSLib_Parameters, AxisApexAndBackNappe)
{
  const gp_Ax3 aPos = frame(false);
  double u, v;
  // On a sphere's axis u is 0 and v a pole.
  ElSLib::SphereParameters(aPos, R, gp_Pnt(aPos.Location().XYZ() + aPos.Direction().XYZ() * R), u, v);
  EXPECT_EQ(u, 0.0);
  EXPECT_NEAR(v, THE_PI / 2, 1e-15);
  ElSLib::SphereParameters(aPos, R, gp_Pnt(aPos.Location().XYZ() - aPos.Direction().XYZ() * 5.0), u, v);
  EXPECT_EQ(u, 0.0);
  EXPECT_NEAR(v, -THE_PI / 2, 1e-15);
  ElSLib::SphereParameters(aPos, R, aPos.Location(), u, v);
  EXPECT_EQ(u, 0.0);
  EXPECT_EQ(v, 0.0);
  // Points of the seam and of a pole from SphereValue itself.
  for (const double aU : {0.0, 1.0, 4.0})
  {
    ElSLib::SphereParameters(aPos, R, ElSLib::SphereValue(aU, THE_PI / 2, aPos, R), u, v);
    EXPECT_EQ(u, 0.0);
    ElSLib::CylinderParameters(aPos, R, ElSLib::CylinderValue(aU, 1.0, aPos, 1e-300), u, v);
    EXPECT_EQ(u, 0.0);
  }
  ElSLib::SphereParameters(aPos, R, ElSLib::SphereValue(0.0, 0.3, aPos, R), u, v);
  EXPECT_GE(u, 0.0);
  EXPECT_LT(u, 1e-15);

  // The apex of a cone has v = -R / sin A.
  const gp_Cone aCone(aPos, A, R);
  ElSLib::Parameters(aCone, aCone.Apex(), u, v);
  EXPECT_NEAR(v, -R / std::sin(A), 1e-14);

  // A point behind the apex, in the half-plane of angle t, lands on the
  // nappe behind the apex with u = t + pi.
  const double t = 0.8;
  const gp_XYZ aRadial =
    aPos.XDirection().XYZ() * std::cos(t) + aPos.YDirection().XYZ() * std::sin(t);
  const gp_Pnt aBehind(aCone.Apex().XYZ() - aPos.Direction().XYZ() * 2.0 + aRadial * 0.5);
  ElSLib::Parameters(aCone, aBehind, u, v);
  EXPECT_NEAR(u, t + THE_PI, 1e-13);
  EXPECT_LT(R + v * std::sin(A), 0.0);

  // A cone with apex at its origin and a negative angle opens towards -Z:
  // a point there projects on the generatrix of its own half-plane.
  ElSLib::ConeParameters(aPos, 0.0, -0.3, gp_Pnt(aPos.Location().XYZ() - aPos.Direction().XYZ() * 3.0 + aRadial),
                         u, v);
  EXPECT_NEAR(u, t, 1e-13);
  EXPECT_LT(v, 0.0); // radius v sin A > 0 on that nappe
  // The foot of (rho, z) = (1, -3) on the generatrix (v sin A, v cos A).
  EXPECT_NEAR(v, 1.0 * std::sin(-0.3) - 3.0 * std::cos(-0.3), 1e-13);

  // The torus's v of a point in the hole is pi (the inner equator's side).
  ElSLib::TorusParameters(aPos, R, r, gp_Pnt(aPos.Location().XYZ() + aRadial * 0.3), u, v);
  EXPECT_NEAR(u, t, 1e-13);
  EXPECT_NEAR(v, THE_PI, 1e-14);
}

TEST(ElSLib_Iso, IsoCurvesRunThroughTheSurfacePoints)
{
  for (const bool aDirect : {true, false})
  {
    const gp_Ax3 aPos = frame(aDirect);
    for (const double a : {0.3, 2.2, 4.4})
      for (const double t : {-5.0, -0.5, 0.0, 1.0, 2.8})
      {
        auto aNear = [](const gp_Pnt& theA, const gp_Pnt& theB) { return theA.Distance(theB) < 1e-13; };
        EXPECT_TRUE(aNear(ElCLib::Value(t, ElSLib::PlaneUIso(aPos, a)), ElSLib::PlaneValue(a, t, aPos)));
        EXPECT_TRUE(aNear(ElCLib::Value(t, ElSLib::PlaneVIso(aPos, a)), ElSLib::PlaneValue(t, a, aPos)));
        EXPECT_TRUE(aNear(ElCLib::Value(t, ElSLib::CylinderUIso(aPos, R, a)), ElSLib::CylinderValue(a, t, aPos, R)));
        EXPECT_TRUE(aNear(ElCLib::Value(t, ElSLib::CylinderVIso(aPos, R, a)), ElSLib::CylinderValue(t, a, aPos, R)));
        EXPECT_TRUE(aNear(ElCLib::Value(t, ElSLib::ConeUIso(aPos, R, A, a)), ElSLib::ConeValue(a, t, aPos, R, A)));
        EXPECT_TRUE(aNear(ElCLib::Value(a, ElSLib::SphereUIso(aPos, R, t)), ElSLib::SphereValue(t, a, aPos, R)));
        EXPECT_TRUE(aNear(ElCLib::Value(t, ElSLib::SphereVIso(aPos, R, a)), ElSLib::SphereValue(t, a, aPos, R)));
        EXPECT_TRUE(aNear(ElCLib::Value(a, ElSLib::TorusUIso(aPos, R, r, t)), ElSLib::TorusValue(t, a, aPos, R, r)));
        // Parallels of negative signed radius: behind the cone's apex, and
        // the inner side of a torus whose tube is wider than its hole.
        for (const double v : {a, -5.0 - a})
          EXPECT_TRUE(aNear(ElCLib::Value(t, ElSLib::ConeVIso(aPos, R, A, v)), ElSLib::ConeValue(t, v, aPos, R, A)))
            << v;
        EXPECT_TRUE(aNear(ElCLib::Value(t, ElSLib::TorusVIso(aPos, 1.0, 3.0, a)), ElSLib::TorusValue(t, a, aPos, 1.0, 3.0)))
          << a;
      }
  }
}
