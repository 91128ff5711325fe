// Continuous least-squares approximation of an AppCont_Function on
// [U0, U1] by one Bezier multi-curve of degree Deg.
//
// The function is sampled at NbPoints Gauss-Legendre nodes; the moments of
// the samples against the Bernstein basis give the poles through the mass
// matrix of AppCont_ContMatrices.  An end may be constrained: pass (the
// curve goes through the end value, or through the limit from inside when
// the value at the end jumps by more than 0.1) or tangency (also the
// function's first derivative there; without one, the end is treated as a
// pass).  Kind 3 fixes no pole.  With constraints, the free poles solve the
// square system of the free rows of the mass matrix (a Cholesky
// factorisation), which is the L2 minimiser under the fixed poles.
// Periodic coordinates are unwrapped so that the samples and the end poles
// follow one branch.
//
// Everything happens in the constructor.  IsDone() is false when no pole is
// left free.  Arguments that the sampling cannot handle (Deg < 1,
// NbPoints < 1, U0 >= U1, a function without points, a periodic coordinate
// with fewer than 3 samples) raise Standard_ConstructionError before any
// evaluation; Deg from 24 and NbPoints above 24 raise the
// Standard_DimensionError of the tables after sampling.
#ifndef AppCont_LeastSquare_HeaderFile
#define AppCont_LeastSquare_HeaderFile

#include <AppCont_Function.hxx>
#include <AppParCurves_Constraint.hxx>
#include <AppParCurves_MultiCurve.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <vector>

class AppCont_LeastSquare
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT AppCont_LeastSquare(const AppCont_Function& theSSP, const Standard_Real theU0,
                                      const Standard_Real theU1, const AppParCurves_Constraint theFirstCons,
                                      const AppParCurves_Constraint theLastCons, const Standard_Integer theDeg,
                                      const Standard_Integer theNbPoints);

  // The fitted multi-curve, rebuilt from the poles at each call.
  Standard_EXPORT const AppParCurves_MultiCurve& Value();

  // At the samples: theF the sum of the squared distances (3D and 2D),
  // theMaxE3d and theMaxE2d the largest 3D and 2D distances (0 without
  // points of that kind).
  Standard_EXPORT void Error(Standard_Real& theF, Standard_Real& theMaxE3d, Standard_Real& theMaxE2d) const;

  Standard_Boolean IsDone() const noexcept { return myDone; }

private:
  struct PeriodicInfo
  {
    Standard_Boolean isPeriodic;
    Standard_Real    period;
  };

  // The values at theU in coordinate layout into theRow(1..NbDim).
  void evaluate(const AppCont_Function& theSSP, const Standard_Real theU, Standard_Real* theRow) const;
  // The fixed pole of an end (theFirst: U0) from the end value and the limit
  // from inside, unwrapped against the nearest sample.
  void fixEndPole(const AppCont_Function& theSSP, const Standard_Boolean theFirst, const Standard_Integer thePole);
  // Pole theNext = pole theEnd + theC times the derivative at theU.
  void tangentPole(const AppCont_Function& theSSP, const Standard_Real theU, const Standard_Integer theEnd,
                   const Standard_Integer theNext, const Standard_Real theC);
  // The limit of the values at theU from inside [U0, U1].
  void approachBorder(const AppCont_Function& theSSP, const Standard_Real theU, std::vector<Standard_Real>& theV);

  AppParCurves_MultiCurve   myCurve;
  math_Matrix               myPoints;
  math_Matrix               myPoles;
  math_Vector               myParams;
  math_Matrix               myBernstein;
  std::vector<PeriodicInfo> myPeriodic;
  Standard_Boolean          myDone;
  Standard_Integer          myDegree;
  Standard_Integer          myNbPoints;
  Standard_Integer          myNbP3d;
  Standard_Integer          myNbP2d;
  Standard_Real             myU0;
  Standard_Real             myU1;

  // Work arrays handed to the function.
  mutable NCollection_Array1<gp_Pnt>   myPnt;
  mutable NCollection_Array1<gp_Pnt2d> myPnt2d;
};

#endif
