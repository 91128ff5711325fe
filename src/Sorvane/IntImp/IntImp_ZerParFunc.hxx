// The zero function of the point solver on two parametric surfaces: with
// one of the four parameters (U1, V1, U2, V2) held at a fixed value, the
// three others X1, X2, X3 (in that order) give F = S1(U1, V1) - S2(U2, V2).
//
// The function keeps the addresses of the two surface handles it is given:
// the caller keeps those handle objects alive while it is used.  It carries
// the state of the last evaluation (points, derivatives, value) from the
// root finder to the tangency test and the direction accessors.
//
// The default constructor raises Standard_ConstructionError; the direction
// accessors raise StdFail_UndefinedDerivative when the last IsTangent found
// the surfaces tangent.
#ifndef IntImp_ZerParFunc_HeaderFile
#define IntImp_ZerParFunc_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <IntImp_ConstIsoparametric.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Dir.hxx>
#include <gp_Dir2d.hxx>
#include <math_FunctionSetWithDerivatives.hxx>
#include <math_Matrix.hxx>

class IntImp_ZerParFunc : public math_FunctionSetWithDerivatives
{
public:
  DEFINE_STANDARD_ALLOC

  // Raises Standard_ConstructionError, always.
  Standard_EXPORT IntImp_ZerParFunc();

  Standard_EXPORT IntImp_ZerParFunc(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_HSurface)& S2);

  Standard_Integer NbVariables() const override { return 3; }
  Standard_Integer NbEquations() const override { return 3; }

  Standard_EXPORT Standard_Boolean Value(const math_Vector& X, math_Vector& F) override;
  Standard_EXPORT Standard_Boolean Derivatives(const math_Vector& X, math_Matrix& D) override;
  Standard_EXPORT Standard_Boolean Values(const math_Vector& X, math_Vector& F, math_Matrix& D) override;

  // Fixes the code and the fixed value from Param (1..4), fills the start
  // vector, the bounds (the boxes widened by 1%) and the tolerances.
  Standard_EXPORT void ComputeParameters(const IntImp_ConstIsoparametric ChoixIso, const TColStd_Array1OfReal& Param,
                                         math_Vector& UVap, math_Vector& BornInf, math_Vector& BornSup,
                                         math_Vector& Tolerance);

  // Writes the root UVap back into Param (U1, V1, U2, V2) and decides
  // tangency at the last evaluation; when not tangent the best code for the
  // next solve becomes the current one.
  Standard_EXPORT Standard_Boolean IsTangent(const math_Vector& UVap, TColStd_Array1OfReal& Param,
                                             IntImp_ConstIsoparametric& BestChoix);

  const Handle(Adaptor3d_HSurface)& AuxillarSurface1() const noexcept { return *surf1; }
  const Handle(Adaptor3d_HSurface)& AuxillarSurface2() const noexcept { return *surf2; }
  const Handle(Adaptor3d_HSurface)& Surface1() const noexcept { return *surf1; }
  const Handle(Adaptor3d_HSurface)& Surface2() const noexcept { return *surf2; }

  // The parametric resolutions of a confusion distance (U1, V1, U2, V2),
  // read from the surfaces once, when the function was made.
  void Resolutions(Standard_Real (&theRes)[4]) const noexcept
  {
    theRes[0] = ures1;
    theRes[1] = vres1;
    theRes[2] = ures2;
    theRes[3] = vres2;
  }

  // The parameter boxes read at construction, in the order U1, V1, U2, V2.
  void Bounds(Standard_Real theLow[4], Standard_Real theHigh[4]) const noexcept
  {
    theLow[0] = ua0, theLow[1] = va0, theLow[2] = ub0, theLow[3] = vb0;
    theHigh[0] = ua1, theHigh[1] = va1, theHigh[2] = ub1, theHigh[3] = vb1;
  }

  // The middle of the two last surface points.
  gp_Pnt Point() const noexcept { return gp_Pnt((pntsol1.XYZ() + pntsol2.XYZ()) * 0.5); }

  Standard_Real SquareDistance() const noexcept { return f[0] * f[0] + f[1] * f[1] + f[2] * f[2]; }

  Standard_EXPORT gp_Dir   Direction() const;
  Standard_EXPORT gp_Dir2d DirectionOnS1() const;
  Standard_EXPORT gp_Dir2d DirectionOnS2() const;

private:
  // Evaluates both surfaces (with derivatives when theWithD1) at X.
  void evaluate(const math_Vector& X, const Standard_Boolean theWithD1);
  void fillValue(math_Vector& F) const;
  void fillJacobian(math_Matrix& D) const;

  const Handle(Adaptor3d_HSurface)* surf1;
  const Handle(Adaptor3d_HSurface)* surf2;
  gp_Pnt                            pntsol1;
  gp_Pnt                            pntsol2;
  Standard_Real                     f[3];
  Standard_Boolean                  tangent;
  Standard_Real                     tgduv[4];
  gp_Vec                            dpuv[4];
  IntImp_ConstIsoparametric         chxIso;
  Standard_Real                     paramConst;
  Standard_Real                     ua0, va0, ua1, va1;
  Standard_Real                     ub0, vb0, ub1, vb1;
  Standard_Real                     ures1, ures2, vres1, vres2;
};

#endif
