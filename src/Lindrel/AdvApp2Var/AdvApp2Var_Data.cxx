/*
 * Computes the numeric tables of the approximation in long double and keeps them, rounded to
 * double, in one shared Tables object. Its constructor clears the whole object and then runs the
 * fillers, which do not read each other's results, so only the clearing has to come first.
 * Gauss-Legendre nodes come from Newton's iteration, and the constrained Jacobi basis from a
 * three-term recurrence, once as monomial coefficients for the conversion matrices and once as
 * weighted values at the nodes. The Get methods return modifiable references into that object, so
 * a write through one of them is seen by later readers.
 */
#include <AdvApp2Var_Data.hxx>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
typedef long double Extended;

const int THE_MAX_RULE   = 61;
const int THE_NB_RULES   = 9;
const int THE_RULES[THE_NB_RULES] = {8, 10, 15, 20, 25, 30, 40, 50, 61};
const int THE_MAX_DEGREE = 61; // highest degree of a constrained Jacobi basis function kept

// P_n(t) and P_(n-1)(t) by the Legendre recurrence (n >= 1).
void legendre(const int n, const Extended t, Extended& thePn, Extended& thePn1)
{
  Extended p0 = 1.0L, p1 = t;
  for (int k = 2; k <= n; ++k)
  {
    const Extended p2 = ((2 * k - 1) * t * p1 - (k - 1) * p0) / k;
    p0                = p1;
    p1                = p2;
  }
  thePn  = p1;
  thePn1 = p0;
}

// Positive nodes (increasing) and their weights of the n-point Gauss-Legendre
// rule, by Newton's iteration on the Legendre recurrence; for odd n, also the
// weight of the node 0 (0 for even n).
void gaussLegendre(const int n, Extended* theNodes, Extended* theWeights, Extended& theZeroWeight)
{
  const Extended aPi         = 3.141592653589793238462643383279502884L;
  const int      aNbPositive = n / 2;
  for (int i = 0; i < aNbPositive; ++i)
  {
    // The (i + 1)-th root counted from the largest.
    Extended t = std::cos(aPi * (i + 0.75L) / (n + 0.5L));
    Extended aPn = 0.0L, aPn1 = 0.0L, aDerivative = 1.0L;
    // The cap ends the loop where rounding keeps the step above 4e-19.
    for (int anIter = 0; anIter < 100; ++anIter)
    {
      legendre(n, t, aPn, aPn1);
      // P_n'(t) expressed by P_n and P_(n-1). The roots lie strictly inside (-1, 1), so the
      // divisor does not vanish there.
      aDerivative          = n * (t * aPn - aPn1) / (t * t - 1.0L);
      const Extended aStep = aPn / aDerivative;
      t -= aStep;
      if (std::fabs(aStep) <= 4e-19L)
      {
        break;
      }
    }
    // t has moved since the last evaluation, so the derivative is taken again at the final node
    // before it enters the weight. For n = 2, t^2 = 1/3 and P_2'(t)^2 = 3 give the weight 2 / (2/3
    // * 3) = 1.
    legendre(n, t, aPn, aPn1);
    aDerivative                     = n * (t * aPn - aPn1) / (t * t - 1.0L);
    // The roots are found largest first and stored from the end, which leaves the nodes
    // increasing.
    theNodes[aNbPositive - 1 - i]   = t;
    theWeights[aNbPositive - 1 - i] = 2.0L / ((1.0L - t * t) * aDerivative * aDerivative);
  }
  theZeroWeight = 0.0L;
  if (n % 2 == 1)
  {
    // P_n'(0) = n P_(n-1)(0).
    Extended aPn = 0.0L, aPn1 = 1.0L;
    if (n > 1)
    {
      legendre(n, 0.0L, aPn, aPn1);
    }
    // For n = 3, P_2(0) = -1/2 gives the derivative -3/2 and the weight 2 / (9/4) = 8/9.
    const Extended aDerivative = n * aPn1;
    theZeroWeight              = 2.0L / (aDerivative * aDerivative);
  }
}

