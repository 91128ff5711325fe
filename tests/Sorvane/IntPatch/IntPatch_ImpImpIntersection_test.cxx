// Quadric faces intersected through Perform: every pair of kinds in
// generic, touching, coincident and missing positions, lines checked on
// both surfaces, boundary vertices where the arcs cross, the tangent-faces
// result, trimmed mode, the isolated point filter and the closing vertices.
#include <IntPatch_ImpImpIntersection.hxx>

#include "IntPatch_DomainFixtures.hxx"
#include "IntPatch_ImpImpIntersection_Fixtures.hxx"

#include <Geom_BezierSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <IntPatch_RLine.hxx>
#include <IntPatch_WLine.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace IntPatch_ImpImpFixtures;

namespace
{
const double THE_TOLARC  = 1e-7;
const double THE_TOLTANG = 1e-7;

struct Face
{
  Handle(Adaptor3d_HSurface)  surface;
  Handle(Adaptor3d_TopolTool) domain;
  IntSurf_Quadric             quadric;
};

Face face(const Handle(Geom_Surface)& theS, const double u1, const double u2, const double v1, const double v2)
{
  Face aF;
  aF.surface = new GeomAdaptor_HSurface(theS, u1, u2, v1, v2);
  aF.domain  = new Adaptor3d_TopolTool(aF.surface);
  GeomAbs_SurfaceType aT;
  IntPatch_ImpImpIntersection::LoadQuadric(aF.surface, aT, aF.quadric);
  return aF;
}

Face plane(const gp_Pnt& theP, const gp_Dir& theN, const double theHalf = 10.0)
{
  return face(new Geom_Plane(gp_Ax3(theP, theN)), -theHalf, theHalf, -theHalf, theHalf);
}
Face cylinder(const gp_Pnt& theP, const gp_Dir& theZ, const double theR, const double v1 = -10.0,
              const double v2 = 10.0)
{
  return face(new Geom_CylindricalSurface(gp_Ax3(theP, theZ), theR), 0.0, 2 * M_PI, v1, v2);
}
Face cone(const gp_Pnt& theApex, const gp_Dir& theZ, const double theAngle)
{
  return face(new Geom_ConicalSurface(gp_Ax3(theApex, theZ), theAngle, 0.0), 0.0, 2 * M_PI, 0.0, 10.0);
}
Face sphere(const gp_Pnt& theC, const double theR, const double v1 = -M_PI / 2, const double v2 = M_PI / 2)
{
  return face(new Geom_SphericalSurface(gp_Ax3(theC, gp_Dir(0, 0, 1)), theR), 0.0, 2 * M_PI, v1, v2);
}
Face torus(const gp_Pnt& theC, const double theR1, const double theR2)
{
  return face(new Geom_ToroidalSurface(gp_Ax3(theC, gp_Dir(0, 0, 1)), theR1, theR2), 0.0, 2 * M_PI, 0.0,
              2 * M_PI);
}

IntPatch_ImpImpIntersection perform(const Face& theA, const Face& theB, const bool theTrimmed = false,
                                    const bool theKeep = false)
{
  IntPatch_ImpImpIntersection anI;
  anI.Perform(theA.surface, theA.domain, theB.surface, theB.domain, THE_TOLARC, THE_TOLTANG, theTrimmed, theKeep);
  return anI;
}

// The 3D point of a line at parameter theT.
gp_Pnt linePoint(const Handle(IntPatch_Line)& theL, const double theT)
{
  if (theL->Kind() == IntPatch_KindAnalytic)
    return Handle(IntPatch_ALine)::DownCast(theL)->PointAtParameter(theT);
  return conicPoint(Handle(IntPatch_GLine)::DownCast(theL), theT);
}

// Samples of a line: between its extreme vertices for conics and analytic
// lines (a default range without vertices), its points for walking lines,
// its vertices for restriction lines.
std::vector<gp_Pnt> samples(const Handle(IntPatch_Line)& theL)
{
  std::vector<gp_Pnt> aS;
  if (theL->Kind() == IntPatch_KindWalking)
  {
    Handle(IntPatch_WLine) aW = Handle(IntPatch_WLine)::DownCast(theL);
    for (int i = 1; i <= aW->PointCount(); ++i)
      aS.push_back(aW->PointAt(i).Value());
    return aS;
  }
  if (theL->Kind() == IntPatch_KindRestriction)
  {
    Handle(IntPatch_RLine) aR = Handle(IntPatch_RLine)::DownCast(theL);
    for (int i = 1; i <= aR->VertexCount(); ++i)
      aS.push_back(aR->VertexAt(i).Point3d());
    return aS;
  }
  double t1 = -2.0, t2 = 2.0;
  if (theL->Kind() == IntPatch_KindAnalytic)
  {
    Standard_Boolean anIn;
    Handle(IntPatch_ALine) anA = Handle(IntPatch_ALine)::DownCast(theL);
    t1                         = anA->StartParameter(anIn);
    t2                         = anA->EndParameter(anIn);
  }
  else
  {
    Handle(IntPatch_GLine) aG = Handle(IntPatch_GLine)::DownCast(theL);
    if (aG->VertexCount() >= 2)
    {
      t1 = t2 = aG->VertexAt(1).LineParameter();
      for (int i = 2; i <= aG->VertexCount(); ++i)
      {
        t1 = std::min(t1, aG->VertexAt(i).LineParameter());
        t2 = std::max(t2, aG->VertexAt(i).LineParameter());
      }
    }
    else if (aG->Kind() == IntPatch_KindCircle || aG->Kind() == IntPatch_KindEllipse)
      t1 = 0.0, t2 = 2 * M_PI;
  }
  for (int k = 0; k <= 20; ++k)
    aS.push_back(linePoint(theL, t1 + (t2 - t1) * k / 20.0));
  return aS;
}

// Every line, vertex and isolated point on both quadrics.
void expectResidual(const IntPatch_ImpImpIntersection& theI, const Face& theA, const Face& theB,
                    const double theTol = 1e-9)
{
  for (int i = 1; i <= theI.NbLines(); ++i)
  {
    for (const gp_Pnt& aP : samples(theI.Line(i)))
    {
      EXPECT_NEAR(theA.quadric.Distance(aP), 0.0, theTol) << "line " << i;
      EXPECT_NEAR(theB.quadric.Distance(aP), 0.0, theTol) << "line " << i;
    }
  }
  for (int i = 1; i <= theI.NbPoints(); ++i)
  {
    EXPECT_NEAR(theA.quadric.Distance(theI.Point(i).Point3d()), 0.0, theTol);
    EXPECT_NEAR(theB.quadric.Distance(theI.Point(i).Point3d()), 0.0, theTol);
  }
}

int countKind(const IntPatch_ImpImpIntersection& theI, const IntPatch_LineKind theK)
{
  int aNb = 0;
  for (int i = 1; i <= theI.NbLines(); ++i)
    aNb += theI.Line(i)->Kind() == theK ? 1 : 0;
  return aNb;
}
} // namespace

