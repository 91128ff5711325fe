// The point/curve extrema that Extrema_LocateExtPC2d runs on lines and conics.
#ifndef Extrema_ELPCOfLocateExtPC2d_HeaderFile
#define Extrema_ELPCOfLocateExtPC2d_HeaderFile

#include <Extrema_Curve2dTool.hxx>
#include <Extrema_EPCOfELPCOfLocateExtPC2d.hxx>
#include <Extrema_ExtPElC2d.hxx>
#include <Extrema_GenExtPC.hxx>
#include <Extrema_POnCurv2d.hxx>
#include <Extrema_SequenceOfPOnCurv2d.hxx>

// Keeps each including unit from instantiating the solver implicitly; its argument list must match
// the base class below, or the declaration covers another type.
extern template class Extrema_GenExtPC<Extrema_Curve2dTool, Extrema_ExtPElC2d, Extrema_POnCurv2d,
                                       Extrema_SequenceOfPOnCurv2d, Extrema_EPCOfELPCOfLocateExtPC2d>;

// Binds the same generic solver as the 3D class to planar tools, and inherits its constructors
// without adding state.
class Extrema_ELPCOfLocateExtPC2d
    : public Extrema_GenExtPC<Extrema_Curve2dTool, Extrema_ExtPElC2d, Extrema_POnCurv2d,
                              Extrema_SequenceOfPOnCurv2d, Extrema_EPCOfELPCOfLocateExtPC2d>
{
public:
  using Extrema_GenExtPC::Extrema_GenExtPC;
};

#endif
