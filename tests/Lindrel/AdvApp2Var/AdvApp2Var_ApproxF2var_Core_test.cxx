// Iso-curve and patch numeric core on functions whose approximation is known.

#include <AdvApp2Var_ApproxF2var.hxx>
#include <AdvApp2Var_EvaluatorFunc2Var.hxx>
#include <AdvApp2Var_MathBase.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

typedef AdvApp2Var_ApproxF2var AF;

namespace
{
// f(u, v) = (u^2 v + 2 u, v^3 - u, sin(u) cos(v)) and its partial derivatives
// up to order 2 in each parameter.
struct TestFunction : public AdvApp2Var_EvaluatorFunc2Var
{
  mutable int myNbCalls = 0;
  int         myFailOnCall = -1;

  static double value(const int d, const double u, const double v, const int iu, const int iv)
  {
    switch (d)
    {
      case 0: {
        // u^2 v + 2u
        const double aU[3] = {u * u, 2 * u, 2.0};
        const double aLin[3] = {2 * u, 2.0, 0.0};
        if (iv == 0)
          return aU[iu] * v + aLin[iu];
        if (iv == 1)
          return aU[iu];
        return 0.0;
      }
      case 1: {
        const double aV[3] = {v * v * v, 3 * v * v, 6 * v};
        const double aLinU[3] = {-u, -1.0, 0.0};
        if (iu == 0)
          return aV[iv] + (iv == 0 ? aLinU[0] : 0.0);
        if (iv == 0)
          return aLinU[iu];
        return 0.0;
      }
      default: {
        const double aSin[3] = {std::sin(u), std::cos(u), -std::sin(u)};
        const double aCos[3] = {std::cos(v), -std::sin(v), -std::cos(v)};
        return aSin[iu] * aCos[iv];
      }
    }
  }

  void Evaluate(int* Dimension, double*, double*, int* FavorIso, double* ConstParam, int* NbParams,
                double* Parameters, int* UOrder, int* VOrder, double* Result, int* ErrorCode) const override
  {
    *ErrorCode = (myNbCalls++ == myFailOnCall) ? 5 : 0;
    for (int l = 0; l < *NbParams; ++l)
    {
      const double u = *FavorIso == 1 ? *ConstParam : Parameters[l];
      const double v = *FavorIso == 1 ? Parameters[l] : *ConstParam;
      for (int d = 0; d < *Dimension; ++d)
      {
        Result[d + *Dimension * l] = value(d, u, v, *UOrder, *VOrder);
      }
    }
  }
};

double horner(const double* c, const int n, const double t)
{
  double aValue = 0.0;
  for (int i = n - 1; i >= 0; --i)
  {
    aValue = aValue * t + c[i];
  }
  return aValue;
}
} // namespace

