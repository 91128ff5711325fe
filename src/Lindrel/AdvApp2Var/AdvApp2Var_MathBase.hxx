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
  // ---- Canonical polynomials -------------------------------------------------

  //! Point p(N) at t of the dimension-major curve a(L, K).
  Standard_EXPORT static int mmpocrb_(int* L, int* K, double* a, int* N, double* t, double* p);
  //! Point p(N) at t of the coefficient-major curve a(L, N) of K coefficients.
  Standard_EXPORT static int mmmpocur_(int* L, int* N, int* K, double* a, double* t, double* p);
  //! k-th derivative p(N) at t of the dimension-major curve a(N, K).
  Standard_EXPORT static int mmdrvck_(int* K, int* N, double* a, int* k, double* t, double* p);
  //! Coefficients b(N, *) of the k-th derivative of a(N, K), Kd of them.
  Standard_EXPORT static int mmcdriv_(int* N, int* K, double* a, int* k, int* Kd, double* b);
  //! Derivatives 0..k at t = -1 (T(1, m, d)) and t = +1 (T(2, m, d)) of the
  //! coefficient-major curve a(0:K-1, N); F(0:k) is work space.
  Standard_EXPORT static int mmdrc11_(int* k, int* N, int* K, double* a, double* T, double* F);
  //! Curve b(L, K) (dimension-major) of the parameter of [u0, u1] equal to
  //! the curve a(K, N) given on [-1, 1].  Codes 13 (u1 - u0 below eps3),
  //! 10 (K outside 1..61).
  Standard_EXPORT static int mmarcin_(int* L, int* N, int* K, double* a, double* u0, double* u1, double* b,
                                      int* code);
  //! Patch B(s, t) = A(ua + (ub - ua) s, va + (vb - va) t), A and B of
  //! N components with coefficient (i, j) at (1..N, i, j), leading dimensions
  //! N and L.  Codes 10 (L < KU or KU, KV outside 1..61), 13 (scratch).
  Standard_EXPORT static int mmfmcar_(int* N, int* L, int* KU, int* KV, double* A, double* ua, double* ub,
                                      double* va, double* vb, double* B, int* code);
  //! Curve r(L, N) of degree 2k + 1 on [-1, 1] with the derivatives
  //! c(N, 2, k + 1) at -1 (c(., 1, .)) and +1 (c(., 2, .)); W(k + 1 + N, k + 1)
  //! and X(k + 1, N) are work space.  Code 1 for a singular system.
  Standard_EXPORT static int mmcvctx_(int* N, int* L, int* k, double* c, double* r, double* W, double* X,
                                      int* code);

  // ---- Legendre roots, Gauss quadrature, arc length ------------------------

  //! The n / 2 positive roots of P_n, increasing (nothing for n <= 1).
  Standard_EXPORT static int mmrtptt_(int* n, double* x);
  //! Callback of mmgaus1_: writes the N components at t and a status.
  typedef int (*Function)(int* N, double* t, double* values, int* status);
  //! Integral s(N) over [a, b] by the 4k-point Gauss rule (k in 1..10,
  //! otherwise 10); m gets the number of evaluations; code is the status of
  //! the last callback.
  Standard_EXPORT static int mmgaus1_(int* N, Function f, int* k, double* a, double* b, double* f1, double* f2,
                                      double* s, int* m, int* code);
  //! Arc length of the dimension-major curve c(L, K) on [t0, t1] within eps
  //! by repeated halving.  Codes 1 (no convergence after 13 sums), 2, 3
  //! (N < 1 or K < 1; len = err = 0).
  Standard_EXPORT static int mmcglc1_(int* L, int* N, int* K, double* c, double* t0, double* t1, double* eps,
                                      double* len, double* err, int* code);

  // ---- Constrained Jacobi and Hermite bases ----------------------------------

  //! Fills the Hermite cache for the interval d(2): codes 1 (bounds above 100,
  //! too small or too close, singular system; the cache is then empty), -1
  //! (already cached).
  Standard_EXPORT static int mmherm0_(double* d, int* code);
  //! Copies the Hermite table H(2nr + 2, nr + 1, 2) of the orders o(2) on
  //! d(2) from the cache.  Codes 2 (nr != 2 or an order outside -1..2;
  //! nothing copied), 1 (the cache could not be filled).
  Standard_EXPORT static int mmherm1_(double* d, int* nr, int* o, double* H, int* code);
  //! Values and derivatives V(K, 0:k) at t of the K functions of the
  //! Hermite-form basis of order o.  Codes 1 (k > 3, K > 20, o outside -1..2
  //! or K < 2 (o + 1)), 2 (an evaluation failed).
  Standard_EXPORT static int mmpobas_(double* t, int* o, int* K, int* k, double* V, int* code);
  //! Canonical coefficients C(0:n) of the polynomial of degree n given in
  //! the canonical-head form of order o by its even and odd halves P.
  Standard_EXPORT static int mmjacan_(const int* o, int* n, double* P, double* C);
  //! The same for the curve A(0:K-1, N); W is work space of K values.
  Standard_EXPORT static int mmjaccv_(const int* K, const int* N, const int* o, const double* A, double* W,
                                      double* C);
  //! Segments A(N, Lc, S) in Hermite form over the parameters u(0:S) to
  //! canonical form on [-1, 1] in B.  Codes 1 (o >= 3, Lc >= 22 or a segment
  //! of more than 21 coefficients), 2.
  Standard_EXPORT static int mmhjcan_(int* N, int* S, int* nc, int* o, int* Lc, double* A, double* u, double* B,
                                      int* code);
  //! Bound err (and per-component bounds y(N)) of the error of keeping the
  //! first Kn of the K coefficients of the series A(L, N) of order o.  Code 1
  //! for o outside -1..2.
  Standard_EXPORT static int mmaperx_(int* L, int* N, int* K, int* o, double* A, int* Kn, double* y, double* err,
                                      int* code);
  //! Number Kn of coefficients of the series A(L, N) of order o to keep for
  //! a dropped part within eps, and the bound err of that part.
  Standard_EXPORT static int mmtrpjj_(int* L, int* N, int* K, double* eps, int* o, double* A, double* y,
                                      double* err, int* Kn);

  //! Maximum over [-1, 1] of |(1 - t^2)^(o + 1) J_k(t)| for the order o
  //! (-1 to 2) and rank k (0 to 60 - 2 (o + 1)).
  Standard_EXPORT static double BasisMaximum(const int o, const int k);
};

#endif
