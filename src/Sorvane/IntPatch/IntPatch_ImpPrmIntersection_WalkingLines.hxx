// The walking lines of the quadric/parametric intersection: a marched line
// becomes an IntPatch_WLine on the same point list, with the quadric's
// parameters recomputed from the 3D points (periodic parameters kept
// continuous along the line), the crossing types from the sign of
// T . (N2 x N1) and a vertex at each end; an end on a path point gets one
// vertex per boundary point that path point stands for, on that point's
// arc, with the line and arc transitions there.  Afterwards the tangent
// ends of different lines that meet are marked multiple.
#ifndef IntPatch_ImpPrmIntersection_WalkingLines_HeaderFile
#define IntPatch_ImpPrmIntersection_WalkingLines_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <IntPatch_Point.hxx>
#include <IntPatch_SequenceOfLine.hxx>
#include <IntPatch_TheIWLineOfTheIWalking.hxx>
#include <IntPatch_TheSOnBounds.hxx>
#include <IntPatch_WLine.hxx>
#include <IntSurf_Quadric.hxx>
#include <IntSurf_SequenceOfPathPoint.hxx>
#include <TColStd_Array1OfInteger.hxx>

class IntPatch_ImpPrmIntersection_WalkingLines
{
public:
  // The walking line of theLine, whose points it changes in place.  The
  // quadric theQuad is Surf2 when Reversed, else Surf1; the path point
  // ends of theLine index thePathPoints, and theDestination gives per
  // boundary point of theBounds the path point standing for it.  An end
  // that is no path point, a tangent end and an end on a tangent path point
  // get one vertex at their end point.  Vertices get tolerance theTol and
  // quadric V values within 1e-14 outside [theVmin, theVmax] are clamped.
  // A path point standing for more boundary points than it has (U, V) pairs
  // raises Standard_ProgramError (empty message).
  Standard_EXPORT static Handle(IntPatch_WLine)
    MakeWalkingLine(const Handle(IntPatch_TheIWLineOfTheIWalking)& theLine, const Handle(Adaptor3d_HSurface)& Surf1,
                    const Handle(Adaptor3d_HSurface)& Surf2, const IntSurf_Quadric& theQuad,
                    const Standard_Boolean Reversed, const IntSurf_SequenceOfPathPoint& thePathPoints,
                    const IntPatch_TheSOnBounds& theBounds, const TColStd_Array1OfInteger& theDestination,
                    const Standard_Real theTol, const Standard_Real theVmin, const Standard_Real theVmax);

  // Sets (U1, V1, U2, V2) on theVtx, the periodic parameters of each surface
  // (U of a cylinder, cone or sphere; U and V of a torus, by the type codes
  // theType1 and theType2) moved by whole turns to within 3 pi / 2 of those
  // of point theIndex of theLine.
  Standard_EXPORT static void AlignVertexParameters(IntPatch_Point&                                theVtx,
                                                    const Handle(IntPatch_TheIWLineOfTheIWalking)& theLine,
                                                    const Standard_Integer theIndex, const GeomAbs_SurfaceType theType1,
                                                    const GeomAbs_SurfaceType theType2, Standard_Real U1,
                                                    Standard_Real V1, Standard_Real U2, Standard_Real V2);

  // The first and last vertices of the walking lines of theLines that are
  // tangency points and lie within theTol of a tangent end of another
  // walking line become multiple points; other lines are left alone.
  Standard_EXPORT static void MarkMultipleTangentEnds(IntPatch_SequenceOfLine& theLines, const Standard_Real theTol);
};

#endif
