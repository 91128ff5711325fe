// Faces with closed-form distance functions, and line sampling, for the
// tests of the surface/surface driver.
#ifndef IntPatch_IntersectionFixtures_HeaderFile
#define IntPatch_IntersectionFixtures_HeaderFile

#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <IntPatch_ALine.hxx>
#include <IntPatch_GLine.hxx>
#include "IntPatch_ImpImpIntersection_Fixtures.hxx"
#include <IntPatch_Intersection.hxx>
#include <IntPatch_RLine.hxx>
#include <IntPatch_WLine.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace IntPatch_IntersectionFixtures
{
// A surface with its domain and its distance function.
struct Face
{
  Handle(Adaptor3d_HSurface)          surface;
  Handle(Adaptor3d_TopolTool)         domain;
  std::function<double(const gp_Pnt&)> distance;
};

inline Face face(const Handle(Adaptor3d_HSurface)& theS, std::function<double(const gp_Pnt&)> theDistance)
{
  Face aF;
  aF.surface  = theS;
  aF.domain   = new Adaptor3d_TopolTool(theS);
  aF.distance = std::move(theDistance);
  return aF;
}

inline Face boxed(const Handle(Geom_Surface)& theS, const double u1, const double u2, const double v1,
                  const double v2, std::function<double(const gp_Pnt&)> theDistance)
{
  return face(new GeomAdaptor_HSurface(theS, u1, u2, v1, v2), std::move(theDistance));
}

// Distance from P to the axis (theC, theZ) and height along it.
inline void cylindrical(const gp_Pnt& theP, const gp_Pnt& theC, const gp_Dir& theZ, double& theRho, double& theH)
{
  const gp_Vec aV(theC, theP);
  theH   = aV.Dot(gp_Vec(theZ));
  theRho = (aV - gp_Vec(theZ) * theH).Magnitude();
}

inline Face plane(const gp_Pnt& theP, const gp_Dir& theN, const double theHalf = 10.0)
{
  return boxed(new Geom_Plane(gp_Ax3(theP, theN)), -theHalf, theHalf, -theHalf, theHalf,
               [=](const gp_Pnt& X) { return std::fabs(gp_Vec(theP, X).Dot(gp_Vec(theN))); });
}

inline Face unboundedPlane(const gp_Pnt& theP, const gp_Dir& theN)
{
  return face(new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3(theP, theN))),
              [=](const gp_Pnt& X) { return std::fabs(gp_Vec(theP, X).Dot(gp_Vec(theN))); });
}

inline std::function<double(const gp_Pnt&)> cylinderDistance(const gp_Pnt& theC, const gp_Dir& theZ, const double theR)
{
  return [=](const gp_Pnt& X) {
    double aRho, aH;
    cylindrical(X, theC, theZ, aRho, aH);
    return std::fabs(aRho - theR);
  };
}

inline Face cylinder(const gp_Pnt& theC, const gp_Dir& theZ, const double theR, const double v1 = -10.0,
                     const double v2 = 10.0)
{
  return boxed(new Geom_CylindricalSurface(gp_Ax3(theC, theZ), theR), 0.0, 2 * M_PI, v1, v2,
               cylinderDistance(theC, theZ, theR));
}

inline Face unboundedCylinder(const gp_Pnt& theC, const gp_Dir& theZ, const double theR)
{
  return face(new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp_Ax3(theC, theZ), theR)),
              cylinderDistance(theC, theZ, theR));
}

// Both nappes of the cone of apex theA, axis theZ and semi-angle theAng.
inline std::function<double(const gp_Pnt&)> coneDistance(const gp_Pnt& theA, const gp_Dir& theZ, const double theAng)
{
  return [=](const gp_Pnt& X) {
    double aRho, aH;
    cylindrical(X, theA, theZ, aRho, aH);
    return std::min(std::fabs(aRho * std::cos(theAng) - aH * std::sin(theAng)),
                    std::fabs(aRho * std::cos(theAng) + aH * std::sin(theAng)));
  };
}

inline Face cone(const gp_Pnt& theA, const gp_Dir& theZ, const double theAng, const double v2 = 10.0)
{
  return boxed(new Geom_ConicalSurface(gp_Ax3(theA, theZ), theAng, 0.0), 0.0, 2 * M_PI, 0.0, v2,
               coneDistance(theA, theZ, theAng));
}

inline Face sphere(const gp_Pnt& theC, const double theR)
{
  return boxed(new Geom_SphericalSurface(gp_Ax3(theC, gp_Dir(0, 0, 1)), theR), 0.0, 2 * M_PI, -M_PI / 2, M_PI / 2,
               [=](const gp_Pnt& X) { return std::fabs(X.Distance(theC) - theR); });
}

// Torus of axis (theC, theZ); for a spindle torus (R <= r) the distance is
// to the surface swept by the whole generating circle.
inline Face torus(const gp_Pnt& theC, const gp_Dir& theZ, const double theR, const double theMinor)
{
  return boxed(new Geom_ToroidalSurface(gp_Ax3(theC, theZ), theR, theMinor), 0.0, 2 * M_PI, 0.0, 2 * M_PI,
               [=](const gp_Pnt& X) {
                 double aRho, aH;
                 cylindrical(X, theC, theZ, aRho, aH);
                 const double d1 = std::fabs(std::hypot(aRho - theR, aH) - theMinor);
                 const double d2 = std::fabs(std::hypot(aRho + theR, aH) - theMinor);
                 return std::min(d1, d2);
               });
}

