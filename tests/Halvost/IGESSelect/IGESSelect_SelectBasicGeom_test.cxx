// The geometry selections explore small structures built in memory: the
// expected results are read off the structures (which curve lies where).
#include "IGESSelect_SelectKit.hxx"

#include <IFSelect_IntParam.hxx>
#include <IGESSelect_SelectBasicGeom.hxx>
#include <IGESSelect_SelectFaces.hxx>
#include <IGESSelect_SelectPCurves.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace IGESSelectTest;

namespace
{
Objects sorted(Objects theList)
{
  std::sort(theList.begin(), theList.end());
  return theList;
}

// The entities of the cases, shared by the tables.
struct Geometry
{
  Ent L1 = typed(110), L2 = typed(110), L3 = typed(110), P = typed(116);
  Ent CD12 = typed(106, 12), CD63 = typed(106, 63);
  Ent S = typed(128), S2 = typed(128), S3 = typed(114), PS = typed(190);
  Ent UV = typed(110), UVB = typed(110), PC = typed(110), E1 = typed(110), E2 = typed(110);
  Ent Inner = composite({L2, L3});
  Ent C     = composite({L1, Inner});
  Ent PB = plane(L1), PU = plane(Ent());
  Ent T  = trimmed(S, curveOnSurface(S, UV, L2), {});
  Handle(IGESGeom_Boundary) B = boundary(1, 0, S2, {{L3, {UVB}}});
  Ent BS = bounded(S2, {B}), BSEmpty = bounded(S2, {}), BEmpty = boundary(0, 0, S2, {});
  Ent G = group({C, P}), GEmpty = group({});
  Ent SP = singleParent(L1, {P}), VV = typed(402, 3);
  Solid Sol = solid(S3, E1, E2, PC);
  Handle(Standard_Transient) NotIGES = new IFSelect_IntParam();
};

struct ModeCase
{
  const char*                 myName;
  Handle(Standard_Transient)  myInput;
  std::vector<Objects>        myByMode; // modes -1, 0, 1, 2
};
} // namespace

TEST(IGESSelect_SelectBasicGeom, ExploresEachStructureByMode)
{
  const Geometry g;
  const Objects  none;
  const std::vector<ModeCase> aCases = {
    {"line", g.L1, {none, objects({g.L1}), objects({g.L1}), objects({g.L1})}},
    {"composite, split again in mode 2", g.C, {none, objects({g.C}), objects({g.C}), objects({g.L1, g.L2, g.L3})}},
    {"point", g.P, {none, objects({g.P}), objects({g.P}), objects({g.P})}},
    {"copious data form 12", g.CD12, {objects({g.CD12}), objects({g.CD12}), objects({g.CD12}), objects({g.CD12})}},
    {"copious data form 63", g.CD63, {none, none, none, none}},
    {"surface", g.S, {objects({g.S}), objects({g.S}), none, none}},
    {"plane surface", g.PS, {objects({g.PS}), objects({g.PS}), none, none}},
    {"bounded plane", g.PB, {objects({g.PB}), objects({g.L1}), objects({g.L1}), objects({g.L1})}},
    {"unbounded plane", g.PU, {none, none, none, none}},
    {"trimmed surface", g.T, {objects({g.S}), objects({g.L2}), objects({g.L2}), objects({g.L2})}},
    {"bounded surface", g.BS, {objects({g.S2}), objects({g.L3}), objects({g.L3}), objects({g.L3})}},
    {"bounded surface without boundary", g.BSEmpty, {objects({g.S2}), none, none, none}},
    {"boundary without curve", g.BEmpty, {none, none, none, none}},
    {"group", g.G, {none, objects({g.C, g.P}), objects({g.C, g.P}), objects({g.L1, g.L2, g.L3, g.P})}},
    {"empty group", g.GEmpty, {objects({g.GEmpty}), objects({g.GEmpty}), objects({g.GEmpty}), objects({g.GEmpty})}},
    {"single parent", g.SP, {none, objects({g.L1, g.P}), objects({g.L1, g.P}), objects({g.L1, g.P})}},
    {"views visible", g.VV, {none, none, none, none}},
    // The loop's first edge is curve 2 of the edge list; the second edge is
    // a vertex list and gives nothing.
    {"solid", g.Sol.mySolid, {objects({g.S3}), objects({g.E2}), objects({g.E2}), objects({g.E2})}},
    {"not an IGES entity", g.NotIGES, {none, none, none, none}},
  };
  const int aModes[] = {-1, 0, 1, 2};
  for (const ModeCase& aCase : aCases)
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(sorted(aCase.myByMode[static_cast<size_t>(i)]),
                sorted(evaluate(new IGESSelect_SelectBasicGeom(aModes[i]), {aCase.myInput})))
        << aCase.myName << ", mode " << aModes[i];
  EXPECT_TRUE(evaluate(new IGESSelect_SelectBasicGeom(0), {}).empty());
}

