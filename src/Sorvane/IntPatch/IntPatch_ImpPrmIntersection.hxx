// Intersection of a quadric (plane, cylinder, cone or sphere) with any
// parametric surface, each given with its domain.  The quadric becomes an
// implicit function evaluated on the parametric surface; its zero set is
// found on the boundary arcs of the parametric surface (isolated points and
// whole segments), the isolated boundary points and interior start points
// are marched into walking lines with vertices and crossing types, the
// segments become restriction lines, vertices are placed where the lines
// cross the quadric's own restrictions, lines repeating a restriction line
// are removed and, on cones and spheres, walking lines are cut at the seam.
//
// The quadric is the first surface of a quadric kind; when that is S2, the
// intersection works reversed: the points carry the parametric surface's
// parameters on the first side.  Neither surface a quadric raises
// Standard_ConstructionError (empty message).  A boundary search or marching
// that fails leaves the object not done.  Every accessor but IsDone raises
// StdFail_NotDone (empty message) when not done; Line and Point raise
// Standard_OutOfRange outside 1..N.
#ifndef IntPatch_ImpPrmIntersection_HeaderFile
#define IntPatch_ImpPrmIntersection_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <Adaptor3d_TopolTool.hxx>
#include <IntPatch_Result.hxx>
#include <IntPatch_TheSOnBounds.hxx>
#include <IntPatch_TheSearchInside.hxx>
#include <StdFail_NotDone.hxx>

class IntPatch_ImpPrmIntersection : public IntPatch_Result
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntPatch_ImpPrmIntersection();

  // Performs at once.
  Standard_EXPORT IntPatch_ImpPrmIntersection(const Handle(Adaptor3d_HSurface)& Surf1,
                                              const Handle(Adaptor3d_TopolTool)& D1,
                                              const Handle(Adaptor3d_HSurface)& Surf2,
                                              const Handle(Adaptor3d_TopolTool)& D2, const Standard_Real TolArc,
                                              const Standard_Real TolTang, const Standard_Real Fleche,
                                              const Standard_Real Pas);

  // TolArc: tolerance of the boundary search and of the vertices, distance
  // under which two vertices are one point; TolTang: tangency tolerance of
  // the boundary search, the interior search and the marching; Fleche: the
  // deflection allowed to the marching; Pas: its step.  Raises
  // Standard_ConstructionError, not done, when a tolerance is negative or
  // Fleche or Pas is not positive, as when neither surface is a quadric.
  Standard_EXPORT void Perform(const Handle(Adaptor3d_HSurface)& Surf1, const Handle(Adaptor3d_TopolTool)& D1,
                               const Handle(Adaptor3d_HSurface)& Surf2, const Handle(Adaptor3d_TopolTool)& D2,
                               const Standard_Real TolArc, const Standard_Real TolTang, const Standard_Real Fleche,
                               const Standard_Real Pas);

  // A start point (U, V) on the parametric surface for the interior search
  // of every later Perform.
  void SetStartPoint(const Standard_Real U, const Standard_Real V) noexcept
  {
    myIsStartPnt = Standard_True;
    myUStart     = U;
    myVStart     = V;
  }

  using IntPatch_Result::IsDone;
  using IntPatch_Result::IsEmpty;
  using IntPatch_Result::Line;
  using IntPatch_Result::NbLines;
  using IntPatch_Result::NbPoints;
  using IntPatch_Result::Point;

private:
  IntPatch_TheSOnBounds    solrst;
  IntPatch_TheSearchInside solins;
  Standard_Boolean         myIsStartPnt;
  Standard_Real            myUStart;
  Standard_Real            myVStart;
};

#endif
