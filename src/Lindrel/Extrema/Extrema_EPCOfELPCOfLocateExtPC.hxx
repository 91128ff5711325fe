// The sampling solver of Extrema_ELPCOfLocateExtPC.
#ifndef Extrema_EPCOfELPCOfLocateExtPC_HeaderFile
#define Extrema_EPCOfELPCOfLocateExtPC_HeaderFile

#include <Extrema_CurveTool.hxx>
#include <Extrema_GenPCSampler.hxx>
#include <Extrema_PCFOfEPCOfELPCOfLocateExtPC.hxx>
#include <Extrema_POnCurv.hxx>

// Suppresses implicit instantiation in including units, which link to the explicit one.
extern template class Extrema_GenPCSampler<Extrema_CurveTool, Extrema_POnCurv,
                                           Extrema_PCFOfEPCOfELPCOfLocateExtPC>;

// A named, stateless layer over the sampler; the third template argument supplies the function
// type that goes with 3D curves and points.
class Extrema_EPCOfELPCOfLocateExtPC
    : public Extrema_GenPCSampler<Extrema_CurveTool, Extrema_POnCurv, Extrema_PCFOfEPCOfELPCOfLocateExtPC>
{
public:
  using Extrema_GenPCSampler::Extrema_GenPCSampler;
};

#endif