// Each pair of kinds in a generic position, with the lines the geometry
// gives: kind and count, all on both surfaces.
TEST(IntPatch_ImpImpIntersection, GenericPairsGiveTheirLinesOnBothSurfaces)
{
  const gp_Pnt O(0, 0, 0);
  const gp_Dir Z(0, 0, 1), X(1, 0, 0), Y(0, 1, 0);
  struct Case
  {
    const char*       name;
    Face              a, b;
    IntPatch_LineKind kind;
    int               nb;
  };
  const std::vector<Case> aCases = {
      {"plane/plane", plane(O, Z), plane(O, X), IntPatch_KindLine, 1},
      {"plane/cylinder", plane(gp_Pnt(0, 0, 1), Z), cylinder(O, Z, 2.0), IntPatch_KindCircle, 1},
      {"cylinder/plane oblique", cylinder(O, Z, 1.0), plane(O, gp_Dir(0, 1, 1)), IntPatch_KindEllipse, 1},
      {"plane/cone", plane(gp_Pnt(0, 0, 2), Z), cone(O, Z, M_PI / 6), IntPatch_KindCircle, 1},
      {"sphere/plane", sphere(O, 2.0), plane(gp_Pnt(0, 0, 1), Z), IntPatch_KindCircle, 1},
      {"plane/torus", plane(O, Z), torus(O, 5.0, 1.0), IntPatch_KindCircle, 2},
      {"cylinder/cylinder", cylinder(O, Z, 1.0), cylinder(O, X, 1.0), IntPatch_KindEllipse, 2},
      {"cylinder/sphere coaxial", cylinder(O, Z, 1.0), sphere(O, 2.0), IntPatch_KindCircle, 2},
      {"cone/sphere coaxial", cone(O, Z, M_PI / 4), sphere(O, 2.0), IntPatch_KindCircle, 2},
      {"sphere/sphere", sphere(O, 2.0), sphere(gp_Pnt(0, 0, 2), 2.0), IntPatch_KindCircle, 1},
      {"cylinder/torus coaxial", cylinder(O, Z, 5.0), torus(O, 5.0, 1.0), IntPatch_KindCircle, 2},
      {"cylinder/cone generic", cylinder(gp_Pnt(0.3, 0, 0), X, 0.5), cone(gp_Pnt(0, 0, -3), Z, M_PI / 6),
       IntPatch_KindAnalytic, 2},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.name);
    const IntPatch_ImpImpIntersection anI = perform(c.a, c.b);
    ASSERT_TRUE(anI.IsDone());
    EXPECT_FALSE(anI.IsEmpty());
    EXPECT_FALSE(anI.TangentFaces());
    EXPECT_EQ(countKind(anI, c.kind), c.nb);
    expectResidual(anI, c.a, c.b);
  }
}

