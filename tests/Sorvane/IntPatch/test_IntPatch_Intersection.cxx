// The surface/surface driver: its tolerances, the classification of the
// pair of surfaces seen through the kind of lines each path gives, the
// start-point and self-intersection forms, the errors and the summary.
#include <IntPatch_Intersection.hxx>

#include "IntPatch_IntersectionFixtures.hxx"

#include <Geom_Circle.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <IntPatch_ImpImpIntersection.hxx>
#include <IntPatch_LineConstructor.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

using namespace IntPatch_IntersectionFixtures;

namespace
{
const gp_Pnt O(0, 0, 0);
const gp_Dir Z(0, 0, 1);
const gp_Dir X(1, 0, 0);

IntPatch_Intersection perform(const Face& theA, const Face& theB, const double theTol = 1e-7)
{
  IntPatch_Intersection anI;
  anI.SetTolerances(theTol, theTol, 0.001, 0.1);
  anI.Perform(theA.surface, theA.domain, theB.surface, theB.domain, theTol, theTol);
  return anI;
}
} // namespace

TEST(IntPatch_Intersection, ResultsAreReadOnlyWhenDone)
{
  const IntPatch_Intersection anI;
  EXPECT_FALSE(anI.IsDone());
  EXPECT_EQ(anI.SequenceOfLine().Length(), 0);
  EXPECT_THROW(anI.NbLines(), StdFail_NotDone);
  EXPECT_THROW(anI.Line(1), StdFail_NotDone);
  EXPECT_THROW(anI.NbPnts(), StdFail_NotDone);
  EXPECT_THROW(anI.Point(1), StdFail_NotDone);
  EXPECT_THROW(anI.IsEmpty(), StdFail_NotDone);
  EXPECT_THROW(anI.TangentFaces(), StdFail_NotDone);
  EXPECT_THROW(anI.OppositeFaces(), StdFail_NotDone);

  // A plane through a sphere: one circle, no isolated point.
  const IntPatch_Intersection aDone = perform(plane(gp_Pnt(0, 0, 1), Z), sphere(O, 2.0));
  ASSERT_TRUE(aDone.IsDone());
  ASSERT_EQ(aDone.NbLines(), 1);
  EXPECT_THROW(aDone.Line(0), Standard_OutOfRange);
  EXPECT_THROW(aDone.Line(2), Standard_OutOfRange);
  EXPECT_EQ(aDone.NbPnts(), 0);
  EXPECT_THROW(aDone.Point(1), Standard_OutOfRange);
  EXPECT_FALSE(aDone.TangentFaces());
  EXPECT_THROW(aDone.OppositeFaces(), Standard_DomainError);
  EXPECT_EQ(aDone.SequenceOfLine().Length(), 1);
}

// Each tolerance is brought into its range by SetTolerances, and the arc
// and tangency tolerances of a Perform into the same range: a zero or
// negative tolerance never reaches the intersectors.
TEST(IntPatch_Intersection, TolerancesAreKeptInTheirRanges)
{
  struct Case
  {
    double arc, tang, step, fleche;
    double arcOut, tangOut, stepOut, flecheOut;
  };
  const Case aCases[] = {
      {1e-10, 1.0, 0.0, 100.0, 1e-8, 0.5, 0.001, 10.0},
      {1e-8, 0.5, 0.5, 10.0, 1e-8, 0.5, 0.5, 10.0},
      {0.5, 1e-8, 0.001, 0.001, 0.5, 1e-8, 0.001, 0.001},
      {0.3, 1e-3, 0.2, 5.0, 0.3, 1e-3, 0.2, 5.0},
      {-1.0, 0.0, -1.0, -1.0, 1e-8, 1e-8, 0.001, 0.001},
      {0.7, 3.0, 0.6, 11.0, 0.5, 0.5, 0.5, 10.0},
  };
  for (const Case& c : aCases)
  {
    IntPatch_Intersection anI;
    anI.SetTolerances(c.arc, c.tang, c.step, c.fleche);
    double a, t, s, f;
    anI.GetTolerances(a, t, s, f);
    EXPECT_EQ(a, c.arcOut) << c.arc;
    EXPECT_EQ(t, c.tangOut) << c.tang;
    EXPECT_EQ(s, c.stepOut) << c.step;
    EXPECT_EQ(f, c.flecheOut) << c.fleche;
  }

  // A Perform replaces the arc and tangency tolerances by its own, kept in
  // [1e-8, 0.5]; the step and the deflection stay.
  const Face aP = plane(gp_Pnt(0, 0, 1), Z), aS = sphere(O, 2.0);
  struct PerformCase
  {
    double tol, expected;
  };
  for (const PerformCase& c : {PerformCase{1e-6, 1e-6}, PerformCase{0.0, 1e-8}, PerformCase{-1.0, 1e-8},
                               PerformCase{2.0, 0.5}})
  {
    IntPatch_Intersection anI;
    anI.SetTolerances(0.01, 0.01, 0.2, 5.0);
    anI.Perform(aP.surface, aP.domain, aS.surface, aS.domain, c.tol, c.tol);
    EXPECT_TRUE(anI.IsDone()) << c.tol;
    double a, t, s, f;
    anI.GetTolerances(a, t, s, f);
    EXPECT_EQ(a, c.expected) << c.tol;
    EXPECT_EQ(t, c.expected) << c.tol;
    EXPECT_EQ(s, 0.2);
    EXPECT_EQ(f, 5.0);
  }

  // A driver built on two surfaces, with neither step nor deflection, uses
  // 0.01 for both; so do the forms from one start point and on itself.
  {
    const IntPatch_Intersection anI(aP.surface, aP.domain, aS.surface, aS.domain, 1e-7, 1e-7);
    double a, t, s, f;
    anI.GetTolerances(a, t, s, f);
    EXPECT_EQ(a, 1e-7);
    EXPECT_EQ(s, 0.01);
    EXPECT_EQ(f, 0.01);
  }
  {
    const IntPatch_Intersection anI(aS.surface, aS.domain, 1e-7, 1e-7);
    double a, t, s, f;
    anI.GetTolerances(a, t, s, f);
    EXPECT_EQ(s, 0.01);
    EXPECT_EQ(f, 0.01);
  }
}

