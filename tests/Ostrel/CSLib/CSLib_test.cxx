// Surface normals: the first-derivative test and its statuses, the
// second-derivative analysis at points where a derivative vanishes, and the
// limit normal and its derivatives from higher orders at a sphere pole and
// a cone apex.  Expected values come from the closed forms of the sphere
// S = R (cos v cos u, cos v sin u, sin v), whose outward normal is
// n = (cos v cos u, cos v sin u, sin v), and of the cone
// S = v (sin a cos u, sin a sin u, cos a) with its apex at v = 0.
#include <CSLib.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColgp_Array2OfVec.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const double THE_R = 2.0;

void expectVec(const gp_XYZ& theActual, const gp_XYZ& theExpected, const double theTol)
{
  EXPECT_NEAR(theActual.X(), theExpected.X(), theTol);
  EXPECT_NEAR(theActual.Y(), theExpected.Y(), theTol);
  EXPECT_NEAR(theActual.Z(), theExpected.Z(), theTol);
}

// d^k/dx^k of cos x and sin x.
double dCos(const double theX, const int theK) { return std::cos(theX + theK * M_PI / 2); }
double dSin(const double theX, const int theK) { return std::sin(theX + theK * M_PI / 2); }

// The derivative (i, j) of the sphere of radius THE_R.
gp_Vec sphereDN(const double theU, const double theV, const int theI, const int theJ)
{
  const double aZ = theI == 0 ? THE_R * dSin(theV, theJ) : 0.0;
  return gp_Vec(THE_R * dCos(theV, theJ) * dCos(theU, theI), THE_R * dCos(theV, theJ) * dSin(theU, theI), aZ);
}

// The derivative (i, j) of the cone of half-angle theA with apex at v = 0.
gp_Vec coneDN(const double theA, const double theU, const double theV, const int theI, const int theJ)
{
  if (theJ > 1)
    return gp_Vec(0, 0, 0);
  const double aR = theJ == 0 ? theV : 1.0;
  const double aZ = theI == 0 ? (theJ == 0 ? theV : 1.0) * std::cos(theA) : 0.0;
  return gp_Vec(aR * std::sin(theA) * dCos(theU, theI), aR * std::sin(theA) * dSin(theU, theI), aZ);
}

// Surface derivatives 0..theN x 0..theN and the derivatives of
// V = D1U ^ D1V from them, 0..theN-1 x 0..theN-1.
template <class Eval>
void normalTables(const Eval& theEval, const int theN, TColgp_Array2OfVec& theDerNUV)
{
  TColgp_Array2OfVec aDerSurf(0, theN, 0, theN);
  for (int i = 0; i <= theN; ++i)
    for (int j = 0; j <= theN; ++j)
      aDerSurf.SetValue(i, j, theEval(i, j));
  for (int i = 0; i < theN; ++i)
    for (int j = 0; j < theN; ++j)
      theDerNUV.SetValue(i, j, CSLib::DNNUV(i, j, aDerSurf));
}
} // namespace

TEST(CSLib, FirstDerivativeNormalAndStatuses)
{
  // A regular point of the sphere: the outward normal.
  const double       aU = 0.3, aV = 0.4;
  CSLib_NormalStatus aStatus = CSLib_Singular;
  gp_Dir             aN;
  CSLib::Normal(sphereDN(aU, aV, 1, 0), sphereDN(aU, aV, 0, 1), 1e-9, aStatus, aN);
  EXPECT_EQ(aStatus, CSLib_Defined);
  expectVec(aN.XYZ(), gp_XYZ(std::cos(aV) * std::cos(aU), std::cos(aV) * std::sin(aU), std::sin(aV)), 1e-15);

  // A plane.
  CSLib::Normal(gp_Vec(3, 0, 0), gp_Vec(1, 2, 0), 1e-9, aStatus, aN);
  EXPECT_EQ(aStatus, CSLib_Defined);
  expectVec(aN.XYZ(), gp_XYZ(0, 0, 1), 0.0);

  // The degenerate cases, by their numbers as callers read them.
  struct Case
  {
    gp_Vec D1U, D1V;
    int    Status;
  };
  const Case aCases[] = {
    {gp_Vec(0, 0, 0), gp_Vec(0, 0, 0), 8},        {gp_Vec(1e-12, 0, 0), gp_Vec(0, 1, 0), 3},
    {gp_Vec(1, 0, 0), gp_Vec(0, 0, 0), 4},        {gp_Vec(1, 1, 0), gp_Vec(-2, -2, 0), 5},
    {gp_Vec(1e-3, 0, 0), gp_Vec(0, 1e7, 0), 6},   {gp_Vec(1e7, 0, 0), gp_Vec(0, 1e-3, 0), 7},
  };
  for (const Case& aCase : aCases)
  {
    gp_Dir anUntouched(0, 1, 0);
    CSLib::Normal(aCase.D1U, aCase.D1V, 1e-9, aStatus, anUntouched);
    EXPECT_EQ(static_cast<int>(aStatus), aCase.Status);
    expectVec(anUntouched.XYZ(), gp_XYZ(0, 1, 0), 0.0);
  }

  // At the pole the first derivatives give no normal.
  const double aPole = M_PI / 2;
  CSLib::Normal(sphereDN(aU, aPole, 1, 0), sphereDN(aU, aPole, 0, 1), 1e-9, aStatus, aN);
  EXPECT_NE(aStatus, CSLib_Defined);
}

