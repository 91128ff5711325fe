// Interpolation through points.  Points sampled from a polynomial of degree
// below (degree + 1) / 2 satisfy every end condition (its derivatives of
// those orders are all zero), so the unique interpolant is the polynomial
// itself.
#include <GeomLib_Interpolate.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Degree 2 in t, so its third derivative is zero everywhere. That is the end condition of a cubic
// interpolant, which makes this the data for the cases whose curve degree is 3.
gp_Pnt quadratic(double t)
{
  return gp_Pnt(t * t, 2 * t - 1, 3 - t * t);
}

// The fourth and fifth derivatives are zero, as a degree 5 interpolant requires at its ends, but
// the third derivative of x is 6. A cubic interpolant could not reproduce this curve, so it serves
// the degree 5 cases.
gp_Pnt cubicPoly(double t)
{
  return gp_Pnt(t * t * t - t, 2 * t, 1 + t * t);
}

template <class F>
void sample(const F& theF, const TColStd_Array1OfReal& theT, TColgp_Array1OfPnt& theP)
{
  // The indices come from theT, so theP must cover the same range.
  for (int i = theT.Lower(); i <= theT.Upper(); ++i)
    theP(i) = theF(theT(i));
}

TColStd_Array1OfReal params(std::initializer_list<double> theV, int theLower = 1)
{
  TColStd_Array1OfReal anA(theLower, theLower + static_cast<int>(theV.size()) - 1);
  int                  i = theLower;
  for (const double v : theV)
    anA(i++) = v;
  return anA;
}
} // namespace

TEST(GeomLibInterpolate, OddDegreesReproduceLowPolynomials)
{
  const TColStd_Array1OfReal T = params({-1.0, -0.2, 0.5, 0.6, 1.3, 2.0});
  TColgp_Array1OfPnt         P(1, 6);
  struct Case
  {
    // The requested degree and the degree the curve must have: the even requests 4 and 6 come down
    // to 3 and 5.
    int degree, curveDegree;
  };
  for (const Case c : {Case{3, 3}, Case{4, 3}, Case{5, 5}, Case{6, 5}})
  {
    const bool isCubic = c.curveDegree == 3;
    if (isCubic)
      sample(quadratic, T, P);
    else
      sample(cubicPoly, T, P);
    const GeomLib_Interpolate I(c.degree, 6, P, T);
    ASSERT_TRUE(I.IsDone()) << c.degree;
    EXPECT_EQ(I.Status(), GeomLib_InterpolateNoError);
    const Handle(Geom_BSplineCurve)& C = I.Curve();
    EXPECT_EQ(C->Degree(), c.curveDegree);
    EXPECT_EQ(C->NbKnots(), 6);
    // Six points plus one condition per end give 8 poles for degree 3; two conditions per end give
    // 10 for degree 5. The knots agree for degree 3: 4 + 1 + 1 + 1 + 1 + 4 = 12 = 8 + 3 + 1.
    EXPECT_EQ(C->NbPoles(), 6 + c.curveDegree - 1);
    EXPECT_EQ(C->Multiplicity(1), c.curveDegree + 1);
    EXPECT_EQ(C->Multiplicity(3), 1);
    for (int i = 0; i <= 30; ++i)
    {
      // Steps of 0.1 also fall between the data parameters, where a curve that merely passes
      // through the points could differ.
      const double t = -1 + 3.0 * i / 30;
      EXPECT_LT(C->Value(t).Distance(isCubic ? quadratic(t) : cubicPoly(t)), 1e-12) << c.degree << " " << t;
    }
    // The highest derivatives vanish at both ends.
    for (int k = (c.curveDegree + 1) / 2 + 1; k <= c.curveDegree; ++k)
    {
      EXPECT_LT(C->DN(-1.0, k).Magnitude(), 1e-9) << k;
      EXPECT_LT(C->DN(2.0, k).Magnitude(), 1e-9) << k;
    }
  }
}

TEST(GeomLibInterpolate, NonPolynomialDataPassThroughThePoints)
{
  // Three points with degree 3: 5 poles and one interior knot.  Only the
  // first NumPoints entries of longer arrays count.
  const TColStd_Array1OfReal T = params({0.0, 1.0, 3.0, -5.0});
  TColgp_Array1OfPnt         P(1, 4);
  P(1) = gp_Pnt(0, 0, 0), P(2) = gp_Pnt(1, 2, -1), P(3) = gp_Pnt(4, 0, 2), P(4) = gp_Pnt(100, 100, 100);
  const GeomLib_Interpolate I(3, 3, P, T);
  ASSERT_TRUE(I.IsDone());
  const Handle(Geom_BSplineCurve)& C = I.Curve();
  EXPECT_EQ(C->NbPoles(), 5);
  EXPECT_EQ(C->NbKnots(), 3);
  EXPECT_EQ(C->LastParameter(), 3.0);
  for (int i = 1; i <= 3; ++i)
    EXPECT_LT(C->Value(T(i)).Distance(P(i)), 1e-12) << i;
  EXPECT_LT(C->DN(0.0, 3).Magnitude(), 1e-9);
  EXPECT_LT(C->DN(3.0, 3).Magnitude(), 1e-9);
}

TEST(GeomLibInterpolate, FailuresReportTheirStatus)
{
  TColgp_Array1OfPnt   P(1, 5), P0(0, 9);
  // P0 and T0 hold ten entries, enough for five points, but are numbered from 0. The cases that
  // use them fail on the lower bound, which has to be 1.
  TColStd_Array1OfReal T = params({0, 1, 2, 3, 4}), T0 = params({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
  for (int i = 1; i <= 5; ++i)
    P(i) = gp_Pnt(i, i * i, 0);
  for (int i = 0; i <= 9; ++i)
    P0(i) = gp_Pnt(i, i * i, 0);
  struct Case
  {
    int                        degree, n;
    const TColgp_Array1OfPnt*   pts;
    const TColStd_Array1OfReal* par;
    GeomLib_InterpolateStatus   status;
  };
  // One array repeats the parameter 1, the other steps back from 2 to 1. Degree and counts are
  // valid here, so the parameters alone cause the failure.
  const TColStd_Array1OfReal aFlat = params({0, 1, 1, 3, 4}), aBack = params({0, 2, 1, 3, 4});
  for (const Case& c : {Case{2, 5, &P, &T, GeomLib_InterpolateDegreeTooLow},
                        Case{2, 1, &P, &T, GeomLib_InterpolateTooFewPoints}, // the point test first
                        Case{3, 6, &P, &T, GeomLib_InterpolateTooFewPoints},
                        Case{3, 5, &P0, &T, GeomLib_InterpolateTooFewPoints},
                        Case{3, 5, &P, &T0, GeomLib_InterpolateTooFewPoints},
                        Case{5, 4, &P, &T, GeomLib_InterpolateTooFewPoints},
                        Case{3, 5, &P, &aFlat, GeomLib_InterpolateSingularSystem},
                        Case{3, 5, &P, &aBack, GeomLib_InterpolateSingularSystem}})
  {
    const GeomLib_Interpolate I(c.degree, c.n, *c.pts, *c.par);
    EXPECT_FALSE(I.IsDone());
    EXPECT_TRUE(I.Curve().IsNull());
    EXPECT_EQ(I.Status(), c.status) << c.degree << " " << c.n;
  }
}