// Pairs the classification keeps as quadrics are intersected exactly: the
// lines are conics, at the places the geometry gives.
TEST(IntPatch_Intersection, QuadricPairsGiveExactConics)
{
  struct Circle
  {
    double radius, z;
  };
  struct Case
  {
    const char*         name;
    Face                a, b;
    std::vector<Circle> circles; // empty: any conics
  };
  const double s3 = std::sqrt(3.0), s34 = std::sqrt(0.75);
  const std::vector<Case> aCases = {
      {"plane and sphere", plane(gp_Pnt(0, 0, 1), Z), sphere(O, 2.0), {{s3, 1.0}}},
      {"coaxial cylinder and sphere", cylinder(O, Z, 1.0), sphere(O, 2.0), {{1.0, -s3}, {1.0, s3}}},
      {"ring torus and plane normal to its axis",
       torus(O, Z, 3.0, 1.0),
       plane(gp_Pnt(0, 0, 0.5), Z),
       {{3.0 - s34, 0.5}, {3.0 + s34, 0.5}}},
      {"ring torus and coaxial cylinder", torus(O, Z, 3.0, 1.0), cylinder(O, Z, 3.0), {{3.0, -1.0}, {3.0, 1.0}}},
      {"ring torus and sphere centred on its axis",
       sphere(gp_Pnt(0, 0, 1.0), 3.0),
       torus(O, Z, 3.0, 1.0),
       {{3.0, 1.0}, {2.4, -0.8}}},
      {"coaxial ring tori", torus(O, Z, 3.0, 1.0), torus(O, Z, 4.0, 1.0), {{3.5, -s34}, {3.5, s34}}},
      {"thin cone and plane normal to its axis", cone(O, Z, 0.01), plane(gp_Pnt(0, 0, 5), Z), {{5 * std::tan(0.01), 5}}},
      {"ring torus and plane holding its axis", torus(O, Z, 3.0, 1.0), plane(O, X), {}},
      // Two almost flat cones of parallel axes with their apexes in one
      // plane normal to the axes: quadrics although not coaxial.
      {"flat cones with apexes in one plane", cone(O, Z, 1.56), cone(gp_Pnt(1, 0, 0), Z, 1.56), {}},
      // Unbounded, the thin cone stays a quadric even against a plane along
      // its axis.
      {"unbounded thin cone and plane along its axis",
       face(new GeomAdaptor_HSurface(new Geom_ConicalSurface(gp_Ax3(O, Z), 0.01, 0.0)), coneDistance(O, Z, 0.01)),
       plane(gp_Pnt(0.01, 0, 0), X, 50.0),
       {}},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.name);
    const IntPatch_Intersection anI = perform(c.a, c.b);
    ASSERT_TRUE(anI.IsDone());
    ASSERT_FALSE(anI.IsEmpty());
    ASSERT_GE(anI.NbLines(), 1);
    for (int i = 1; i <= anI.NbLines(); ++i)
      EXPECT_TRUE(isConic(anI.Line(i)->Kind())) << "line " << i << " kind " << anI.Line(i)->Kind();
    expectOnBoth(anI, c.a, c.b, 1e-7);
    if (c.circles.empty())
      continue;
    ASSERT_EQ(countKind(anI, IntPatch_KindCircle), static_cast<int>(c.circles.size()));
    for (const Circle& anExpected : c.circles)
    {
      int aFound = 0;
      for (int i = 1; i <= anI.NbLines(); ++i)
      {
        const gp_Circ aC = Handle(IntPatch_GLine)::DownCast(anI.Line(i))->AsCircle();
        if (std::fabs(aC.Radius() - anExpected.radius) < 1e-9 && std::fabs(aC.Location().Z() - anExpected.z) < 1e-9)
          ++aFound;
      }
      EXPECT_EQ(aFound, 1) << "circle r " << anExpected.radius << " z " << anExpected.z;
    }
  }
}

