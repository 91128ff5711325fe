/*
 * Approximates iso-curves and patches of a two-parameter function by polynomials on normalised
 * parameters in [-1, 1], working on samples folded into sums and differences over symmetric Gauss
 * nodes. mma2roo_ gives the nodes, and mma2fnc_ fits an iso-curve under Hermite end constraints,
 * halving its interval while the tolerance is missed and pieces remain. For a patch, mma2cdi_ must
 * run first, since it clears the four folded tables before entering the constraint terms, and
 * mma2ds1_ then adds the samples. mma2ce1_ projects these tables, bounds the errors and either
 * reduces the degrees or asks for a cut. mma2can_ converts the coefficients to canonical form, and
 * mma2ac1_, mma2ac2_ and mma2ac3_ put the constraint terms into the patch. The returned int is 0
 * throughout, so the outcome must be read from the code argument where there is one.
 */
#include <AdvApp2Var_ApproxF2var.hxx>

#include <AdvApp2Var_Data.hxx>
#include <AdvApp2Var_EvaluatorFunc2Var.hxx>
#include <AdvApp2Var_MathBase.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The order of the list matters: mmapptt_ locates the block of a rule by adding up the block sizes
// of the entries before it, so a rule inserted or moved here shifts each later offset into the
// stored tables.
const int THE_NB_RULES             = 9;
const int THE_RULES[THE_NB_RULES]  = {8, 10, 15, 20, 25, 30, 40, 50, 61};

// Main and zero-node sections of the weighted basis table of order q.
void weightedBasis(const int q, const double*& theMain, const double*& theZero)
{
  // Order 2 is served by the default branch, so an order outside -1..2 would silently get its
  // tables. mmapptt_ rejects such orders before it calls this.
  switch (q)
  {
    case -1:
      theMain = AdvApp2Var_Data::Getmmapgss().gslxjs;
      theZero = AdvApp2Var_Data::Getmmapgss().gsl0js;
      break;
    case 0:
      theMain = AdvApp2Var_Data::Getmmapgs0().gslxj0;
      theZero = AdvApp2Var_Data::Getmmapgs0().gsl0j0;
      break;
    case 1:
      theMain = AdvApp2Var_Data::Getmmapgs1().gslxj1;
      theZero = AdvApp2Var_Data::Getmmapgs1().gsl0j1;
      break;
    default:
      theMain = AdvApp2Var_Data::Getmmapgs2().gslxj2;
      theZero = AdvApp2Var_Data::Getmmapgs2().gsl0j2;
      break;
  }
}
} // namespace

// Fills each array with its roots in increasing order. The positive roots are written into the
// upper part, then mirrored with opposite sign into the lower part. With 5 nodes the positive
// roots go to R[3] and R[4], R[0] and R[1] become -R[4] and -R[3], and R[2] is the middle node.
int AdvApp2Var_ApproxF2var::mma2roo_(int* NbPntU, int* NbPntV, double* UR, double* VR)
{
  int*    aCounts[2] = {NbPntU, NbPntV};
  double* aRoots[2]  = {UR, VR};
  for (int aDir = 0; aDir < 2; ++aDir)
  {
    const int n = *aCounts[aDir];
    double*   R = aRoots[aDir];
    AdvApp2Var_MathBase::mmrtptt_(aCounts[aDir], R + (n + 1) / 2);
    for (int i = 1; i <= n / 2; ++i)
    {
      R[i - 1] = -R[n - i];
    }
    if (n % 2 == 1)
    {
      // An odd rule has a node exactly at 0, which neither the positive roots nor their mirror
      // images cover.
      R[n / 2] = 0.0;
    }
  }
  return 0;
}

// Copies from the stored tables the weighted basis values for N nodes and degrees c to M, where c
// = 2q + 2. G has a row 0 for the middle node and rows 1 to N/2 for the node pairs, with column k
// for degree c + k. Row 0 is written only when N is odd, so callers must not read it for an even
// rule. Code 11 means an unsupported node count, 21 an order out of range and 31 a degree out of
// range, and G is untouched in those cases.
int AdvApp2Var_ApproxF2var::mmapptt_(const int* M, const int* N, const int* q, double* G, int* code)
{
  *code        = 0;
  int aRule    = -1;
  for (int r = 0; r < THE_NB_RULES; ++r)
  {
    if (THE_RULES[r] == *N)
    {
      aRule = r;
    }
  }
  if (aRule < 0)
  {
    *code = 11;
    return 0;
  }
  if (*q < -1 || *q > 2)
  {
    *code = 21;
    return 0;
  }
  // Number of Hermite end conditions, values and derivatives up to order q at both ends: 0 for q =
  // -1, 2 for 0, 4 for 1 and 6 for 2. The basis functions start at degree c, and the degree must
  // stay below the node count.
  const int c = 2 * *q + 2;
  if (*M < c || *M >= *N)
  {
    *code = 31;
    return 0;
  }
  const double* aMain = nullptr;
  const double* aZero = nullptr;
  weightedBasis(*q, aMain, aZero);
  const int aHalf = *N / 2;
  int       anOffset = 0;
  for (int r = 0; r < aRule; ++r)
  {
    // A stored block has one row per node pair and one column for each degree from c to N - 1. For
    // N = 15 and q = 0 the blocks of the 8 and 10 node rules are skipped: 4 x 6 + 5 x 8 = 64
    // values.
    anOffset += (THE_RULES[r] / 2) * (THE_RULES[r] - c);
  }
  // G is one row longer than the stored table, which has no place for the middle node, so the two
  // strides aLd and aHalf differ.
  const int aLd = aHalf + 1;
  for (int k = 0; k <= *M - c; ++k)
  {
    for (int i = 1; i <= aHalf; ++i)
    {
      G[i + aLd * k] = aMain[anOffset + aHalf * k + i - 1];
    }
  }
  if (*N % 2 == 1)
  {
    // One-based start of the rule in the middle node section, which stores the even degrees of the
    // rules 15, 25 and 61 one after the other. For c = 2 the 15 node rule has 7 entries, so the 25
    // node rule starts at 8, and after its 12 entries the 61 node rule starts at 20.
    int e = 1;
    if (*N == 25)
    {
      e = (14 - c) / 2 + 2;
    }
    else if (*N == 61)
    {
      e = (14 - c) / 2 + 2 + (24 - c) / 2 + 1;
    }
    for (int k = 0; k <= *M - c; ++k)
    {
      // c is even, so k has the parity of the degree. Functions of odd degree vanish at 0, which
      // is why they have no stored value and get zero here.
      G[aLd * k] = (k % 2 == 0) ? aZero[e - 1 + k / 2] : 0.0;
    }
  }
  return 0;
}

// Fills X(0:M-2q-2) with the maximum of each basis function, X[k] belonging to degree 2q + 2 + k.
// These factors turn coefficients into error bounds in blockBound and reduce. An order out of
// range leaves X untouched and is not reported.
int AdvApp2Var_ApproxF2var::mma2jmx_(const int* M, const int* q, double* X)
{
  if (*q < -1 || *q > 2)
  {
    return 0;
  }
  const int n = *M - 2 * *q - 2;
  for (int k = 0; k <= n; ++k)
  {
    X[k] = AdvApp2Var_MathBase::BasisMaximum(*q, k);
  }
  return 0;
}

// Computes the 2q + 2 Hermite polynomials of order q as columns of canonical coefficients. The
// one-based column 2k - 1 has derivative k - 1 equal to 1 at the start and its other end
// conditions 0, and column 2k is the same for the end. For q = 0 the columns are (0.5, -0.5) and
// (0.5, 0.5). Order -1 has no such functions and is refused with code 1.
int AdvApp2Var_ApproxF2var::mma1her_(const int* q, double* H, int* code)
{
  *code = 0;
  if (*q < 0 || *q > 2)
  {
    *code = 1;
    return 0;
  }
  // Each function by Hermite interpolation of its own end conditions.
  const int c = 2 * *q + 2;
  for (int s = 1; s <= 2; ++s)
  {
    for (int d = 0; d <= *q; ++d)
    {
      double aConditions[6] = {0, 0, 0, 0, 0, 0}, W[12], X[3], aCoeff[6];
      // One end condition is set to 1 and the others stay 0. The index (s - 1) + 2d is also the
      // column index used for H below, so the numbering of conditions and of columns agrees.
      aConditions[(s - 1) + 2 * d] = 1.0;
      int aOne = 1, aLd = c, anOrder = *q, aCode = 0;
      AdvApp2Var_MathBase::mmcvctx_(&aOne, &aLd, &anOrder, aConditions, aCoeff, W, X, &aCode);
      if (aCode > 0)
      {
        *code = 1;
        return 0;
      }
      for (int m = 1; m <= c; ++m)
      {
        H[(m - 1) + c * ((s - 1) + 2 * d)] = aCoeff[m - 1];
      }
    }
  }
  return 0;
}

// ============================================================================
// Iso-curve approximation
// ============================================================================

