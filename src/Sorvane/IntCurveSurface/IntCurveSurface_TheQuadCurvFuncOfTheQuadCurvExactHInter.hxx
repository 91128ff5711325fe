// The signed distance of a quadric along a curve, w -> Q.Distance(C(w)),
// with its derivative C'(w) . grad Q(C(w)).
#ifndef IntCurveSurface_TheQuadCurvFuncOfTheQuadCurvExactHInter_HeaderFile
#define IntCurveSurface_TheQuadCurvFuncOfTheQuadCurvExactHInter_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <IntSurf_Quadric.hxx>
#include <math_FunctionWithDerivative.hxx>

class IntCurveSurface_TheQuadCurvFuncOfTheQuadCurvExactHInter : public math_FunctionWithDerivative
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntCurveSurface_TheQuadCurvFuncOfTheQuadCurvExactHInter(const IntSurf_Quadric&          Q,
                                                                          const Handle(Adaptor3d_HCurve)& C);

  Standard_EXPORT Standard_Boolean Value(const Standard_Real theW, Standard_Real& theF) override;
  Standard_EXPORT Standard_Boolean Derivative(const Standard_Real theW, Standard_Real& theD) override;
  // Gives the results of Value and Derivative together, from one evaluation of the curve and one
  // of the quadric.
  Standard_EXPORT Standard_Boolean Values(const Standard_Real theW, Standard_Real& theF,
                                          Standard_Real& theD) override;

private:
  // Held by value, so a later change to the caller's quadric has no effect here.
  IntSurf_Quadric          myQuadric;
  // Shared through the handle, which keeps the curve alive; it must not be null, since each
  // evaluation dereferences it.
  Handle(Adaptor3d_HCurve) myCurve;
};

#endif