TEST(CSLib, SecondDerivativeNormalWhereAFirstDerivativeVanishes)
{
  bool               isDone = false;
  CSLib_NormalStatus aStatus;
  gp_Dir             aN;

  // Sphere pole: D1U and D2U vanish, the normal comes from D2UV ^ D1V and
  // lies along the axis.
  const double aU = 0.7, aPole = M_PI / 2;
  CSLib::Normal(sphereDN(aU, aPole, 1, 0), sphereDN(aU, aPole, 0, 1), sphereDN(aU, aPole, 2, 0),
                sphereDN(aU, aPole, 0, 2), sphereDN(aU, aPole, 1, 1), 1e-7, isDone, aStatus, aN);
  EXPECT_TRUE(isDone);
  EXPECT_EQ(static_cast<int>(aStatus), 3);
  EXPECT_NEAR(std::fabs(aN.Z()), 1.0, 1e-12);

  // Cone apex: the normal of the generatrix at that u.
  const double anA = 0.5;
  CSLib::Normal(coneDN(anA, aU, 0, 1, 0), coneDN(anA, aU, 0, 0, 1), coneDN(anA, aU, 0, 2, 0),
                coneDN(anA, aU, 0, 0, 2), coneDN(anA, aU, 0, 1, 1), 1e-7, isDone, aStatus, aN);
  EXPECT_TRUE(isDone);
  EXPECT_EQ(static_cast<int>(aStatus), 3);
  const gp_XYZ aGeneratrixNormal(std::cos(anA) * std::cos(aU), std::cos(anA) * std::sin(aU), -std::sin(anA));
  EXPECT_NEAR(std::fabs(aN.XYZ().Dot(aGeneratrixNormal)), 1.0, 1e-12);

  // D1V null on S = (u, v^2, 0) at v = 0: the normal is +-Z, status 4.
  CSLib::Normal(gp_Vec(1, 0, 0), gp_Vec(0, 0, 0), gp_Vec(0, 0, 0), gp_Vec(0, 2, 0), gp_Vec(0, 0, 0), 1e-7,
                isDone, aStatus, aN);
  EXPECT_TRUE(isDone);
  EXPECT_EQ(static_cast<int>(aStatus), 4);
  expectVec(aN.XYZ(), gp_XYZ(0, 0, 1), 1e-15);

  // Both null on S = (u^2, v^2, 0): V ~ 4 du dv Z, one normal line, status 8.
  CSLib::Normal(gp_Vec(0, 0, 0), gp_Vec(0, 0, 0), gp_Vec(2, 0, 0), gp_Vec(0, 2, 0), gp_Vec(0, 0, 0), 1e-7,
                isDone, aStatus, aN);
  EXPECT_TRUE(isDone);
  EXPECT_EQ(static_cast<int>(aStatus), 8);
  EXPECT_NEAR(std::fabs(aN.Z()), 1.0, 1e-15);

  // Both null on S = (u^2, v^2, uv): V ~ du^2 (0, -2, 0) + 4 du dv Z +
  // dv^2 (-2, 0, 0) turns with the direction: infinitely many, status 2.
  CSLib::Normal(gp_Vec(0, 0, 0), gp_Vec(0, 0, 0), gp_Vec(2, 0, 0), gp_Vec(0, 2, 0), gp_Vec(0, 0, 1), 1e-7,
                isDone, aStatus, aN);
  EXPECT_TRUE(isDone);
  EXPECT_EQ(static_cast<int>(aStatus), 2);

  // Everything null: done, no normal.
  const gp_Vec aNull(0, 0, 0);
  CSLib::Normal(aNull, aNull, aNull, aNull, aNull, 1e-7, isDone, aStatus, aN);
  EXPECT_TRUE(isDone);
  EXPECT_NE(static_cast<int>(aStatus), 3);
  EXPECT_NE(static_cast<int>(aStatus), 4);
  EXPECT_NE(static_cast<int>(aStatus), 8);
  EXPECT_NE(static_cast<int>(aStatus), 2);

  // Parallel first derivatives: not done, infinitely many normals (5).
  CSLib::Normal(gp_Vec(1, 2, 3), gp_Vec(-2, -4, -6), gp_Vec(0, 1, 0), gp_Vec(1, 0, 0), gp_Vec(0, 0, 1), 1e-7,
                isDone, aStatus, aN);
  EXPECT_FALSE(isDone);
  EXPECT_EQ(static_cast<int>(aStatus), 5);

  // A regular point: done, defined.
  CSLib::Normal(gp_Vec(1, 0, 0), gp_Vec(0, 0, 2), aNull, aNull, aNull, 1e-7, isDone, aStatus, aN);
  EXPECT_TRUE(isDone);
  EXPECT_EQ(aStatus, CSLib_Defined);
  expectVec(aN.XYZ(), gp_XYZ(0, -1, 0), 0.0);
}