namespace
{
typedef AdvApp2Var_MathBase MB;

// The arguments are taken by value because pow__di wants their addresses.
double power(double x, int e)
{
  return MB::pow__di(&x, &e);
}

// Rectangle (U0, U1, V0, V1) stored as UVFONC(2, 2).
struct Rectangle
{
  // Not owned. The accessors return references into the caller's four numbers, so writing through
  // them moves the rectangle even when the struct itself is const.
  double* r;
  double& u0() const { return r[0]; }
  double& u1() const { return r[1]; }
  double& v0() const { return r[2]; }
  double& v1() const { return r[3]; }
};

// Parameters T(0:N+1) of a piece: its running interval and the nodes mapped on it.
void mma1nop(const int N, const double* R, const Rectangle& theRect, const int theIsoFav, double* T, int& code)
{
  if (theIsoFav != 1 && theIsoFav != 2)
  {
    code = 1;
    return;
  }
  // Iso code 1 means a curve at constant U running in V, and 2 a curve at constant V running in U.
  const double a = theIsoFav == 1 ? theRect.v0() : theRect.u0();
  const double b = theIsoFav == 1 ? theRect.v1() : theRect.u1();
  T[0]           = a;
  for (int i = 1; i <= N; ++i)
  {
    // Maps a root from [-1, 1] onto [a, b]. With the interval [2, 4] the root 0.5 gives 3 + 0.5 =
    // 3.5. The ends sit in T[0] and T[N + 1], so that values and constraints can be sampled by one
    // evaluator call.
    T[i] = 0.5 * (a + b) + 0.5 * (b - a) * R[i - 1];
  }
  T[N + 1] = b;
}

// Samples of the cross derivative j along the piece, folded into sums and
// differences, and its derivatives along the piece at both ends, all
// scaled to the normalised parameters.
void mma1fdi(int D, const Rectangle& theRect, const AdvApp2Var_EvaluatorFunc2Var& theFunc, int theIsoFav,
             double theConst, const int N, double* T, const int q, const int j, double* theValues, double* theSums,
             double* theDiffs, double* theStart, double* theEnd, int& code)
{
  code         = 0;
  const int n  = N / 2;
  double    aU[2] = {theRect.u0(), theRect.u1()};
  double    aV[2] = {theRect.v0(), theRect.v1()};
  // Half widths across and along the piece. A derivative in the normalised parameter is the true
  // one times the half width for each order, so the cross derivative j is multiplied by hc to the
  // power j.
  const double hc    = theIsoFav == 1 ? 0.5 * (aU[1] - aU[0]) : 0.5 * (aV[1] - aV[0]);
  const double h     = theIsoFav == 1 ? 0.5 * (aV[1] - aV[0]) : 0.5 * (aU[1] - aU[0]);
  const double scale = power(hc, j);
  // With constraints the two ends are sampled together with the nodes. Without them T is entered
  // at its second place and the ends are skipped, which shifts the values by one and is why aShift
  // exists.
  int          aNbParams = q >= 0 ? N + 2 : N;
  double*      aParams   = q >= 0 ? T : T + 1;
  int          aUOrder = theIsoFav == 1 ? j : 0, aVOrder = theIsoFav == 1 ? 0 : j;
  theFunc.Evaluate(&D, aU, aV, &theIsoFav, &theConst, &aNbParams, aParams, &aUOrder, &aVOrder, theValues, &code);
  if (code > 0)
  {
    // Evaluator failures are moved above 100, which keeps them apart from the code 1 that mma2fnc_
    // gives for its own failures.
    code += 100;
    return;
  }
  const int aShift = q >= 0 ? 1 : 0; // parameter index of node 1
  auto      value  = [theValues, D, aShift](const int theNode, const int d) {
    return theValues[d + D * (theNode - 1 + aShift)];
  };
  for (int d = 0; d < D; ++d)
  {
    for (int i = 1; i <= n; ++i)
    {
      // Pair i joins the nodes at equal distance from the middle, pair 1 being the innermost. With
      // N = 5 pair 1 takes nodes 4 and 2, pair 2 nodes 5 and 1, and node 3 is the middle.
      const double P = value((N + 1) / 2 + i, d), M = value(n - i + 1, d);
      theSums[i + (n + 1) * d]  = scale * (P + M);
      theDiffs[i + (n + 1) * d] = scale * (P - M);
    }
    // Row 0 of both tables holds the middle value itself, or 0 for an even rule. It is neither
    // doubled nor differenced.
    const double aMiddle      = (N % 2 == 1) ? scale * value(n + 1, d) : 0.0;
    theSums[(n + 1) * d]      = aMiddle;
    theDiffs[(n + 1) * d]     = aMiddle;
  }
  if (q < 0)
  {
    return;
  }
  for (int d = 0; d < D; ++d)
  {
    // Order 0 gets its full scale here, so the last loop starts at order 1. The end sample is
    // value N + 1, behind the N nodes.
    theStart[d] = scale * theValues[d];
    theEnd[d]   = scale * theValues[d + D * (N + 1)];
  }
  for (int anEnd = 0; anEnd < 2; ++anEnd)
  {
    double* aTarget = anEnd == 0 ? theStart : theEnd;
    double* aParam  = anEnd == 0 ? T : T + N + 1;
    for (int k = 1; k <= q; ++k)
    {
      // Derivatives along the piece are asked for one order and one end at a time. The cross order
      // j stays on the constant direction and k goes to the running one.
      int anOne = 1, aUk = theIsoFav == 1 ? j : k, aVk = theIsoFav == 1 ? k : j;
      theFunc.Evaluate(&D, aU, aV, &theIsoFav, &theConst, &anOne, aParam, &aUk, &aVk, aTarget + D * k, &code);
      if (code > 0)
      {
        code += 100;
        return;
      }
    }
  }
  for (int k = 1; k <= q; ++k)
  {
    // The raw derivatives need both scales, hc to the power j for the cross order and h to the
    // power k for the order along the piece.
    const double f = scale * power(h, k);
    for (int d = 0; d < D; ++d)
    {
      theStart[d + D * k] *= f;
      theEnd[d + D * k] *= f;
    }
  }
}

// Values HV(1:N, 1:2q+2) at the nodes of the Hermite polynomials of order q.
bool hermiteAtNodes(const int q, const int N, const double* R, double* theHermite, double* HV)
{
  int aCode = 0;
  AdvApp2Var_ApproxF2var::mma1her_(&q, theHermite, &aCode);
  if (aCode != 0)
  {
    return false;
  }
  int c = 2 * q + 2, anOne = 1;
  for (int m = 0; m < c; ++m)
  {
    for (int i = 0; i < N; ++i)
    {
      // HV gets one column of N node values per Hermite polynomial, in the column order of
      // mma1her_. The polynomials are evaluated from the coefficients left in theHermite, which
      // callers such as mma2fnc_ use again afterwards.
      double t = R[i];
      MB::mmmpocur_(&c, &anOne, &c, theHermite + c * m, &t, HV + i + N * m);
    }
  }
  return true;
}

// Removes the Hermite interpolant of the end derivatives from the folded samples.
void mma1cdi(const int D, const int N, const double* R, const int q, const double* theStart, const double* theEnd,
             double* theSums, double* theDiffs, double* HV, double* theHermite, int& code)
{
  code = 0;
  if (!hermiteAtNodes(q, N, R, theHermite, HV))
  {
    code = 1;
    return;
  }
  const int n  = N / 2;
  auto      hv = [HV, N](const int i, const int m) { return HV[(i - 1) + N * (m - 1)]; };
  for (int d = 0; d < D; ++d)
  {
    for (int k = 1; k <= q + 1; ++k)
    {
      // Column 2k - 1 of HV goes with derivative k - 1 at the start and column 2k with the same
      // derivative at the end.
      const double a = theStart[d + D * (k - 1)], b = theEnd[d + D * (k - 1)];
      for (int i = 1; i <= n; ++i)
      {
        // x is the interpolant at the negative node of the pair and y at the positive one. Sums
        // lose x + y and differences lose y - x, hence the plus sign on x in the differences.
        const double x = a * hv(n - i + 1, 2 * k - 1) + b * hv(n - i + 1, 2 * k);
        theSums[i + (n + 1) * d] -= x;
        theDiffs[i + (n + 1) * d] += x;
        const double y = a * hv((N + 1) / 2 + i, 2 * k - 1) + b * hv((N + 1) / 2 + i, 2 * k);
        theSums[i + (n + 1) * d] -= y;
        theDiffs[i + (n + 1) * d] -= y;
      }
    }
    if (N % 2 == 1)
    {
      // The middle node has no partner, so the interpolant is taken off once, in both copies of
      // row 0, to keep them equal.
      double z = 0.0;
      for (int k = 1; k <= q + 1; ++k)
      {
        z += theStart[d + D * (k - 1)] * hv(n + 1, 2 * k - 1) + theEnd[d + D * (k - 1)] * hv(n + 1, 2 * k);
      }
      theSums[(n + 1) * d] -= z;
      theDiffs[(n + 1) * d] -= z;
    }
  }
}

// Projection J(c:NDGJAC, d) of the folded residual on the constrained basis.
void mma1jak(const int D, const int N, const int q, const int NDGJAC, const double* theSums, const double* theDiffs,
             double* G, double* J, int& code)
{
  code = 0;
  int aCode = 0;
  AdvApp2Var_ApproxF2var::mmapptt_(&NDGJAC, &N, &q, G, &aCode);
  if (aCode != 0)
  {
    // The separate codes of mmapptt_ are folded into one, because mma2fnc_ tests only for a
    // positive value.
    code = 33;
    return;
  }
  const int n = N / 2, c = 2 * q + 2;
  for (int d = 0; d < D; ++d)
  {
    for (int m = c; m <= NDGJAC; ++m)
    {
      // Even degrees integrate the sums and odd degrees the differences, as the other half of the
      // samples cancels by symmetry. This halves the work of the quadrature.
      const double* aTable = (m % 2 == 0) ? theSums : theDiffs;
      const double* aG     = G + (n + 1) * (m - c);
      double        aSum   = 0.0;
      for (int i = 1; i <= n; ++i)
      {
        aSum += aTable[i + (n + 1) * d] * aG[i];
      }
      // The middle node contributes to even degrees only. aG[0] must not be read for an even rule,
      // where mmapptt_ leaves it unset.
      if (m % 2 == 0 && N % 2 == 1)
      {
        aSum += theSums[(n + 1) * d] * aG[0];
      }
      J[m + (NDGJAC + 1) * d] = aSum;
    }
  }
}

// The Hermite interpolant of the end derivatives in the first c places of J.
void mma1cnt(const int D, const int q, const double* theStart, const double* theEnd, const double* H,
             const int NDGJAC, double* J)
{
  // After this J is of mixed form: places 0 to c - 1 hold canonical coefficients of the
  // interpolant, and places c and above hold coefficients on the constrained basis. mma1jak fills
  // the upper part and this fills the lower one, so neither disturbs the other.
  const int c = 2 * q + 2;
  for (int d = 0; d < D; ++d)
  {
    for (int m = 0; m < c; ++m)
    {
      double aSum = 0.0;
      for (int k = 1; k <= q + 1; ++k)
      {
        aSum += theStart[d + D * (k - 1)] * H[m + c * (2 * k - 2)] + theEnd[d + D * (k - 1)] * H[m + c * (2 * k - 1)];
      }
      J[m + (NDGJAC + 1) * d] = aSum;
    }
  }
}

// Average error of a sub-space of theDim components keeping theKept coefficients.
double mmaperm(const int NDGJAC, const int theDim, const int q, const double* J, const int theKept)
{
  double aSum = 0.0;
  for (int d = 0; d < theDim; ++d)
  {
    // The sum never starts below 2q + 2, because the first places hold the interpolant in
    // canonical form and are not coefficients on the constrained basis.
    for (int m = std::max(2 * q + 2, theKept); m <= NDGJAC; ++m)
    {
      const double v = J[m + (NDGJAC + 1) * d];
      aSum += v * v;
    }
  }
  // The factor 0.5 is the mean over an interval of length 2. Dropped coefficients 0.3 and 0.4 give
  // sqrt(0.5 x 0.25), about 0.354.
  return std::sqrt(0.5 * aSum);
}

// Truncation of each sub-space to its tolerance, with the errors.
void mma1fer(const int NBSESP, const int* NDIMSE, const int q, const int NDGJAC, double* J, const int NCFLIM,
             double* EPSAPR, double* theWork, double* ERRMAX, double* ERRMOY, int& theCount, int& code)
{
  code     = 0;
  theCount = 0;
  int aFirst = 0;
  int aLd    = NDGJAC + 1;
  int o      = q;
  for (int s = 0; s < NBSESP; ++s)
  {
    int     aDim    = NDIMSE[s];
    double* aSub    = J + static_cast<long>(aLd) * aFirst;
    int     aNeeded = 0;
    MB::mmtrpjj_(&aLd, &aDim, &aLd, EPSAPR + s, &o, aSub, theWork, ERRMAX + s, &aNeeded);
    if (aNeeded > NCFLIM)
    {
      // The tolerance would need more coefficients than allowed. The truncation at NCFLIM is still
      // measured and kept, so that the caller can accept it when no further cut is possible. A
      // later sub-space within its tolerance does not reset the code.
      code = -1;
      int aLimit = NCFLIM, aCode2 = 0;
      MB::mmaperx_(&aLd, &aDim, &aLd, &o, aSub, &aLimit, theWork, ERRMAX + s, &aCode2);
      if (aCode2 > 0)
      {
        code = 1;
        return;
      }
      theCount  = NCFLIM;
      ERRMOY[s] = mmaperm(NDGJAC, aDim, q, aSub, NCFLIM);
    }
    else
    {
      ERRMOY[s] = mmaperm(NDGJAC, aDim, q, aSub, aNeeded);
      // The sub-spaces share one coefficient count, the largest that is needed.
      theCount  = std::max(theCount, aNeeded);
      for (int d = 0; d < aDim; ++d)
      {
        // Coefficients past the count of this sub-space are cleared, because a sub-space needing
        // more terms raises the common count and they would otherwise enter the curve again.
        for (int m = aNeeded; m < NCFLIM; ++m)
        {
          aSub[m + aLd * d] = 0.0;
        }
      }
    }
    aFirst += aDim;
  }
}

// Factor turning derivatives of cross order j and running order k in the
// normalised parameters into true units.
double trueUnits(const Rectangle& theRect, const int theIsoFav, const int j, const int k)
{
  // This is the inverse of the scaling in mma1fdi. For iso code 1 with a U width of 4 and a V
  // width of 0.5, orders j = 1 and k = 1 give (2 / 4) x (2 / 0.5) = 2.
  const double aDu = 2.0 / (theRect.u1() - theRect.u0());
  const double aDv = 2.0 / (theRect.v1() - theRect.v0());
  return theIsoFav == 1 ? power(aDu, j) * power(aDv, k) : power(aDv, j) * power(aDu, k);
}
} // namespace

