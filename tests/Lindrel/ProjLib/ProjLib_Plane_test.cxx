// Lines and conics of a plane in the plane's parameters, checked against
// the plane coordinates of the 3D points, ((P - O).X, (P - O).Y).
#include <ProjLib_Plane.hxx>
#include <Standard_ConstructionError.hxx>

#include "ProjLib_TestTools.hxx"

#include <cmath>

namespace
{
// A plane with a tilted, indirect frame (Y = -(N ^ X)).
gp_Pln tiltedPlane()
{
  const gp_Dir aN(1, 2, 2), aX(2, -1, 0);
  gp_Ax3       aPos(gp_Pnt(1, -2, 3), aN, aX);
  aPos.YReverse();
  return gp_Pln(aPos);
}

gp_Pnt2d planeCoords(const gp_Pln& thePl, const gp_Pnt& theP)
{
  const gp_Vec aW(thePl.Location(), theP);
  return gp_Pnt2d(aW.Dot(gp_Vec(thePl.Position().XDirection())), aW.Dot(gp_Vec(thePl.Position().YDirection())));
}

// A frame lying in the plane (turned by theAngle from the plane's X), its
// normal along (theSameSense ? N : -N).
gp_Ax2 frameInPlane(const gp_Pln& thePl, const gp_Pnt2d& theAt, const double theAngle, const bool theSameSense)
{
  const gp_Ax3& aPos = thePl.Position();
  const gp_Pnt  aP   = ElSLib::Value(theAt.X(), theAt.Y(), thePl);
  const gp_Dir  aX(std::cos(theAngle) * aPos.XDirection().XYZ() + std::sin(theAngle) * aPos.YDirection().XYZ());
  const gp_Dir  aN = theSameSense ? aPos.Direction() : aPos.Direction().Reversed();
  return gp_Ax2(aP, aN, aX);
}

template <class Curve3d, class Curve2d>
void expectSamePoints(const gp_Pln& thePl, const Curve3d& theC, const Curve2d& theC2d)
{
  for (double t = -2.0; t <= 2.0; t += 0.25)
    EXPECT_LT(planeCoords(thePl, ElCLib::Value(t, theC)).Distance(ElCLib::Value(t, theC2d)), 1e-13) << t;
}
} // namespace

TEST(ProjLibPlane, ConicsKeepTheirParameterAndSense)
{
  const gp_Pln aPl = tiltedPlane();
  for (const bool aSame : {true, false})
  {
    const gp_Ax2 aFr = frameInPlane(aPl, gp_Pnt2d(0.5, -1.5), 0.7, aSame);

    ProjLib_Plane aC(aPl, gp_Circ(aFr, 2.5));
    ASSERT_TRUE(aC.IsDone());
    EXPECT_EQ(aC.GetType(), GeomAbs_Circle);
    EXPECT_TRUE(aC.IsPeriodic());
    EXPECT_NEAR(aC.Circle().Radius(), 2.5, 0.0);
    EXPECT_LT(aC.Circle().Location().Distance(gp_Pnt2d(0.5, -1.5)), 1e-14);
    // The plane's frame is indirect: a circle along its normal turns
    // clockwise in (U, V), one against it counter-clockwise.
    EXPECT_EQ(aC.Circle().Position().IsDirect(), !aSame);
    expectSamePoints(aPl, gp_Circ(aFr, 2.5), aC.Circle());

    ProjLib_Plane aE(aPl, gp_Elips(aFr, 3.0, 1.25));
    ASSERT_EQ(aE.GetType(), GeomAbs_Ellipse);
    EXPECT_TRUE(aE.IsDone() && aE.IsPeriodic());
    expectSamePoints(aPl, gp_Elips(aFr, 3.0, 1.25), aE.Ellipse());

    ProjLib_Plane aH(aPl, gp_Hypr(aFr, 3.0, 1.25));
    ASSERT_EQ(aH.GetType(), GeomAbs_Hyperbola);
    EXPECT_TRUE(aH.IsDone() && !aH.IsPeriodic());
    expectSamePoints(aPl, gp_Hypr(aFr, 3.0, 1.25), aH.Hyperbola());

    ProjLib_Plane aP(aPl, gp_Parab(aFr, 0.75));
    ASSERT_EQ(aP.GetType(), GeomAbs_Parabola);
    EXPECT_TRUE(aP.IsDone() && !aP.IsPeriodic());
    expectSamePoints(aPl, gp_Parab(aFr, 0.75), aP.Parabola());
  }
}

TEST(ProjLibPlane, LinesAndDirectionsNormalToThePlane)
{
  const gp_Pln  aPl = tiltedPlane();
  const gp_Ax3& aPos = aPl.Position();
  // A line of the plane keeps its parameter.
  const gp_Dir aD(0.6 * aPos.XDirection().XYZ() - 0.8 * aPos.YDirection().XYZ());
  const gp_Lin aL(ElSLib::Value(2.0, 1.0, aPl), aD);
  ProjLib_Plane aP(aPl, aL);
  ASSERT_TRUE(aP.IsDone());
  ASSERT_EQ(aP.GetType(), GeomAbs_Line);
  EXPECT_FALSE(aP.IsPeriodic());
  expectSamePoints(aPl, aL, aP.Line());

  // A line across the plane: the 2D line is its orthogonal projection.
  const gp_Lin aSlant(gp_Pnt(4, 1, -2), gp_Dir(1, 1, 1));
  ProjLib_Plane aS(aPl, aSlant);
  for (double t = -3; t <= 3; t += 1.5)
    EXPECT_LT(aS.Line().Distance(planeCoords(aPl, ElCLib::Value(t, aSlant))), 1e-13);

  // Directions normal to the plane have no image.
  EXPECT_THROW(ProjLib_Plane(aPl, gp_Lin(gp_Pnt(0, 0, 0), aPos.Direction())), Standard_ConstructionError);
  const gp_Ax2 aAcross(aPos.Location(), aPos.XDirection(), aPos.Direction());
  EXPECT_THROW(ProjLib_Plane(aPl, gp_Circ(aAcross, 1.0)), Standard_ConstructionError);
}

TEST(ProjLibPlane, InitForgetsTheLastResult)
{
  ProjLib_Plane aP(gp_Pln(gp::XOY()), gp_Circ(gp::XOY(), 1.0));
  ASSERT_TRUE(aP.IsDone() && aP.IsPeriodic());
  aP.Init(gp_Pln(gp::YOZ()));
  EXPECT_EQ(aP.GetType(), GeomAbs_OtherCurve);
  EXPECT_FALSE(aP.IsDone());
  EXPECT_FALSE(aP.IsPeriodic());
  // The default-constructed projector is in the base's state.
  EXPECT_EQ(ProjLib_Plane().GetType(), GeomAbs_BSplineCurve);
}
