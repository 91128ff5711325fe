/*
 * Checks arc sections swept along a path between two contact curves, against closed-form circles,
 * finite differences and expected continuity breaks. Each test builds a function from adaptors
 * over 3d curves, given as path, first contact, second contact and radius. SectionShape supplies
 * the pole count that sizes the arrays, where it is not already known to be 3, and D0, D1 or D2
 * then fill them. The first test also turns poles and weights back into a B-spline, so that the
 * shape itself is measured and not just its poles.
 */
#include "GeomFill_TestKit.hxx"

#include <GeomAdaptor_HCurve.hxx>
#include <GeomFill.hxx>
#include <GeomFill_CircularBlendFunc.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NotImplemented.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array1OfVec2d.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using GeomFill_TestKit::bezier;

Handle(Adaptor3d_HCurve) hcurve(const Handle(Geom_Curve)& theC)
{
  return new GeomAdaptor_HCurve(theC);
}

//! The straight line through P along Z over [0, 2].
Handle(Adaptor3d_HCurve) vertical(const gp_Pnt& theP)
{
  // The direction is a unit vector, so the parameter is the height above theP: 1.5 gives z + 1.5.
  // The trim is needed because a line is unbounded.
  return hcurve(new Geom_TrimmedCurve(new Geom_Line(theP, gp_Dir(0, 0, 1)), 0., 2.));
}

// Knots, multiplicities and degree come from the function and take no path parameter; only the
// poles and weights belong to one section. Both arrays must run from 1 to the pole count of
// SectionShape, or the B-spline constructor rejects them.
Handle(Geom_BSplineCurve) sectionCurve(const Handle(GeomFill_CircularBlendFunc)& theF, const TColgp_Array1OfPnt& theP,
                                       const TColStd_Array1OfReal& theW)
{
  int n, k, d;
  theF->SectionShape(n, k, d);
  TColStd_Array1OfReal    aK(1, k);
  TColStd_Array1OfInteger aM(1, k);
  theF->Knots(aK);
  theF->Mults(aM);
  return new Geom_BSplineCurve(theP, theW, aK, aM, d);
}
} // namespace

// A ball of radius 1 rolling along the Z axis touches the lines x = 1 and
// y = 1: the section at height t is the quarter circle about (0, 0, t).
TEST(GeomFill_CircularBlendFunc, QuarterCircleAlongALine)
{
  const Handle(GeomFill_CircularBlendFunc) aF =
      new GeomFill_CircularBlendFunc(vertical(gp_Pnt(0, 0, 0)), vertical(gp_Pnt(1, 0, 0)), vertical(gp_Pnt(0, 1, 0)), 1.);
  EXPECT_EQ(aF->Nb2dCurves(), 0);
  EXPECT_TRUE(aF->IsRational());
  int n, k, d;
  aF->SectionShape(n, k, d);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(d, 2);
  // Radius times opening: 1 * pi / 2.
  EXPECT_NEAR(aF->MaximalSection(), M_PI / 2, 1e-12);
  // The mean of the contact lines' midpoints (1, 0, 1) and (0, 1, 1), which lies inside the arc
  // and not on it.
  EXPECT_NEAR(aF->BarycentreOfSurf().Distance(gp_Pnt(0.5, 0.5, 1.)), 0., 1e-12);

  TColgp_Array1OfPnt   aP(1, n);
  TColStd_Array1OfReal aW(1, n);
  // There are no 2d curves, but D0 still takes an array. The value 7 is a marker showing that D0
  // leaves it alone.
  TColgp_Array1OfPnt2d aP2d(1, 1);
  aP2d(1) = gp_Pnt2d(7., 7.);
  ASSERT_TRUE(aF->D0(1.5, 0., 2., aP, aP2d, aW));
  EXPECT_EQ(aP2d(1).X(), 7.);
  const Handle(Geom_BSplineCurve) aC = sectionCurve(aF, aP, aW);
  EXPECT_NEAR(aC->StartPoint().Distance(gp_Pnt(1, 0, 1.5)), 0., 1e-12);
  EXPECT_NEAR(aC->EndPoint().Distance(gp_Pnt(0, 1, 1.5)), 0., 1e-12);
  for (int i = 0; i <= 20; i++)
  {
    const gp_Pnt p = aC->Value(aC->FirstParameter() + i * (aC->LastParameter() - aC->FirstParameter()) / 20);
    EXPECT_NEAR(std::hypot(p.X(), p.Y()), 1., 1e-12);
    EXPECT_NEAR(p.Z(), 1.5, 1e-12);
  }

  TColStd_Array1OfReal aMin(1, n);
  aF->GetMinimalWeight(aMin);
  // The middle weight of a quadratic arc is the cosine of half its opening, here cos(pi / 4) =
  // 0.7071.
  EXPECT_NEAR(aMin(2), std::cos(M_PI / 4), 1e-12);

  // t = 1 + 1e-3 from the one-span arc opening pi / 2 (first two poles
  // (1, 0) and (1, 1)).
  const double t = (1. + 1e-3) * 1e-2 / 2;
  // t is 0.005005, above both linear tolerances, so the minima come to 1e-4 at the two ends and
  // 1e-3 next to them.
  TColStd_Array1OfReal aTol(1, 5);
  aF->GetTolerance(1e-4, 1e-3, 1e-2, aTol);
  EXPECT_NEAR(aTol(1), std::min(t, 1e-4), 1e-15);
  EXPECT_NEAR(aTol(2), std::min(t, 1e-3), 1e-15);
  EXPECT_NEAR(aTol(3), 1e-3, 1e-15);
  EXPECT_NEAR(aTol(4), std::min(t, 1e-3), 1e-15);
  EXPECT_NEAR(aTol(5), std::min(t, 1e-4), 1e-15);

  double aU, aV;
  EXPECT_THROW(aF->Resolution(1, 1e-3, aU, aV), Standard_NotImplemented);
  // A contact point on the path.
  EXPECT_THROW(new GeomFill_CircularBlendFunc(vertical(gp_Pnt(0, 0, 0)), vertical(gp_Pnt(0, 0, 0)),
                                              vertical(gp_Pnt(0, 1, 0)), 1.),
               Standard_ConstructionError);
}

