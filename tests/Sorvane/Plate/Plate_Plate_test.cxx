// The plate solver: interpolation against a polyharmonic spline solved
// independently here, derivatives against finite differences, affine
// reproduction, linear and scalar constraints, boxes far from the origin,
// the statuses of failed solves, copying and the polynomial part.
#include <Plate_FreeGtoCConstraint.hxx>
#include <Plate_GlobalTranslationConstraint.hxx>
#include <Plate_LineConstraint.hxx>
#include <Plate_LinearXYZConstraint.hxx>
#include <Plate_PlaneConstraint.hxx>
#include <Plate_Plate.hxx>
#include <Plate_SampledCurveConstraint.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
void expectXYZ(const gp_XYZ& theA, const gp_XYZ& theB, const double theTol)
{
  EXPECT_NEAR(theA.X(), theB.X(), theTol);
  EXPECT_NEAR(theA.Y(), theB.Y(), theTol);
  EXPECT_NEAR(theA.Z(), theB.Z(), theTol);
}

// An independent polyharmonic interpolant of order m through scalar values
// at points, in raw coordinates: s(x) = sum c_i K(x - x_i) + sum d_k x^e y^f,
// K = R^(m-1) ln R, solved by Gaussian elimination with partial pivoting.
class ReferenceSpline
{
public:
  ReferenceSpline(const std::vector<gp_XY>& thePts, const std::vector<double>& theValues, const int theOrder)
      : myPts(thePts), myM(theOrder)
  {
    for (int e = 0; e < myM; ++e)
      for (int f = 0; f < myM - e; ++f)
        myMono.push_back({e, f});
    const int aN = static_cast<int>(myPts.size()), aK = static_cast<int>(myMono.size()), aD = aN + aK;
    std::vector<std::vector<double>> anA(aD, std::vector<double>(aD + 1, 0.0));
    for (int i = 0; i < aN; ++i)
    {
      for (int j = 0; j < aN; ++j)
        anA[i][j] = kernel(myPts[i] - myPts[j]);
      for (int k = 0; k < aK; ++k)
        anA[i][aN + k] = anA[aN + k][i] = mono(k, myPts[i]);
      anA[i][aD] = theValues[i];
    }
    for (int c = 0; c < aD; ++c)
    {
      int aP = c;
      for (int r = c + 1; r < aD; ++r)
        if (std::fabs(anA[r][c]) > std::fabs(anA[aP][c]))
          aP = r;
      std::swap(anA[c], anA[aP]);
      for (int r = c + 1; r < aD; ++r)
      {
        const double aF = anA[r][c] / anA[c][c];
        for (int j = c; j <= aD; ++j)
          anA[r][j] -= aF * anA[c][j];
      }
    }
    myX.assign(aD, 0.0);
    for (int r = aD - 1; r >= 0; --r)
    {
      double aS = anA[r][aD];
      for (int j = r + 1; j < aD; ++j)
        aS -= anA[r][j] * myX[j];
      myX[r] = aS / anA[r][r];
    }
  }

  double operator()(const gp_XY& theP) const
  {
    const int aN = static_cast<int>(myPts.size());
    double    aS = 0.0;
    for (int i = 0; i < aN; ++i)
      aS += myX[i] * kernel(theP - myPts[i]);
    for (std::size_t k = 0; k < myMono.size(); ++k)
      aS += myX[aN + k] * mono(static_cast<int>(k), theP);
    return aS;
  }

private:
  double kernel(const gp_XY& theD) const
  {
    const double aR = theD.SquareModulus();
    return aR < 1e-300 ? 0.0 : std::pow(aR, myM - 1) * std::log(aR);
  }
  double mono(const int theK, const gp_XY& theP) const
  {
    return std::pow(theP.X(), myMono[theK].first) * std::pow(theP.Y(), myMono[theK].second);
  }

  std::vector<gp_XY>               myPts;
  int                              myM;
  std::vector<std::pair<int, int>> myMono;
  std::vector<double>              myX;
};

double waves(const gp_XY& theP)
{
  return std::sin(3.0 * theP.X()) * std::cos(2.0 * theP.Y());
}