// Approximates the cross derivative IDERIV of an iso-curve by up to NBCRMX polynomial pieces,
// taken from left to right. A piece missing the tolerance is halved and its left half is tried
// next. IERCOD is 0 on success, -1 when some piece was accepted outside the tolerance, 1 for bad
// input or a numerical failure, and above 100 for an evaluator failure. Curves, end derivatives
// and folded samples come back in true units, while ERRMAX and ERRMOY remain in the normalised
// cross parameter in which EPSAPR is compared.
int AdvApp2Var_ApproxF2var::mma2fnc_(int* NDIMEN, int* NBSESP, int* NDIMSE, double* UVFONC,
                                     const AdvApp2Var_EvaluatorFunc2Var& Func, double* TCONST, int* ISOFAV,
                                     int* NBROOT, double* ROOTLG, int* IORDRE, int* IDERIV, int* NDGJAC, int* NBCRMX,
                                     int* NCFLIM, double* EPSAPR, int* NCOEFF, double* COURBE, int* NBCRBE,
                                     double* SOMTAB, double* DIFTAB, double* CONTR1, double* CONTR2, double* TABDEC,
                                     double* ERRMAX, double* ERRMOY, int* IERCOD)
{
  *IERCOD     = 0;
  const int D = *NDIMEN, N = *NBROOT, n = N / 2, q = *IORDRE, j = *IDERIV, aJac = *NDGJAC;
  const int aLimit = *NCFLIM, c = 2 * q + 2;
  for (long i = 0; i < static_cast<long>(aLimit) * D * *NBCRMX; ++i)
  {
    COURBE[i] = 0.0;
  }
  // A rectangle that is flat in either direction is refused, because trueUnits divides by both
  // widths.
  double anEps3 = 0.0;
  MB::mmveps3_(&anEps3);
  const Rectangle aDomain{UVFONC};
  if (std::fabs(aDomain.u1() - aDomain.u0()) < anEps3 || std::fabs(aDomain.v1() - aDomain.v0()) < anEps3)
  {
    *IERCOD = 1;
    return 0;
  }
  if (*ISOFAV != 1 && *ISOFAV != 2)
  {
    *IERCOD = 1;
    return 0;
  }
  if (q < -1 || q > 2 || N < 1 || aJac < c)
  {
    *IERCOD = 1;
    return 0;
  }
  // Work storage.
  const int aNbValues = std::max(std::max(D * (N + 2), (2 * q + 2) * N), 2 * ((aLimit - 1) / 2) * D + 2 * D);
  std::vector<double> aParams(static_cast<std::size_t>(N + 2));
  // This buffer serves twice: for the samples with both ends, and then for the Hermite values at
  // the nodes. Its size is therefore the larger of the two needs.
  std::vector<double> aValues(static_cast<std::size_t>(std::max(aNbValues, D * (aJac + 1))));
  // Enough for order 2, which has 6 polynomials of 6 coefficients.
  std::vector<double> aHermite(36);
  std::vector<double> aGauss(static_cast<std::size_t>((n + 1) * (aJac + 1 - c)));
  std::vector<double> aJacobi(static_cast<std::size_t>((aJac + 1) * D));
  std::vector<double> aWork(static_cast<std::size_t>(std::max(D, 1)));

  // A private copy of the rectangle, since the running side is rewritten for each piece while
  // UVFONC must stay as it was given.
  double    aPieceStorage[4] = {aDomain.u0(), aDomain.u1(), aDomain.v0(), aDomain.v1()};
  Rectangle aPiece{aPieceStorage};
  TABDEC[0] = *ISOFAV == 1 ? aDomain.v0() : aDomain.u0();
  TABDEC[1] = *ISOFAV == 1 ? aDomain.v1() : aDomain.u1();
  // Number of pieces in the current partition, whose bounds are TABDEC[0] to TABDEC[aCuts]. NBCRBE
  // counts the pieces already accepted.
  int aCuts = 1;
  *NBCRBE   = 0;
  const int aSumSize = (n + 1) * D;
  // The stride between pieces leaves room for q + 2 orders although q + 1 are filled. Readers of
  // CONTR1 and CONTR2 must use the same stride.
  const int aConSize = D * (q + 2);
  // Each turn either accepts piece p or adds a cut, and cuts stop at NBCRMX, so the loop ends.
  // After a cut the same p is computed again and overwrites its slots in the output tables.
  while (*NBCRBE != aCuts)
  {
    const int p = *NBCRBE + 1;
    if (*ISOFAV == 1)
    {
      aPiece.v0() = TABDEC[p - 1];
      aPiece.v1() = TABDEC[p];
    }
    else
    {
      aPiece.u0() = TABDEC[p - 1];
      aPiece.u1() = TABDEC[p];
    }
    double* aSums  = SOMTAB + static_cast<long>(aSumSize) * (p - 1);
    double* aDiffs = DIFTAB + static_cast<long>(aSumSize) * (p - 1);
    double* aStart = CONTR1 + static_cast<long>(aConSize) * (p - 1);
    double* anEnd  = CONTR2 + static_cast<long>(aConSize) * (p - 1);
    int     aCode  = 0;
    mma1nop(N, ROOTLG, aPiece, *ISOFAV, aParams.data(), aCode);
    if (aCode > 0)
    {
      *IERCOD = 1;
      return 0;
    }
    mma1fdi(D, aPiece, Func, *ISOFAV, *TCONST, N, aParams.data(), q, j, aValues.data(), aSums, aDiffs, aStart,
            anEnd, aCode);
    if (aCode > 0)
    {
      *IERCOD = aCode;
      return 0;
    }
    if (q >= 0)
    {
      // The samples in aValues are no longer needed once folded, so the Hermite values may
      // overwrite them. The coefficients left in aHermite are read again by mma1cnt.
      mma1cdi(D, N, ROOTLG, q, aStart, anEnd, aSums, aDiffs, aValues.data(), aHermite.data(), aCode);
      if (aCode > 0)
      {
        *IERCOD = 1;
        return 0;
      }
    }
    mma1jak(D, N, q, aJac, aSums, aDiffs, aGauss.data(), aJacobi.data(), aCode);
    if (aCode > 0)
    {
      *IERCOD = 1;
      return 0;
    }
    if (q >= 0)
    {
      mma1cnt(D, q, aStart, anEnd, aHermite.data(), aJac, aJacobi.data());
    }
    int aCount = 0;
    mma1fer(*NBSESP, NDIMSE, q, aJac, aJacobi.data(), aLimit, EPSAPR, aWork.data(),
            ERRMAX + static_cast<long>(*NBSESP) * (p - 1), ERRMOY + static_cast<long>(*NBSESP) * (p - 1), aCount,
            aCode);
    if (aCode > 0)
    {
      *IERCOD = 1;
      return 0;
    }
    // A piece outside the tolerance is accepted only when the partition already has NBCRMX pieces.
    // The -1 then stays in IERCOD even if later pieces are good.
    if (aCode == 0 || (aCode == -1 && aCuts == *NBCRMX))
    {
      if (aCode == -1)
      {
        *IERCOD = -1;
      }
      // Canonical coefficients of each component.
      const double aCoeffScale = trueUnits(aPiece, *ISOFAV, j, 0);
      double*      aCurve      = COURBE + static_cast<long>(aLimit) * D * (p - 1);
      for (int d = 0; d < D; ++d)
      {
        // mmapcmp_ splits the coefficients of one component by parity, and mmjacan_ turns that
        // split form into canonical coefficients.
        int     aOne = 1, aLd = aJac + 1, aK = aCount, aDegree = aCount - 1;
        // mmapptt_ admits at most 61 nodes and a degree below the node count, so a component has
        // at most 61 coefficients and 64 places are enough.
        double  aHalves[64] = {}, aCanonical[64] = {};
        MB::mmapcmp_(&aOne, &aLd, &aK, aJacobi.data() + static_cast<long>(aLd) * d, aHalves);
        MB::mmjacan_(&q, &aDegree, aHalves, aCanonical);
        for (int i = 0; i < aCount; ++i)
        {
          // Only the cross derivative is brought to true units. The curve remains a polynomial in
          // the normalised parameter of its own piece. Places from aCount up to the limit keep the
          // zeros set at the start.
          aCurve[i + aLimit * d] = aCanonical[i] * aCoeffScale;
        }
      }
      NCOEFF[p - 1] = aCount;
      for (int k = 0; k <= q; ++k)
      {
        // The end derivatives also have an order k along the piece, so their factor changes with
        // k, unlike that of the curve.
        const double f = trueUnits(aPiece, *ISOFAV, j, k);
        for (int d = 0; d < D; ++d)
        {
          aStart[d + D * k] *= f;
          anEnd[d + D * k] *= f;
        }
      }
      // The folded samples are values of the cross derivative, so the factor of the curve applies
      // to them, row 0 included.
      for (int i = 0; i < aSumSize; ++i)
      {
        aSums[i] *= aCoeffScale;
        aDiffs[i] *= aCoeffScale;
      }
      *NBCRBE = p;
    }
    else
    {
      const double aMiddle = 0.5 * (TABDEC[p - 1] + TABDEC[p]);
      // The bounds are moved from the right end, so that none is overwritten before it is copied.
      // With bounds 0, 1 and p = 1 the result is 0, 0.5, 1, and a further cut of piece 1 gives 0,
      // 0.25, 0.5, 1.
      for (int i = aCuts; i >= p; --i)
      {
        TABDEC[i + 1] = TABDEC[i];
      }
      TABDEC[p] = aMiddle;
      ++aCuts;
    }
  }
  return 0;
}

