// The top-level translation of a tool: groups, subfigure definitions and
// instances into placed compounds, the visibility filter, the messages of
// entities that cannot be translated, and the shape results bound per
// entity, which a composite curve's member shares.
#include "IGESToBRep_TestTools.hxx"

#include <BRep_Tool.hxx>
#include <IGESBasic_Group.hxx>
#include <IGESBasic_SingularSubfigure.hxx>
#include <IGESBasic_SubfigureDef.hxx>
#include <IGESData.hxx>
#include <IGESGeom_Direction.hxx>
#include <Interface_Static.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

using namespace IGESToBRepTest;

namespace
{
Handle(IGESBasic_Group) group(const std::vector<Handle(IGESData_IGESEntity)>& theMembers, const bool theOrdered = false)
{
  Handle(IGESBasic_Group) aGroup = new IGESBasic_Group;
  aGroup->Init(theMembers.empty() ? Handle(IGESData_HArray1OfIGESEntity)() : entities(theMembers));
  aGroup->SetOrdered(theOrdered);
  return aGroup;
}

Handle(IGESBasic_SubfigureDef) definition(const std::vector<Handle(IGESData_IGESEntity)>& theMembers)
{
  Handle(IGESBasic_SubfigureDef) aDef = new IGESBasic_SubfigureDef;
  aDef->Init(1, new TCollection_HAsciiString("DEF"),
             theMembers.empty() ? Handle(IGESData_HArray1OfIGESEntity)() : entities(theMembers));
  return aDef;
}

Handle(IGESBasic_SingularSubfigure) instance(const Handle(IGESBasic_SubfigureDef)& theDef, const gp_XYZ& theMove,
                                             const double theScale)
{
  Handle(IGESBasic_SingularSubfigure) anInst = new IGESBasic_SingularSubfigure;
  anInst->Init(theDef, theMove, theScale != 1.0, theScale);
  return anInst;
}

Handle(IGESData_IGESEntity) noKind()
{
  Handle(IGESGeom_Direction) aDir = new IGESGeom_Direction;
  aDir->Init(gp_XYZ(0, 0, 1));
  return aDir;
}

int nbChildren(const TopoDS_Shape& theShape)
{
  int aNb = 0;
  for (TopoDS_Iterator anIt(theShape); anIt.More(); anIt.Next())
    ++aNb;
  return aNb;
}

class IGESToBRep_Geometry : public ::testing::Test
{
protected:
  void SetUp() override
  {
    IGESData::Init();
    Interface_Static::SetIVal("read.iges.onlyvisible", 0);
  }
  void TearDown() override { Interface_Static::SetIVal("read.iges.onlyvisible", 0); }

  std::vector<std::string> fails(const Handle(Standard_Transient)& theEnt) const { return keys(myTool, theEnt, true); }
  std::vector<std::string> warnings(const Handle(Standard_Transient)& theEnt) const
  {
    return keys(myTool, theEnt, false);
  }

  IGESToBRep_CurveAndSurface myTool;
};
} // namespace

TEST_F(IGESToBRep_Geometry, EntitiesOfNoKind)
{
  const Handle(IGESData_IGESEntity) aDir = noKind();
  EXPECT_TRUE(myTool.TransferGeometry(aDir).IsNull());
  EXPECT_EQ(fails(aDir), std::vector<std::string>{"IGES_1001"});
  EXPECT_TRUE(myTool.TransferCurveAndSurface(aDir).IsNull());
  EXPECT_TRUE(has(fails(aDir), "IGES_1015"));
  EXPECT_TRUE(myTool.TransferGeometry(nullptr).IsNull());
}

TEST_F(IGESToBRep_Geometry, GroupsAndDefinitionsBecomeCompounds)
{
  const Handle(IGESData_IGESEntity) aLine1 = line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0));
  const Handle(IGESData_IGESEntity) aLine2 = line(gp_XYZ(1, 0, 0), gp_XYZ(1, 1, 0));
  const Handle(IGESData_IGESEntity) aBad   = noKind();

  const Handle(IGESBasic_Group) aGroup = group({aLine1, nullptr, aBad, aLine2}, true);
  const TopoDS_Shape            aComp  = myTool.TransferGeometry(aGroup);
  ASSERT_FALSE(aComp.IsNull());
  EXPECT_EQ(aComp.ShapeType(), TopAbs_COMPOUND);
  EXPECT_EQ(nbChildren(aComp), 2);
  EXPECT_EQ(fails(aGroup), std::vector<std::string>{"IGES_1020"});
  EXPECT_EQ(warnings(aGroup), std::vector<std::string>{"IGES_1030"});
  EXPECT_EQ(fails(aBad), std::vector<std::string>{"IGES_1001"});
  // Members are bound and reused: a second group shares the same edge.
  ASSERT_TRUE(myTool.HasShapeResult(aLine1));
  const TopoDS_Shape anAgain = myTool.TransferGeometry(group({aLine1}));
  EXPECT_TRUE(TopoDS_Iterator(anAgain).Value().IsSame(myTool.GetShapeResult(aLine1)));

  // A definition warns per member that gave nothing.
  const Handle(IGESBasic_SubfigureDef) aDef = definition({aLine2, aBad, nullptr});
  EXPECT_EQ(nbChildren(myTool.TransferGeometry(aDef)), 1);
  EXPECT_EQ(warnings(aDef), (std::vector<std::string>{"IGES_1025", "IGES_1020"}));

  // Empty containers.
  const Handle(IGESBasic_Group) anEmpty = group({}, true);
  ASSERT_EQ(anEmpty->FormNumber(), 14);
  EXPECT_TRUE(myTool.TransferGeometry(anEmpty).IsNull());
  EXPECT_EQ(fails(anEmpty), std::vector<std::string>{"XSTEP_202"});
  const Handle(IGESBasic_SubfigureDef) anEmptyDef = definition({});
  EXPECT_TRUE(myTool.TransferGeometry(anEmptyDef).IsNull());
  EXPECT_EQ(fails(anEmptyDef), std::vector<std::string>{"XSTEP_210"});
}

