// Interior start points: from the domain's samples and near the box
// corners, inside the domain, without repeats and off tangent roots; and
// the single solve from a given start.
#include <IntPatch_TheSearchInside.hxx>
#include <IntPatch_TheSurfFunction.hxx>

#include "IntPatch_DomainFixtures.hxx"

#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace IntPatch_DomainFixtures;

namespace
{
// The box domain of a surface, of which only the points with u < 0 are
// inside.
class LeftHalf : public Adaptor3d_TopolTool
{
public:
  using Adaptor3d_TopolTool::Adaptor3d_TopolTool;
  TopAbs_State Classify(const gp_Pnt2d& P, const Standard_Real Tol, const Standard_Boolean theAdjust) override
  {
    const TopAbs_State aState = Adaptor3d_TopolTool::Classify(P, Tol, theAdjust);
    return aState == TopAbs_IN && P.X() >= 0 ? TopAbs_OUT : aState;
  }
};

// Checks the points of a search on the plane z = 0 against the circle of
// radius theR about the origin; answers their number.
int checkOnCircle(const IntPatch_TheSearchInside& theS, const double theR, const double theEps)
{
  for (int i = 1; i <= theS.NbPoints(); ++i)
  {
    const IntSurf_InteriorPoint& aP = theS.InteriorPoint(i);
    const double                 u = aP.UParameter(), v = aP.VParameter();
    EXPECT_NEAR(std::hypot(u, v), theR, 1e-7);
    EXPECT_NEAR(aP.Value().Distance(gp_Pnt(u, v, 0)), 0.0, 1e-12);
    // The tangent of the circle, in the plane and in space.
    EXPECT_NEAR(aP.Direction2d().Dot(gp_Vec2d(u, v)) / aP.Direction2d().Magnitude(), 0.0, 1e-7);
    EXPECT_NEAR(aP.Direction().Angle(gp_Vec(aP.Direction2d().X(), aP.Direction2d().Y(), 0)), 0.0, 1e-9);
    for (int j = 1; j < i; ++j)
    {
      const gp_Pnt& Q = theS.InteriorPoint(j).Value();
      EXPECT_GT(std::max({std::abs(Q.X() - aP.Value().X()), std::abs(Q.Y() - aP.Value().Y()),
                          std::abs(Q.Z() - aP.Value().Z())}),
                theEps)
          << i << " repeats " << j;
    }
  }
  return theS.NbPoints();
}
} // namespace

TEST(IntPatch_TheSearchInsideTest, ClosedLineInsideTheDomain)
{
  // The unit sphere at the origin cuts the square [-2, 2]^2 of the plane
  // z = 0 along the unit circle, wholly inside.
  const Handle(Adaptor3d_HSurface) aS = xyPatch(-2, 2, -2, 2);
  const IntSurf_Quadric            aQ = sphere(1, gp_Pnt(0, 0, 0));
  IntPatch_TheSurfFunction         aF(aS, aQ);
  aF.SetTolerance(1e-9);

  IntPatch_TheSearchInside aSearch;
  EXPECT_FALSE(aSearch.IsDone());
  EXPECT_THROW(aSearch.NbPoints(), StdFail_NotDone);
  EXPECT_THROW(aSearch.InteriorPoint(1), StdFail_NotDone);

  aSearch.Perform(aF, aS, new Adaptor3d_TopolTool(aS), 1e-6);
  ASSERT_TRUE(aSearch.IsDone());
  EXPECT_GE(checkOnCircle(aSearch, 1.0, 1e-6), 1);
  EXPECT_THROW(aSearch.InteriorPoint(aSearch.NbPoints() + 1), Standard_OutOfRange);

  // Only the left half inside: the points kept are those of the whole
  // search with u < 0.
  const IntPatch_TheSearchInside aLeft(aF, aS, new LeftHalf(aS), 1e-6);
  int                            aNbLeft = 0;
  for (int i = 1; i <= aSearch.NbPoints(); ++i)
    aNbLeft += aSearch.InteriorPoint(i).UParameter() < 0.0 ? 1 : 0;
  ASSERT_GE(aNbLeft, 1);
  EXPECT_EQ(checkOnCircle(aLeft, 1.0, 1e-6), aNbLeft);
  for (int i = 1; i <= aLeft.NbPoints(); ++i)
    EXPECT_LT(aLeft.InteriorPoint(i).UParameter(), 0.0);
}

TEST(IntPatch_TheSearchInsideTest, FarQuadricGivesNoPoint)
{
  const Handle(Adaptor3d_HSurface) aS = xyPatch(-2, 2, -2, 2);
  const IntSurf_Quadric            aQ = sphere(1, gp_Pnt(0, 0, 50));
  IntPatch_TheSurfFunction         aF(aS, aQ);
  aF.SetTolerance(1e-9);
  const IntPatch_TheSearchInside aSearch(aF, aS, new Adaptor3d_TopolTool(aS), 1e-6);
  ASSERT_TRUE(aSearch.IsDone());
  EXPECT_EQ(aSearch.NbPoints(), 0);
}

TEST(IntPatch_TheSearchInsideTest, OneSolveFromAStart)
{
  const Handle(Adaptor3d_HSurface) aS = xyPatch(-2, 2, -2, 2);
  const IntSurf_Quadric            aQ = sphere(1, gp_Pnt(0, 0, 0));
  IntPatch_TheSurfFunction         aF(aS, aQ);
  aF.SetTolerance(1e-9);
  IntPatch_TheSearchInside aSearch;

  aSearch.Perform(aF, aS, 0.9, 0.1);
  ASSERT_TRUE(aSearch.IsDone());
  ASSERT_EQ(checkOnCircle(aSearch, 1.0, 0.0), 1);

  // Outside the box by more than the resolution: done, nothing.
  aSearch.Perform(aF, aS, 2.001, 0.0);
  ASSERT_TRUE(aSearch.IsDone());
  EXPECT_EQ(aSearch.NbPoints(), 0);

  // From the touching point of a tangent sphere: not kept.
  const IntSurf_Quadric aTouch = sphere(1, gp_Pnt(0, 0, 1));
  aF.SetQuadric(aTouch);
  aSearch.Perform(aF, aS, 0.0, 0.0);
  ASSERT_TRUE(aSearch.IsDone());
  EXPECT_EQ(aSearch.NbPoints(), 0);
}