// ============================================================================
// Patch sampling tables
// ============================================================================

namespace
{
// The four folded tables of a patch, indexed (U, V, component) from their
// lower bounds: SOSO and DIDI (0:KU, 0:KV, D), SODI and DISO (1:KU, 1:KV, D).
struct PatchTables
{
  // Numbers of node pairs, half the node counts rounded down. Index 0 stands for the middle node
  // and carries data only when the node count of that direction is odd.
  int     KU, KV;
  // SODI holds sums in U and differences in V, DISO the reverse. Having no index 0, they leave the
  // middle nodes to the border of DIDI: DIDI(0, l) is the V difference at the middle U node, and
  // DIDI(i, 0) the U difference at the middle V node.
  double* soso;
  double* sodi;
  double* diso;
  double* didi;

  double& SOSO(const int i, const int l, const int d) const { return soso[i + (KU + 1) * (l + (KV + 1) * d)]; }
  double& DIDI(const int i, const int l, const int d) const { return didi[i + (KU + 1) * (l + (KV + 1) * d)]; }
  double& SODI(const int i, const int l, const int d) const { return sodi[(i - 1) + KU * ((l - 1) + KV * d)]; }
  double& DISO(const int i, const int l, const int d) const { return diso[(i - 1) + KU * ((l - 1) + KV * d)]; }
};

// The tables seen from one direction (own index first) and the other: the
// entries of a difference in the own direction and a sum in the other, and
// the reverse, are DISO and SODI when the own direction is U, SODI and DISO
// when it is V.
struct OrientedTables
{
  // A reference, so the viewed tables must outlive this object. The accessors give write access to
  // them.
  const PatchTables& T;
  bool               ownIsU;

  double& soso(const int o, const int t, const int d) const { return ownIsU ? T.SOSO(o, t, d) : T.SOSO(t, o, d); }
  double& didi(const int o, const int t, const int d) const { return ownIsU ? T.DIDI(o, t, d) : T.DIDI(t, o, d); }
  double& diffOwn(const int o, const int t, const int d) const
  {
    return ownIsU ? T.DISO(o, t, d) : T.SODI(t, o, d);
  }
  double& diffOther(const int o, const int t, const int d) const
  {
    return ownIsU ? T.SODI(o, t, d) : T.DISO(t, o, d);
  }
};

// Folded values of the Hermite polynomials of one direction at its node pairs.
struct FoldedHermite
{
  int           N;
  const double* HV; // HV(1:N, 1:2q+2)

  double at(const int theNode, const int m) const { return HV[(theNode - 1) + N * (m - 1)]; }
  // Pair i takes the nodes (N + 1) / 2 + i and N / 2 - i + 1, the pairing used by mma1fdi and
  // mma2ds1_. With N = 8 pair 1 is nodes 5 and 4, and with N = 15 nodes 9 and 7. A different
  // pairing here would subtract the terms at the wrong nodes.
  double sigma(const int i, const int m) const { return at((N + 1) / 2 + i, m) + at(N / 2 - i + 1, m); }
  double delta(const int i, const int m) const { return at((N + 1) / 2 + i, m) - at(N / 2 - i + 1, m); }
  // Valid for an odd N only, as an even rule has no middle node.
  double mu(const int m) const { return at(N / 2 + 1, m); }
};

// Terms of two opposite sides across the own direction of O (the U sides
// for U, derivative of order c - 1 across them, c = 1..order + 1): the side
// arrays S0, S1, D0, D1 (0:K, D, order + 1) run over the other direction,
// whose node count is theOtherN.
void removeSides(const int D, const int theOrder, const double* S0, const double* S1, const double* D0,
                 const double* D1, const FoldedHermite& theOwn, const int theOtherN, const OrientedTables& O)
{
  // The term to remove is a side curve times a Hermite polynomial of the own direction. Since it
  // is a product, its folded value is the folded side times the folded polynomial, so no node grid
  // has to be rebuilt.
  const int  aKOwn = theOwn.N / 2, aKOther = theOtherN / 2;
  const bool anOddOwn = theOwn.N % 2 == 1, anOddOther = theOtherN % 2 == 1;
  auto       side = [aKOther, D](const double* theArray, const int t, const int d, const int c) {
    return theArray[t + (aKOther + 1) * (d + D * (c - 1))];
  };
  for (int d = 0; d < D; ++d)
  {
    for (int c = 1; c <= theOrder + 1; ++c)
    {
      const int m1 = 2 * c - 1, m2 = 2 * c;
      for (int t = 1; t <= aKOther; ++t)
      {
        const double a1 = side(S0, t, d, c), a2 = side(S1, t, d, c);
        const double b1 = side(D0, t, d, c), b2 = side(D1, t, d, c);
        for (int o = 1; o <= aKOwn; ++o)
        {
          const double s1 = theOwn.sigma(o, m1), s2 = theOwn.sigma(o, m2);
          const double e1 = theOwn.delta(o, m1), e2 = theOwn.delta(o, m2);
          // The side supplies the parity of the other direction, a for sums and b for differences.
          // The Hermite factor supplies that of the own direction, s for sums and e for
          // differences.
          O.soso(o, t, d) -= a1 * s1 + a2 * s2;
          O.diffOwn(o, t, d) -= a1 * e1 + a2 * e2;
          O.diffOther(o, t, d) -= b1 * s1 + b2 * s2;
          O.didi(o, t, d) -= b1 * e1 + b2 * e2;
        }
        if (anOddOwn)
        {
          O.soso(0, t, d) -= a1 * theOwn.mu(m1) + a2 * theOwn.mu(m2);
          // At the middle node of the own direction, the difference in the other direction lives
          // in the border of DIDI, as DISO and SODI have no index 0.
          O.didi(0, t, d) -= b1 * theOwn.mu(m1) + b2 * theOwn.mu(m2);
        }
      }
      if (anOddOther)
      {
        // Row 0 of the sum arrays holds the plain middle value of the side. The difference arrays
        // carry a copy of it in row 0, so they are not read here.
        const double a1 = side(S0, 0, d, c), a2 = side(S1, 0, d, c);
        for (int o = 1; o <= aKOwn; ++o)
        {
          O.soso(o, 0, d) -= a1 * theOwn.sigma(o, m1) + a2 * theOwn.sigma(o, m2);
          O.didi(o, 0, d) -= a1 * theOwn.delta(o, m1) + a2 * theOwn.delta(o, m2);
        }
        if (anOddOwn)
        {
          O.soso(0, 0, d) -= a1 * theOwn.mu(m1) + a2 * theOwn.mu(m2);
        }
      }
    }
  }
}

// Terms of the four corners.
void mma2cd1(const int D, const int q, const int r, const double* K1, const double* K2, const double* K3,
             const double* K4, const FoldedHermite& theU, const FoldedHermite& theV, const PatchTables& T)
{
  const int  KU = T.KU, KV = T.KV;
  const bool anOddU = theU.N % 2 == 1, anOddV = theV.N % 2 == 1;
  // The corner arrays are indexed by component, U order and V order, with the stride q + 2 in the
  // U order.
  auto corner = [D, q](const double* K, const int d, const int c, const int k) {
    return K[d + D * ((c - 1) + (q + 2) * (k - 1))];
  };
  for (int d = 0; d < D; ++d)
  {
    for (int k = 1; k <= r + 1; ++k)
    {
      for (int c = 1; c <= q + 1; ++c)
      {
        const double k1 = corner(K1, d, c, k), k2 = corner(K2, d, c, k);
        const double k3 = corner(K3, d, c, k), k4 = corner(K4, d, c, k);
        // K1 belongs to the corner at the start of both directions, K2 to the end of U, K3 to the
        // end of V and K4 to the end of both.
        auto         term = [k1, k2, k3, k4](const double x1, const double x2, const double y1, const double y2) {
          return k1 * x1 * y1 + k2 * x2 * y1 + k3 * x1 * y2 + k4 * x2 * y2;
        };
        const int mu1 = 2 * c - 1, mu2 = 2 * c, mv1 = 2 * k - 1, mv2 = 2 * k;
        for (int l = 1; l <= KV; ++l)
        {
          const double sv1 = theV.sigma(l, mv1), sv2 = theV.sigma(l, mv2);
          const double dv1 = theV.delta(l, mv1), dv2 = theV.delta(l, mv2);
          for (int i = 1; i <= KU; ++i)
          {
            const double su1 = theU.sigma(i, mu1), su2 = theU.sigma(i, mu2);
            const double du1 = theU.delta(i, mu1), du2 = theU.delta(i, mu2);
            T.SOSO(i, l, d) -= term(su1, su2, sv1, sv2);
            T.SODI(i, l, d) -= term(su1, su2, dv1, dv2);
            T.DISO(i, l, d) -= term(du1, du2, sv1, sv2);
            T.DIDI(i, l, d) -= term(du1, du2, dv1, dv2);
          }
          if (anOddU)
          {
            T.SOSO(0, l, d) -= term(theU.mu(mu1), theU.mu(mu2), sv1, sv2);
            T.DIDI(0, l, d) -= term(theU.mu(mu1), theU.mu(mu2), dv1, dv2);
          }
        }
        if (anOddV)
        {
          for (int i = 1; i <= KU; ++i)
          {
            T.SOSO(i, 0, d) -= term(theU.sigma(i, mu1), theU.sigma(i, mu2), theV.mu(mv1), theV.mu(mv2));
            T.DIDI(i, 0, d) -= term(theU.delta(i, mu1), theU.delta(i, mu2), theV.mu(mv1), theV.mu(mv2));
          }
          if (anOddU)
          {
            T.SOSO(0, 0, d) -= term(theU.mu(mu1), theU.mu(mu2), theV.mu(mv1), theV.mu(mv2));
          }
        }
      }
    }
  }
}
} // namespace