TEST_F(IGESToBRep_Geometry, BlankedEntitiesUnderTheVisibilityFilter)
{
  Interface_Static::SetIVal("read.iges.onlyvisible", 1);
  const Handle(IGESData_IGESEntity) aBlanked = line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0));
  aBlanked->InitStatus(1, 0, 0, 0);
  const Handle(IGESData_IGESEntity) aShown = line(gp_XYZ(0, 0, 0), gp_XYZ(0, 1, 0));

  EXPECT_TRUE(myTool.TransferGeometry(aBlanked).IsNull());
  EXPECT_TRUE(fails(aBlanked).empty());

  // A blanked definition is still translated, without its blanked members.
  const Handle(IGESBasic_SubfigureDef) aDef = definition({aBlanked, aShown});
  aDef->InitStatus(1, 0, 0, 0);
  EXPECT_EQ(nbChildren(myTool.TransferGeometry(aDef)), 1);
  EXPECT_TRUE(warnings(aDef).empty());

  // A group of blanked members: an empty compound, no warning.
  const Handle(IGESBasic_Group) aGroup = group({aBlanked});
  const TopoDS_Shape            aComp  = myTool.TransferGeometry(aGroup);
  ASSERT_FALSE(aComp.IsNull());
  EXPECT_EQ(nbChildren(aComp), 0);
  EXPECT_TRUE(warnings(aGroup).empty());

  // Without the filter the blanked line is translated.
  Interface_Static::SetIVal("read.iges.onlyvisible", 0);
  EXPECT_FALSE(myTool.TransferGeometry(aBlanked).IsNull());
}

TEST_F(IGESToBRep_Geometry, InstancesPlaceOneSharedDefinition)
{
  myTool.SetModel(inchModel());
  const Handle(IGESBasic_SubfigureDef) aDef = definition({line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0))});
  const Handle(IGESBasic_SingularSubfigure) aFirst  = instance(aDef, gp_XYZ(1, 2, 3), 2.0);
  const Handle(IGESBasic_SingularSubfigure) aSecond = instance(aDef, gp_XYZ(0, 0, 1), 1.0);
  const TopoDS_Shape                        aShape1 = myTool.TransferGeometry(aFirst);
  const TopoDS_Shape                        aShape2 = myTool.TransferGeometry(aSecond);
  ASSERT_FALSE(aShape1.IsNull());
  ASSERT_FALSE(aShape2.IsNull());
  EXPECT_EQ(aShape1.TShape(), aShape2.TShape()); // one translated definition, placed twice
  EXPECT_TRUE(myTool.GetShapeResult(aDef).Location().IsIdentity());

  // Translation in model units, the instance's own scale.
  const gp_Trsf aT = aShape1.Location().Transformation();
  EXPECT_TRUE(gp_Pnt(aT.TranslationPart()).IsEqual(gp_Pnt(25.4, 50.8, 76.2), 1e-12));
  EXPECT_DOUBLE_EQ(aT.ScaleFactor(), 2.0);
  EXPECT_TRUE(gp_Pnt(aShape2.Location().Transformation().TranslationPart()).IsEqual(gp_Pnt(0, 0, 25.4), 1e-12));

  // With its own translation (1, 0, 0) the instance adds both
  // translations and multiplies the scales (1 and 2).
  const Handle(IGESBasic_SingularSubfigure) aMoved = instance(aDef, gp_XYZ(1, 2, 3), 2.0);
  aMoved->InitTransf(matrix({1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0}));
  const gp_Trsf aT2 = myTool.TransferGeometry(aMoved).Location().Transformation();
  EXPECT_TRUE(gp_Pnt(aT2.TranslationPart()).IsEqual(gp_Pnt(50.8, 50.8, 76.2), 1e-12))
    << aT2.TranslationPart().X() << " " << aT2.TranslationPart().Y() << " " << aT2.TranslationPart().Z();
  EXPECT_DOUBLE_EQ(aT2.ScaleFactor(), 2.0);
}

