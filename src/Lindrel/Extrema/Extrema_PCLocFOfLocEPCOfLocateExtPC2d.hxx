// The distance function of Extrema_LocEPCOfLocateExtPC2d.
#ifndef Extrema_PCLocFOfLocEPCOfLocateExtPC2d_HeaderFile
#define Extrema_PCLocFOfLocEPCOfLocateExtPC2d_HeaderFile

#include <Extrema_Curve2dTool.hxx>
#include <Extrema_GenPCFunction.hxx>
#include <Extrema_POnCurv2d.hxx>
#include <Extrema_SeqPCOfPCLocFOfLocEPCOfLocateExtPC2d.hxx>

extern template class Extrema_GenPCFunction<Extrema_Curve2dTool, Extrema_POnCurv2d,
                                            Extrema_SeqPCOfPCLocFOfLocEPCOfLocateExtPC2d>;

class Extrema_PCLocFOfLocEPCOfLocateExtPC2d
    : public Extrema_GenPCFunction<Extrema_Curve2dTool, Extrema_POnCurv2d,
                                   Extrema_SeqPCOfPCLocFOfLocEPCOfLocateExtPC2d>
{
public:
  using Extrema_GenPCFunction::Extrema_GenPCFunction;
};

#endif