// Monic recurrence coefficient beta_k of the polynomials orthogonal under
// (1 - x^2)^a: p_(k+1) = x p_k - beta_k p_(k-1).
Extended monicBeta(const int k, const int a)
{
  // Meant for k >= 1. With a = 0 these are the Legendre values, 1/3 for k = 1 and 4/15 for k = 2.
  const Extended s = 2.0L * k + 2.0L * a;
  return Extended(k) * Extended(k + 2 * a) / ((s + 1.0L) * (s - 1.0L));
}

// Integral of (1 - x^2)^a over [-1, 1] for an integer a >= 0.
Extended weightIntegral(const int a)
{
  // Gives 2, 4/3 and 16/15 for a = 0, 1 and 2.
  Extended aValue = 2.0L;
  for (int i = 1; i <= a; ++i)
  {
    aValue *= Extended(2 * i) / Extended(2 * i + 1);
  }
  return aValue;
}

// Values of the constrained Jacobi basis B_0 .. B_(theCount-1) of order
// theOrder at x, by the orthonormal three-term recurrence.
void basisValues(const int theOrder, const Extended x, const int theCount, Extended* theValues)
{
  // B_k is (1 - x^2)^m J_k. The J_k are orthonormal under the weight (1 - x^2)^(2m), the square of
  // that factor, which makes the B_k orthonormal under the plain integral over [-1, 1]; hence a =
  // 2m.
  const int m = theOrder + 1;
  const int a = 2 * m;
  Extended  aFactor = 1.0L;
  for (int i = 0; i < m; ++i)
  {
    aFactor *= (1.0L - x * x);
  }
  Extended aPrev = 0.0L;
  Extended aCur  = 1.0L / std::sqrt(weightIntegral(a));
  for (int k = 0; k < theCount; ++k)
  {
    theValues[k] = aFactor * aCur;
    const Extended aNext =
      (x * aCur - (k > 0 ? std::sqrt(monicBeta(k, a)) * aPrev : 0.0L)) / std::sqrt(monicBeta(k + 1, a));
    aPrev = aCur;
    aCur  = aNext;
  }
}

// Monomial coefficients of B_0 .. B_(THE_MAX_DEGREE - 2m) of order theOrder:
// theCoeffs[k][i] is the coefficient of x^i in B_k.
void basisCoefficients(const int theOrder, std::array<Extended, THE_MAX_DEGREE + 1>* theCoeffs)
{
  const int m = theOrder + 1;
  const int a = 2 * m;
  std::vector<std::array<Extended, THE_MAX_DEGREE + 1>> aJ(THE_MAX_DEGREE + 1);
  for (auto& aRowJ : aJ)
  {
    for (Extended& aValue : aRowJ)
    {
      aValue = 0.0L;
    }
  }
  aJ[0][0]       = 1.0L / std::sqrt(weightIntegral(a));
  // The factor (1 - x^2)^m raises the degree by 2m, so k stops at 61 - 2m for B_k to fit into x^0
  // .. x^61. Rows of theCoeffs beyond that are left untouched.
  const int aTop = THE_MAX_DEGREE - 2 * m;
  for (int k = 0; k < aTop; ++k)
  {
    const Extended aNorm = std::sqrt(monicBeta(k + 1, a));
    const Extended aBack = k > 0 ? std::sqrt(monicBeta(k, a)) : 0.0L;
    for (int i = 0; i <= k + 1; ++i)
    {
      Extended aValue = (i > 0 ? aJ[k][i - 1] : 0.0L);
      if (k > 0)
      {
        aValue -= aBack * aJ[k - 1][i];
      }
      aJ[k + 1][i] = aValue / aNorm;
    }
  }
  for (int k = 0; k <= aTop; ++k)
  {
    Extended aPoly[THE_MAX_DEGREE + 1];
    for (int i = 0; i <= THE_MAX_DEGREE; ++i)
    {
      aPoly[i] = aJ[k][i];
    }
    for (int r = 0; r < m; ++r)
    {
      // Multiplication by (1 - x^2), from the top.
      for (int i = THE_MAX_DEGREE; i >= 2; --i)
      {
        // Going down, aPoly[i - 2] still holds its old value; going up would feed changed
        // coefficients back in. The constant 1 becomes 1 - x^2.
        aPoly[i] -= aPoly[i - 2];
      }
    }
    for (int i = 0; i <= THE_MAX_DEGREE; ++i)
    {
      theCoeffs[k][i] = aPoly[i];
    }
  }
}

