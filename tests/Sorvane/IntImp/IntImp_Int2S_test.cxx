// The point solver on two surfaces: the tangency test and its ranking of
// the fixed parameters, solves on planes whose intersection is a known
// line, tangent and degenerate starts, the clamping of a root found just
// outside the boxes, and the errors of the accessors.
#include <IntImp_ComputeTangence.hxx>
#include <IntImp_Int2S.hxx>
#include <IntImp_ZerParFunc.hxx>

#include <GeomAdaptor_HSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <StdFail_UndefinedDerivative.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <math_FunctionSetRoot.hxx>

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

namespace
{
// A plane through theO with frame directions theX (u) and theY (v),
// bounded by [theU0, theU1] x [theV0, theV1].
Handle(Adaptor3d_HSurface) plane(const gp_Pnt& theO, const gp_Dir& theX, const gp_Dir& theY, const double theU0,
                                 const double theU1, const double theV0, const double theV1)
{
  const gp_Ax3 anA(theO, theX.Crossed(theY), theX);
  return new GeomAdaptor_HSurface(new Geom_Plane(anA), theU0, theU1, theV0, theV1);
}

TColStd_Array1OfReal params(const double u1, const double v1, const double u2, const double v2)
{
  TColStd_Array1OfReal aP(1, 4);
  aP(1) = u1;
  aP(2) = v1;
  aP(3) = u2;
  aP(4) = v2;
  return aP;
}

template <class E, class F>
void expectRaises(F theCall, const char* theText)
{
  try
  {
    theCall();
    ADD_FAILURE() << "no exception";
  }
  catch (const E& anE)
  {
    EXPECT_STREQ(anE.GetMessageString() == nullptr ? "" : anE.GetMessageString(), theText);
  }
}
} // namespace

TEST(IntImp_ComputeTangenceTest, RanksTheFixedParameters)
{
  // z = 0 as (u, v, 0) against x = 0 as (0, u, v): the line is the y axis,
  // along V1 and U2, which come first.
  const gp_Vec        aD[4]   = {gp_Vec(1, 0, 0), gp_Vec(0, 1, 0), gp_Vec(0, 1, 0), gp_Vec(0, 0, 1)};
  const double        anEps[4] = {1e-9, 1e-9, 1e-9, 1e-9};
  double              aTg[4];
  IntImp_ConstIsoparametric aTab[4];
  ASSERT_FALSE(IntImp_ComputeTangence(aD, anEps, aTg, aTab));
  EXPECT_EQ(aTg[0], 0.0);
  EXPECT_EQ(aTg[1], 1.0);
  EXPECT_EQ(aTg[2], 1.0);
  EXPECT_EQ(aTg[3], 0.0);
  const IntImp_ConstIsoparametric anExpected[4] = {IntImp_ConstV1, IntImp_ConstU2, IntImp_ConstU1, IntImp_ConstV2};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(aTab[i], anExpected[i]);

  // Against the plane x = y as (u/sqrt2, u/sqrt2, v): the ratios of U1 and
  // V1 tie at 1/sqrt2 and keep their code order.
  const double r = 1.0 / std::sqrt(2.0);
  const gp_Vec aDiag[4] = {gp_Vec(1, 0, 0), gp_Vec(0, 1, 0), gp_Vec(r, r, 0), gp_Vec(0, 0, 1)};
  ASSERT_FALSE(IntImp_ComputeTangence(aDiag, anEps, aTg, aTab));
  const IntImp_ConstIsoparametric aTied[4] = {IntImp_ConstU2, IntImp_ConstU1, IntImp_ConstV1, IntImp_ConstV2};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(aTab[i], aTied[i]);

  // Coincident planes and a vanishing derivative are tangent.
  const gp_Vec aSame[4] = {gp_Vec(1, 0, 0), gp_Vec(0, 1, 0), gp_Vec(1, 0, 0), gp_Vec(0, 1, 0)};
  EXPECT_TRUE(IntImp_ComputeTangence(aSame, anEps, aTg, aTab));
  const gp_Vec aPole[4] = {gp_Vec(1, 0, 0), gp_Vec(0, 1e-17, 0), gp_Vec(0, 1, 0), gp_Vec(0, 0, 1)};
  EXPECT_TRUE(IntImp_ComputeTangence(aPole, anEps, aTg, aTab));
}

