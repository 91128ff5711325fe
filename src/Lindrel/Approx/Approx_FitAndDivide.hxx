// Approximation of an AppCont_Function by a chain of Bezier multi-curves,
// raising the degree and halving the ranges that fail (see
// Approx_GenFitAndDivide); used for 3D results.
#ifndef Approx_FitAndDivide_HeaderFile
#define Approx_FitAndDivide_HeaderFile

#include <AppCont_Function.hxx>
#include <Approx_GenFitAndDivide.hxx>

extern template class Approx_GenFitAndDivide<AppCont_Function>;

class Approx_FitAndDivide : public Approx_GenFitAndDivide<AppCont_Function>
{
public:
  using Approx_GenFitAndDivide<AppCont_Function>::Approx_GenFitAndDivide;
};

#endif
