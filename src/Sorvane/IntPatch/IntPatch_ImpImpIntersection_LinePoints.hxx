// Locating a point on a conic or analytic line of the quadric/quadric
// intersection: its parameter on the line and the line's tangent there.
// Conics are handled in closed form; analytic lines through their curve,
// with a Newton refinement onto the line and a restriction arc at once
// where the curve cannot find the point by itself.  Walking and
// restriction lines are never located.
//
// Bounds of a line: an analytic line's curve domain; for a conic the line
// parameters of its first and last vertices, the most negative and most
// positive finite doubles where a vertex is not marked.
#ifndef IntPatch_ImpImpIntersection_LinePoints_HeaderFile
#define IntPatch_ImpImpIntersection_LinePoints_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <IntPatch_ALine.hxx>
#include <IntPatch_SequenceOfLine.hxx>
#include <IntSurf_Quadric.hxx>

class IntPatch_ImpImpIntersection_LinePoints
{
public:
  // The parameter bounds of a conic or an analytic line.
  Standard_EXPORT static void LineBounds(const Handle(IntPatch_Line)& L, Standard_Real& First, Standard_Real& Last);

  // True with the parameter t of P on L and the tangent T there when P lies
  // within Tol of the line.  On an analytic line whose derivative is not
  // defined at t, up to five probes towards the farther end give T.
  Standard_EXPORT static Standard_Boolean ParameterAndTangentOnLine(const gp_Pnt& P, const Handle(IntPatch_Line)& L,
                                                                    const Standard_Real Tol, Standard_Real& t,
                                                                    gp_Vec& T);

  // The nearest of the lines (all when Examined is 0, else line Examined)
  // whose bounds admit P's parameter; true when it lies within Tol, with
  // the parameter t, the tangent T (null where it cannot be told) and the
  // line's index.  An analytic line that cannot find P is met by
  // RefineOnAnalyticLine; when the meeting point is within Tol, P and W
  // move onto it.
  Standard_EXPORT static Standard_Boolean NearestLineParameter(gp_Pnt& P, const IntPatch_SequenceOfLine& Lines,
                                                               const Standard_Real Tol, Standard_Real& t, gp_Vec& T,
                                                               Standard_Integer& Index,
                                                               const Standard_Integer Examined,
                                                               const Handle(Adaptor2d_HCurve2d)& Arc,
                                                               Standard_Real& W, gp_Pnt& PointOnLine,
                                                               const IntSurf_Quadric& Qa);

  // Newton iteration on (t, W) bringing the analytic line's point at t
  // (mapped on Qa) onto the arc's point at W, from the best of 99 samples
  // of [First, Last].  True when it converges, or when its best gap beats
  // the starting one; P and PointOnLine become the line's point at t.
  Standard_EXPORT static Standard_Boolean RefineOnAnalyticLine(gp_Pnt& P, const Handle(IntPatch_ALine)& L,
                                                               Standard_Real& t,
                                                               const Handle(Adaptor2d_HCurve2d)& Arc,
                                                               Standard_Real& W, gp_Pnt& PointOnLine,
                                                               const IntSurf_Quadric& Qa, const Standard_Real First,
                                                               const Standard_Real Last, Standard_Real& Gap);
};

#endif
