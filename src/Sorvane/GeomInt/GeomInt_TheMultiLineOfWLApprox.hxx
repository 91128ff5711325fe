// An index range of a walking line seen as a multi-line by the
// approximation engines: per point index at most one 3D point and at most
// two 2D points (on the first and on the second surface), each coordinate c
// given as scale * c + offset; tangents are multiplied by the scales only.
//
// With a surface-pair evaluator attached, the multi-line also answers the
// tangents at its points and builds denser multi-lines between two of them
// (MakeMLBetween); without one, the tangents answer false and a denser line
// cannot be made.  The evaluator is not owned: it outlives the multi-line.
//
// Output arrays are addressed by the absolute indices 1 and 2 (a missing
// element raises Standard_OutOfRange from the array); element 2 of a 2D
// array is written only when the array has two elements.
#ifndef GeomInt_TheMultiLineOfWLApprox_HeaderFile
#define GeomInt_TheMultiLineOfWLApprox_HeaderFile

#include <Approx_Status.hxx>
#include <IntPatch_WLine.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_Array1OfVec2d.hxx>

class ApproxInt_SvSurfaces;

class GeomInt_TheMultiLineOfWLApprox
{
public:
  DEFINE_STANDARD_ALLOC

  // The coefficients come in the order X offset, X scale, Y offset, Y scale,
  // Z offset, Z scale, then the same for U1, V1, U2, V2.
  Standard_EXPORT GeomInt_TheMultiLineOfWLApprox(
      const Handle(IntPatch_WLine)& line, const Standard_Address PtrSvSurfaces, const Standard_Integer NbP3d,
      const Standard_Integer NbP2d, const Standard_Real xo, const Standard_Real ax, const Standard_Real yo,
      const Standard_Real ay, const Standard_Real zo, const Standard_Real az, const Standard_Real u1o,
      const Standard_Real a1u, const Standard_Real v1o, const Standard_Real a1v, const Standard_Real u2o,
      const Standard_Real a2u, const Standard_Real v2o, const Standard_Real a2v, const Standard_Boolean P2DOnFirst,
      const Standard_Integer IndMin = 0, const Standard_Integer IndMax = 0);

  // The same without an evaluator.
  Standard_EXPORT GeomInt_TheMultiLineOfWLApprox(
      const Handle(IntPatch_WLine)& line, const Standard_Integer NbP3d, const Standard_Integer NbP2d,
      const Standard_Real xo, const Standard_Real ax, const Standard_Real yo, const Standard_Real ay,
      const Standard_Real zo, const Standard_Real az, const Standard_Real u1o, const Standard_Real a1u,
      const Standard_Real v1o, const Standard_Real a1v, const Standard_Real u2o, const Standard_Real a2u,
      const Standard_Real v2o, const Standard_Real a2v, const Standard_Boolean P2DOnFirst,
      const Standard_Integer IndMin = 0, const Standard_Integer IndMax = 0);

  Standard_Integer FirstPoint() const noexcept { return indicemin; }
  Standard_Integer LastPoint() const noexcept { return indicemax; }
  Standard_Integer NbP3d() const noexcept { return nbp3d; }
  Standard_Integer NbP2d() const noexcept { return nbp2d; }

  // Points can be added (a denser line made) only with an evaluator.
  Approx_Status WhatStatus() const noexcept
  {
    return PtrOnmySvSurfaces != nullptr ? Approx_PointsAdded : Approx_NoPointsAdded;
  }

  Standard_EXPORT void Value(const Standard_Integer MPointIndex, TColgp_Array1OfPnt& tabPt) const;
  Standard_EXPORT void Value(const Standard_Integer MPointIndex, TColgp_Array1OfPnt2d& tabPt2d) const;
  Standard_EXPORT void Value(const Standard_Integer MPointIndex, TColgp_Array1OfPnt& tabPt,
                             TColgp_Array1OfPnt2d& tabPt2d) const;

  Standard_EXPORT Standard_Boolean Tangency(const Standard_Integer MPointIndex, TColgp_Array1OfVec& tabV) const;
  Standard_EXPORT Standard_Boolean Tangency(const Standard_Integer MPointIndex, TColgp_Array1OfVec2d& tabV2d) const;
  Standard_EXPORT Standard_Boolean Tangency(const Standard_Integer MPointIndex, TColgp_Array1OfVec& tabV,
                                            TColgp_Array1OfVec2d& tabV2d) const;

  // A multi-line on a new walking line holding the points Low..High of this
  // one with new points solved in between (at least NbPointsToInsert of
  // them, or High - Low), evenly spread in 3D chord length.  A result whose
  // FirstPoint equals its LastPoint means no denser line could be made (no
  // evaluator, too few points solved, a fold in the parameter planes).
  Standard_EXPORT GeomInt_TheMultiLineOfWLApprox MakeMLBetween(const Standard_Integer Low,
                                                               const Standard_Integer High,
                                                               const Standard_Integer NbPointsToInsert) const;

  // One line per index on the standard output: the mapped 3D point and the
  // two mapped 2D points (0 where there is none).
  Standard_EXPORT void Dump() const;

private:
  // A multi-line over a new empty line, range 1..1, without evaluator.
  GeomInt_TheMultiLineOfWLApprox emptyLike() const;

  ApproxInt_SvSurfaces* evaluator() const noexcept
  {
    return static_cast<ApproxInt_SvSurfaces*>(PtrOnmySvSurfaces);
  }

  Standard_Address       PtrOnmySvSurfaces;
  Handle(IntPatch_WLine) myLine;
  Standard_Integer       indicemin;
  Standard_Integer       indicemax;
  Standard_Integer       nbp3d;
  Standard_Integer       nbp2d;
  Standard_Boolean       p2donfirst;
  Standard_Real          Xo, Ax, Yo, Ay, Zo, Az, U1o, A1u, V1o, A1v, U2o, A2u, V2o, A2v;
};

#endif
