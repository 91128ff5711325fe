// Small meshes built by hand for the triangle and mesher tests, and a check
// of the adjacency of a mesh that knows nothing of how it was built.
#ifndef IntPolyh_MeshKit_HeaderFile
#define IntPolyh_MeshKit_HeaderFile

#include <IntPolyh_ArrayOfTriangles.hxx>
#include <IntPolyh_MaillageAffinage.hxx>

#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <GeomAdaptor_HSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace IntPolyh_MeshKit
{
inline Handle(Adaptor3d_HSurface) planeZ0()
{
  return new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0))));
}

// x = R cos u, y = R sin u, z = v.
inline Handle(Adaptor3d_HSurface) cylinder(const double theR)
{
  return new GeomAdaptor_HSurface(
      new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), theR));
}

// The degree-1 patch on [0, 1] x [0, 1] with S(0, 0) = P00, S(0, 1) = P01,
// S(1, 0) = P10, S(1, 1) = P11.
inline Handle(Adaptor3d_HSurface) bilinear(const gp_Pnt& P00, const gp_Pnt& P01, const gp_Pnt& P10, const gp_Pnt& P11)
{
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles(1, 1) = P00;
  aPoles(1, 2) = P01;
  aPoles(2, 1) = P10;
  aPoles(2, 2) = P11;
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aMults(1) = aMults(2) = 2;
  return new GeomAdaptor_HSurface(new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 1, 1));
}

inline Handle(Adaptor3d_HSurface) square(const double z)
{
  return bilinear(gp_Pnt(0, 0, z), gp_Pnt(0, 1, z), gp_Pnt(1, 0, z), gp_Pnt(1, 1, z));
}

// Runs the building sequence of the driver up to the refinement.
inline void build(IntPolyh_MaillageAffinage& theM, const bool isRefined = true)
{
  theM.FillArrayOfPnt(1);
  theM.FillArrayOfPnt(2);
  Standard_Real x0, y0, z0, x1, y1, z1;
  theM.CommonBox(theM.GetBox(1), theM.GetBox(2), x0, y0, z0, x1, y1, z1);
  theM.FillArrayOfEdges(1);
  theM.FillArrayOfEdges(2);
  theM.FillArrayOfTriangles(1);
  theM.FillArrayOfTriangles(2);
  theM.LinkEdges2Triangles();
  if (isRefined)
    theM.TrianglesDeflectionsRefinementBSB();
}

struct Mesh
{
  IntPolyh_ArrayOfPoints    myPoints{256};
  IntPolyh_ArrayOfEdges     myEdges{256};
  IntPolyh_ArrayOfTriangles myTriangles{256};
};

// A grid of (nu + 1) x (nv + 1) surface points over [u0, u1] x [v0, v1],
// each cell cut by its rising diagonal into two counter-clockwise triangles
// (in the parameter plane), with edges and links.
inline void grid(Mesh& theMesh, const Handle(Adaptor3d_HSurface)& theS, const int nu, const int nv,
                 const double u0, const double u1, const double v0, const double v1)
{
  theMesh.myPoints.Init((nu + 1) * (nv + 1));
  for (int i = 0; i <= nu; ++i)
    for (int j = 0; j <= nv; ++j)
    {
      const double u = u0 + (u1 - u0) * i / nu, v = v0 + (v1 - v0) * j / nv;
      const gp_Pnt P = theS->Value(u, v);
      theMesh.myPoints.ChangeValue(theMesh.myPoints.NbItems()).Set(P.X(), P.Y(), P.Z(), u, v);
      theMesh.myPoints.IncrementNbItems();
    }
  const auto id = [nv](const int i, const int j) { return i * (nv + 1) + j; };
  theMesh.myTriangles.Init(2 * nu * nv);
  theMesh.myEdges.Init(3 * nu * nv + nu + nv);
  std::map<std::pair<int, int>, int> anEdgeOf;
  const auto addTri = [&](const int a, const int b, const int c) {
    const int t = theMesh.myTriangles.NbItems();
    theMesh.myTriangles.ChangeValue(t) = IntPolyh_Triangle(a, b, c);
    theMesh.myTriangles.IncrementNbItems();
    for (const auto& aSide : {std::make_pair(a, b), std::make_pair(b, c), std::make_pair(c, a)})
    {
      const auto aKey = std::make_pair(std::min(aSide.first, aSide.second), std::max(aSide.first, aSide.second));
      auto       it   = anEdgeOf.find(aKey);
      if (it == anEdgeOf.end())
      {
        const int e = theMesh.myEdges.NbItems();
        theMesh.myEdges.ChangeValue(e) = IntPolyh_Edge(aSide.first, aSide.second, t, -1);
        theMesh.myEdges.IncrementNbItems();
        anEdgeOf[aKey] = e;
      }
      else
        theMesh.myEdges.ChangeValue(it->second).SetSecondTriangle(t);
    }
  };
  for (int i = 0; i < nu; ++i)
    for (int j = 0; j < nv; ++j)
    {
      addTri(id(i, j), id(i + 1, j), id(i + 1, j + 1));
      addTri(id(i, j), id(i + 1, j + 1), id(i, j + 1));
    }
  for (int t = 0; t < theMesh.myTriangles.NbItems(); ++t)
    for (int k = 1; k <= 3; ++k)
      theMesh.myTriangles.ChangeValue(t).SetEdgeandOrientation(k, theMesh.myEdges);
  for (int t = 0; t < theMesh.myTriangles.NbItems(); ++t)
    theMesh.myTriangles.ChangeValue(t).TriangleDeflection(theS, theMesh.myPoints);
}