TEST(IGESSelect_SelectBasicGeom, SubCurvesAndLabels)
{
  const Geometry           g;
  Interface_EntityIterator aList;
  EXPECT_TRUE(IGESSelect_SelectBasicGeom::SubCurves(g.CD12, aList));
  EXPECT_FALSE(IGESSelect_SelectBasicGeom::SubCurves(g.CD63, aList));
  EXPECT_FALSE(IGESSelect_SelectBasicGeom::SubCurves(Ent(), aList));
  EXPECT_FALSE(IGESSelect_SelectBasicGeom::SubCurves(g.S, aList));
  EXPECT_TRUE(IGESSelect_SelectBasicGeom::SubCurves(g.L1, aList));
  EXPECT_EQ(0, aList.NbEntities());
  EXPECT_TRUE(IGESSelect_SelectBasicGeom::SubCurves(g.C, aList));
  EXPECT_EQ(2, aList.NbEntities()); // the members, not split further

  const std::pair<int, const char*> aLabels[] = {
    {2, "Basic Curves 3d"}, {1, "Curves 3d"}, {5, "Curves 3d"}, {0, "Basic Geometry"}, {-1, "Surfaces"}};
  for (const auto& aLabel : aLabels)
    EXPECT_STREQ(aLabel.second, IGESSelect_SelectBasicGeom(aLabel.first).ExploreLabel().ToCString());
  EXPECT_STREQ("Surfaces (Recursive)", IGESSelect_SelectBasicGeom(-1).Label().ToCString());
  EXPECT_STREQ("Faces", IGESSelect_SelectFaces().ExploreLabel().ToCString());
  EXPECT_STREQ("Basic PCurves", IGESSelect_SelectPCurves(true).ExploreLabel().ToCString());
  EXPECT_STREQ("Global PCurves", IGESSelect_SelectPCurves(false).ExploreLabel().ToCString());
}

TEST(IGESSelect_SelectFaces, TakesFaceLikeEntities)
{
  const Geometry g;
  const Ent      aSP    = singleParent(g.T, {g.S});
  const Ent      aGroup = group({g.T, g.L1, g.PS});
  const std::vector<std::pair<Handle(Standard_Transient), Objects>> aCases = {
    {g.T, objects({g.T})},       {g.BS, objects({g.BS})},   {g.S, objects({g.S})}, {g.PS, {}},
    {g.PB, objects({g.PB})},     {g.PU, {}},                {aSP, objects({g.T, g.S})},
    {aGroup, objects({g.T})},    {g.Sol.mySolid, objects({g.Sol.myFace})},
    {g.L1, {}},                  {g.B, {}},                 {g.VV, {}}, {g.NotIGES, {}},
  };
  for (size_t i = 0; i < aCases.size(); ++i)
    EXPECT_EQ(sorted(aCases[i].second), sorted(evaluate(new IGESSelect_SelectFaces(), {aCases[i].first})))
      << "case " << i;
}

TEST(IGESSelect_SelectPCurves, TakesCurvesFromTheThirdLevel)
{
  const Geometry g;
  // A line is dropped at levels 1 and 2 and taken at level 3.
  EXPECT_TRUE(evaluate(new IGESSelect_SelectPCurves(true), {g.L1}).empty());
  EXPECT_TRUE(evaluate(new IGESSelect_SelectPCurves(true), {group({g.L1})}).empty());
  EXPECT_EQ(objects({g.L1}), evaluate(new IGESSelect_SelectPCurves(true), {group({group({g.L1})})}));

  // Trimmed surface (1), its contour (2), the contour's UV curve (3).
  EXPECT_EQ(objects({g.UV}), evaluate(new IGESSelect_SelectPCurves(false), {g.T}));
  EXPECT_EQ(objects({g.UVB}), evaluate(new IGESSelect_SelectPCurves(false), {g.BS}));
  EXPECT_EQ(objects({g.PC}), evaluate(new IGESSelect_SelectPCurves(false), {g.Sol.myFace}));
  EXPECT_EQ(objects({g.PC}), evaluate(new IGESSelect_SelectPCurves(false), {g.Sol.mySolid}));
  EXPECT_TRUE(evaluate(new IGESSelect_SelectPCurves(true), {singleParent(g.T, {})}).empty());

  // A composite parameter curve: with the basic flag, the composite and its
  // members.
  const Ent aMember = typed(110);
  const Ent aComp   = composite({aMember});
  const Ent aTrim   = trimmed(g.S, curveOnSurface(g.S, aComp, g.L1), {});
  EXPECT_EQ(objects({aComp}), evaluate(new IGESSelect_SelectPCurves(false), {aTrim}));
  EXPECT_EQ(sorted(objects({aComp, aMember})), sorted(evaluate(new IGESSelect_SelectPCurves(true), {aTrim})));
}
