// The points where the restriction arcs of one face cross the other
// quadric, made vertices of the conic and analytic lines of the
// quadric/quadric intersection: each point is located on the lines through
// it and becomes a vertex carrying its arc, its arc parameter, both surface
// parameter pairs, its line parameter, its domain vertex and the
// transitions of line and arc.  A point at an existing multiple vertex, or
// (on the second face) at a vertex already placed for the first, completes
// that vertex instead; points that are one domain vertex reached by
// several arcs all become vertices of the same line at the same place.
//
// Transition rule: with the normal N, the line tangent T and the arc
// tangent A, a normal of squared magnitude below 1e-16 gives tangent,
// undetermined transitions to both; otherwise IntSurf::MakeTransition.
#ifndef IntPatch_ImpImpIntersection_ArcPoints_HeaderFile
#define IntPatch_ImpImpIntersection_ArcPoints_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <Adaptor3d_TopolTool.hxx>
#include <IntPatch_SequenceOfLine.hxx>
#include <IntPatch_SequenceOfPathPointOfTheSOnBounds.hxx>
#include <IntSurf_Quadric.hxx>
#include <IntSurf_Transition.hxx>
#include <TColStd_Array1OfInteger.hxx>

class IntPatch_Point;

class IntPatch_ImpImpIntersection_ArcPoints
{
public:
  // Places the solution points of one face (of S1 when OnFirst; Qa is its
  // quadric, Qb the other's) on the lines.  Multpoint: the pair solver made
  // multiple vertices, which are looked at first.
  Standard_EXPORT static void AttachArcPointsToLines(const Handle(Adaptor3d_HSurface)& S1,
                                                     const Handle(Adaptor3d_HSurface)& S2,
                                                     const IntPatch_SequenceOfPathPointOfTheSOnBounds& Points,
                                                     IntPatch_SequenceOfLine& Lines, const Standard_Boolean OnFirst,
                                                     const Handle(Adaptor3d_TopolTool)& D, const IntSurf_Quadric& Qa,
                                                     const IntSurf_Quadric& Qb, const Standard_Boolean Multpoint,
                                                     const Standard_Real TolArc);

  // Point I given to the multiple vertices of the lines it lies on (within
  // their tolerance) that are not yet on an arc of its face.  False when it
  // was so merged and nothing remains to do for it; true again after a
  // merge that also placed points of the same domain vertex (their lines
  // are marked in Found).
  Standard_EXPORT static Standard_Boolean MergeIntoMultipleVertex(
      const IntPatch_SequenceOfPathPointOfTheSOnBounds& Points, const Handle(Adaptor3d_TopolTool)& D,
      const IntSurf_Quadric& Qa, const gp_Vec& N, IntPatch_SequenceOfLine& Lines, TColStd_Array1OfInteger& Done,
      TColStd_Array1OfInteger& Found, const Standard_Integer I, const Standard_Boolean OnFirst);

  // Point I of the second face given to the vertices of L within their
  // tolerance that are not yet on an arc of S2.  False when it was merged.
  Standard_EXPORT static Standard_Boolean MergeIntoExistingVertex(
      const IntPatch_SequenceOfPathPointOfTheSOnBounds& Points, const Handle(Adaptor3d_TopolTool)& D,
      const IntSurf_Quadric& Qa, const gp_Vec& N, const gp_Vec& T, const Handle(IntPatch_Line)& L,
      TColStd_Array1OfInteger& Done, const Standard_Integer I);

  // Each periodic parameter (U of a cylinder, cone or sphere; U and V of a
  // torus) moved by whole turns towards the middle of its surface's range
  // when it lies outside that range.
  Standard_EXPORT static void WrapParametersInPeriods(const Handle(Adaptor3d_HSurface)& S1,
                                                      const Handle(Adaptor3d_HSurface)& S2, Standard_Real& U1,
                                                      Standard_Real& V1, Standard_Real& U2, Standard_Real& V2);

  // The 3D tangent of Arc at W through the derivatives of Q at the arc's
  // point (returned in D1U, D1V).
  Standard_EXPORT static gp_Vec ArcTangent(const Handle(Adaptor2d_HCurve2d)& Arc, const Standard_Real W,
                                           const IntSurf_Quadric& Q, gp_Vec& D1U, gp_Vec& D1V);

  // The 3D tangent of Arc at W with given derivatives of the surface.
  Standard_EXPORT static gp_Vec ArcTangent(const Handle(Adaptor2d_HCurve2d)& Arc, const Standard_Real W,
                                           const gp_Vec& D1U, const gp_Vec& D1V);

  // The transition rule above.
  Standard_EXPORT static void Transitions(const gp_Vec& N, const gp_Vec& T, const gp_Vec& A,
                                          IntSurf_Transition& TLine, IntSurf_Transition& TArc);

  // Vertex access of conic, analytic and restriction lines: additions go
  // through each line's own rule (a conic drops a vertex beyond marked
  // ends).
  Standard_EXPORT static Standard_Integer      NbVertex(const Handle(IntPatch_Line)& L);
  Standard_EXPORT static const IntPatch_Point& Vertex(const Handle(IntPatch_Line)& L, const Standard_Integer I);
  Standard_EXPORT static void ReplaceVertex(const Handle(IntPatch_Line)& L, const Standard_Integer I,
                                            const IntPatch_Point& V);
  Standard_EXPORT static void AddVertex(const Handle(IntPatch_Line)& L, const IntPatch_Point& V);
};

#endif
