// Extrema of the distance between a point and a plane curve.
#ifndef Extrema_ExtPC2d_HeaderFile
#define Extrema_ExtPC2d_HeaderFile

#include <Extrema_Curve2dTool.hxx>
#include <Extrema_EPCOfExtPC2d.hxx>
#include <Extrema_ExtPElC2d.hxx>
#include <Extrema_GenExtPC.hxx>
#include <Extrema_POnCurv2d.hxx>
#include <Extrema_SequenceOfPOnCurv2d.hxx>

// Keep these arguments equal to those of the base class below and of the instantiation in the
// .cxx; a mismatch would leave the base without its shared definition.
extern template class Extrema_GenExtPC<Extrema_Curve2dTool, Extrema_ExtPElC2d, Extrema_POnCurv2d,
                                       Extrema_SequenceOfPOnCurv2d, Extrema_EPCOfExtPC2d>;

// A named class over the plane-curve instantiation, with no state of its own.
class Extrema_ExtPC2d : public Extrema_GenExtPC<Extrema_Curve2dTool, Extrema_ExtPElC2d, Extrema_POnCurv2d,
                                                Extrema_SequenceOfPOnCurv2d, Extrema_EPCOfExtPC2d>
{
public:
  using Extrema_GenExtPC::Extrema_GenExtPC;
};

#endif
