// The distance function of Extrema_LocEPCOfLocateExtPC.
#ifndef Extrema_PCLocFOfLocEPCOfLocateExtPC_HeaderFile
#define Extrema_PCLocFOfLocEPCOfLocateExtPC_HeaderFile

#include <Extrema_CurveTool.hxx>
#include <Extrema_GenPCFunction.hxx>
#include <Extrema_POnCurv.hxx>
#include <Extrema_SeqPCOfPCLocFOfLocEPCOfLocateExtPC.hxx>

extern template class Extrema_GenPCFunction<Extrema_CurveTool, Extrema_POnCurv,
                                            Extrema_SeqPCOfPCLocFOfLocEPCOfLocateExtPC>;

class Extrema_PCLocFOfLocEPCOfLocateExtPC
    : public Extrema_GenPCFunction<Extrema_CurveTool, Extrema_POnCurv,
                                   Extrema_SeqPCOfPCLocFOfLocEPCOfLocateExtPC>
{
public:
  using Extrema_GenPCFunction::Extrema_GenPCFunction;
};

#endif
