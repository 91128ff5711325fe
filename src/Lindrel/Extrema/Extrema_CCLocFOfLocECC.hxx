// The perpendicularity equations of two curves of space for the local
// curve/curve solver Extrema_LocECC (see Extrema_FuncExtCC).
#ifndef Extrema_CCLocFOfLocECC_HeaderFile
#define Extrema_CCLocFOfLocECC_HeaderFile

#include <Extrema_CurveTool.hxx>
#include <Extrema_POnCurv.hxx>
#include <Extrema_SeqPOnCOfCCLocFOfLocECC.hxx>
#include <Extrema_FuncExtCC.hxx>

extern template class Extrema_FuncExtCC<Extrema_CurveTool, Extrema_POnCurv, Extrema_SeqPOnCOfCCLocFOfLocECC>;

class Extrema_CCLocFOfLocECC
    : public Extrema_FuncExtCC<Extrema_CurveTool, Extrema_POnCurv, Extrema_SeqPOnCOfCCLocFOfLocECC>
{
public:
  DEFINE_STANDARD_ALLOC

  using Extrema_FuncExtCC<Extrema_CurveTool, Extrema_POnCurv, Extrema_SeqPOnCOfCCLocFOfLocECC>::Extrema_FuncExtCC;
};

#endif
