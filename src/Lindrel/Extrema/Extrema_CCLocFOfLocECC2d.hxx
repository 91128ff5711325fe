// The perpendicularity equations of two curves of the plane for the local
// curve/curve solver Extrema_LocECC2d (see Extrema_FuncExtCC).
#ifndef Extrema_CCLocFOfLocECC2d_HeaderFile
#define Extrema_CCLocFOfLocECC2d_HeaderFile

#include <Extrema_Curve2dTool.hxx>
#include <Extrema_POnCurv2d.hxx>
#include <Extrema_SeqPOnCOfCCLocFOfLocECC2d.hxx>
#include <Extrema_FuncExtCC.hxx>

extern template class Extrema_FuncExtCC<Extrema_Curve2dTool, Extrema_POnCurv2d, Extrema_SeqPOnCOfCCLocFOfLocECC2d>;

class Extrema_CCLocFOfLocECC2d
    : public Extrema_FuncExtCC<Extrema_Curve2dTool, Extrema_POnCurv2d, Extrema_SeqPOnCOfCCLocFOfLocECC2d>
{
public:
  DEFINE_STANDARD_ALLOC

  using Extrema_FuncExtCC<Extrema_Curve2dTool, Extrema_POnCurv2d,
                          Extrema_SeqPOnCOfCCLocFOfLocECC2d>::Extrema_FuncExtCC;
};

#endif