// The grid u = i/5, v = j/theNbV (i = 0..5, j = 0..theNbV).
std::vector<gp_XY> grid(const int theNbV)
{
  std::vector<gp_XY> aPts;
  for (int i = 0; i <= 5; ++i)
    for (int j = 0; j <= theNbV; ++j)
      aPts.push_back(gp_XY(i / 5.0, j / double(theNbV)));
  return aPts;
}
} // namespace

TEST(Plate_Plate, InterpolationAgreesWithAnIndependentSpline)
{
  // A square box (equal half ranges): the interpolant does not depend on
  // the scaling of the parameters.
  const std::vector<gp_XY> aPts = {gp_XY(0, 0),     gp_XY(2, 0),   gp_XY(0, 2),   gp_XY(2, 2),
                                   gp_XY(0.7, 1.1), gp_XY(1.5, 0.4), gp_XY(0.3, 1.8), gp_XY(1.2, 1.6)};
  std::vector<double>      aVal;
  for (const gp_XY& aP : aPts)
    aVal.push_back(std::exp(0.3 * aP.X()) - aP.Y() * aP.Y());
  for (const int anOrder : {2, 3})
  {
    Plate_Plate aPlate;
    for (std::size_t i = 0; i < aPts.size(); ++i)
      aPlate.Load(Plate_PinpointConstraint(aPts[i], gp_XYZ(aVal[i], -aVal[i], 2.0 * aVal[i]), 0, 0));
    aPlate.SolveTI(anOrder, 1.0);
    ASSERT_TRUE(aPlate.IsDone());
    for (std::size_t i = 0; i < aPts.size(); ++i)
      expectXYZ(aPlate.Evaluate(aPts[i]), gp_XYZ(aVal[i], -aVal[i], 2.0 * aVal[i]), 1e-10);
    const ReferenceSpline aRef(aPts, aVal, anOrder);
    for (const gp_XY& aQ : {gp_XY(1, 1), gp_XY(0.1, 1.9), gp_XY(1.9, 0.5), gp_XY(2.5, -0.5)})
    {
      const gp_XYZ aF = aPlate.Evaluate(aQ);
      EXPECT_NEAR(aF.X(), aRef(aQ), 1e-9) << anOrder;
      EXPECT_NEAR(aF.Z(), 2.0 * aRef(aQ), 2e-9) << anOrder;
    }
  }
}

TEST(Plate_Plate, BoxesFarFromTheOriginKeepTheirAccuracy)
{
  // Order 6 on a 6 x 6 grid (unisolvent for the polynomials of degree 5):
  // on [100, 101]^2 the plate is the interpolant on [0, 1]^2, shifted.
  // The 6 x 5 grid is not unisolvent (the product of (v - j/4) vanishes on
  // it), but still meets its values, with the interpolant's value where
  // that product is 0.
  for (const int aNbV : {5, 4})
  {
    const std::vector<gp_XY> aPts = grid(aNbV);
    std::vector<double>      aVal;
    for (const gp_XY& aP : aPts)
      aVal.push_back(waves(aP));
    const ReferenceSpline aRef(aPts, aVal, 6);
    if (aNbV == 4)
    {
      EXPECT_NEAR(aRef(gp_XY(0.5, 0.5)), 0.5390589721, 1e-9);
    }
    for (const double aShift : {0.0, 100.0})
    {
      Plate_Plate aPlate;
      for (std::size_t i = 0; i < aPts.size(); ++i)
        aPlate.Load(Plate_PinpointConstraint(aPts[i] + gp_XY(aShift, aShift), gp_XYZ(0, 0, aVal[i]), 0, 0));
      aPlate.SolveTI(6, 1.0);
      ASSERT_TRUE(aPlate.IsDone());
      double aResidual = 0.0;
      for (std::size_t i = 0; i < aPts.size(); ++i)
        aResidual = std::fmax(aResidual, std::fabs(aPlate.Evaluate(aPts[i] + gp_XY(aShift, aShift)).Z() - aVal[i]));
      EXPECT_LT(aResidual, 1e-10) << aNbV << " " << aShift;
      for (const gp_XY& aQ : {gp_XY(0.5, 0.5), gp_XY(0.13, 0.91), gp_XY(0.77, 0.3)})
        if (aNbV == 5 || aQ.Y() == 0.5)
        {
          EXPECT_NEAR(aPlate.Evaluate(aQ + gp_XY(aShift, aShift)).Z(), aRef(aQ), 1e-9) << aNbV << " " << aShift;
        }
    }
  }
}