TEST(AdvApp2Var_ApproxF2var_Core, IsoCurveOfPolynomialsIsExactAndHalvesWhenNeeded)
{
  // The iso U = 0.3 over V in [0.5, 2], cross derivative of order 1, with
  // end constraints of order 1 and 20 nodes.
  TestFunction aFunc;
  int          D = 3, S = 3, aDims[3] = {1, 1, 1};
  double       aRect[4] = {0.0, 1.0, 0.5, 2.0};
  double       aConst = 0.3;
  int          anIso = 1, N = 20, q = 1, j = 1, aJac = 19, aMaxPieces = 1, aLimit = 12;
  double       anEps[3] = {1e-9, 1e-9, 1e-9};
  std::vector<double> aRoots(20), aDummy(20);
  AF::mma2roo_(&N, &N, aRoots.data(), aDummy.data());

  int                 aCounts[3], aNbPieces = 0, aCode = -7;
  std::vector<double> aCurve(3 * aLimit * D), aSums(3 * 11 * D), aDiffs(3 * 11 * D), aStart(3 * 3 * D),
    anEnd(3 * 3 * D), aCuts(4), anErrMax(9), anErrMoy(9);
  AF::mma2fnc_(&D, &S, aDims, aRect, aFunc, &aConst, &anIso, &N, aRoots.data(), &q, &j, &aJac, &aMaxPieces,
               &aLimit, anEps, aCounts, aCurve.data(), &aNbPieces, aSums.data(), aDiffs.data(), aStart.data(),
               anEnd.data(), aCuts.data(), anErrMax.data(), anErrMoy.data(), &aCode);
  ASSERT_EQ(aCode, 0);
  EXPECT_EQ(aNbPieces, 1);
  // Components 1 and 2 (polynomials of degree <= 3 in v) come out exact:
  // d/du of u^2 v + 2u is 2uv + 2, of v^3 - u is -1.
  for (double t : {-1.0, -0.3, 0.25, 1.0})
  {
    const double v = 1.25 + 0.75 * t;
    EXPECT_NEAR(horner(aCurve.data() + 0 * aLimit, aLimit, t), 2.0 * aConst * v + 2.0, 1e-12);
    EXPECT_NEAR(horner(aCurve.data() + 1 * aLimit, aLimit, t), -1.0, 1e-12);
    EXPECT_NEAR(horner(aCurve.data() + 2 * aLimit, aLimit, t), std::cos(aConst) * std::cos(v), 1e-8);
  }
  // End derivatives in true units: value and d/dv of the cross derivative.
  EXPECT_NEAR(aStart[0], 2.0 * aConst * 0.5 + 2.0, 1e-13);
  EXPECT_NEAR(aStart[0 + D], 2.0 * aConst, 1e-13);
  EXPECT_NEAR(anEnd[2 + D], -std::cos(aConst) * std::sin(2.0), 1e-13);
  EXPECT_LT(anErrMax[2], 1e-9);

  // A tight tolerance with 6 coefficients and 3 pieces: halving twice from
  // the left, the cuts are (0.5, 0.875, 1.25, 2) and the pieces meet.
  int    aSix = 6, aThree = 3;
  double aTight[3] = {1e-10, 1e-10, 1e-10};
  double aWide[4]  = {0.0, 1.0, 0.5, 2.0};
  aFunc.myNbCalls  = 0;
  int aZero        = 0;
  AF::mma2fnc_(&D, &S, aDims, aWide, aFunc, &aConst, &anIso, &N, aRoots.data(), &q, &aZero, &aJac, &aThree, &aSix,
               aTight, aCounts, aCurve.data(), &aNbPieces, aSums.data(), aDiffs.data(), aStart.data(), anEnd.data(),
               aCuts.data(), anErrMax.data(), anErrMoy.data(), &aCode);
  EXPECT_EQ(aCode, -1);
  EXPECT_EQ(aNbPieces, 3);
  const double anExpectedCuts[4] = {0.5, 0.875, 1.25, 2.0};
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_EQ(aCuts[i], anExpectedCuts[i]);
  }
  // Consecutive pieces meet: end of piece 1 = start of piece 2 (value of the
  // third component in true units, normalised parameter +1 and -1).
  EXPECT_NEAR(horner(aCurve.data() + 2 * aSix, aSix, 1.0), horner(aCurve.data() + 3 * aSix + 2 * aSix, aSix, -1.0),
              1e-9);
  EXPECT_NEAR(anEnd[2], std::sin(aConst) * std::cos(0.875), 1e-14);

  // Degenerate rectangle: code 1, nothing evaluated.
  double aFlat[4] = {0.0, 0.0, 0.5, 2.0};
  aFunc.myNbCalls = 0;
  AF::mma2fnc_(&D, &S, aDims, aFlat, aFunc, &aConst, &anIso, &N, aRoots.data(), &q, &j, &aJac, &aMaxPieces,
               &aLimit, anEps, aCounts, aCurve.data(), &aNbPieces, aSums.data(), aDiffs.data(), aStart.data(),
               anEnd.data(), aCuts.data(), anErrMax.data(), anErrMoy.data(), &aCode);
  EXPECT_EQ(aCode, 1);
  EXPECT_EQ(aFunc.myNbCalls, 0);

  // An evaluator failure: 100 + its code.
  aFunc.myNbCalls    = 0;
  aFunc.myFailOnCall = 0;
  AF::mma2fnc_(&D, &S, aDims, aRect, aFunc, &aConst, &anIso, &N, aRoots.data(), &q, &j, &aJac, &aMaxPieces,
               &aLimit, anEps, aCounts, aCurve.data(), &aNbPieces, aSums.data(), aDiffs.data(), aStart.data(),
               anEnd.data(), aCuts.data(), anErrMax.data(), anErrMoy.data(), &aCode);
  EXPECT_EQ(aCode, 105);
}