TEST(CSLib, DerivativesOfTheNonUnitNormal)
{
  // V = R^2 (cos^2 v cos u, cos^2 v sin u, cos v sin v), differentiated by
  // hand.
  const double       aU = 0.3, aV = 0.4, aR2 = THE_R * THE_R;
  TColgp_Array2OfVec aDerNUV(0, 3, 0, 3);
  normalTables([&](int i, int j) { return sphereDN(aU, aV, i, j); }, 4, aDerNUV);
  const double aC2 = std::cos(aV) * std::cos(aV), aS2v = std::sin(2 * aV), aC2v = std::cos(2 * aV);
  expectVec(aDerNUV(0, 0).XYZ(), gp_XYZ(aC2 * std::cos(aU), aC2 * std::sin(aU), 0.5 * aS2v) * aR2, 1e-14);
  expectVec(aDerNUV(1, 0).XYZ(), gp_XYZ(-aC2 * std::sin(aU), aC2 * std::cos(aU), 0) * aR2, 1e-14);
  expectVec(aDerNUV(1, 1).XYZ(), gp_XYZ(aS2v * std::sin(aU), -aS2v * std::cos(aU), 0) * aR2, 1e-14);
  expectVec(aDerNUV(0, 2).XYZ(), gp_XYZ(-2 * aC2v * std::cos(aU), -2 * aC2v * std::sin(aU), -2 * aS2v) * aR2,
            1e-13);
  expectVec(aDerNUV(2, 1).XYZ(), gp_XYZ(aS2v * std::cos(aU), aS2v * std::sin(aU), 0) * aR2, 1e-13);
}

TEST(CSLib, UnitNormalDerivativesAtARegularPoint)
{
  const double       aU = 0.3, aV = 0.4;
  TColgp_Array2OfVec aDerNUV(0, 3, 0, 3);
  normalTables([&](int i, int j) { return sphereDN(aU, aV, i, j); }, 4, aDerNUV);

  CSLib_NormalStatus aStatus;
  gp_Dir             aN;
  int                anOu = -1, anOv = -1;
  CSLib::Normal(0, aDerNUV, 1e-9, aU, aV, 0, 2 * M_PI, -M_PI / 2, M_PI / 2, aStatus, aN, anOu, anOv);
  EXPECT_EQ(aStatus, CSLib_Defined);
  EXPECT_EQ(anOu, 0);
  EXPECT_EQ(anOv, 0);

  // n and its derivatives, by hand.
  const double cu = std::cos(aU), su = std::sin(aU), cv = std::cos(aV), sv = std::sin(aV);
  expectVec(aN.XYZ(), gp_XYZ(cv * cu, cv * su, sv), 1e-15);
  struct Case
  {
    int    Nu, Nv;
    gp_XYZ Expected;
  };
  const Case aCases[] = {
    {1, 0, gp_XYZ(-cv * su, cv * cu, 0)},   {0, 1, gp_XYZ(-sv * cu, -sv * su, cv)},
    {2, 0, gp_XYZ(-cv * cu, -cv * su, 0)},  {0, 2, gp_XYZ(-cv * cu, -cv * su, -sv)},
    {1, 1, gp_XYZ(sv * su, -sv * cu, 0)},
  };
  for (const Case& aCase : aCases)
    expectVec(CSLib::DNNormal(aCase.Nu, aCase.Nv, aDerNUV, anOu, anOv).XYZ(), aCase.Expected, 1e-13);
}

