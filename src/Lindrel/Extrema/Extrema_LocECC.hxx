// The local extremum of the distance between two curves of space near a
// start pair (see Extrema_GenLocateExtCC).
#ifndef Extrema_LocECC_HeaderFile
#define Extrema_LocECC_HeaderFile

#include <Extrema_CCLocFOfLocECC.hxx>
#include <Extrema_GenLocateExtCC.hxx>

extern template class Extrema_GenLocateExtCC<Extrema_CurveTool, Extrema_POnCurv, Extrema_CCLocFOfLocECC>;

class Extrema_LocECC : public Extrema_GenLocateExtCC<Extrema_CurveTool, Extrema_POnCurv, Extrema_CCLocFOfLocECC>
{
public:
  DEFINE_STANDARD_ALLOC

  using Extrema_GenLocateExtCC<Extrema_CurveTool, Extrema_POnCurv, Extrema_CCLocFOfLocECC>::Extrema_GenLocateExtCC;
};

#endif