int packedIndex(const int d, const int e)
{
  // Needs d <= e. Row d holds 31 - d entries: row 0 fills 0..30, (1, 1) lands on 31 and (30, 30)
  // on 495, the last of 496.
  return 31 * d - d * (d + 1) / 2 + e;
}

// Inverse of an upper-triangular 31 x 31 matrix packed by rows.
void invertPacked(const Extended* theMatrix, double* theInverse)
{
  Extended anInverse[31][31];
  std::memset(anInverse, 0, sizeof(anInverse));
  for (int e = 0; e < 31; ++e)
  {
    // Column e of the inverse: solve U y = unit vector e.
    for (int d = e; d >= 0; --d)
    {
      // Rows d + 1..e of this column are already solved because d goes down. The diagonal must not
      // be 0; in the matrices of fillJacobi it is 1 for a plain power and the leading coefficient
      // of a basis function otherwise.
      Extended aSum = (d == e) ? 1.0L : 0.0L;
      for (int f = d + 1; f <= e; ++f)
      {
        aSum -= theMatrix[packedIndex(d, f)] * anInverse[f][e];
      }
      anInverse[d][e] = aSum / theMatrix[packedIndex(d, d)];
    }
  }
  for (int d = 0; d < 31; ++d)
  {
    for (int e = d; e < 31; ++e)
    {
      theInverse[packedIndex(d, e)] = static_cast<double>(anInverse[d][e]);
    }
  }
}

struct Tables
{
  mdnombr_1_ mdnombr;
  minombr_1_ minombr;
  maovpar_1_ maovpar;
  maovpch_1_ maovpch;
  mlgdrtl_1_ mlgdrtl;
  mmjcobi_1_ mmjcobi;
  mmcmcnp_1_ mmcmcnp;
  mmapgss_1_ mmapgss;
  mmapgs0_1_ mmapgs0;
  mmapgs1_1_ mmapgs1;
  mmapgs2_1_ mmapgs2;

  Tables()
  {
    // Entries that no filler writes read as 0. Since this overwrites the object byte by byte, the
    // members must stay plain data.
    std::memset(this, 0, sizeof(*this));
    fillConstants();
    fillGauss();
    fillJacobi();
    fillBinomials();
    fillBasisAtNodes(-1, mmapgss.gslxjs, mmapgss.gsl0js);
    fillBasisAtNodes(0, mmapgs0.gslxj0, mmapgs0.gsl0j0);
    fillBasisAtNodes(1, mmapgs1.gslxj1, mmapgs1.gsl0j1);
    fillBasisAtNodes(2, mmapgs2.gslxj2, mmapgs2.gsl0j2);
  }

  void fillConstants()
  {
    const double aConstants[12] = {3.141592653589793,  6.283185307179586, 1.570796326794897, 0.017453292519943295,
                                   57.29577951308232, 0.0,               1.0,               180.0,
                                   360.0,             90.0,              0.0,               0.0};
    // Relies on mdnombr being twelve doubles in a row, in this order; the integers copied to
    // maovpar from r4nbcs on depend on its layout in the same way.
    std::memcpy(&mdnombr, aConstants, sizeof(aConstants));
    for (int i = 0; i <= 1000; ++i)
    {
      minombr.nbr[i] = i;
    }
    maovpar.r8und  = 2.225073858507201e-307;
    maovpar.r8ovr  = 1.797693134862315e+307;
    maovpar.r4und  = 1.17549435e-38;
    maovpar.r4ovr  = 3.40282347e+38;
    maovpar.r4unds = 1.17549435e-38f;
    maovpar.r4ovrs = 3.40282347e+38f;
    const int anInts[12] = {8, 52, 8, 2147483647, -2147483647, 38, 308, -37, -307, 8, 17, 23};
    std::memcpy(&maovpar.r4nbcs, anInts, sizeof(anInts));
    maovpar.i2ovr = 32767;
    maovpar.i2ovn = -32768;
    // Copies exactly 40 characters without the terminating zero: the text is fixed-width and
    // padded with blanks, so its spaces count.
    std::memcpy(&maovpch, "SGI_IRIS        (D15.6) (D23.16)D_FLOAT ", 40);
  }

