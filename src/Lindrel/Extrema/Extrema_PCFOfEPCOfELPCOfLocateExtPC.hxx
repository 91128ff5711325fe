// The distance function of Extrema_EPCOfELPCOfLocateExtPC.
#ifndef Extrema_PCFOfEPCOfELPCOfLocateExtPC_HeaderFile
#define Extrema_PCFOfEPCOfELPCOfLocateExtPC_HeaderFile

#include <Extrema_CurveTool.hxx>
#include <Extrema_GenPCFunction.hxx>
#include <Extrema_POnCurv.hxx>
#include <Extrema_SeqPCOfPCFOfEPCOfELPCOfLocateExtPC.hxx>

extern template class Extrema_GenPCFunction<Extrema_CurveTool, Extrema_POnCurv,
                                            Extrema_SeqPCOfPCFOfEPCOfELPCOfLocateExtPC>;

class Extrema_PCFOfEPCOfELPCOfLocateExtPC
    : public Extrema_GenPCFunction<Extrema_CurveTool, Extrema_POnCurv,
                                   Extrema_SeqPCOfPCFOfEPCOfELPCOfLocateExtPC>
{
public:
  using Extrema_GenPCFunction::Extrema_GenPCFunction;
};

#endif
