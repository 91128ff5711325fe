// The sampling solver of Extrema_ExtPC2d.
#ifndef Extrema_EPCOfExtPC2d_HeaderFile
#define Extrema_EPCOfExtPC2d_HeaderFile

#include <Extrema_Curve2dTool.hxx>
#include <Extrema_GenPCSampler.hxx>
#include <Extrema_PCFOfEPCOfExtPC2d.hxx>
#include <Extrema_POnCurv2d.hxx>

// Including units link to the explicit instantiation instead of building their own.
extern template class Extrema_GenPCSampler<Extrema_Curve2dTool, Extrema_POnCurv2d, Extrema_PCFOfEPCOfExtPC2d>;

// Only names the planar specialisation and inherits its constructors; the algorithm itself stays
// in the template.
class Extrema_EPCOfExtPC2d
    : public Extrema_GenPCSampler<Extrema_Curve2dTool, Extrema_POnCurv2d, Extrema_PCFOfEPCOfExtPC2d>
{
public:
  using Extrema_GenPCSampler::Extrema_GenPCSampler;
};

#endif