// Clears the four folded tables and enters the terms of the boundary constraints. The side and
// corner arrays are used without any scaling, so they must hold derivatives in the normalised
// parameters that the Hermite polynomials of mma1her_ refer to. SOTBU1 and SOTBU2 are the sides at
// the start and end of U and run over the V nodes; SOTBV1 and SOTBV2 are the sides in V. The order
// -1 means no constraint in that direction.
int AdvApp2Var_ApproxF2var::mma2cdi_(int* NDIMEN, int* NBPNTU, double* UROOTL, int* NBPNTV, double* VROOTL,
                                     int* IORDRU, int* IORDRV, double* CONTR1, double* CONTR2, double* CONTR3,
                                     double* CONTR4, double* SOTBU1, double* SOTBU2, double* DITBU1, double* DITBU2,
                                     double* SOTBV1, double* SOTBV2, double* DITBV1, double* DITBV2, double* SOSOTB,
                                     double* SODITB, double* DISOTB, double* DIDITB, int* IERCOD)
{
  *IERCOD       = 0;
  const int q = *IORDRU, r = *IORDRV, D = *NDIMEN, NU = *NBPNTU, NV = *NBPNTV;
  if (q < -1 || q > 2 || r < -1 || r > 2)
  {
    *IERCOD = 1;
    return 0;
  }
  const PatchTables T{NU / 2, NV / 2, SOSOTB, SODITB, DISOTB, DIDITB};
  const long        aFull = static_cast<long>(T.KU + 1) * (T.KV + 1) * D, aMixed = static_cast<long>(T.KU) * T.KV * D;
  // The clearing comes before the return for unconstrained patches, because mma2ds1_ adds to the
  // tables and relies on what it finds there.
  std::fill(SOSOTB, SOSOTB + aFull, 0.0);
  std::fill(DIDITB, DIDITB + aFull, 0.0);
  std::fill(SODITB, SODITB + aMixed, 0.0);
  std::fill(DISOTB, DISOTB + aMixed, 0.0);
  if (q == -1 && r == -1)
  {
    return 0;
  }
  std::vector<double> aHermiteU(36), aHermiteV(36);
  // The extra place keeps the vector from being empty when the order is -1.
  std::vector<double> aValuesU(static_cast<std::size_t>((2 * q + 2) * NU + 1));
  std::vector<double> aValuesV(static_cast<std::size_t>((2 * r + 2) * NV + 1));
  const FoldedHermite aU{NU, aValuesU.data()}, aV{NV, aValuesV.data()};
  if (q >= 0)
  {
    if (!hermiteAtNodes(q, NU, UROOTL, aHermiteU.data(), aValuesU.data()))
    {
      *IERCOD = 1;
      return 0;
    }
    removeSides(D, q, SOTBU1, SOTBU2, DITBU1, DITBU2, aU, NV, OrientedTables{T, true});
  }
  if (r >= 0)
  {
    if (!hermiteAtNodes(r, NV, VROOTL, aHermiteV.data(), aValuesV.data()))
    {
      *IERCOD = 1;
      return 0;
    }
    // The same routine serves the V sides. With ownIsU false the view swaps the indices and the
    // two mixed tables.
    removeSides(D, r, SOTBV1, SOTBV2, DITBV1, DITBV2, aV, NU, OrientedTables{T, false});
  }
  if (q >= 0 && r >= 0)
  {
    mma2cd1(D, q, r, CONTR1, CONTR2, CONTR3, CONTR4, aU, aV, T);
  }
  return 0;
}

// Samples the function at all nodes of the patch and adds the folded values to the four tables. It
// does not clear them, so mma2cdi_ has to run before it, once per patch. HPOINTS needs room for
// NDIMEN values at each node of the first direction, and HTABLE for its parameters. An evaluator
// failure returns its code plus 200 and leaves the tables partly filled.
int AdvApp2Var_ApproxF2var::mma2ds1_(int* NDIMEN, double* UDBFN, double* VDBFN,
                                     const AdvApp2Var_EvaluatorFunc2Var& Func, int* NBPNTU, int* NBPNTV,
                                     double* UROOTB, double* VROOTB, int* ISOFAV, double* SOSOTB, double* DISOTB,
                                     double* SODITB, double* DIDITB, double* HPOINTS, double* HTABLE, int* IERCOD)
{
  // Each evaluator call holds the second direction (V for the iso code 2,
  // U for 1) at one node and gives the values at all nodes of the first.
  *IERCOD             = 0;
  // A code other than 1 is treated as 2, so that the evaluator receives one of these two values.
  int       anIso     = (*ISOFAV == 1) ? 1 : 2;
  const int D         = *NDIMEN, NU = *NBPNTU, NV = *NBPNTV;
  // PatchTables takes SODITB before DISOTB, the reverse of their order in this signature. Swapping
  // them compiles without a warning and mixes the parities.
  const PatchTables T{NU / 2, NV / 2, SOSOTB, SODITB, DISOTB, DIDITB};
  const bool aFirstIsU = anIso == 2;
  const int  NF = aFirstIsU ? NU : NV, NS = aFirstIsU ? NV : NU;
  const int  KF = NF / 2, KS = NS / 2;
  const double* RF = aFirstIsU ? UROOTB : VROOTB;
  const double* RS = aFirstIsU ? VROOTB : UROOTB;
  const double* aFirstBounds  = aFirstIsU ? UDBFN : VDBFN;
  const double* aSecondBounds = aFirstIsU ? VDBFN : UDBFN;
  const double  hf = 0.5 * (aFirstBounds[1] - aFirstBounds[0]), mf = 0.5 * (aFirstBounds[1] + aFirstBounds[0]);
  const double  hs = 0.5 * (aSecondBounds[1] - aSecondBounds[0]), ms = 0.5 * (aSecondBounds[1] + aSecondBounds[0]);
  for (int i = 0; i < NF; ++i)
  {
    HTABLE[i] = mf + hf * RF[i];
  }
  const OrientedTables O{T, aFirstIsU};
  double aU[2] = {UDBFN[0], UDBFN[1]}, aV[2] = {VDBFN[0], VDBFN[1]};
  for (int aNode = 1; aNode <= NS; ++aNode)
  {
    // Node aNode of the increasing roots: negative nodes, middle, positive.
    double aFixed    = ms + hs * RS[aNode - 1];
    int    aNbParams = NF, aZero = 0, aCode = 0, aDim = D;
    Func.Evaluate(&aDim, aU, aV, &anIso, &aFixed, &aNbParams, HTABLE, &aZero, &aZero, HPOINTS, &aCode);
    if (aCode > 0)
    {
      *IERCOD = aCode + 200;
      return 0;
    }
    const bool aMiddle   = (NS % 2 == 1) && aNode == KS + 1;
    const bool aNegative = aNode <= KS;
    // Pair number of the node in the second direction. With NS = 5 the nodes 1 to 5 give 2, 1, 0,
    // 1, 2, the first two being the negative members of their pairs.
    const int  l         = aMiddle ? 0 : (aNegative ? KS - aNode + 1 : aNode - (NS + 1) / 2);
    for (int d = 0; d < D; ++d)
    {
      for (int i = 1; i <= KF; ++i)
      {
        // P and M are the values at the positive and negative node of pair i in the first
        // direction, which is folded at once from the single evaluator call.
        const double P = HPOINTS[d + D * ((NF + 1) / 2 + i - 1)];
        const double M = HPOINTS[d + D * (KF - i)];
        if (aMiddle)
        {
          O.soso(i, 0, d) += P + M;
          O.didi(i, 0, d) += P - M;
        }
        else
        {
          // The second direction is folded across evaluator calls. Both nodes of a pair add to the
          // same entries, and the negative one enters with a minus sign where a difference in the
          // second direction is stored.
          const double aSign = aNegative ? -1.0 : 1.0;
          O.soso(i, l, d) += P + M;
          O.diffOwn(i, l, d) += P - M;
          O.diffOther(i, l, d) += aSign * (P + M);
          O.didi(i, l, d) += aSign * (P - M);
        }
      }
      if (NF % 2 == 1)
      {
        // Value at the middle node of the first direction. It has no difference in that direction,
        // so it goes to the sums and, signed, to the border of DIDI.
        const double Z = HPOINTS[d + D * KF];
        if (aMiddle)
        {
          O.soso(0, 0, d) += Z;
        }
        else
        {
          O.soso(0, l, d) += Z;
          O.didi(0, l, d) += aNegative ? -Z : Z;
        }
      }
    }
  }
  return 0;
}

// ============================================================================
// Patch coefficients, truncation and error estimates
// ============================================================================

namespace
{
// Working data of one projection: degrees, orders, tables and the
// coefficients C(0:JU, 0:JV, D).
struct Projection
{
  int           D, JU, JV, q, r, cu, cv, NU, NV, KU, KV;
  PatchTables   T;
  const double* GU; // GU(0:KU, 0:JU-cu)
  const double* GV; // GV(0:KV, 0:JV-cv)
  const double* XU; // XU(0:JU-cu)
  const double* XV; // XV(0:JV-cv)
  double*       E;  // E(0:KV, 0:JU-cu, D)
  double*       O;  // O(1:KV, 0:JU-cu, D)
  double*       C;

  double& coeff(const int i, const int j, const int d) const { return C[i + (JU + 1) * (j + (JV + 1) * d)]; }
  double& even(const int l, const int i, const int d) const { return E[l + (KV + 1) * ((i - cu) + (JU - cu + 1) * d)]; }
  double& odd(const int l, const int i, const int d) const { return O[(l - 1) + KV * ((i - cu) + (JU - cu + 1) * d)]; }
  double  gu(const int k, const int i) const { return GU[k + (KU + 1) * (i - cu)]; }
  double  gv(const int l, const int j) const { return GV[l + (KV + 1) * (j - cv)]; }

  // U projection of degree i for component d.
  void projectU(const int i, const int d) const
  {
    // Integrates over U for a fixed V pair. An even degree uses the tables of U sums and an odd
    // one those of U differences. The result is kept twice, as the part even in V and the part odd
    // in V, so that projectV can choose by the parity of its own degree.
    const bool anEven = i % 2 == 0;
    for (int l = 1; l <= KV; ++l)
    {
      double e = 0.0, o = 0.0;
      for (int k = 1; k <= KU; ++k)
      {
        e += (anEven ? T.SOSO(k, l, d) : T.DISO(k, l, d)) * gu(k, i);
        o += (anEven ? T.SODI(k, l, d) : T.DIDI(k, l, d)) * gu(k, i);
      }
      if (anEven && NU % 2 == 1)
      {
        // At the middle U node only even degrees count, and the V difference is read from the
        // border of DIDI.
        e += T.SOSO(0, l, d) * gu(0, i);
        o += T.DIDI(0, l, d) * gu(0, i);
      }
      even(l, i, d) = e;
      odd(l, i, d)  = o;
    }
    if (NV % 2 == 1)
    {
      double e = 0.0;
      for (int k = 1; k <= KU; ++k)
      {
        // Row 0 of the even part is for the middle V node, where the U differences are stored in
        // DIDI(k, 0).
        e += (anEven ? T.SOSO(k, 0, d) : T.DIDI(k, 0, d)) * gu(k, i);
      }
      if (NU % 2 == 1)
      {
        e += T.SOSO(0, 0, d) * gu(0, i);
      }
      even(0, i, d) = e;
    }
  }

