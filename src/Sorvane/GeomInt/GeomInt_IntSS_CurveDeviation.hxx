// How far a fitted intersection curve strays from the two surfaces it was
// fitted to.  Each knot span of the 3D curve is sampled evenly, ends
// included, with twice as many samples as the curve's order (a curve that
// is not a B-spline: four per interval of the walking-line range it was
// fitted on, at least 16), and every sample is projected on each surface by Gauss-Newton steps: from the parameter
// curve's point at the same parameter when there is one, else from the
// previous sample's projection moved on by the last step (the first from
// the walking line's first point).  Each distance is that
// of the sample to a point of the surface, so it never falls below the
// true distance.  The largest distance is widened by a quarter to cover
// the stretches between samples.
//
// The 2D deviation is, over the samples and the parameter curves given,
// the largest distance in the surface's parameters between the parameter
// curve's point and the projection of the 3D point at the same parameter,
// widened alike; 0 without parameter curves.
#ifndef GeomInt_IntSS_CurveDeviation_HeaderFile
#define GeomInt_IntSS_CurveDeviation_HeaderFile

#include <Adaptor3d_Surface.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <IntPatch_WLine.hxx>

class GeomInt_IntSS_CurveDeviation
{
public:
  DEFINE_STANDARD_ALLOC

  // theC3d fitted on points theI1..theI2 of theWL; theC2d1 (theC2d2), when
  // not null, its parameter curve on theS1 (theS2) over the same range.
  Standard_EXPORT static void Perform(const Adaptor3d_Surface& theS1, const Adaptor3d_Surface& theS2,
                                      const Handle(Geom_Curve)& theC3d, const Handle(Geom2d_Curve)& theC2d1,
                                      const Handle(Geom2d_Curve)& theC2d2, const Handle(IntPatch_WLine)& theWL,
                                      const Standard_Integer theI1, const Standard_Integer theI2,
                                      Standard_Real& theDev3d, Standard_Real& theDev2d);
};

#endif
