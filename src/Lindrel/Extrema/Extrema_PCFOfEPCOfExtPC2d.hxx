// The distance function of Extrema_EPCOfExtPC2d.
#ifndef Extrema_PCFOfEPCOfExtPC2d_HeaderFile
#define Extrema_PCFOfEPCOfExtPC2d_HeaderFile

#include <Extrema_Curve2dTool.hxx>
#include <Extrema_GenPCFunction.hxx>
#include <Extrema_POnCurv2d.hxx>
#include <Extrema_SeqPCOfPCFOfEPCOfExtPC2d.hxx>

extern template class Extrema_GenPCFunction<Extrema_Curve2dTool, Extrema_POnCurv2d,
                                            Extrema_SeqPCOfPCFOfEPCOfExtPC2d>;

class Extrema_PCFOfEPCOfExtPC2d
    : public Extrema_GenPCFunction<Extrema_Curve2dTool, Extrema_POnCurv2d, Extrema_SeqPCOfPCFOfEPCOfExtPC2d>
{
public:
  using Extrema_GenPCFunction::Extrema_GenPCFunction;
};

#endif
