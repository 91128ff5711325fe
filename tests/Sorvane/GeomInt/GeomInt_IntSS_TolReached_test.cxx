// The reached tolerances of the intersection against the curves it made:
// each curve sampled densely and every sample projected on both surfaces
// by the global projection; the reported 3D tolerance bounds the largest
// distance and stays within three times it.
#include "GeomInt_SurfaceFixtures.hxx"

#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomInt_IntSS.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace
{
// Bicubic n x n patch with uniform knots over [0, 1]^2, its poles at
// thePole(s, t) for s, t in [0, 1].
Handle(Geom_Surface) patch(const int n, const std::function<gp_Pnt(double, double)>& thePole)
{
  return GeomIntTest::UniformBicubic(n, thePole);
}

// A waving sheet over [0, 4]^2 near z = 0.
Handle(Geom_Surface) sheet(const int n)
{
  return patch(n, [](double s, double t) {
    const double x = 4 * s, y = 4 * t;
    return gp_Pnt(x, y, 0.2 * std::sin(2 * x) * std::cos(1.5 * y));
  });
}

// A waving wall near x = 2 across the sheet, z in [-1, 1].
Handle(Geom_Surface) wall(const int n)
{
  return patch(n, [](double s, double t) {
    const double y = 4 * s, z = -1 + 2 * t;
    return gp_Pnt(2 + 0.3 * std::sin(1.3 * y) + 0.1 * z, y, z);
  });
}

Handle(Geom_Surface) cylinder(const gp_Ax3& theAx, const double theR)
{
  return new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(theAx, theR), 0.0, 2 * M_PI, -3.0, 3.0);
}

struct Sampled
{
  double dist3d = 0.0; // largest distance of a curve point to either surface
  double dist2d = 0.0; // largest parameter distance of a parameter curve's
                       // point to the projection of the curve point
};

// The parameter distance of theUV to (theU, theV), U taken modulo the
// period of a U-periodic surface.
double parameterDistance(const Handle(Geom_Surface)& theS, const gp_Pnt2d& theUV, const double theU,
                         const double theV)
{
  double aDU = theUV.X() - theU;
  if (theS->IsUPeriodic())
    aDU = std::remainder(aDU, theS->UPeriod());
  return std::hypot(aDU, theUV.Y() - theV);
}

// 1000 points on each curve, each projected on both surfaces by the global
// projection.
Sampled sampled(const GeomInt_IntSS& theInt, const Handle(Geom_Surface)& theS1, const Handle(Geom_Surface)& theS2)
{
  Sampled                    aRes;
  GeomAPI_ProjectPointOnSurf aProjs[2];
  const Handle(Geom_Surface)* aS[2] = {&theS1, &theS2};
  for (int s = 0; s < 2; ++s)
  {
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    (*aS[s])->Bounds(aU1, aU2, aV1, aV2);
    aProjs[s].Init(*aS[s], aU1, aU2, aV1, aV2);
  }
  for (int i = 1; i <= theInt.NbLines(); ++i)
  {
    const Handle(Geom_Curve)&   aC = theInt.Line(i);
    const Handle(Geom2d_Curve)  aPC[2] = {theInt.LineOnS1(i), theInt.LineOnS2(i)};
    const double                aF = aC->FirstParameter(), aL = aC->LastParameter();
    for (int k = 0; k < 1000; ++k)
    {
      const double t  = aF + (aL - aF) * k / 999.0;
      const gp_Pnt aP = aC->Value(t);
      for (int s = 0; s < 2; ++s)
      {
        GeomAPI_ProjectPointOnSurf& aProj = aProjs[s];
        aProj.Perform(aP);
        if (aProj.NbPoints() == 0)
        {
          aRes.dist3d = 1e100;
          continue;
        }
        aRes.dist3d = std::max(aRes.dist3d, aProj.LowerDistance());
        if (aPC[s].IsNull())
          continue;
        double aU = 0.0, aV = 0.0;
        aProj.LowerDistanceParameters(aU, aV);
        aRes.dist2d = std::max(aRes.dist2d, parameterDistance(*aS[s], aPC[s]->Value(t), aU, aV));
      }
    }
  }
  return aRes;
}

struct Pair
{
  const char*          name;
  Handle(Geom_Surface) s1, s2;
};
} // namespace

TEST(GeomInt_IntSS_TolReached, BoundsTheSampledDistanceTightly)
{
  const Pair aPairs[] = {
      {"two 40 x 40 patches", sheet(40), wall(40)},
      {"two 20 x 20 patches", sheet(20), wall(20)},
      {"plane and patch", new Geom_Plane(gp_Pln(gp_Pnt(2, 0, 0), gp_Dir(1, 0.2, 0.3))), sheet(40)},
      {"patch and plane", sheet(40), new Geom_Plane(gp_Pln(gp_Pnt(2, 0, 0), gp_Dir(1, 0.2, 0.3)))},
      {"cylinder and patch", cylinder(gp_Ax3(gp_Pnt(2, 2, 0), gp::DZ(), gp::DX()), 1.0), sheet(40)},
      {"two cylinders", cylinder(gp_Ax3(gp::Origin(), gp::DZ(), gp::DX()), 2.0),
       cylinder(gp_Ax3(gp::Origin(), gp::DX(), gp::DY()), 1.0)},
  };
  for (const Pair& aPair : aPairs)
  {
    for (const bool isPCurves : {true, false})
    {
      GeomInt_IntSS anInt(aPair.s1, aPair.s2, 1e-7, Standard_True, isPCurves, isPCurves);
      ASSERT_TRUE(anInt.IsDone()) << aPair.name;
      ASSERT_GE(anInt.NbLines(), 1) << aPair.name;
      const Sampled aSampled = sampled(anInt, aPair.s1, aPair.s2);
      const std::string aName = std::string(aPair.name) + (isPCurves ? ", with parameter curves" : "");
      EXPECT_GE(anInt.TolReached3d(), aSampled.dist3d) << aName;
      EXPECT_LE(anInt.TolReached3d(), 3.0 * aSampled.dist3d) << aName;
      if (isPCurves)
      {
        EXPECT_GE(anInt.TolReached2d(), aSampled.dist2d) << aName;
        EXPECT_LE(anInt.TolReached2d(), 3.0 * aSampled.dist2d) << aName;
      }
      else
      {
        EXPECT_EQ(anInt.TolReached2d(), 0.0) << aName;
      }
    }
  }
}
