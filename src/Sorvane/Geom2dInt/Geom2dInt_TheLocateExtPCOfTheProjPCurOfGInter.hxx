// The local extremum search of the 2D point projection: a bounded root
// search of the point/curve distance function from a start parameter.
#ifndef Geom2dInt_TheLocateExtPCOfTheProjPCurOfGInter_HeaderFile
#define Geom2dInt_TheLocateExtPCOfTheProjPCurOfGInter_HeaderFile

#include <Extrema_GenLocEPC.hxx>
#include <Geom2dInt_PCLocFOfTheLocateExtPCOfTheProjPCurOfGInter.hxx>

extern template class Extrema_GenLocEPC<Geom2dInt_Geom2dCurveTool, Extrema_POnCurv2d,
                                        Geom2dInt_PCLocFOfTheLocateExtPCOfTheProjPCurOfGInter>;

class Geom2dInt_TheLocateExtPCOfTheProjPCurOfGInter
    : public Extrema_GenLocEPC<Geom2dInt_Geom2dCurveTool, Extrema_POnCurv2d,
                               Geom2dInt_PCLocFOfTheLocateExtPCOfTheProjPCurOfGInter>
{
public:
  using Extrema_GenLocEPC::Extrema_GenLocEPC;
};

#endif
