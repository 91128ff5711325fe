// The constraint records of the plate: linear constraints (numbering from 1,
// shared arrays, size checks, the guarded default), the geometric
// constraints against their closed forms, and the contact constraints
// checked by the geometry they must produce.
#include <Plate_FreeGtoCConstraint.hxx>
#include <Plate_GlobalTranslationConstraint.hxx>
#include <Plate_GtoCConstraint.hxx>
#include <Plate_LineConstraint.hxx>
#include <Plate_LinearScalarConstraint.hxx>
#include <Plate_LinearXYZConstraint.hxx>
#include <Plate_PlaneConstraint.hxx>
#include <Plate_Plate.hxx>
#include <Plate_SampledCurveConstraint.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
void expectXYZ(const gp_XYZ& theA, const gp_XYZ& theB, const double theTol = 1e-12)
{
  EXPECT_NEAR(theA.X(), theB.X(), theTol);
  EXPECT_NEAR(theA.Y(), theB.Y(), theTol);
  EXPECT_NEAR(theA.Z(), theB.Z(), theTol);
}

const gp_XYZ THE_ZERO(0.0, 0.0, 0.0);
} // namespace

TEST(Plate_LinearConstraint, ArraysAreRenumberedFromOne)
{
  Plate_Array1OfPinpointConstraint aPPC(5, 7);
  for (int i = 5; i <= 7; ++i)
    aPPC(i) = Plate_PinpointConstraint(gp_XY(i, 0.0), gp_XYZ(i, i, i), 0, 0);
  TColStd_Array1OfReal aCoef(0, 2);
  aCoef(0) = 10.0;
  aCoef(1) = 11.0;
  aCoef(2) = 12.0;
  const Plate_LinearXYZConstraint aL(aPPC, aCoef);
  ASSERT_EQ(aL.PinpointArray().Lower(), 1);
  ASSERT_EQ(aL.PinpointArray().Upper(), 3);
  for (int j = 1; j <= 3; ++j)
  {
    EXPECT_EQ(aL.PinpointArray()(j).UVPoint().X(), 4.0 + j);
    EXPECT_EQ(aL.CoefficientMatrix()(1, j), 9.0 + j);
  }
  TColStd_Array1OfReal aShort(0, 1);
  EXPECT_THROW(Plate_LinearXYZConstraint(aPPC, aShort), Standard_DimensionMismatch);
}

TEST(Plate_LinearConstraint, TwoDimensionalCoefficientsNeedOneColumnPerPinpoint)
{
  Plate_Array1OfPinpointConstraint aThree(1, 3), aTwo(1, 2);
  TColgp_Array2OfXYZ               aCoef(1, 3, 1, 2);
  aCoef.Init(gp_XYZ(1.0, 2.0, 3.0));
  EXPECT_THROW(Plate_LinearScalarConstraint(aThree, aCoef), Standard_DimensionMismatch);
  const Plate_LinearScalarConstraint aL(aTwo, aCoef);
  EXPECT_EQ(aL.CoefficientMatrix().ColLength(), 3);
  EXPECT_EQ(aL.CoefficientMatrix().RowLength(), 2);
}

TEST(Plate_LinearConstraint, CountsGiveZerosAndCopiesShareArrays)
{
  Plate_LinearXYZConstraint aL(2, 3);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_EQ(aL.CoefficientMatrix()(i, j), 0.0);
  EXPECT_EQ(aL.PinpointArray()(3).OrderInU(), 0);
  expectXYZ(aL.PinpointArray()(3).ImposedValue(), THE_ZERO, 0.0);

  Plate_LinearXYZConstraint aCopy(aL);
  aCopy.SetCoeff(2, 3, 7.0);
  aCopy.SetPPC(1, Plate_PinpointConstraint(gp_XY(1, 2), gp_XYZ(), 1, 0));
  EXPECT_EQ(aL.CoefficientMatrix()(2, 3), 7.0);
  EXPECT_EQ(aL.PinpointArray()(1).OrderInU(), 1);

  EXPECT_THROW(aL.SetPPC(0, Plate_PinpointConstraint()), Standard_OutOfRange);
  EXPECT_THROW(aL.SetCoeff(3, 1, 1.0), Standard_OutOfRange);
  EXPECT_THROW(Plate_LinearXYZConstraint(1, 0), Standard_RangeError);
  EXPECT_THROW(Plate_LinearXYZConstraint(0, 1), Standard_RangeError);
}

