// The equations of an extremum of the distance between two surfaces, as
// functions of (U1, V1, U2, V2), with their exact Jacobian, for the root
// finder of the surface/surface solvers.
//
// With P1 = S1(U1, V1), P2 = S2(U2, V2) and W = P1 - P2:
//   F1 = W . S1u,  F2 = W . S1v,  F3 = W . S2u,  F4 = W . S2v,
// all four zero where W is normal to both surfaces.
//
// Each call of GetStateNumber (the root finder makes it once it has
// converged) records the last evaluated pair with its squared distance; the
// records accumulate until Initialize.  The surfaces are held by address:
// the caller keeps them alive while the function is used.
#ifndef Extrema_FuncExtSS_HeaderFile
#define Extrema_FuncExtSS_HeaderFile

#include <Extrema_POnSurf.hxx>
#include <Extrema_SequenceOfPOnSurf.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <gp_Pnt.hxx>
#include <math_FunctionSetWithDerivatives.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

class Adaptor3d_Surface;

class Extrema_FuncExtSS : public math_FunctionSetWithDerivatives
{
public:
  DEFINE_STANDARD_ALLOC

  // No surfaces: Initialize must give them before any evaluation.
  Standard_EXPORT Extrema_FuncExtSS();

  Standard_EXPORT Extrema_FuncExtSS(const Adaptor3d_Surface& S1, const Adaptor3d_Surface& S2);

  // Sets both surfaces and forgets the recorded solutions.
  Standard_EXPORT void Initialize(const Adaptor3d_Surface& S1, const Adaptor3d_Surface& S2);

  Standard_Integer NbVariables() const override { return 4; }
  Standard_Integer NbEquations() const override { return 4; }

  // Standard_TypeMismatch when a surface is not set.  Always true.
  Standard_EXPORT Standard_Boolean Value(const math_Vector& UV, math_Vector& F) override;

  // Through Values; always true.
  Standard_EXPORT Standard_Boolean Derivatives(const math_Vector& UV, math_Matrix& DF) override;

  // Standard_TypeMismatch when a surface is not set.  Always true.
  Standard_EXPORT Standard_Boolean Values(const math_Vector& UV, math_Vector& F, math_Matrix& DF) override;

  // Records the last evaluated pair; returns 0.  Standard_TypeMismatch when
  // a surface is not set.
  Standard_EXPORT Standard_Integer GetStateNumber() override;

  Standard_Integer NbExt() const { return myResultSqDist.Length(); }

  // Solution N (1..NbExt, Standard_OutOfRange otherwise).  The three raise
  // Standard_TypeMismatch when a surface is not set.
  Standard_EXPORT Standard_Real          SquareDistance(const Standard_Integer N) const;
  Standard_EXPORT const Extrema_POnSurf& PointOnS1(const Standard_Integer N) const;
  Standard_EXPORT const Extrema_POnSurf& PointOnS2(const Standard_Integer N) const;

private:
  void checkSet() const;

  const Adaptor3d_Surface*  mySurface1;
  const Adaptor3d_Surface*  mySurface2;
  gp_Pnt                    myCurPnt1;
  gp_Pnt                    myCurPnt2;
  Standard_Real             myCurU1;
  Standard_Real             myCurV1;
  Standard_Real             myCurU2;
  Standard_Real             myCurV2;
  TColStd_SequenceOfReal    myResultSqDist;
  Extrema_SequenceOfPOnSurf mySolution1;
  Extrema_SequenceOfPOnSurf mySolution2;
  Standard_Boolean          mySurface1Set;
  Standard_Boolean          mySurface2Set;
};

#endif