// Over derivatives in many directions and lengths, some with two pairs of
// equal ratios, the ranking is the stable sort of the four ratios of the
// intersection direction's components to their derivatives' lengths.
TEST(IntImp_ComputeTangenceTest, RankingIsTheStableSortOfTheRatios)
{
  const double anEps[4] = {1e-12, 1e-12, 1e-12, 1e-12};
  int          aNbRanked = 0;
  for (int k = 0; k < 64; ++k)
  {
    gp_Vec aD[4];
    if (k < 4)
    {
      // Two planes at right angles (ratios 1, 0, 0, 1 whatever the lengths
      // of the derivatives, k = 1..3), and tilted (k = 0).
      aD[0] = gp_Vec(1, 0, 0);
      aD[1] = gp_Vec(0, 1, 0);
      aD[2] = gp_Vec(0, 1, 0);
      aD[3] = gp_Vec(0, 0, 1);
      if (k == 0)
        aD[0] = gp_Vec(1, 1, 0), aD[2] = gp_Vec(-1, 1, 0);
      else
        aD[k] = aD[k] * (1.0 + k);
    }
    else
      for (int i = 0; i < 4; ++i)
        aD[i] = gp_Vec(std::sin(1.3 * k + 2.1 * i), std::cos(0.7 * k * i + 0.4), std::sin(0.37 * k - i))
                * (0.5 + (k * 7 + i * 3) % 5);
    double                    aTg[4];
    IntImp_ConstIsoparametric aTab[4];
    if (IntImp_ComputeTangence(aD, anEps, aTg, aTab))
      continue;
    ++aNbRanked;
    const double aRatio[4] = {std::abs(aTg[1]) / std::sqrt(aD[0].SquareMagnitude()),
                              std::abs(aTg[0]) / std::sqrt(aD[1].SquareMagnitude()),
                              std::abs(aTg[3]) / std::sqrt(aD[2].SquareMagnitude()),
                              std::abs(aTg[2]) / std::sqrt(aD[3].SquareMagnitude())};
    int anOrder[4] = {0, 1, 2, 3};
    std::stable_sort(anOrder, anOrder + 4, [&](const int a, const int b) { return aRatio[a] < aRatio[b]; });
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(aTab[i], ChoixRef[anOrder[i]]) << "case " << k << ", place " << i;
  }
  EXPECT_GT(aNbRanked, 50);
}

TEST(IntImp_Int2STest, SolvesTwoCrossingPlanes)
{
  // z = 0 and the plane x + z = 1 tilted about y: they meet on x = 1, z = 0.
  const Handle(Adaptor3d_HSurface) aS1 =
      plane(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0), -5, 5, -5, 5);
  const Handle(Adaptor3d_HSurface) aS2 =
      plane(gp_Pnt(1, 0, 0), gp_Dir(1, 0, -1), gp_Dir(0, 1, 0), -5, 5, -5, 5);
  IntImp_Int2S aSolver(params(1.3, 0.4, 0.2, 0.6), aS1, aS2, 1e-7);
  ASSERT_FALSE(aSolver.IsEmpty());
  EXPECT_FALSE(aSolver.IsTangent());
  const gp_Pnt& aP = aSolver.Point().Value();
  EXPECT_NEAR(aP.X(), 1.0, 1e-9);
  EXPECT_NEAR(aP.Z(), 0.0, 1e-9);
  double u1, v1, u2, v2;
  aSolver.Point().Parameters(u1, v1, u2, v2);
  EXPECT_NEAR(aS1->Value(u1, v1).Distance(aS2->Value(u2, v2)), 0.0, 1e-9);
  EXPECT_NEAR(std::abs(aSolver.Direction().Y()), 1.0, 1e-12);
  EXPECT_NEAR(std::abs(aSolver.DirectionOnS1().Y()), 1.0, 1e-12);
  EXPECT_NEAR(std::abs(aSolver.DirectionOnS2().Y()), 1.0, 1e-12);
}

TEST(IntImp_Int2STest, TangentAndPolarStartsStayEmpty)
{
  const Handle(Adaptor3d_HSurface) aS1 =
      plane(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0), -5, 5, -5, 5);
  IntImp_Int2S aSame(params(0.1, 0.2, 0.1, 0.2), aS1, aS1, 1e-7);
  EXPECT_TRUE(aSame.IsEmpty());
  expectRaises<Standard_DomainError>([&] { aSame.Point(); }, " IntImp_Int2S::Point() ");
  expectRaises<Standard_DomainError>([&] { aSame.IsTangent(); }, " IntImp_Int2S::IsTangent () ");
  expectRaises<Standard_DomainError>([&] { aSame.DirectionOnS2(); }, " IntImp_Int2S::DirectionOnS2 () ");

  // The north pole of a unit sphere: its u derivative vanishes.
  const Handle(Adaptor3d_HSurface) aSphere = new GeomAdaptor_HSurface(new Geom_SphericalSurface(gp_Ax3(), 1.0));
  const Handle(Adaptor3d_HSurface) aS2 =
      plane(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0), gp_Dir(0, 0, 1), -5, 5, -5, 5);
  IntImp_Int2S              aPole(aSphere, aS2, 1e-7);
  math_FunctionSetRoot      aRsnld(aPole.Function(), 15);
  const IntImp_ConstIsoparametric aCode = aPole.Perform(params(0.0, M_PI / 2.0, 0.0, 1.0), aRsnld);
  EXPECT_TRUE(aPole.IsEmpty());
  EXPECT_EQ(aCode, IntImp_ConstU1);
}

