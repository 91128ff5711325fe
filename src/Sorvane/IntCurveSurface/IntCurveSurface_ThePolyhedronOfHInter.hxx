// A surface sampled on a grid of NU x NV parameter intervals and split into
// 2 NU NV triangles: a global box, one box per triangle, a deflection
// over-estimate (1.2 times the largest distance from a triangle to the
// surface point at its mean parameters, never below 0.0001), a border
// deflection and on-boundary flags.
//
// Points and triangles are numbered as Intf_TriangleGrid says.
//
// Degenerate triangles (two points closer than sqrt(1e-15), or distinct
// points on one line) have a zero deflection, a void box, a null
// TriangleNormal and the plane normal (1, 0, 0).  The point accessors do not check their index.  The
// polyhedron owns its arrays and is not copied.
#ifndef IntCurveSurface_ThePolyhedronOfHInter_HeaderFile
#define IntCurveSurface_ThePolyhedronOfHInter_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <Adaptor3d_TopolTool.hxx>
#include <Bnd_Box.hxx>
#include <Bnd_HArray1OfBox.hxx>
#include <Intf_TriangleGrid.hxx>
#include <Standard_StdAllocator.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <vector>

class IntCurveSurface_SurfaceGrid;

class IntCurveSurface_ThePolyhedronOfHInter
{
public:
  DEFINE_STANDARD_ALLOC

  // Uniform grid of max(nu, 3) x max(nv, 3) intervals over
  // [theU0, theU1] x [theV0, theV1].
  Standard_EXPORT IntCurveSurface_ThePolyhedronOfHInter(const Handle(Adaptor3d_HSurface)& S,
                                                        const Standard_Integer nu, const Standard_Integer nv,
                                                        const Standard_Real theU0, const Standard_Real theV0,
                                                        const Standard_Real theU1, const Standard_Real theV1);

  // Grid on the given parameters (any bounds, no minimum count).
  Standard_EXPORT IntCurveSurface_ThePolyhedronOfHInter(const Handle(Adaptor3d_HSurface)& S,
                                                        const TColStd_Array1OfReal&       theUParams,
                                                        const TColStd_Array1OfReal&       theVParams);

  // Grid on the samples of theTool (made by SamplePnts on S or on a
  // restriction of it), its points taken from the tool where it holds them.
  // theGrid, when given, is the grid evaluator of S (made on S), used for
  // the deflection instead of one made again.
  Standard_EXPORT IntCurveSurface_ThePolyhedronOfHInter(const Handle(Adaptor3d_HSurface)& S,
                                                        Adaptor3d_TopolTool&              theTool,
                                                        const IntCurveSurface_SurfaceGrid* theGrid = nullptr);

  IntCurveSurface_ThePolyhedronOfHInter(const IntCurveSurface_ThePolyhedronOfHInter&)            = delete;
  IntCurveSurface_ThePolyhedronOfHInter& operator=(const IntCurveSurface_ThePolyhedronOfHInter&) = delete;

  ~IntCurveSurface_ThePolyhedronOfHInter() { Destroy(); }

  // Frees the arrays; a second call does nothing.
  Standard_EXPORT void Destroy();

  Standard_Real DeflectionOverEstimation() const noexcept { return TheDeflection; }

  // Stores max(theFlec, 0.0001) and enlarges the global box by it.
  Standard_EXPORT void DeflectionOverEstimation(const Standard_Real theFlec);

  Standard_EXPORT Standard_Real DeflectionOnTriangle(const Handle(Adaptor3d_HSurface)& S,
                                                     const Standard_Integer            theTriangle) const;

  void Size(Standard_Integer& nu, Standard_Integer& nv) const noexcept
  {
    nu = nbdeltaU;
    nv = nbdeltaV;
  }
  Standard_Integer NbTriangles() const noexcept { return 2 * nbdeltaU * nbdeltaV; }
  Standard_Integer NbPoints() const noexcept { return (nbdeltaU + 1) * (nbdeltaV + 1); }

