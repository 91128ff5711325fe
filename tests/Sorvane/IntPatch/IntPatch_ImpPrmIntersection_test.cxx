// The quadric/parametric intersector: planes, cylinders, spheres and a
// torus against graph patches, both ways round, checked against the
// intersection curves worked out by hand; restriction lines, seam
// splitting, the start point and the errors.
#include <IntPatch_ImpPrmIntersection.hxx>

#include "IntPatch_ImpPrmIntersection_Fixtures.hxx"

#include <Adaptor3d_TopolTool.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <IntPatch_RLine.hxx>
#include <IntPatch_WLine.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Ax3.hxx>

#include <cmath>
#include <functional>

using namespace IntPatch_ImpPrmFixtures;

namespace
{
const double THE_PI = 3.14159265358979323846;

Handle(Adaptor3d_HSurface) horizontalPlane(const double theZ)
{
  return new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, theZ), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0))));
}

Handle(Adaptor3d_HSurface) zCylinder(const double theR)
{
  return new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), theR), 0.0,
                                  2.0 * THE_PI, -10.0, 10.0);
}

Handle(Adaptor3d_HSurface) sphere(const double theR, const gp_Dir& theX = gp_Dir(1, 0, 0))
{
  return new GeomAdaptor_HSurface(
      new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), theX), theR));
}

IntSurf_Quadric quadricOf(const Handle(Adaptor3d_HSurface)& theS)
{
  switch (theS->GetType())
  {
    case GeomAbs_Plane:
      return IntSurf_Quadric(theS->Plane());
    case GeomAbs_Cylinder:
      return IntSurf_Quadric(theS->Cylinder());
    case GeomAbs_Sphere:
      return IntSurf_Quadric(theS->Sphere());
    default:
      return IntSurf_Quadric(theS->Cone());
  }
}

// Intersects theQ with theP, the quadric first unless theReversed.
void intersect(IntPatch_ImpPrmIntersection& theI, const Handle(Adaptor3d_HSurface)& theQ,
               const Handle(Adaptor3d_HSurface)& theP, const bool theReversed, const double theStep = 0.05)
{
  const Handle(Adaptor3d_TopolTool) aDQ = new Adaptor3d_TopolTool(theQ), aDP = new Adaptor3d_TopolTool(theP);
  if (theReversed)
    theI.Perform(theP, aDP, theQ, aDQ, 1e-7, 1e-7, 1e-3, theStep);
  else
    theI.Perform(theQ, aDQ, theP, aDP, 1e-7, 1e-7, 1e-3, theStep);
}

// Total length of the polylines of theI's lines of kind theKind.
double totalLength(const IntPatch_ImpPrmIntersection& theI, const IntPatch_LineKind theKind)
{
  double aL = 0.0;
  for (int i = 1; i <= theI.NbLines(); ++i)
  {
    if (theI.Line(i)->Kind() != theKind)
      continue;
    const Handle(IntPatch_PointLine) aPL = Handle(IntPatch_PointLine)::DownCast(theI.Line(i));
    for (int j = 2; j <= aPL->PointCount(); ++j)
      aL += aPL->PointAt(j - 1).Value().Distance(aPL->PointAt(j).Value());
  }
  return aL;
}

// The quadric U of point theP.
double quadricU(const IntSurf_PntOn2S& theP, const bool theReversed)
{
  double aU, aV;
  if (theReversed)
    theP.ParametersOnS2(aU, aV);
  else
    theP.ParametersOnS1(aU, aV);
  return aU;
}

struct CurveCase
{
  const char*                                name;
  std::function<Handle(Adaptor3d_HSurface)()> quadric;
  int                                        nbLines; // walking lines expected
  std::function<double(const gp_Pnt&)>       residual; // 0 on the intersection curve
  double                                     length;   // of the curve inside the patch
  std::vector<gp_Pnt>                        boundaryVertices;
  double                                     step = 0.05; // of the marching
  int                                        domainVertices = 0; // vertices on corners of the patch
};