// The circle z = 0 of a unit sphere cut by a half-plane face x >= 0: its
// vertices are where it leaves the face, (0, +-1, 0) on the plane's arc
// x = 0, and where it crosses the sphere's seam, (1, 0, 0).
TEST(IntPatch_ImpImpIntersection, VerticesWhereTheLineLeavesTheFaces)
{
  const Face aPlane  = face(new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0))), 0.0, 2.0,
                            -2.0, 2.0);
  const Face aSphere = sphere(gp_Pnt(0, 0, 0), 1.0);
  const IntPatch_ImpImpIntersection anI = perform(aPlane, aSphere);
  ASSERT_TRUE(anI.IsDone());
  ASSERT_EQ(anI.NbLines(), 1);
  Handle(IntPatch_GLine) aC = Handle(IntPatch_GLine)::DownCast(anI.Line(1));
  ASSERT_EQ(aC->Kind(), IntPatch_KindCircle);
  int anOnPlaneArc = 0, anOnSeam = 0;
  for (int i = 1; i <= aC->VertexCount(); ++i)
  {
    const IntPatch_Point& aV = aC->VertexAt(i);
    const gp_Pnt&         aP = aV.Point3d();
    EXPECT_NEAR(aP.Distance(conicPoint(aC, aV.LineParameter())), 0.0, 1e-9);
    if (std::abs(aP.X()) < 1e-7 && std::abs(std::abs(aP.Y()) - 1.0) < 1e-7)
    {
      ++anOnPlaneArc;
      EXPECT_TRUE(aV.IsOnBoundS1());
    }
    else
    {
      EXPECT_NEAR(aP.Distance(gp_Pnt(1, 0, 0)), 0.0, 1e-7);
      ++anOnSeam;
      EXPECT_TRUE(aV.IsOnBoundS2());
    }
    Standard_Real u1, v1, u2, v2;
    aV.SurfaceParameters(u1, v1, u2, v2);
    EXPECT_NEAR(aPlane.quadric.Value(u1, v1).Distance(aP), 0.0, 1e-7);
    EXPECT_NEAR(aSphere.quadric.Value(u2, v2).Distance(aP), 0.0, 1e-7);
    EXPECT_GE(u2, -1e-9);
    EXPECT_LE(u2, 2 * M_PI + 1e-9);
  }
  EXPECT_EQ(anOnPlaneArc, 2);
  EXPECT_GE(anOnSeam, 1);
}