TEST(CSLib, LimitNormalAtTheSpherePoles)
{
  const double aU = 0.7, aPole = M_PI / 2;
  const double cu = std::cos(aU), su = std::sin(aU);

  for (const double aSide : {1.0, -1.0})
  {
    const double       aV = aSide * aPole;
    TColgp_Array2OfVec aDerNUV(0, 4, 0, 4);
    normalTables([&](int i, int j) { return sphereDN(aU, aV, i, j); }, 5, aDerNUV);

    // The first non-null derivative of V is along v; the domain lies
    // below the north pole and above the south pole, so the normal is the
    // outward one, +Z and -Z.
    CSLib_NormalStatus aStatus;
    gp_Dir             aN;
    int                anOu = -1, anOv = -1;
    CSLib::Normal(3, aDerNUV, 1e-9, aU, aV, 0, 2 * M_PI, -aPole, aPole, aStatus, aN, anOu, anOv);
    EXPECT_EQ(aStatus, CSLib_Defined);
    EXPECT_EQ(anOu, 0);
    EXPECT_EQ(anOv, 1);
    expectVec(aN.XYZ(), gp_XYZ(0, 0, aSide), 1e-14);

    // The derivatives follow the sense of DerNUV(0, 1) = -R^2 Z at both
    // poles, which DNNormal(0, 0) reports: the opposite of the outward n at
    // the north pole, n itself at the south pole.
    const gp_Vec aRef = CSLib::DNNormal(0, 0, aDerNUV, anOu, anOv);
    expectVec(aRef.XYZ(), gp_XYZ(0, 0, -1), 1e-14);
    const double aSense = -aSide;

    // Outward n at the pole: n_u = 0, n_v = -side (cos u, sin u, 0),
    // n_uu = 0, n_vv = -n, n_uv = side (sin u, -cos u, 0).
    struct Case
    {
      int    Nu, Nv;
      gp_XYZ OutwardDerivative;
    };
    const Case aCases[] = {
      {1, 0, gp_XYZ(0, 0, 0)},
      {0, 1, gp_XYZ(-aSide * cu, -aSide * su, 0)},
      {2, 0, gp_XYZ(0, 0, 0)},
      {0, 2, gp_XYZ(0, 0, -aSide)},
      {1, 1, gp_XYZ(aSide * su, -aSide * cu, 0)},
    };
    for (const Case& aCase : aCases)
      expectVec(CSLib::DNNormal(aCase.Nu, aCase.Nv, aDerNUV, anOu, anOv).XYZ(), aCase.OutwardDerivative * aSense,
                1e-12);
  }
}

TEST(CSLib, LimitNormalAtAConeApexDependsOnTheSideOfTheDomain)
{
  const double       anA = 0.5, aU = 1.2;
  TColgp_Array2OfVec aDerNUV(0, 4, 0, 4);
  normalTables([&](int i, int j) { return coneDN(anA, aU, 0.0, i, j); }, 5, aDerNUV);

  // V = v sin a (cos a cos u, cos a sin u, -sin a).
  const gp_XYZ aG(std::cos(anA) * std::cos(aU), std::cos(anA) * std::sin(aU), -std::sin(anA));
  struct Case
  {
    double Vmin, Vmax, Sense;
  };
  const Case aCases[] = {{0.0, 10.0, 1.0}, {-10.0, 0.0, -1.0}, {-1.0, 4.0, 1.0}};
  for (const Case& aCase : aCases)
  {
    CSLib_NormalStatus aStatus;
    gp_Dir             aN;
    int                anOu = -1, anOv = -1;
    CSLib::Normal(3, aDerNUV, 1e-9, aU, 0.0, 0, 2 * M_PI, aCase.Vmin, aCase.Vmax, aStatus, aN, anOu, anOv);
    EXPECT_EQ(aStatus, CSLib_Defined);
    EXPECT_EQ(anOu, 0);
    EXPECT_EQ(anOv, 1);
    expectVec(aN.XYZ(), aG * aCase.Sense, 1e-14);
  }

  // Nothing but zeros: no order is found.
  TColgp_Array2OfVec aZero(0, 4, 0, 4);
  aZero.Init(gp_Vec(0, 0, 0));
  CSLib_NormalStatus aStatus = CSLib_Defined;
  gp_Dir             aN;
  int                anOu = -1, anOv = -1;
  CSLib::Normal(3, aZero, 1e-9, 0, 0, -1, 1, -1, 1, aStatus, aN, anOu, anOv);
  EXPECT_EQ(aStatus, CSLib_Singular);
  EXPECT_THROW(CSLib::DNNormal(1, 0, aZero), Standard_ConstructionError);

  // Two first-order terms across each other: the normal turns with the
  // direction of approach.
  aZero.SetValue(1, 0, gp_Vec(1, 0, 0));
  aZero.SetValue(0, 1, gp_Vec(0, 1, 0));
  CSLib::Normal(3, aZero, 1e-9, 0, 0, -1, 1, -1, 1, aStatus, aN, anOu, anOv);
  EXPECT_EQ(aStatus, CSLib_InfinityOfSolutions);
}
