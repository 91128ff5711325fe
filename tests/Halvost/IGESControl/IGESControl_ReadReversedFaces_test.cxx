// Reversed faces written to IGES and read back keep the side they face:
// the normal at a point of a face, taken with the face's orientation (and
// the shell's), points the way worked out from the surface, and the faces
// keep the areas of their closed forms.  Each shape goes through the four
// writer modes (faces or B-rep, with or without parameter curves): alone,
// in a shell of its own, in a compound, and the shell of a cube one of
// whose faces is reversed in it, given either way.
#include "../../Mendora/MendoraTestShapes.hxx"
#include "../BRepToIGES/BRepToIGES_TestShapes.hxx"
#include "IGESControl_TestTools.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <map>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
using MendoraTestShapes::compoundOf;
using MendoraTestShapes::shellOf;

constexpr double THE_TOL = 1.0e-7;

TopoDS_Face reversed(const TopoDS_Face& theFace)
{
  return TopoDS::Face(theFace.Reversed());
}

TopoDS_Face sphereFace(const double theV0, const double theV1)
{
  return BRepBuilderAPI_MakeFace(new Geom_SphericalSurface(gp_Ax3(), 25.4), 0.0, 2.0 * M_PI, theV0, theV1, THE_TOL);
}

// The closed shell of the unit cube, its faces facing outwards: five on
// planes whose normals point outwards, the top one on the plane facing
// down, reversed in the shell.
TopoDS_Shell cube()
{
  const gp_Pnt aCorner[8] = {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0),
                             gp_Pnt(0, 0, 1), gp_Pnt(1, 0, 1), gp_Pnt(1, 1, 1), gp_Pnt(0, 1, 1)};
  BRep_Builder  aB;
  TopoDS_Vertex aV[8];
  for (int i = 0; i < 8; ++i)
    aB.MakeVertex(aV[i], aCorner[i], THE_TOL);
  std::map<std::pair<int, int>, TopoDS_Edge> anEdges;
  const auto anEdge = [&](const int theI, const int theJ) {
    const std::pair<int, int> aKey(std::min(theI, theJ), std::max(theI, theJ));
    if (anEdges.count(aKey) == 0)
    {
      const gp_Pnt& aP1 = aCorner[aKey.first];
      const gp_Pnt& aP2 = aCorner[aKey.second];
      anEdges[aKey]     = BRepBuilderAPI_MakeEdge(new Geom_Line(aP1, gp_Dir(gp_Vec(aP1, aP2))), aV[aKey.first],
                                              aV[aKey.second], 0.0, aP1.Distance(aP2))
                        .Edge();
    }
    return TopoDS::Edge(theI < theJ ? anEdges[aKey] : anEdges[aKey].Reversed());
  };
  // The corners counter-clockwise about the plane's normal, the normal and
  // the plane's first axis.
  struct Side
  {
    int    c[4];
    gp_Dir n, x;
  };
  const Side aSides[6] = {{{0, 3, 2, 1}, gp_Dir(0, 0, -1), gp_Dir(0, 1, 0)},
                          {{4, 7, 6, 5}, gp_Dir(0, 0, -1), gp_Dir(0, 1, 0)},
                          {{0, 1, 5, 4}, gp_Dir(0, -1, 0), gp_Dir(1, 0, 0)},
                          {{1, 2, 6, 5}, gp_Dir(1, 0, 0), gp_Dir(0, 1, 0)},
                          {{2, 3, 7, 6}, gp_Dir(0, 1, 0), gp_Dir(-1, 0, 0)},
                          {{3, 0, 4, 7}, gp_Dir(-1, 0, 0), gp_Dir(0, -1, 0)}};
  TopoDS_Shell aShell;
  aB.MakeShell(aShell);
  for (int k = 0; k < 6; ++k)
  {
    TopoDS_Wire aWire;
    aB.MakeWire(aWire);
    for (int i = 0; i < 4; ++i)
      aB.Add(aWire, anEdge(aSides[k].c[i], aSides[k].c[(i + 1) % 4]));
    TopoDS_Face aFace;
    aB.MakeFace(aFace, new Geom_Plane(gp_Ax3(aCorner[aSides[k].c[0]], aSides[k].n, aSides[k].x)), THE_TOL);
    aB.Add(aFace, aWire);
    aB.Add(aShell, k == 1 ? aFace.Reversed() : aFace);
  }
  aShell.Closed(Standard_True);
  return aShell;
}

