/*
 * Explicitly instantiates the conic/curve intersection template with IntCurve_IntConicConic for
 * conic pairs.
 */
#include <Geom2dInt_IntConicCurveOfGInter.hxx>

template class Geom2dInt_GenIntConicCurve<IntCurve_IntConicConic>;