TEST(Plate_LinearConstraint, DefaultConstraintHasNoArraysAndIsRefused)
{
  Plate_LinearXYZConstraint    aXYZ;
  Plate_LinearScalarConstraint aSc;
  EXPECT_THROW(aXYZ.SetPPC(1, Plate_PinpointConstraint()), Standard_NullObject);
  EXPECT_THROW(aXYZ.SetCoeff(1, 1, 1.0), Standard_NullObject);
  EXPECT_THROW(aXYZ.PinpointArray(), Standard_NullObject);
  EXPECT_THROW(aSc.CoefficientMatrix(), Standard_NullObject);

  // Loading it changes nothing: the solved plate stays solved.
  Plate_Plate aPlate;
  aPlate.Load(Plate_PinpointConstraint(gp_XY(0, 0), gp_XYZ(1, 2, 3), 0, 0));
  aPlate.SolveTI(2, 1.0);
  ASSERT_TRUE(aPlate.IsDone());
  EXPECT_THROW(aPlate.Load(aXYZ), Standard_NullObject);
  EXPECT_THROW(aPlate.Load(aSc), Standard_NullObject);
  EXPECT_TRUE(aPlate.IsDone());
  expectXYZ(aPlate.Evaluate(gp_XY(0, 0)), gp_XYZ(1, 2, 3), 1e-9);
}