TEST(AdvApp2Var_ApproxF2var_Core, UnconstrainedPatchReproducesPolynomialsAndFavouredIsoDoesNotMatter)
{
  // No constraints (orders -1): the patch [0, 1] x [0.5, 2] sampled on
  // 15 x 20 nodes, projected to degrees 14 x 19, limits 8 x 8.
  TestFunction aFunc;
  int          D = 3, NU = 15, NV = 20, q = -1, r = -1;
  std::vector<double> UR(NU), VR(NV);
  AF::mma2roo_(&NU, &NV, UR.data(), VR.data());
  const int KU = NU / 2, KV = NV / 2;
  double    aTables[2][4][8 * 11 * 3];
  for (int anIso = 1; anIso <= 2; ++anIso)
  {
    double* soso = aTables[anIso - 1][0];
    double* diso = aTables[anIso - 1][1];
    double* sodi = aTables[anIso - 1][2];
    double* didi = aTables[anIso - 1][3];
    int     aCode = -1;
    double  aNone[1] = {0.0};
    AF::mma2cdi_(&D, &NU, UR.data(), &NV, VR.data(), &q, &r, aNone, aNone, aNone, aNone, aNone, aNone, aNone, aNone,
                 aNone, aNone, aNone, aNone, soso, sodi, diso, didi, &aCode);
    ASSERT_EQ(aCode, 0);
    double              aU[2] = {0.0, 1.0}, aV[2] = {0.5, 2.0};
    std::vector<double> aPoints(D * 20), aTable(20);
    int                 anIsoCode = anIso;
    AF::mma2ds1_(&D, aU, aV, aFunc, &NU, &NV, UR.data(), VR.data(), &anIsoCode, soso, diso, sodi, didi,
                 aPoints.data(), aTable.data(), &aCode);
    ASSERT_EQ(aCode, 0);
  }
  for (int t = 0; t < 4; ++t)
  {
    const int aSize = (t == 0 || t == 3) ? (KU + 1) * (KV + 1) * D : KU * KV * D;
    for (int i = 0; i < aSize; ++i)
    {
      EXPECT_NEAR(aTables[0][t][i], aTables[1][t][i], 1e-12) << t << " " << i;
    }
  }

  int    aNumDec = 0, S = 3, aDims[3] = {1, 1, 1}, MU = 1, MV = 1, LU = 7, LV = 7, JU = 14, JV = 19;
  double anEps[3] = {1e-7, 1e-7, 1e-7};
  std::vector<double> aJac((JU + 1) * (JV + 1) * D), anAux(2 * (JU + 1) * (JV + 1) * D), aCan(8 * 8 * D);
  double              anErrMax[3], anErrMoy[3];
  int                 aDegU = 0, aDegV = 0, aCut = -1, aCode = -1;
  AF::mma2ce1_(&aNumDec, &D, &S, aDims, &MU, &MV, &LU, &LV, &JU, &JV, &q, &r, &NU, &NV, anEps, aTables[1][0],
               aTables[1][1], aTables[1][2], aTables[1][3], aJac.data(), anErrMax, anErrMoy, &aDegU, &aDegV, &aCut,
               &aCode);
  ASSERT_EQ(aCode, 0);
  EXPECT_EQ(aCut, 0);
  EXPECT_LT(anErrMax[0], 1e-12);
  EXPECT_LT(anErrMax[2], 1e-7);
  // Repack to the kept counts and convert to canonical form.
  int NCU = aDegU + 1, NCV = aDegV + 1, aJU1 = JU + 1, aJV1 = JV + 1, anUnused = 0, aLU = 8, aLV = 8;
  AdvApp2Var_MathBase::mmfmca9_(&aJU1, &aJV1, &D, &NCU, &NCV, &D, aJac.data(), aJac.data());
  (void)anUnused;
  AF::mma2can_(&aLU, &aLV, &D, &q, &r, &NCU, &NCV, aJac.data(), anAux.data(), aCan.data(), &aCode);
  ASSERT_EQ(aCode, 0);
  for (double s : {-1.0, -0.2, 0.7})
  {
    for (double t : {-0.9, 0.1, 1.0})
    {
      const double u = 0.5 + 0.5 * s, v = 1.25 + 0.75 * t;
      for (int d = 0; d < 3; ++d)
      {
        double aValue = 0.0;
        for (int jj = 7; jj >= 0; --jj)
        {
          double aRow = 0.0;
          for (int ii = 7; ii >= 0; --ii)
          {
            aRow = aRow * s + aCan[ii + 8 * (jj + 8 * d)];
          }
          aValue = aValue * t + aRow;
        }
        EXPECT_NEAR(aValue, TestFunction::value(d, u, v, 0, 0), d == 2 ? 2e-7 : 1e-11) << d << " " << s << " " << t;
      }
    }
  }
  // The polynomial components keep their degrees: u^2 v + 2u needs (2, 1).
  EXPECT_GE(aDegU, 2);

  // Cut permission: a tolerance that degree 7 cannot meet in either
  // direction gives the cut code of the permission.
  double aTiny[3] = {1e-15, 1e-15, 1e-15};
  struct Case
  {
    int numDec, cut;
  };
  for (const Case& aCase : {Case{5, 3}, Case{3, 1}, Case{4, 2}, Case{1, 1}, Case{2, 2}})
  {
    int aP = aCase.numDec, LU3 = 3, LV3 = 3;
    AF::mma2ce1_(&aP, &D, &S, aDims, &MU, &MV, &LU3, &LV3, &JU, &JV, &q, &r, &NU, &NV, aTiny, aTables[1][0],
                 aTables[1][1], aTables[1][2], aTables[1][3], aJac.data(), anErrMax, anErrMoy, &aDegU, &aDegV, &aCut,
                 &aCode);
    EXPECT_EQ(aCode, 0);
    EXPECT_EQ(aCut, aCase.cut) << aCase.numDec;
  }
  // Inconsistent degrees.
  int aP0 = 0, aBig = 14;
  AF::mma2ce1_(&aP0, &D, &S, aDims, &MU, &MV, &aBig, &LV, &JU, &JV, &q, &r, &NU, &NV, anEps, aTables[1][0],
               aTables[1][1], aTables[1][2], aTables[1][3], aJac.data(), anErrMax, anErrMoy, &aDegU, &aDegV, &aCut,
               &aCode);
  EXPECT_EQ(aCode, 1);
}