// A cone almost a cylinder against a cylinder off its axis, and two tori
// of which one is not a ring, are handled as parametric surfaces: the lines
// are marched.  For two tori both must be rings to be quadrics: a spindle
// torus against a coaxial ring torus is marched too.
TEST(IntPatch_Intersection, PairsOutsideTheQuadricCasesAreMarched)
{
  struct Case
  {
    const char* name;
    Face        a, b;
    double      rho, z; // every point at this radius and |height| (rho 0: not checked)
  };
  const std::vector<Case> aCases = {
      {"thin cone and cylinder across its axis", cone(O, Z, 0.01, 8.0),
       cylinder(gp_Pnt(0, 0, 5), X, 0.2, -2.0, 2.0), 0.0, 0.0},
      // The same flat cones with an apex moved off the plane of the other.
      {"flat cones with apexes apart", cone(O, Z, 1.56), cone(gp_Pnt(1, 0, 0.01), Z, 1.56), 0.0, 0.0},
      // Tubes of the two tori in a meridian plane: circles of radius 1.5
      // centred at rho = 1 and rho = 3, meeting at rho = 2, z = +-sqrt(1.25).
      {"spindle torus and coaxial ring torus", torus(O, Z, 1.0, 1.5), torus(O, Z, 3.0, 1.5), 2.0, std::sqrt(1.25)},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.name);
    const IntPatch_Intersection anI = perform(c.a, c.b);
    ASSERT_TRUE(anI.IsDone());
    ASSERT_GE(anI.NbLines(), 1);
    EXPECT_EQ(countKind(anI, IntPatch_KindWalking), anI.NbLines());
    expectOnBoth(anI, c.a, c.b, 1e-5);
    if (c.rho == 0.0)
      continue;
    for (int i = 1; i <= anI.NbLines(); ++i)
      for (const gp_Pnt& aP : samples(anI.Line(i)))
      {
        EXPECT_NEAR(std::hypot(aP.X(), aP.Y()), c.rho, 1e-5);
        EXPECT_NEAR(std::fabs(aP.Z()), c.z, 1e-5);
      }
  }
}

// On unbounded domains the exact intersector is used without its trimmed
// mode; its analytic lines come back as walking lines in their place, every
// other line as it is.
TEST(IntPatch_Intersection, AnalyticLinesAreReplacedInPlace)
{
  const Face aA = unboundedCylinder(O, Z, 1.0);
  const Face aB = unboundedCylinder(gp_Pnt(0, 0.3, 0), X, 0.8);
  const IntPatch_Intersection anI = perform(aA, aB);
  IntPatch_ImpImpIntersection aDirect(aA.surface, aA.domain, aB.surface, aB.domain, 1e-7, 1e-7);
  ASSERT_TRUE(anI.IsDone());
  ASSERT_TRUE(aDirect.IsDone());
  ASSERT_EQ(anI.NbLines(), aDirect.NbLines());
  ASSERT_GE(anI.NbLines(), 1);
  int aNbAnalytic = 0;
  for (int i = 1; i <= anI.NbLines(); ++i)
  {
    if (aDirect.Line(i)->Kind() == IntPatch_KindAnalytic)
    {
      ++aNbAnalytic;
      EXPECT_EQ(anI.Line(i)->Kind(), IntPatch_KindWalking) << "line " << i;
    }
    else
      EXPECT_EQ(anI.Line(i), aDirect.Line(i)) << "line " << i;
  }
  EXPECT_GE(aNbAnalytic, 1);
  EXPECT_EQ(anI.NbPnts(), aDirect.NbPoints());
  expectOnBoth(anI, aA, aB, 1e-6);
}

// One surface twice: tangent faces, with whether the normals are opposite.
TEST(IntPatch_Intersection, SameSurfaceGivesTangentFaces)
{
  for (const bool anOpposite : {false, true})
  {
    const IntPatch_Intersection anI = perform(plane(O, Z), plane(O, anOpposite ? -Z : Z));
    ASSERT_TRUE(anI.IsDone());
    EXPECT_FALSE(anI.IsEmpty());
    EXPECT_TRUE(anI.TangentFaces());
    EXPECT_EQ(anI.OppositeFaces(), anOpposite);
    EXPECT_EQ(anI.NbLines(), 0);
  }
  // Disjoint quadrics: done and empty.
  const IntPatch_Intersection anI = perform(sphere(gp_Pnt(0, 0, 5), 1.0), plane(O, Z));
  ASSERT_TRUE(anI.IsDone());
  EXPECT_TRUE(anI.IsEmpty());
  EXPECT_FALSE(anI.TangentFaces());
  EXPECT_EQ(anI.NbLines(), 0);
}

