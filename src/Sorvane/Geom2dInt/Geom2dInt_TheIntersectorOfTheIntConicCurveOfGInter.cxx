/*
 * Instantiates the conic and curve intersection template, which the included header declares
 * extern.
 */
#include <Geom2dInt_TheIntersectorOfTheIntConicCurveOfGInter.hxx>

template class IntCurve_GenIntImpPar<Adaptor2d_Curve2d, Geom2dInt_Geom2dCurveTool, Geom2dInt_TheProjPCurOfGInter,
                                     Geom2dInt_MyImpParToolOfTheIntersectorOfTheIntConicCurveOfGInter>;
