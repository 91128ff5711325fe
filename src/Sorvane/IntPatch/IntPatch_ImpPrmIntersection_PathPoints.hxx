// The start points of the implicit marching on the restrictions of a
// parametric surface: each boundary solution of the quadric's function
// becomes a path point with its marching direction turned into the domain,
// the boundary points on one domain vertex are gathered into one path point
// (one (U, V) pair each), points on INTERNAL or EXTERNAL arcs are passing
// points, and vertex points where no line enters the domain are dropped.
#ifndef IntPatch_ImpPrmIntersection_PathPoints_HeaderFile
#define IntPatch_ImpPrmIntersection_PathPoints_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <Adaptor3d_TopolTool.hxx>
#include <IntPatch_TheSOnBounds.hxx>
#include <IntPatch_TheSurfFunction.hxx>
#include <IntSurf_SequenceOfPathPoint.hxx>
#include <TColStd_Array1OfInteger.hxx>

class IntPatch_ImpPrmIntersection_PathPoints
{
public:
  // Appends the path points of the boundary points of solrst to seqpdep.
  // Destination (one entry per boundary point and a spare one, all 0 on
  // entry) receives, per boundary point, the index of the path point that
  // stands for it, negated when that path point was dropped.
  Standard_EXPORT static void BuildRestrictionPathPoints(const IntPatch_TheSOnBounds&      solrst,
                                                         IntSurf_SequenceOfPathPoint&      seqpdep,
                                                         const Handle(Adaptor3d_TopolTool)& PDomain,
                                                         IntPatch_TheSurfFunction&         Func,
                                                         const Handle(Adaptor3d_HSurface)& PSurf,
                                                         TColStd_Array1OfInteger&          Destination);
};

#endif