  // The three point numbers of triangle theIndex.
  void Triangle(const Standard_Integer theIndex, Standard_Integer& P1, Standard_Integer& P2,
                Standard_Integer& P3) const noexcept
  {
    Intf_TriangleGrid::Triangle(nbdeltaV, theIndex, P1, P2, P3);
  }

  // The triangle across the edge (thePedg1, thePedg2) of triangle theTriang
  // (0: none given; thePedg2 = 0: the edge is chosen) and its point off
  // that edge; 0 beyond the grid.
  Standard_Integer TriConnex(const Standard_Integer theTriang, const Standard_Integer thePivot,
                             const Standard_Integer thePedge, Standard_Integer& theTriCon,
                             Standard_Integer& theOtherP) const noexcept
  {
    return Intf_TriangleGrid::TriConnex(nbdeltaU, nbdeltaV, theTriang, thePivot, thePedge, theTriCon, theOtherP);
  }

  const gp_Pnt& Point(const Standard_Integer theIndex) const noexcept { return C_MyPnts[theIndex]; }
  const gp_Pnt& Point(const Standard_Integer theIndex, Standard_Real& U, Standard_Real& V) const noexcept
  {
    U = C_MyU[theIndex];
    V = C_MyV[theIndex];
    return C_MyPnts[theIndex];
  }
  void Point(const Standard_Integer theIndex, gp_Pnt& P) const noexcept { P = C_MyPnts[theIndex]; }
  void Parameters(const Standard_Integer theIndex, Standard_Real& U, Standard_Real& V) const noexcept
  {
    U = C_MyU[theIndex];
    V = C_MyV[theIndex];
  }

  // Changes nothing; writes a message that it must not be called.
  Standard_EXPORT void Point(const gp_Pnt& P, const Standard_Integer i, const Standard_Integer j,
                             const Standard_Real U, const Standard_Real V);

  const Bnd_Box&                  Bounding() const noexcept { return TheBnd; }
  const Handle(Bnd_HArray1OfBox)& ComponentsBounding() const noexcept { return TheComponentsBnd; }

  // Rebuilds the triangle boxes.
  Standard_EXPORT void FillBounding();

  // The unit normal of triangle theTriangle, computed once with the
  // points; null for a degenerate triangle.
  const gp_XYZ& TriangleNormal(const Standard_Integer theTriangle) const noexcept
  {
    return myNormals[size_t(theTriangle)];
  }

  // The unit normal and polar distance of triangle theTriangle; (1, 0, 0)
  // with theDist untouched for a degenerate triangle.
  Standard_EXPORT void PlaneEquation(const Standard_Integer theTriangle, gp_XYZ& theNormal,
                                     Standard_Real& theDist) const;

  Standard_EXPORT Standard_Boolean Contain(const Standard_Integer theTriangle, const gp_Pnt& P) const;

  // Whether the two points are neighbours along the grid's border.  The
  // border flags first: most points are inside.
  Standard_Boolean IsOnBound(const Standard_Integer theIndex1, const Standard_Integer theIndex2) const noexcept
  {
    if (!C_MyIsOnBounds[theIndex1] || !C_MyIsOnBounds[theIndex2])
      return Standard_False;
    const Standard_Integer aDiff = Abs(theIndex1 - theIndex2);
    if (aDiff != 1 && aDiff != nbdeltaV + 1)
      return Standard_False;
    // Neighbouring numbers across two U rows are not neighbours in V.
    const Standard_Integer aCol = (theIndex1 - 1) % (nbdeltaV + 1);
    return !((aCol == 0 && theIndex2 == theIndex1 - 1) || (aCol == nbdeltaV && theIndex2 == theIndex1 + 1));
  }

  Standard_Real BorderDeflection() const noexcept { return TheBorderDeflection; }

  // Does nothing.
  void Dump() const {}

private:
  // The fields of a grid of theNbU x theNbV intervals, the arrays allocated.
  IntCurveSurface_ThePolyhedronOfHInter(const Standard_Integer theNbU, const Standard_Integer theNbV);

