// Fit-and-divide: the pieces and flags for functions whose fits are known
// (polynomials, a function with a jump), the flag over all pieces, and the
// rejected settings.
#include <Approx_FitAndDivide.hxx>
#include <Approx_FitAndDivide2d.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace
{
// One 3D point (f(u), 0, 0) or one 2D point (f(u), u) per parameter.
class Scalar : public AppCont_Function
{
public:
  Scalar(const bool the3d, const double theU0, const double theU1, std::function<double(double)> theF)
      : myU0(theU0), myU1(theU1), myF(std::move(theF))
  {
    myNbPnt   = the3d ? 1 : 0;
    myNbPnt2d = the3d ? 0 : 1;
  }
  double FirstParameter() const override { return myU0; }
  double LastParameter() const override { return myU1; }
  bool   Value(const double u, NCollection_Array1<gp_Pnt2d>& P2, NCollection_Array1<gp_Pnt>& P) const override
  {
    if (myNbPnt == 1)
      P(1) = gp_Pnt(myF(u), 0, 0);
    else
      P2(1) = gp_Pnt2d(myF(u), u);
    return true;
  }
  bool D1(const double, NCollection_Array1<gp_Vec2d>&, NCollection_Array1<gp_Vec>&) const override { return false; }

private:
  double                        myU0, myU1;
  std::function<double(double)> myF;
};

const AppParCurves_Constraint Pass = AppParCurves_ConstraintPass, None = AppParCurves_ConstraintNone;

template <class FD>
void expectChain(const FD& theFD, const double theU0, const double theU1)
{
  ASSERT_GE(theFD.NbMultiCurves(), 1);
  double aPrev = theU0;
  for (int i = 1; i <= theFD.NbMultiCurves(); ++i)
  {
    double f, l;
    theFD.Parameters(i, f, l);
    EXPECT_EQ(f, aPrev);
    EXPECT_GT(l, f);
    aPrev = l;
  }
  EXPECT_EQ(aPrev, theU1);
}
} // namespace

TEST(Approx_FitAndDivide, PolynomialFitsAtOnce)
{
  // A cubic fitted from degree 3: one piece over the whole range, exact.
  const Scalar        F(true, -1.0, 2.0, [](double u) { return u * u * u - u; });
  Approx_FitAndDivide aFD(F, 3, 8, 1e-9, 1e-9, Standard_True, Pass, Pass);
  EXPECT_TRUE(aFD.IsAllApproximated());
  EXPECT_TRUE(aFD.IsToleranceReached());
  ASSERT_EQ(aFD.NbMultiCurves(), 1);
  expectChain(aFD, -1.0, 2.0);
  const AppParCurves_MultiCurve MC = aFD.Value(1);
  EXPECT_EQ(MC.Degree(), 3);
  gp_Pnt P;
  MC.Value(1, 0.5, P); // u = 0.5
  EXPECT_NEAR(P.X(), -0.375, 1e-12);
  EXPECT_THROW(aFD.Value(2), Standard_OutOfRange);
  double a, b;
  EXPECT_THROW(aFD.Parameters(0, a, b), Standard_OutOfRange);
  EXPECT_THROW(aFD.Error(2, a, b), Standard_OutOfRange);
}

TEST(Approx_FitAndDivide, WithoutCuttingTheDegMaxFitIsKept)
{
  // sin(20 u) on [0, 1] is far from any polynomial of degree 4.
  const Scalar        F(false, 0.0, 1.0, [](double u) { return std::sin(20 * u); });
  Approx_FitAndDivide2d aFD(F, 2, 4, 1e-6, 1e-6, Standard_False, None, None);
  EXPECT_FALSE(aFD.IsAllApproximated());
  EXPECT_FALSE(aFD.IsToleranceReached());
  ASSERT_EQ(aFD.NbMultiCurves(), 1);
  EXPECT_EQ(aFD.Value(1).Degree(), 4);
  double e3, e2;
  aFD.Error(1, e3, e2);
  EXPECT_EQ(e3, 0.0);
  EXPECT_GT(e2, 1e-2);
  expectChain(aFD, 0.0, 1.0);
}

