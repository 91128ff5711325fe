// The sampling solver of Extrema_ELPCOfLocateExtPC2d.
#ifndef Extrema_EPCOfELPCOfLocateExtPC2d_HeaderFile
#define Extrema_EPCOfELPCOfLocateExtPC2d_HeaderFile

#include <Extrema_Curve2dTool.hxx>
#include <Extrema_GenPCSampler.hxx>
#include <Extrema_PCFOfEPCOfELPCOfLocateExtPC2d.hxx>
#include <Extrema_POnCurv2d.hxx>

// Suppresses implicit instantiation in including units, which link to the explicit one.
extern template class Extrema_GenPCSampler<Extrema_Curve2dTool, Extrema_POnCurv2d,
                                           Extrema_PCFOfEPCOfELPCOfLocateExtPC2d>;

// A named, stateless layer over the sampler; curve tool, point and function types must all be
// planar, since the template combines them.
class Extrema_EPCOfELPCOfLocateExtPC2d : public Extrema_GenPCSampler<Extrema_Curve2dTool, Extrema_POnCurv2d,
                                                                     Extrema_PCFOfEPCOfELPCOfLocateExtPC2d>
{
public:
  using Extrema_GenPCSampler::Extrema_GenPCSampler;
};

#endif
