// The distance function of Extrema_EPCOfExtPC.
#ifndef Extrema_PCFOfEPCOfExtPC_HeaderFile
#define Extrema_PCFOfEPCOfExtPC_HeaderFile

#include <Extrema_CurveTool.hxx>
#include <Extrema_GenPCFunction.hxx>
#include <Extrema_POnCurv.hxx>
#include <Extrema_SeqPCOfPCFOfEPCOfExtPC.hxx>

extern template class Extrema_GenPCFunction<Extrema_CurveTool, Extrema_POnCurv,
                                            Extrema_SeqPCOfPCFOfEPCOfExtPC>;

class Extrema_PCFOfEPCOfExtPC
    : public Extrema_GenPCFunction<Extrema_CurveTool, Extrema_POnCurv, Extrema_SeqPCOfPCFOfEPCOfExtPC>
{
public:
  using Extrema_GenPCFunction::Extrema_GenPCFunction;
};

#endif