// The form from one start point: without a plane, cylinder, cone or sphere
// among the surfaces (a torus does not count) only the line through the
// start point is marched.  The plane z = 0.5 cuts the torus (R 3, r 1) in
// the circles of radius 3 -+ cos(pi / 6); the start point is on the outer.
TEST(IntPatch_Intersection, StartPointFormMarchesTheLineThroughIt)
{
  const Face          aT = torus(O, Z, 3.0, 1.0);
  const Face          aP = flatPatch(0.5, 5.0);
  const double        aRho = 3.0 + std::cos(M_PI / 6);
  IntPatch_Intersection anI;
  anI.SetTolerances(1e-7, 1e-7, 0.001, 0.1);
  // (u, v) = (0, pi / 6) on the torus is (aRho, 0, 0.5); on the patch
  // x = -5 + 10 u, y = -5 + 10 v.
  anI.Perform(aT.surface, aT.domain, aP.surface, aP.domain, 0.0, M_PI / 6, (aRho + 5.0) / 10.0, 0.5, 1e-7, 1e-7);
  ASSERT_TRUE(anI.IsDone());
  ASSERT_EQ(anI.NbLines(), 1);
  EXPECT_EQ(anI.Line(1)->Kind(), IntPatch_KindWalking);
  for (const gp_Pnt& aPnt : samples(anI.Line(1)))
  {
    EXPECT_NEAR(std::hypot(aPnt.X(), aPnt.Y()), aRho, 1e-5);
    EXPECT_NEAR(aPnt.Z(), 0.5, 1e-7);
  }

  // The standard form finds both circles.
  const IntPatch_Intersection aBoth = perform(aT, aP);
  ASSERT_TRUE(aBoth.IsDone());
  EXPECT_GE(aBoth.NbLines(), 2);
  expectOnBoth(aBoth, aT, aP, 1e-5);
}

// The self-intersection of an elementary surface is done and empty; so is
// that of a patch which does not meet itself.
TEST(IntPatch_Intersection, SelfIntersection)
{
  const std::vector<Face> aFaces = {plane(O, Z),       cylinder(O, Z, 1.0),  cone(O, Z, 0.3),
                                    sphere(O, 1.0),    torus(O, Z, 3.0, 1.0), flatPatch(0.0)};
  for (const Face& aF : aFaces)
  {
    const IntPatch_Intersection anI(aF.surface, aF.domain, 1e-7, 1e-7);
    ASSERT_TRUE(anI.IsDone()) << aF.surface->GetType();
    EXPECT_TRUE(anI.IsEmpty()) << aF.surface->GetType();
    EXPECT_EQ(anI.NbLines(), 0) << aF.surface->GetType();
    EXPECT_FALSE(anI.TangentFaces());
  }
}

// The summary: flags, lines by kind and the pieces of each line inside both
// domains, counted here with a line constructor of our own.
TEST(IntPatch_Intersection, DumpSummarisesTheResult)
{
  const Face aA = plane(gp_Pnt(0, 0, 1), Z), aB = sphere(O, 2.0);
  const IntPatch_Intersection anI = perform(aA, aB);
  ASSERT_TRUE(anI.IsDone());

  IntPatch_LineConstructor aLC(2);
  aLC.Perform(anI.SequenceOfLine(), anI.Line(1), aA.surface, aA.domain, aB.surface, aB.domain, 1e-7);
  int aNbPieces = aLC.NbLines(), aNbVtx = 0;
  for (int j = 1; j <= aNbPieces; ++j)
    aNbVtx += Handle(IntPatch_GLine)::DownCast(aLC.Line(j))->VertexCount();

  char anExpected[512];
  std::snprintf(anExpected, sizeof(anExpected),
                "\nDUMP_INT:  ----empt: 0d  tgte: 0d  oppo: 0d ---------------------------------"
                "\nDUMP_INT:Lines: 1 Wlin: 0 Restr: 0(On1: 0 On2: 0) Ana: 0 Geom: 1(L: 0 C: 1 E: 0 H: 0 P: 0)"
                "\nDUMP_LC :Lines:%2d WLin: 0 Restr: 0 Ana: 0 Geom:%2d"
                "\nDUMP_LC :vtx          : 0     r: 0    : 0     :%2d\n",
                aNbPieces, aNbPieces, aNbVtx);
  testing::internal::CaptureStdout();
  anI.Dump(0, aA.surface, aA.domain, aB.surface, aB.domain);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(anExpected));

  // Not done: the flag line, then StdFail_NotDone.
  const IntPatch_Intersection aNotDone;
  testing::internal::CaptureStdout();
  EXPECT_THROW(aNotDone.Dump(0, aA.surface, aA.domain, aB.surface, aB.domain), StdFail_NotDone);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            std::string("\nDUMP_INT:  ----empt: 1d  tgte: 0d  oppo: 0d ---------------------------------"));
}

