// The local root solver of Extrema_LocateExtPC.
#ifndef Extrema_LocEPCOfLocateExtPC_HeaderFile
#define Extrema_LocEPCOfLocateExtPC_HeaderFile

#include <Extrema_CurveTool.hxx>
#include <Extrema_GenLocEPC.hxx>
#include <Extrema_PCLocFOfLocEPCOfLocateExtPC.hxx>
#include <Extrema_POnCurv.hxx>

extern template class Extrema_GenLocEPC<Extrema_CurveTool, Extrema_POnCurv,
                                        Extrema_PCLocFOfLocEPCOfLocateExtPC>;

class Extrema_LocEPCOfLocateExtPC
    : public Extrema_GenLocEPC<Extrema_CurveTool, Extrema_POnCurv, Extrema_PCLocFOfLocEPCOfLocateExtPC>
{
public:
  using Extrema_GenLocEPC::Extrema_GenLocEPC;
};

#endif
