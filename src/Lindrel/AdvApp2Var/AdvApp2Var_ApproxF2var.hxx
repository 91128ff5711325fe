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

class AdvApp2Var_EvaluatorFunc2Var;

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
  // ---- Iso-curve approximation ---------------------------------------------

  //! Approximates the cross derivative of order IDERIV of the function along
  //! the iso TCONST (ISOFAV 1: U held, running in V; 2: V held) over the
  //! rectangle UVFONC(2, 2) ((1,1) U0, (2,1) U1, (1,2) V0, (2,2) V1) by at
  //! most NBCRMX pieces of at most NCFLIM coefficients, halving a piece that
  //! misses its tolerance while pieces are left.  Per piece p: NCOEFF(p),
  //! COURBE(NCFLIM, NDIMEN, p) canonical in the normalised parameter, true
  //! units; SOMTAB, DIFTAB(0:NBROOT/2, NDIMEN, p) folded residual samples;
  //! CONTR1, CONTR2(NDIMEN, IORDRE + 2, p) end derivatives; ERRMAX,
  //! ERRMOY(NBSESP, p).  TABDEC(0:NBCRMX) the cuts.  Codes -1 (a piece kept
  //! beyond tolerance), 1 (degenerate rectangle, bad ISOFAV, numeric
  //! failure), 100 + e (evaluator code e).
  Standard_EXPORT static int mma2fnc_(int* NDIMEN, int* NBSESP, int* NDIMSE, double* UVFONC,
                                      const AdvApp2Var_EvaluatorFunc2Var& Func, double* TCONST, int* ISOFAV,
                                      int* NBROOT, double* ROOTLG, int* IORDRE, int* IDERIV, int* NDGJAC,
                                      int* NBCRMX, int* NCFLIM, double* EPSAPR, int* NCOEFF, double* COURBE,
                                      int* NBCRBE, double* SOMTAB, double* DIFTAB, double* CONTR1, double* CONTR2,
                                      double* TABDEC, double* ERRMAX, double* ERRMOY, int* IERCOD);

  // ---- Patch sampling ----------------------------------------------------------

  //! Clears the four tables and subtracts the part of the function fixed by
  //! the constraints: corners K1..K4(D, q + 2, r + 2), U sides SU0, SU1, DU0,
  //! DU1(0:NV/2, D, q + 1), V sides SV0, SV1, DV0, DV1(0:NU/2, D, r + 1).
  //! SOSO, DIDI(0:NU/2, 0:NV/2, D), SODI, DISO(1:NU/2, 1:NV/2, D).  Code 1
  //! for an order outside -1..2 (tables untouched) or a Hermite failure.
  Standard_EXPORT static int mma2cdi_(int* NDIMEN, int* NBPNTU, double* UROOTL, int* NBPNTV, double* VROOTL,
                                      int* IORDRU, int* IORDRV, double* CONTR1, double* CONTR2, double* CONTR3,
                                      double* CONTR4, double* SOTBU1, double* SOTBU2, double* DITBU1,
                                      double* DITBU2, double* SOTBV1, double* SOTBV2, double* DITBV1,
                                      double* DITBV2, double* SOSOTB, double* SODITB, double* DISOTB,
                                      double* DIDITB, int* IERCOD);

  //! Adds the samples of the function on the Gauss grid of the patch
  //! UDBFN x VDBFN to the four tables (note the order SOSO, DISO, SODI,
  //! DIDI).  ISOFAV 1 holds U for each evaluator call, anything else holds
  //! V.  HPOINTS and HTABLE are work space.  Code 200 + e for an evaluator
  //! code e.
  Standard_EXPORT static int mma2ds1_(int* NDIMEN, double* UDBFN, double* VDBFN,
                                      const AdvApp2Var_EvaluatorFunc2Var& Func, int* NBPNTU, int* NBPNTV,
                                      double* UROOTB, double* VROOTB, int* ISOFAV, double* SOSOTB, double* DISOTB,
                                      double* SODITB, double* DIDITB, double* HPOINTS, double* HTABLE,
                                      int* IERCOD);

  // ---- Patch coefficients ------------------------------------------------------

  //! Projects the tables of a patch on the constrained Jacobi basis of
  //! degrees NDJACU, NDJACV into HPJAC(0:NDJACU, 0:NDJACV, NDIMEN), decides
  //! whether the tolerances EPSAPR(NBSESP) are met within the degrees NDEGU,
  //! NDEGV, lowers the degrees (not below NDMINU, NDMINV) and gives the
  //! errors and the kept degrees NCOEFU, NCOEFV.  With a cut permission
  //! NUMDEC in 1..5, ITYDEC gives the cut wanted (1 U, 2 V, 3 both).  Codes
  //! -1 (NUMDEC 0, beyond tolerance), 1 (inconsistent degrees), 11, 21, 31
  //! (Gauss tables).
  Standard_EXPORT static int mma2ce1_(int* NUMDEC, int* NDIMEN, int* NBSESP, int* NDIMSE, int* NDMINU,
                                      int* NDMINV, int* NDEGUU, int* NDEGVV, int* NDJACU, int* NDJACV,
                                      int* IORDRU, int* IORDRV, int* NBPNTU, int* NBPNTV, double* EPSAPR,
                                      double* SOSOTB, double* DISOTB, double* SODITB, double* DIDITB,
                                      double* PATJAC, double* ERRMAX, double* ERRMOY, int* NDEGPU, int* NDEGPV,
                                      int* ITYDEC, int* IERCOD);

  // ---- Canonical form and constraint terms -------------------------------------

  //! Converts P(1:NCOEFU, 1:NCOEFV, NDIMEN) in constrained Jacobi form of
  //! orders IORDRU, IORDRV to canonical coefficients A(NCFMXU, NCFMXV,
  //! NDIMEN), cleared beyond the counts; AX is work space of
  //! 2 NCOEFU NCOEFV NDIMEN reals.  Code 1 for a bad order or a too small A.
  Standard_EXPORT static int mma2can_(int* NCFMXU, int* NCFMXV, int* NDIMEN, int* IORDRU, int* IORDRV,
                                      int* NCOEFU, int* NCOEFV, double* PATJAC, double* PATAUX, double* PATCAN,
                                      int* IERCOD);

  //! Drops negligible top rows and columns of patches whose counts do not
  //! exceed the constrained counts, never below 2 coefficients.
  Standard_EXPORT static int mma2fx6_(int* NCFMXU, int* NCFMXV, int* NDIMEN, int* NBSESP, int* NDIMSE, int* NBUPAT,
                                      int* NBVPAT, int* IORDRU, int* IORDRV, double* EPSAPR, double* EPSFRO,
                                      double* PATCAN, double* ERRMAX, int* NCOEFU, int* NCOEFV);

  //! Subtracts the corner terms from A(0:NDEGU, 0:NDEGV, NDIMEN).
  Standard_EXPORT static int mma2ac1_(int const* NDIMEN, int const* NDEGUU, int const* NDEGVV, int const* IORDRU,
                                      int const* IORDRV, double const* CONTR1, double const* CONTR2,
                                      double const* CONTR3, double const* CONTR4, double const* UHERMT,
                                      double const* VHERMT, double* PATCAN);

  //! Adds the terms of the sides V = -1 and V = +1.
  Standard_EXPORT static int mma2ac2_(int const* NDIMEN, int const* NDEGUU, int const* NDEGVV, int const* IORDRV,
                                      int const* NCLIMU, int const* NCFIV1, double const* CRBIV1,
                                      int const* NCFIV2, double const* CRBIV2, double const* VHERMT,
                                      double* PATCAN);

  //! Adds the terms of the sides U = -1 and U = +1.
  Standard_EXPORT static int mma2ac3_(int const* NDIMEN, int const* NDEGUU, int const* NDEGVV, int const* IORDRU,
                                      int const* NCLIMV, int const* NCFIU1, double const* CRBIU1,
                                      int const* NCFIU2, double const* CRBIU2, double const* UHERMT,
                                      double* PATCAN);
};

#endif
