// Intersection of one 2D conic with any 2D curve given as an adaptor, the
// conic first in the result: a curve of several C1 pieces is intersected
// piece by piece within its domain, a curve that is a conic too goes with
// the conic to the conic/conic intersector, any other to the conic/curve
// intersector (see Geom2dInt_GenIntConicCurve).
#ifndef Geom2dInt_IntConicCurveOfGInter_HeaderFile
#define Geom2dInt_IntConicCurveOfGInter_HeaderFile

#include <Geom2dInt_GenIntConicCurve.hxx>
#include <IntCurve_IntConicConic.hxx>

class Geom2dInt_IntConicCurveOfGInter : public Geom2dInt_GenIntConicCurve<IntCurve_IntConicConic>
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dInt_IntConicCurveOfGInter() {}
  using Geom2dInt_GenIntConicCurve::Geom2dInt_GenIntConicCurve;
};

#endif
