// Mathematical base of the numeric core of the two-variable approximation:
// static routines on flat arrays, nothing else.
//
// Conventions: every argument by address; arrays column-major, written
// A(L, N) with leading dimension L and indices from 1 unless a lower bound is
// written (C(0:K-1, N)); the routine trusts the caller's storage.  The error
// code, where there is one, is the last argument: 0 success, positive
// failure, negative warning.  The result is 0 except where stated.
//
// The precision block (eps1 = 1e-9, eps2 = 1e-8, eps3 = 1e-9, eps4 = 1e-4,
// niter1 = 8, niter2 = 40 at library load) is process-wide: mmwprcs_ must not
// run while another thread uses the numeric core.
#ifndef AdvApp2Var_MathBase_HeaderFile
#define AdvApp2Var_MathBase_HeaderFile

#include <Standard_TypeDef.hxx>

class AdvApp2Var_MathBase
{
public:
  // ---- Precision block -----------------------------------------------------

  //! Sets the precision block.
  Standard_EXPORT static void mmwprcs_(double* eps1, double* eps2, double* eps3, double* eps4, int* niter1,
                                       int* niter2);
  //! eps := eps1.
  Standard_EXPORT static int mmeps1_(double* eps);
  //! eps := eps3.
  Standard_EXPORT static int mmveps3_(double* eps);

  // ---- Vectors ---------------------------------------------------------------

  //! 2-norm of v(n), scaled by the largest component when it is at least 1.
  Standard_EXPORT static double mzsnorm_(int* n, double* v);
  //! Dot product of x(n) and y(n); 0 when n < 1.
  Standard_EXPORT static double msc_(int* n, double* x, double* y);
  //! Distance between the points p1(n) and p2(n).
  Standard_EXPORT static int mdsptpt_(int* n, double* p1, double* p2, double* dist);
  //! x^e by repeated products (reciprocal for e < 0).
  Standard_EXPORT static double pow__di(double* x, int* e);
  //! b^e in integers; 1 / b^|e| in integer division for e < 0.
  Standard_EXPORT static int pow__ii(int* b, int* e);
  //! Unit vector u of v; components below 1e-9 after scaling are dropped
  //! when all but one are.  Code 101 (u = 0) when |v| <= eps (1e-17 when
  //! eps <= 0).
  Standard_EXPORT static int mmunivt_(int* n, double* v, double* u, double* eps, int* code);
  //! A vector w not collinear to v, for n = 2 or 3; code 1 otherwise or when
  //! v is zero.
  Standard_EXPORT static int mmvncol_(int* n, double* v, double* w, int* code);

  // ---- Re-layouts ------------------------------------------------------------

  //! dst(K1, K2, N) := src(L1, M1, N) for i <= K1, j <= K2; in place allowed
  //! (ascending order, overlap-safe block moves).  The third argument is not read.
  Standard_EXPORT static int mmfmca9_(int* L1, int* M1, int* unused, int* K1, int* K2, int* N, double* src,
                                      double* dst);
  //! dst(L1, L2, K2) := src(N, K1, K2); in place allowed (descending order).
  //! The sixth argument is not read.
  Standard_EXPORT static int mmfmca8_(const int* N, const int* K1, const int* K2, const int* L1, const int* L2,
                                      const int* unused, double* src, double* dst);
  //! Moves a curve of N components and K coefficients between c1(L1, M1)
  //! (dimension-major) and c2(M2, N) (coefficient-major): dir 1 from c1 to
  //! c2, -1 back.  Codes 3119 (leading dimension too small), -3136 (N = 1,
  //! moved as one row), 3164 (bad dir).
  Standard_EXPORT static int mmfmcb5_(int* dir, int* L1, int* M1, double* c1, int* K, int* M2, int* N,
                                      double* c2, int* code);
  //! t2(j, i) := t1(i, j) for i <= I1, j <= J1; I2 := J1, J2 := I1; in place
  //! allowed.  Codes 1 (L1 < I1 or L2 < J1, nothing done), 2 (scratch).
  Standard_EXPORT static int mmfmtb1_(int* L1, double* t1, int* I1, int* J1, int* L2, double* t2, int* I2,
                                      int* J2, int* code);
  //! dst(d, i) := src(i, d), src(K, N), dst(L, K).
  Standard_EXPORT static int mmcvinv_(int* L, int* K, int* N, double* src, double* dst);
  //! Splits src(0:L-1, N) into even powers dst(j, 0, d) and odd powers
  //! dst(j, 1, d), dst(0:H-1, 0:1, N), H = (K - 1) / 2 + 1.
  Standard_EXPORT static int mmapcmp_(int* N, int* L, int* K, double* src, double* dst);

  // ---- Sorts and searches ----------------------------------------------------

  //! Sorts the m columns of t(r, m) by row key, stable bidirectional bubble sort.
  Standard_EXPORT static int mmbulld_(int* m, int* r, double* t, int* key);
  //! The same by a Shell sort (not stable).
  Standard_EXPORT static int mvsheld_(int* m, int* r, double* t, int* key);
  //! Inserts the line new(c) into the first m lines (columns of t(r, mmax)),
  //! kept in ascending lexicographic order, unless it is there; code 1 when
  //! m >= mmax.  The seventh argument is not read.
  Standard_EXPORT static int mminltt_(int* r, int* mmax, double* t, int* c, int* m, double* line, double* unused,
                                      int* code);
  //! Interval [tab(index), tab(index + 1)] of the ascending tab(n) holding x;
  //! kind 1 (2) when x is within eps of its start (end).  Codes 1 (n < 2),
  //! 2 (x outside the table); nothing searched then.
  Standard_EXPORT static int mmsrre2_(double* x, int* n, double* tab, double* eps, int* index, int* kind,
                                      int* code);

  // ---- Linear systems --------------------------------------------------------

  //! Solves A(L, n) X = B(L, N) by Gauss elimination with partial pivoting;
  //! W(n + N, n) is work space.  Code 1 when no pivot exceeds eps.
  Standard_EXPORT static int mmmrslwd_(int* L, int* n, int* N, double* A, double* B, double* eps, double* W,
                                       double* X, int* code);
  //! Column links Q of a symmetric profile P(2, n) (the second argument is not read).
  Standard_EXPORT static int mmposui_(int* n, int* unused, int* P, int* Q, int* code);
  //! Solves H x + G^T lambda = b, G x = c: H symmetric positive definite in
  //! profile (PH, QH, SH values), G row-compressed (R(3, m), SG values), the
  //! matrix G H^-1 G^T assembled in the profile (PM, QM, SM values).  Codes 1
  //! (a factorisation failed), 2 (work storage or substitution), 3 (release).
  Standard_EXPORT static int mmresol_(int* n, int* m, int* SH, int* SG, int* SM, double* H, double* G, double* b,
                                      double* c, int* PH, int* QH, int* R, int* QM, int* PM, double* x, int* code);
};

#endif