std::vector<CurveCase> curveCases()
{
  const double s = std::sqrt(0.5);
  // x^2 + y^2 = 1.5 meets x = +-1 at y = +-sqrt(0.5): four arcs of angle
  // pi/2 - 2 atan(sqrt(0.5)) each.
  const double aArc = std::sqrt(1.5) * (THE_PI / 2.0 - 2.0 * std::atan(s));
  return {
      {"plane z=0.5: one closed circle", [] { return horizontalPlane(0.5); }, 1,
       [](const gp_Pnt& P) { return P.X() * P.X() + P.Y() * P.Y() - 0.5; }, 2.0 * THE_PI * s, {}},
      {"plane z=1.5: four arcs between the sides", [] { return horizontalPlane(1.5); }, 4,
       [](const gp_Pnt& P) { return P.X() * P.X() + P.Y() * P.Y() - 1.5; }, 4.0 * aArc,
       {gp_Pnt(1, s, 1.5), gp_Pnt(1, -s, 1.5), gp_Pnt(-1, s, 1.5), gp_Pnt(-1, -s, 1.5), gp_Pnt(s, 1, 1.5),
        gp_Pnt(-s, 1, 1.5), gp_Pnt(s, -1, 1.5), gp_Pnt(-s, -1, 1.5)}},
      {"cylinder r=0.5: the circle z=0.25", [] { return zCylinder(0.5); }, 1,
       [](const gp_Pnt& P) { return P.Z() - 0.25; }, THE_PI, {}},
      // x^2 + y^2 + z^2 = 0.75 with z = x^2 + y^2: z^2 + z = 0.75, z = 0.5.
      {"sphere r^2=0.75: the circle z=0.5, cut at the seam", [] { return sphere(std::sqrt(0.75)); }, -1,
       [](const gp_Pnt& P) { return P.Z() - 0.5; }, 2.0 * THE_PI * s, {}},
      // The plane x + y = 0 runs through two opposite corners: (t, -t, 2 t^2),
      // of length integral of sqrt(2 + 16 t^2) over [-1, 1] = 5.1240143.
      // Each end is a corner on two sides: a vertex per side, both on the
      // corner's domain vertex.
      {"plane x+y=0: the diagonal between two corners",
       [] {
         return Handle(Adaptor3d_HSurface)(new GeomAdaptor_HSurface(
             new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(1, 1, 0), gp_Dir(0, 0, 1)))));
       },
       1, [](const gp_Pnt& P) { return P.X() + P.Y(); }, 5.1240143, {gp_Pnt(1, -1, 2), gp_Pnt(-1, 1, 2)}, 0.05, 4},
      // The cone r = 0.4 (z + 1) about Z: 0.16 (z + 1)^2 = z gives z = 1/4
      // (and z = 4, above the patch).
      {"cone apex (0, 0, -1): the circle z=0.25, cut at the seam",
       [] {
         return Handle(Adaptor3d_HSurface)(new GeomAdaptor_HSurface(
             new Geom_ConicalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), std::atan(0.4), 0.4), 0.0,
             2.0 * THE_PI, -2.0, 2.0));
       },
       -1, [](const gp_Pnt& P) { return P.Z() - 0.25; }, THE_PI, {}},
  };
}
} // namespace

