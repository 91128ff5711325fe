/*
 * Checks GeomFill_UniformSection, the law that gives one section at every parameter, through its
 * surface, poles, weights, domain and derived measures; a last test covers the section law arrays
 * and the transformation sequence. quarterCircle supplies a rational section whose points can be
 * held against the unit circle, while a full circle and line segments cover conversion to B-spline
 * form and non-rational input. Arrays are sized before the law fills them, from the three known
 * poles or from SectionShape.
 */
#include <GeomFill_HArray1OfSectionLaw.hxx>
#include <GeomFill_SequenceOfTrsf.hxx>
#include <GeomFill_UniformSection.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The quarter of the unit circle in z = 0 as a rational quadratic.
Handle(Geom_BSplineCurve) quarterCircle()
{
  TColgp_Array1OfPnt      P(1, 3);
  TColStd_Array1OfReal    W(1, 3), K(1, 2);
  TColStd_Array1OfInteger M(1, 2);
  P(1) = gp_Pnt(1, 0, 0);
  P(2) = gp_Pnt(1, 1, 0);
  P(3) = gp_Pnt(0, 1, 0);
  W(1) = W(3) = 1;
  // The weight cos(45 degrees) makes the arc exact. At u = 0.5 the weighted sum for x is 0.25 +
  // 0.354 = 0.604 and the total weight 0.854, so x = 0.707, and y is the same.
  W(2)        = std::sqrt(0.5);
  K(1)        = 0;
  K(2)        = 1;
  M(1) = M(2) = 3;
  return new Geom_BSplineCurve(P, W, K, M, 2);
}
} // namespace

TEST(GeomFill_UniformSection, SurfaceOfARationalSectionKeepsItsWeights)
{
  Handle(GeomFill_UniformSection)   L = new GeomFill_UniformSection(quarterCircle(), 2.0, 5.0);
  Handle(Geom_BSplineSurface)       S = L->BSplineSurface();
  ASSERT_FALSE(S.IsNull());
  // V has degree 1 over the law's range and the section lies along U, so a point depends on u
  // alone, as the samples at three values of v confirm.
  EXPECT_EQ(S->VDegree(), 1);
  for (double v : {2.0, 3.3, 5.0})
    for (double u : {0.0, 0.25, 0.5, 0.9})
    {
      // With the weights dropped, u = 0.5 would give (0.75, 0.75), which is 1.06 from the centre.
      const gp_Pnt P = S->Value(u, v);
      EXPECT_NEAR(std::hypot(P.X(), P.Y()), 1.0, 1e-14) << u << " " << v; // the unit circle, not 1.06 at u = 0.5
      EXPECT_NEAR(P.Z(), 0.0, 1e-15);
    }
  double f, l;
  S->Bounds(f, l, f, l);
  EXPECT_EQ(f, 2.0);
  EXPECT_EQ(l, 5.0);

  // A non-rational section gives a non-rational surface through the same points.
  Handle(Geom_Curve) Seg = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0, 4);
  Handle(Geom_BSplineSurface) S2 = (new GeomFill_UniformSection(Seg, 0, 1))->BSplineSurface();
  EXPECT_FALSE(S2->IsURational() || S2->IsVRational());
  EXPECT_LT(S2->Value(1.0, 0.5).Distance(gp_Pnt(1, 0, 0)), 1e-14);
}

TEST(GeomFill_UniformSection, SharesABSplineAndCopiesForTheConstantSection)
{
  Handle(Geom_BSplineCurve)       C = quarterCircle();
  Handle(GeomFill_UniformSection) L = new GeomFill_UniformSection(C, 0, 1);
  // Moving the pole after the law was built shows what it shares: D0 returns the new pole, while
  // the constant section keeps the old shape.
  C->SetPole(2, gp_Pnt(2, 2, 0));
  TColgp_Array1OfPnt   P(1, 3);
  TColStd_Array1OfReal W(1, 3);
  ASSERT_TRUE(L->D0(0.4, P, W));
  EXPECT_EQ(P(2).X(), 2.0);
  EXPECT_NEAR(W(2), std::sqrt(0.5), 1e-15);
  // The copy keeps the circle: its end points and length pi/2.
  Handle(Geom_Curve) K = L->ConstantSection();
  EXPECT_NE(K.get(), C.get());
  // With the moved pole this point would be near (1.12, 1.12).
  EXPECT_LT(K->Value(0.5).Distance(gp_Pnt(std::sqrt(0.5), std::sqrt(0.5), 0)), 1e-14);
  EXPECT_NEAR(L->MaximalSection(), M_PI / 2, 1e-6); // not the changed curve's length
  // Starts at 1, so the 0 expected below must have been written by IsConstant.
  Standard_Real Err = 1;
  EXPECT_TRUE(L->IsConstant(Err));
  EXPECT_EQ(Err, 0.0);

  TColgp_Array1OfVec   D(1, 3), DD(1, 3);
  TColStd_Array1OfReal DW(1, 3), DDW(1, 3);
  // The filler 7 makes sure that the zero weight derivatives come from D2 and not from fresh
  // memory.
  DW.Init(7);
  ASSERT_TRUE(L->D2(0.1, P, D, DD, W, DW, DDW));
  // All four terms are non-negative, so their sum is zero only if each one is.
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(D(i).Magnitude() + DD(i).Magnitude() + std::abs(DW(i)) + std::abs(DDW(i)), 0.0);
  // With a single constant section the minimal weights are simply its own; DW is reused as the
  // output array.
  L->GetMinimalWeight(DW);
  EXPECT_NEAR(DW(2), std::sqrt(0.5), 1e-15);
}