namespace
{
// The patch z = (x + 5) x / 10 over [-5, 5]^2 (in cubic Bernstein form the
// heights 0, -5/3, 0, 5 along x): it lies on the plane z = 0 along its edge
// x = -5 and crosses it along x = 0.
Face edgePatch()
{
  double       aZ[4][4];
  const double aRow[4] = {0.0, -5.0 / 3.0, 0.0, 5.0};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      aZ[i][j] = aRow[i];
  return face(new GeomAdaptor_HSurface(bicubic(5.0, aZ)),
              [](const gp_Pnt& P) { return std::fabs(P.Z() - (P.X() + 5.0) * P.X() / 10.0); });
}

// The surface swept by theBase along theDir, unbounded along theDir.
Face extrusion(const Handle(Geom_Curve)& theBase, const gp_Dir& theDir, std::function<double(const gp_Pnt&)> theDist)
{
  return face(new GeomAdaptor_HSurface(new Geom_SurfaceOfLinearExtrusion(theBase, theDir)), std::move(theDist));
}

// The vertical wall over the circle of centre (cx, cy) and radius r.
Face wall(const double cx, const double cy, const double r)
{
  return extrusion(new Geom_Circle(gp_Ax2(gp_Pnt(cx, cy, 0), Z), r), Z,
                   [=](const gp_Pnt& P) { return std::fabs(std::hypot(P.X() - cx, P.Y() - cy) - r); });
}
} // namespace

// Two bounded cylinders take the trimmed algorithm, whose pieces are
// joined end to end: no two lines are left sharing an end point, except
// where the joint lies on a seam of either cylinder.  The thinner cylinder
// goes through the thicker one: two closed loops.
TEST(IntPatch_Intersection, TrimmedCylinderPiecesAreJoined)
{
  const Face aA = cylinder(O, Z, 1.0, -3.0, 3.0);
  const Face aB = cylinder(gp_Pnt(0, 0, 0.5), X, 0.8, -3.0, 3.0);
  const IntPatch_Intersection anI = perform(aA, aB);
  ASSERT_TRUE(anI.IsDone());
  ASSERT_GE(anI.NbLines(), 2);
  EXPECT_EQ(countKind(anI, IntPatch_KindWalking), anI.NbLines());
  expectOnBoth(anI, aA, aB, 1e-7);

  IntPatch_ImpImpIntersection aDirect;
  aDirect.Perform(aA.surface, aA.domain, aB.surface, aB.domain, 1e-7, 1e-7, Standard_True);
  ASSERT_TRUE(aDirect.IsDone());
  EXPECT_LT(anI.NbLines(), aDirect.NbLines());

  const auto onSeam = [](const double u) {
    return std::fabs(u) < 1e-9 || std::fabs(u - 2 * M_PI) < 1e-9;
  };
  std::vector<IntSurf_PntOn2S> anEnds;
  for (int i = 1; i <= anI.NbLines(); ++i)
  {
    const Handle(IntPatch_WLine) aW = Handle(IntPatch_WLine)::DownCast(anI.Line(i));
    anEnds.push_back(aW->PointAt(1));
    anEnds.push_back(aW->PointAt(aW->PointCount()));
  }
  for (size_t i = 0; i < anEnds.size(); ++i)
    for (size_t j = i + 1; j < anEnds.size(); ++j)
    {
      if (i / 2 == j / 2 || anEnds[i].Value().Distance(anEnds[j].Value()) > 1e-7)
        continue;
      double u1, v1, u2, v2;
      anEnds[i].Parameters(u1, v1, u2, v2);
      EXPECT_TRUE(onSeam(u1) || onSeam(u2)) << "ends " << i << " and " << j << " meet off the seams";
    }
}

// One unbounded parametric surface against a bounded one: the unbounded
// one is cut to a finite size around the other and marched.  The wall over
// the circle of radius 2 meets the patch z = 0.5 in that circle raised.
TEST(IntPatch_Intersection, UnboundedSurfaceIsTrimmedAgainstABoundedOne)
{
  const Face aWall  = wall(0.0, 0.0, 2.0);
  const Face aPatch = flatPatch(0.5, 5.0);
  for (const bool isWallFirst : {true, false})
  {
    const IntPatch_Intersection anI = isWallFirst ? perform(aWall, aPatch) : perform(aPatch, aWall);
    ASSERT_TRUE(anI.IsDone());
    ASSERT_GE(anI.NbLines(), 1);
    expectOnBoth(anI, aWall, aPatch, 1e-5);
    EXPECT_NEAR(totalLength(anI), 4 * M_PI, 1e-2);
  }
}

