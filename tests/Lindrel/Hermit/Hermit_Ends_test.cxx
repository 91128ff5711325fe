// Hermite correction of rational weights: the returned law h makes h w equal
// 1 with zero derivative at both ends and stays positive.

#include <Hermit.hxx>
#include <Standard_DimensionError.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

namespace
{
// A rational cubic Bezier curve on [0, 1] with the given weights.
Handle(Geom_BSplineCurve) cubic(const double w1, const double w2, const double w3, const double w4)
{
  TColgp_Array1OfPnt      aPoles(1, 4);
  TColStd_Array1OfReal    aWeights(1, 4), aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  for (int i = 1; i <= 4; ++i)
  {
    aPoles(i) = gp_Pnt(i, i * i, 0.0);
  }
  aWeights(1) = w1;
  aWeights(2) = w2;
  aWeights(3) = w3;
  aWeights(4) = w4;
  aKnots(1)   = 0.0;
  aKnots(2)   = 1.0;
  aMults(1) = aMults(2) = 4;
  return new Geom_BSplineCurve(aPoles, aWeights, aKnots, aMults, 3);
}

// Value and derivative of the weight function of a cubic Bezier at 0 and 1.
void weightEnds(const double w[4], double& w0, double& dw0, double& w1, double& dw1)
{
  w0  = w[0];
  dw0 = 3.0 * (w[1] - w[0]);
  w1  = w[3];
  dw1 = 3.0 * (w[3] - w[2]);
}
} // namespace

TEST(HermitEnds, LawCancelsTheWeightAndItsDerivativeAtBothEnds)
{
  const double aCases[][4] = {{1, 2, 2, 1}, {1, 1.5, 3, 2}, {2, 1.5, 1, 1}};
  for (const auto& w : aCases)
  {
    Handle(Geom2d_BSplineCurve) aLaw;
    try
    {
      aLaw = Hermit::Solution(cubic(w[0], w[1], w[2], w[3]), 1e-6, 1e-6);
    }
    catch (const Standard_Failure& anError)
    {
      ADD_FAILURE() << w[0] << " " << w[1] << " " << w[2] << " " << w[3] << ": " << anError.GetMessageString();
      continue;
    }
    ASSERT_FALSE(aLaw.IsNull());
    EXPECT_EQ(aLaw->Degree(), 3);
    EXPECT_DOUBLE_EQ(aLaw->FirstParameter(), 0.0);
    EXPECT_DOUBLE_EQ(aLaw->LastParameter(), 1.0);
    double w0, dw0, w1, dw1;
    weightEnds(w, w0, dw0, w1, dw1);
    gp_Pnt2d P;
    gp_Vec2d V;
    aLaw->D1(0.0, P, V);
    EXPECT_NEAR(P.Y() * w0, 1.0, 1e-9) << w[1];
    EXPECT_NEAR(V.Y() * w0 + P.Y() * dw0, 0.0, 1e-9) << w[1];
    EXPECT_EQ(P.X(), 0.0);
    aLaw->D1(1.0, P, V);
    EXPECT_NEAR(P.Y() * w1, 1.0, 1e-9) << w[1];
    EXPECT_NEAR(V.Y() * w1 + P.Y() * dw1, 0.0, 1e-9) << w[1];
    for (int i = 0; i <= 50; ++i)
    {
      EXPECT_GT(aLaw->Value(i / 50.0).Y(), 0.0) << w[1];
    }
  }
  // Constant weights (the curve keeps them or becomes polynomial, weight
  // 1): the law is the reciprocal of the weight everywhere.
  const Handle(Geom_BSplineCurve)   aConstant = cubic(2, 2, 2, 2);
  const Handle(Geom2d_BSplineCurve) aFlat     = Hermit::Solution(aConstant, 1e-6, 1e-6);
  for (int i = 1; i <= aFlat->NbPoles(); ++i)
  {
    EXPECT_NEAR(aFlat->Pole(i).Y(), 1.0 / aConstant->Weight(1), 1e-15);
  }
}

TEST(HermitEnds, KnotsTooCloseToTheEndsAndSolutionbis)
{
  // Weights (1, 2, 2, 1): 1/w has the Bernstein values (1, 0, 0, 1) and is
  // split in the middle, closer to the ends than a knot tolerance of 0.6.
  EXPECT_THROW(Hermit::Solution(cubic(1, 2, 2, 1), 1e-6, 0.6), Standard_DimensionError);
  // Constant weights: no upper value is found, Knotmax keeps its value.
  double aMin = -3.0, aMax = -4.0;
  Hermit::Solutionbis(cubic(2, 2, 2, 2), aMin, aMax, 1e-6, 1e-6);
  EXPECT_EQ(aMax, -4.0);
  EXPECT_EQ(aMin, 1.0);
  aMin = -3.0;
  aMax = -4.0;
  Hermit::Solutionbis(cubic(1, 2, 2, 1), aMin, aMax, 1e-6, 1e-6);
  EXPECT_GT(aMin, 0.0);
  EXPECT_LT(aMin, 1.0);
}