TEST(IntPatch_ImpPrmIntersection, QuadricsAgainstAParaboloidFollowTheirClosedForms)
{
  const Handle(Adaptor3d_HSurface) aP = paraboloid();
  for (const CurveCase& aCase : curveCases())
    for (const bool aRev : {false, true})
    {
      SCOPED_TRACE(std::string(aCase.name) + (aRev ? ", reversed" : ""));
      const Handle(Adaptor3d_HSurface) aQS = aCase.quadric();
      const IntSurf_Quadric            aQ  = quadricOf(aQS);
      IntPatch_ImpPrmIntersection      anI;
      intersect(anI, aQS, aP, aRev, aCase.step);
      ASSERT_TRUE(anI.IsDone());
      EXPECT_FALSE(anI.IsEmpty());
      EXPECT_EQ(anI.NbPoints(), 0);
      if (aCase.nbLines >= 0)
      {
        EXPECT_EQ(anI.NbLines(), aCase.nbLines);
      }
      // The polylines' chords fall a little short of the curves.
      EXPECT_NEAR(totalLength(anI, IntPatch_KindWalking), aCase.length, 1e-2 * aCase.length);
      std::vector<bool> aFound(aCase.boundaryVertices.size(), false);
      int               aNbDomainVertices = 0;
      for (int i = 1; i <= anI.NbLines(); ++i)
      {
        const Handle(IntPatch_WLine) aW = Handle(IntPatch_WLine)::DownCast(anI.Line(i));
        ASSERT_FALSE(aW.IsNull());
        expectOnBothSurfaces(aW, aQ, aP, aRev, 1e-6);
        for (int j = 1; j <= aW->PointCount(); ++j)
          EXPECT_NEAR(aCase.residual(aW->PointAt(j).Value()), 0.0, 1e-6);
        // The crossing types from T . (N2 x N1), T from two points of the
        // line, the normals of the plane-like quadric and of the graph.
        const int              m  = aW->PointCount() / 2;
        const gp_Pnt           A  = aW->PointAt(m).Value(), B = aW->PointAt(m + 1).Value();
        const gp_Vec           aT(A, B);
        const gp_Vec           aNq = aQ.Gradient(A), aNp(-2.0 * A.X(), -2.0 * A.Y(), 1.0);
        const gp_Vec&          aN1 = aRev ? aNp : aNq;
        const gp_Vec&          aN2 = aRev ? aNq : aNp;
        const bool             aPos = aT.Dot(aN2.Crossed(aN1)) > 0.0;
        EXPECT_EQ(aW->TransitionTypeOnS1(), aPos ? IntSurf_Out : IntSurf_In);
        EXPECT_EQ(aW->TransitionTypeOnS2(), aPos ? IntSurf_In : IntSurf_Out);
        ASSERT_TRUE(aW->HasFirstVertex());
        ASSERT_TRUE(aW->HasLastVertex());
        for (int v = 1; v <= aW->VertexCount(); ++v)
        {
          const IntPatch_Point& aV = aW->VertexAt(v);
          double                aU1, aV1, aU2, aV2;
          aV.SurfaceParameters(aU1, aV1, aU2, aV2);
          const gp_Pnt aOnQ = aRev ? aQ.Value(aU2, aV2) : aQ.Value(aU1, aV1);
          const gp_Pnt aOnP = aRev ? aP->Value(aU1, aV1) : aP->Value(aU2, aV2);
          EXPECT_LE(aOnQ.Distance(aV.Point3d()), 1e-6);
          EXPECT_LE(aOnP.Distance(aV.Point3d()), 1e-6);
          const bool aOnBound = aRev ? aV.IsOnBoundS1() : aV.IsOnBoundS2();
          aNbDomainVertices += (aRev ? aV.HasVertexOnS1() : aV.HasVertexOnS2()) ? 1 : 0;
          for (size_t k = 0; k < aFound.size(); ++k)
            if (aOnBound && aV.Point3d().Distance(aCase.boundaryVertices[k]) < 1e-6)
              aFound[k] = true;
        }
      }
      for (size_t k = 0; k < aFound.size(); ++k)
        EXPECT_TRUE(aFound[k]) << "no boundary vertex at point " << k;
      EXPECT_EQ(aNbDomainVertices, aCase.domainVertices);
    }
}

TEST(IntPatch_ImpPrmIntersection, CylinderLineKeepsItsAngleContinuousAcrossTheSeam)
{
  // The circle z = 0.25 of the cylinder r = 0.5 runs once round the axis:
  // its quadric U changes by 2 pi in small steps, never jumping back.
  const Handle(Adaptor3d_HSurface) aP = paraboloid();
  for (const bool aRev : {false, true})
  {
    IntPatch_ImpPrmIntersection anI;
    intersect(anI, zCylinder(0.5), aP, aRev);
    ASSERT_TRUE(anI.IsDone());
    ASSERT_EQ(anI.NbLines(), 1);
    const Handle(IntPatch_WLine) aW = Handle(IntPatch_WLine)::DownCast(anI.Line(1));
    ASSERT_FALSE(aW.IsNull());
    const int N = aW->PointCount();
    for (int j = 2; j <= N; ++j)
      EXPECT_LT(std::abs(quadricU(aW->PointAt(j), aRev) - quadricU(aW->PointAt(j - 1), aRev)), 0.5);
    EXPECT_NEAR(std::abs(quadricU(aW->PointAt(N), aRev) - quadricU(aW->PointAt(1), aRev)), 2.0 * THE_PI, 0.2);
  }
}

