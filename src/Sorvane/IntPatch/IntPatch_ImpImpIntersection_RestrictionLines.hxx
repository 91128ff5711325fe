// Restriction lines of the quadric/quadric intersection: the pieces of a
// face's restriction arcs that lie on the other quadric become restriction
// lines, sharing the vertices of the lines that end there; then every
// vertex of a conic or analytic line lying on a restriction line's arc is
// shared by both lines, and (unless the caller keeps them all) a
// restriction line that only repeats a conic is removed.
#ifndef IntPatch_ImpImpIntersection_RestrictionLines_HeaderFile
#define IntPatch_ImpImpIntersection_RestrictionLines_HeaderFile

#include <IntPatch_GLine.hxx>
#include <IntPatch_RLine.hxx>
#include <IntPatch_SequenceOfLine.hxx>
#include <IntPatch_SequenceOfSegmentOfTheSOnBounds.hxx>
#include <IntSurf_Quadric.hxx>

class Extrema_ExtPC;

class IntPatch_ImpImpIntersection_RestrictionLines
{
public:
  // One restriction line per segment (on arcs of S1 when OnFirst), its
  // crossing types taken at the middle when both ends exist, its ends
  // shared with vertices of earlier lines within TolArc or made fresh
  // vertices.  A segment whose arc lies on a degenerate edge of its quadric
  // (null U derivative) gets no transitions and shares nothing.
  Standard_EXPORT static void BuildRestrictionLines(const IntPatch_SequenceOfSegmentOfTheSOnBounds& Segments,
                                                    IntPatch_SequenceOfLine& Lines, const IntSurf_Quadric& Q1,
                                                    const IntSurf_Quadric& Q2, const Standard_Boolean OnFirst,
                                                    const Standard_Real TolArc);

  // Vertices of conic and analytic lines lying on a restriction line's arc
  // become multiple vertices of both; restriction lines that stay within
  // min(100 TolArc, 0.1) of a conic are removed unless KeepRLines.  A
  // restriction line with a missing end is sampled over its arc's range.
  Standard_EXPORT static void MatchRestrictionLines(IntPatch_SequenceOfLine& Lines, const IntSurf_Quadric& Q1,
                                                    const IntSurf_Quadric& Q2, const Standard_Real TolArc,
                                                    const Standard_Boolean KeepRLines);

  // True when R has a point farther than Tw from the conic C.
  Standard_EXPORT static Standard_Boolean RestrictionLineLeavesConic(const IntSurf_Quadric& Q1,
                                                                     const IntSurf_Quadric& Q2,
                                                                     const Handle(IntPatch_GLine)& C,
                                                                     const Handle(IntPatch_RLine)& R,
                                                                     const Standard_Real Tw);

  // The squared distance from P to the conic: closed form for a line and a
  // circle, else the smallest of the extrema Ext prepared on the conic
  // (largest double when they fail or find none).
  Standard_EXPORT static Standard_Real SquareDistanceToConic(const IntPatch_GLine& C, const gp_Pnt& P,
                                                             Extrema_ExtPC& Ext);
};

#endif
