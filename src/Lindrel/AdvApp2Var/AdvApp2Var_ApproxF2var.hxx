// Numeric core of the two-variable approximation: quadrature and basis
// tables, iso-curve and patch approximation routines.
//
// The calling conventions are those of AdvApp2Var_MathBase: every argument
// by address, column-major arrays with the index ranges given for each
// routine, an error code where there is one.  A direction of constraint
// order q (-1 to 2) uses the constrained Jacobi form: a polynomial of degree n
// is held as n + 1 coefficients a_0 .. a_n meaning the sum of a_m t^m for
// m < c = 2q + 2 plus the sum of a_(c+k) (1 - t^2)^(q+1) J_k(t).
#ifndef AdvApp2Var_ApproxF2var_HeaderFile
#define AdvApp2Var_ApproxF2var_HeaderFile

#include <Standard_TypeDef.hxx>

class AdvApp2Var_ApproxF2var
{
public:
  //! All NbPntU roots of P_NbPntU, increasing, in UR(1:NbPntU), and the same
  //! in V.
  Standard_EXPORT static int mma2roo_(int* NbPntU, int* NbPntV, double* UR, double* VR);

  //! Gauss table G(0:N/2, 0:M-c) of order q for N nodes and maximal degree
  //! M: G(i, k) = w_i B_k(t_i) at the positive nodes; for odd N row 0 holds
  //! w_0 B_k(0) (0 for odd k), for even N row 0 is not written.  Codes 11 (N
  //! not one of 8, 10, 15, 20, 25, 30, 40, 50, 61), 21 (q outside -1..2),
  //! 31 (M outside c..N-1); the table is then not written.
  Standard_EXPORT static int mmapptt_(const int* M, const int* N, const int* q, double* G, int* code);

  //! Maxima X(0:M-c) of |B_k| on [-1, 1] for the order q; nothing for q
  //! outside -1..2.
  Standard_EXPORT static int mma2jmx_(const int* M, const int* q, double* X);

  //! Hermite table H(1:c, 1:2, 0:q) of the order q (0 to 2): H(m, s, d) is
  //! the coefficient of t^(m-1) of the polynomial of degree 2q + 1 whose
  //! derivative of order d is 1 at the end s (1: t = -1, 2: t = +1) and whose
  //! other derivatives of orders 0..q vanish at both ends.  Code 1 for another
  //! order, nothing written.
  Standard_EXPORT static int mma1her_(const int* q, double* H, int* code);
};

#endif
