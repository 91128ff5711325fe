// One GeomAPI_IntCS performed on a run of different curves and surfaces
// (B-splines of other sizes and degrees, a sphere, a plane) answers each as
// a new one does, bit for bit: the adaptors it keeps between intersections
// carry nothing of an earlier curve or surface.  So does a copy.
#include "../IntCurveSurface/IntCurveSurfaceWavyGraph.hxx"

#include <GeomAPI_IntCS.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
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