// Two unbounded surfaces ruled along one direction meet in straight lines
// along it, found without marching; ruled surfaces that do not meet are
// done and empty.  Other unbounded pairs are cut to a fixed size.
TEST(IntPatch_Intersection, CommonRulingGivesStraightLines)
{
  // Circles of radius 2 centred at (0, 0) and (3, 0) cross at
  // (1.5, +-sqrt(1.75)).
  {
    const Face aA = wall(0.0, 0.0, 2.0), aB = wall(3.0, 0.0, 2.0);
    const IntPatch_Intersection anI = perform(aA, aB);
    ASSERT_TRUE(anI.IsDone());
    EXPECT_FALSE(anI.IsEmpty());
    ASSERT_EQ(anI.NbLines(), 2);
    std::vector<double> aYs;
    for (int i = 1; i <= 2; ++i)
    {
      ASSERT_EQ(anI.Line(i)->Kind(), IntPatch_KindLine);
      const gp_Lin aL = Handle(IntPatch_GLine)::DownCast(anI.Line(i))->AsLine();
      EXPECT_TRUE(aL.Direction().IsParallel(Z, 1e-12));
      EXPECT_NEAR(aL.Location().X(), 1.5, 1e-7);
      aYs.push_back(aL.Location().Y());
    }
    EXPECT_NEAR(std::min(aYs[0], aYs[1]), -std::sqrt(1.75), 1e-7);
    EXPECT_NEAR(std::max(aYs[0], aYs[1]), std::sqrt(1.75), 1e-7);
    expectOnBoth(anI, aA, aB, 1e-7);
  }
  // Disjoint walls.
  {
    const IntPatch_Intersection anI = perform(wall(0.0, 0.0, 1.0), wall(5.0, 0.0, 1.0));
    ASSERT_TRUE(anI.IsDone());
    EXPECT_TRUE(anI.IsEmpty());
    EXPECT_EQ(anI.NbLines(), 0);
  }
  // Walls crossing at right angles are not ruled along one direction: they
  // are cut to 1e8 along their rulings and marched.  The wall of radius 1
  // along X goes through the one of radius 2 along Z: two loops
  // (sqrt(4 - cos^2 t), cos t, sin t) and their mirror images, of length
  // the integral of sqrt(1 + (cos t sin t)^2 / (4 - cos^2 t)) over a turn.
  {
    const Face aA = wall(0.0, 0.0, 2.0);
    const Face aB = extrusion(new Geom_Circle(gp_Ax2(O, X), 1.0), X,
                              [](const gp_Pnt& P) { return std::fabs(std::hypot(P.Y(), P.Z()) - 1.0); });
    const IntPatch_Intersection anI = perform(aA, aB);
    ASSERT_TRUE(anI.IsDone());
    ASSERT_GE(anI.NbLines(), 2);
    EXPECT_EQ(countKind(anI, IntPatch_KindWalking), anI.NbLines());
    expectOnBoth(anI, aA, aB, 1e-5);
    double       aLoop = 0.0;
    const int    aNb   = 20000;
    for (int k = 0; k < aNb; ++k)
    {
      const double t = 2 * M_PI * (k + 0.5) / aNb, c = std::cos(t), sn = std::sin(t);
      aLoop += std::sqrt(1.0 + c * c * sn * sn / (4.0 - c * c)) * 2 * M_PI / aNb;
    }
    EXPECT_NEAR(totalLength(anI), 2 * aLoop, 1e-3 * aLoop);
  }
  // A wall and the unbounded plane z = 1 across it: cut to 1e5 and marched
  // on the plane's equation, the circle of radius 2.
  {
    const Face aA = wall(0.0, 0.0, 2.0), aB = unboundedPlane(gp_Pnt(0, 0, 1), Z);
    const IntPatch_Intersection anI = perform(aA, aB);
    ASSERT_TRUE(anI.IsDone());
    ASSERT_GE(anI.NbLines(), 1);
    EXPECT_EQ(countKind(anI, IntPatch_KindLine), 0);
    expectOnBoth(anI, aA, aB, 1e-5);
    EXPECT_NEAR(totalLength(anI), 4 * M_PI, 1e-2);
  }
  // A wall and an unbounded plane holding its direction: both ruled along
  // Z; the plane x = 1 cuts the circle of radius 2 at y = +-sqrt(3).
  {
    const Face aA = wall(0.0, 0.0, 2.0), aB = unboundedPlane(gp_Pnt(1, 0, 0), X);
    const IntPatch_Intersection anI = perform(aA, aB);
    ASSERT_TRUE(anI.IsDone());
    ASSERT_EQ(countKind(anI, IntPatch_KindLine), anI.NbLines());
    EXPECT_EQ(anI.NbLines(), 2);
    expectOnBoth(anI, aA, aB, 1e-7);
  }
}

