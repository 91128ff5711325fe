// One GeomAPI_IntCS performed on a run of different curves and surfaces
// (B-splines of other sizes and degrees, a sphere, a plane) answers each as
// a new one does, bit for bit: the adaptors it keeps between intersections
// carry nothing of an earlier curve or surface.  So does a copy.
#include "../IntCurveSurface/IntCurveSurfaceWavyGraph.hxx"

#include <GeomAPI_IntCS.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <IntCurveSurface_HInter.hxx>
#include <Standard_NullObject.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct Pair
{
  const char*          name;
  Handle(Geom_Curve)   curve;
  Handle(Geom_Surface) surface;
};

void expectSameAnswer(const GeomAPI_IntCS& theA, const GeomAPI_IntCS& theB)
{
  ASSERT_TRUE(theA.IsDone());
  ASSERT_TRUE(theB.IsDone());
  ASSERT_EQ(theA.NbPoints(), theB.NbPoints());
  ASSERT_EQ(theA.NbSegments(), theB.NbSegments());
  for (int i = 1; i <= theA.NbPoints(); ++i)
  {
    double u1, v1, w1, u2, v2, w2;
    theA.Parameters(i, u1, v1, w1);
    theB.Parameters(i, u2, v2, w2);
    EXPECT_EQ(u1, u2) << i;
    EXPECT_EQ(v1, v2) << i;
    EXPECT_EQ(w1, w2) << i;
  }
}
} // namespace

TEST(GeomAPI_IntCS, ReusedIntersectorAnswersAsANewOne)
{
  using namespace IntCurveSurfaceWavyGraph;
  const std::vector<Pair> aPairs = {
    {"wavy crossing, n = 20", curve(20), surface(20)},
    {"line through a sphere", new Geom_Line(gp_Pnt(0, 1, 0), gp_Dir(1, 0, 0)),
     new Geom_SphericalSurface(gp_Ax3(), 2.0)},
    {"wavy crossing, n = 10, degree 2 across", curve(10), surface(10, 1.0, 1.7, 1.3, 2, 3)},
    {"wavy curve through a plane", curve(10), new Geom_Plane(gp_Pnt(0, 0, 0.1), gp_Dir(0, 0, 1))},
    {"wavy crossing, n = 40", curve(40), surface(40)},
    {"wavy crossing, n = 20, again", curve(20), surface(20)},
  };
  GeomAPI_IntCS aReused;
  for (const Pair& aPair : aPairs)
  {
    SCOPED_TRACE(aPair.name);
    aReused.Perform(aPair.curve, aPair.surface);
    const GeomAPI_IntCS aNew(aPair.curve, aPair.surface);
    EXPECT_GT(aNew.NbPoints(), 0);
    expectSameAnswer(aReused, aNew);
  }

  // A failed Perform (a null surface) leaves the intersector usable.
  EXPECT_THROW(aReused.Perform(aPairs[0].curve, Handle(Geom_Surface)()), Standard_NullObject);
  aReused.Perform(aPairs[2].curve, aPairs[2].surface);
  expectSameAnswer(aReused, GeomAPI_IntCS(aPairs[2].curve, aPairs[2].surface));

  // A copy, and the original after it.
  GeomAPI_IntCS aCopy(aReused);
  aCopy.Perform(aPairs[1].curve, aPairs[1].surface);
  expectSameAnswer(aCopy, GeomAPI_IntCS(aPairs[1].curve, aPairs[1].surface));
  expectSameAnswer(aReused, GeomAPI_IntCS(aPairs[2].curve, aPairs[2].surface));
  aReused.Perform(aPairs[0].curve, aPairs[0].surface);
  expectSameAnswer(aReused, GeomAPI_IntCS(aPairs[0].curve, aPairs[0].surface));
}

