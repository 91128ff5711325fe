// Line, circle, ellipse and hyperbola objects of the 3D makers.

#include <GC_MakeCircle.hxx>
#include <GC_MakeEllipse.hxx>
#include <GC_MakeHyperbola.hxx>
#include <GC_MakeLine.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace
{
// Builds lines, circles, ellipses and hyperbolas from different kinds of input and checks their
// geometry, or the status reported when the input is refused. Several inputs break two rules at
// once, so the expected code also pins down which test comes first. A refused maker is handed to
// expectNoResult, which tries the three ways of reading a result, while successful ones are read
// through Value(). One test follows the handle itself and shows that the curve is shared with the
// maker and outlives it. Circles in space are compared with a centre computed independently here.
const gp_Ax2 THE_XOY(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0), gp_Dir(1.0, 0.0, 0.0));

// Each coordinate has its own tolerance. Passing 0.0 asks for exact equality, used where a
// location should be stored unchanged.
void expectNear(const gp_Pnt& theP, const double theX, const double theY, const double theZ, const double theTol)
{
  EXPECT_NEAR(theP.X(), theX, theTol);
  EXPECT_NEAR(theP.Y(), theY, theTol);
  EXPECT_NEAR(theP.Z(), theZ, theTol);
}

// The components are compared with their signs, so a direction of opposite sense fails.
void expectDir(const gp_Dir& theD, const double theX, const double theY, const double theZ)
{
  expectNear(gp_Pnt(theD.XYZ()), theX, theY, theZ, 1e-12);
}

// A maker that failed refuses every way of reading its result, with an empty message.
template <class Maker, class Result>
void expectNoResult(const Maker& theMaker)
{
  EXPECT_FALSE(theMaker.IsDone());
  // Each way gets its own turn through the try block, since the first raise would otherwise hide
  // the remaining two.
  for (int aWay = 0; aWay < 3; ++aWay)
  {
    try
    {
      if (aWay == 0)
        (void)theMaker.Value();
      else if (aWay == 1)
        (void)theMaker.Operator();
      else
        (void)static_cast<Result>(theMaker);
      ADD_FAILURE() << "way " << aWay << " did not raise";
    }
    catch (const StdFail_NotDone& anExc)
    {
      // The pointer is tested with ASSERT so that a null message ends the helper before the string
      // comparison.
      ASSERT_NE(anExc.GetMessageString(), nullptr);
      EXPECT_STREQ(anExc.GetMessageString(), "");
    }
  }
}

// Circumcentre of a triangle in space, from the barycentric formula
// C = (a^2 (b^2 + c^2 - a^2) A + b^2 (...) B + c^2 (...) C) / sum.
gp_Pnt circumcentre(const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC)
{
  // Each value is the squared side opposite the vertex of that letter.
  const double a2 = theB.SquareDistance(theC), b2 = theA.SquareDistance(theC), c2 = theA.SquareDistance(theB);
  // For a right angle at B with squared sides 9, 25 and 16, the weights are 9 * 32 = 288, 25 * 0 =
  // 0 and 16 * 18 = 288, which gives the middle of the hypotenuse AC, as expected.
  const double wA = a2 * (b2 + c2 - a2), wB = b2 * (c2 + a2 - b2), wC = c2 * (a2 + b2 - c2);
  // The sum of the weights vanishes for aligned points, so the triangle must have an area.
  return gp_Pnt((wA * theA.XYZ() + wB * theB.XYZ() + wC * theC.XYZ()) / (wA + wB + wC));
}
} // namespace

