// One extremum of the distance between a point and a plane curve near a start parameter.
#ifndef Extrema_LocateExtPC2d_HeaderFile
#define Extrema_LocateExtPC2d_HeaderFile

#include <Extrema_Curve2dTool.hxx>
#include <Extrema_ELPCOfLocateExtPC2d.hxx>
#include <Extrema_GenLocateExtPC.hxx>
#include <Extrema_LocEPCOfLocateExtPC2d.hxx>
#include <Extrema_POnCurv2d.hxx>

extern template class Extrema_GenLocateExtPC<Extrema_Curve2dTool, Extrema_POnCurv2d,
                                             Extrema_LocEPCOfLocateExtPC2d, Extrema_ELPCOfLocateExtPC2d>;

class Extrema_LocateExtPC2d
    : public Extrema_GenLocateExtPC<Extrema_Curve2dTool, Extrema_POnCurv2d, Extrema_LocEPCOfLocateExtPC2d,
                                    Extrema_ELPCOfLocateExtPC2d>
{
public:
  using Extrema_GenLocateExtPC::Extrema_GenLocateExtPC;
};

#endif
