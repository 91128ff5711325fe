// Boxes of shapes: exact for straight edges, containing and close for
// curved ones, open for unbounded faces; a face's box holds the sides at
// poles that no edge stores (caps, lunes of meridians only).
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepLib_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_SphericalSurface.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// A sphere of radius 20 placed off the origin and tilted, in the frame
// (C; X, Y, Z): its point at longitude u and latitude v is
// C + R (cos v cos u X + cos v sin u Y + sin v Z).
struct PlacedSphere
{
  const gp_Ax3                        Frame{gp_Pnt(3, -2, 5), gp_Dir(1, 1, 2), gp_Dir(1, -1, 0)};
  const double                        R = 20.0;
  const Handle(Geom_SphericalSurface) S = new Geom_SphericalSurface(Frame, R);
  BRep_Builder                        B;

  gp_Pnt Point(const double u, const double v) const
  {
    const gp_XYZ aX = Frame.XDirection().XYZ(), aY = Frame.YDirection().XYZ(), aZ = Frame.Direction().XYZ();
    return gp_Pnt(Frame.Location().XYZ()
                  + R * (std::cos(v) * std::cos(u) * aX + std::cos(v) * std::sin(u) * aY + std::sin(v) * aZ));
  }
  TopoDS_Vertex Vertex(const gp_Pnt& theP)
  {
    TopoDS_Vertex aV;
    B.MakeVertex(aV, theP, 1e-7);
    return aV;
  }
  // The meridian at u from the south pole to the north one, its parameter
  // curve the line u = const (parameter v).
  TopoDS_Edge Meridian(const double u, const TopoDS_Vertex& theS, const TopoDS_Vertex& theN)
  {
    const gp_Dir aD(std::cos(u) * Frame.XDirection().XYZ() + std::sin(u) * Frame.YDirection().XYZ());
    TopoDS_Edge  anE;
    B.MakeEdge(anE, new Geom_Circle(gp_Ax2(Frame.Location(), aD.Crossed(Frame.Direction()), aD), R), 1e-7);
    B.UpdateEdge(anE, new Geom2d_Line(gp_Pnt2d(u, 0.0), gp_Dir2d(0, 1)), Face(), 1e-7);
    B.Range(anE, -M_PI / 2, M_PI / 2);
    B.Add(anE, theS.Oriented(TopAbs_FORWARD));
    B.Add(anE, theN.Oriented(TopAbs_REVERSED));
    return anE;
  }
  // The parallel at latitude v, towards +u, closed on one vertex.
  TopoDS_Edge Parallel(const double v)
  {
    const TopoDS_Vertex aV = Vertex(Point(0.0, v));
    TopoDS_Edge         anE;
    const gp_Ax2        anAx(Frame.Location().Translated(R * std::sin(v) * gp_Vec(Frame.Direction())),
                             Frame.Direction(), Frame.XDirection());
    B.MakeEdge(anE, new Geom_Circle(anAx, R * std::cos(v)), 1e-7);
    B.UpdateEdge(anE, new Geom2d_Line(gp_Pnt2d(0.0, v), gp_Dir2d(1, 0)), Face(), 1e-7);
    B.Range(anE, 0.0, 2 * M_PI);
    B.Add(anE, aV.Oriented(TopAbs_FORWARD));
    B.Add(anE, aV.Oriented(TopAbs_REVERSED));
    return anE;
  }
  const TopoDS_Face& Face()
  {
    if (myFace.IsNull())
      B.MakeFace(myFace, S, 1e-7);
    return myFace;
  }
  TopoDS_Face FaceOf(const std::vector<TopoDS_Edge>& theEdges)
  {
    TopoDS_Wire aW;
    B.MakeWire(aW);
    for (const TopoDS_Edge& anE : theEdges)
      B.Add(aW, anE);
    TopoDS_Face aF = Face();
    B.Add(aF, aW);
    return aF;
  }

private:
  TopoDS_Face myFace;
};

bool holds(const Bnd_Box& theBox, const gp_Pnt& theP)
{
  return !theBox.IsOut(theP);
}
} // namespace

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

// Faces whose loops leave a pole side to the surface: the box holds the
// face's points at the closed-form extremes of the sphere, over the region
// on the loops' left, and not the far side of a narrow lune.
TEST(BRepBndLib, AFaceBoxHoldsThePoleSidesNoEdgeStores)
{
  struct Case
  {
    const char* name;
    double      u0, u1, v0, v1;   // the face's region
    double      up, down;        // meridians (up from the south pole, down from the north), or a parallel at v0
    bool        isCap;
  };
  const Case aCases[] = {
    // A cap above the parallel at latitude 0.5 that runs towards +u, the
    // parallel its only edge: its pole is on no edge.
    {"cap", 0.0, 2 * M_PI, 0.5, M_PI / 2, 0.0, 0.0, true},
    // A lune of width 1.2 pi between meridians up at u = -0.8 pi and down
    // at 0: material on the left of each is u in [0, 1.2 pi], the curves'
    // box [-0.8 pi, 0] being the narrow complement.
    {"wide lune", 0.0, 1.2 * M_PI, -M_PI / 2, M_PI / 2, -0.8 * M_PI, 0.0, false},
    // A narrow lune u in [1, 1.5], its curves' box the lune itself.
    {"narrow lune", 1.0, 1.5, -M_PI / 2, M_PI / 2, 1.5, 1.0, false},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.name);
    PlacedSphere aSph;
    TopoDS_Face  aF;
    if (c.isCap)
      aF = aSph.FaceOf({aSph.Parallel(c.v0)});
    else
    {
      const TopoDS_Vertex aS = aSph.Vertex(aSph.Point(0.0, -M_PI / 2)), aN = aSph.Vertex(aSph.Point(0.0, M_PI / 2));
      aF = aSph.FaceOf({aSph.Meridian(c.up, aS, aN), TopoDS::Edge(aSph.Meridian(c.down, aS, aN).Reversed())});
    }
    Bnd_Box aBox;
    BRepBndLib::Add(aF, aBox);
    // The face's points at every eighth of a right angle and at its
    // region's bounds (the extremes of a sphere's coordinates lie at
    // longitudes and latitudes of quarter turns or at the bounds).
    int aNbOut = 0;
    for (int i = 0; i <= 32; ++i)
      for (int j = 0; j <= 16; ++j)
      {
        const double u = c.u0 + (c.u1 - c.u0) * i / 32.0, v = c.v0 + (c.v1 - c.v0) * j / 16.0;
        aNbOut += holds(aBox, aSph.Point(u, v)) ? 0 : 1;
      }
    EXPECT_EQ(aNbOut, 0);
    if (!c.isCap && c.u1 - c.u0 < M_PI)
    {
      EXPECT_FALSE(holds(aBox, aSph.Point(0.5 * (c.u0 + c.u1) + M_PI, 0.0))); // the far side of a narrow lune
    }
    if (c.isCap)
    {
      EXPECT_FALSE(holds(aBox, aSph.Point(0.0, -M_PI / 2))); // the other pole
    }
  }
}
