// The least-distance pairs of two curves of the plane by global search
// (see Extrema_GenExtCC).
#ifndef Extrema_ECC2d_HeaderFile
#define Extrema_ECC2d_HeaderFile

#include <Extrema_Curve2dTool.hxx>
#include <Extrema_POnCurv2d.hxx>
#include <Extrema_GenExtCC.hxx>

extern template class Extrema_GenExtCC<Extrema_Curve2dTool, Extrema_POnCurv2d>;

class Extrema_ECC2d : public Extrema_GenExtCC<Extrema_Curve2dTool, Extrema_POnCurv2d>
{
public:
  DEFINE_STANDARD_ALLOC

  using Extrema_GenExtCC<Extrema_Curve2dTool, Extrema_POnCurv2d>::Extrema_GenExtCC;
};

#endif