  void Allocate();
  void Init(const Handle(Adaptor3d_HSurface)& S, const Standard_Real U0, const Standard_Real V0,
            const Standard_Real U1, const Standard_Real V1);
  // thePnts: the grid's points U first, or null to evaluate them.
  // theGrid: the grid evaluator of S, or null to make it.
  void Init(const Handle(Adaptor3d_HSurface)& S, const TColStd_Array1OfReal& theUParams,
            const TColStd_Array1OfReal& theVParams, const gp_Pnt* thePnts,
            const IntCurveSurface_SurfaceGrid* theGrid = nullptr);
  // The unit normals of the triangles (null for a degenerate one) and the
  // bounds of their boxes, without the gap.
  void computeNormals();
#if defined(__SSE2__)
  // Both cells of points A, A + 1, B, B + 1 (first cell) and A + 1, A + 2,
  // B + 1, B + 2, triangles t to t + 3, side by side: their normals and
  // box bounds; false, nothing written, when a triangle is left to the
  // test of one cell.
  Standard_Boolean cellPair(const Standard_Integer t, const Standard_Integer A, const Standard_Integer B,
                            Bnd_Box* const theBoxes);
#endif
  // theFunc(t, A, B, C, D) for each cell, by rows of U: its triangles t
  // (A, B, C) and t + 1 (A, C, D), A its first point, B next in U, D next
  // in V, as Triangle numbers them.
  template <class Func>
  void forEachCell(Func theFunc) const
  {
    const Standard_Integer aStride = nbdeltaV + 1;
    for (Standard_Integer i = 0; i < nbdeltaU; ++i)
      for (Standard_Integer j = 0; j < nbdeltaV; ++j)
      {
        const Standard_Integer A = 1 + i * aStride + j;
        theFunc(2 * (i * nbdeltaV + j) + 1, A, A + aStride, A + aStride + 1, A + 1);
      }
  }
  void Finish(const Handle(Adaptor3d_HSurface)& S, const Standard_Real U0, const Standard_Real V0,
              const Standard_Real U1, const Standard_Real V1, const IntCurveSurface_SurfaceGrid* theGrid = nullptr);
  // Where the runs of cells of one direction whose middles share a knot
  // span of S start, closed by the number of cells; one run but for a
  // B-spline.
  void cellRuns(const Handle(Adaptor3d_HSurface)& S, const Standard_Boolean theU,
                std::vector<Standard_Integer>& theStarts) const;
  // The distance from triangle theTriangle to the surface point theValue
  // writes, at the triangle's mean parameters (theU, theV); 0 for a
  // degenerate triangle, without evaluating.
  template <class Evaluator>
  Standard_Real triangleDeflection(const Standard_Integer theTriangle, Standard_Real& theU, Standard_Real& theV,
                                   Evaluator theValue) const;
  // The largest distance of the triangles to the surface, evaluated on the
  // B-spline grid.
  Standard_Real gridDeflection(const IntCurveSurface_SurfaceGrid& theGrid) const;
  // The grid's bases along an iso's chords, made by the first of the two
  // isos of a direction and taken again by the second (the same bounds).
  struct BorderBases;
  // On theGrid when it is given (theAlong, when given, holding or taking
  // the bases along the iso), else through S.
  Standard_Real ComputeBorderDeflection(const Handle(Adaptor3d_HSurface)& S, const Standard_Real theParameter,
                                        const Standard_Real thePMin, const Standard_Real thePMax,
                                        const Standard_Boolean             isUIso,
                                        const IntCurveSurface_SurfaceGrid* theGrid   = nullptr,
                                        BorderBases*                       theAlong = nullptr) const;

  Standard_Integer         nbdeltaU;
  Standard_Integer         nbdeltaV;
  Bnd_Box                  TheBnd;
  Handle(Bnd_HArray1OfBox) TheComponentsBnd;
  Standard_Real            TheDeflection;
  gp_Pnt*                  C_MyPnts;
  Standard_Real*           C_MyU;
  Standard_Real*           C_MyV;
  Standard_Real            TheBorderDeflection;
  Standard_Boolean*        C_MyIsOnBounds;
  // Indexed by triangle number (0 unused).
  Standard_Vector<gp_XYZ>  myNormals;
};

#endif