TEST(Plate_Plate, PolynomialPartInUnscaledParameters)
{
  // A box centred at (11, 0): the expansion about the centre is undone.
  Plate_Plate aPlate;
  for (int i = 0; i <= 2; ++i)
    for (int j = 0; j <= 2; ++j)
    {
      const gp_XY aP(10.0 + i, -1.0 + j);
      aPlate.Load(Plate_PinpointConstraint(aP, gp_XYZ(waves(aP), i * j, 1.0), 0, 0));
    }
  Handle(TColgp_HArray2OfXYZ) aCoefs;
  EXPECT_THROW(aPlate.CoefPol(aCoefs), StdFail_NotDone);
  aPlate.SolveTI(3, 1.0);
  ASSERT_TRUE(aPlate.IsDone());
  aPlate.CoefPol(aCoefs);
  ASSERT_EQ(aCoefs->UpperRow(), 2);
  aPlate.SetPolynomialPartOnly(Standard_True);
  for (const gp_XY& aQ : {gp_XY(10.5, 0.3), gp_XY(11.7, -0.8)})
  {
    gp_XYZ aSum(0, 0, 0);
    for (int e = 0; e < 3; ++e)
      for (int f = 0; f < 3; ++f)
      {
        if (e + f >= 3)
          expectXYZ(aCoefs->Value(e, f), gp_XYZ(0, 0, 0), 0.0);
        aSum += aCoefs->Value(e, f) * (std::pow(aQ.X(), e) * std::pow(aQ.Y(), f));
      }
    expectXYZ(aPlate.Evaluate(aQ), aSum, 1e-9);
  }
  // The constant target gives the constant polynomial: Z part is 1.
  EXPECT_NEAR(aPlate.Evaluate(gp_XY(3.0, 4.0)).Z(), 1.0, 1e-9);
}

TEST(Plate_Plate, DerivativeConstraintsAndDerivativesOfTheFunction)
{
  Plate_Plate aPlate;
  for (int i = 0; i <= 2; ++i)
    for (int j = 0; j <= 2; ++j)
      aPlate.Load(Plate_PinpointConstraint(gp_XY(i * 0.5, j * 0.5), gp_XYZ(i, j, i * j), 0, 0));
  struct D
  {
    gp_XY  p;
    int    iu, iv;
    gp_XYZ v;
  };
  const D aDs[] = {{gp_XY(0.5, 0.5), 1, 0, gp_XYZ(1, 2, 3)},   {gp_XY(0.5, 0.5), 0, 1, gp_XYZ(-1, 0, 1)},
                   {gp_XY(0.25, 0.75), 1, 1, gp_XYZ(0, 5, 0)}, {gp_XY(0.75, 0.25), 2, 0, gp_XYZ(2, 0, -2)},
                   {gp_XY(0.3, 0.3), 3, 0, gp_XYZ(0, 0, 7)},   {gp_XY(0.8, 0.6), 1, 2, gp_XYZ(4, 0, 0)}};
  for (const D& aD : aDs)
    aPlate.Load(Plate_PinpointConstraint(aD.p, aD.v, aD.iu, aD.iv));
  aPlate.SolveTI(5, 1.0);
  ASSERT_TRUE(aPlate.IsDone());
  EXPECT_EQ(aPlate.Continuity(), 2 * 5 - 3 - 3);
  for (const D& aD : aDs)
    expectXYZ(aPlate.EvaluateDerivative(aD.p, aD.iu, aD.iv), aD.v, 1e-8);

  // Each derivative against a central difference of the one below it.
  const double h = 1e-5;
  for (const gp_XY& aQ : {gp_XY(0.61, 0.37), gp_XY(0.1, 0.9)})
    for (int n = 1; n <= 3; ++n)
      for (int iu = 0; iu <= n; ++iu)
      {
        const int    iv   = n - iu;
        const gp_XYZ aDer = aPlate.EvaluateDerivative(aQ, iu, iv);
        const gp_XYZ aFD  = iu > 0 ? (aPlate.EvaluateDerivative(aQ + gp_XY(h, 0), iu - 1, iv)
                                      - aPlate.EvaluateDerivative(aQ - gp_XY(h, 0), iu - 1, iv))
                                       / (2 * h)
                                   : (aPlate.EvaluateDerivative(aQ + gp_XY(0, h), iu, iv - 1)
                                      - aPlate.EvaluateDerivative(aQ - gp_XY(0, h), iu, iv - 1))
                                       / (2 * h);
        expectXYZ(aDer, aFD, 1e-5 * (1.0 + aDer.Modulus()));
      }
  expectXYZ(aPlate.EvaluateDerivative(gp_XY(0.2, 0.4), 0, 0), aPlate.Evaluate(gp_XY(0.2, 0.4)), 0.0);
}