// D1 and D2 against differences of D0 and D1 along curved contacts, for the
// three forms of section: one rational span, polynomial, and quasi-angular
// when the opening exceeds 0.65 pi.
TEST(GeomFill_CircularBlendFunc, DerivativesMatchDifferences)
{
  struct Case
  {
    gp_Pnt                       second;
    bool                         polynomial;
    Convert_ParameterisationType expected;
  };
  // Starting from the first contact (1, 0, 0), the openings are 0.5 pi for (0, 1, 0) and
  // acos(-0.6), about 0.705 pi, for (-0.6, 0.8, 0), one on each side of the 0.65 pi limit.
  const Case aCases[] = {{gp_Pnt(0, 1, 0), false, Convert_TgtThetaOver2_1},
                         {gp_Pnt(0, 1, 0), true, Convert_Polynomial},
                         {gp_Pnt(-0.6, 0.8, 0), false, Convert_QuasiAngular}};
  const Handle(Adaptor3d_HCurve) aPath =
      hcurve(bezier({gp_Pnt(0, 0, 0), gp_Pnt(0.1, 0.2, 1), gp_Pnt(0, 0, 2)}));
  const Handle(Adaptor3d_HCurve) aFirst =
      hcurve(bezier({gp_Pnt(1, 0, 0), gp_Pnt(1.2, 0.3, 1), gp_Pnt(1, 0.1, 2)}));
  for (const Case& c : aCases)
  {
    const Handle(Adaptor3d_HCurve) aSecond = hcurve(bezier(
        {c.second, c.second.Translated(gp_Vec(0.2, -0.1, 1)), c.second.Translated(gp_Vec(0.1, 0.1, 2))}));
    const Handle(GeomFill_CircularBlendFunc) aF = new GeomFill_CircularBlendFunc(aPath, aFirst, aSecond, 1., c.polynomial);
    int n, k, d;
    aF->SectionShape(n, k, d);
    // A modifiable copy, since GetShape takes the type by reference and c is const. The pole count
    // then tells whether the expected form was chosen.
    Convert_ParameterisationType aType = c.expected;
    int                          n2, k2, d2;
    GeomFill::GetShape(1., n2, k2, d2, aType);
    EXPECT_EQ(n, n2);
    EXPECT_EQ(aF->IsRational(), !c.polynomial);

    TColgp_Array1OfPnt   aP(1, n), aPm(1, n), aPp(1, n);
    TColgp_Array1OfVec   aD1(1, n), aD2(1, n), aD1m(1, n), aD1p(1, n);
    TColStd_Array1OfReal aW(1, n), aDW(1, n), aD2W(1, n), aWm(1, n), aWp(1, n), aDWm(1, n), aDWp(1, n);
    TColgp_Array1OfPnt2d aP2d(1, 1);
    TColgp_Array1OfVec2d aV2d(1, 1), aW2d(1, 1);
    const double         u = 0.7, h = 1e-5;
    // The D1 calls on either side of u serve twice: their poles check the first derivatives, their
    // derivatives check the second. The 2d arrays are only placeholders and can be shared.
    ASSERT_TRUE(aF->D2(u, 0., 2., aP, aD1, aD2, aP2d, aV2d, aW2d, aW, aDW, aD2W));
    ASSERT_TRUE(aF->D1(u - h, 0., 2., aPm, aD1m, aP2d, aV2d, aWm, aDWm));
    ASSERT_TRUE(aF->D1(u + h, 0., 2., aPp, aD1p, aP2d, aV2d, aWp, aDWp));
    for (int i = 1; i <= n; i++)
    {
      EXPECT_LT((aD1(i) - gp_Vec(aPm(i), aPp(i)) / (2 * h)).Magnitude(), 1e-6) << c.expected << " " << i;
      // Differencing D1 divides by 2e-5; a second difference of poles would divide by h * h =
      // 1e-10 and magnify rounding far more.
      EXPECT_LT((aD2(i) - (aD1p(i) - aD1m(i)) / (2 * h)).Magnitude(), 1e-5) << c.expected << " " << i;
      EXPECT_NEAR(aDW(i), (aWp(i) - aWm(i)) / (2 * h), 1e-6);
      EXPECT_NEAR(aD2W(i), (aDWp(i) - aDWm(i)) / (2 * h), 1e-5);
    }
    TColgp_Array1OfPnt   aP0(1, n);
    TColStd_Array1OfReal aW0(1, n);
    // D0 must give the same poles as D2 at the same u.
    ASSERT_TRUE(aF->D0(u, 0., 2., aP0, aP2d, aW0));
    for (int i = 1; i <= n; i++)
      EXPECT_NEAR(aP0(i).Distance(aP(i)), 0., 1e-12);
  }
}

