// The point/curve extrema that Extrema_LocateExtPC runs on lines and conics.
#ifndef Extrema_ELPCOfLocateExtPC_HeaderFile
#define Extrema_ELPCOfLocateExtPC_HeaderFile

#include <Extrema_CurveTool.hxx>
#include <Extrema_EPCOfELPCOfLocateExtPC.hxx>
#include <Extrema_ExtPElC.hxx>
#include <Extrema_GenExtPC.hxx>
#include <Extrema_POnCurv.hxx>
#include <Extrema_SequenceOfPOnCurv.hxx>

// Keeps each including unit from instantiating the solver implicitly; the members are linked from
// one explicit instantiation.
extern template class Extrema_GenExtPC<Extrema_CurveTool, Extrema_ExtPElC, Extrema_POnCurv,
                                       Extrema_SequenceOfPOnCurv, Extrema_EPCOfELPCOfLocateExtPC>;

// Adds no state or behaviour: it fixes the template arguments and inherits the constructors, so
// the tool, point and sampler types must all stay the 3D ones.
class Extrema_ELPCOfLocateExtPC
    : public Extrema_GenExtPC<Extrema_CurveTool, Extrema_ExtPElC, Extrema_POnCurv, Extrema_SequenceOfPOnCurv,
                              Extrema_EPCOfELPCOfLocateExtPC>
{
public:
  using Extrema_GenExtPC::Extrema_GenExtPC;
};

#endif