  void fillGauss()
  {
    Extended aNodes[31], aWeights[31], aZero;
    for (int n = 1; n <= THE_MAX_RULE; ++n)
    {
      gaussLegendre(n, aNodes, aWeights, aZero);
      const int k     = n / 2;
      // Even rules come first, each after the 1 + 2 + .. + (k - 1) nodes of the smaller ones, and
      // fill 0..464; odd rules repeat the layout from 465. For n = 5, k = 2 and the base is 466.
      // For n = 1 there is no positive node and only hi0tab is written.
      const int aBase = (k - 1) * k / 2 + (n % 2 == 1 ? 465 : 0);
      for (int i = 0; i < k; ++i)
      {
        mlgdrtl.rootab[aBase + i] = static_cast<double>(aNodes[i]);
        mlgdrtl.hiltab[aBase + i] = static_cast<double>(aWeights[i]);
      }
      if (n % 2 == 1)
      {
        mlgdrtl.hi0tab[(n - 1) / 2] = static_cast<double>(aZero);
      }
    }
  }

  void fillJacobi()
  {
    std::vector<std::array<Extended, THE_MAX_DEGREE + 1>> aCoeffs(THE_MAX_DEGREE + 1);
    for (int j = -1; j <= 2; ++j)
    {
      const int m = j + 1;
      basisCoefficients(j, aCoeffs.data());
      // B_k has the parity of k, so even and odd powers split into two triangular matrices. Row d
      // is the power 2d or 2d + 1. The first m columns are the plain powers that carry the
      // constraints, the others B_(2(e-m)) or B_(2(e-m)+1). For order 0, column 1 of the even
      // matrix is 0.968 (1 - t^2): 0.968 in row 0 and -0.968 in row 1.
      Extended aEven[496], aOdd[496];
      for (int d = 0; d < 31; ++d)
      {
        for (int e = d; e < 31; ++e)
        {
          const int p = packedIndex(d, e);
          if (e < m)
          {
            aEven[p] = aOdd[p] = (d == e) ? 1.0L : 0.0L;
          }
          else
          {
            aEven[p] = aCoeffs[2 * (e - m)][2 * d];
            aOdd[p]  = (2 * (e - m) + 1 <= THE_MAX_DEGREE - 2 * m) ? aCoeffs[2 * (e - m) + 1][2 * d + 1] : 0.0L;
          }
        }
      }
      // Each order takes 992 = 2 * 496 reals, the even matrix before the odd one, in plgcan as in
      // canplg.
      double* aBlock = mmjcobi.plgcan + 992 * m;
      for (int p = 0; p < 496; ++p)
      {
        aBlock[p]       = static_cast<double>(aEven[p]);
        aBlock[496 + p] = static_cast<double>(aOdd[p]);
      }
      // The inverses start from the long double matrices, not from the rounded copies in plgcan.
      invertPacked(aEven, mmjcobi.canplg + 992 * m);
      invertPacked(aOdd, mmjcobi.canplg + 992 * m + 496);
    }
  }

  void fillBinomials()
  {
    Extended aRow[61][61];
    for (int n = 0; n <= 60; ++n)
    {
      aRow[n][0] = aRow[n][n] = 1.0L;
      for (int k = 1; k < n; ++k)
      {
        aRow[n][k] = aRow[n - 1][k - 1] + aRow[n - 1][k];
      }
    }
    for (int i = 0; i <= 60; ++i)
    {
      for (int k = 0; k <= 60; ++k)
      {
        // The table is symmetric, so the two indices may come in either order: cnp[5 + 61 * 2] and
        // cnp[2 + 61 * 5] are both C(5, 2) = 10.
        mmcmcnp.cnp[i + 61 * k] = static_cast<double>(i >= k ? aRow[i][k] : aRow[k][i]);
      }
    }
  }

