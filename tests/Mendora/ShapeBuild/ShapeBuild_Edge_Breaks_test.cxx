// A 3D curve built from a parameter curve that crosses the breaks of its
// surface: the pieces of the approximation meet at the crossings, and the
// curve stays within its tolerance of the surface along the parameter
// curve, checked on dense samples of the surface.
#include "../MendoraTestShapes.hxx"

#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <ShapeBuild_Edge.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <cmath>

namespace
{
// z = g(u) over [0, 10] x [0, 10], g of degree 2 in u with simple knots at
// 1, 2, ..., 9 and poles alternating in height: only C1 in u, its second
// derivative jumping at every knot.  Degree 1 in v.
Handle(Geom_Surface) wavySheet()
{
  const int            aNbU = 12; // 10 spans of degree 2
  TColgp_Array2OfPnt   aPoles(1, aNbU, 1, 2);
  TColStd_Array1OfReal aUK(1, 11), aVK(1, 2);
  TColStd_Array1OfInteger aUM(1, 11), aVM(1, 2);
  for (int i = 1; i <= 11; ++i)
  {
    aUK(i) = i - 1;
    aUM(i) = i == 1 || i == 11 ? 3 : 1;
  }
  aVK(1) = 0.0, aVK(2) = 10.0;
  aVM.Init(2);
  for (int i = 1; i <= aNbU; ++i)
    for (int j = 1; j <= 2; ++j)
      aPoles(i, j) = gp_Pnt(10.0 * (i - 1) / (aNbU - 1), 10.0 * (j - 1), i % 2 == 0 ? 1.0 : -1.0);
  return new Geom_BSplineSurface(aPoles, aUK, aVK, aUM, aVM, 2, 1);
}
} // namespace

TEST(ShapeBuild_Edge, BuildCurve3dAcrossTheBreaksOfItsSurfaceStaysLight)
{
  // The straight parameter line from (0.3, 0.5) to (9.7, 8.5) crosses the
  // nine breaks of the surface once each.  The surface along it is a
  // polynomial of degree 2 between two crossings: pieces meeting there are
  // exact, and their knots where the line crosses nothing go, a few tens of
  // poles in all, where pieces cut by halves towards each crossing (a piece
  // across one converges as its length squared) took over 500.
  const Handle(Geom_Surface) aSurface = wavySheet();
  TopoDS_Face                aFace;
  BRep_Builder().MakeFace(aFace, aSurface, 1.0e-7);
  const gp_Pnt2d             aFrom(0.3, 0.5), aTo(9.7, 8.5);
  const Handle(Geom2d_Curve) aLine =
    new Geom2d_TrimmedCurve(new Geom2d_Line(aFrom, gp_Dir2d(gp_Vec2d(aFrom, aTo))), 0.0, aFrom.Distance(aTo));
  TopoDS_Edge           anEdge;
  const ShapeBuild_Edge aBuild;
  aBuild.MakeEdge(anEdge, aLine, aFace, 0.0, aFrom.Distance(aTo));
  ASSERT_TRUE(aBuild.BuildCurve3d(anEdge, 1.0e-7));
  Standard_Real                   aF = 0.0, aL = 0.0;
  const Handle(Geom_BSplineCurve) aC = Handle(Geom_BSplineCurve)::DownCast(BRep_Tool::Curve(anEdge, aF, aL));
  ASSERT_FALSE(aC.IsNull());
  EXPECT_LE(aC->NbPoles(), 100);
  // The surface at the parameter line's points, densely.
  double aMax = 0.0;
  for (int i = 0; i <= 5000; ++i)
  {
    const double   t  = aF + (aL - aF) * i / 5000;
    const gp_Pnt2d uv = aLine->Value(t);
    aMax              = std::max(aMax, aC->Value(t).Distance(aSurface->Value(uv.X(), uv.Y())));
  }
  EXPECT_LE(aMax, BRep_Tool::Tolerance(anEdge));
  EXPECT_LE(BRep_Tool::Tolerance(anEdge), 1.05e-7);
}
