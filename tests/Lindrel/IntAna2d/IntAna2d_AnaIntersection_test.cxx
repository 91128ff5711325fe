// Intersection of plane conics.  Expected points are worked out by hand;
// every parameter is checked by evaluating the curve's own parametrisation
// (on its stored X and Y directions) at it, which also covers the sense of
// indirect curves.
#include <IntAna2d_AnaIntersection.hxx>
#include <IntAna2d_Conic.hxx>
#include <IntAna2d_IntPoint.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// An indirect frame stores its Y direction on the other side of X, so mapping through the stored
// axes already reverses the sense of travel. The at() overloads below therefore need no flag for
// direct or indirect curves.
gp_XY onFrame(const gp_Ax22d& theAx, const double x, const double y)
{
  return theAx.Location().XY() + theAx.XDirection().XY() * x + theAx.YDirection().XY() * y;
}

// gp_Dir2d is unit length, so u is the signed distance from the line's location, whatever
// components the direction was built from.
gp_XY at(const gp_Lin2d& L, const double u) { return L.Location().XY() + L.Direction().XY() * u; }
gp_XY at(const gp_Circ2d& C, const double u)
{
  return onFrame(C.Position(), C.Radius() * std::cos(u), C.Radius() * std::sin(u));
}
gp_XY at(const gp_Elips2d& E, const double u)
{
  return onFrame(E.Position(), E.MajorRadius() * std::cos(u), E.MinorRadius() * std::sin(u));
}
// The parameter is the local Y coordinate itself, and X follows from y^2 = 4 * focal * x. With
// focal length 1, u = 2 gives the local point (1, 2).
gp_XY at(const gp_Parab2d& P, const double u) { return onFrame(P.Position(), u * u / (4.0 * P.Focal()), u); }
// cosh(u) is at least 1, so this reaches only the branch on the positive side of the local X axis.
// With radii 2 and 1, u = asinh(sqrt3) gives cosh = 2 and the local point (4, sqrt3).
gp_XY at(const gp_Hypr2d& H, const double u)
{
  return onFrame(H.Position(), H.MajorRadius() * std::cosh(u), H.MinorRadius() * std::sinh(u));
}

void expectXY(const gp_XY& theActual, const double x, const double y, const double theTol = 1e-12)
{
  EXPECT_NEAR(theActual.X(), x, theTol);
  EXPECT_NEAR(theActual.Y(), y, theTol);
}

// theAngle is in radians and turns the X direction away from +x. theDirect chooses the side on
// which Y lies: at angle 0, Y is (0, 1) when direct and (0, -1) when not.
gp_Ax22d frame(const double x, const double y, const double theAngle, const bool theDirect)
{
  const gp_Dir2d aX(std::cos(theAngle), std::sin(theAngle));
  return gp_Ax22d(gp_Pnt2d(x, y), aX, theDirect);
}

// Each point of a curve/implicit-conic result is the first curve's point at
// its parameter and lies on the conic.
template <class Curve>
void expectOnBoth(const IntAna2d_AnaIntersection& theInt, const Curve& theCurve, const IntAna2d_Conic& theConic,
                  const double theTol = 1e-9)
{
  // Point indices start at 1. An empty result passes this loop without any check, so callers must
  // test the number of points themselves.
  for (int i = 1; i <= theInt.NbPoints(); ++i)
  {
    const IntAna2d_IntPoint& aP = theInt.Point(i);
    EXPECT_LT((at(theCurve, aP.ParameterOnFirst()) - aP.Value().XY()).Modulus(), theTol) << "point " << i;
    // This is the residual of the equation and not a distance, so the same tolerance is stricter
    // where the gradient is large. On a circle of radius 2 with unit square terms the gradient has
    // length 4, and a point off by d leaves a residual of about 4 d.
    EXPECT_NEAR(theConic.Value(aP.Value().X(), aP.Value().Y()), 0.0, theTol) << "point " << i;
    // The second operand is known only by its equation, so there is no parameter to report on it,
    // and asking for one must throw instead of returning a number.
    EXPECT_THROW(aP.ParameterOnSecond(), Standard_DomainError);
  }
}
} // namespace