// A quadric against a parametric surface is marched on the quadric's
// equation: every pair here goes that way, the unbounded wall (only its
// direction is infinite) being cut to a finite size first.
TEST(IntPatch_Intersection, QuadricAndParametricPairsAreMarched)
{
  struct Case
  {
    const char* name;
    Face        a, b;
    double      length; // total length of the lines (0: not checked)
  };
  const std::vector<Case> aCases = {
      // The wall of radius 1 meets the sphere of radius 2 in two circles
      // of radius 1.
      {"unbounded wall and sphere", wall(0.0, 0.0, 1.0), sphere(O, 2.0), 4 * M_PI},
      {"sphere and unbounded wall", sphere(O, 2.0), wall(0.0, 0.0, 1.0), 4 * M_PI},
      // A thin cone against a plane almost along its axis: the cone is the
      // parametric surface, the plane the quadric.
      {"thin cone and plane along its axis", cone(O, Z, 0.01), plane(gp_Pnt(0.02, 0, 0), X), 0.0},
      // A torus not coaxial with a cylinder is parametric; the cylinder of
      // radius 0.5 along X through (3, 0, 0) crosses the tube twice.
      {"torus and cylinder off its axis", torus(O, Z, 3.0, 1.0), cylinder(gp_Pnt(3, 0, 0), X, 0.5, -5.0, 5.0), 0.0},
      // z = 0.5 cuts the sphere of radius 2 in a circle of radius sqrt(3.75).
      {"sphere and patch", sphere(O, 2.0), flatPatch(0.5), 2 * M_PI * std::sqrt(3.75)},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.name);
    const IntPatch_Intersection anI = perform(c.a, c.b);
    ASSERT_TRUE(anI.IsDone());
    ASSERT_GE(anI.NbLines(), 1);
    EXPECT_FALSE(anI.TangentFaces());
    for (int i = 1; i <= anI.NbLines(); ++i)
      EXPECT_FALSE(isConic(anI.Line(i)->Kind())) << "line " << i;
    expectOnBoth(anI, c.a, c.b, 1e-5);
    if (c.length == 0.0)
      continue;
    EXPECT_NEAR(totalLength(anI), c.length, 1e-2 * c.length);
  }
}

// The lines of a marching intersector are gathered with the walking lines
// last: the edge patch gives a restriction line and a walking line.
TEST(IntPatch_Intersection, WalkingLinesAreGatheredLast)
{
  const Face aPatch = edgePatch();
  const Face aPlane = plane(O, Z, 20.0);
  for (const bool isPlaneFirst : {true, false})
  {
    const IntPatch_Intersection anI = isPlaneFirst ? perform(aPlane, aPatch) : perform(aPatch, aPlane);
    ASSERT_TRUE(anI.IsDone());
    const int aNbWalking = countKind(anI, IntPatch_KindWalking);
    ASSERT_GE(aNbWalking, 1);
    ASSERT_LT(aNbWalking, anI.NbLines());
    for (int i = 1; i <= anI.NbLines(); ++i)
      EXPECT_EQ(anI.Line(i)->Kind() == IntPatch_KindWalking, i > anI.NbLines() - aNbWalking) << "line " << i;
    expectOnBoth(anI, aPlane, aPatch, 1e-6);
  }
}

// From one start point with a sphere among the surfaces: the standard form
// runs, the start point given to the marching on the parametric surface.
TEST(IntPatch_Intersection, StartPointFormWithAQuadric)
{
  const Face   aS = sphere(O, 2.0), aP = flatPatch(0.5, 5.0);
  const double aR = std::sqrt(3.75);
  for (const bool isSphereFirst : {true, false})
  {
    IntPatch_Intersection anI;
    anI.SetTolerances(1e-7, 1e-7, 0.001, 0.1);
    // (aR, 0, 0.5): u = 0, v = asin(0.25) on the sphere, ((aR + 5) / 10, 0.5)
    // on the patch.
    const double us = 0.0, vs = std::asin(0.25), up = (aR + 5.0) / 10.0, vp = 0.5;
    if (isSphereFirst)
      anI.Perform(aS.surface, aS.domain, aP.surface, aP.domain, us, vs, up, vp, 1e-7, 1e-7);
    else
      anI.Perform(aP.surface, aP.domain, aS.surface, aS.domain, up, vp, us, vs, 1e-7, 1e-7);
    ASSERT_TRUE(anI.IsDone());
    ASSERT_GE(anI.NbLines(), 1);
    for (int i = 1; i <= anI.NbLines(); ++i)
      for (const gp_Pnt& aPnt : samples(anI.Line(i)))
      {
        EXPECT_NEAR(std::hypot(aPnt.X(), aPnt.Y()), aR, 1e-5);
        EXPECT_NEAR(aPnt.Z(), 0.5, 1e-7);
      }
  }
}