TEST(IntImp_Int2STest, RootBeyondTheBoxIsClamped)
{
  // z = 0 on [0, 1]^2 against the vertical plane x = y as (u/sqrt2, u/sqrt2, v).
  const Handle(Adaptor3d_HSurface) aS1 = plane(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0), 0, 1, 0, 1);
  const Handle(Adaptor3d_HSurface) aS2 =
      plane(gp_Pnt(0, 0, 0), gp_Dir(1, 1, 0), gp_Dir(0, 0, 1), -5, 5, -5, 5);
  const double r = std::sqrt(2.0);
  struct Case
  {
    double beyond;   // how far beyond u1 = v1 = 1 the guess lies
    double expected; // u1 of the point found
  };
  // 4e-3 beyond: clamped onto the corner; 5e-8, less than the resolution: kept.
  const Case aCases[] = {{4e-3, 1.0}, {5e-8, 1.0 + 5e-8}};
  for (const Case& aC : aCases)
  {
    IntImp_Int2S aSolver(params(1.0 + aC.beyond, 1.0 + aC.beyond, (1.0 + aC.beyond) * r, 0.0), aS1, aS2, 1e-7);
    ASSERT_FALSE(aSolver.IsEmpty()) << aC.beyond;
    double u1, v1, u2, v2;
    aSolver.Point().Parameters(u1, v1, u2, v2);
    EXPECT_NEAR(u1, aC.expected, 1e-10) << aC.beyond;
    EXPECT_NEAR(v1, aC.expected, 1e-10) << aC.beyond;
    EXPECT_NEAR(u2, aC.expected * r, 1e-9) << aC.beyond;
  }
}

TEST(IntImp_ZerParFuncTest, ParametersAndEmptyConstructors)
{
  const Handle(Adaptor3d_HSurface) aS1 = plane(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0), 0, 1, 2, 4);
  const Handle(Adaptor3d_HSurface) aS2 = plane(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0), gp_Dir(0, 0, 1), -1, 1, -1, 1);
  IntImp_ZerParFunc    aF(aS1, aS2);
  math_Vector          aUV(1, 3), aInf(1, 3), aSup(1, 3), aTol(1, 3);
  aF.ComputeParameters(IntImp_ConstV1, params(0.5, 3.0, 0.1, 0.2), aUV, aInf, aSup, aTol);
  EXPECT_EQ(aUV(1), 0.5);
  EXPECT_EQ(aUV(3), 0.2);
  EXPECT_NEAR(aInf(1), -0.01, 1e-15);
  EXPECT_NEAR(aSup(1), 1.01, 1e-15);
  EXPECT_NEAR(aSup(2), 1.02, 1e-15);

  // The values and the Jacobian against a central difference.
  math_Vector aX(1, 3), aFx(1, 3), aFp(1, 3), aFm(1, 3);
  math_Matrix aD(1, 3, 1, 3);
  aX(1) = 0.3, aX(2) = 0.4, aX(3) = -0.2;
  aF.Values(aX, aFx, aD);
  EXPECT_NEAR(aFx(1), 0.3, 1e-15);
  EXPECT_NEAR(aFx(2), 3.0 - 0.4, 1e-15);
  EXPECT_NEAR(aFx(3), 0.2, 1e-15);
  for (int j = 1; j <= 3; ++j)
  {
    math_Vector aXp = aX, aXm = aX;
    aXp(j) += 1e-6;
    aXm(j) -= 1e-6;
    aF.Value(aXp, aFp);
    aF.Value(aXm, aFm);
    for (int i = 1; i <= 3; ++i)
      EXPECT_NEAR(aD(i, j), (aFp(i) - aFm(i)) / 2e-6, 1e-8);
  }

  expectRaises<Standard_ConstructionError>([] { IntImp_ZerParFunc aDefault; }, " Empty Constructor : IntImp_ZerParFunc");
  expectRaises<Standard_ConstructionError>([] { IntImp_Int2S aDefault; }, " Empty Constructor : IntImp_Int2S");
}
