// The least-distance pairs of two curves of space by global search
// (see Extrema_GenExtCC).
#ifndef Extrema_ECC_HeaderFile
#define Extrema_ECC_HeaderFile

#include <Extrema_CurveTool.hxx>
#include <Extrema_POnCurv.hxx>
#include <Extrema_GenExtCC.hxx>

extern template class Extrema_GenExtCC<Extrema_CurveTool, Extrema_POnCurv>;

class Extrema_ECC : public Extrema_GenExtCC<Extrema_CurveTool, Extrema_POnCurv>
{
public:
  DEFINE_STANDARD_ALLOC

  using Extrema_GenExtCC<Extrema_CurveTool, Extrema_POnCurv>::Extrema_GenExtCC;
};

#endif