TEST(Plate_GeometricConstraints, ClosedForms)
{
  TColgp_SequenceOfXY aPts;
  aPts.Append(gp_XY(0, 0));
  aPts.Append(gp_XY(1, 0));
  aPts.Append(gp_XY(0, 1));
  const Plate_LinearXYZConstraint aGT = Plate_GlobalTranslationConstraint(aPts).AsLinearXYZ();
  const double                     aRows[2][3] = {{-1, 1, 0}, {-1, 0, 1}};
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_EQ(aGT.CoefficientMatrix()(i, j), aRows[i - 1][j - 1]);
  TColgp_SequenceOfXY aOne;
  aOne.Append(gp_XY(0, 0));
  const TColgp_SequenceOfXY aNone;
  EXPECT_THROW(Plate_GlobalTranslationConstraint{aNone}, Standard_RangeError);
  EXPECT_THROW(Plate_GlobalTranslationConstraint{aOne}, Standard_RangeError);

  // Lines along z and along x: the normals N1, N2 of the construction.
  const Plate_LineConstraint aZ(gp_XY(0, 0), gp_Lin(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 0, 0);
  expectXYZ(aZ.AsLinearScalar().CoefficientMatrix()(1, 1), gp_XYZ(0, -1, 0));
  expectXYZ(aZ.AsLinearScalar().CoefficientMatrix()(2, 1), gp_XYZ(1, 0, 0));
  expectXYZ(aZ.AsLinearScalar().PinpointArray()(1).ImposedValue(), gp_XYZ(1, 2, 3), 0.0);
  const Plate_LineConstraint aX(gp_XY(0, 0), gp_Lin(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0, 0);
  expectXYZ(aX.AsLinearScalar().CoefficientMatrix()(1, 1), gp_XYZ(0, 0, -1));
  expectXYZ(aX.AsLinearScalar().CoefficientMatrix()(2, 1), gp_XYZ(0, 1, 0));

  const Plate_PlaneConstraint aPl(gp_XY(0, 0), gp_Pln(gp_Pnt(0, 0, 5), gp_Dir(0, 3, 4)), 1, 0);
  expectXYZ(aPl.AsLinearScalar().CoefficientMatrix()(1, 1), gp_XYZ(0, 0.6, 0.8));
  EXPECT_EQ(aPl.AsLinearScalar().PinpointArray()(1).OrderInU(), 1);
}

TEST(Plate_GeometricConstraints, SampledCurveHatWeights)
{
  Plate_SequenceOfPinpointConstraint aSamples;
  for (int j = 0; j < 4; ++j)
    aSamples.Append(Plate_PinpointConstraint(gp_XY(j, 0), gp_XYZ(j, 0, 0), 0, 0));
  // delta = 3/5: row i weighs sample j by max(0, 1 - |0.6 j - i|).
  const Plate_SampledCurveConstraint aTwoRows(aSamples, 2), aFourRows(aSamples, 4);
  const TColStd_Array2OfReal&        aC = aTwoRows.AsLinearXYZ().CoefficientMatrix();
  const double                aW[2][4] = {{0.6, 0.8, 0.2, 0.0}, {0.0, 0.2, 0.8, 0.6}};
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 4; ++j)
      EXPECT_NEAR(aC(i, j), aW[i - 1][j - 1], 1e-15);
  const TColStd_Array2OfReal& anId = aFourRows.AsLinearXYZ().CoefficientMatrix();
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      EXPECT_NEAR(anId(i, j), i == j ? 1.0 : 0.0, 1e-15);
  EXPECT_THROW(Plate_SampledCurveConstraint(aSamples, 5), Standard_DimensionMismatch);
  EXPECT_THROW(Plate_SampledCurveConstraint(Plate_SequenceOfPinpointConstraint(), 0), Standard_RangeError);
}

// S: the plane z = 0 with tangents (1, 0, 0), (0, 1, 0).  T: a surface
// through the same point with tilted tangents.
TEST(Plate_GtoCConstraint, FirstOrderCorrectionsMakeTheTangentsMeetTheTargetPlane)
{
  const Plate_D1 aS(gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0));
  const Plate_D1 aT(gp_XYZ(1, 0, 0.5), gp_XYZ(0.2, 1, -0.3));
  const gp_XYZ   aNT = aT.Du.Crossed(aT.Dv).Normalized();
  const Plate_GtoCConstraint aC(gp_XY(0.5, 0.5), aS, aT);
  ASSERT_EQ(aC.NbPinpoints(), 2);
  const Plate_PinpointConstraint& aU = aC.PinpointAt(0);
  const Plate_PinpointConstraint& aV = aC.PinpointAt(1);
  EXPECT_EQ(aU.OrderInU(), 1);
  EXPECT_EQ(aV.OrderInV(), 1);
  // Corrections along the normal of S, deformed tangents in T's plane.
  EXPECT_NEAR(aU.ImposedValue().Crossed(gp_XYZ(0, 0, 1)).Modulus(), 0.0, 1e-15);
  EXPECT_NEAR((aS.Du + aU.ImposedValue()).Dot(aNT), 0.0, 1e-14);
  EXPECT_NEAR((aS.Dv + aV.ImposedValue()).Dot(aNT), 0.0, 1e-14);
  EXPECT_NEAR(aU.ImposedValue().Z(), 0.5, 1e-14); // (1, 0, 0.5) lies in T's plane

  // Equal derivatives: two zero corrections.
  const Plate_GtoCConstraint aSame(gp_XY(0, 0), aS, aS);
  ASSERT_EQ(aSame.NbPinpoints(), 2);
  expectXYZ(aSame.PinpointAt(0).ImposedValue(), THE_ZERO);
  EXPECT_THROW(aSame.PinpointAt(2), Standard_OutOfRange);
  EXPECT_THROW(aSame.PinpointAt(-1), Standard_OutOfRange);
  const Plate_GtoCConstraint aCopy(aSame);
  EXPECT_EQ(aCopy.NbPinpoints(), 2);

  // Degenerate: parallel target tangents, normals 89.5 degrees apart.
  const Plate_D1 aFlat(gp_XYZ(1, 0, 0), gp_XYZ(2, 0, 0));
  EXPECT_EQ(Plate_GtoCConstraint(gp_XY(0, 0), aS, aFlat).NbPinpoints(), 0);
  const double   aA = 89.5 * M_PI / 180.0;
  const Plate_D1 aSteep(gp_XYZ(std::cos(aA), 0, std::sin(aA)), gp_XYZ(0, 1, 0));
  EXPECT_EQ(Plate_GtoCConstraint(gp_XY(0, 0), aS, aSteep).NbPinpoints(), 0);
}