  // V projection of degree j over the U degrees a..b for component d.
  void projectV(const int j, const int a, const int b, const int d) const
  {
    // Reads the results of projectU, which must already have run for the same component and for
    // each U degree from a to b.
    for (int i = a; i <= b; ++i)
    {
      double aSum = 0.0;
      for (int l = 1; l <= KV; ++l)
      {
        aSum += (j % 2 == 0 ? even(l, i, d) : odd(l, i, d)) * gv(l, j);
      }
      if (j % 2 == 0 && NV % 2 == 1)
      {
        aSum += even(0, i, d) * gv(0, j);
      }
      coeff(i, j, d) = aSum;
    }
  }

  void projectAll(const int iFrom, const int iTo, const int jFrom, const int jTo) const
  {
    for (int d = 0; d < D; ++d)
    {
      for (int i = iFrom; i <= iTo; ++i)
      {
        projectU(i, d);
      }
      for (int j = jFrom; j <= jTo; ++j)
      {
        projectV(j, iFrom, iTo, d);
      }
    }
  }

  // Bound of block [a..b] x [e..f] for the theDim components from theFirst.
  double blockBound(const int theFirst, const int theDim, const int a, const int b, const int e, const int f,
                    double* theWork) const
  {
    for (int d = 0; d < theDim; ++d)
    {
      double t = 0.0;
      for (int j = e; j <= f; ++j)
      {
        double aRow = 0.0;
        for (int i = a; i <= b; ++i)
        {
          // A coefficient times the maxima of its two basis functions bounds its contribution on
          // the whole patch. The products are added without cancellation, so the result is an
          // upper bound and not the actual error. An empty block gives 0.
          aRow += std::fabs(coeff(i, j, theFirst + d)) * XU[i - cu];
        }
        t += XV[j - cv] * aRow;
      }
      theWork[d] = t;
    }
    int aDim = theDim;
    return MB::mzsnorm_(&aDim, theWork);
  }

  // Greedy reduction of the degrees (du, dv) from (LU, LV) for one sub-space.
  void reduce(const int theFirst, const int theDim, const int MU, const int LU, const int MV, const int LV,
              const double eps, double* theWork, double& theError, int& du, int& dv) const
  {
    // At each step the top U degree or the top V degree is dropped, whichever raises the error
    // less. It stops when the cheaper choice would reach eps.
    du = LU;
    dv = LV;
    for (;;)
    {
      for (int d = 0; d < theDim; ++d)
      {
        double aSum = 0.0;
        if (dv > MV)
        {
          for (int i = cu; i <= du; ++i)
          {
            aSum += std::fabs(coeff(i, dv, theFirst + d)) * XU[i - cu] * XV[dv - cv];
          }
        }
        else if (d == 0)
        {
          // A direction already at its minimum gets the cost 2 eps, which can never pass the test
          // against eps. Setting it on one component is enough, as the others are 0 in the norm.
          aSum = 2.0 * eps;
        }
        theWork[d] = aSum;
      }
      int          aDim    = theDim;
      const double aRowCost = MB::mzsnorm_(&aDim, theWork);
      for (int d = 0; d < theDim; ++d)
      {
        double aSum = 0.0;
        if (du > MU)
        {
          for (int j = cv; j <= dv; ++j)
          {
            aSum += std::fabs(coeff(du, j, theFirst + d)) * XV[j - cv] * XU[du - cu];
          }
        }
        else if (d == 0)
        {
          aSum = 2.0 * eps;
        }
        theWork[d] = aSum;
      }
      const double aColumnCost = MB::mzsnorm_(&aDim, theWork);
      // The cost of a drop is combined with the error so far by root of squares. With eps 1e-3, an
      // error of 6e-4 and a U cost of 5e-4, EU is about 7.8e-4; if the V cost is larger, the U
      // degree is dropped and EU becomes the new error.
      const double EU          = std::sqrt(theError * theError + aColumnCost * aColumnCost);
      const double EV          = std::sqrt(theError * theError + aRowCost * aRowCost);
      // Written so that a value that is not a number stops the reduction.
      if (EU <= EV)
      {
        if (!(EU < eps))
        {
          break;
        }
        theError = EU;
        --du;
      }
      else
      {
        if (!(EV < eps))
        {
          break;
        }
        theError = EV;
        --dv;
      }
    }
    // Degree 0 is never returned, so a patch has at least two coefficients in each direction.
    du = std::max(du, 1);
    dv = std::max(dv, 1);
  }

  // Average error of the dropped coefficients of one sub-space.
  double average(const int theFirst, const int theDim, const int du, const int dv) const
  {
    double    aSum   = 0.0;
    // The dropped coefficients form an L shape. The first loop takes the V degrees above dv with
    // all U degrees, the second the remaining V degrees with the U degrees above du, so the corner
    // block is counted once.
    const int aStart = std::max(cv, dv + 1);
    for (int d = theFirst; d < theFirst + theDim; ++d)
    {
      for (int j = aStart; j <= JV; ++j)
      {
        for (int i = cu; i <= JU; ++i)
        {
          aSum += coeff(i, j, d) * coeff(i, j, d);
        }
      }
      for (int j = cv; j < aStart && j <= JV; ++j)
      {
        for (int i = std::max(cu, du + 1); i <= JU; ++i)
        {
          aSum += coeff(i, j, d) * coeff(i, j, d);
        }
      }
    }
    // The factor 0.25 is the mean over a square of area 4. Dropped coefficients 0.6 and 0.8 give
    // sqrt(0.25 x 1) = 0.5.
    return std::sqrt(0.25 * aSum);
  }
};

double combine(const double a, const double b)
{
  return std::sqrt(a * a + b * b);
}

// Reduction, average error and clearing of each sub-space, after a
// successful projection at degrees (LU, LV).
void finishSubSpaces(const Projection& P, const int NBSESP, const int* NDIMSE, const int MU, const int MV,
                     const int LU, const int LV, const double* EPSAPR, double* ERRMAX, double* ERRMOY,
                     double* theWork, int& theDegU, int& theDegV, int& code, const bool theAllowWarning)
{
  int aFirst = 0;
  for (int s = 0; s < NBSESP; ++s)
  {
    const int aDim = NDIMSE[s];
    int       du = LU, dv = LV;
    // A sub-space beyond its tolerance keeps the full degrees LU and LV, since a reduction could
    // only add to its error. The warning -1 is given when no cut was allowed.
    if (ERRMAX[s] > EPSAPR[s])
    {
      if (theAllowWarning)
      {
        code = -1;
      }
    }
    else
    {
      // The reduction may not go below 2 order + 1, the degree of the Hermite terms that are added
      // to the patch later.
      const int aMinU = std::max(std::max(MU, 2 * P.q + 1), 1);
      const int aMinV = std::max(std::max(MV, 2 * P.r + 1), 1);
      if (LU >= P.cu && LV >= P.cv)
      {
        P.reduce(aFirst, aDim, aMinU, LU, aMinV, LV, EPSAPR[s], theWork, ERRMAX[s], du, dv);
      }
    }
    ERRMOY[s] = P.average(aFirst, aDim, du, dv);
    for (int d = aFirst; d < aFirst + aDim; ++d)
    {
      for (int j = dv + 1; j <= P.JV; ++j)
      {
        for (int i = du + 1; i <= P.JU; ++i)
        {
          P.coeff(i, j, d) = 0.0;
        }
      }
    }
    // The patch has one pair of degrees for all sub-spaces, the largest that is kept, starting
    // from the minimum set by mma2ce2.
    theDegU = std::max(theDegU, du);
    theDegV = std::max(theDegV, dv);
    aFirst += aDim;
  }
}

// Projects the tables and decides between keeping the patch and cutting it. P5 is the cut
// permission: 0 none, 1 U, 2 V, 3 and 4 either with U or V as the default, 5 also both. ITYDEC is
// the answer: 0 no cut, 1 a cut in U, 2 in V, 3 in both. With a cut the code is 0, but
// coefficients and average errors are incomplete and must not be used.
void mma2ce2(const int P5, const int NBSESP, const int* NDIMSE, const int MU, const int MV, const int LU,
             const int LV, const Projection& P, const double* EPSAPR, double* W, double* ERRMAX, double* ERRMOY,
             int& theDegU, int& theDegV, int& ITYDEC, int& code)
{
  code = 0;
  // The projection degrees must lie strictly above LU and LV, because the error is estimated from
  // the coefficients between them. The minimum degrees must reach the constraint degrees, which
  // keeps the block indices at or above cu and cv.
  if (P5 < 0 || P5 > 5 || MU < P.cu - 1 || MU > LU || LU >= P.JU || MV < P.cv - 1 || MV > LV || LV >= P.JV)
  {
    code = 1;
    return;
  }
  ITYDEC  = 0;
  theDegU = MU;
  theDegV = MV;
  const int D = P.D;
  for (int s = 0; s < NBSESP; ++s)
  {
    ERRMAX[s] = 0.0;
  }
  std::fill(W, W + 4 * D, 0.0);
  // Places below cu or cv are never projected, so they must be cleared here; they belong to the
  // constraint terms.
  std::fill(P.C, P.C + static_cast<long>(P.JU + 1) * (P.JV + 1) * D, 0.0);
  // W(1:D, 1:4): column 1 per-component work, columns 2 to 4 per sub-space.
  double* aWork = W;
  // Columns 2 to 4 hold the bounds of the three tail blocks: V degrees above LV, U degrees above
  // LU, and both above.
  auto    w     = [W, D](const int s, const int col) -> double& { return W[s + D * (col - 1)]; };
  // Used when the error gives no preferred direction. Permissions 1 and 3 give a cut in U, 2 and 4
  // one in V, and 5 one in both.
  auto    cutDecision = [&]() {
    ITYDEC = (P5 == 5) ? 3 : ((P5 == 2 || P5 == 4) ? 2 : 1);
    code   = 0;
  };
  if (P5 == 0)
  {
    // Without permission to cut, the patch must be kept whatever its error, so everything is
    // projected at once.
    P.projectAll(P.cu, P.JU, P.cv, P.JV);
    int aFirst = 0;
    for (int s = 0; s < NBSESP; ++s)
    {
      // The tail is bounded as two disjoint blocks: V degrees above LV with all U degrees, then U
      // degrees above LU with the V degrees that remain. LV >= cv guards the second one, which is
      // empty otherwise.
      double e = P.blockBound(aFirst, NDIMSE[s], P.cu, P.JU, LV + 1, P.JV, aWork);
      if (LV >= P.cv)
      {
        e = combine(e, P.blockBound(aFirst, NDIMSE[s], LU + 1, P.JU, P.cv, LV, aWork));
      }
      ERRMAX[s] = e;
      aFirst += NDIMSE[s];
    }
    finishSubSpaces(P, NBSESP, NDIMSE, MU, MV, LU, LV, EPSAPR, ERRMAX, ERRMOY, aWork, theDegU, theDegV, code, true);
    return;
  }
  // A cut may be asked for: the tail beyond (LU, LV) is bounded first, one
  // V degree at a time.
  for (int d = 0; d < D; ++d)
  {
    for (int i = LU + 1; i <= P.JU; ++i)
    {
      P.projectU(i, d);
    }
  }
  for (int j = LV + 1; j <= P.JV; ++j)
  {
    for (int d = 0; d < D; ++d)
    {
      P.projectV(j, LU + 1, P.JU, d);
    }
    int aFirst = 0;
    for (int s = 0; s < NBSESP; ++s)
    {
      // The bound for both degrees being too high grows with j. As soon as it passes the tolerance
      // a cut is certain, and the rest of the projection is saved.
      w(s, 4) = combine(w(s, 4), P.blockBound(aFirst, NDIMSE[s], LU + 1, P.JU, j, j, aWork));
      if (w(s, 4) > EPSAPR[s])
      {
        cutDecision();
        return;
      }
      aFirst += NDIMSE[s];
    }
  }
  if (LU >= P.cu)
  {
    // The U projection was done above for the tail degrees only, so the lower degrees must be
    // projected before projectV can read them.
    for (int d = 0; d < D; ++d)
    {
      for (int i = P.cu; i <= LU; ++i)
      {
        P.projectU(i, d);
      }
      for (int j = LV + 1; j <= P.JV; ++j)
      {
        P.projectV(j, P.cu, LU, d);
      }
    }
    int aFirst = 0;
    for (int s = 0; s < NBSESP; ++s)
    {
      w(s, 2) = P.blockBound(aFirst, NDIMSE[s], P.cu, LU, LV + 1, P.JV, aWork);
      aFirst += NDIMSE[s];
    }
  }
  if (LV >= P.cv)
  {
    for (int d = 0; d < D; ++d)
    {
      for (int j = P.cv; j <= LV; ++j)
      {
        P.projectV(j, LU + 1, P.JU, d);
      }
    }
    int aFirst = 0;
    for (int s = 0; s < NBSESP; ++s)
    {
      w(s, 3) = P.blockBound(aFirst, NDIMSE[s], LU + 1, P.JU, P.cv, LV, aWork);
      aFirst += NDIMSE[s];
    }
  }
  for (int s = 0; s < NBSESP; ++s)
  {
    ERRMAX[s] = std::sqrt(w(s, 2) * w(s, 2) + w(s, 4) * w(s, 4) + w(s, 3) * w(s, 3));
    if (ERRMAX[s] > EPSAPR[s])
    {
      // eV is the error due to high V degrees and eU that due to high U degrees. If both miss the
      // tolerance, neither direction alone will do and the permission decides.
      const double eV = combine(w(s, 2), w(s, 4));
      const double eU = combine(w(s, 4), w(s, 3));
      if (eV > EPSAPR[s] && eU > EPSAPR[s])
      {
        cutDecision();
        return;
      }
      // The direction with the larger error is cut, if permitted, and V is taken on a tie. With a
      // tolerance of 1e-3, bounds of 9e-4 in columns 2 and 3 and 0 in column 4 give about 1.27e-3
      // in total but 9e-4 for each of eU and eV, so V is cut unless P5 is 1.
      if (eU <= eV)
      {
        ITYDEC = (P5 == 1) ? 1 : 2;
      }
      else
      {
        ITYDEC = (P5 == 2) ? 2 : 1;
      }
      return;
    }
  }
  if (LU >= P.cu && LV >= P.cv)
  {
    // The coefficients that are kept come last, since they are of use only once the tail is within
    // the tolerance. Both projectU passes have been made by then.
    for (int d = 0; d < D; ++d)
    {
      for (int j = P.cv; j <= LV; ++j)
      {
        P.projectV(j, P.cu, LU, d);
      }
    }
  }
  finishSubSpaces(P, NBSESP, NDIMSE, MU, MV, LU, LV, EPSAPR, ERRMAX, ERRMOY, aWork, theDegU, theDegV, code, false);
}
} // namespace