TEST(IntPatch_ImpPrmIntersection, SphereLinesAreCutAtTheSeam)
{
  const Handle(Adaptor3d_HSurface) aP = paraboloid();
  for (const bool aRev : {false, true})
  {
    IntPatch_ImpPrmIntersection anI;
    intersect(anI, sphere(std::sqrt(0.75)), aP, aRev);
    ASSERT_TRUE(anI.IsDone());
    ASSERT_GE(anI.NbLines(), 1);
    int aSeamEnds = 0;
    for (int i = 1; i <= anI.NbLines(); ++i)
    {
      const Handle(IntPatch_WLine) aW = Handle(IntPatch_WLine)::DownCast(anI.Line(i));
      ASSERT_FALSE(aW.IsNull());
      for (int j = 1; j <= aW->PointCount(); ++j)
      {
        const double aU = quadricU(aW->PointAt(j), aRev);
        EXPECT_GE(aU, -1e-9);
        EXPECT_LE(aU, 2.0 * THE_PI + 1e-9);
        if (j > 1)
        {
          EXPECT_LT(std::abs(aU - quadricU(aW->PointAt(j - 1), aRev)), 1.0);
        }
      }
      for (const int j : {1, aW->PointCount()})
      {
        const double aU = quadricU(aW->PointAt(j), aRev);
        if (aU < 1e-9 || aU > 2.0 * THE_PI - 1e-9)
          ++aSeamEnds;
      }
    }
    EXPECT_GE(aSeamEnds, 2);
  }
}

TEST(IntPatch_ImpPrmIntersection, EveryChordStaysWithinTheDeflection)
{
  // Circles about the z axis: the sphere of radius sqrt(c + c^2) meets
  // z = x^2 + y^2 on z = c, of radius sqrt(c), cut at the sphere's seam;
  // the plane z = 1 and the cylinder r = 1 on the unit circle at z = 1,
  // which touches the four sides of the patch at their midpoints.  A chord
  // between points at angles differing by t lies r (1 - cos(t / 2)) from
  // the arc: at most the deflection 1e-3 for every step of every line, the
  // first and the last included.
  struct Case
  {
    Handle(Adaptor3d_HSurface) quadric;
    double                     r;
  };
  std::vector<Case> aCases;
  for (const double c : {0.4, 0.5, 0.8})
    aCases.push_back({sphere(std::sqrt(c + c * c)), std::sqrt(c)});
  aCases.push_back({horizontalPlane(1.0), 1.0});
  aCases.push_back({zCylinder(1.0), 1.0});
  const Handle(Adaptor3d_HSurface) aP = paraboloid();
  for (const Case& aCase : aCases)
    for (const bool aRev : {false, true})
    {
      SCOPED_TRACE(testing::Message() << "type " << aCase.quadric->GetType() << ", r " << aCase.r
                                      << (aRev ? ", reversed" : ""));
      IntPatch_ImpPrmIntersection anI;
      intersect(anI, aCase.quadric, aP, aRev);
      ASSERT_TRUE(anI.IsDone());
      ASSERT_GE(anI.NbLines(), 1);
      for (int i = 1; i <= anI.NbLines(); ++i)
      {
        const Handle(IntPatch_WLine) aW = Handle(IntPatch_WLine)::DownCast(anI.Line(i));
        ASSERT_FALSE(aW.IsNull());
        for (int j = 2; j <= aW->PointCount(); ++j)
        {
          const gp_Pnt &A = aW->PointAt(j - 1).Value(), &B = aW->PointAt(j).Value();
          const double  t = std::atan2(A.X() * B.Y() - A.Y() * B.X(), A.X() * B.X() + A.Y() * B.Y());
          EXPECT_NEAR(A.Z(), aCase.r * aCase.r, 1e-6);
          EXPECT_LE(aCase.r * (1.0 - std::cos(t / 2.0)), 1e-3)
              << "line " << i << ", step " << j << " of " << aW->PointCount();
        }
      }
    }
}