// One surface twice: the tangent-faces result, the normals compared.
TEST(IntPatch_ImpImpIntersection, SameSurfaceGivesTangentFaces)
{
  const gp_Pnt O(0, 0, 0);
  struct Case
  {
    const char* name;
    Face        a, b;
    bool        opposite;
  };
  const std::vector<Case> aCases = {
      {"planes", plane(O, gp_Dir(0, 0, 1)), plane(O, gp_Dir(0, 0, 1)), false},
      {"opposite planes", plane(O, gp_Dir(0, 0, 1)), plane(O, gp_Dir(0, 0, -1)), true},
      {"spheres", sphere(O, 2.0), sphere(O, 2.0), false},
      {"cylinders", cylinder(O, gp_Dir(0, 0, 1), 1.0), cylinder(O, gp_Dir(0, 0, 1), 1.0), false},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.name);
    for (const bool aTrimmed : {false, true})
    {
      const IntPatch_ImpImpIntersection anI = perform(c.a, c.b, aTrimmed);
      ASSERT_TRUE(anI.IsDone());
      EXPECT_TRUE(anI.TangentFaces());
      EXPECT_FALSE(anI.IsEmpty());
      EXPECT_EQ(anI.NbLines(), 0);
      EXPECT_EQ(anI.NbPoints(), 0);
      EXPECT_EQ(anI.OppositeFaces(), c.opposite);
    }
  }
}

// Faces that miss each other end done and empty, trimmed or not.
TEST(IntPatch_ImpImpIntersection, MissingFacesAreDoneAndEmpty)
{
  const gp_Pnt O(0, 0, 0);
  const gp_Dir Z(0, 0, 1);
  struct Case
  {
    const char* name;
    Face        a, b;
  };
  const std::vector<Case> aCases = {
      {"parallel planes", plane(O, Z), plane(gp_Pnt(0, 0, 1), Z)},
      {"sphere above plane", sphere(gp_Pnt(0, 0, 5), 1.0), plane(O, Z)},
      {"distant spheres", sphere(O, 1.0), sphere(gp_Pnt(5, 0, 0), 1.0)},
      {"torus inside cone", torus(O, 5.0, 1.0), cone(gp_Pnt(0, 0, 30), Z, M_PI / 12)},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.name);
    for (const bool aTrimmed : {false, true})
    {
      const IntPatch_ImpImpIntersection anI = perform(c.a, c.b, aTrimmed);
      ASSERT_TRUE(anI.IsDone());
      EXPECT_TRUE(anI.IsEmpty());
      EXPECT_FALSE(anI.TangentFaces());
      EXPECT_EQ(anI.NbLines(), 0);
    }
  }
}

// Trimmed mode asked of a pair that is not two cylinders skips only the
// boundary stage: two crossing planes have their line and are not empty.
TEST(IntPatch_ImpImpIntersection, TrimmedModeKeepsTheEmptyFlagRight)
{
  const Face aA = plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const Face aB = plane(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  const IntPatch_ImpImpIntersection anI = perform(aA, aB, true);
  ASSERT_TRUE(anI.IsDone());
  EXPECT_EQ(anI.NbLines(), 1);
  EXPECT_FALSE(anI.IsEmpty());
  // No boundary stage: the line has no vertex on the arcs.
  EXPECT_EQ(Handle(IntPatch_GLine)::DownCast(anI.Line(1))->VertexCount(), 0);
  expectResidual(anI, aA, aB);
}

// Two cylinders in trimmed mode give walking lines inside both boxes; with
// parallel axes the walk has nothing to say and the ordinary solver runs.
TEST(IntPatch_ImpImpIntersection, TrimmedCylinders)
{
  const Face aA = cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0, -3.0, 3.0);
  const Face aB = cylinder(gp_Pnt(0, 0, 0.5), gp_Dir(1, 0, 0), 0.8, -3.0, 3.0);
  const IntPatch_ImpImpIntersection anI = perform(aA, aB, true);
  ASSERT_TRUE(anI.IsDone());
  EXPECT_FALSE(anI.IsEmpty());
  ASSERT_GE(anI.NbLines(), 2);
  EXPECT_EQ(countKind(anI, IntPatch_KindWalking), anI.NbLines());
  expectResidual(anI, aA, aB, 1e-7);

  const Face aC = cylinder(gp_Pnt(1.5, 0, 0), gp_Dir(0, 0, 1), 1.0, -3.0, 3.0);
  const IntPatch_ImpImpIntersection aPar = perform(aA, aC, true);
  ASSERT_TRUE(aPar.IsDone());
  EXPECT_EQ(countKind(aPar, IntPatch_KindLine), 2);
  expectResidual(aPar, aA, aC);
}