TEST(IntAna2d_AnaIntersectionTest, LineLine)
{
  const gp_Lin2d aX(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  IntAna2d_AnaIntersection anInt(aX, gp_Lin2d(gp_Pnt2d(3, -1), gp_Dir2d(0, 1)));
  ASSERT_TRUE(anInt.IsDone());
  EXPECT_FALSE(anInt.IsParallel());
  EXPECT_FALSE(anInt.IsEmpty());
  ASSERT_EQ(anInt.NbPoints(), 1);
  expectXY(anInt.Point(1).Value().XY(), 3, 0);
  EXPECT_NEAR(anInt.Point(1).ParameterOnFirst(), 3.0, 1e-15);
  // The second line starts at y = -1 and climbs, so it reaches y = 0 after one unit.
  EXPECT_NEAR(anInt.Point(1).ParameterOnSecond(), 1.0, 1e-15);

  // Oblique lines, each pivot: the point lies at its parameter on both.
  const gp_Lin2d aLines[4] = {gp_Lin2d(gp_Pnt2d(1, 2), gp_Dir2d(3, 1)), gp_Lin2d(gp_Pnt2d(-2, 0.5), gp_Dir2d(-1, 4)),
                              gp_Lin2d(gp_Pnt2d(0.3, -7), gp_Dir2d(1, -1)), gp_Lin2d(gp_Pnt2d(5, 5), gp_Dir2d(0.2, 1))};
  // No two of the four lines are parallel, so the twelve ordered pairs must each give exactly one
  // point. Taking both orders puts each line in the first and in the second role.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
    {
      // A line paired with itself is identical, yields no points and would fail the count below.
      if (i == j)
        continue;
      // The same object is used for every pair, so Perform has to replace the previous result
      // completely.
      anInt.Perform(aLines[i], aLines[j]);
      ASSERT_TRUE(anInt.IsDone());
      ASSERT_EQ(anInt.NbPoints(), 1);
      const IntAna2d_IntPoint& aP = anInt.Point(1);
      EXPECT_LT((at(aLines[i], aP.ParameterOnFirst()) - aP.Value().XY()).Modulus(), 1e-13);
      EXPECT_LT((at(aLines[j], aP.ParameterOnSecond()) - aP.Value().XY()).Modulus(), 1e-13);
    }
}

TEST(IntAna2d_AnaIntersectionTest, ParallelAndIdenticalLines)
{
  const gp_Lin2d aL(gp_Pnt2d(1, 1), gp_Dir2d(3, 1));
  IntAna2d_AnaIntersection anInt(aL, aL);
  ASSERT_TRUE(anInt.IsDone());
  EXPECT_TRUE(anInt.IsParallel());
  EXPECT_TRUE(anInt.IsIdentical());
  // Coincident lines share infinitely many points: none is listed, yet the result is not empty. A
  // count of zero therefore does not mean that the curves miss each other; IsEmpty has to be
  // asked.
  EXPECT_FALSE(anInt.IsEmpty());
  EXPECT_EQ(anInt.NbPoints(), 0);

  anInt.Perform(aL, gp_Lin2d(gp_Pnt2d(1, 1 + 1e-6), gp_Dir2d(3, 1)));
  EXPECT_TRUE(anInt.IsParallel());
  EXPECT_FALSE(anInt.IsIdentical());
  EXPECT_TRUE(anInt.IsEmpty());

  // The same line given through a point far along it: its implicit constant
  // carries rounding far above 2^-52, yet the lines are the same.
  const gp_Dir2d aD(-2.8, 1);
  // (-70000, 25000) is 25000 * (-2.8, 1), so aFar passes through the origin and its exact constant
  // term would be 0.
  const gp_Lin2d aNear(gp_Pnt2d(0, 0), aD), aFar(gp_Pnt2d(-70000, 25000), aD);
  double         a, b, c;
  aFar.Coefficients(a, b, c);
  // This guards the test data: if the constant came out as zero or within 2^-52, the checks below
  // would pass without exercising the rounding.
  ASSERT_GT(std::fabs(c), 2.220446049250313e-16);
  anInt.Perform(aNear, aFar);
  EXPECT_TRUE(anInt.IsParallel());
  EXPECT_TRUE(anInt.IsIdentical());
  // With the arguments swapped, the rounded constant belongs to the first line instead of the
  // second.
  anInt.Perform(aFar, aNear);
  EXPECT_TRUE(anInt.IsIdentical());
}

TEST(IntAna2d_AnaIntersectionTest, CircleCircleCases)
{
  // The X direction is +x and the circle is direct, so a parameter is simply the polar angle of
  // the point seen from the centre.
  auto circle = [](const double x, const double y, const double r) {
    return gp_Circ2d(gp_Ax2d(gp_Pnt2d(x, y), gp_Dir2d(1, 0)), r);
  };
  // Unit circles with centres one apart cross at x = 0.5, at height sqrt(1 - 0.25) = sqrt(3) / 2.
  const double s3 = std::sqrt(3.0) / 2.0;
  struct Case
  {
    gp_Circ2d           c1, c2;
    bool                parallel, identical, empty;
    std::vector<double> expected; // x, y, u1, u2 per point
  };
  // The rows compare the centre distance d with the radii: d = 0 with equal and unequal radii, d =
  // r1 + r2 (outer tangency), a plain crossing, d = |r1 - r2| (inner tangency) in both orders,
  // circles too far apart, and one inside the other (0.5 + 1 < 3). Concentric circles of different
  // radii count as parallel and empty, while the other misses are only empty. The order of the two
  // crossing points is part of the expectation.
  const Case aCases[] = {
    {circle(0, 0, 1), circle(0, 0, 1), true, true, false, {}},
    {circle(0, 0, 1), circle(0, 0, 2), true, false, true, {}},
    {circle(0, 0, 1), circle(2, 0, 1), false, false, false, {1, 0, 0, M_PI}},
    {circle(0, 0, 1), circle(1, 0, 1), false, false, false,
     {0.5, s3, M_PI / 3, 2 * M_PI / 3, 0.5, -s3, 5 * M_PI / 3, 4 * M_PI / 3}},
    {circle(0, 0, 2), circle(1, 0, 1), false, false, false, {2, 0, 0, 0}},
    {circle(1, 0, 1), circle(0, 0, 2), false, false, false, {2, 0, 0, 0}},
    {circle(0, 0, 1), circle(3, 0, 1), false, false, true, {}},
    {circle(0, 0, 3), circle(0.5, 0, 1), false, false, true, {}},
  };
  for (const Case& aCase : aCases)
  {
    const IntAna2d_AnaIntersection anInt(aCase.c1, aCase.c2);
    ASSERT_TRUE(anInt.IsDone());
    EXPECT_EQ(anInt.IsParallel(), aCase.parallel);
    EXPECT_EQ(anInt.IsIdentical(), aCase.identical);
    EXPECT_EQ(anInt.IsEmpty(), aCase.empty);
    ASSERT_EQ(anInt.NbPoints(), static_cast<int>(aCase.expected.size() / 4));
    for (int i = 1; i <= anInt.NbPoints(); ++i)
    {
      // Four numbers describe a point and indices start at 1, so point 2 begins at element 4. A
      // row without points does not enter the loop, so its empty vector is not indexed.
      const double* e = &aCase.expected[4 * (i - 1)];
      expectXY(anInt.Point(i).Value().XY(), e[0], e[1]);
      EXPECT_NEAR(anInt.Point(i).ParameterOnFirst(), e[2], 1e-12);
      EXPECT_NEAR(anInt.Point(i).ParameterOnSecond(), e[3], 1e-12);
    }
  }
}

TEST(IntAna2d_AnaIntersectionTest, CircleParametersFollowEachCirclesOwnSense)
{
  // Crossing, outer and inner tangency, with every combination of senses
  // and X directions turned away from +x.
  struct Pair
  {
    double x1, y1, r1, x2, y2, r2;
    int    nb;
  };
  // The centre distances are about 1.08 and 1.34 for the two crossings, 3 = 1 + 2 for the outer
  // tangency, then 1 = 2 - 1 and 1.5 = 2.5 - 1 for the inner ones. The larger circle comes first
  // in one inner case and second in the other.
  const Pair aPairs[] = {{0, 0, 1, 1, 0.4, 1.2, 2}, {0, 0, 1, 0.6, 1.2, 1.0, 2}, {0, 0, 1, 3, 0, 2, 1},
                         {0, 0, 2, 1, 0, 1, 1}, {0, 0, 1, 0, 1.5, 2.5, 1}};
  for (const Pair& p : aPairs)
    for (int aSense = 0; aSense < 4; ++aSense)
    {
      // Bit 0 of aSense reverses the first circle and bit 1 the second, so aSense = 1 pairs an
      // indirect circle with a direct one. The X directions differ too, so an angle measured from
      // +x or from the other circle's axis would miss its point.
      const gp_Circ2d C1(frame(p.x1, p.y1, 0.7, (aSense & 1) == 0), p.r1);
      const gp_Circ2d C2(frame(p.x2, p.y2, -2.0, (aSense & 2) == 0), p.r2);
      const IntAna2d_AnaIntersection anInt(C1, C2);
      ASSERT_TRUE(anInt.IsDone());
      ASSERT_EQ(anInt.NbPoints(), p.nb);
      for (int i = 1; i <= anInt.NbPoints(); ++i)
      {
        const IntAna2d_IntPoint& aP = anInt.Point(i);
        EXPECT_LT((at(C1, aP.ParameterOnFirst()) - aP.Value().XY()).Modulus(), 1e-12);
        EXPECT_LT((at(C2, aP.ParameterOnSecond()) - aP.Value().XY()).Modulus(), 1e-12);
        // The distance checks accept an angle shifted by any multiple of 2 pi, so the range [0, 2
        // pi) has to be checked separately.
        EXPECT_GE(aP.ParameterOnFirst(), 0.0);
        EXPECT_LT(aP.ParameterOnFirst(), 2.0 * M_PI);
      }
    }
}

TEST(IntAna2d_AnaIntersectionTest, LineCircle)
{
  for (const bool aDirect : {true, false})
  {
    const gp_Circ2d C(frame(1, 2, 0.3, aDirect), 2.0);
    // Tangent at the foot of the perpendicular.
    IntAna2d_AnaIntersection anInt(gp_Lin2d(gp_Pnt2d(-5, 4), gp_Dir2d(1, 0)), C);
    ASSERT_TRUE(anInt.IsDone());
    ASSERT_EQ(anInt.NbPoints(), 1);
    expectXY(anInt.Point(1).Value().XY(), 1, 4);
    // The line runs from x = -5 to the tangent point at x = 1, hence 6.
    EXPECT_NEAR(anInt.Point(1).ParameterOnFirst(), 6.0, 1e-12);

    // Through the centre: the point in the line's direction first.
    const gp_Lin2d aL(gp_Pnt2d(1, -3), gp_Dir2d(0, 1));
    anInt.Perform(aL, C);
    ASSERT_EQ(anInt.NbPoints(), 2);
    // The line climbs from y = -3, so the points have parameters 7 and 3: the farther one is
    // listed first. Callers cannot assume increasing parameters along the line.
    expectXY(anInt.Point(1).Value().XY(), 1, 4);
    expectXY(anInt.Point(2).Value().XY(), 1, 0);
    for (int i = 1; i <= 2; ++i)
    {
      const IntAna2d_IntPoint& aP = anInt.Point(i);
      EXPECT_LT((at(aL, aP.ParameterOnFirst()) - aP.Value().XY()).Modulus(), 1e-12);
      EXPECT_LT((at(C, aP.ParameterOnSecond()) - aP.Value().XY()).Modulus(), 1e-12);
    }
    EXPECT_FALSE(anInt.IsParallel());

    // The line y = x + 5 passes at 4 / sqrt(2), about 2.83, from the centre (1, 2), which is more
    // than the radius 2.
    anInt.Perform(gp_Lin2d(gp_Pnt2d(0, 5), gp_Dir2d(1, 1)), C);
    ASSERT_TRUE(anInt.IsDone());
    EXPECT_TRUE(anInt.IsEmpty());
  }
}

TEST(IntAna2d_AnaIntersectionTest, ConicCoefficientsAndChangeOfFrame)
{
  // A line's conic is twice its implicit form; a circle's is unscaled.
  double A, B, C, D, E, F;
  // The line y = 3 gives -2y + 6 = 0 once doubled. D and E hold half of the linear coefficients,
  // which makes E = -1 while F keeps the full 6.
  IntAna2d_Conic(gp_Lin2d(gp_Pnt2d(0, 3), gp_Dir2d(1, 0))).Coefficients(A, B, C, D, E, F);
  EXPECT_EQ(A, 0.0);
  EXPECT_EQ(D, 0.0);
  EXPECT_EQ(E, -1.0);
  EXPECT_EQ(F, 6.0);
  // Expanding (x - 1)^2 + (y + 2)^2 - 9 gives x^2 + y^2 - 2x + 4y - 4, so D = -1, E = 2 and F =
  // -4. Neither the turned axis nor the indirect sense may affect these values.
  const IntAna2d_Conic aCirc(gp_Circ2d(frame(1, -2, 0.4, false), 3.0));
  aCirc.Coefficients(A, B, C, D, E, F);
  EXPECT_EQ(A, 1.0);
  EXPECT_EQ(B, 1.0);
  EXPECT_EQ(C, 0.0);
  EXPECT_EQ(D, -1.0);
  EXPECT_EQ(E, 2.0);
  EXPECT_NEAR(F, 1 + 4 - 9, 1e-15);
  EXPECT_NEAR(aCirc.Value(4, -2), 0.0, 1e-14);
  const gp_XY aG = aCirc.Grad(4, -2); // 2 (P - centre)
  expectXY(aG, 6.0, 0.0, 1e-14);

  // Arbitrary coefficients in a turned frame: the local form at (x, y) is
  // the absolute form at the mapped point.
  const IntAna2d_Conic anAny(gp_Elips2d(frame(0.5, 1.5, 1.1, true), 3.0, 1.0));
  const double         aIn[6] = {1.5, -0.5, 0.75, 2.0, -1.0, 0.3};
  const gp_Ax2d        anAx(gp_Pnt2d(-1.0, 2.5), gp_Dir2d(std::cos(2.2), std::sin(2.2)));
  // NewCoefficients overwrites its six arguments with the transformed values, so aIn keeps the
  // originals for the comparison. They are unrelated to the ellipse held by anAny, whose own
  // coefficients must not enter the result.
  A = aIn[0], B = aIn[1], C = aIn[2], D = aIn[3], E = aIn[4], F = aIn[5];
  anAny.NewCoefficients(A, B, C, D, E, F, anAx);
  // The factors of 2 on the xy, x and y terms match the convention of the stored coefficients;
  // without them the two frames could not be compared.
  auto eval = [](const double* c, const double x, const double y) {
    return c[0] * x * x + c[1] * y * y + 2 * c[2] * x * y + 2 * c[3] * x + 2 * c[4] * y + c[5];
  };
  const double aOut[6] = {A, B, C, D, E, F};
  const gp_Ax22d aFrame(anAx, true);
  for (double x = -2; x <= 2; x += 0.9)
    for (double y = -1; y <= 3; y += 1.3)
    {
      const gp_XY aP = onFrame(aFrame, x, y);
      EXPECT_NEAR(eval(aOut, x, y), eval(aIn, aP.X(), aP.Y()), 1e-12);
    }
}

TEST(IntAna2d_AnaIntersectionTest, LineAndImplicitConic)
{
  // A line on the implicit line: identical.
  const gp_Lin2d aL(gp_Pnt2d(1, 1), gp_Dir2d(1, 2));
  // (2, 3) is (1, 1) + (1, 2), so it lies on aL. The opposite direction changes the sign of the
  // whole equation, which must not hide that the lines coincide.
  IntAna2d_AnaIntersection anInt(aL, IntAna2d_Conic(gp_Lin2d(gp_Pnt2d(2, 3), gp_Dir2d(-1, -2))));
  ASSERT_TRUE(anInt.IsDone());
  EXPECT_TRUE(anInt.IsIdentical());
  EXPECT_EQ(anInt.NbPoints(), 0);
  EXPECT_FALSE(anInt.IsEmpty());

  // y = 0 against the circle of radius 2 at (1, 0): x = -1 and 3.
  const gp_Lin2d       aX(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  const IntAna2d_Conic aCirc(gp_Circ2d(frame(1, 0, 0, true), 2.0));
  anInt.Perform(aX, aCirc);
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_EQ(anInt.NbPoints(), 2);
  // On this line the parameter equals x. Only the gap 3 - (-1) = 4 is compared, since the order of
  // the roots is left open.
  EXPECT_NEAR(std::fabs(anInt.Point(1).ParameterOnFirst() - anInt.Point(2).ParameterOnFirst()), 4.0, 1e-12);
  expectOnBoth(anInt, aX, aCirc);

  // Tangent: one point, however the root finder reports the double root.
  anInt.Perform(gp_Lin2d(gp_Pnt2d(0, 2), gp_Dir2d(1, 0)), aCirc);
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_GE(anInt.NbPoints(), 1);
  // A double root moves by about the square root of the rounding error in the coefficients,
  // roughly 1e-8 in double precision, so the tolerance is much looser than for simple roots.
  expectXY(anInt.Point(1).Value().XY(), 1, 2, 1e-7);
}

TEST(IntAna2d_AnaIntersectionTest, CircleAndEllipseAgainstImplicitConics)
{
  // x^2/4 + y^2 = 1 against x^2 + y^2/4 = 1: (+/-2/sqrt5, +/-2/sqrt5).
  const double         q = 2.0 / std::sqrt(5.0);
  const IntAna2d_Conic aWide(gp_Elips2d(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 2.0, 1.0));
  for (const bool aDirect : {true, false})
  {
    // Turning the major axis by a right angle gives x^2 + y^2/4 = 1. By symmetry the crossings
    // have |x| = |y|, and x^2 (1/4 + 1) = 1 gives 2 / sqrt(5).
    const gp_Elips2d               aTall(frame(0, 0, M_PI / 2.0, aDirect), 2.0, 1.0);
    const IntAna2d_AnaIntersection anInt(aTall, aWide);
    ASSERT_TRUE(anInt.IsDone());
    ASSERT_EQ(anInt.NbPoints(), 4);
    for (int i = 1; i <= 4; ++i)
    {
      // Absolute values leave the order of the four points open.
      EXPECT_NEAR(std::fabs(anInt.Point(i).Value().X()), q, 1e-12);
      EXPECT_NEAR(std::fabs(anInt.Point(i).Value().Y()), q, 1e-12);
    }
    expectOnBoth(anInt, aTall, aWide);

    // The circle of radius 1.5 at the origin cuts the wide ellipse where
    // x^2 = 4 (1.25) / 3, y^2 = 2.25 - x^2.
    const gp_Circ2d          aCircle(frame(0, 0, 0.5, aDirect), 1.5);
    IntAna2d_AnaIntersection aCI(aCircle, aWide);
    ASSERT_TRUE(aCI.IsDone());
    ASSERT_EQ(aCI.NbPoints(), 4);
    const double x2 = 5.0 / 3.0;
    for (int i = 1; i <= 4; ++i)
    {
      EXPECT_NEAR(aCI.Point(i).Value().X() * aCI.Point(i).Value().X(), x2, 1e-12);
      EXPECT_NEAR(aCI.Point(i).Value().Y() * aCI.Point(i).Value().Y(), 2.25 - x2, 1e-12);
    }
    expectOnBoth(aCI, aCircle, aWide);

    // A circle against its own implicit form.
    aCI.Perform(aCircle, IntAna2d_Conic(aCircle));
    ASSERT_TRUE(aCI.IsDone());
    // Every point of the circle satisfies its own equation, so this must come back as identical
    // and not as a list of roots.
    EXPECT_TRUE(aCI.IsIdentical());
  }
}

TEST(IntAna2d_AnaIntersectionTest, ParabolaAgainstImplicitConics)
{
  for (const bool aDirect : {true, false})
  {
    // y^2 = 4 x (focal length 1) and the line x = 1: (1, +/-2), u = y.
    const gp_Parab2d         aP(frame(0, 0, 0, aDirect), 1.0);
    const IntAna2d_Conic     aLine(gp_Lin2d(gp_Pnt2d(1, 0), gp_Dir2d(0, 1)));
    IntAna2d_AnaIntersection anInt(aP, aLine);
    ASSERT_TRUE(anInt.IsDone());
    ASSERT_EQ(anInt.NbPoints(), 2);
    for (int i = 1; i <= 2; ++i)
    {
      const double y = anInt.Point(i).Value().Y();
      EXPECT_NEAR(std::fabs(y), 2.0, 1e-12);
      // The parameter is the coordinate along the frame's own Y axis, which points down when the
      // frame is indirect: the point (1, 2) then has u = -2.
      EXPECT_NEAR(anInt.Point(i).ParameterOnFirst(), aDirect ? y : -y, 1e-12);
    }
    expectOnBoth(anInt, aP, aLine);

    // A line behind the apex misses it: done and empty.
    anInt.Perform(aP, IntAna2d_Conic(gp_Lin2d(gp_Pnt2d(-1, 0), gp_Dir2d(0, 1))));
    // Local x = u^2 / 4 cannot be negative, so x = -1 leaves no real root. That has to be reported
    // as a finished computation.
    ASSERT_TRUE(anInt.IsDone());
    EXPECT_TRUE(anInt.IsEmpty());

    // A turned parabola against an ellipse.
    const gp_Parab2d     aTurned(frame(-1.0, 0.5, 0.4, aDirect), 0.7);
    const IntAna2d_Conic anEllipse(gp_Elips2d(gp_Ax2d(gp_Pnt2d(0.3, 0.2), gp_Dir2d(1, 1)), 3.0, 2.0));
    anInt.Perform(aTurned, anEllipse);
    ASSERT_TRUE(anInt.IsDone());
    EXPECT_EQ(anInt.NbPoints(), 2);
    expectOnBoth(anInt, aTurned, anEllipse);
  }
}

TEST(IntAna2d_AnaIntersectionTest, HyperbolaAgainstImplicitConics)
{
  for (const bool aDirect : {true, false})
  {
    // x^2/4 - y^2 = 1 and x = 4: (4, +/-sqrt3), u = +/-asinh(sqrt3), sign
    // by the sense.
    const gp_Hypr2d          aH(frame(0, 0, 0, aDirect), 2.0, 1.0);
    const IntAna2d_Conic     aLine(gp_Lin2d(gp_Pnt2d(4, 0), gp_Dir2d(0, 1)));
    IntAna2d_AnaIntersection anInt(aH, aLine);
    ASSERT_TRUE(anInt.IsDone());
    ASSERT_EQ(anInt.NbPoints(), 2);
    for (int i = 1; i <= 2; ++i)
    {
      EXPECT_NEAR(anInt.Point(i).Value().X(), 4.0, 1e-12);
      // At x = 4 the equation gives 16/4 - y^2 = 1, so y^2 = 3.
      EXPECT_NEAR(std::fabs(anInt.Point(i).Value().Y()), std::sqrt(3.0), 1e-12);
      EXPECT_NEAR(std::fabs(anInt.Point(i).ParameterOnFirst()), std::asinh(std::sqrt(3.0)), 1e-12);
    }
    expectOnBoth(anInt, aH, aLine);

    // Between the branches: the quartic has no real root, the hyperbola is
    // missed, which is a result (empty), not a failure.
    anInt.Perform(aH, IntAna2d_Conic(gp_Lin2d(gp_Pnt2d(1, 0), gp_Dir2d(0, 1))));
    ASSERT_TRUE(anInt.IsDone());
    EXPECT_TRUE(anInt.IsEmpty());
    // Only the other branch (t < 0): empty too.
    anInt.Perform(aH, IntAna2d_Conic(gp_Lin2d(gp_Pnt2d(-4, 0), gp_Dir2d(0, 1))));
    ASSERT_TRUE(anInt.IsDone());
    EXPECT_TRUE(anInt.IsEmpty());
    // A circle around the vertex cuts it twice.
    const IntAna2d_Conic aCirc(gp_Circ2d(frame(3, 0, 0, true), 1.5));
    anInt.Perform(aH, aCirc);
    ASSERT_TRUE(anInt.IsDone());
    EXPECT_EQ(anInt.NbPoints(), 2);
    expectOnBoth(anInt, aH, aCirc);
  }
}

TEST(IntAna2d_AnaIntersectionTest, ResultsAreNotReadBeforeDone)
{
  const IntAna2d_AnaIntersection anInt;
  EXPECT_FALSE(anInt.IsDone());
  EXPECT_THROW(anInt.IsEmpty(), StdFail_NotDone);
  EXPECT_THROW(anInt.IsIdentical(), StdFail_NotDone);
  EXPECT_THROW(anInt.IsParallel(), StdFail_NotDone);
  EXPECT_THROW(anInt.NbPoints(), StdFail_NotDone);
  EXPECT_THROW(anInt.Point(1), StdFail_NotDone);

  // The two axes meet only at the origin, so 1 is the only valid index, and 0 and 2 test both
  // sides of the range.
  const IntAna2d_AnaIntersection aDone(gp_Lin2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)),
                                       gp_Lin2d(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)));
  EXPECT_THROW(aDone.Point(0), Standard_OutOfRange);
  EXPECT_THROW(aDone.Point(2), Standard_OutOfRange);
}

