// A parametric surface sampled on a regular grid of its parameter rectangle,
// each cell cut into two triangles: the polyhedron whose triangles the
// parametric/parametric intersection intersects pair by pair.
//
// Points and triangles are numbered as Intf_TriangleGrid says.  Every
// triangle carries a box enlarged by the deflection, an over-estimate (1.1
// times the largest distance from a triangle's plane to the surface at its
// mean parameters, never below 0.0001) of how far the triangles stray from
// the surface.  A degenerate triangle (two vertices within 1e-7 of each
// other, or three distinct vertices on one line) has a deflection of 0, a
// void box (no box search lists it) and the plane normal (1, 0, 0).
//
// Built completely by its constructor, then only read; the point accessors
// do not check their index.  The polyhedron owns its arrays and is not
// copied.
#ifndef IntPatch_Polyhedron_HeaderFile
#define IntPatch_Polyhedron_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <Bnd_Box.hxx>
#include <Bnd_HArray1OfBox.hxx>
#include <Intf_TriangleGrid.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

class IntPatch_Polyhedron
{
public:
  DEFINE_STANDARD_ALLOC

  //! The whole parameter rectangle of S on nbdU x nbdV intervals (each at
  //! least 1, else Standard_ConstructionError).
  Standard_EXPORT IntPatch_Polyhedron(const Handle(Adaptor3d_HSurface)& S, const Standard_Integer nbdU,
                                      const Standard_Integer nbdV);

  //! The sample counts of the domain sampling tool, at most 30 each way.
  Standard_EXPORT explicit IntPatch_Polyhedron(const Handle(Adaptor3d_HSurface)& S);

  IntPatch_Polyhedron(const IntPatch_Polyhedron&)            = delete;
  IntPatch_Polyhedron& operator=(const IntPatch_Polyhedron&) = delete;

  ~IntPatch_Polyhedron() { Destroy(); }

  //! Frees the arrays; a second call does nothing.
  Standard_EXPORT void Destroy();

  //! Stores max(flec, 0.0001) and enlarges the global box by it.
  Standard_EXPORT void DeflectionOverEstimation(const Standard_Real flec);
  Standard_Real        DeflectionOverEstimation() const noexcept { return TheDeflection; }

  //! The distance from S at the triangle's mean parameters to its plane.
  Standard_EXPORT Standard_Real DeflectionOnTriangle(const Handle(Adaptor3d_HSurface)& S,
                                                     const Standard_Integer            Index) const;

  void Size(Standard_Integer& nbdu, Standard_Integer& nbdv) const noexcept
  {
    nbdu = nbdeltaU;
    nbdv = nbdeltaV;
  }
  Standard_Integer NbTriangles() const noexcept { return 2 * nbdeltaU * nbdeltaV; }
  Standard_Integer NbPoints() const noexcept { return (nbdeltaU + 1) * (nbdeltaV + 1); }

  void Triangle(const Standard_Integer Index, Standard_Integer& P1, Standard_Integer& P2,
                Standard_Integer& P3) const noexcept
  {
    Intf_TriangleGrid::Triangle(nbdeltaV, Index, P1, P2, P3);
  }

  //! The triangle across the edge (Pivot, Pedge) from Triang (0: none;
  //! Pedge 0: the edge is chosen) in TriCon and its point off the edge in
  //! OtherP (0 beyond the grid).  When the pivot and the edge point
  //! coincide, OtherP is 0 and TriCon and the result Triang; when the pivot
  //! and the other point coincide, the result is 0.
  Standard_EXPORT Standard_Integer TriConnex(const Standard_Integer Triang, const Standard_Integer Pivot,
                                             const Standard_Integer Pedge, Standard_Integer& TriCon,
                                             Standard_Integer& OtherP) const;

  const gp_Pnt& Point(const Standard_Integer Index) const noexcept { return CMyPnts[Index]; }
  const gp_Pnt& Point(const Standard_Integer Index, Standard_Real& U, Standard_Real& V) const noexcept
  {
    U = CMyU[Index];
    V = CMyV[Index];
    return CMyPnts[Index];
  }
  void Point(const Standard_Integer Index, gp_Pnt& P) const noexcept { P = CMyPnts[Index]; }
  //! Changes nothing.
  void Point(const gp_Pnt&, const Standard_Integer, const Standard_Integer, const Standard_Real,
             const Standard_Real) noexcept
  {
  }
  void Parameters(const Standard_Integer Index, Standard_Real& U, Standard_Real& V) const noexcept
  {
    U = CMyU[Index];
    V = CMyV[Index];
  }

  const Bnd_Box&                  Bounding() const noexcept { return TheBnd; }
  const Handle(Bnd_HArray1OfBox)& ComponentsBounding() const noexcept { return TheComponentsBnd; }

  //! Rebuilds the triangle boxes from the points and the deflection.
  Standard_EXPORT void FillBounding();

  //! The unit normal and polar distance of the triangle's plane; (1, 0, 0)
  //! with PolarDist untouched for a degenerate triangle.
  Standard_EXPORT void PlaneEquation(const Standard_Integer Triang, gp_XYZ& NormalVector,
                                     Standard_Real& PolarDist) const;

  //! Whether P lies within the prism of the triangle (its border included).
  Standard_EXPORT Standard_Boolean Contain(const Standard_Integer Triang, const gp_Pnt& P) const;

  //! Does nothing.
  void Dump() const noexcept {}

private:
  void Init(const Handle(Adaptor3d_HSurface)& S);

  //! Whether the triangle's vertices make no plane; else Normal is its unit
  //! normal.
  Standard_Boolean IsDegenerate(const Standard_Integer Triang, gp_XYZ& Normal) const;

  Bnd_Box                  TheBnd;
  Handle(Bnd_HArray1OfBox) TheComponentsBnd;
  Standard_Real            TheDeflection;
  Standard_Integer         nbdeltaU;
  Standard_Integer         nbdeltaV;
  gp_Pnt*                  CMyPnts;
  Standard_Real*           CMyU;
  Standard_Real*           CMyV;
};

#endif