TEST(Plate_Plate, KernelDerivativesBeyondTheProvidedOnesAreRefused)
{
  // Terms of order 4 would need kernel derivatives of order 8: not solved.
  Plate_Plate aPlate;
  for (int i = 0; i <= 5; ++i)
    for (int j = 0; j <= 5; ++j)
      aPlate.Load(Plate_PinpointConstraint(gp_XY(0.2 * i, 0.2 * j), gp_XYZ(0, 0, 0), 0, 0));
  Plate_Plate aWithFourth(aPlate);
  aWithFourth.Load(Plate_PinpointConstraint(gp_XY(0.3, 0.5), gp_XYZ(0, 0, 1), 4, 0));
  aWithFourth.Load(Plate_PinpointConstraint(gp_XY(0.7, 0.5), gp_XYZ(0, 0, 1), 4, 0));
  aWithFourth.SolveTI(6, 1.0);
  EXPECT_FALSE(aWithFourth.IsDone());

  // Order 3 terms solve; evaluating their fourth derivative in u needs the
  // pair (7, 0), and raises, while (1, 3) needs (4, 3) and is provided.
  aPlate.Load(Plate_PinpointConstraint(gp_XY(0.3, 0.5), gp_XYZ(0, 0, 1), 3, 0));
  aPlate.SolveTI(6, 1.0);
  ASSERT_TRUE(aPlate.IsDone());
  EXPECT_THROW(aPlate.EvaluateDerivative(gp_XY(0.4, 0.4), 4, 0), Standard_DomainError);
  EXPECT_NO_THROW(aPlate.EvaluateDerivative(gp_XY(0.4, 0.4), 1, 3));
  aPlate.SetPolynomialPartOnly(Standard_True);
  EXPECT_NO_THROW(aPlate.EvaluateDerivative(gp_XY(0.4, 0.4), 4, 0));

  // Negative orders name no derivative.
  Plate_Plate aNegative;
  aNegative.Load(Plate_PinpointConstraint(gp_XY(0, 0), gp_XYZ(0, 0, 0), 0, 0));
  aNegative.Load(Plate_PinpointConstraint(gp_XY(1, 1), gp_XYZ(0, 0, 0), -1, 0));
  aNegative.SolveTI(3, 1.0);
  EXPECT_FALSE(aNegative.IsDone());
}

