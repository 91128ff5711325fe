// The distance function of Extrema_EPCOfELPCOfLocateExtPC2d.
#ifndef Extrema_PCFOfEPCOfELPCOfLocateExtPC2d_HeaderFile
#define Extrema_PCFOfEPCOfELPCOfLocateExtPC2d_HeaderFile

#include <Extrema_Curve2dTool.hxx>
#include <Extrema_GenPCFunction.hxx>
#include <Extrema_POnCurv2d.hxx>
#include <Extrema_SeqPCOfPCFOfEPCOfELPCOfLocateExtPC2d.hxx>

extern template class Extrema_GenPCFunction<Extrema_Curve2dTool, Extrema_POnCurv2d,
                                            Extrema_SeqPCOfPCFOfEPCOfELPCOfLocateExtPC2d>;

class Extrema_PCFOfEPCOfELPCOfLocateExtPC2d
    : public Extrema_GenPCFunction<Extrema_Curve2dTool, Extrema_POnCurv2d,
                                   Extrema_SeqPCOfPCFOfEPCOfELPCOfLocateExtPC2d>
{
public:
  using Extrema_GenPCFunction::Extrema_GenPCFunction;
};

#endif