TEST_F(IGESToBRep_Geometry, ContainerTransformations)
{
  // A translated group is moved; a group whose matrix stretches one axis
  // stays unplaced with a warning.  Either way the precision becomes 1e-4.
  const Handle(IGESBasic_Group) aMoved = group({line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0))});
  aMoved->InitTransf(matrix({1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1, 0}));
  myTool.SetEpsilon(0.5);
  const TopoDS_Shape aShape = myTool.TransferGeometry(aMoved);
  EXPECT_TRUE(gp_Pnt(aShape.Location().Transformation().TranslationPart()).IsEqual(gp_Pnt(0, 5, 0), 1e-12));
  EXPECT_DOUBLE_EQ(myTool.GetEpsilon(), 1e-4);

  const Handle(IGESBasic_Group) aStretched = group({line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0))});
  aStretched->InitTransf(matrix({2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}));
  myTool.SetEpsilon(0.5);
  const TopoDS_Shape aKept = myTool.TransferGeometry(aStretched);
  ASSERT_FALSE(aKept.IsNull());
  EXPECT_TRUE(aKept.Location().IsIdentity());
  EXPECT_EQ(warnings(aStretched), std::vector<std::string>{"IGES_1035"});
  EXPECT_DOUBLE_EQ(myTool.GetEpsilon(), 1e-4);
}

TEST_F(IGESToBRep_Geometry, ShapeResultsOfBothKinds)
{
  const Handle(IGESData_IGESEntity) anEnt = noKind();
  const TopoDS_Shape                aShape1 = myTool.TransferGeometry(group({line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0))}));
  const TopoDS_Shape                aShape2 = myTool.TransferGeometry(group({line(gp_XYZ(0, 0, 0), gp_XYZ(0, 1, 0))}));
  myTool.AddShapeResult(anEnt, aShape1);
  myTool.AddShapeResult(anEnt, aShape2);
  EXPECT_EQ(myTool.NbShapeResult(anEnt), 2);
  EXPECT_TRUE(myTool.GetShapeResult(anEnt, 2).IsSame(aShape2));
  EXPECT_TRUE(myTool.GetShapeResult(anEnt, 0).IsNull());
  EXPECT_TRUE(myTool.GetShapeResult(anEnt, 3).IsNull());
  EXPECT_FALSE(myTool.HasShapeResult(anEnt)); // a list is not a single result

  // A second single result replaces the first.
  myTool.SetShapeResult(anEnt, aShape1);
  myTool.SetShapeResult(anEnt, aShape2);
  EXPECT_TRUE(myTool.GetShapeResult(anEnt).IsSame(aShape2));
  EXPECT_EQ(myTool.NbShapeResult(anEnt), 0);
}

// A curve listed by a group and by a composite curve of the same group is
// one edge: the composite takes the edge bound to its member while that
// edge still runs along the member's curve, and makes its own when the
// bound edge runs elsewhere (as a healed one may).
TEST_F(IGESToBRep_Geometry, ACompositeTakesTheEdgeBoundToItsMemberWhileItRunsAlike)
{
  const Handle(IGESData_IGESEntity) aLine1 = line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0));
  const Handle(IGESData_IGESEntity) aLine2 = line(gp_XYZ(1, 0, 0), gp_XYZ(1, 1, 0));
  const TopoDS_Shape aComp = myTool.TransferGeometry(group({aLine1, composite({aLine1, aLine2})}));
  TopTools_IndexedMapOfShape anEdges, aVertices;
  TopExp::MapShapes(aComp, TopAbs_EDGE, anEdges);
  TopExp::MapShapes(aComp, TopAbs_VERTEX, aVertices);
  EXPECT_EQ(anEdges.Extent(), 2);
  EXPECT_EQ(aVertices.Extent(), 3);

  // The line's result made to run 1 above it: the composite's own edge.
  const TopoDS_Shape anElsewhere = myTool.TransferGeometry(line(gp_XYZ(0, 0, 1), gp_XYZ(1, 0, 1)));
  myTool.SetShapeResult(aLine1, anElsewhere);
  const TopoDS_Shape aWire = myTool.TransferGeometry(composite({aLine1, aLine2}));
  ASSERT_EQ(nbChildren(aWire), 2);
  const TopoDS_Edge aFirst = TopoDS::Edge(TopoDS_Iterator(aWire).Value());
  EXPECT_FALSE(aFirst.IsSame(anElsewhere));
  EXPECT_LT(BRep_Tool::Pnt(TopExp::FirstVertex(aFirst, Standard_True)).Distance(gp_Pnt(0, 0, 0)), 1e-12);
}
