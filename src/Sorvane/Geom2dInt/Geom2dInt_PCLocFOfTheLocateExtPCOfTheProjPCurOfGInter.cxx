/*
 * Holds the explicit instantiation that the header's extern template declaration refers to.
 */
#include <Geom2dInt_PCLocFOfTheLocateExtPCOfTheProjPCurOfGInter.hxx>

template class Extrema_GenPCFunction<Geom2dInt_Geom2dCurveTool, Extrema_POnCurv2d,
                                     Geom2dInt_SeqPCOfPCLocFOfTheLocateExtPCOfTheProjPCurOfGInter>;