TEST(Plate_GtoCConstraint, CorrectionsAcrossAGivenNormal)
{
  const Plate_D1 aS(gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 1));
  const Plate_D1 aT(gp_XYZ(1, 0, 0.5), gp_XYZ(0, 1, 0));
  // w = n_S without its component along n_P: a unit and a long n_P agree.
  const Plate_GtoCConstraint aUnit(gp_XY(0, 0), aS, aT, gp_XYZ(0, 1, 0));
  const Plate_GtoCConstraint aLong(gp_XY(0, 0), aS, aT, gp_XYZ(0, 3, 0));
  ASSERT_EQ(aUnit.NbPinpoints(), 2);
  ASSERT_EQ(aLong.NbPinpoints(), 2);
  for (int i = 0; i < 2; ++i)
  {
    expectXYZ(aLong.PinpointAt(i).ImposedValue(), aUnit.PinpointAt(i).ImposedValue(), 1e-14);
    EXPECT_NEAR(aUnit.PinpointAt(i).ImposedValue().Y(), 0.0, 1e-15);
  }
  // n_P equal to n_S leaves no direction.
  const gp_XYZ aNS = aS.Du.Crossed(aS.Dv).Normalized();
  EXPECT_EQ(Plate_GtoCConstraint(gp_XY(0, 0), aS, aT, aNS).NbPinpoints(), 0);
}

// S the plane z = 0; T the graph of z = (a u^2 + 2 b u v + c v^2) / 2
// at the origin: the second-order corrections are its second derivatives,
// the third-order ones those of a cubic term.
TEST(Plate_GtoCConstraint, HigherOrdersOnAGraph)
{
  const Plate_D1 aS1(gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0));
  const Plate_D2 aS2(THE_ZERO, THE_ZERO, THE_ZERO);
  const Plate_D3 aS3(THE_ZERO, THE_ZERO, THE_ZERO, THE_ZERO);
  const Plate_D2 aT2(gp_XYZ(0, 0, 2), gp_XYZ(0, 0, -1), gp_XYZ(0, 0, 3));
  const Plate_D3 aT3(gp_XYZ(0, 0, 6), gp_XYZ(0, 0, 1), gp_XYZ(0, 0, 0), gp_XYZ(0, 0, -2));
  const Plate_GtoCConstraint aG3(gp_XY(0, 0), aS1, aS1, aS2, aT2, aS3, aT3);
  ASSERT_EQ(aG3.NbPinpoints(), 9);
  const double anExpected[9] = {0, 0, 2, -1, 3, 6, 1, 0, -2};
  const int    anOrders[9][2] = {{1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};
  for (int i = 0; i < 9; ++i)
  {
    expectXYZ(aG3.PinpointAt(i).ImposedValue(), gp_XYZ(0, 0, anExpected[i]), 1e-14);
    EXPECT_EQ(aG3.PinpointAt(i).OrderInU(), anOrders[i][0]);
    EXPECT_EQ(aG3.PinpointAt(i).OrderInV(), anOrders[i][1]);
  }

  // T parametrised at twice the speed: T(u, v) = G(2u, 2v) with G the graph.
  // Its second derivatives are 4 x those of G, and the change of parameters
  // (a = d = 1/2) brings them back to the graph's.
  const Plate_D1 aT1Fast(gp_XYZ(2, 0, 0), gp_XYZ(0, 2, 0));
  const Plate_D2 aT2Fast(gp_XYZ(0, 0, 8), gp_XYZ(0, 0, -4), gp_XYZ(0, 0, 12));
  const Plate_GtoCConstraint aG2(gp_XY(0, 0), aS1, aT1Fast, aS2, aT2Fast);
  ASSERT_EQ(aG2.NbPinpoints(), 5);
  for (int i = 2; i < 5; ++i)
    expectXYZ(aG2.PinpointAt(i).ImposedValue(), gp_XYZ(0, 0, anExpected[i]), 1e-14);
}

