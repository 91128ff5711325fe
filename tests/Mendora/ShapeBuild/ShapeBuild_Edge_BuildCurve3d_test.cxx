// 3D curves built from parameter curves, checked against the closed forms
// of the curves they must follow.
#include "../MendoraTestShapes.hxx"

#include <BRep_TEdge.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <ShapeBuild_Edge.hxx>
#include <gp_Ax3.hxx>

#include <cmath>

using namespace MendoraTestShapes;

namespace
{
TopoDS_Face faceOn(const Handle(Geom_Surface)& theS)
{
  TopoDS_Face aF;
  BRep_Builder().MakeFace(aF, theS, 1.0e-7);
  return aF;
}
} // namespace

TEST(ShapeBuild_Edge, BuildCurve3dFollowsTheSurfaceAlongTheParameterCurve)
{
  const ShapeBuild_Edge aBuild;

  // A circle of radius 2 about (1, 1) in the plane through (0, 0, 3) whose
  // axes are x and z: its 3D image is the circle of radius 2 about (1, 0, 4)
  // in that plane, exact and with the same parameter.
  const Handle(Geom_Plane) aPlane = new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 3), gp_Dir(0, -1, 0), gp_Dir(1, 0, 0)));
  TopoDS_Edge              aRound;
  aBuild.MakeEdge(aRound, new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(1, 1), gp_Dir2d(1, 0)), 2.0), faceOn(aPlane), 0.5, 2.0);
  ASSERT_TRUE(aBuild.BuildCurve3d(aRound, 1.0e-7));
  Standard_Real            aF = 0.0, aL = 0.0;
  const Handle(Geom_Curve) aC = BRep_Tool::Curve(aRound, aF, aL);
  ASSERT_FALSE(aC.IsNull());
  EXPECT_TRUE(aC->IsKind(STANDARD_TYPE(Geom_Circle)));
  EXPECT_EQ(aF, 0.5);
  EXPECT_EQ(aL, 2.0);
  for (int i = 0; i <= 10; ++i)
  {
    const double t = 0.5 + 1.5 * i / 10;
    EXPECT_LE(aC->Value(t).Distance(gp_Pnt(1 + 2 * std::cos(t), 0, 4 + 2 * std::sin(t))), 1.0e-12) << t;
  }
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aRound), 1.0e-7);

  // The line u = t, v = t / 2 on the cylinder of radius 3 about z: the helix
  // (3 cos t, 3 sin t, t / 2), approximated within 1e-6.
  TopoDS_Edge aHelix;
  aBuild.MakeEdge(aHelix, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(gp_Vec2d(1, 0.5))), 
                  faceOn(new Geom_CylindricalSurface(gp_Ax3(), 3.0)), 0.0, 5.0);
  ASSERT_TRUE(aBuild.BuildCurve3d(aHelix, 1.0e-6));
  const Handle(Geom_Curve) aH = BRep_Tool::Curve(aHelix, aF, aL);
  ASSERT_FALSE(aH.IsNull());
  const double aSpeed = std::sqrt(1.25); // the line's parameter is its length
  double       aMax   = 0.0;
  for (int i = 0; i <= 200; ++i)
  {
    const double s = aF + (aL - aF) * i / 200, t = s / aSpeed;
    aMax = std::max(aMax, aH->Value(s).Distance(gp_Pnt(3 * std::cos(t), 3 * std::sin(t), t / 2)));
  }
  EXPECT_LE(aMax, 1.0e-6);
  EXPECT_LE(BRep_Tool::Tolerance(aHelix), 1.0e-5);

  // Nothing to build: an edge with a 3D curve, an edge without parameter
  // curve, a degenerated edge.
  EXPECT_FALSE(aBuild.BuildCurve3d(aRound, 1.0e-7));
  EXPECT_FALSE(aBuild.BuildCurve3d(edge(vertex(0, 0), vertex(1, 0)), 1.0e-7));
  TopoDS_Edge aPole;
  aBuild.MakeEdge(aPole, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), faceOn(aPlane), 0.0, 1.0);
  BRep_Builder().Degenerated(aPole, Standard_True);
  EXPECT_FALSE(aBuild.BuildCurve3d(aPole, 1.0e-7));
}
