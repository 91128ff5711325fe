// The common body of the energy criteria of one element: the integral over
// [First, Last] of the squared m-th derivative of the curve, summed over the
// coordinates (m = 1 tension, 2 flexion, 3 jerk).
//
// With c = (Last - First) / 2, x the coefficients of one coordinate with
// the derivative rows turned to the local parameter (row i and row n+1+i,
// i <= n, multiplied by c^i) and R the reference matrix (the integrals over
// [-1, 1] of products of the m-th derivatives of the base's functions), the
// energy is x^t R x / c^(2m - 1).
//
// The reference integrals are computed once per process for each order m
// and constraint order n, on the Hermite-Jacobi base of degree 14, and a
// criterion of working degree W copies their leading (W+1) x (W+1) block:
// the base is hierarchical, function k being the same for every working
// degree.
#ifndef FEmTool_LinearEnergy_HeaderFile
#define FEmTool_LinearEnergy_HeaderFile

#include <TColStd_HArray2OfInteger.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

class FEmTool_ElementaryCriterion;

class FEmTool_LinearEnergy
{
public:
  // How negative sums (rounding) are cleared in Value.
  enum Clamp
  {
    Clamp_None,    // never
    Clamp_Final,   // the total
    Clamp_Running  // the running sum after every term
  };

  // The highest working degree.
  static constexpr Standard_Integer MaxDegree = 14;

  // Reference matrix of order m for working degree theDegree (rows and
  // columns 0..theDegree) and constraint order theNivConstr.  Raises
  // Standard_ConstructionError "Degree too high" above MaxDegree.
  static math_Matrix ReferenceMatrix(const Standard_Integer theOrder, const Standard_Integer theDegree,
                                     const Standard_Integer theNivConstr);

  // The packed upper triangle of the integrals for the base of degree
  // MaxDegree (row i holding j = i..MaxDegree), computed once.
  static const math_Vector& Table(const Standard_Integer theOrder, const Standard_Integer theNivConstr);

  // The identity over the coefficient columns; Standard_DomainError
  // theText without coefficients.
  static Handle(TColStd_HArray2OfInteger) DependenceTable(const Handle(TColStd_HArray2OfReal)& theCoeff,
                                                          const char*                          theText);

  static Standard_Real Value(const Standard_Integer theOrder, const Standard_Integer theNivConstr,
                             const math_Matrix& theRef, const TColStd_HArray2OfReal& theCoeff,
                             const Standard_Real theFirst, const Standard_Real theLast, const Clamp theClamp);

  // theH (square, equal bounds) from its lower row and column.
  static void Hessian(const Standard_Integer theOrder, const Standard_Integer theNivConstr, const math_Matrix& theRef,
                      const Handle(TColStd_HArray2OfReal)& theCoeff, const Standard_Real theFirst,
                      const Standard_Real theLast, const Standard_Integer theDim1, const Standard_Integer theDim2,
                      math_Matrix& theH, const char* theDependenceText, const char* theHessianText);

  // theG = H x through theCriterion's Hessian.
  static void Gradient(FEmTool_ElementaryCriterion& theCriterion, const Handle(TColStd_HArray2OfReal)& theCoeff,
                       const Standard_Integer theDim, math_Vector& theG, const char* theText);
};

#endif
