// The Hermite law of a rational curve: h w = 1 with zero derivative at both
// ends of the curve's range, whatever that range is.

#include <BSplCLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Hermit.hxx>
#include <Standard_DimensionError.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace
{
// The weight function of a curve and its derivative at parameter u of the
// curve's own range.
void weightAt(const Handle(Geom_BSplineCurve)& theC, const double u, double& w, double& dw)
{
  TColStd_Array1OfReal aW(1, theC->NbPoles());
  theC->Weights(aW);
  BSplCLib::D1(u, 0, theC->Degree(), Standard_False, aW, nullptr, theC->KnotSequence(), nullptr, w, dw);
}

Handle(Geom_BSplineCurve) rational(const double a, const double b, std::initializer_list<double> theW)
{
  const int          n = static_cast<int>(theW.size());
  TColgp_Array1OfPnt aP(1, n);
  TColStd_Array1OfReal aW(1, n);
  int                i = 1;
  for (const double w : theW)
  {
    aP(i) = gp_Pnt(i, i * i, 0.0);
    aW(i) = w;
    ++i;
  }
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aK(1) = a;
  aK(2) = b;
  aM(1) = aM(2) = n;
  return new Geom_BSplineCurve(aP, aW, aK, aM, n - 1, Standard_False, Standard_False);
}
} // namespace

TEST(Hermit, LawCancelsTheWeightsAtBothEnds)
{
  // On [0, 1] and on [2.5, 5] (the law's [0, 1] mapped onto the range).
  for (const double a : {0.0, 2.5})
  {
    const double                      b = a == 0.0 ? 1.0 : 5.0;
    const Handle(Geom_BSplineCurve)   aC = rational(a, b, {0.5, 0.6, 0.45, 0.55});
    const Handle(Geom2d_BSplineCurve) aL = Hermit::Solution(aC, 1e-6, 1e-6);
    EXPECT_EQ(aL->FirstParameter(), 0.0);
    EXPECT_EQ(aL->LastParameter(), 1.0);
    EXPECT_LE(aL->Degree(), 3);
    for (const double t : {0.0, 1.0})
    {
      double w = 0.0, dw = 0.0;
      weightAt(aC, a + t * (b - a), w, dw);
      gp_Pnt2d aP;
      gp_Vec2d aV;
      aL->D1(t, aP, aV);
      EXPECT_EQ(aP.X(), 0.0);
      EXPECT_NEAR(aP.Y() * w, 1.0, 1e-12);
      // d(h w)/du = h' w / (b - a) + h w' = 0
      EXPECT_NEAR(aV.Y() / (b - a) * w + aP.Y() * dw, 0.0, 1e-12);
    }
    for (int i = 0; i <= 10; ++i)
      EXPECT_GT(aL->Value(i / 10.0).Y(), 0.0);
  }
}

TEST(Hermit, ConstantWeightsGiveAConstantLaw)
{
  const Handle(Geom_BSplineCurve)   aC = rational(0.0, 1.0, {2.0, 2.0, 2.0, 2.0});
  const Handle(Geom2d_BSplineCurve) aL = Hermit::Solution(aC, 1e-6, 1e-6);
  for (int i = 0; i <= 10; ++i)
    EXPECT_NEAR(aL->Value(i / 10.0).Y(), 0.5, 1e-15);

  // The plane form gives the same law.
  TColgp_Array1OfPnt2d aP(1, 4);
  TColStd_Array1OfReal aW(1, 4);
  for (int i = 1; i <= 4; ++i)
  {
    aP(i) = gp_Pnt2d(i, -i);
    aW(i) = 0.5 + 0.5 * i;
  }
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aK(1) = 0.0;
  aK(2) = 1.0;
  aM(1) = aM(2) = 4;
  const Handle(Geom2d_BSplineCurve) a2d = new Geom2d_BSplineCurve(aP, aW, aK, aM, 3);
  const Handle(Geom2d_BSplineCurve) aL2 = Hermit::Solution(a2d, 1e-6, 1e-6);
  const Handle(Geom2d_BSplineCurve) aL3 = Hermit::Solution(rational(0.0, 1.0, {1.0, 1.5, 2.0, 2.5}), 1e-6, 1e-6);
  for (int i = 0; i <= 10; ++i)
    EXPECT_NEAR(aL2->Value(i / 10.0).Y(), aL3->Value(i / 10.0).Y(), 1e-15);
}