TEST(Plate_FreeGtoCConstraint, FirstOrderPairAndItsDegenerateCases)
{
  const Plate_D1 aS(gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0));
  const Plate_D1 aT(gp_XYZ(1, 0, 0.5), gp_XYZ(0, 1, 0));
  const gp_XYZ   aNT = aT.Du.Crossed(aT.Dv).Normalized();
  const Plate_FreeGtoCConstraint aC(gp_XY(0.1, 0.2), aS, aT, 1.0, 0);
  ASSERT_EQ(aC.NbPinpoints(), 0);
  ASSERT_EQ(aC.NbScalarConstraints(), 2);
  const Plate_LinearScalarConstraint& aU = aC.ScalarConstraintAt(0);
  expectXYZ(aU.CoefficientMatrix()(1, 1), aNT);
  expectXYZ(aU.PinpointArray()(1).ImposedValue(), -aS.Du, 0.0);
  EXPECT_EQ(aC.ScalarConstraintAt(1).PinpointArray()(1).OrderInV(), 1);
  EXPECT_THROW(aC.ScalarConstraintAt(2), Standard_OutOfRange);
  EXPECT_THROW(aC.PinpointAt(0), Standard_OutOfRange);

  // S with parallel tangents: the pair at full load, nothing at half load.
  const Plate_D1 aBad(gp_XYZ(1, 0, 0), gp_XYZ(2, 0, 0));
  EXPECT_EQ(Plate_FreeGtoCConstraint(gp_XY(0, 0), aBad, aT, 1.0, 0).NbScalarConstraints(), 2);
  EXPECT_EQ(Plate_FreeGtoCConstraint(gp_XY(0, 0), aBad, aT, 0.5, 0).NbScalarConstraints(), 0);

  // Normals 89.5 degrees apart: G2 keeps the first-order pair only.
  const double   aA = 89.5 * M_PI / 180.0;
  const Plate_D1 aSteep(gp_XYZ(std::cos(aA), 0, std::sin(aA)), gp_XYZ(0, 1, 0));
  const Plate_D2 aZero2(THE_ZERO, THE_ZERO, THE_ZERO);
  const Plate_FreeGtoCConstraint aG2(gp_XY(0, 0), aS, aSteep, aZero2, aZero2, 1.0, 0);
  EXPECT_EQ(aG2.NbPinpoints(), 0);
  EXPECT_EQ(aG2.NbScalarConstraints(), 2);
}

TEST(Plate_FreeGtoCConstraint, HigherOrdersAlongTheTargetNormal)
{
  const Plate_D1 aS1(gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0));
  const Plate_D2 aS2(gp_XYZ(0, 0, 1), THE_ZERO, THE_ZERO);
  const Plate_D3 aS3(THE_ZERO, gp_XYZ(0, 0, 1), THE_ZERO, THE_ZERO);
  const Plate_D2 aT2(gp_XYZ(0, 0, 2), gp_XYZ(0, 0, -1), gp_XYZ(0, 0, 3));
  const Plate_D3 aT3(gp_XYZ(0, 0, 6), gp_XYZ(0, 0, 1), gp_XYZ(0, 0, 0), gp_XYZ(0, 0, -2));
  // Same tangent planes: no rotation, lambda times each difference of the
  // highest order along n_T, the lower orders imposed whole.
  const Plate_FreeGtoCConstraint aG2(gp_XY(0, 0), aS1, aS1, aS2, aT2, 0.5, 0);
  ASSERT_EQ(aG2.NbPinpoints(), 2);
  ASSERT_EQ(aG2.NbScalarConstraints(), 3);
  const double aHalf[3] = {0.5, -0.5, 1.5};
  for (int i = 0; i < 3; ++i)
  {
    expectXYZ(aG2.ScalarConstraintAt(i).PinpointArray()(1).ImposedValue(), gp_XYZ(0, 0, aHalf[i]), 1e-14);
    expectXYZ(aG2.ScalarConstraintAt(i).CoefficientMatrix()(1, 1), gp_XYZ(0, 0, 1), 1e-15);
  }
  const Plate_FreeGtoCConstraint aG3(gp_XY(0, 0), aS1, aS1, aS2, aT2, aS3, aT3, 1.0, 0);
  ASSERT_EQ(aG3.NbPinpoints(), 5);
  ASSERT_EQ(aG3.NbScalarConstraints(), 4);
  const double aSecond[3] = {1, -1, 3}, aThird[4] = {6, 0, 0, -2};
  for (int i = 0; i < 3; ++i)
    expectXYZ(aG3.PinpointAt(2 + i).ImposedValue(), gp_XYZ(0, 0, aSecond[i]), 1e-14);
  for (int i = 0; i < 4; ++i)
  {
    const Plate_PinpointConstraint& aP = aG3.ScalarConstraintAt(i).PinpointArray()(1);
    expectXYZ(aP.ImposedValue(), gp_XYZ(0, 0, aThird[i]), 1e-14);
    EXPECT_EQ(aP.OrderInU() + aP.OrderInV(), 3);
  }
}