TEST(GeomFill_UniformSection, AConicIsAnsweredThroughItsConversion)
{
  Handle(Geom_Circle)             C = new Geom_Circle(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 2.0);
  Handle(GeomFill_UniformSection) L = new GeomFill_UniformSection(C, 0, 10);
  Standard_Integer                NbP, NbK, Deg;
  // The pole and knot counts are those of the converted circle, so they are read here instead of
  // being assumed.
  L->SectionShape(NbP, NbK, Deg);
  TColgp_Array1OfPnt      P(1, NbP);
  TColStd_Array1OfReal    W(1, NbP), K(1, NbK);
  TColStd_Array1OfInteger M(1, NbK);
  L->D0(0, P, W);
  L->Knots(K);
  L->Mults(M);
  EXPECT_TRUE(L->IsRational());
  // The poles, weights and knots rebuild a curve that is the circle.
  Handle(Geom_BSplineCurve) B = new Geom_BSplineCurve(P, W, K, M, Deg, L->IsUPeriodic());
  // The 17 samples include both end knots, so the seam of the circle is tested as well.
  for (int k = 0; k <= 16; ++k)
  {
    const double u = K(1) + (K(NbK) - K(1)) * k / 16.0;
    EXPECT_NEAR(B->Value(u).Distance(gp_Pnt(1, 2, 3)), 2.0, 1e-12);
  }
  // The length of the circle: 2 pi * 2.
  EXPECT_NEAR(L->MaximalSection(), 4 * M_PI, 1e-6);
  EXPECT_TRUE(L->IsVPeriodic());
}

TEST(GeomFill_UniformSection, IntervalsTolerancesAndBarycentre)
{
  // Trimming the Y axis to 1 and 5 gives length 4 and midpoint y = 3, the values expected at the
  // end of the test.
  Handle(Geom_Curve) Seg = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), 1, 5);
  Handle(GeomFill_UniformSection) L = new GeomFill_UniformSection(Seg, -1, 4);
  EXPECT_EQ(L->NbIntervals(GeomAbs_C2), 1);
  // One interval needs only two values. The spare middle element, preset to 9, shows that
  // Intervals writes the first and last positions and leaves the rest alone.
  TColStd_Array1OfReal T(1, 3);
  T.Init(9);
  L->Intervals(T, GeomAbs_C2);
  EXPECT_EQ(T(1), -1.0);
  EXPECT_EQ(T(2), 9.0);
  EXPECT_EQ(T(3), 4.0);
  double f, l;
  L->GetDomain(f, l);
  EXPECT_EQ(f, -1.0);
  EXPECT_EQ(l, 4.0);

  struct Case
  {
    double end, surf, first, mid;
  };
  // The end poles get the smaller of the two tolerances and the inner poles the surface one. With
  // 0.1 and 0.01 the ends get 0.01; with 0.001 and 0.01 they get 0.001.
  for (const Case& c : {Case{0.1, 0.01, 0.01, 0.01}, Case{0.001, 0.01, 0.001, 0.01}})
  {
    TColStd_Array1OfReal Tol(1, 4);
    L->GetTolerance(c.end, c.surf, 0.5, Tol);
    EXPECT_EQ(Tol(1), c.first);
    EXPECT_EQ(Tol(4), c.first);
    EXPECT_EQ(Tol(2), c.mid);
    EXPECT_EQ(Tol(3), c.mid);
  }
  // 21 equally spaced points of a segment average to its midpoint.
  EXPECT_LT(L->BarycentreOfSurf().Distance(gp_Pnt(0, 3, 0)), 1e-13);
  EXPECT_NEAR(L->MaximalSection(), 4.0, 1e-12);
  EXPECT_FALSE(L->IsRational());
  // A segment has no circle to give, so the call must raise an exception.
  EXPECT_THROW(L->CirclSection(0.5), Standard_DomainError);
}

TEST(GeomFill_SectionCollections, BoundsAreChecked)
{
  GeomFill_Array1OfSectionLaw A(1, 2), B(1, 3);
  Handle(GeomFill_SectionLaw) L = new GeomFill_UniformSection(quarterCircle());
  A.Init(L);
  // Init stores the same handle in the elements, so they share one law.
  EXPECT_EQ(A(2), L);
  // Assignment copies into the existing storage and does not resize, so lengths 2 and 3 do not
  // match.
  EXPECT_THROW(B = A, Standard_DimensionMismatch);
  EXPECT_THROW(A(3), Standard_OutOfRange);
  Handle(GeomFill_HArray1OfSectionLaw) H = new GeomFill_HArray1OfSectionLaw(1, 2, L);
  EXPECT_EQ(H->Value(1), L);

  GeomFill_SequenceOfTrsf S;
  EXPECT_THROW(S.First(), Standard_NoSuchObject);
  gp_Trsf T;
  T.SetTranslation(gp_Vec(1, 0, 0));
  S.Append(T);
  // The identity goes in front, which leaves the translation as the last element.
  S.Prepend(gp_Trsf());
  EXPECT_EQ(S.Length(), 2);
  EXPECT_EQ(S.Last().TranslationPart().X(), 1.0);
  EXPECT_THROW(S.Value(3), Standard_OutOfRange);
  // Self-assignment must not clear the sequence before copying from it.
  S = S;
  EXPECT_EQ(S.Length(), 2);
}