TEST(Hermit, ImpossibleToleranceAndSolutionbis)
{
  // Weights whose reciprocal dips below zero in Bernstein form force a knot
  // inside; a knot tolerance of 0.6 cannot keep it away from both ends.
  const Handle(Geom_BSplineCurve) aC = rational(0.0, 1.0, {1.0, 8.0, 8.0, 1.0});
  EXPECT_NO_THROW(Hermit::Solution(aC, 1e-6, 1e-6));
  try
  {
    Hermit::Solution(aC, 1e-6, 0.6);
    ADD_FAILURE() << "no exception";
  }
  catch (const Standard_DimensionError& anE)
  {
    EXPECT_STREQ(anE.GetMessageString(), "Hermit Impossible Tolerance");
  }
  double aMin = -1.0, aMax = -1.0;
  Hermit::Solutionbis(aC, aMin, aMax, 1e-6, 1e-6);
  EXPECT_GT(aMin, 0.0);
  EXPECT_LT(aMin, 1.0);
  // Constant weights: no lower value found, Knotmin takes the end knot and
  // Knotmax keeps the caller's value.
  aMin = aMax = -1.0;
  Hermit::Solutionbis(rational(0.0, 1.0, {2.0, 2.0, 2.0, 2.0}), aMin, aMax, 1e-6, 1e-6);
  EXPECT_EQ(aMin, 1.0);
  EXPECT_EQ(aMax, -1.0);
}

TEST(Hermit, LawDoesNotDependOnTheKnotRange)
{
  // The same weights over [0, 1] and over [2.5, 5], with an inner knot at
  // the middle: the laws, both on [0, 1], are the same.
  const auto curve = [](const double a, const double b, std::initializer_list<double> theW) {
    const int            n = static_cast<int>(theW.size());
    TColgp_Array1OfPnt   aP(1, n);
    TColStd_Array1OfReal aW(1, n);
    int                  i = 1;
    for (const double w : theW)
    {
      aP(i) = gp_Pnt(i, 0.5 * i * i, 1.0);
      aW(i) = w;
      ++i;
    }
    TColStd_Array1OfReal    aK(1, 3);
    TColStd_Array1OfInteger aM(1, 3);
    aK(1) = a;
    aK(2) = 0.5 * (a + b);
    aK(3) = b;
    aM(1) = aM(3) = 4;
    aM(2) = 1;
    return Handle(Geom_BSplineCurve)(new Geom_BSplineCurve(aP, aW, aK, aM, 3));
  };
  for (const auto& aW : {std::vector<double>{1.0, 8.0, 9.0, 8.0, 1.0}, std::vector<double>{0.5, 0.7, 3.0, 6.0, 2.0},
                         std::vector<double>{2.0, 1.0, 0.5, 1.5, 4.0}})
  {
    const Handle(Geom_BSplineCurve) aC01 = curve(0.0, 1.0, {aW[0], aW[1], aW[2], aW[3], aW[4]});
    const Handle(Geom_BSplineCurve) aC25 = curve(2.5, 5.0, {aW[0], aW[1], aW[2], aW[3], aW[4]});
    Handle(Geom2d_BSplineCurve)     aL01, aL25;
    try
    {
      aL01 = Hermit::Solution(aC01, 1e-6, 1e-6);
    }
    catch (const Standard_DimensionError&)
    {
      EXPECT_THROW(Hermit::Solution(aC25, 1e-6, 1e-6), Standard_DimensionError);
      continue;
    }
    aL25 = Hermit::Solution(aC25, 1e-6, 1e-6);
    ASSERT_EQ(aL01->NbKnots(), aL25->NbKnots());
    for (int i = 0; i <= 20; ++i)
      EXPECT_NEAR(aL01->Value(i / 20.0).Y(), aL25->Value(i / 20.0).Y(), 1e-12);
  }
}