// Bicubic single-span B-spline graph z = f(x, y) over [-h, h]^2 with
// parameters u, v in [0, 1]: x = -h + 2 h u, y = -h + 2 h v; the poles
// carry the heights theZ[i][j].
inline Handle(Geom_BSplineSurface) bicubic(const double theHalf, const double theZ[4][4])
{
  TColgp_Array2OfPnt aPoles(1, 4, 1, 4);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      aPoles.SetValue(i, j,
                      gp_Pnt(-theHalf + 2 * theHalf * (i - 1) / 3.0, -theHalf + 2 * theHalf * (j - 1) / 3.0,
                             theZ[i - 1][j - 1]));
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots.SetValue(1, 0.0);
  aKnots.SetValue(2, 1.0);
  aMults.SetValue(1, 4);
  aMults.SetValue(2, 4);
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}

// The flat patch z = c over [-h, h]^2.
inline Face flatPatch(const double theC, const double theHalf = 5.0)
{
  double aZ[4][4];
  for (auto& aRow : aZ)
    for (double& z : aRow)
      z = theC;
  Handle(Adaptor3d_HSurface) aS = new GeomAdaptor_HSurface(bicubic(theHalf, aZ));
  return face(aS, [=](const gp_Pnt& X) { return std::fabs(X.Z() - theC); });
}

// Sample points of a line: the points of a walking line, the vertices of a
// restriction line, a conic or analytic line over its vertex range (a whole
// turn or [-2, 2] without vertices).
inline std::vector<gp_Pnt> samples(const Handle(IntPatch_Line)& theL)
{
  std::vector<gp_Pnt> aS;
  switch (theL->Kind())
  {
    case IntPatch_KindWalking: {
      const Handle(IntPatch_WLine) aW = Handle(IntPatch_WLine)::DownCast(theL);
      for (int i = 1; i <= aW->PointCount(); ++i)
        aS.push_back(aW->PointAt(i).Value());
      return aS;
    }
    case IntPatch_KindRestriction: {
      const Handle(IntPatch_RLine) aR = Handle(IntPatch_RLine)::DownCast(theL);
      for (int i = 1; i <= aR->VertexCount(); ++i)
        aS.push_back(aR->VertexAt(i).Point3d());
      return aS;
    }
    case IntPatch_KindAnalytic: {
      const Handle(IntPatch_ALine) anA = Handle(IntPatch_ALine)::DownCast(theL);
      Standard_Boolean             anIn;
      const double                 t1 = anA->StartParameter(anIn), t2 = anA->EndParameter(anIn);
      for (int k = 0; k <= 20; ++k)
        aS.push_back(anA->PointAtParameter(t1 + (t2 - t1) * k / 20.0));
      return aS;
    }
    default:
      break;
  }
  const Handle(IntPatch_GLine) aG = Handle(IntPatch_GLine)::DownCast(theL);
  double t1 = -2.0, t2 = 2.0;
  if (aG->VertexCount() >= 2)
  {
    t1 = t2 = aG->VertexAt(1).LineParameter();
    for (int i = 2; i <= aG->VertexCount(); ++i)
    {
      t1 = std::min(t1, aG->VertexAt(i).LineParameter());
      t2 = std::max(t2, aG->VertexAt(i).LineParameter());
    }
  }
  else if (aG->Kind() == IntPatch_KindCircle || aG->Kind() == IntPatch_KindEllipse)
  {
    t1 = 0.0;
    t2 = 2 * M_PI;
  }
  for (int k = 0; k <= 20; ++k)
    aS.push_back(IntPatch_ImpImpFixtures::conicPoint(aG, t1 + (t2 - t1) * k / 20.0));
  return aS;
}

// Every line and isolated point of the result lies on both faces.
inline void expectOnBoth(const IntPatch_Intersection& theI, const Face& theA, const Face& theB, const double theTol)
{
  for (int i = 1; i <= theI.NbLines(); ++i)
    for (const gp_Pnt& aP : samples(theI.Line(i)))
    {
      EXPECT_LE(theA.distance(aP), theTol) << "line " << i;
      EXPECT_LE(theB.distance(aP), theTol) << "line " << i;
    }
  for (int i = 1; i <= theI.NbPnts(); ++i)
  {
    EXPECT_LE(theA.distance(theI.Point(i).Point3d()), theTol) << "point " << i;
    EXPECT_LE(theB.distance(theI.Point(i).Point3d()), theTol) << "point " << i;
  }
}

// The summed lengths of the lines, as polylines through their samples.
inline double totalLength(const IntPatch_Intersection& theI)
{
  double aLength = 0.0;
  for (int i = 1; i <= theI.NbLines(); ++i)
  {
    const std::vector<gp_Pnt> aS = samples(theI.Line(i));
    for (size_t k = 1; k < aS.size(); ++k)
      aLength += aS[k - 1].Distance(aS[k]);
  }
  return aLength;
}

inline int countKind(const IntPatch_Intersection& theI, const IntPatch_LineKind theK)
{
  int aNb = 0;
  for (int i = 1; i <= theI.NbLines(); ++i)
    aNb += theI.Line(i)->Kind() == theK ? 1 : 0;
  return aNb;
}

inline bool isConic(const IntPatch_LineKind theK)
{
  return theK == IntPatch_KindLine || theK == IntPatch_KindCircle || theK == IntPatch_KindEllipse ||
         theK == IntPatch_KindParabola || theK == IntPatch_KindHyperbola;
}
} // namespace IntPatch_IntersectionFixtures

#endif