// A cusp sqrt|u - 0.3|: a polynomial fit of a range that touches 0.3 has
// an error of order sqrt(length), so the pieces there are taken at the
// shortest length outside the tolerance, while the pieces away from it fit.
// The tolerance flag covers every piece, not the last one only.
TEST(Approx_FitAndDivide, ToleranceFlagCoversEveryPiece)
{
  const Scalar        F(true, 0.0, 1.0, [](double u) { return std::sqrt(std::abs(u - 0.3)); });
  Approx_FitAndDivide aFD(F, 1, 3, 1e-4, 1e-4, Standard_True, None, None);
  EXPECT_TRUE(aFD.IsAllApproximated());
  EXPECT_FALSE(aFD.IsToleranceReached());
  expectChain(aFD, 0.0, 1.0);
  int    aNbOut = 0;
  double e3, e2, f, l;
  for (int i = 1; i <= aFD.NbMultiCurves(); ++i)
  {
    aFD.Error(i, e3, e2);
    aFD.Parameters(i, f, l);
    if (e3 > 1e-4)
    {
      ++aNbOut;
      EXPECT_LT(std::abs(0.5 * (f + l) - 0.3), 1e-3) << f << " " << l;
    }
  }
  EXPECT_GE(aNbOut, 1);
  // The last piece fits: a flag kept from the last piece alone would say
  // the tolerances were reached.
  aFD.Error(aFD.NbMultiCurves(), e3, e2);
  EXPECT_LE(e3, 1e-4);
}

TEST(Approx_FitAndDivide, DegenerateSettings)
{
  const Scalar        F(true, 0.0, 1.0, [](double u) { return std::exp(u); });
  Approx_FitAndDivide aLater(4, 2, 1e-6, 1e-6, Standard_True, None, None);
  EXPECT_FALSE(aLater.IsAllApproximated());
  EXPECT_FALSE(aLater.IsToleranceReached());
  EXPECT_EQ(aLater.NbMultiCurves(), 0);
  EXPECT_THROW(aLater.Perform(F), Standard_ConstructionError);
  EXPECT_EQ(aLater.NbMultiCurves(), 0);

  const double anInf = std::numeric_limits<double>::infinity();
  for (const auto& aRange : {std::make_pair(1.0, 1.0), std::make_pair(1.0, 0.0), std::make_pair(0.0, anInf)})
  {
    const Scalar G(true, aRange.first, aRange.second, [](double u) { return u; });
    EXPECT_THROW(Approx_FitAndDivide(G, 1, 3, 1e-6, 1e-6, Standard_True, None, None), Standard_ConstructionError);
  }

  // A zero tolerance: the cutting ends, the pieces still cover the range.
  Approx_FitAndDivide aZero(F, 3, 6, 0.0, 0.0, Standard_True, None, None);
  EXPECT_TRUE(aZero.IsAllApproximated());
  expectChain(aZero, 0.0, 1.0);

  // A maximum degree that leaves no free pole: the fixed-pole fit is the
  // piece, with errors of the largest double.
  Approx_FitAndDivide aNoFree(F, 1, 1, 1e-6, 1e-6, Standard_False, Pass, Pass);
  ASSERT_EQ(aNoFree.NbMultiCurves(), 1);
  double e3, e2;
  aNoFree.Error(1, e3, e2);
  EXPECT_EQ(e3, std::numeric_limits<double>::max());
  EXPECT_EQ(aNoFree.Value(1).NbPoles(), 2);
  aNoFree.SetDegrees(1, 3);
  aNoFree.SetTolerances(1.0, 1.0);
  aNoFree.Perform(F);
  EXPECT_TRUE(aNoFree.IsToleranceReached());
  EXPECT_EQ(aNoFree.NbMultiCurves(), 2);
  Approx_FitAndDivide aCutNoFree(F, 1, 1, 1e-6, 1e-6, Standard_True, Pass, Pass);
  expectChain(aCutNoFree, 0.0, 1.0);
  EXPECT_EQ(aCutNoFree.Value(1).NbPoles(), 2);
}