TEST(IntAna2d_AnaIntersectionTest, IntPointValues)
{
  const IntAna2d_IntPoint aDefault;
  EXPECT_EQ(aDefault.Value().X(), RealLast());
  EXPECT_EQ(aDefault.ParameterOnFirst(), RealLast());
  // A default point counts as having a second parameter, so reading it returns the RealLast filler
  // and does not throw.
  EXPECT_EQ(aDefault.ParameterOnSecond(), RealLast());

  IntAna2d_IntPoint aP(1, 2, 3, 4);
  EXPECT_EQ(aP.ParameterOnSecond(), 4.0);
  // The form with three values marks the second curve as implicit. The 4 stored earlier must
  // become unreadable, or a stale parameter would pass for a real one.
  aP.SetValue(5, 6, 7);
  EXPECT_EQ(aP.Value().X(), 5.0);
  EXPECT_EQ(aP.ParameterOnFirst(), 7.0);
  EXPECT_THROW(aP.ParameterOnSecond(), Standard_DomainError);
  // Giving a fourth value makes the second parameter readable again, so one object can switch
  // between both states.
  aP.SetValue(5, 6, 7, 8);
  EXPECT_EQ(aP.ParameterOnSecond(), 8.0);
  EXPECT_THROW(IntAna2d_IntPoint(1, 2, 3).ParameterOnSecond(), Standard_DomainError);

  EXPECT_STREQ(STANDARD_TYPE(IntAna2d_IntPoint)->Name(), "IntAna2d_IntPoint");
  // The ancestor is looked up by its type name, so this checks the registered inheritance chain as
  // well as the class's own descriptor.
  EXPECT_TRUE(STANDARD_TYPE(IntAna2d_IntPoint)->SubType("Standard_Storable"));
}
