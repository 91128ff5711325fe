// The arcs of a restriction line's 3D curve that lie inside the
// parameter boxes of both surfaces.  The curve is cut where its curves on
// the surfaces cross the box edges, at the crossings inside the curve's own
// range (within the parametric confusion); each stretch is intersected with
// the given parameter ranges of the line and kept when its middle lies in both boxes.
// Each arc appends a trimmed 3D curve and, on request, its trimmed curves
// on the surfaces (else null handles) to the three sequences.
#ifndef GeomInt_IntSS_RLineArcs_HeaderFile
#define GeomInt_IntSS_RLineArcs_HeaderFile

#include <Bnd_Box2d.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <TColGeom2d_SequenceOfCurve.hxx>
#include <TColGeom_SequenceOfCurve.hxx>
#include <TColStd_SequenceOfReal.hxx>

class GeomInt_IntSS_RLineArcs
{
public:
  DEFINE_STANDARD_ALLOC

  // theRanges holds first1, last1, first2, last2, ...
  Standard_EXPORT static void Perform(const Handle(Geom_Curve)& theC3d, const Handle(Geom2d_Curve)& theC2d1,
                                      const Handle(Geom2d_Curve)& theC2d2, const Bnd_Box2d& theBox1,
                                      const Bnd_Box2d& theBox2, const TColStd_SequenceOfReal& theRanges,
                                      const Standard_Boolean theS1, const Standard_Boolean theS2,
                                      TColGeom_SequenceOfCurve& theLines, TColGeom2d_SequenceOfCurve& theLinesS1,
                                      TColGeom2d_SequenceOfCurve& theLinesS2);
};

#endif