TEST(Plate_Plate, AffineDataGiveTheAffineFunction)
{
  auto anAffine = [](const gp_XY& theP) {
    return gp_XYZ(1 + 2 * theP.X() - theP.Y(), 3 * theP.Y(), -theP.X() + 0.5);
  };
  // Pinpoints.
  Plate_Plate aPlate;
  for (const gp_XY& aP : {gp_XY(0, 0), gp_XY(3, 0), gp_XY(0, 1), gp_XY(2, 1), gp_XY(1, 0.4)})
    aPlate.Load(Plate_PinpointConstraint(aP, anAffine(aP), 0, 0));
  aPlate.SolveTI(2, 1.0);
  ASSERT_TRUE(aPlate.IsDone());
  for (const gp_XY& aQ : {gp_XY(1.5, 0.5), gp_XY(-2, 4), gp_XY(10, -3)})
  {
    expectXYZ(aPlate.Evaluate(aQ), anAffine(aQ), 1e-9);
    expectXYZ(aPlate.EvaluateDerivative(aQ, 1, 0), gp_XYZ(2, 0, -1), 1e-9);
    expectXYZ(aPlate.EvaluateDerivative(aQ, 0, 2), gp_XYZ(0, 0, 0), 1e-9);
  }
  // A sampled curve of affine samples, averaged in fewer rows, and two
  // pinpoints off the curve: still the affine function, at order 3 too.
  Plate_SequenceOfPinpointConstraint aSamples;
  for (int j = 0; j < 6; ++j)
  {
    const gp_XY aP(0.4 * j, 0.1 * j * j);
    aSamples.Append(Plate_PinpointConstraint(aP, anAffine(aP), 0, 0));
  }
  Plate_Plate aCurve;
  aCurve.Load(Plate_SampledCurveConstraint(aSamples, 6));
  aCurve.Load(Plate_PinpointConstraint(gp_XY(0, 3), anAffine(gp_XY(0, 3)), 0, 0));
  aCurve.Load(Plate_PinpointConstraint(gp_XY(2, -1), anAffine(gp_XY(2, -1)), 0, 0));
  aCurve.SolveTI(3, 1.0);
  ASSERT_TRUE(aCurve.IsDone());
  for (const gp_XY& aQ : {gp_XY(1.5, 0.5), gp_XY(-1, 2)})
    expectXYZ(aCurve.Evaluate(aQ), anAffine(aQ), 1e-8);
}

TEST(Plate_Plate, OnlyLinearConstraintsAreSolved)
{
  // F equal at three points and fixed at the first by a one-term linear
  // constraint: the constant function, with no pinpoint constraint at all.
  TColgp_SequenceOfXY aPts;
  aPts.Append(gp_XY(0, 0));
  aPts.Append(gp_XY(1, 0));
  aPts.Append(gp_XY(0, 1));
  Plate_Array1OfPinpointConstraint aFix(1, 1);
  aFix(1) = Plate_PinpointConstraint(gp_XY(0, 0), gp_XYZ(1, 2, 3), 0, 0);
  TColStd_Array1OfReal anOne(1, 1);
  anOne(1) = 1.0;
  Plate_Plate aPlate;
  aPlate.Load(Plate_GlobalTranslationConstraint(aPts));
  aPlate.Load(Plate_LinearXYZConstraint(aFix, anOne));
  Standard_Real aU0, aU1, aV0, aV1;
  aPlate.UVBox(aU0, aU1, aV0, aV1);
  EXPECT_EQ(aU0, 0.0);
  EXPECT_EQ(aU1, 1.0);
  EXPECT_EQ(aV1, 1.0);
  ASSERT_NO_THROW(aPlate.SolveTI(2, 1.0));
  ASSERT_TRUE(aPlate.IsDone());
  for (const gp_XY& aQ : {gp_XY(1, 0), gp_XY(0.3, 0.7), gp_XY(-2, 5)})
    expectXYZ(aPlate.Evaluate(aQ), gp_XYZ(1, 2, 3), 1e-9);
  EXPECT_THROW(Plate_Plate().UVBox(aU0, aU1, aV0, aV1), Standard_OutOfRange);
}

TEST(Plate_Plate, ScalarConstraintsOnPlanesLinesAndTangents)
{
  Plate_Plate aPlate;
  for (const gp_XY& aP : {gp_XY(0, 0), gp_XY(1, 0), gp_XY(0, 1), gp_XY(1, 1)})
    aPlate.Load(Plate_PinpointConstraint(aP, gp_XYZ(0, 0, 0), 0, 0));
  const gp_Dir aDir(1, 1, 1);
  aPlate.Load(Plate_PlaneConstraint(gp_XY(0.5, 0.5), gp_Pln(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)), 0, 0));
  aPlate.Load(Plate_LineConstraint(gp_XY(0.25, 0.75), gp_Lin(gp_Pnt(1, 1, 1), aDir), 0, 0));
  // Tangency with a tilted plane at (0.75, 0.25), for the surface z = 0.
  const Plate_D1 aS(gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0));
  const Plate_D1 aT(gp_XYZ(1, 0, 0.4), gp_XYZ(0, 1, -0.2));
  aPlate.Load(Plate_FreeGtoCConstraint(gp_XY(0.75, 0.25), aS, aT, 1.0, 0));
  aPlate.SolveTI(3, 1.0);
  ASSERT_TRUE(aPlate.IsDone());
  for (const gp_XY& aP : {gp_XY(0, 0), gp_XY(1, 0), gp_XY(0, 1), gp_XY(1, 1)})
    expectXYZ(aPlate.Evaluate(aP), gp_XYZ(0, 0, 0), 1e-10);
  EXPECT_NEAR(aPlate.Evaluate(gp_XY(0.5, 0.5)).Z(), 1.0, 1e-10);
  const gp_XYZ anOff = aPlate.Evaluate(gp_XY(0.25, 0.75)) - gp_XYZ(1, 1, 1);
  EXPECT_NEAR(anOff.Crossed(aDir.XYZ()).Modulus(), 0.0, 1e-10);
  const gp_XYZ aNT = aT.Du.Crossed(aT.Dv).Normalized();
  EXPECT_NEAR((aS.Du + aPlate.EvaluateDerivative(gp_XY(0.75, 0.25), 1, 0)).Dot(aNT), 0.0, 1e-10);
  EXPECT_NEAR((aS.Dv + aPlate.EvaluateDerivative(gp_XY(0.75, 0.25), 0, 1)).Dot(aNT), 0.0, 1e-10);
}

