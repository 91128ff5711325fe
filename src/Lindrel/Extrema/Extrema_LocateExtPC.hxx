// One extremum of the distance between a point and a space curve near a start parameter.
#ifndef Extrema_LocateExtPC_HeaderFile
#define Extrema_LocateExtPC_HeaderFile

#include <Extrema_CurveTool.hxx>
#include <Extrema_ELPCOfLocateExtPC.hxx>
#include <Extrema_GenLocateExtPC.hxx>
#include <Extrema_LocEPCOfLocateExtPC.hxx>
#include <Extrema_POnCurv.hxx>

extern template class Extrema_GenLocateExtPC<Extrema_CurveTool, Extrema_POnCurv, Extrema_LocEPCOfLocateExtPC,
                                             Extrema_ELPCOfLocateExtPC>;

class Extrema_LocateExtPC
    : public Extrema_GenLocateExtPC<Extrema_CurveTool, Extrema_POnCurv, Extrema_LocEPCOfLocateExtPC,
                                    Extrema_ELPCOfLocateExtPC>
{
public:
  using Extrema_GenLocateExtPC::Extrema_GenLocateExtPC;
};

#endif
