// Isolated points and analytic lines from the general intersection of a
// cylinder or a cone with another quadric (IntAna_IntQuadQuad), for the
// pair solvers that have no closed form.  Each curve becomes an
// IntPatch_ALine whose crossing types are taken at the first of five
// samples, moving from its end towards its start, where the derivative is
// defined; its end vertices are shared with earlier analytic lines of the
// same sequence that end at the same point (those become multiple).
#ifndef IntPatch_ImpImpIntersection_AnalyticLines_HeaderFile
#define IntPatch_ImpImpIntersection_AnalyticLines_HeaderFile

#include <IntAna_IntQuadQuad.hxx>
#include <IntPatch_ALine.hxx>
#include <IntPatch_SequenceOfLine.hxx>
#include <IntPatch_SequenceOfPoint.hxx>
#include <IntSurf_Quadric.hxx>

class gp_Cone;

class IntPatch_ImpImpIntersection_AnalyticLines
{
public:
  // How one solver converts the curves.
  struct Options
  {
    Standard_Boolean OpenEnds;            // an open end of a curve gets no vertex
    Standard_Boolean RejectTinyDerivative; // a sample whose derivative is below 1e-7 is refused
    Standard_Real    Threshold;           // of the crossing rule
    const gp_Cone*   SplitCone;           // curves through its apex are cut there (may be null)
  };

  // Appends the points of Q (tangent) and the lines of its curves.  False
  // when Q is not done; Empty is set when Q has neither point nor curve.
  Standard_EXPORT static Standard_Boolean Convert(const IntAna_IntQuadQuad& Q, const IntSurf_Quadric& Quad1,
                                                  const IntSurf_Quadric& Quad2, const Standard_Real TolTang,
                                                  const Options& Opts, Standard_Boolean& Empty,
                                                  Standard_Boolean& Multpoint, IntPatch_SequenceOfLine& Lines,
                                                  IntPatch_SequenceOfPoint& Points);

  // Gives L a first vertex at Pf (parameter U1) and a last one at Pl (U2)
  // unless the matching done flag is set: an earlier analytic line's vertex
  // within TolTang is reused (and marked multiple), else a new vertex is
  // made; a closed curve gets one multiple point as both ends.
  Standard_EXPORT static void AddCurveEndVertices(const Handle(IntPatch_ALine)& L, IntPatch_SequenceOfLine& Lines,
                                                  const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2,
                                                  Standard_Boolean& FirstDone, const gp_Pnt& Pf,
                                                  const Standard_Real U1, Standard_Boolean& LastDone,
                                                  const gp_Pnt& Pl, const Standard_Real U2,
                                                  Standard_Boolean& Multpoint, const Standard_Real TolTang);

  // The parameter of sample I (1 to 5) on [U1, U2]: each lies 1.123/2.123
  // of the remaining way from the previous one (U2 first) towards U1.
  Standard_EXPORT static Standard_Real SampleParameter(const Standard_Real U1, const Standard_Real U2,
                                                       const Standard_Integer I);

  // Appends the new line of curve C (crossing types and end vertices).
  Standard_EXPORT static void AddCurve(const IntAna_Curve& C, const IntSurf_Quadric& Quad1,
                                       const IntSurf_Quadric& Quad2, const Standard_Real TolTang,
                                       const Options& Opts, Standard_Boolean& Multpoint,
                                       IntPatch_SequenceOfLine& Lines);
};

#endif
