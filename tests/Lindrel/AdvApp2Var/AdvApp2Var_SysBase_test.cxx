// Scratch table, copy helpers and constant tables of the numeric core.

#include <AdvApp2Var_Data.hxx>
#include <AdvApp2Var_SysBase.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

TEST(AdvApp2Var_SysBase, RequestsAreCountedReleasedInAnyOrderAndRefusedWhenInvalid)
{
  AdvApp2Var_SysBase aTable;
  int                aUnit = 8, aCount = 5, aCode = -1;
  double*            anAnchor = nullptr;
  AdvApp2Var_SysBase::Offset anOff1 = 0, anOff2 = 0;
  aTable.mcrrqst_(&aUnit, &aCount, anAnchor, &anOff1, &aCode);
  EXPECT_EQ(aCode, 0);
  aTable.mcrrqst_(&aUnit, &aCount, anAnchor, &anOff2, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_NE(anOff1, anOff2);
  EXPECT_EQ(aTable.NbRequests(), 2);

  // The zone is usable and 8-byte aligned.
  double* aZone = static_cast<double*>(aTable.ZoneAddress(anAnchor, anOff1));
  ASSERT_NE(aZone, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aZone) % 8, 0u);
  for (int i = 0; i < aCount; ++i)
  {
    aZone[i] = i;
  }

  // A count other than the one requested does not match.
  int                        aWrongCount = 4;
  AdvApp2Var_SysBase::Offset aCopy       = anOff1;
  aTable.mcrdelt_(&aUnit, &aWrongCount, anAnchor, &aCopy, &aCode);
  EXPECT_EQ(aCode, 3);
  EXPECT_EQ(aTable.NbRequests(), 2);

  // Older first, then the second release of the same block is refused.
  AdvApp2Var_SysBase::Offset aStale = anOff1;
  aTable.mcrdelt_(&aUnit, &aCount, anAnchor, &anOff1, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_EQ(anOff1, AdvApp2Var_SysBase::THE_RELEASED_OFFSET);
  aTable.mcrdelt_(&aUnit, &aCount, anAnchor, &aStale, &aCode);
  EXPECT_EQ(aCode, 3);
  EXPECT_EQ(aTable.ZoneAddress(anAnchor, anOff2) != nullptr, true);
  aTable.mcrdelt_(&aUnit, &aCount, anAnchor, &anOff2, &aCode);
  EXPECT_EQ(aCode, 0);

  // Element size 3, a negative count: refused, nothing recorded.
  int aBadUnit = 3, aNegative = -1;
  aTable.mcrrqst_(&aBadUnit, &aCount, anAnchor, &anOff1, &aCode);
  EXPECT_EQ(aCode, 2);
  aTable.mcrrqst_(&aUnit, &aNegative, anAnchor, &anOff1, &aCode);
  EXPECT_EQ(aCode, 3);

  // Zero elements are granted and released normally.
  int aZeroCount = 0;
  aTable.mcrrqst_(&aUnit, &aZeroCount, anAnchor, &anOff1, &aCode);
  EXPECT_EQ(aCode, 0);
  aTable.mcrdelt_(&aUnit, &aZeroCount, anAnchor, &anOff1, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_EQ(aTable.NbRequests(), 0);
}

TEST(AdvApp2Var_SysBase, TableHoldsThirtyTwoRequests)
{
  AdvApp2Var_SysBase         aTable;
  int                        aUnit = 1, aCount = 3, aCode = 0;
  char                       anAnchor[4];
  AdvApp2Var_SysBase::Offset anOffsets[33];
  for (int i = 0; i < 32; ++i)
  {
    aTable.mcrrqst_(&aUnit, &aCount, anAnchor + 1, &anOffsets[i], &aCode);
    ASSERT_EQ(aCode, 0);
  }
  anOffsets[32] = 77;
  aTable.mcrrqst_(&aUnit, &aCount, anAnchor + 1, &anOffsets[32], &aCode);
  EXPECT_EQ(aCode, 1);
  EXPECT_EQ(anOffsets[32], 77);
  // Releases out of order keep the remaining records findable.
  for (int i = 0; i < 32; i += 2)
  {
    aTable.mcrdelt_(&aUnit, &aCount, anAnchor + 1, &anOffsets[i], &aCode);
    ASSERT_EQ(aCode, 0);
  }
  for (int i = 31; i >= 1; i -= 2)
  {
    aTable.mcrdelt_(&aUnit, &aCount, anAnchor + 1, &anOffsets[i], &aCode);
    ASSERT_EQ(aCode, 0);
  }
  EXPECT_EQ(aTable.NbRequests(), 0);
}

TEST(AdvApp2Var_SysBase, OwnBufferWhenItFitsAndOverlappingCopies)
{
  AdvApp2Var_SysBase         aTable;
  double                     aBuffer[4];
  int                        aCount = 4, aCapacity = 4, aCode = -1;
  AdvApp2Var_SysBase::Offset anOff = 9;
  aTable.macrar8_(&aCount, &aCapacity, aBuffer, &anOff, &aCode);
  EXPECT_EQ(aCode, 0);
  EXPECT_EQ(anOff, 0);
  EXPECT_EQ(aTable.NbRequests(), 0);
  aTable.macrdr8_(&aCount, &aCapacity, aBuffer, &anOff, &aCode);
  EXPECT_EQ(aCode, 0);

  char aText[8] = "abcdefg";
  int  aBytes   = 5;
  AdvApp2Var_SysBase::mcrfill_(&aBytes, aText, aText + 1);
  EXPECT_STREQ(aText, "aabcdeg");
  AdvApp2Var_SysBase::mcrfill_(&aBytes, aText + 1, aText);
  EXPECT_STREQ(aText, "abcdeeg");

  int aDigits = 0;
  AdvApp2Var_SysBase::maovsr8_(&aDigits);
  EXPECT_EQ(aDigits, 17);
  EXPECT_EQ(AdvApp2Var_SysBase::mnfndeb_(), 0);
}

TEST(AdvApp2Var_Data, GaussRulesIntegrateExactlyAndWeightsSumToTwo)
{
  const mlgdrtl_1_& aGauss = AdvApp2Var_Data::Getmlgdrtl();
  EXPECT_DOUBLE_EQ(aGauss.rootab[0], 1.0 / std::sqrt(3.0));
  EXPECT_DOUBLE_EQ(aGauss.rootab[465], std::sqrt(0.6));
  EXPECT_DOUBLE_EQ(aGauss.hiltab[465], 5.0 / 9.0);
  EXPECT_DOUBLE_EQ(aGauss.hi0tab[0], 2.0);
  EXPECT_DOUBLE_EQ(aGauss.hi0tab[1], 8.0 / 9.0);
  for (int n = 1; n <= 61; ++n)
  {
    const int k     = n / 2;
    const int aBase = (k - 1) * k / 2 + (n % 2 == 1 ? 465 : 0);
    // Weights sum to 2 and the rule integrates x^(2n-2) exactly: 2 / (2n - 1).
    double aSum = n % 2 == 1 ? aGauss.hi0tab[(n - 1) / 2] : 0.0;
    double aMoment = 0.0;
    for (int i = 0; i < k; ++i)
    {
      aSum += 2.0 * aGauss.hiltab[aBase + i];
      aMoment += 2.0 * aGauss.hiltab[aBase + i] * std::pow(aGauss.rootab[aBase + i], 2 * n - 2);
      if (i > 0)
      {
        EXPECT_LT(aGauss.rootab[aBase + i - 1], aGauss.rootab[aBase + i]);
      }
    }
    if (n == 1)
    {
      aMoment = 2.0;
    }
    EXPECT_NEAR(aSum, 2.0, 1e-14) << n;
    EXPECT_NEAR(aMoment, 2.0 / (2 * n - 1), 1e-14) << n;
  }
}

TEST(AdvApp2Var_Data, JacobiMatricesBinomialsAndWeightedBasis)
{
  const mmjcobi_1_& aJacobi = AdvApp2Var_Data::Getmmjcobi();
  EXPECT_DOUBLE_EQ(aJacobi.plgcan[0], 1.0 / std::sqrt(2.0));
  // (1 - x^2) J_0 of order 0: J_0 = 1 / sqrt(16 / 15).
  EXPECT_DOUBLE_EQ(aJacobi.plgcan[992 + 1], std::sqrt(15.0) / 4.0);
  // Order 1 (m = 2), column 2 of the even matrix is B_0 = (1 - x^2)^2 J_0
  // with J_0 = 1 / sqrt(256 / 315): coefficients c, -2c, c of 1, x^2, x^4.
  const double c = std::sqrt(315.0) / 16.0;
  auto packed = [](const int d, const int e) { return 31 * d - d * (d + 1) / 2 + e; };
  EXPECT_NEAR(aJacobi.plgcan[2 * 992 + packed(0, 2)], c, 1e-15);
  EXPECT_NEAR(aJacobi.plgcan[2 * 992 + packed(1, 2)], -2.0 * c, 1e-15);
  EXPECT_NEAR(aJacobi.plgcan[2 * 992 + packed(2, 2)], c, 1e-15);
  // Matrix times inverse is the identity for the low degrees, where the
  // products stay well conditioned in double precision.
  for (int aBlock = 0; aBlock < 4; ++aBlock)
  {
    for (int aHalf = 0; aHalf < 2; ++aHalf)
    {
      const double* A = aJacobi.plgcan + 992 * aBlock + 496 * aHalf;
      const double* B = aJacobi.canplg + 992 * aBlock + 496 * aHalf;
      for (int d = 0; d < 8; ++d)
      {
        for (int e = d; e < 8; ++e)
        {
          double aSum = 0.0;
          for (int f = d; f <= e; ++f)
          {
            aSum += A[packed(d, f)] * B[packed(f, e)];
          }
          EXPECT_NEAR(aSum, d == e ? 1.0 : 0.0, 1e-9) << aBlock << " " << d << " " << e;
        }
      }
    }
  }

  const mmcmcnp_1_& aBinom = AdvApp2Var_Data::Getmmcmcnp();
  EXPECT_EQ(aBinom.cnp[2 + 61 * 1], 2.0);
  EXPECT_EQ(aBinom.cnp[60 + 61 * 30], 1.1826458156486142e+17);
  EXPECT_EQ(aBinom.cnp[7 + 61 * 3], aBinom.cnp[3 + 61 * 7]);
  EXPECT_EQ(aBinom.cnp[0 + 61 * 9], 1.0);

  // NB = 8, k = 0 of order -1: the weights times 1 / sqrt(2).
  const mmapgss_1_& aGss = AdvApp2Var_Data::Getmmapgss();
  const mlgdrtl_1_& aGauss = AdvApp2Var_Data::Getmlgdrtl();
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_NEAR(aGss.gslxjs[i], aGauss.hiltab[6 + i] / std::sqrt(2.0), 1e-16);
  }
  EXPECT_NEAR(aGss.gslxjs[0], 0.2564561626532326, 1e-16);
  EXPECT_NEAR(AdvApp2Var_Data::Getmmapgs0().gslxj0[0], 0.33935089976056215, 1e-16);
  EXPECT_NEAR(AdvApp2Var_Data::Getmmapgs0().gslxj0[3], 0.007629750644884637, 1e-17);
  // Orthonormality: sum over the 8-point rule of w B_j B_k for order 1,
  // with B_k = (values / w), both halves by symmetry (k, j of equal parity).
  const mmapgs1_1_& aGs1 = AdvApp2Var_Data::Getmmapgs1();
  for (int j = 0; j < 4; ++j)
  {
    for (int k = j; k < 4; k += 2)
    {
      double aSum = 0.0;
      for (int i = 0; i < 4; ++i)
      {
        aSum += 2.0 * aGs1.gslxj1[4 * j + i] * aGs1.gslxj1[4 * k + i] / aGauss.hiltab[6 + i];
      }
      EXPECT_NEAR(aSum, j == k ? 1.0 : 0.0, 1e-13) << j << " " << k;
    }
  }
  EXPECT_EQ(AdvApp2Var_Data::Getminombr().nbr[1000], 1000);
  EXPECT_EQ(AdvApp2Var_Data::Getmaovpar().r8ncs, 17);
  EXPECT_EQ(std::strncmp(AdvApp2Var_Data::Getmaovpch().cnmmac, "SGI_IRIS", 8), 0);
}
