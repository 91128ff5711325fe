// The interior functions of the Hermite-Jacobi bases: for a constraint order
// n (0, 1 or 2) and q = n + 1,
//   F_k(t) = (1 - t^2)^q * J_(k - 2q)(t),   k = 2q .. WorkDegree,
// J_m being the Jacobi polynomial of degree m for the weight (1 - t^2)^(2q),
// scaled so that the F_k are orthonormal on [-1, 1].  Each F_k has degree k
// and vanishes at t = -1 and t = +1 together with its derivatives up to n.
#ifndef PLib_JacobiPolynomial_HeaderFile
#define PLib_JacobiPolynomial_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>

#include <vector>

class PLib_JacobiPolynomial
{
public:
  DEFINE_STANDARD_ALLOC

  // theWorkDegree at least 2 * theConstraintOrder + 1; theConstraintOrder in
  // 0..2 (else Standard_ConstructionError).
  Standard_EXPORT PLib_JacobiPolynomial(const Standard_Integer theWorkDegree,
                                        const Standard_Integer theConstraintOrder);

  Standard_Integer WorkDegree() const noexcept { return myWorkDegree; }
  Standard_Integer NivConstr() const noexcept { return myNivConstr; }
  // Index of the first function, 2 * NivConstr() + 2.
  Standard_Integer FirstIndex() const noexcept { return 2 * myNivConstr + 2; }

  // Derivatives of orders 0..theOrder (theOrder in 0..3) at theU of the
  // functions FirstIndex() .. WorkDegree(): theValues[r] receives, from
  // position theOffset, one value per function.
  Standard_EXPORT void Evaluate(const Standard_Real theU, const Standard_Integer theOrder,
                                Standard_Real* const theValues[4], const Standard_Integer theOffset) const;

  // Power-basis coefficient of t^j (0 <= j <= k) of F_k.
  Standard_Real PowerCoefficient(const Standard_Integer theK, const Standard_Integer theJ) const
  {
    return myPower[static_cast<size_t>(theK) * (myWorkDegree + 1) + theJ];
  }

  // max |F_k| on [-1, 1] within a fraction of a percent: the maximum over
  // 4001 evenly spaced samples raised by 0.1%.  That is an upper bound for
  // every k up to 30 but k = 28 with constraint order 0, 0.025% short.
  Standard_Real MaxValue(const Standard_Integer theK) const { return myMax[static_cast<size_t>(theK)]; }

private:
  Standard_Integer    myWorkDegree;
  Standard_Integer    myNivConstr;
  std::vector<double> myScale; // 1 / sqrt(norm of the unscaled Jacobi polynomial), per k
  std::vector<double> myPower; // (W + 1) x (W + 1), row k = F_k
  std::vector<double> myMax;   // per k
};

#endif
