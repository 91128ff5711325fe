// Small dense linear solves shared by the Newton-type solvers of the
// package, on row-major blocks and with caller-supplied work space, so that
// the iterations allocate nothing.  Internal to the package.
#ifndef math_NonLinearSolve_HeaderFile
#define math_NonLinearSolve_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>

class math_NonLinearSolve
{
public:
  DEFINE_STANDARD_ALLOC

  // std::fmax and std::fmin inline, with the library's answers: a NaN
  // argument gives the other one (the first when both are), and of two
  // equal arguments the second is returned.
  static Standard_Real Max(const Standard_Real a, const Standard_Real b) noexcept
  {
    if (b != b)
      return a;
    if (a != a)
      return b;
    return a > b ? a : b;
  }
  static Standard_Real Min(const Standard_Real a, const Standard_Real b) noexcept
  {
    if (b != b)
      return a;
    if (a != a)
      return b;
    return a < b ? a : b;
  }

  // Solves A x = b for a square A of order theN (row-major, theA is
  // overwritten by its factors, theB by the solution); thePivots holds theN
  // integers.  False when a pivot is lost in rounding.
  static Standard_Boolean LUSolve(const Standard_Integer theN, Standard_Real* theA, Standard_Real* theB,
                                  Standard_Integer* thePivots);

  // Solves S x = b for a symmetric positive definite S of order theN
  // (row-major, overwritten by its Cholesky factor; theB by the solution).
  // False when S is not positive definite within rounding.
  static Standard_Boolean CholeskySolve(const Standard_Integer theN, Standard_Real* theS, Standard_Real* theB);

  // The damped least-squares step for a system of theM equations in theN
  // unknowns with Jacobian theJ (theM x theN, row-major) and values theF:
  // for theM >= theN, (J^T J + mu I) d = -J^T F; otherwise the step of least
  // norm d = -J^T (J J^T + mu I)^-1 F.  mu is theRelMu times the largest
  // diagonal entry of the normal matrix.  theWork holds
  // max(theM, theN)^2 + max(theM, theN) reals.  False when no step can be
  // computed.
  static Standard_Boolean DampedStep(const Standard_Integer theM, const Standard_Integer theN,
                                     const Standard_Real* theJ, const Standard_Real* theF,
                                     const Standard_Real theRelMu, Standard_Real* theStep,
                                     Standard_Real* theWork);
};

#endif