// The contact rotation with lambda = 0.5 turns the target normal half-way
// towards the normal of S: for normals 0.3 rad apart, to 0.15 rad from it
// on the same side.
TEST(Plate_FreeGtoCConstraint, ContactRotationTurnsTheFractionOneMinusLoad)
{
  const Plate_D1 aS(gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0));
  const Plate_D1 aT(gp_XYZ(1, 0, std::tan(0.3)), gp_XYZ(0, 1, 0));
  struct Case
  {
    double load;
    double angle; // expected angle of the coefficient from N0, towards -x
  };
  for (const Case& aCase : {Case{0.5, 0.15}, Case{0.25, 0.075}, Case{1.0, 0.3}})
  {
    const Plate_FreeGtoCConstraint aC(gp_XY(0, 0), aS, aT, aCase.load, 0);
    ASSERT_EQ(aC.NbScalarConstraints(), 2);
    for (int i = 0; i < 2; ++i)
      expectXYZ(aC.ScalarConstraintAt(i).CoefficientMatrix()(1, 1),
                gp_XYZ(-std::sin(aCase.angle), 0, std::cos(aCase.angle)), 1e-14);
  }
}

TEST(Plate_FreeGtoCConstraint, ContactRotationOfAgreeingOrOpposedNormals)
{
  const Plate_D1 aS(gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0));
  // Equal normals: no turn, and no failure.
  const Plate_FreeGtoCConstraint anEqual(gp_XY(0, 0), aS, aS, 0.5, 0);
  ASSERT_EQ(anEqual.NbScalarConstraints(), 2);
  expectXYZ(anEqual.ScalarConstraintAt(0).CoefficientMatrix()(1, 1), gp_XYZ(0, 0, 1), 0.0);
  // Normals 1e-6 rad apart end 0.5e-6 rad apart.
  const Plate_D1 aNear(gp_XYZ(1, 0, std::tan(1e-6)), gp_XYZ(0, 1, 0));
  const gp_XYZ   aN = Plate_FreeGtoCConstraint(gp_XY(0, 0), aS, aNear, 0.5, 0).ScalarConstraintAt(0).CoefficientMatrix()(1, 1);
  EXPECT_NEAR(std::atan2(-aN.X(), aN.Z()), 0.5e-6, 1e-12);

  // Nearly opposite normals (0.005 rad from opposite): with o = 0 the
  // target normal is taken on the side of S; a prescribed side that makes
  // them opposite stops, whatever the size of o.
  const Plate_D1 anOpp(gp_XYZ(1, 0, std::tan(0.005)), gp_XYZ(0, -1, 0));
  EXPECT_EQ(Plate_FreeGtoCConstraint(gp_XY(0, 0), aS, anOpp, 0.5, 0).NbScalarConstraints(), 2);
  EXPECT_EQ(Plate_FreeGtoCConstraint(gp_XY(0, 0), aS, anOpp, 0.5, 1).NbScalarConstraints(), 0);
  EXPECT_EQ(Plate_FreeGtoCConstraint(gp_XY(0, 0), aS, anOpp, 0.5, 200).NbScalarConstraints(), 0);
  EXPECT_EQ(Plate_FreeGtoCConstraint(gp_XY(0, 0), aS, anOpp, 0.5, -200).NbScalarConstraints(), 2);
}
