// The Hermite-Jacobi basis of the polynomials of degree at most W on
// [-1, 1] for a constraint order n (0, 1 or 2 for the continuities C0, C1,
// C2):
// - functions 0..n and n+1..2n+1 are the Hermite polynomials of degree
//   2n + 1: function i (resp. n + 1 + i) has derivative of order i equal to 1
//   at t = -1 (resp. t = +1) and every other derivative of order <= n at both
//   ends equal to 0.  The coefficients of a curve on them are therefore its
//   value and t-derivatives up to n at the two ends;
// - functions 2n+2..W are (1 - t^2)^(n+1) times Jacobi polynomials, vanishing
//   with their derivatives up to n at both ends and orthonormal on [-1, 1]
//   (see PLib_JacobiPolynomial).
// Two curves that share their end coefficients join with continuity n.
// The basis is hierarchical: function k does not depend on W, so the basis of
// degree W is the first W + 1 functions of any basis of higher degree with
// the same constraint order, and dropping the coefficients above a degree
// truncates the curve.
#ifndef PLib_HermitJacobi_HeaderFile
#define PLib_HermitJacobi_HeaderFile

#include <PLib_Base.hxx>
#include <PLib_JacobiPolynomial.hxx>

#include <vector>

DEFINE_STANDARD_HANDLE(PLib_HermitJacobi, PLib_Base)

class PLib_HermitJacobi : public PLib_Base
{
public:
  DEFINE_STANDARD_ALLOC

  // theWorkDegree from 2n + 1 to 30, theContinuity a continuity code (see
  // PLib::NivConstr); other degrees raise Standard_ConstructionError.
  Standard_EXPORT PLib_HermitJacobi(const Standard_Integer theWorkDegree, const Standard_Integer theContinuity);

  Standard_EXPORT void ToCoefficients(const Standard_Integer      theDimension,
                                      const Standard_Integer      theDegree,
                                      const TColStd_Array1OfReal& theCoeffInBase,
                                      TColStd_Array1OfReal&       theCoefficients) const override;

  Standard_EXPORT void D0(const Standard_Real theU, TColStd_Array1OfReal& theBasisValue) const override;
  Standard_EXPORT void D1(const Standard_Real theU, TColStd_Array1OfReal& theBasisValue,
                          TColStd_Array1OfReal& theBasisD1) const override;
  Standard_EXPORT void D2(const Standard_Real theU, TColStd_Array1OfReal& theBasisValue,
                          TColStd_Array1OfReal& theBasisD1, TColStd_Array1OfReal& theBasisD2) const override;
  Standard_EXPORT void D3(const Standard_Real theU, TColStd_Array1OfReal& theBasisValue,
                          TColStd_Array1OfReal& theBasisD1, TColStd_Array1OfReal& theBasisD2,
                          TColStd_Array1OfReal& theBasisD3) const override;

  Standard_Integer WorkDegree() const override { return myWorkDegree; }

  // Drops the highest coefficients (never below 2n + 1) while the sum of
  // |coefficient| * max |function| over them stays within theTol; that sum
  // is theMaxError.
  Standard_EXPORT void ReduceDegree(const Standard_Integer theDimension,
                                    const Standard_Integer theMaxDegree,
                                    const Standard_Real    theTol,
                                    const Standard_Real&   theBaseCoeff,
                                    Standard_Integer&      theNewDegree,
                                    Standard_Real&         theMaxError) const override;

  // The constraint order n.
  Standard_Integer NivConstr() const noexcept { return myNivConstr; }

  DEFINE_STANDARD_RTTI(PLib_HermitJacobi)

private:
  void evaluate(const Standard_Real theU, const Standard_Integer theOrder, TColStd_Array1OfReal* theArrays[4]) const;

  Standard_Integer      myWorkDegree;
  Standard_Integer      myNivConstr;
  PLib_JacobiPolynomial myJacobi;
  std::vector<double>   myPower; // (W + 1) x (W + 1): row b = power coefficients of function b
};

#endif
