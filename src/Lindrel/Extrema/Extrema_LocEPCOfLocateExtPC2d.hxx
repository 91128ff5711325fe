// The local root solver of Extrema_LocateExtPC2d.
#ifndef Extrema_LocEPCOfLocateExtPC2d_HeaderFile
#define Extrema_LocEPCOfLocateExtPC2d_HeaderFile

#include <Extrema_Curve2dTool.hxx>
#include <Extrema_GenLocEPC.hxx>
#include <Extrema_PCLocFOfLocEPCOfLocateExtPC2d.hxx>
#include <Extrema_POnCurv2d.hxx>

extern template class Extrema_GenLocEPC<Extrema_Curve2dTool, Extrema_POnCurv2d,
                                        Extrema_PCLocFOfLocEPCOfLocateExtPC2d>;

class Extrema_LocEPCOfLocateExtPC2d
    : public Extrema_GenLocEPC<Extrema_Curve2dTool, Extrema_POnCurv2d, Extrema_PCLocFOfLocEPCOfLocateExtPC2d>
{
public:
  using Extrema_GenLocEPC::Extrema_GenLocEPC;
};

#endif