TEST(GeomFill_CircularBlendFunc, IntervalsMergeThePathsHigherOrder)
{
  // A cubic path with a knot of multiplicity 1 at 1: C2 there, not C3.
  TColgp_Array1OfPnt aPoles(1, 5);
  for (int i = 1; i <= 5; i++)
    aPoles(i) = gp_Pnt(0.1 * i * i, 0., (i - 1) / 2.);
  // The multiplicities add up to 4 + 1 + 4 = 9, as 5 poles of degree 3 require (5 + 3 + 1).
  TColStd_Array1OfReal    aK(1, 3);
  TColStd_Array1OfInteger aM(1, 3);
  aK(1) = 0.;
  aK(2) = 1.;
  aK(3) = 2.;
  aM(1) = aM(3) = 4;
  aM(2)         = 1;
  const Handle(GeomFill_CircularBlendFunc) aF = new GeomFill_CircularBlendFunc(
      hcurve(new Geom_BSplineCurve(aPoles, aK, aM, 3)), vertical(gp_Pnt(2, 0, 0)), vertical(gp_Pnt(0, 2, 0)), 2.);
  EXPECT_EQ(aF->NbIntervals(GeomAbs_C0), 1);
  EXPECT_EQ(aF->NbIntervals(GeomAbs_C1), 1);
  // The section plane follows the path's tangent, so a C2 section needs a C3 path, and the knot at
  // 1 splits the range. C1 needs only C2, which the knot still has.
  ASSERT_EQ(aF->NbIntervals(GeomAbs_C2), 2);
  // Two intervals have three bounds.
  TColStd_Array1OfReal T(1, 3);
  aF->Intervals(T, GeomAbs_C2);
  EXPECT_DOUBLE_EQ(T(1), 0.);
  EXPECT_DOUBLE_EQ(T(2), 1.);
  EXPECT_DOUBLE_EQ(T(3), 2.);

  // Restricted evaluations read the same curves.
  TColgp_Array1OfPnt   aP(1, 3), aPr(1, 3);
  TColStd_Array1OfReal aW(1, 3), aWr(1, 3);
  TColgp_Array1OfPnt2d aP2d(1, 1);
  aF->D0(1.25, 0., 2., aP, aP2d, aW);
  // 1.25 lies in both ranges, so narrowing the interval must not move the poles.
  aF->SetInterval(1., 1.5);
  aF->D0(1.25, 1., 1.5, aPr, aP2d, aWr);
  for (int i = 1; i <= 3; i++)
    EXPECT_NEAR(aP(i).Distance(aPr(i)), 0., 1e-14);
  // Still 2, although 1 is only an end of [1, 1.5]: the count covers the whole curves, not the
  // interval just set.
  EXPECT_EQ(aF->NbIntervals(GeomAbs_C2), 2);
}