// The normal of theShape's face through theP, with the face's orientation:
// the face whose surface passes nearest to theP.
gp_Dir orientedNormal(const TopoDS_Shape& theShape, const gp_Pnt& theP, double& theGap)
{
  gp_Dir aNormal;
  theGap = 1.0e100;
  for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    const TopoDS_Face&         aFace = TopoDS::Face(anExp.Current());
    const Handle(Geom_Surface) aSurface = BRep_Tool::Surface(aFace);
    GeomAPI_ProjectPointOnSurf aProjector(theP, aSurface);
    if (aProjector.NbPoints() == 0 || aProjector.LowerDistance() >= theGap)
      continue;
    double u, v;
    aProjector.LowerDistanceParameters(u, v);
    GeomLProp_SLProps aProps(aSurface, u, v, 1, 1.0e-9);
    if (!aProps.IsNormalDefined())
      continue;
    theGap  = aProjector.LowerDistance();
    aNormal = aProps.Normal();
    if (aFace.Orientation() == TopAbs_REVERSED)
      aNormal.Reverse();
  }
  return aNormal;
}

// The area of theShape's faces, each counted positive: the areas count a
// reversed face negative, and a face may come back forward on a reversed
// surface.
double area(const TopoDS_Shape& theShape)
{
  double aSum = 0.0;
  for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties(anExp.Current(), aProps);
    aSum += std::abs(aProps.Mass());
  }
  return aSum;
}

// A point inside a face and the way the face faces there.
struct Side
{
  gp_Pnt point;
  gp_Dir normal;
};

struct Case
{
  std::string       name;
  TopoDS_Shape      shape;
  double            area;
  std::vector<Side> sides;
};

std::vector<Case> cases()
{
  const double R = 25.4;
  // Radii of the torus, the cylinder band and its height, the disc radius.
  const double aMajor = 10.0, aMinor = 3.0, aRadius = 5.0, aHeight = 8.0, aDisc = 4.0;
  const TopoDS_Face aSphere = reversed(BRepBuilderAPI_MakeFace(new Geom_SphericalSurface(gp_Ax3(), R), THE_TOL));
  const TopoDS_Face aTorus =
    reversed(BRepBuilderAPI_MakeFace(new Geom_ToroidalSurface(gp_Ax3(), aMajor, aMinor), THE_TOL));
  const TopoDS_Face aBand = reversed(BRepBuilderAPI_MakeFace(new Geom_CylindricalSurface(gp_Ax3(), aRadius), 0.0,
                                                             2.0 * M_PI, 0.0, aHeight, THE_TOL));
  const TopoDS_Face aCap = reversed(sphereFace(0.0, M_PI / 2.0)); // the upper half
  BRep_Builder aBuilder;
  TopoDS_Wire  aCircle;
  aBuilder.MakeWire(aCircle);
  aBuilder.Add(aCircle, BRepBuilderAPI_MakeEdge(new Geom_Circle(gp_Ax2(), aDisc)).Edge());
  const TopoDS_Face  aDiscFace = reversed(BRepBuilderAPI_MakeFace(gp_Pln(), aCircle).Face());
  const TopoDS_Shell aBox      = cube();

  // On the sphere, at longitude pi/2 and latitude asin(0.8); the reversed
  // faces face their centre, axis or -Z.
  const Side   anInwards{gp_Pnt(0.0, 0.6 * R, 0.8 * R), gp_Dir(0.0, -0.6, -0.8)};
  const double aSphereArea = 4.0 * M_PI * R * R;
  // The centres of the cube's sides and their outward normals.
  std::vector<Side> anOutwards, anInwardsOfCube;
  for (int k = 0; k < 3; ++k)
    for (const double aSide : {0.0, 1.0})
    {
      gp_XYZ aCentre(0.5, 0.5, 0.5), aNormal(0.0, 0.0, 0.0);
      aCentre.SetCoord(k + 1, aSide);
      aNormal.SetCoord(k + 1, aSide == 0.0 ? -1.0 : 1.0);
      anOutwards.push_back({gp_Pnt(aCentre), gp_Dir(aNormal)});
      anInwardsOfCube.push_back({gp_Pnt(aCentre), gp_Dir(-aNormal)});
    }
  const std::vector<Case> aFaces = {
    {"whole sphere", aSphere, aSphereArea, {anInwards}},
    {"whole torus", aTorus, 4.0 * M_PI * M_PI * aMajor * aMinor, {{gp_Pnt(0.0, aMajor, aMinor), gp_Dir(0, 0, -1)}}},
    {"cylinder band", aBand, 2.0 * M_PI * aRadius * aHeight, {{gp_Pnt(0.0, aRadius, 4.0), gp_Dir(0, -1, 0)}}},
    {"hemisphere", aCap, 2.0 * M_PI * R * R, {anInwards}},
    {"plane disc", aDiscFace, M_PI * aDisc * aDisc, {{gp_Pnt(1.0, 1.0, 0.0), gp_Dir(0, 0, -1)}}},
  };
  // Each face alone and in a shell of its own; the sphere in a compound.
  std::vector<Case> aCases = aFaces;
  for (const Case& aFace : aFaces)
    aCases.push_back({aFace.name + " in a shell", shellOf(TopoDS::Face(aFace.shape)), aFace.area, aFace.sides});
  aCases.push_back({"sphere in a compound", compoundOf(aSphere), aSphereArea, {anInwards}});
  // The reversed cube faces inwards.
  aCases.push_back({"cube shell", aBox, 6.0, anOutwards});
  aCases.push_back({"reversed cube shell", aBox.Reversed(), 6.0, anInwardsOfCube});
  return aCases;
}
} // namespace

