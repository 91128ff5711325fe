// Constant tables of the numeric core of the two-variable approximation.
//
// Each block is reached through its getter and holds the nearest double to
// each value of its rule (see the block's comment).  The blocks are filled
// once, at library load or at the first call of a getter, whichever comes
// first, and are read only afterwards; the getters return modifiable
// references only for the numeric core's calling convention.
//
// Definitions used below: the Gauss-Legendre rule of n points has as nodes the
// roots of the Legendre polynomial P_n and as weights 2 / ((1 - t^2) P_n'(t)^2).
// The constrained Jacobi basis of order j (-1 to 2, m = j + 1) is
// B_k(x) = (1 - x^2)^m J_k(x), where J_k are the polynomials orthonormal on
// [-1, 1] under the weight (1 - x^2)^(2m) with positive leading coefficient;
// the B_k are orthonormal on [-1, 1] and vanish at +-1 with their first
// m - 1 derivatives.
#ifndef AdvApp2Var_Data_HeaderFile
#define AdvApp2Var_Data_HeaderFile

#include <Standard_TypeDef.hxx>

//! Mathematical constants: pi, 2 pi, pi / 2, pi / 180, 180 / pi, 0, 1, 180,
//! 360, 90, 0, 0.
struct mdnombr_1_
{
  double pi, deuxpi, pisur2, pi180, r180pi, zero, one, a180, a360, a90, spare1, spare2;
};

//! The integers 0 to 1000 (entry i holds i), then zeros.
struct minombr_1_
{
  int nbr[1001];
};

//! Machine constants.  The only value read is r8ncs, the number of
//! significant decimal digits of a double (17).
struct maovpar_1_
{
  double r8und, r8ovr, r4und, r4ovr;
  float  r4unds, r4ovrs;
  int    r4nbcs, r8nbm, r4nbm, i4ovr, i4ovn, r4exp, r8exp, r4expn, r8expn, r4ncs, r8ncs, r8nbit;
  short  i2ovr, i2ovn;
};

//! Machine and format names, 40 characters and 16 zero bytes.
struct maovpch_1_
{
  char cnmmac[16], frmr4[8], frmr8[8], cdefr8[8], spare[16];
};

//! Gauss-Legendre rules up to 61 points.
//! - rootab[0..464]: positive nodes of the even rules n = 2, 4, ..., 60, each
//!   rule's n / 2 nodes increasing, from index k (k - 1) / 2 with k = n / 2;
//!   rootab[465..929]: the same for the odd rules n = 3, ..., 61 (k = (n - 1) / 2);
//! - hiltab: the weights of those nodes, in the same places;
//! - hi0tab[(n - 1) / 2]: the weight of the node 0 of the odd rule n = 1, ..., 61.
struct mlgdrtl_1_
{
  double rootab[930], hiltab[930], hi0tab[31];
};

//! Constrained Jacobi basis to powers (plgcan) and back (canplg).  Each holds
//! four blocks of 992 values, for the orders -1, 0, 1, 2 in turn; a block is
//! an even and an odd upper-triangular 31 x 31 matrix, 496 values each, packed
//! by rows: element (d, e) at 31 d - d (d + 1) / 2 + e.  In the even matrix,
//! column e < m is the identity, and column e >= m holds the coefficients of
//! x^(2d) of B_(2(e - m)); in the odd one, those of x^(2d+1) of
//! B_(2(e - m) + 1).  canplg holds the inverse matrices in the same layout.
struct mmjcobi_1_
{
  double plgcan[3968], canplg[3968];
};

//! Binomial coefficients: cnp[i + 61 k] = C(max(i, k), min(i, k)).
struct mmcmcnp_1_
{
  double cnp[3721];
};

//! Basis of one order times the Gauss weights at the Gauss nodes, for the
//! rules of 8, 10, 15, 20, 25, 30, 40, 50 and 61 points: for each rule n in
//! that order and each k = 0 .. n - c - 1 (c = 2 (order + 1)), the n / 2
//! values w_i B_k(t_i) at the positive nodes, increasing; then, for the odd
//! rules 15, 25 and 61, w_0 B_k(0) for each even k.
struct mmapgss_1_
{
  double gslxjs[5017], gsl0js[52];
};

struct mmapgs0_1_
{
  double gslxj0[4761], gsl0j0[49];
};

struct mmapgs1_1_
{
  double gslxj1[4505], gsl0j1[46];
};

struct mmapgs2_1_
{
  double gslxj2[4249], gsl0j2[43];
};

class AdvApp2Var_Data
{
public:
  Standard_EXPORT static mdnombr_1_& Getmdnombr();
  Standard_EXPORT static minombr_1_& Getminombr();
  Standard_EXPORT static maovpar_1_& Getmaovpar();
  Standard_EXPORT static maovpch_1_& Getmaovpch();
  Standard_EXPORT static mlgdrtl_1_& Getmlgdrtl();
  Standard_EXPORT static mmjcobi_1_& Getmmjcobi();
  Standard_EXPORT static mmcmcnp_1_& Getmmcmcnp();
  Standard_EXPORT static mmapgss_1_& Getmmapgss();
  Standard_EXPORT static mmapgs0_1_& Getmmapgs0();
  Standard_EXPORT static mmapgs1_1_& Getmmapgs1();
  Standard_EXPORT static mmapgs2_1_& Getmmapgs2();
};

#endif