// The intersector keeps the polyhedron of the B-spline surface it met last
// while that surface and its domain stay the same to the bit.  Other curves
// across it, the surface changed in place and changed back, a copy of it,
// and other domains of it each answer as a new intersector does.  A
// polyhedron kept too long shows: the surface raised out of the curve's
// way and brought back keeps no crossing of the raised one.
TEST(GeomAPI_IntCS, KeptPolyhedronFollowsTheSurface)
{
  using namespace IntCurveSurfaceWavyGraph;
  const Handle(Geom_BSplineSurface) aS = surface(20);
  GeomAPI_IntCS                     aReused;
  const auto check = [&aReused](const Handle(Geom_Curve)& theC, const Handle(Geom_Surface)& theS,
                                const bool theMeets) {
    aReused.Perform(theC, theS);
    const GeomAPI_IntCS aNew(theC, theS);
    EXPECT_EQ(aNew.NbPoints() > 0, theMeets);
    expectSameAnswer(aReused, aNew);
  };
  const Handle(Geom_Curve) aC = curve(20);
  {
    SCOPED_TRACE("the surface, then other curves across it");
    check(aC, aS, true);
    check(curve(20, 50, 0.6, 7.0, 0.3), aS, true);
    check(new Geom_Line(gp_Pnt(3.3, 4.1, -2.0), gp_Dir(0.1, 0.05, 1.0)), aS, true);
  }
  {
    SCOPED_TRACE("raised by 5 in place, then brought back");
    for (int i = 1; i <= aS->NbUPoles(); ++i)
      for (int j = 1; j <= aS->NbVPoles(); ++j)
        aS->SetPole(i, j, aS->Pole(i, j).Translated(gp_Vec(0.0, 0.0, 5.0)));
    check(aC, aS, false);
    for (int i = 1; i <= aS->NbUPoles(); ++i)
      for (int j = 1; j <= aS->NbVPoles(); ++j)
        aS->SetPole(i, j, aS->Pole(i, j).Translated(gp_Vec(0.0, 0.0, -5.0)));
    check(aC, aS, true);
    // One pole moved, and the same again.
    aS->SetPole(7, 9, aS->Pole(7, 9).Translated(gp_Vec(0.0, 0.0, 0.7)));
    check(aC, aS, true);
    check(aC, aS, true);
  }
  {
    SCOPED_TRACE("a copy of the surface");
    check(aC, Handle(Geom_Surface)::DownCast(aS->Copy()), true);
  }

  // Other domains of the same surface through one curve/surface intersector
  // (new adaptors for each: an adaptor's caches change the last bits of
  // what it evaluates).
  IntCurveSurface_HInter anInter;
  double aU1, aU2, aV1, aV2;
  aS->Bounds(aU1, aU2, aV1, aV2);
  for (const double aShare : {1.0, 0.6, 1.0, 0.4})
  {
    SCOPED_TRACE(aShare);
    const auto aHS = [&]() -> Handle(Adaptor3d_HSurface) {
      return new GeomAdaptor_HSurface(aS, aU1, aU1 + aShare * (aU2 - aU1), aV1 + 0.1 * (aV2 - aV1), aV2);
    };
    anInter.Perform(new GeomAdaptor_HCurve(aC), aHS());
    IntCurveSurface_HInter aNew;
    aNew.Perform(new GeomAdaptor_HCurve(aC), aHS());
    ASSERT_TRUE(anInter.IsDone());
    ASSERT_TRUE(aNew.IsDone());
    EXPECT_GT(aNew.NbPoints(), 0);
    ASSERT_EQ(anInter.NbPoints(), aNew.NbPoints());
    for (int i = 1; i <= aNew.NbPoints(); ++i)
    {
      EXPECT_EQ(anInter.Point(i).U(), aNew.Point(i).U()) << i;
      EXPECT_EQ(anInter.Point(i).V(), aNew.Point(i).V()) << i;
      EXPECT_EQ(anInter.Point(i).W(), aNew.Point(i).W()) << i;
    }
  }
}