TEST(GC_Curves, ValidatingRadiusTestsAndTheirOrder)
{
  struct Case
  {
    const char*                      name;
    // A callable lets one table hold makers of different types; each object is built when its row
    // is checked, so a failure is reported with the row's name.
    std::function<gce_BuildStatus()> status;
    gce_BuildStatus                  expected;
  };
  // An ellipse of radii -1 and -0.5 breaks both the sign rule and the order rule, and the sign is
  // what gets reported. Equal radii and zero radii are accepted, and a hyperbola may have its
  // minor radius above its major one.
  const std::vector<Case> aCases = {
      {"circle radius 0", [] { return GC_MakeCircle(THE_XOY, 0.0).Status(); }, gce_Built},
      {"circle radius -1", [] { return GC_MakeCircle(THE_XOY, -1.0).Status(); }, gce_RadiusBelowZero},
      {"ellipse 2, 3", [] { return GC_MakeEllipse(THE_XOY, 2.0, 3.0).Status(); }, gce_AxesOutOfOrder},
      {"ellipse 3, -1 (sign first)", [] { return GC_MakeEllipse(THE_XOY, 3.0, -1.0).Status(); }, gce_RadiusBelowZero},
      {"ellipse -1, -0.5", [] { return GC_MakeEllipse(THE_XOY, -1.0, -0.5).Status(); }, gce_RadiusBelowZero},
      {"ellipse 3, 3", [] { return GC_MakeEllipse(THE_XOY, 3.0, 3.0).Status(); }, gce_Built},
      {"ellipse 3, 0", [] { return GC_MakeEllipse(THE_XOY, 3.0, 0.0).Status(); }, gce_Built},
      {"hyperbola 1, 5 (not compared)", [] { return GC_MakeHyperbola(THE_XOY, 1.0, 5.0).Status(); }, gce_Built},
      {"hyperbola -1, 5", [] { return GC_MakeHyperbola(THE_XOY, -1.0, 5.0).Status(); }, gce_RadiusBelowZero},
      {"hyperbola 1, -5", [] { return GC_MakeHyperbola(THE_XOY, 1.0, -5.0).Status(); }, gce_RadiusBelowZero},
      {"hyperbola 0, 0", [] { return GC_MakeHyperbola(THE_XOY, 0.0, 0.0).Status(); }, gce_Built},
  };
  for (const Case& aCase : aCases)
    EXPECT_EQ(aCase.status(), aCase.expected) << aCase.name;

  // The result type appears in no function argument, so both template arguments have to be spelled
  // out.
  expectNoResult<GC_MakeCircle, Handle(Geom_Circle)>(GC_MakeCircle(THE_XOY, -1.0));
  expectNoResult<GC_MakeEllipse, Handle(Geom_Ellipse)>(GC_MakeEllipse(THE_XOY, 2.0, 3.0));
  expectNoResult<GC_MakeHyperbola, Handle(Geom_Hyperbola)>(GC_MakeHyperbola(THE_XOY, 1.0, -5.0));

  const GC_MakeHyperbola aH(THE_XOY, 1.0, 5.0);
  // The radii stay in the order given and are not swapped to put the larger one first.
  EXPECT_DOUBLE_EQ(aH.Value()->MajorRadius(), 1.0);
  EXPECT_DOUBLE_EQ(aH.Value()->MinorRadius(), 5.0);
  const GC_MakeCircle aC(THE_XOY, 0.0);
  EXPECT_EQ(aC.Value()->Radius(), 0.0);
}

TEST(GC_Curves, ResultIsSharedNotCopied)
{
  // The handles are declared outside the block so that they outlive the makers.
  Handle(Geom_Line) aFirst, aSecond;
  {
    const GC_MakeLine aMaker(gp_Pnt(1.0, 2.0, 3.0), gp_Dir(0.0, 1.0, 0.0));
    ASSERT_TRUE(aMaker.IsDone());
    // The addresses of the returned references are compared: both methods give access to the same
    // handle, not to two equal ones.
    EXPECT_EQ(&aMaker.Value(), &aMaker.Operator());
    aFirst  = aMaker;
    aSecond = aMaker;
    EXPECT_EQ(aFirst.get(), aMaker.Value().get());
    // Copying a maker copies its handle and its status; the line itself is not duplicated.
    const GC_MakeLine aCopy(aMaker);
    EXPECT_EQ(aCopy.Value().get(), aMaker.Value().get());
    EXPECT_EQ(aCopy.Status(), gce_Built);
  }
  // The makers are gone; both handles still reach the one line.
  ASSERT_FALSE(aFirst.IsNull());
  EXPECT_EQ(aFirst.get(), aSecond.get());
  expectNear(aFirst->Lin().Location(), 1.0, 2.0, 3.0, 0.0);
  expectDir(aFirst->Lin().Direction(), 0.0, 1.0, 0.0);
}