TEST(IGESControl_ReadReversedFaces, ReversedFacesAndShellsKeepTheirSideInEveryMode)
{
  for (const Case& aCase : cases())
  {
    // The fixture is as the table says.
    ASSERT_NEAR(area(aCase.shape), aCase.area, 1.0e-5 * aCase.area) << aCase.name;
    for (const Side& aSide : aCase.sides)
    {
      double aGap = 0.0;
      ASSERT_GT(orientedNormal(aCase.shape, aSide.point, aGap).Dot(aSide.normal), 0.999) << aCase.name;
      ASSERT_LT(aGap, 1.0e-9) << aCase.name;
    }
    for (const int aMode : {0, 1})
      for (const bool hasCurves : {true, false})
      {
        const std::string aWhere = aCase.name + (aMode == 0 ? ", faces mode" : ", B-rep mode")
                                 + (hasCurves ? ", with parameter curves" : ", without parameter curves");
        const TopoDS_Shape aRead = IGESControlTest::WrittenAndRead(aCase.shape, aMode, hasCurves);
        ASSERT_FALSE(aRead.IsNull()) << aWhere;
        EXPECT_NEAR(area(aRead), aCase.area, 1.0e-5 * aCase.area) << aWhere;
        for (const Side& aSide : aCase.sides)
        {
          double aGap = 0.0;
          EXPECT_GT(orientedNormal(aRead, aSide.point, aGap).Dot(aSide.normal), 0.999) << aWhere;
          EXPECT_LT(aGap, 1.0e-6) << aWhere;
        }
      }
  }
}

TEST(IGESControl_ReadReversedFaces, AReversedSolidWrittenAsItsShellKeepsItsSide)
{
  // The box [0, 10] x [0, 20] x [0, 30] reversed, whose top face cannot be
  // written (a parameter curve of it raises): B-rep mode writes its shell
  // open and alone, faces mode its faces.  Either way the five faces read
  // back face into the box, and their areas add up to 2200 less the top's
  // 200.
  const TopoDS_Solid         aBox = BRepToIGESTest::box(10, 20, 30);
  TopTools_IndexedMapOfShape aFaces;
  TopExp::MapShapes(aBox, TopAbs_FACE, aFaces);
  const TopoDS_Face aTop = TopoDS::Face(aFaces(6));
  BRep_Builder().UpdateEdge(TopoDS::Edge(TopExp_Explorer(aTop, TopAbs_EDGE).Current()),
                            new BRepToIGESTest::UnevaluableCurve2d, aTop, THE_TOL);
  const Side aSides[5] = {{gp_Pnt(5, 10, 0), gp_Dir(0, 0, 1)},  {gp_Pnt(0, 10, 15), gp_Dir(1, 0, 0)},
                          {gp_Pnt(10, 10, 15), gp_Dir(-1, 0, 0)}, {gp_Pnt(5, 0, 15), gp_Dir(0, 1, 0)},
                          {gp_Pnt(5, 20, 15), gp_Dir(0, -1, 0)}};
  for (const int aMode : {0, 1})
    for (const bool hasCurves : {true, false})
    {
      const std::string  aWhere = std::string(aMode == 0 ? "faces mode" : "B-rep mode")
                               + (hasCurves ? ", with parameter curves" : ", without parameter curves");
      const TopoDS_Shape aRead  = IGESControlTest::WrittenAndRead(aBox.Reversed(), aMode, hasCurves);
      ASSERT_FALSE(aRead.IsNull()) << aWhere;
      EXPECT_NEAR(area(aRead), 2000.0, 1.0e-6) << aWhere;
      for (const Side& aSide : aSides)
      {
        double aGap = 0.0;
        EXPECT_GT(orientedNormal(aRead, aSide.point, aGap).Dot(aSide.normal), 0.999) << aWhere;
        EXPECT_LT(aGap, 1.0e-6) << aWhere;
      }
    }
}