// Requests that raised out of Perform: a cylinder/cylinder walk starting
// where the curve equation reaches +-1 exactly, and two cones sharing
// their apex and a generatrix.
TEST(IntPatch_ImpImpIntersection, DelicateConfigurationsDoNotRaise)
{
  const Face aA = cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0, -60.0, 60.0);
  const Face aB = cylinder(gp_Pnt(0, 49.5, 0), gp_Dir(1, 0, 0), 50.0, -60.0, 60.0);
  IntPatch_ImpImpIntersection anI;
  EXPECT_NO_THROW(anI = perform(aA, aB, true));
  EXPECT_TRUE(anI.IsDone());
  expectResidual(anI, aA, aB, 1e-6);

  // Cones of half-angles 30 and 25 degrees whose axes are 55 degrees apart
  // touch along one generatrix through their common apex.
  const double a  = 55.0 * M_PI / 180.0;
  const Face   aK1 = cone(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), M_PI / 6);
  const Face   aK2 = cone(gp_Pnt(0, 0, 0), gp_Dir(std::sin(a), 0, std::cos(a)), 25.0 * M_PI / 180.0);
  IntPatch_ImpImpIntersection aCones;
  EXPECT_NO_THROW(aCones = perform(aK1, aK2));
}

// A plane touching a sphere at its north pole: the point survives only
// when it lies in both faces.
TEST(IntPatch_ImpImpIntersection, IsolatedPointsOutsideAFaceAreDropped)
{
  const Face aPlane = plane(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1));
  const Face aWhole = sphere(gp_Pnt(0, 0, 0), 1.0);
  const IntPatch_ImpImpIntersection anIn = perform(aWhole, aPlane);
  ASSERT_TRUE(anIn.IsDone());
  ASSERT_EQ(anIn.NbPoints(), 1);
  EXPECT_NEAR(anIn.Point(1).Point3d().Distance(gp_Pnt(0, 0, 1)), 0.0, 1e-7);

  const Face aLower = sphere(gp_Pnt(0, 0, 0), 1.0, -M_PI / 2, 0.0);
  const IntPatch_ImpImpIntersection anOut = perform(aLower, aPlane);
  ASSERT_TRUE(anOut.IsDone());
  EXPECT_EQ(anOut.NbPoints(), 0);
}

// A full circle meeting no arc is closed by two vertices at one point, at
// parameters 0 and a turn.
TEST(IntPatch_ImpImpIntersection, FullCircleGetsClosingVertices)
{
  Face aS = sphere(gp_Pnt(0, 0, 0), 2.0);
  Face aP = plane(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1));
  aS.domain = new IntPatch_DomainFixtures::ListDomain();
  aP.domain = new IntPatch_DomainFixtures::ListDomain();
  const IntPatch_ImpImpIntersection anI = perform(aS, aP);
  ASSERT_TRUE(anI.IsDone());
  ASSERT_EQ(anI.NbLines(), 1);
  Handle(IntPatch_GLine) aC = Handle(IntPatch_GLine)::DownCast(anI.Line(1));
  ASSERT_EQ(aC->VertexCount(), 2);
  EXPECT_DOUBLE_EQ(aC->VertexAt(1).LineParameter(), 0.0);
  EXPECT_DOUBLE_EQ(aC->VertexAt(2).LineParameter(), 2 * M_PI);
  EXPECT_EQ(aC->VertexAt(1).Point3d().Distance(aC->VertexAt(2).Point3d()), 0.0);
  EXPECT_NEAR(aC->VertexAt(1).Point3d().Distance(gp_Pnt(0, 0, 1)), std::sqrt(3.0), 1e-9);
}