TEST(GC_Curves, Lines)
{
  // From two points: through P1, directed towards P2.
  const GC_MakeLine aTwo(gp_Pnt(1.0, 1.0, 1.0), gp_Pnt(1.0, 4.0, 5.0));
  ASSERT_TRUE(aTwo.IsDone());
  expectNear(aTwo.Value()->Lin().Location(), 1.0, 1.0, 1.0, 0.0);
  // P1 P2 is (0, 3, 4), of length 5, hence the unit direction (0, 0.6, 0.8).
  expectDir(aTwo.Value()->Lin().Direction(), 0.0, 0.6, 0.8);

  const GC_MakeLine aSame(gp_Pnt(1.0, 1.0, 1.0), gp_Pnt(1.0, 1.0, 1.0));
  EXPECT_EQ(aSame.Status(), gce_CoincidentPoints);
  expectNoResult<GC_MakeLine, Handle(Geom_Line)>(aSame);

  // Parallel through a point keeps the direction (and its sense).
  const gp_Lin      aBase(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(-1.0, 0.0, 0.0));
  const GC_MakeLine aPar(aBase, gp_Pnt(0.0, 5.0, -2.0));
  ASSERT_TRUE(aPar.IsDone());
  expectNear(aPar.Value()->Lin().Location(), 0.0, 5.0, -2.0, 0.0);
  // The base direction is -X on purpose of the check: a result turned to +X would be parallel too,
  // but would fail here.
  expectDir(aPar.Value()->Lin().Direction(), -1.0, 0.0, 0.0);

  const GC_MakeLine anAxis(gp_Ax1(gp_Pnt(0.0, 0.0, 7.0), gp_Dir(0.0, 0.0, -1.0)));
  expectDir(anAxis.Value()->Lin().Direction(), 0.0, 0.0, -1.0);
  const GC_MakeLine aLin(aBase);
  expectDir(aLin.Value()->Lin().Direction(), -1.0, 0.0, 0.0);
}

TEST(GC_Curves, CircleThroughThreePoints)
{
  const GC_MakeCircle aUnit(gp_Pnt(1.0, 0.0, 0.0), gp_Pnt(0.0, 1.0, 0.0), gp_Pnt(-1.0, 0.0, 0.0));
  ASSERT_TRUE(aUnit.IsDone());
  expectNear(aUnit.Value()->Location(), 0.0, 0.0, 0.0, 1e-12);
  EXPECT_NEAR(aUnit.Value()->Radius(), 1.0, 1e-12);
  // The points run counter-clockwise seen from +Z, so the normal is +Z.
  expectDir(aUnit.Value()->Axis().Direction(), 0.0, 0.0, 1.0);

  // A scalene triangle out of the principal planes.
  const gp_Pnt        aP1(1.0, -2.0, 0.5), aP2(3.5, 1.0, 2.0), aP3(-1.0, 2.5, 4.0);
  const GC_MakeCircle aGen(aP1, aP2, aP3);
  ASSERT_TRUE(aGen.IsDone());
  const gp_Circ aCirc = aGen.Value()->Circ();
  const gp_Pnt  aC    = circumcentre(aP1, aP2, aP3);
  // The reference centre comes from side lengths alone, by a route that does not use the maker.
  EXPECT_LT(aCirc.Location().Distance(aC), 1e-12);
  for (const gp_Pnt& aP : {aP1, aP2, aP3})
  {
    // Equal distances alone would also hold for a centre moved along the normal with a larger
    // radius; the dot product adds that the points lie in the plane of the circle.
    EXPECT_NEAR(aCirc.Location().Distance(aP), aCirc.Radius(), 1e-12);
    EXPECT_NEAR(gp_Vec(aCirc.Location(), aP).Dot(gp_Vec(aCirc.Axis().Direction())), 0.0, 1e-12);
  }
  // The normal follows the right-hand rule from P1 P2 to P1 P3.
  const gp_Vec aN = gp_Vec(aP1, aP2).Crossed(gp_Vec(aP1, aP3));
  EXPECT_GT(aN.Dot(gp_Vec(aCirc.Axis().Direction())), 0.0);

  struct Case
  {
    gp_Pnt          p1, p2, p3;
    gce_BuildStatus expected;
  };
  // Two equal points are refused whichever pair it is, but three equal points are accepted as a
  // circle of radius 0.
  const Case aCases[] = {
      {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0), gce_AlignedPoints},
      {gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gce_CoincidentPoints},
      {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 0, 0), gce_CoincidentPoints},
      // P2 = P3 with P1 apart is reported like the other coincidences, not raised.
      {gp_Pnt(0, 0, 0), gp_Pnt(1, 2, 3), gp_Pnt(1, 2, 3), gce_CoincidentPoints},
      {gp_Pnt(2, 2, 2), gp_Pnt(2, 2, 2), gp_Pnt(2, 2, 2), gce_Built},
  };
  for (const Case& aCase : aCases)
  {
    const GC_MakeCircle aMaker(aCase.p1, aCase.p2, aCase.p3);
    EXPECT_EQ(aMaker.Status(), aCase.expected) << aCase.p2.X() << " " << aCase.p3.X();
  }
  const GC_MakeCircle aPoint(gp_Pnt(2, 2, 2), gp_Pnt(2, 2, 2), gp_Pnt(2, 2, 2));
  EXPECT_EQ(aPoint.Value()->Radius(), 0.0);
  expectNoResult<GC_MakeCircle, Handle(Geom_Circle)>(GC_MakeCircle(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0)));
}

