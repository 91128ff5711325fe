// Extrema of the distance between a point and a space curve.
#ifndef Extrema_ExtPC_HeaderFile
#define Extrema_ExtPC_HeaderFile

#include <Extrema_CurveTool.hxx>
#include <Extrema_EPCOfExtPC.hxx>
#include <Extrema_ExtPElC.hxx>
#include <Extrema_GenExtPC.hxx>
#include <Extrema_POnCurv.hxx>
#include <Extrema_SequenceOfPOnCurv.hxx>

// Spares each including file its own instantiation. The arguments must match those of the explicit
// instantiation in the .cxx, or linking can fail.
extern template class Extrema_GenExtPC<Extrema_CurveTool, Extrema_ExtPElC, Extrema_POnCurv,
                                       Extrema_SequenceOfPOnCurv, Extrema_EPCOfExtPC>;

// Adds only the inherited constructors; being a class and not an alias, it can be forward
// declared.
class Extrema_ExtPC : public Extrema_GenExtPC<Extrema_CurveTool, Extrema_ExtPElC, Extrema_POnCurv,
                                              Extrema_SequenceOfPOnCurv, Extrema_EPCOfExtPC>
{
public:
  using Extrema_GenExtPC::Extrema_GenExtPC;
};

#endif