// A cylinder of radius 1 around Z and a cone of half-angle 30 degrees whose
// apex is at (0.3, 0, 0), without arcs: two closed analytic lines, whose
// first and last marks go from one point round to the same point, the
// line between them on both surfaces (x^2 + y^2 = 1 and, the cone's axis
// through the apex, ((x - 0.3)^2 + y^2) = z^2 tan^2(30 degrees)).
TEST(IntPatch_ImpImpIntersection, ClosedAnalyticLinesKeepTheirLastMark)
{
  Face aC   = cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0);
  Face aK   = cone(gp_Pnt(0.3, 0, 0), gp_Dir(0, 0, 1), M_PI / 6);
  aC.domain = new IntPatch_DomainFixtures::ListDomain();
  aK.domain = new IntPatch_DomainFixtures::ListDomain();
  const IntPatch_ImpImpIntersection anI = perform(aC, aK);
  ASSERT_TRUE(anI.IsDone());
  int aNbClosed = 0;
  for (int i = 1; i <= anI.NbLines(); ++i)
  {
    Handle(IntPatch_ALine) aL = Handle(IntPatch_ALine)::DownCast(anI.Line(i));
    if (aL.IsNull() || !aL->HasFirstVertex() || !aL->HasLastVertex())
      continue;
    ++aNbClosed;
    const double t1 = aL->FirstVertex().LineParameter(), t2 = aL->LastVertex().LineParameter();
    EXPECT_GT(t2 - t1, 1.0) << i;
    EXPECT_LT(aL->FirstVertex().Point3d().Distance(aL->LastVertex().Point3d()), 1e-7) << i;
    for (int k = 1; k < 8; ++k)
    {
      const gp_Pnt P = aL->PointAtParameter(t1 + (t2 - t1) * k / 8.0);
      EXPECT_NEAR(P.X() * P.X() + P.Y() * P.Y(), 1.0, 1e-7) << i;
      EXPECT_NEAR((P.X() - 0.3) * (P.X() - 0.3) + P.Y() * P.Y(), P.Z() * P.Z() / 3.0, 1e-7) << i;
    }
  }
  EXPECT_EQ(aNbClosed, 2);
}

// A piece of the cylinder's rim lying in the plane becomes a restriction
// line, removed because the circle of the solver already carries it unless
// the caller keeps restriction lines.
TEST(IntPatch_ImpImpIntersection, RimOnTheOtherSurface)
{
  const Face aCyl   = cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0, 0.0, 2.0);
  const Face aPlane = plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const IntPatch_ImpImpIntersection aDrop = perform(aCyl, aPlane, false, false);
  ASSERT_TRUE(aDrop.IsDone());
  EXPECT_EQ(countKind(aDrop, IntPatch_KindRestriction), 0);
  EXPECT_EQ(countKind(aDrop, IntPatch_KindCircle), 1);

  const IntPatch_ImpImpIntersection aKeep = perform(aCyl, aPlane, false, true);
  ASSERT_TRUE(aKeep.IsDone());
  EXPECT_EQ(countKind(aKeep, IntPatch_KindRestriction), 1);
  expectResidual(aKeep, aCyl, aPlane, 1e-7);
}

TEST(IntPatch_ImpImpIntersection, Errors)
{
  IntPatch_ImpImpIntersection anI;
  EXPECT_FALSE(anI.IsDone());
  EXPECT_THROW(anI.IsEmpty(), StdFail_NotDone);
  EXPECT_THROW(anI.NbLines(), StdFail_NotDone);
  EXPECT_THROW(anI.NbPoints(), StdFail_NotDone);
  EXPECT_THROW(anI.TangentFaces(), StdFail_NotDone);
  EXPECT_THROW(anI.OppositeFaces(), StdFail_NotDone);

  const Face aA = plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const Face aB = plane(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  anI           = perform(aA, aB);
  EXPECT_THROW(anI.OppositeFaces(), Standard_DomainError);
  EXPECT_THROW(anI.Line(2), Standard_OutOfRange);

  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles(1, 1) = gp_Pnt(0, 0, 0);
  aPoles(2, 1) = gp_Pnt(1, 0, 0);
  aPoles(1, 2) = gp_Pnt(0, 1, 0);
  aPoles(2, 2) = gp_Pnt(1, 1, 1);
  Face aPatch;
  aPatch.surface = new GeomAdaptor_HSurface(Handle(Geom_Surface)(new Geom_BezierSurface(aPoles)));
  aPatch.domain  = new Adaptor3d_TopolTool(aPatch.surface);
  EXPECT_THROW(perform(aA, aPatch), Standard_ConstructionError);
  EXPECT_THROW(IntPatch_ImpImpIntersection(aPatch.surface, aPatch.domain, aA.surface, aA.domain, THE_TOLARC,
                                           THE_TOLTANG),
               Standard_ConstructionError);
}