TEST(GC_Curves, CirclesFromCentreAxisAndOtherCircle)
{
  const gp_Circ aBase(THE_XOY, 2.0);

  // Concentric at a distance: R + d, refused below zero.
  const GC_MakeCircle aWider(aBase, 0.5);
  ASSERT_TRUE(aWider.IsDone());
  EXPECT_DOUBLE_EQ(aWider.Value()->Radius(), 2.5);
  // 2 - 3 = -1, so the resulting radius is what is tested, not the sign of the distance.
  EXPECT_EQ(GC_MakeCircle(aBase, -3.0).Status(), gce_RadiusBelowZero);

  // Through a point: the distance to the axis (3-4-5), not to the centre.
  const GC_MakeCircle aThrough(aBase, gp_Pnt(3.0, 4.0, 10.0));
  ASSERT_TRUE(aThrough.IsDone());
  // The distance to the centre would be sqrt(9 + 16 + 100), about 11.2.
  EXPECT_NEAR(aThrough.Value()->Radius(), 5.0, 1e-14);
  // The circle stays in its own plane and does not move up to the height of the point.
  expectNear(aThrough.Value()->Location(), 0.0, 0.0, 0.0, 0.0);

  const GC_MakeCircle aNorm(gp_Pnt(1.0, 2.0, 3.0), gp_Dir(0.0, 0.0, -1.0), 4.0);
  ASSERT_TRUE(aNorm.IsDone());
  expectNear(aNorm.Value()->Location(), 1.0, 2.0, 3.0, 0.0);
  expectDir(aNorm.Value()->Axis().Direction(), 0.0, 0.0, -1.0);
  EXPECT_EQ(aNorm.Value()->Radius(), 4.0);
  EXPECT_EQ(GC_MakeCircle(gp_Pnt(), gp_Dir(0.0, 0.0, 1.0), -1.0).Status(), gce_RadiusBelowZero);

  // The second point serves for the axis direction: (0, 3, 0) normalises to +Y, while the radius
  // is given apart.
  const GC_MakeCircle anAxisPoint(gp_Pnt(1.0, 1.0, 1.0), gp_Pnt(1.0, 4.0, 1.0), 2.0);
  ASSERT_TRUE(anAxisPoint.IsDone());
  expectDir(anAxisPoint.Value()->Axis().Direction(), 0.0, 1.0, 0.0);
  EXPECT_EQ(GC_MakeCircle(gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1), 2.0).Status(), gce_AxisUndefined);
  // Both the axis and the radius are unusable here, and the radius is reported, so it is tested
  // first.
  EXPECT_EQ(GC_MakeCircle(gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1), -2.0).Status(), gce_RadiusBelowZero);

  const GC_MakeCircle anAx1(gp_Ax1(gp_Pnt(0.0, 0.0, 5.0), gp_Dir(1.0, 0.0, 0.0)), 3.0);
  ASSERT_TRUE(anAx1.IsDone());
  expectDir(anAx1.Value()->Axis().Direction(), 1.0, 0.0, 0.0);
  EXPECT_EQ(anAx1.Value()->Radius(), 3.0);
  EXPECT_EQ(GC_MakeCircle(gp_Ax1(), -0.1).Status(), gce_RadiusBelowZero);
}

