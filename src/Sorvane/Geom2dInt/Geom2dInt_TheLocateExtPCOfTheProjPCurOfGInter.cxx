/*
 * Instantiates the local extremum template that the included header declares extern.
 */
#include <Geom2dInt_TheLocateExtPCOfTheProjPCurOfGInter.hxx>

template class Extrema_GenLocEPC<Geom2dInt_Geom2dCurveTool, Extrema_POnCurv2d,
                                 Geom2dInt_PCLocFOfTheLocateExtPCOfTheProjPCurOfGInter>;
