// The sampling solver of Extrema_ExtPC.
#ifndef Extrema_EPCOfExtPC_HeaderFile
#define Extrema_EPCOfExtPC_HeaderFile

#include <Extrema_CurveTool.hxx>
#include <Extrema_GenPCSampler.hxx>
#include <Extrema_PCFOfEPCOfExtPC.hxx>
#include <Extrema_POnCurv.hxx>

// Including units link to the explicit instantiation instead of building their own.
extern template class Extrema_GenPCSampler<Extrema_CurveTool, Extrema_POnCurv, Extrema_PCFOfEPCOfExtPC>;

// Only names the specialisation and inherits its constructors; the algorithm itself stays in the
// template.
class Extrema_EPCOfExtPC
    : public Extrema_GenPCSampler<Extrema_CurveTool, Extrema_POnCurv, Extrema_PCFOfEPCOfExtPC>
{
public:
  using Extrema_GenPCSampler::Extrema_GenPCSampler;
};

#endif