// A triangle of the mesh, not replaced by refinement (it may be out of
// play for the contact search).
inline bool isLive(const IntPolyh_Triangle& theT)
{
  return theT.GetFleche() >= 0.0;
}

// A triangle the contact search may use.
inline bool isInPlay(const IntPolyh_Triangle& theT)
{
  return theT.IndiceIntersectionPossible() != 0 && theT.GetFleche() >= 0.0;
}

// Signed area, in the parameter plane, of a triangle.
inline double paramArea(const Mesh& theMesh, const IntPolyh_Triangle& theT)
{
  const IntPolyh_Point& A = theMesh.myPoints.Value(theT.FirstPoint());
  const IntPolyh_Point& B = theMesh.myPoints.Value(theT.SecondPoint());
  const IntPolyh_Point& C = theMesh.myPoints.Value(theT.ThirdPoint());
  return 0.5 * ((B.U() - A.U()) * (C.V() - A.V()) - (B.V() - A.V()) * (C.U() - A.U()));
}

// Every side of every live triangle: its edge joins the side's two points
// with the stated orientation and names the triangle, and the triangle
// across it is live and holds the same two points.  Answers a description
// of the first fault, empty when there is none.
inline std::string adjacencyFault(const IntPolyh_ArrayOfEdges& theEdges, const IntPolyh_ArrayOfTriangles& theTriangles)
{
  for (int t = 0; t < theTriangles.NbItems(); ++t)
  {
    const IntPolyh_Triangle& aT = theTriangles.Value(t);
    if (!isLive(aT))
      continue;
    const int aP[3] = {aT.FirstPoint(), aT.SecondPoint(), aT.ThirdPoint()};
    for (int k = 1; k <= 3; ++k)
    {
      const std::string aWhere = "triangle " + std::to_string(t) + " side " + std::to_string(k);
      const int         e      = aT.GetEdgeNumber(k);
      if (e < 0 || e >= theEdges.NbItems())
        return aWhere + ": no edge";
      const IntPolyh_Edge& anE = theEdges.Value(e);
      const int            a = aP[k - 1], b = aP[k % 3];
      const bool           aForward = anE.FirstPoint() == a && anE.SecondPoint() == b;
      const bool           aBackward = anE.FirstPoint() == b && anE.SecondPoint() == a;
      if (!aForward && !aBackward)
        return aWhere + ": edge joins other points";
      if (aT.GetEdgeOrientation(k) != (aForward ? 1 : -1))
        return aWhere + ": wrong orientation";
      if (anE.FirstTriangle() != t && anE.SecondTriangle() != t)
        return aWhere + ": edge does not name the triangle";
      const int n = anE.FirstTriangle() == t ? anE.SecondTriangle() : anE.FirstTriangle();
      if (n >= 0)
      {
        const IntPolyh_Triangle& aN = theTriangles.Value(n);
        if (!isLive(aN))
          return aWhere + ": neighbour is dead";
        int aShared = 0;
        for (const int q : {aN.FirstPoint(), aN.SecondPoint(), aN.ThirdPoint()})
          aShared += (q == a || q == b) ? 1 : 0;
        if (aShared != 2)
          return aWhere + ": neighbour lacks the side";
      }
    }
  }
  return std::string();
}

inline std::string adjacencyFault(const Mesh& theMesh)
{
  return adjacencyFault(theMesh.myEdges, theMesh.myTriangles);
}
} // namespace IntPolyh_MeshKit

#endif
