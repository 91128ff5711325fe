// Boxes of shapes: exact for straight edges, containing and close for
// curved ones, open for unbounded faces.
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepLib_MakeFace.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>

#include <gtest/gtest.h>

#include <cmath>

TEST(BRepBndLib, BoxesOfEdgesAndFaces)
{
  // A segment: its end points, widened by its tolerance.
  Bnd_Box aSeg;
  BRepBndLib::Add(BRepBuilderAPI_MakeEdge(new Geom_Line(gp_Pnt(1, 2, 3), gp::DX()), 0.0, 2.0).Edge(), aSeg);
  double aX0, aY0, aZ0, aX1, aY1, aZ1;
  aSeg.Get(aX0, aY0, aZ0, aX1, aY1, aZ1);
  const double aTol = Precision::Confusion();
  EXPECT_NEAR(aX0, 1 - aTol, 1e-15);
  EXPECT_NEAR(aX1, 3 + aTol, 1e-15);
  EXPECT_NEAR(aY0, 2 - aTol, 1e-15);
  EXPECT_NEAR(aZ1, 3 + aTol, 1e-15);

  // A full circle of radius 2: contains [-2, 2]^2, and not by much.
  Bnd_Box aCircle;
  BRepBndLib::Add(BRepBuilderAPI_MakeEdge(new Geom_Circle(gp_Ax2(), 2.0)).Edge(), aCircle);
  aCircle.Get(aX0, aY0, aZ0, aX1, aY1, aZ1);
  EXPECT_LE(aX0, -2.0);
  EXPECT_LE(aY0, -2.0);
  EXPECT_GE(aX1, 2.0);
  EXPECT_GE(aY1, 2.0);
  EXPECT_GT(aX0, -2.05);
  EXPECT_LT(aY1, 2.05);

  // The side of a cylinder of radius 1 and height 3.
  Bnd_Box          aSide;
  BRepLib_MakeFace aCyl(new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), 1.0), 0.0, 2 * M_PI, 0.0, 3.0,
                        Precision::Confusion());
  BRepBndLib::Add(aCyl.Face(), aSide);
  aSide.Get(aX0, aY0, aZ0, aX1, aY1, aZ1);
  EXPECT_LE(aX0, -1.0);
  EXPECT_GE(aY1, 1.0);
  EXPECT_LE(aZ0, 0.0);
  EXPECT_GE(aZ1, 3.0);
  EXPECT_GT(aX0, -1.05);
  EXPECT_LT(aZ1, 3.05);
  EXPECT_FALSE(aSide.IsOpenXmin() || aSide.IsOpenXmax() || aSide.IsOpenZmax());
}

TEST(BRepBndLib, AnInfiniteFaceGivesAnOpenBox)
{
  BRepBuilderAPI_MakeFace aPlane;
  aPlane.Init(new Geom_Plane(gp_Pnt(0, 0, 5), gp::DZ()), Standard_False, Precision::Confusion());
  Bnd_Box aBox;
  BRepBndLib::Add(aPlane.Face(), aBox, Standard_True);
  EXPECT_FALSE(aBox.IsVoid());
  EXPECT_TRUE(aBox.IsOpenXmin() && aBox.IsOpenXmax() && aBox.IsOpenYmin() && aBox.IsOpenYmax());
  EXPECT_FALSE(aBox.IsOpenZmin() || aBox.IsOpenZmax());

  Bnd_Box aCylBox;
  BRepBuilderAPI_MakeFace aCyl;
  aCyl.Init(new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), 1.0), Standard_True, Precision::Confusion());
  BRepBndLib::Add(aCyl.Face(), aCylBox);
  EXPECT_TRUE(aCylBox.IsOpenZmax() || aCylBox.IsWhole());
}
