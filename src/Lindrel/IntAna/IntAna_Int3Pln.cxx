/*
 * Finds the common point of three planes by solving their equations as a 3 by 3 linear system. The
 * outcome is kept in flags that the accessors check before they answer.
 */
#include <IntAna_Int3Pln.hxx>

#include <gp_Pln.hxx>
#include <math_Gauss.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <Standard_DomainError.hxx>
#include <StdFail_NotDone.hxx>

IntAna_Int3Pln::IntAna_Int3Pln(const gp_Pln& P1, const gp_Pln& P2, const gp_Pln& P3)
    : done(Standard_False), empt(Standard_True)
{
  Perform(P1, P2, P3);
}

void IntAna_Int3Pln::Perform(const gp_Pln& P1, const gp_Pln& P2, const gp_Pln& P3)
{
  done = Standard_False;
  math_Matrix M(1, 3, 1, 3);
  math_Vector V(1, 3);
  P1.Coefficients(M(1, 1), M(1, 2), M(1, 3), V(1));
  P2.Coefficients(M(2, 1), M(2, 2), M(2, 3), V(2));
  P3.Coefficients(M(3, 1), M(3, 2), M(3, 3), V(3));

  // The smallest positive normalised double: only an exactly singular
  // system is refused.
  math_Gauss aGauss(M, 2.2250738585072014e-308);
  if (aGauss.IsDone())
  {
    empt = Standard_False;
    // Each plane is A x + B y + C z + D = 0, so the right-hand side is -D: x = 1, y = 2, z = 3
    // load -1, -2, -3 and become 1, 2, 3. Solve then overwrites V with the point.
    V.Multiply(-1.0);
    aGauss.Solve(V);
    pnt.SetCoord(V(1), V(2), V(3));
  }
  else
  {
    empt = Standard_True;
  }
  done = Standard_True;
}

Standard_Boolean IntAna_Int3Pln::IsEmpty() const
{
  if (!done)
    StdFail_NotDone::Raise("");
  return empt;
}

const gp_Pnt& IntAna_Int3Pln::Point() const
{
  if (!done)
    StdFail_NotDone::Raise("");
  if (empt)
    Standard_DomainError::Raise("");
  return pnt;
}