TEST(GC_Curves, ConicsFromPoints)
{
  // Ellipse: major axis from the centre towards S1, minor radius the distance of S2 from it.
  const GC_MakeEllipse anE(gp_Pnt(3.0, 1.0, 0.0), gp_Pnt(6.0, 3.0, 0.0), gp_Pnt(1.0, 1.0, 0.0));
  ASSERT_TRUE(anE.IsDone());
  // The centre is the third point, (1, 1, 0). S1 is 2 away from it along X. S2 = (6, 3, 0) is 2
  // away from the line y = 1; its position along that line has no effect, and equal radii are
  // accepted.
  EXPECT_NEAR(anE.Value()->MajorRadius(), 2.0, 1e-14);
  EXPECT_NEAR(anE.Value()->MinorRadius(), 2.0, 1e-14);
  expectNear(anE.Value()->Location(), 1.0, 1.0, 0.0, 0.0);
  expectDir(anE.Value()->XAxis().Direction(), 1.0, 0.0, 0.0);
  // S2 lies on the +Y side of the major axis, so X x Y gives the normal +Z.
  expectDir(anE.Value()->Axis().Direction(), 0.0, 0.0, 1.0);
  // S2 on the major axis, and S1 at the centre.
  EXPECT_EQ(GC_MakeEllipse(gp_Pnt(2, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 0, 0)).Status(), gce_AxesOutOfOrder);
  // With S1 at the centre there is no direction for the major axis, whatever S2 is.
  EXPECT_EQ(GC_MakeEllipse(gp_Pnt(0, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(0, 0, 0)).Status(), gce_AxisUndefined);

  // Hyperbola: S2 on the far side gives the opposite normal.
  const GC_MakeHyperbola aH(gp_Pnt(2.0, 0.0, 0.0), gp_Pnt(0.0, -1.0, 0.0), gp_Pnt(0.0, 0.0, 0.0));
  ASSERT_TRUE(aH.IsDone());
  EXPECT_NEAR(aH.Value()->MajorRadius(), 2.0, 1e-14);
  EXPECT_NEAR(aH.Value()->MinorRadius(), 1.0, 1e-14);
  // The X axis crossed with the direction of S2 is (1, 0, 0) x (0, -1, 0) = (0, 0, -1).
  expectDir(aH.Value()->Axis().Direction(), 0.0, 0.0, -1.0);
  // Built from points, a minor radius of 3 above a major radius of 1 is refused, unlike the form
  // that takes the radii directly.
  EXPECT_EQ(GC_MakeHyperbola(gp_Pnt(1, 0, 0), gp_Pnt(0, 3, 0), gp_Pnt(0, 0, 0)).Status(), gce_AxesOutOfOrder);

  // The direct constructors copy the value.
  const GC_MakeEllipse aCopy(gp_Elips(THE_XOY, 5.0, 1.0));
  EXPECT_EQ(aCopy.Value()->MajorRadius(), 5.0);
  const GC_MakeHyperbola aCopyH(gp_Hypr(THE_XOY, 1.0, 3.0));
  EXPECT_EQ(aCopyH.Value()->MinorRadius(), 3.0);
  const GC_MakeCircle aCopyC(gp_Circ(THE_XOY, 7.0));
  EXPECT_EQ(aCopyC.Value()->Radius(), 7.0);
}
