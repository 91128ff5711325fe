// Start points inside the domain of a parametric surface where a quadric
// meets it: roots of an IntPatch_TheSurfFunction where the intersection
// has a tangent.
//
// Perform(F, S, D, Epsilon) solves from every sample point of the domain D
// and from points near the corners of the surface box, each within a
// window of about one cell around its start; it keeps the roots that the
// domain classifies inside and drops repeats (points within Epsilon in
// each coordinate and within the parametric resolution in u and v).
// Perform(F, S, U, V) solves once from (U, V), which must lie in the box
// of S within the parametric resolution, and keeps the root without
// classification.  Both load S into F.
//
// NbPoints and InteriorPoint raise StdFail_NotDone (empty message) when no
// search is done; InteriorPoint raises Standard_OutOfRange outside
// 1..NbPoints.
#ifndef IntPatch_TheSearchInside_HeaderFile
#define IntPatch_TheSearchInside_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <Adaptor3d_TopolTool.hxx>
#include <IntSurf_SequenceOfInteriorPoint.hxx>
#include <StdFail_NotDone.hxx>

class IntPatch_TheSurfFunction;

class IntPatch_TheSearchInside
{
public:
  DEFINE_STANDARD_ALLOC

  IntPatch_TheSearchInside() noexcept : done(Standard_False) {}

  Standard_EXPORT IntPatch_TheSearchInside(IntPatch_TheSurfFunction& F, const Handle(Adaptor3d_HSurface)& Surf,
                                           const Handle(Adaptor3d_TopolTool)& T, const Standard_Real Epsilon);

  Standard_EXPORT void Perform(IntPatch_TheSurfFunction& F, const Handle(Adaptor3d_HSurface)& Surf,
                               const Handle(Adaptor3d_TopolTool)& T, const Standard_Real Epsilon);

  Standard_EXPORT void Perform(IntPatch_TheSurfFunction& F, const Handle(Adaptor3d_HSurface)& Surf,
                               const Standard_Real UStart, const Standard_Real VStart);

  Standard_Boolean IsDone() const noexcept { return done; }

  Standard_Integer NbPoints() const
  {
    if (!done)
      StdFail_NotDone::Raise("");
    return list.Length();
  }

  const IntSurf_InteriorPoint& InteriorPoint(const Standard_Integer Index) const
  {
    if (!done)
      StdFail_NotDone::Raise("");
    return list.Value(Index);
  }

private:
  Standard_Boolean                done;
  IntSurf_SequenceOfInteriorPoint list;
};

#endif
