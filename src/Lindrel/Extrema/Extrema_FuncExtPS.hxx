// The extremum equations of the distance between a fixed point P and a
// parametric surface S: the gradient of half the squared distance,
//   F(u, v) = ((S(u, v) - P) . Su, (S(u, v) - P) . Sv),
// with its Jacobian.  Handed to math_FunctionSetRoot, which calls
// GetStateNumber each time it has converged: the function then records the
// last evaluated point as a solution unless a recorded one has the same
// parameters (within 1e-9 in the parameter plane).  The function is thus
// also the store of every solution found by all the runs made between two
// calls of SetPoint or Initialize; solutions are numbered from 1 in the order
// found.
//
// The surface is referred to, not copied: it must outlive the function.
// Value, Values, Derivatives, GetStateNumber, SquareDistance and Point raise
// Standard_TypeMismatch while the point or the surface is not set.
#ifndef Extrema_FuncExtPS_HeaderFile
#define Extrema_FuncExtPS_HeaderFile

#include <Extrema_POnSurf.hxx>
#include <Extrema_SequenceOfPOnSurf.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <gp_Pnt.hxx>
#include <math_FunctionSetWithDerivatives.hxx>

class Adaptor3d_Surface;

class Extrema_FuncExtPS : public math_FunctionSetWithDerivatives
{
public:
  DEFINE_STANDARD_ALLOC

  // Neither the point nor the surface is set.
  Standard_EXPORT Extrema_FuncExtPS();

  Standard_EXPORT Extrema_FuncExtPS(const gp_Pnt& P, const Adaptor3d_Surface& S);

  // Sets the surface and forgets the recorded solutions.
  Standard_EXPORT void Initialize(const Adaptor3d_Surface& S);

  // Sets the point and forgets the recorded solutions.
  Standard_EXPORT void SetPoint(const gp_Pnt& P);

  Standard_Integer NbVariables() const override { return 2; }

  Standard_Integer NbEquations() const override { return 2; }

  // F at UV; always true.
  Standard_EXPORT Standard_Boolean Value(const math_Vector& UV, math_Vector& F) override;

  Standard_EXPORT Standard_Integer GetStateNumber() override;

  Standard_EXPORT Standard_Boolean Derivatives(const math_Vector& UV, math_Matrix& DF) override;

  // F and its Jacobian at UV; always true.
  Standard_EXPORT Standard_Boolean Values(const math_Vector& UV, math_Vector& F, math_Matrix& DF) override;

  // Number of recorded solutions.
  Standard_Integer NbExt() const noexcept { return mySolutions.Length(); }

  // Squared distance of solution N (Standard_OutOfRange outside 1..NbExt).
  Standard_EXPORT Standard_Real SquareDistance(const Standard_Integer N) const;

  // Solution N (Standard_OutOfRange outside 1..NbExt).
  Standard_EXPORT const Extrema_POnSurf& Point(const Standard_Integer N) const;

private:
  void checkSet() const;

  gp_Pnt                    myTarget;
  const Adaptor3d_Surface*  mySurface;
  Standard_Real             myCurU;
  Standard_Real             myCurV;
  gp_Pnt                    myCurPnt;
  TColStd_SequenceOfReal    mySolSqDist;
  Extrema_SequenceOfPOnSurf mySolutions;
  Standard_Boolean          myTargetSet;
  Standard_Boolean          mySurfaceSet;
};

#endif