TEST(IntPatch_ImpPrmIntersection, TorusAgainstSphereTakesTheSphereAsQuadric)
{
  // Torus R = 2, r = 0.5 and the sphere of radius 2 about its centre:
  // (2 + cos v / 2)^2 + sin^2 v / 4 = 4 gives cos v = -1/8, two circles of
  // radius 2 - 1/16 at heights +-sin(v) / 2.
  const Handle(Adaptor3d_HSurface) aT =
      new GeomAdaptor_HSurface(new Geom_ToroidalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 2.0, 0.5));
  const Handle(Adaptor3d_HSurface) aS = sphere(2.0);
  IntPatch_ImpPrmIntersection      anI;
  const Handle(Adaptor3d_TopolTool) aDT = new Adaptor3d_TopolTool(aT), aDS = new Adaptor3d_TopolTool(aS);
  anI.Perform(aT, aDT, aS, aDS, 1e-7, 1e-7, 1e-3, 0.05);
  ASSERT_TRUE(anI.IsDone());
  ASSERT_GE(anI.NbLines(), 2);
  const double aRho = 2.0 - 1.0 / 16.0, aZ = 0.5 * std::sqrt(1.0 - 1.0 / 64.0);
  for (int i = 1; i <= anI.NbLines(); ++i)
  {
    const Handle(IntPatch_WLine) aW = Handle(IntPatch_WLine)::DownCast(anI.Line(i));
    ASSERT_FALSE(aW.IsNull());
    expectOnBothSurfaces(aW, quadricOf(aS), aT, true, 1e-6);
    for (int j = 1; j <= aW->PointCount(); ++j)
    {
      const gp_Pnt& P = aW->PointAt(j).Value();
      EXPECT_NEAR(std::hypot(P.X(), P.Y()), aRho, 1e-6);
      EXPECT_NEAR(std::abs(P.Z()), aZ, 1e-6);
    }
  }
  EXPECT_NEAR(totalLength(anI, IntPatch_KindWalking), 4.0 * THE_PI * aRho, 4e-3 * aRho);
}

TEST(IntPatch_ImpPrmIntersection, PlaneMissingOrTouchingThePatch)
{
  const Handle(Adaptor3d_HSurface) aP = paraboloid();
  for (const bool aRev : {false, true})
  {
    // Below the paraboloid: nothing at all.
    IntPatch_ImpPrmIntersection anI;
    intersect(anI, horizontalPlane(-0.5), aP, aRev);
    ASSERT_TRUE(anI.IsDone());
    EXPECT_TRUE(anI.IsEmpty());
    EXPECT_EQ(anI.NbLines(), 0);
    EXPECT_EQ(anI.NbPoints(), 0);
    // The tangent plane at the apex: an isolated contact, no line through
    // it and, the boundary lying above the plane, no start point at all.
    intersect(anI, horizontalPlane(0.0), aP, aRev);
    ASSERT_TRUE(anI.IsDone());
    EXPECT_TRUE(anI.IsEmpty());
    EXPECT_EQ(anI.NbLines(), 0);
    EXPECT_EQ(anI.NbPoints(), 0);
  }
}

TEST(IntPatch_ImpPrmIntersection, PlaneHoldingAnEdgeGivesARestrictionLine)
{
  // z = (v + 1)^2 touches the plane z = 0 along its edge v = -1 only: the
  // plane's function keeps one sign over the samples, no interior search
  // is made and the edge becomes a restriction line from (-1, -1, 0) to
  // (1, -1, 0).
  const Handle(Adaptor3d_HSurface) aP = graphPatch({0}, 3, {1, 2, 1}, 3);
  for (const bool aRev : {false, true})
  {
    SCOPED_TRACE(aRev ? "reversed" : "direct");
    IntPatch_ImpPrmIntersection anI;
    intersect(anI, horizontalPlane(0.0), aP, aRev);
    ASSERT_TRUE(anI.IsDone());
    ASSERT_EQ(anI.NbLines(), 1);
    const Handle(IntPatch_RLine) aR = Handle(IntPatch_RLine)::DownCast(anI.Line(1));
    ASSERT_FALSE(aR.IsNull());
    ASSERT_EQ(aR->VertexCount(), 2);
    const gp_Pnt A = aR->VertexAt(1).Point3d(), B = aR->VertexAt(2).Point3d();
    EXPECT_LT(std::min(A.Distance(gp_Pnt(-1, -1, 0)), A.Distance(gp_Pnt(1, -1, 0))), 1e-6);
    EXPECT_LT(std::min(B.Distance(gp_Pnt(-1, -1, 0)), B.Distance(gp_Pnt(1, -1, 0))), 1e-6);
    EXPECT_GT(A.Distance(B), 1.9);
  }
}