TEST(Plate_Plate, StatusesOfSolvesThatCannotProceed)
{
  auto aLoaded = []() {
    Plate_Plate aPlate;
    for (const gp_XY& aP : {gp_XY(0, 0), gp_XY(1, 0), gp_XY(0, 1), gp_XY(1, 1)})
      aPlate.Load(Plate_PinpointConstraint(aP, gp_XYZ(aP.X(), aP.Y(), 1), 0, 0));
    return aPlate;
  };
  struct Case
  {
    int    order;
    double anisotropy;
    bool   done;
  };
  for (const Case& aCase : {Case{1, 1.0, false}, Case{10, 1.0, false}, Case{2, 1e-6, true}, Case{2, 1e6, true},
                            Case{2, 0.99e-6, false}, Case{2, 1.01e6, false}, Case{9, 1.0, true},
                            Case{2, 0.0, false}, Case{2, -1.0, false},
                            Case{2, std::numeric_limits<double>::quiet_NaN(), false}})
  {
    Plate_Plate aPlate = aLoaded();
    aPlate.SolveTI(aCase.order, aCase.anisotropy);
    EXPECT_EQ(aPlate.IsDone(), aCase.done) << aCase.order << " " << aCase.anisotropy;
    EXPECT_EQ(aPlate.Continuity(), 2 * aCase.order - 3);
  }
  Plate_Plate anEmpty;
  anEmpty.SolveTI(3, 1.0);
  EXPECT_FALSE(anEmpty.IsDone());

  // Contradictory values at one point: singular, reported.
  Plate_Plate aSingular;
  aSingular.Load(Plate_PinpointConstraint(gp_XY(0, 0), gp_XYZ(0, 0, 0), 0, 0));
  aSingular.Load(Plate_PinpointConstraint(gp_XY(0, 0), gp_XYZ(0, 0, 1), 0, 0));
  aSingular.Load(Plate_PinpointConstraint(gp_XY(1, 1), gp_XYZ(0, 0, 1), 0, 0));
  aSingular.SolveTI(2, 1.0);
  EXPECT_FALSE(aSingular.IsDone());
  expectXYZ(aSingular.Evaluate(gp_XY(0.5, 0.5)), gp_XYZ(0, 0, 0), 0.0);

  // Points at infinity or undefined: not done, nothing raised.
  for (const double aBad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
  {
    Plate_Plate aPlate = aLoaded();
    aPlate.Load(Plate_PinpointConstraint(gp_XY(aBad, 0.5), gp_XYZ(0, 0, 0), 0, 0));
    EXPECT_NO_THROW(aPlate.SolveTI(3, 1.0));
    EXPECT_FALSE(aPlate.IsDone());
  }
}

TEST(Plate_Plate, DegenerateBoxesAndCoincidentTerms)
{
  // A single point: the box is widened and the order-2 system, singular in
  // its monomial rows, is regularised.
  Plate_Plate aOne;
  aOne.Load(Plate_PinpointConstraint(gp_XY(3, 4), gp_XYZ(1, 2, 3), 0, 0));
  Standard_Real aU0, aU1, aV0, aV1;
  aOne.UVBox(aU0, aU1, aV0, aV1);
  EXPECT_NEAR(aU0, 3 - 5e-4, 1e-15);
  EXPECT_NEAR(aV1, 4 + 5e-4, 1e-15);
  aOne.SolveTI(2, 1.0);
  ASSERT_TRUE(aOne.IsDone());
  expectXYZ(aOne.Evaluate(gp_XY(3, 4)), gp_XYZ(1, 2, 3), 1e-9);

  // A value and a derivative at one point, points on a line (fewer
  // independent points than monomials): the constraints are still met.
  Plate_Plate aLine;
  aLine.Load(Plate_PinpointConstraint(gp_XY(0, 0), gp_XYZ(1, 0, 0), 0, 0));
  aLine.Load(Plate_PinpointConstraint(gp_XY(0, 0), gp_XYZ(0, 2, 0), 1, 0));
  aLine.Load(Plate_PinpointConstraint(gp_XY(1, 0), gp_XYZ(0, 0, 3), 0, 0));
  aLine.SolveTI(3, 1.0);
  ASSERT_TRUE(aLine.IsDone());
  expectXYZ(aLine.Evaluate(gp_XY(0, 0)), gp_XYZ(1, 0, 0), 1e-8);
  expectXYZ(aLine.EvaluateDerivative(gp_XY(0, 0), 1, 0), gp_XYZ(0, 2, 0), 1e-8);
  expectXYZ(aLine.Evaluate(gp_XY(1, 0)), gp_XYZ(0, 0, 3), 1e-8);
  TColgp_SequenceOfXY aSeq;
  aLine.UVConstraints(aSeq);
  ASSERT_EQ(aSeq.Length(), 2);
  EXPECT_EQ(aSeq(2).X(), 1.0);
}

TEST(Plate_Plate, LifecycleCopiesAndSelfAssignment)
{
  Plate_Plate aPlate;
  for (const gp_XY& aP : {gp_XY(0, 0), gp_XY(1, 0), gp_XY(0, 1)})
    aPlate.Load(Plate_PinpointConstraint(aP, gp_XYZ(1, aP.X(), aP.Y()), 0, 0));
  const Plate_Plate aNotDone(aPlate);
  EXPECT_FALSE(aNotDone.IsDone());
  aPlate.SolveTI(2, 1.0);
  ASSERT_TRUE(aPlate.IsDone());
  const gp_XY  aQ(0.3, 0.9);
  const gp_XYZ anExpected(1, 0.3, 0.9);
  expectXYZ(aPlate.Evaluate(aQ), anExpected, 1e-10);

  Plate_Plate aCopy(aPlate);
  aPlate = aPlate;
  expectXYZ(aPlate.Evaluate(aQ), anExpected, 1e-10);
  Plate_Plate anAssigned;
  anAssigned = aCopy;
  aCopy.Init();
  expectXYZ(anAssigned.Evaluate(aQ), anExpected, 1e-10);
  EXPECT_TRUE(aCopy.IsDone());
  expectXYZ(aCopy.Evaluate(aQ), gp_XYZ(0, 0, 0), 0.0);

  // Loading after a solve: not done, zero, until solved again.
  aPlate.Load(Plate_PinpointConstraint(gp_XY(1, 1), gp_XYZ(1, 1, 1), 0, 0));
  EXPECT_FALSE(aPlate.IsDone());
  expectXYZ(aPlate.Evaluate(aQ), gp_XYZ(0, 0, 0), 0.0);
  Handle(TColgp_HArray2OfXYZ) aCoefs;
  EXPECT_THROW(aPlate.CoefPol(aCoefs), StdFail_NotDone);
  aPlate.SolveTI(2, 1.0);
  expectXYZ(aPlate.Evaluate(aQ), anExpected, 1e-10);
  // A contact that produced no constraint is still a load.
  const Plate_D1 aFlat(gp_XYZ(1, 0, 0), gp_XYZ(2, 0, 0));
  aPlate.Load(Plate_FreeGtoCConstraint(gp_XY(0, 0), aFlat, aFlat, 1.0, 0));
  EXPECT_FALSE(aPlate.IsDone());
}
