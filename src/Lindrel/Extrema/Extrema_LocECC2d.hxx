// The local extremum of the distance between two curves of the plane near a
// start pair (see Extrema_GenLocateExtCC).
#ifndef Extrema_LocECC2d_HeaderFile
#define Extrema_LocECC2d_HeaderFile

#include <Extrema_CCLocFOfLocECC2d.hxx>
#include <Extrema_GenLocateExtCC.hxx>

extern template class Extrema_GenLocateExtCC<Extrema_Curve2dTool, Extrema_POnCurv2d, Extrema_CCLocFOfLocECC2d>;

class Extrema_LocECC2d
    : public Extrema_GenLocateExtCC<Extrema_Curve2dTool, Extrema_POnCurv2d, Extrema_CCLocFOfLocECC2d>
{
public:
  DEFINE_STANDARD_ALLOC

  using Extrema_GenLocateExtCC<Extrema_Curve2dTool, Extrema_POnCurv2d,
                               Extrema_CCLocFOfLocECC2d>::Extrema_GenLocateExtCC;
};

#endif