TEST(IntPatch_ImpPrmIntersection, RestrictionLineSurvivesAWalkingLineCutAtTheSeam)
{
  // The unit cylinder x^2 + y^2 = 1, -1.5 <= z <= 1, as an extrusion, and
  // the sphere of radius sqrt(2): they meet on the circles z = 1 (the
  // patch's edge: a restriction line) and z = -1 (a walking line that
  // crosses the sphere's seam, put at the far side by its X direction).
  const Handle(Geom_Circle) aC = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0);
  const Handle(Adaptor3d_HSurface) aE = new GeomAdaptor_HSurface(
      new Geom_SurfaceOfLinearExtrusion(aC, gp_Dir(0, 0, 1)), 0.0, 2.0 * THE_PI, -1.5, 1.0);
  const Handle(Adaptor3d_HSurface) aS = sphere(std::sqrt(2.0), gp_Dir(-1, 0, 0));
  for (const bool aRev : {false, true})
  {
    SCOPED_TRACE(aRev ? "reversed" : "direct");
    IntPatch_ImpPrmIntersection anI;
    intersect(anI, aS, aE, aRev);
    ASSERT_TRUE(anI.IsDone());
    int aNbR = 0;
    for (int i = 1; i <= anI.NbLines(); ++i)
    {
      const Handle(IntPatch_PointLine) aL = Handle(IntPatch_PointLine)::DownCast(anI.Line(i));
      const bool                       aIsR = aL->Kind() == IntPatch_KindRestriction;
      aNbR += aIsR ? 1 : 0;
      for (int j = 1; j <= aL->PointCount(); ++j)
      {
        const gp_Pnt& P = aL->PointAt(j).Value();
        EXPECT_NEAR(std::hypot(P.X(), P.Y()), 1.0, 1e-6);
        EXPECT_NEAR(P.Z(), aIsR ? 1.0 : -1.0, 1e-6);
      }
    }
    EXPECT_EQ(aNbR, 1);
    EXPECT_NEAR(totalLength(anI, IntPatch_KindWalking), 2.0 * THE_PI, 2e-2 * 2.0 * THE_PI);
  }
}

TEST(IntPatch_ImpPrmIntersection, StartPointChoosesTheLoopAndStaysSet)
{
  // z = (u^2 - 1/2)^2 + v^2 cut by z = 0.1: two loops, about u = +-sqrt(1/2).
  const Handle(Adaptor3d_HSurface) aP = graphPatch({0.25, 0, -1, 0, 1}, 4, {0, 0, 1}, 3);
  IntPatch_ImpPrmIntersection      anI;
  intersect(anI, horizontalPlane(0.1), aP, false);
  ASSERT_TRUE(anI.IsDone());
  EXPECT_EQ(anI.NbLines(), 2);
  anI.SetStartPoint(0.75, 0.0);
  for (int aRun = 0; aRun < 2; ++aRun)
  {
    intersect(anI, horizontalPlane(0.1), aP, false);
    ASSERT_TRUE(anI.IsDone());
    ASSERT_EQ(anI.NbLines(), 1);
    const Handle(IntPatch_PointLine) aL = Handle(IntPatch_PointLine)::DownCast(anI.Line(1));
    for (int j = 1; j <= aL->PointCount(); ++j)
    {
      const gp_Pnt& P = aL->PointAt(j).Value();
      EXPECT_GT(P.X(), 0.0);
      EXPECT_NEAR(std::pow(P.X() * P.X() - 0.5, 2) + P.Y() * P.Y(), 0.1, 1e-6);
    }
  }
}