  static void fillBasisAtNodes(const int theOrder, double* theMain, double* theZero)
  {
    // With n - c functions the highest degree is n - 1, the most that mmapptt_ accepts for n
    // nodes.
    const int c = 2 * (theOrder + 1);
    Extended  aNodes[31], aWeights[31], aZeroWeight, aValues[THE_MAX_RULE];
    int       aMain = 0, aZero = 0;
    for (int r = 0; r < THE_NB_RULES; ++r)
    {
      const int n = THE_RULES[r];
      gaussLegendre(n, aNodes, aWeights, aZeroWeight);
      // Values per node first, then copied k after k.
      std::vector<std::array<Extended, THE_MAX_RULE>> aTable(31);
      for (int i = 0; i < n / 2; ++i)
      {
        basisValues(theOrder, aNodes[i], n - c, aTable[i].data());
      }
      for (int k = 0; k < n - c; ++k)
      {
        // The nodes run fastest, then k, then the rules in the order of THE_RULES. For order 0,
        // rule 8 takes 6 * 4 = 24 entries, so rule 10 starts at 24; changing THE_RULES shifts what
        // follows.
        for (int i = 0; i < n / 2; ++i)
        {
          theMain[aMain++] = static_cast<double>(aWeights[i] * aTable[i][k]);
        }
      }
    }
    for (int r = 0; r < THE_NB_RULES; ++r)
    {
      const int n = THE_RULES[r];
      if (n % 2 == 0)
      {
        continue;
      }
      gaussLegendre(n, aNodes, aWeights, aZeroWeight);
      basisValues(theOrder, 0.0L, n - c, aValues);
      // Odd functions vanish at 0, so only even k are stored, packed without gaps. For order 0,
      // rule 15 gives k = 0, 2, .., 12, which is 7 entries, and rule 25 starts at 7.
      for (int k = 0; k < n - c; k += 2)
      {
        theZero[aZero++] = static_cast<double>(aZeroWeight * aValues[k]);
      }
    }
  }
};

// Filled on first use (thread-safe), not when the library is loaded: the
// Gauss and Jacobi tables take tens of milliseconds to compute, which every
// program linked with the library would otherwise pay at start-up.
Tables& tables()
{
  // Whichever Get method is called first pays for all eleven blocks; later calls only return a
  // reference.
  static Tables THE_TABLES;
  return THE_TABLES;
}
} // namespace

mdnombr_1_& AdvApp2Var_Data::Getmdnombr()
{
  return tables().mdnombr;
}

minombr_1_& AdvApp2Var_Data::Getminombr()
{
  return tables().minombr;
}

maovpar_1_& AdvApp2Var_Data::Getmaovpar()
{
  return tables().maovpar;
}

maovpch_1_& AdvApp2Var_Data::Getmaovpch()
{
  return tables().maovpch;
}

mlgdrtl_1_& AdvApp2Var_Data::Getmlgdrtl()
{
  return tables().mlgdrtl;
}

mmjcobi_1_& AdvApp2Var_Data::Getmmjcobi()
{
  return tables().mmjcobi;
}

mmcmcnp_1_& AdvApp2Var_Data::Getmmcmcnp()
{
  return tables().mmcmcnp;
}

mmapgss_1_& AdvApp2Var_Data::Getmmapgss()
{
  return tables().mmapgss;
}

mmapgs0_1_& AdvApp2Var_Data::Getmmapgs0()
{
  return tables().mmapgs0;
}

mmapgs1_1_& AdvApp2Var_Data::Getmmapgs1()
{
  return tables().mmapgs1;
}

mmapgs2_1_& AdvApp2Var_Data::Getmmapgs2()
{
  return tables().mmapgs2;
}