// Prepares the basis tables, the basis maxima and the work storage, then leaves the decision to
// mma2ce2. Expects the tables as mma2cdi_ and mma2ds1_ leave them. PATJAC receives (NDJACU + 1) x
// (NDJACV + 1) x NDIMEN coefficients. IERCOD is -1 for a patch kept outside its tolerance, 1 for
// bad degrees, or a code of mmapptt_.
int AdvApp2Var_ApproxF2var::mma2ce1_(int* NUMDEC, int* NDIMEN, int* NBSESP, int* NDIMSE, int* NDMINU, int* NDMINV,
                                     int* NDEGUU, int* NDEGVV, int* NDJACU, int* NDJACV, int* IORDRU, int* IORDRV,
                                     int* NBPNTU, int* NBPNTV, double* EPSAPR, double* SOSOTB, double* DISOTB,
                                     double* SODITB, double* DIDITB, double* PATJAC, double* ERRMAX, double* ERRMOY,
                                     int* NDEGPU, int* NDEGPV, int* ITYDEC, int* IERCOD)
{
  *IERCOD = 0;
  const int D = *NDIMEN, JU = *NDJACU, JV = *NDJACV, q = *IORDRU, r = *IORDRV;
  const int cu = 2 * q + 2, cv = 2 * r + 2, KU = *NBPNTU / 2, KV = *NBPNTV / 2;
  if (JU < cu || JV < cv)
  {
    *IERCOD = 1;
    return 0;
  }
  std::vector<double> GU(static_cast<std::size_t>((KU + 1) * (JU - cu + 1)), 0.0);
  std::vector<double> GV(static_cast<std::size_t>((KV + 1) * (JV - cv + 1)), 0.0);
  std::vector<double> E(static_cast<std::size_t>((KV + 1) * (JU - cu + 1) * D), 0.0);
  std::vector<double> O(static_cast<std::size_t>(std::max(KV, 1) * (JU - cu + 1) * D), 0.0);
  std::vector<double> XU(static_cast<std::size_t>(JU - cu + 1)), XV(static_cast<std::size_t>(JV - cv + 1));
  std::vector<double> W(static_cast<std::size_t>(4 * std::max(D, *NBSESP)), 0.0);
  mmapptt_(NDJACU, NBPNTU, IORDRU, GU.data(), IERCOD);
  if (*IERCOD != 0)
  {
    return 0;
  }
  mmapptt_(NDJACV, NBPNTV, IORDRV, GV.data(), IERCOD);
  if (*IERCOD != 0)
  {
    return 0;
  }
  // mma2jmx_ reports no error for a bad order, so it relies on the order checks made by mmapptt_
  // just before.
  mma2jmx_(NDJACU, IORDRU, XU.data());
  mma2jmx_(NDJACV, IORDRV, XV.data());
  // The initialisers must follow the order of the fields, as neighbours often have the same type
  // and a swap would go unnoticed. SODITB comes before DISOTB here, unlike in the signature.
  const Projection P{D,
                     JU,
                     JV,
                     q,
                     r,
                     cu,
                     cv,
                     *NBPNTU,
                     *NBPNTV,
                     KU,
                     KV,
                     PatchTables{KU, KV, SOSOTB, SODITB, DISOTB, DIDITB},
                     GU.data(),
                     GV.data(),
                     XU.data(),
                     XV.data(),
                     E.data(),
                     O.data(),
                     PATJAC};
  mma2ce2(*NUMDEC, *NBSESP, NDIMSE, *NDMINU, *NDMINV, *NDEGUU, *NDEGVV, P, EPSAPR, W.data(), ERRMAX, ERRMOY, *NDEGPU,
          *NDEGPV, *ITYDEC, *IERCOD);
  return 0;
}

// ============================================================================
// Patch canonical form and constraint terms
// ============================================================================

namespace
{
// P(1:NCU, 1:NCV, D) in constrained Jacobi form to canonical A (compact),
// through the work array AX(1:NCV, 1:NCU, D, 1:2).
void mmjacpt(const int D, const int NCU, const int NCV, const int q, const int r, const double* P, double* AX,
             double* A)
{
  const long aBlock = static_cast<long>(NCU) * NCV * D;
  double*    AX1    = AX;
  double*    AX2    = AX + aBlock;
  // U rows: D NCV polynomials of NCU coefficients.
  const int aNbU = D * NCV;
  // The conversion works along the first index, so the U rows can be converted as they lie. AX1 is
  // scratch space and A receives the result.
  MB::mmjaccv_(&NCU, &aNbU, &q, P, AX1, A);
  for (int d = 0; d < D; ++d)
  {
    for (int j = 0; j < NCV; ++j)
    {
      for (int i = 0; i < NCU; ++i)
      {
        // Transposed so that the V coefficients become contiguous for the second conversion.
        AX1[j + NCV * (i + static_cast<long>(NCU) * d)] = A[i + NCU * (j + static_cast<long>(NCV) * d)];
      }
    }
  }
  const int aNbV = D * NCU;
  // A is scratch space here, its content having been copied to AX1. The result goes to AX2 and is
  // transposed back into A, so AX must hold two full blocks.
  MB::mmjaccv_(&NCV, &aNbV, &r, AX1, A, AX2);
  for (int d = 0; d < D; ++d)
  {
    for (int j = 0; j < NCV; ++j)
    {
      for (int i = 0; i < NCU; ++i)
      {
        A[i + NCU * (j + static_cast<long>(NCV) * d)] = AX2[j + NCV * (i + static_cast<long>(NCU) * d)];
      }
    }
  }
}
} // namespace