TEST(IntPatch_ImpPrmIntersection, ErrorsAndResultsBeforePerform)
{
  IntPatch_ImpPrmIntersection anI;
  EXPECT_FALSE(anI.IsDone());
  EXPECT_THROW(anI.IsEmpty(), StdFail_NotDone);
  EXPECT_THROW(anI.NbLines(), StdFail_NotDone);
  EXPECT_THROW(anI.Line(1), StdFail_NotDone);
  EXPECT_THROW(anI.NbPoints(), StdFail_NotDone);
  EXPECT_THROW(anI.Point(1), StdFail_NotDone);

  const Handle(Adaptor3d_HSurface) aP = paraboloid();
  EXPECT_THROW(intersect(anI, aP, aP, false), Standard_ConstructionError);
  EXPECT_FALSE(anI.IsDone());

  const Handle(Adaptor3d_HSurface)  aQ = horizontalPlane(0.5);
  const Handle(Adaptor3d_TopolTool) aDQ = new Adaptor3d_TopolTool(aQ), aDP = new Adaptor3d_TopolTool(aP);
  const IntPatch_ImpPrmIntersection aDone(aQ, aDQ, aP, aDP, 1e-7, 1e-7, 1e-3, 0.05);
  ASSERT_TRUE(aDone.IsDone());
  EXPECT_THROW(aDone.Line(0), Standard_OutOfRange);
  EXPECT_THROW(aDone.Line(aDone.NbLines() + 1), Standard_OutOfRange);
  EXPECT_THROW(aDone.Point(1), Standard_OutOfRange);
}

TEST(IntPatch_ImpPrmIntersection, DegenerateArguments)
{
  // Null tolerances and a step larger than the domain still give the
  // circle x^2 + y^2 = 1/2 of z = 1/2, inside the patch: one line on both
  // surfaces.  A negative tolerance, a deflection or a step that is not
  // positive is refused, the result not done.
  const Handle(Adaptor3d_HSurface)  aP = paraboloid(), aQS = horizontalPlane(0.5);
  const Handle(Adaptor3d_TopolTool) aDQ = new Adaptor3d_TopolTool(aQS), aDP = new Adaptor3d_TopolTool(aP);
  const double aGood[][4] = {{0, 0, 1e-3, 0.05}, {1e-7, 1e-7, 1e-3, 10}};
  for (const auto& a : aGood)
  {
    IntPatch_ImpPrmIntersection anI;
    anI.Perform(aQS, aDQ, aP, aDP, a[0], a[1], a[2], a[3]);
    ASSERT_TRUE(anI.IsDone());
    ASSERT_EQ(anI.NbLines(), 1);
    expectOnBothSurfaces(Handle(IntPatch_PointLine)::DownCast(anI.Line(1)), quadricOf(aQS), aP, false, 1e-6);
    EXPECT_NEAR(totalLength(anI, IntPatch_KindWalking), 2.0 * THE_PI * std::sqrt(0.5), 1e-2);
  }
  const double aBad[][4] = {{-1e-7, 1e-7, 1e-3, 0.05}, {1e-7, -1e-7, 1e-3, 0.05}, {1e-7, 1e-7, 0, 0.05},
                            {1e-7, 1e-7, -1e-3, 0.05}, {1e-7, 1e-7, 1e-3, 0},    {1e-7, 1e-7, 1e-3, -0.05},
                            {1e-7, 1e-7, std::nan(""), 0.05}};
  for (const auto& a : aBad)
  {
    SCOPED_TRACE(testing::Message() << a[0] << " " << a[1] << " " << a[2] << " " << a[3]);
    IntPatch_ImpPrmIntersection anI;
    EXPECT_THROW(anI.Perform(aQS, aDQ, aP, aDP, a[0], a[1], a[2], a[3]), Standard_ConstructionError);
    EXPECT_FALSE(anI.IsDone());
    EXPECT_THROW(IntPatch_ImpPrmIntersection(aQS, aDQ, aP, aDP, a[0], a[1], a[2], a[3]), Standard_ConstructionError);
  }
}