// The geometric-path flag: without it a pair of quadrics is marched (both
// forms), and the form with start points sends every pair to the
// parametric marching, while the standard form keeps the quadric/parametric
// path.  The edge patch lies on the plane along an edge: only the
// quadric/parametric path gives restriction lines.
TEST(IntPatch_Intersection, GeometricPathFlag)
{
  const Face aPlane = plane(gp_Pnt(0, 0, 1), Z), aSphere = sphere(O, 2.0);
  for (const bool isStandard : {true, false})
  {
    SCOPED_TRACE(isStandard ? "standard form" : "form with start points");
    for (const bool isGeomInt : {true, false})
    {
      IntPatch_Intersection anI;
      anI.SetTolerances(1e-7, 1e-7, 0.001, 0.1);
      IntSurf_ListOfPntOn2S aNone;
      if (isStandard)
        anI.Perform(aPlane.surface, aPlane.domain, aSphere.surface, aSphere.domain, 1e-7, 1e-7, isGeomInt);
      else
        anI.Perform(aPlane.surface, aPlane.domain, aSphere.surface, aSphere.domain, 1e-7, 1e-7, aNone,
                    Standard_True, isGeomInt);
      ASSERT_TRUE(anI.IsDone());
      ASSERT_GE(anI.NbLines(), 1);
      EXPECT_EQ(countKind(anI, IntPatch_KindCircle), isGeomInt ? anI.NbLines() : 0);
      EXPECT_EQ(countKind(anI, IntPatch_KindWalking), isGeomInt ? 0 : anI.NbLines());
      expectOnBoth(anI, aPlane, aSphere, 1e-5);
    }
  }

  const Face aPatch = edgePatch();
  const Face aFloor = plane(O, Z, 20.0);
  {
    IntPatch_Intersection anI;
    anI.SetTolerances(1e-7, 1e-7, 0.001, 0.1);
    anI.Perform(aFloor.surface, aFloor.domain, aPatch.surface, aPatch.domain, 1e-7, 1e-7, Standard_False);
    ASSERT_TRUE(anI.IsDone());
    EXPECT_GE(countKind(anI, IntPatch_KindRestriction), 1);
  }
  {
    IntPatch_Intersection anI;
    anI.SetTolerances(1e-7, 1e-7, 0.001, 0.1);
    IntSurf_ListOfPntOn2S aNone;
    anI.Perform(aFloor.surface, aFloor.domain, aPatch.surface, aPatch.domain, 1e-7, 1e-7, aNone, Standard_True,
                Standard_False);
    ASSERT_TRUE(anI.IsDone());
    EXPECT_EQ(countKind(anI, IntPatch_KindRestriction), 0);
    expectOnBoth(anI, aFloor, aPatch, 1e-5);
  }
}

// Start points given to the parametric marching: over [-10, 10]^2 the
// patches z = x / 20 and z = 0.25 meet along x = 5; one start point on that
// line is given, and the standard run that follows keeps the line of the
// start list without repeating it.
TEST(IntPatch_Intersection, StartListOfTwoPatches)
{
  double aTilt[4][4];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      aTilt[i][j] = (-10.0 + 20.0 * i / 3.0) / 10.0 * 0.5;
  const Face aA = face(new GeomAdaptor_HSurface(bicubic(10.0, aTilt)),
                       [](const gp_Pnt& P) { return std::fabs(P.Z() - P.X() / 20.0); });
  const Face aB = flatPatch(0.25, 10.0);
  // (5, 0, 0.25): (u, v) = (0.75, 0.5) on both patches.
  IntSurf_PntOn2S aStart;
  aStart.SetValue(gp_Pnt(5, 0, 0.25), 0.75, 0.5, 0.75, 0.5);
  IntSurf_ListOfPntOn2S aList;
  aList.Append(aStart);

  IntPatch_Intersection anI;
  anI.SetTolerances(1e-7, 1e-7, 0.001, 0.1);
  anI.Perform(aA.surface, aA.domain, aB.surface, aB.domain, 1e-7, 1e-7, aList, Standard_True, Standard_True);
  ASSERT_TRUE(anI.IsDone());
  ASSERT_GE(anI.NbLines(), 1);
  EXPECT_EQ(countKind(anI, IntPatch_KindWalking), anI.NbLines());
  expectOnBoth(anI, aA, aB, 1e-6);
  for (int i = 1; i <= anI.NbLines(); ++i)
    for (const gp_Pnt& aP : samples(anI.Line(i)))
      EXPECT_NEAR(aP.X(), 5.0, 1e-5);
  // The line x = 5 across the patches is 20 long; a repeat of it by the
  // standard run would double that.
  EXPECT_NEAR(totalLength(anI), 20.0, 1e-3);
}
