/*
 * Sweeps sections along paths or between guides with GeomFill_SweepSectionGenerator and compares
 * the poles, weights and transformations it returns with closed-form positions. Each test builds a
 * generator and calls Perform before it queries any result. The reported shape then sizes the
 * buffers of Arrays, which Section refills at each call and curve() turns into a B-spline for
 * point checks. Several expected values rest on the fraction (P - 1) / (n - 1), since the n
 * sections are equally spaced over the path's range.
 */
#include <GeomFill_SweepSectionGenerator.hxx>

#include <GeomAdaptor_HCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_RangeError.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The trimmed line is parametrised by length from A, so its range is [0, |AB|] and equal parameter
// steps are equal distances. A and B must differ, because gp_Dir refuses a null vector.
Handle(Geom_Curve) segment(const gp_Pnt& A, const gp_Pnt& B)
{
  return new Geom_TrimmedCurve(new Geom_Line(A, gp_Dir(gp_Vec(A, B))), 0.0, A.Distance(B));
}

// Degree 2 poles along a line, with the given weights (all 1: non-rational).
Handle(Geom_BSplineCurve) quadratic(const gp_Pnt& A, const gp_Vec& Step, const double w2)
{
  TColgp_Array1OfPnt      P(1, 3);
  TColStd_Array1OfReal    W(1, 3), K(1, 2);
  TColStd_Array1OfInteger M(1, 2);
  for (int i = 1; i <= 3; ++i)
    P(i) = A.Translated((i - 1) * Step);
  W(1) = W(3) = 1;
  W(2)        = w2;
  K(1)        = 0;
  K(2)        = 1;
  // End multiplicities of degree + 1 = 3 clamp the curve to its end poles and balance the count: 3
  // + 3 = 3 poles + degree 2 + 1.
  M(1) = M(2) = 3;
  // An exact comparison is enough because the callers pass the literals 1.0 and 2.0, not computed
  // weights.
  if (w2 == 1.0)
    return new Geom_BSplineCurve(P, K, M, 2);
  return new Geom_BSplineCurve(P, W, K, M, 2);
}

// A snapshot of the sizes at construction: a later Init or Perform on the generator does not
// update it.
struct Shape
{
  explicit Shape(const GeomFill_SweepSectionGenerator& G) { G.GetShape(nbPoles, nbKnots, degree, nb2d); }
  // nb2d starts at -1, so the 0 expected by a test can only have been written by GetShape.
  int nbPoles = 0, nbKnots = 0, degree = 0, nb2d = -1;
};

// The sizes sit in the base class because a base is constructed before the members, so nbPoles and
// nbKnots are known when the arrays are dimensioned. Knots and multiplicities are read once, as
// they serve all the sections, while poles, weights and derivatives mean nothing until Section has
// filled them.
struct Arrays : Shape
{
  explicit Arrays(const GeomFill_SweepSectionGenerator& G)
      : Shape(G), P(1, nbPoles), D(1, nbPoles), W(1, nbPoles), DW(1, nbPoles), K(1, nbKnots), M(1, nbKnots)
  {
    G.Knots(K);
    G.Mults(M);
  }
  // The section's curve from the arrays filled by Section.
  Handle(Geom_BSplineCurve) curve() const { return new Geom_BSplineCurve(P, W, K, M, degree); }

  TColgp_Array1OfPnt      P;
  TColgp_Array1OfVec      D;
  TColStd_Array1OfReal    W, DW, K;
  TColStd_Array1OfInteger M;
  // Section also takes 2d arrays; one element each is a placeholder for sweeps that report no 2d
  // curves.
  TColgp_Array1OfPnt2d    P2{1, 1};
  TColgp_Array1OfVec2d    D2{1, 1};
};
} // namespace

TEST(GeomFill_SweepSectionGenerator, SectionCarriedAlongALineIsTranslated)
{
  // The section satisfies y - 1 = z, a relation that a move along X keeps, so it can be checked at
  // each position.
  Handle(Geom_Curve) Sect = segment(gp_Pnt(0, 1, 0), gp_Pnt(0, 2, 1));
  GeomFill_SweepSectionGenerator G(segment(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)), Sect);
  G.Perform();
  const int n = G.NbSections();
  // With n = 21 the step is 10 / 20 = 0.5, which puts section 2 at x = 0.5.
  ASSERT_GE(n, 21);
  EXPECT_EQ(G.Parameter(1), 0.0);
  EXPECT_EQ(G.Parameter(n), 10.0);
  Arrays A(G);
  EXPECT_EQ(A.nb2d, 0);
  for (int P : {1, 2, n / 2, n})
  {
    const double x = 10.0 * (P - 1) / (n - 1);
    EXPECT_NEAR(G.Parameter(P), x, 1e-12);
    // The result tells whether derivatives were delivered. That is expected at the two end
    // sections only, so A.D is read only under withD.
    const bool withD = G.Section(P, A.P, A.D, A.P2, A.D2, A.W, A.DW);
    EXPECT_EQ(withD, P == 1 || P == n) << P;
    Handle(Geom_BSplineCurve) C = A.curve();
    for (double u : {0.0, 0.3, 1.0})
    {
      // The fraction u is mapped onto the curve's own range, which is not assumed to be [0, 1].
      const double s = C->FirstParameter() + u * (C->LastParameter() - C->FirstParameter());
      const gp_Pnt Q = C->Value(s);
      EXPECT_NEAR(Q.X(), x, 1e-12);
      EXPECT_NEAR(Q.Y() - 1.0, Q.Z(), 1e-12);
    }
    if (withD) // a straight path: every pole moves with the path's velocity
    {
      for (int i = 1; i <= A.nbPoles; ++i)
        EXPECT_LT((A.D(i) - gp_Vec(1, 0, 0)).Magnitude(), 1e-12);
    }
  }
  // Section 1 is the reference and has no entry: Transformation(k) places section k + 1. Index n -
  // 1 therefore reaches the last section at x = 10, and index n is already out of range.
  EXPECT_LT((G.Transformation(n - 1).TranslationPart() - gp_XYZ(10, 0, 0)).Modulus(), 1e-12);
  EXPECT_THROW(G.Transformation(n), Standard_RangeError);
}

