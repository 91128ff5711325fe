// The point/curve distance function of the local extremum search of the 2D
// point projection, read through the 2D intersection curve tool.
#ifndef Geom2dInt_PCLocFOfTheLocateExtPCOfTheProjPCurOfGInter_HeaderFile
#define Geom2dInt_PCLocFOfTheLocateExtPCOfTheProjPCurOfGInter_HeaderFile

#include <Geom2dInt_Geom2dCurveTool.hxx>
#include <Extrema_GenPCFunction.hxx>
#include <Extrema_POnCurv2d.hxx>
#include <Geom2dInt_SeqPCOfPCLocFOfTheLocateExtPCOfTheProjPCurOfGInter.hxx>

extern template class Extrema_GenPCFunction<Geom2dInt_Geom2dCurveTool, Extrema_POnCurv2d,
                                            Geom2dInt_SeqPCOfPCLocFOfTheLocateExtPCOfTheProjPCurOfGInter>;

class Geom2dInt_PCLocFOfTheLocateExtPCOfTheProjPCurOfGInter
    : public Extrema_GenPCFunction<Geom2dInt_Geom2dCurveTool, Extrema_POnCurv2d,
                                   Geom2dInt_SeqPCOfPCLocFOfTheLocateExtPCOfTheProjPCurOfGInter>
{
public:
  using Extrema_GenPCFunction::Extrema_GenPCFunction;
};

#endif