// Converts a patch from the constrained basis to canonical coefficients and spreads it to the full
// size NCFMXU x NCFMXV. PATJAC must be compact, of size NCOEFU x NCOEFV x NDIMEN, and PATAUX twice
// as large. An order out of range, or more coefficients than the full size allows, gives code 1.
int AdvApp2Var_ApproxF2var::mma2can_(int* NCFMXU, int* NCFMXV, int* NDIMEN, int* IORDRU, int* IORDRV, int* NCOEFU,
                                     int* NCOEFV, double* PATJAC, double* PATAUX, double* PATCAN, int* IERCOD)
{
  *IERCOD = 0;
  if (*IORDRU < -1 || *IORDRU > 2 || *IORDRV < -1 || *IORDRV > 2 || *NCFMXU < *NCOEFU || *NCFMXV < *NCOEFV)
  {
    *IERCOD = 1;
    return 0;
  }
  const int D = *NDIMEN, NCU = *NCOEFU, NCV = *NCOEFV, LU = *NCFMXU, LV = *NCFMXV;
  mmjacpt(D, NCU, NCV, *IORDRU, *IORDRV, PATJAC, PATAUX, PATCAN);
  int anUnused = 0;
  // The compact block is spread out in place: source and target are the same array, which must
  // have the full size from the start.
  MB::mmfmca8_(NCOEFU, NCOEFV, NDIMEN, NCFMXU, NCFMXV, &anUnused, PATCAN, PATCAN);
  for (int d = 0; d < D; ++d)
  {
    for (int j = 0; j < LV; ++j)
    {
      // The spreading leaves old values in the gaps. Rows below NCV are cleared from NCU on, and
      // the rows above completely.
      for (int i = (j < NCV ? NCU : 0); i < LU; ++i)
      {
        PATCAN[i + LU * (j + static_cast<long>(LV) * d)] = 0.0;
      }
    }
  }
  return 0;
}

// Lowers the coefficient counts of patches whose top coefficients are negligible. It changes only
// the counts; the coefficients and ERRMAX stay as they are. Counts above 2 order + 2 are left
// alone, so this acts on patches reduced to the degrees of the constraint terms.
int AdvApp2Var_ApproxF2var::mma2fx6_(int* NCFMXU, int* NCFMXV, int*, int* NBSESP, int* NDIMSE, int* NBUPAT,
                                     int* NBVPAT, int* IORDRU, int* IORDRV, double* EPSAPR, double* EPSFRO,
                                     double* PATCAN, double* ERRMAX, int* NCOEFU, int* NCOEFV)
{
  const int  LU = *NCFMXU, LV = *NCFMXV, NBU = *NBUPAT, NBV = *NBVPAT, S = *NBSESP;
  const int  cu = 2 * *IORDRU + 2, cv = 2 * *IORDRV + 2;
  int        D  = 0;
  for (int s = 0; s < S; ++s)
  {
    D += NDIMSE[s];
  }
  for (int j = 1; j <= NBV; ++j)
  {
    for (int i = 1; i <= NBU; ++i)
    {
      const long    aPatch = (i - 1) + static_cast<long>(NBU) * (j - 1);
      const double* A      = PATCAN + static_cast<long>(LU) * LV * D * aPatch;
      auto          a      = [A, LU, LV](const int u, const int v, const int d) {
        return A[(u - 1) + LU * ((v - 1) + static_cast<long>(LV) * d)];
      };
      const bool anOnBorder = i == 1 || i == NBU || j == 1 || j == NBV;
      int        nu = NCOEFU[aPatch], nv = NCOEFV[aPatch];
      // The tolerance of sub-space s for the trim.
      auto tolerance = [EPSAPR, EPSFRO, S, anOnBorder](const int s) {
        // Tightest of the tolerances that apply. Columns 5 to 8 of EPSFRO count for each patch,
        // and columns 1 to 4 only for patches on the border of the grid.
        double t = EPSAPR[s];
        for (int col = (anOnBorder ? 1 : 5); col <= 8; ++col)
        {
          t = std::min(t, EPSFRO[s + S * (col - 1)]);
        }
        return t;
      };
      // Whether the top row (theInU: U degree nu) may be dropped.
      auto negligible = [&](const bool theInU) {
        int aFirst = 0;
        for (int s = 0; s < S; ++s)
        {
          double aSum = 0.0;
          for (int d = aFirst; d < aFirst + NDIMSE[s]; ++d)
          {
            const int aCount = theInU ? nv : nu;
            for (int k = 1; k <= aCount; ++k)
            {
              // Sums the absolute values of the top row or column. nu and nv are captured by
              // reference, so each test sees the counts already lowered.
              aSum += std::fabs(theInU ? a(nu, k, d) : a(k, nv, d));
            }
          }
          // The row must be small against both the tolerance and the error already recorded for
          // the patch. One sub-space that fails keeps the degree for all of them.
          if (aSum > 1.0e-6 * tolerance(s) || aSum > ERRMAX[s + S * aPatch])
          {
            return false;
          }
          aFirst += NDIMSE[s];
        }
        return true;
      };
      // For order 0 the limit cu is 2 and the loop never runs. For order 1 it is 4, so a count of
      // 4 may fall to 3 and then to 2.
      while (nu >= 3 && nu <= cu && negligible(true))
      {
        --nu;
      }
      while (nv >= 3 && nv <= cv && negligible(false))
      {
        --nv;
      }
      NCOEFU[aPatch] = std::max(nu, 2);
      NCOEFV[aPatch] = std::max(nv, 2);
    }
  }
  return 0;
}

// Subtracts the corner terms from a canonical patch. The side terms of mma2ac2_ and mma2ac3_ both
// contain them, so without this they would count twice. Nothing is done unless both directions are
// constrained. The patch must have at least 2 order + 2 coefficients in each direction, as that
// many are written.
int AdvApp2Var_ApproxF2var::mma2ac1_(int const* NDIMEN, int const* NDEGUU, int const* NDEGVV, int const* IORDRU,
                                     int const* IORDRV, double const* CONTR1, double const* CONTR2,
                                     double const* CONTR3, double const* CONTR4, double const* UHERMT,
                                     double const* VHERMT, double* PATCAN)
{
  const int q = *IORDRU, r = *IORDRV, D = *NDIMEN, LU = *NDEGUU + 1, LV = *NDEGVV + 1;
  if (q < 0 || r < 0)
  {
    return 0;
  }
  const int cu = 2 * q + 2, cv = 2 * r + 2;
  auto hu = [UHERMT, cu](const int n, const int col) { return UHERMT[n + cu * (col - 1)]; };
  auto hv = [VHERMT, cv](const int m, const int col) { return VHERMT[m + cv * (col - 1)]; };
  auto corner = [D, q](const double* K, const int d, const int c, const int k) {
    return K[d + D * ((c - 1) + (q + 2) * (k - 1))];
  };
  for (int k = 1; k <= r + 1; ++k)
  {
    for (int c = 1; c <= q + 1; ++c)
    {
      for (int d = 0; d < D; ++d)
      {
        const double k1 = corner(CONTR1, d, c, k), k2 = corner(CONTR2, d, c, k);
        const double k3 = corner(CONTR3, d, c, k), k4 = corner(CONTR4, d, c, k);
        for (int m = 0; m < cv; ++m)
        {
          for (int n = 0; n < cu; ++n)
          {
            PATCAN[n + LU * (m + static_cast<long>(LV) * d)] -=
              hu(n, 2 * c - 1) * hv(m, 2 * k - 1) * k1 + hu(n, 2 * c) * hv(m, 2 * k - 1) * k2
              + hu(n, 2 * c - 1) * hv(m, 2 * k) * k3 + hu(n, 2 * c) * hv(m, 2 * k) * k4;
          }
        }
      }
    }
  }
  return 0;
}

namespace
{
// Adds the Hermite terms of two opposite sides: theAlongU tells whether the
// side curves run in U (sides V = -1, +1) or in V (sides U = -1, +1).
void addSides(const int D, const int LU, const int LV, const int theOrder, const int theLimit, const int* theCount0,
              const double* theCurve0, const int* theCount1, const double* theCurve1, const double* H,
              const bool theAlongU, double* A)
{
  const int c = 2 * theOrder + 2;
  for (int k = 1; k <= theOrder + 1; ++k)
  {
    for (int d = 0; d < D; ++d)
    {
      for (int aSide = 0; aSide < 2; ++aSide)
      {
        const double* aCurve = aSide == 0 ? theCurve0 : theCurve1;
        const int     aCount = aSide == 0 ? theCount0[k - 1] : theCount1[k - 1];
        // Column 2k - 1 of H for the first side and 2k for the second, the layout produced by
        // mma1her_.
        const double* aH     = H + c * (2 * k - 2 + aSide);
        for (int m = 0; m < c; ++m)
        {
          for (int n = 0; n < aCount; ++n)
          {
            // Each side curve has its own coefficient count per derivative order. No scaling is
            // applied, so the curves must hold cross derivatives in the normalised parameter of H.
            // The counts must not exceed the patch size in the running direction, since the target
            // index is not checked.
            const double aValue = aCurve[n + theLimit * (d + static_cast<long>(D) * (k - 1))] * aH[m];
            if (theAlongU)
            {
              A[n + LU * (m + static_cast<long>(LV) * d)] += aValue;
            }
            else
            {
              A[m + LU * (n + static_cast<long>(LV) * d)] += aValue;
            }
          }
        }
      }
    }
  }
}
} // namespace

// Adds the terms of the two sides at constant V, whose curves run in U, to the canonical patch. An
// order of -1 in V means no such constraint and leaves the patch unchanged.
int AdvApp2Var_ApproxF2var::mma2ac2_(int const* NDIMEN, int const* NDEGUU, int const* NDEGVV, int const* IORDRV,
                                     int const* NCLIMU, int const* NCFIV1, double const* CRBIV1, int const* NCFIV2,
                                     double const* CRBIV2, double const* VHERMT, double* PATCAN)
{
  if (*IORDRV >= 0)
  {
    addSides(*NDIMEN, *NDEGUU + 1, *NDEGVV + 1, *IORDRV, *NCLIMU, NCFIV1, CRBIV1, NCFIV2, CRBIV2, VHERMT, true,
             PATCAN);
  }
  return 0;
}

// Counterpart of mma2ac2_ for the sides at constant U: the curves run in V and the Hermite
// polynomials in U. Both methods accumulate, so their order among themselves and with mma2ac1_
// does not matter, but mma2can_ must come before them because it overwrites PATCAN.
int AdvApp2Var_ApproxF2var::mma2ac3_(int const* NDIMEN, int const* NDEGUU, int const* NDEGVV, int const* IORDRU,
                                     int const* NCLIMV, int const* NCFIU1, double const* CRBIU1, int const* NCFIU2,
                                     double const* CRBIU2, double const* UHERMT, double* PATCAN)
{
  if (*IORDRU >= 0)
  {
    addSides(*NDIMEN, *NDEGUU + 1, *NDEGVV + 1, *IORDRU, *NCLIMV, NCFIU1, CRBIU1, NCFIU2, CRBIU2, UHERMT, false,
             PATCAN);
  }
  return 0;
}