TEST(GeomFill_SweepSectionGenerator, ASecondPerformReplacesThePlacements)
{
  Handle(Geom_Curve)             Sect = segment(gp_Pnt(0, 1, 0), gp_Pnt(0, 2, 0));
  GeomFill_SweepSectionGenerator G(segment(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)), Sect);
  G.Perform();
  const int n1 = G.NbSections();
  // The new path has the same length but runs along Z, so a placement left over from the first run
  // would show up as a move along X.
  G.Init(segment(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 10)), Sect);
  G.Perform();
  const int n = G.NbSections();
  ASSERT_EQ(n, n1);
  const gp_XYZ T1 = G.Transformation(1).TranslationPart();
  EXPECT_LT((T1 - gp_XYZ(0, 0, 10.0 / (n - 1))).Modulus(), 1e-12);
  // Had the second Perform appended its n - 1 placements to the old ones, index n would exist and
  // nothing would be thrown.
  EXPECT_THROW(G.Transformation(n), Standard_RangeError);
}

TEST(GeomFill_SweepSectionGenerator, CirclesAboutACircularPathMakeATorus)
{
  Handle(Geom_Circle)            Path = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 5.0);
  GeomFill_SweepSectionGenerator G(Path, 1.0);
  G.Perform();
  const int n = G.NbSections();
  ASSERT_GE(n, 21);
  Arrays A(G);
  for (int P : {1, 3, n - 1, n})
  {
    G.Section(P, A.P, A.P2, A.W);
    Handle(Geom_BSplineCurve) C = A.curve();
    // k stops at 11 because the section is closed and k = 12 would repeat the first point.
    for (int k = 0; k < 12; ++k)
    {
      const gp_Pnt Q = C->Value(C->FirstParameter() + k * (C->LastParameter() - C->FirstParameter()) / 12);
      // distance 1 from the core circle of radius 5
      EXPECT_NEAR(std::hypot(std::hypot(Q.X(), Q.Y()) - 5.0, Q.Z()), 1.0, 1e-10);
    }
  }
  // k starts at 2 since section k uses transformation k - 1. For k = n, theta is 2 pi and the
  // point comes back to (5, 0, 0).
  for (int k : {2, n / 3, n})
  {
    const double theta = (k - 1) * 2 * M_PI / (n - 1);
    const gp_Pnt Q     = gp_Pnt(5, 0, 0).Transformed(G.Transformation(k - 1));
    EXPECT_LT(Q.Distance(gp_Pnt(5 * std::cos(theta), 5 * std::sin(theta), 0)), 1e-10) << k;
  }
}

TEST(GeomFill_SweepSectionGenerator, EndDerivativesFollowTheRotationAboutTheCentreOfCurvature)
{
  // Path (u, a u^2, 0) on [0, 1]: at u = 0 the curvature is 2a, small.
  const double       a = 1e-3;
  TColgp_Array1OfPnt Pp(1, 3);
  Pp(1) = gp_Pnt(0, 0, 0);
  // With this middle pole x = 2u(1 - u) * 0.5 + u^2 = u, and only the last pole contributes to y,
  // giving a u^2.
  Pp(2) = gp_Pnt(0.5, 0, 0);
  Pp(3) = gp_Pnt(1, a, 0);
  TColStd_Array1OfReal    K(1, 2);
  TColStd_Array1OfInteger M(1, 2);
  K(1) = 0, K(2) = 1, M(1) = M(2) = 3;
  Handle(Geom_BSplineCurve)      Path = new Geom_BSplineCurve(Pp, K, M, 2);
  // The radius of curvature at the start is 1 / (2a) = 500, with the centre at (0, 500, 0). The
  // section is parallel to the rotation axis, so its poles are all 500 away from it and share one
  // velocity.
  GeomFill_SweepSectionGenerator G(Path, segment(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 1)));
  G.Perform();
  Arrays A(G);
  ASSERT_TRUE(G.Section(1, A.P, A.D, A.P2, A.D2, A.W, A.DW));
  // Both poles lie on the normal line of the path at its start (x = 0,
  // y = 0): they move with the path's velocity (1, 0, 0).
  for (int i = 1; i <= A.nbPoles; ++i)
  {
    EXPECT_LT((A.D(i) - gp_Vec(1, 0, 0)).Magnitude(), 1e-12) << i;
    EXPECT_EQ(A.DW(i), 0.0);
  }
  // Section 2 is an interior one, where no derivatives are delivered.
  EXPECT_FALSE(G.Section(2, A.P, A.D, A.P2, A.D2, A.W, A.DW));
}

TEST(GeomFill_SweepSectionGenerator, BlendOfARationalAndAPolynomialSection)
{
  Handle(Geom_Curve) S1 = quadratic(gp_Pnt(0, 1, 0), gp_Vec(1, 0, 0), 2.0);
  Handle(Geom_Curve) S2 = quadratic(gp_Pnt(0, 3, 0), gp_Vec(1, 0, 0), 1.0);
  GeomFill_SweepSectionGenerator G(segment(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 10)), S1, S2);
  G.Perform();
  const int n = G.NbSections();
  Arrays    A(G);
  // Both sections are quadratic with one span, so making them compatible adds no poles.
  ASSERT_EQ(A.nbPoles, 3);
  // The compatible first section may carry its weights up to a common
  // factor; they blend linearly to the last section's 1.
  G.Section(1, A.P, A.P2, A.W);
  const double w1 = A.W(1), w2 = A.W(2);
  EXPECT_NEAR(w2 / w1, 2.0, 1e-14);
  for (int P : {1, 5, n})
  {
    G.Section(P, A.P, A.P2, A.W);
    // b runs from 0 to 1. At b = 0.5, starting weights of 1 and 2 would give a middle weight of 2
    // * 0.5 + 0.5 = 1.5.
    const double b = double(P - 1) / (n - 1);
    EXPECT_NEAR(A.W(2), w2 * (1 - b) + b, 1e-14);
    EXPECT_NEAR(A.W(1), w1 * (1 - b) + b, 1e-14);
    // The poles blend linearly by themselves, without the weights: y goes from 1 to 3, so b = 0.5
    // gives y = 2 and z = 5.
    EXPECT_NEAR(A.P(2).Y(), 1 + 2 * b, 1e-12);
    EXPECT_NEAR(A.P(2).Z(), 10 * b, 1e-12);
  }
}

TEST(GeomFill_SweepSectionGenerator, ArcsBetweenTwoGuides)
{
  auto line = [](double x, double y) -> Handle(Adaptor3d_HCurve) {
    return new GeomAdaptor_HCurve(segment(gp_Pnt(x, y, 0), gp_Pnt(x, y, 10)));
  };
  struct Case
  {
    double x2, y2;
    bool   degenerate;
  };
  // a quarter arc, opposite guides (half arc), coincident guides
  for (const Case& c : {Case{0, 1, false}, Case{-1, 0, false}, Case{1, 0, true}})
  {
    // The first line carries the arc centres and the other two are the guides, both at distance 1
    // from it to agree with the radius.
    GeomFill_SweepSectionGenerator G(line(0, 0), line(1, 0), line(c.x2, c.y2), 1.0);
    G.Perform();
    Arrays A(G);
    // One span of degree 6: two knots of multiplicity 7 give 14 = 7 poles + 6 + 1.
    EXPECT_EQ(A.nbPoles, 7);
    EXPECT_EQ(A.nbKnots, 2);
    EXPECT_EQ(A.degree, 6);
    EXPECT_EQ(A.M(1), 7);
    const int n = G.NbSections();
    for (int P : {1, n / 2, n})
    {
      // Unlike the path sweeps above, no derivatives are expected here even at the end sections.
      EXPECT_FALSE(G.Section(P, A.P, A.D, A.P2, A.D2, A.W, A.DW));
      const double z = 10.0 * (P - 1) / (n - 1);
      // Coincident guides leave an arc with no opening, so all seven poles fall on the guide with
      // unit weights and the arc checks are skipped.
      if (c.degenerate)
      {
        for (int i = 1; i <= 7; ++i)
        {
          EXPECT_LT(A.P(i).Distance(gp_Pnt(1, 0, z)), 1e-12);
          EXPECT_EQ(A.W(i), 1.0);
        }
        continue;
      }
      Handle(Geom_BSplineCurve) C = A.curve();
      EXPECT_LT(C->Value(0).Distance(gp_Pnt(1, 0, z)), 1e-12);
      EXPECT_LT(C->Value(1).Distance(gp_Pnt(c.x2, c.y2, z)), 1e-12);
      for (int k = 1; k < 8; ++k)
      {
        const gp_Pnt Q = C->Value(k / 8.0);
        EXPECT_NEAR(std::hypot(Q.X(), Q.Y()), 1.0, 1e-6);
        EXPECT_NEAR(Q.Z(), z, 1e-12);
        // For opposite guides both half circles pass the end and radius checks; only the sign of Y
        // tells them apart.
        EXPECT_GE(Q.Y(), -1e-12); // on the side of the quarter (and half) arc
      }
    }
  }
}
