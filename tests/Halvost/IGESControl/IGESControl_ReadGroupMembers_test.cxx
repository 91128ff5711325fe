// Groups (form 7) written by the writer and read back: which members come
// on their own.  A member that another member only makes something of (the
// base of an offset curve, a line an instance places elsewhere) is geometry
// of its own and comes as well, whatever its subordinate switch; a member
// another one holds as a part of its shape (a trimmed surface its surface,
// a solid its shell, a group its member) comes only within it, and once.
// The lines run from x = 0 to x = 10 at z = 0, so each edge is told by its
// midpoint (5, y, 0).
#include "../BRepToIGES/BRepToIGES_TestShapes.hxx"
#include "IGESControl_TestTools.hxx"

#include <BRepAdaptor_Curve.hxx>
#include <BRepLib_MakeFace.hxx>
#include <Geom_Plane.hxx>
#include <IGESBasic_Group.hxx>
#include <IGESBasic_SingularSubfigure.hxx>
#include <IGESBasic_SubfigureDef.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESGeom_OffsetCurve.hxx>
#include <IGESGeom_RuledSurface.hxx>
#include <IGESGeom_SurfaceOfRevolution.hxx>
#include <IGESGeom_TabulatedCylinder.hxx>
#include <IGESGeom_TrimmedSurface.hxx>
#include <IGESSolid_ManifoldSolid.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
using IGESControlTest::TempFile;
using Members = std::vector<Handle(IGESData_IGESEntity)>;

Handle(IGESGeom_Line) line(const double theY)
{
  Handle(IGESGeom_Line) aLine = new IGESGeom_Line;
  aLine->Init(gp_XYZ(0, theY, 0), gp_XYZ(10, theY, 0));
  return aLine;
}

// The curve at distance 2 from theBase on the side of +y (normal +z),
// over the whole of the line (its parameters as read, 0 to its length).
Handle(IGESGeom_OffsetCurve) offsetOf(const Handle(IGESData_IGESEntity)& theBase)
{
  Handle(IGESGeom_OffsetCurve) anOffset = new IGESGeom_OffsetCurve;
  anOffset->Init(theBase, 1, Handle(IGESData_IGESEntity)(), 0, 0, 2.0, 0.0, 2.0, 0.0, gp_XYZ(0, 0, 1), 0.0, 10.0);
  return anOffset;
}

Handle(IGESData_HArray1OfIGESEntity) arrayOf(const Members& theMembers)
{
  Handle(IGESData_HArray1OfIGESEntity) anArray =
    new IGESData_HArray1OfIGESEntity(1, static_cast<Standard_Integer>(theMembers.size()));
  for (std::size_t i = 0; i < theMembers.size(); ++i)
    anArray->SetValue(static_cast<Standard_Integer>(i + 1), theMembers[i]);
  return anArray;
}

Handle(IGESBasic_Group) groupOf(const Members& theMembers)
{
  Handle(IGESBasic_Group) aGroup = new IGESBasic_Group;
  aGroup->Init(arrayOf(theMembers));
  aGroup->SetWithoutBackP(Standard_True);
  return aGroup;
}

// An instance at y = 50 of a definition holding theLine.
Handle(IGESBasic_SingularSubfigure) instanceOf(const Handle(IGESData_IGESEntity)& theLine)
{
  Handle(IGESBasic_SubfigureDef) aDef = new IGESBasic_SubfigureDef;
  aDef->Init(0, new TCollection_HAsciiString("LINE"), arrayOf({theLine}));
  Handle(IGESBasic_SingularSubfigure) anInstance = new IGESBasic_SingularSubfigure;
  anInstance->Init(aDef, gp_XYZ(0, 50, 0), Standard_False, 1.0);
  return anInstance;
}

void setSubordinate(const Handle(IGESData_IGESEntity)& theEnt, const int theStatus)
{
  theEnt->InitStatus(theEnt->BlankStatus(), theStatus, theEnt->UseFlag(), theEnt->HierarchyStatus());
}

// The midpoints of the distinct edges of theShape, sorted.
std::vector<gp_XYZ> midpoints(const TopoDS_Shape& theShape)
{
  TopTools_IndexedMapOfShape anEdges;
  TopExp::MapShapes(theShape, TopAbs_EDGE, anEdges);
  std::vector<gp_XYZ> aPoints;
  for (int i = 1; i <= anEdges.Extent(); ++i)
  {
    const BRepAdaptor_Curve aC(TopoDS::Edge(anEdges(i)));
    aPoints.push_back(aC.Value(0.5 * (aC.FirstParameter() + aC.LastParameter())).XYZ());
  }
  const auto isBefore = [](const gp_XYZ& theA, const gp_XYZ& theB) {
    for (int i = 1; i <= 3; ++i)
      if (std::abs(theA.Coord(i) - theB.Coord(i)) > 1e-6)
        return theA.Coord(i) < theB.Coord(i);
    return false;
  };
  std::sort(aPoints.begin(), aPoints.end(), isBefore);
  return aPoints;
}

// The uses of theKind in theShape: each sub-shape as often as it comes.
int nbUses(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theKind)
{
  int aNb = 0;
  for (TopExp_Explorer anExp(theShape, theKind); anExp.More(); anExp.Next())
    ++aNb;
  return aNb;
}

// The first entity of type Kind in theWriter's model.
template <class Kind>
Standard_Handle<Kind> firstOf(const IGESControl_Writer& theWriter)
{
  for (int i = 1; i <= theWriter.Model()->NbEntities(); ++i)
    if (const Standard_Handle<Kind> anEnt = Standard_Handle<Kind>::DownCast(theWriter.Model()->Entity(i)))
      return anEnt;
  return Standard_Handle<Kind>();
}
} // namespace

TEST(IGESControl_ReadGroupMembers, AMemberAnotherOnlyMakesSomethingOfComesOnItsOwnAPartWithinItsHolder)
{
  const IGESControlTest::StaticValue aVisible("read.iges.onlyvisible", "0"); // restored at the end
  struct Case
  {
    const char*                              name;
    int                                      mode; // of the writer
    bool                                     isVisibleOnly;
    std::function<void(IGESControl_Writer&)> write;
    int                                      faceUses;
    int                                      edgeUses;
    std::vector<gp_XYZ>                      edges; // their midpoints, sorted as midpoints() sorts
  };
  const Case aCases[] = {
    {"a line and an offset curve of it", 1, false,
     [](IGESControl_Writer& theW) {
       const Handle(IGESGeom_Line) aLine = line(0);
       theW.AddEntity(groupOf({aLine, offsetOf(aLine)}));
     },
     0, 2, {{5, 0, 0}, {5, 2, 0}}},
    {"an offset curve and its line", 1, false,
     [](IGESControl_Writer& theW) {
       const Handle(IGESGeom_Line) aLine = line(0);
       theW.AddEntity(groupOf({offsetOf(aLine), aLine}));
     },
     0, 2, {{5, 0, 0}, {5, 2, 0}}},
    {"a line marked logically dependent and an offset curve of it", 1, false,
     [](IGESControl_Writer& theW) {
       const Handle(IGESGeom_Line) aLine = line(0);
       theW.AddEntity(groupOf({aLine, offsetOf(aLine)}));
       theW.ComputeModel();
       setSubordinate(aLine, 2);
     },
     0, 2, {{5, 0, 0}, {5, 2, 0}}},
    {"an instance of a line and the line", 1, false,
     [](IGESControl_Writer& theW) {
       const Handle(IGESGeom_Line) aLine = line(0);
       theW.AddEntity(groupOf({instanceOf(aLine), aLine}));
     },
     0, 2, {{5, 0, 0}, {5, 50, 0}}},
    {"a line and an instance of it", 1, false,
     [](IGESControl_Writer& theW) {
       const Handle(IGESGeom_Line) aLine = line(0);
       theW.AddEntity(groupOf({aLine, instanceOf(aLine)}));
     },
     0, 2, {{5, 0, 0}, {5, 50, 0}}},
    {"a blanked offset curve and its line, visible entities only", 1, true,
     [](IGESControl_Writer& theW) {
       const Handle(IGESGeom_Line)        aLine    = line(0);
       const Handle(IGESGeom_OffsetCurve) anOffset = offsetOf(aLine);
       anOffset->InitStatus(1, 0, 0, 0);
       theW.AddEntity(groupOf({anOffset, aLine}));
     },
     0, 1, {{5, 0, 0}}},
    {"a group of two lines and one of them", 1, false,
     [](IGESControl_Writer& theW) {
       const Handle(IGESGeom_Line) aLine = line(0);
       theW.AddEntity(groupOf({groupOf({aLine, line(5)}), aLine}));
     },
     0, 2, {{5, 0, 0}, {5, 5, 0}}},
    // The unit square of the plane z = 0 as a trimmed surface, listed with
    // its surface: one face on its four sides, not a second one on the
    // surface's own bounds.
    {"a trimmed surface and its surface", 0, false,
     [](IGESControl_Writer& theW) {
       ASSERT_TRUE(theW.AddShape(BRepLib_MakeFace(new Geom_Plane(gp_Pln()), 0.0, 1.0, 0.0, 1.0, 1e-7).Face()));
       const Handle(IGESGeom_TrimmedSurface) aTrimmed = firstOf<IGESGeom_TrimmedSurface>(theW);
       ASSERT_FALSE(aTrimmed.IsNull());
       theW.AddEntity(groupOf({aTrimmed, aTrimmed->Surface()}));
     },
     1, 4, {{0, 0.5, 0}, {0.5, 0, 0}, {0.5, 1, 0}, {1, 0.5, 0}}},
    // The same with the surface and the outer boundary (and its curves)
    // marked independent, as some files mark everything: the trimmed
    // surface gives them again, and they come within it alone, not as the
    // surface's whole face or loose edges beside it.
    {"a trimmed surface, its surface and its boundary marked independent", 0, false,
     [](IGESControl_Writer& theW) {
       ASSERT_TRUE(theW.AddShape(BRepLib_MakeFace(new Geom_Plane(gp_Pln()), 0.0, 1.0, 0.0, 1.0, 1e-7).Face()));
       const Handle(IGESGeom_TrimmedSurface) aTrimmed = firstOf<IGESGeom_TrimmedSurface>(theW);
       ASSERT_FALSE(aTrimmed.IsNull());
       const Handle(IGESGeom_CurveOnSurface) aBoundary = aTrimmed->OuterContour();
       ASSERT_FALSE(aBoundary.IsNull());
       theW.AddEntity(groupOf({aTrimmed, aTrimmed->Surface(), aBoundary, aBoundary->Curve3D()}));
       theW.ComputeModel();
       for (const Handle(IGESData_IGESEntity)& aPart :
            {aTrimmed->Surface(), Handle(IGESData_IGESEntity)(aBoundary), aBoundary->Curve3D()})
         if (!aPart.IsNull())
           setSubordinate(aPart, 0);
     },
     1, 4, {{0, 0.5, 0}, {0.5, 0, 0}, {0.5, 1, 0}, {1, 0.5, 0}}},
    // The box [0, 1] x [0, 2] x [0, 3] listed with its shell, the shell
    // marked independent (as some systems write their layers): the shell
    // comes once, within the solid, its 12 edges each on two faces.
    {"a solid and its shell marked independent", 1, false,
     [](IGESControl_Writer& theW) {
       ASSERT_TRUE(theW.AddShape(BRepToIGESTest::box(1, 2, 3)));
       const Handle(IGESSolid_ManifoldSolid) aSolid = firstOf<IGESSolid_ManifoldSolid>(theW);
       ASSERT_FALSE(aSolid.IsNull());
       theW.AddEntity(groupOf({aSolid, aSolid->Shell()}));
       theW.ComputeModel();
       setSubordinate(aSolid->Shell(), 0);
     },
     6, 24, {{0, 0, 1.5}, {0, 1, 0}, {0, 1, 3}, {0, 2, 1.5}, {0.5, 0, 0}, {0.5, 0, 3},
             {0.5, 2, 0}, {0.5, 2, 3}, {1, 0, 1.5}, {1, 1, 0}, {1, 1, 3}, {1, 2, 1.5}}},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    TempFile           aFile("members");
    IGESControl_Writer aWriter("MM", aCase.mode);
    aCase.write(aWriter);
    ASSERT_TRUE(aWriter.Write(aFile.Name()));

    IGESControl_Reader aReader;
    aReader.SetReadVisible(aCase.isVisibleOnly);
    ASSERT_EQ(aReader.ReadFile(aFile.Name()), IFSelect_RetDone);
    EXPECT_EQ(aReader.NbRootsForTransfer(), 1);
    aReader.TransferRoots();
    const TopoDS_Shape aShape = aReader.OneShape();
    EXPECT_EQ(nbUses(aShape, TopAbs_FACE), aCase.faceUses);
    EXPECT_EQ(nbUses(aShape, TopAbs_EDGE), aCase.edgeUses);
    const std::vector<gp_XYZ> anEdges = midpoints(aShape);
    EXPECT_EQ(anEdges.size(), aCase.edges.size());
    for (std::size_t i = 0; i < anEdges.size() && anEdges.size() == aCase.edges.size(); ++i)
      EXPECT_LT((anEdges[i] - aCase.edges[i]).Modulus(), 1e-7) << "edge " << i;
  }
}

// A surface swept from curves, listed with the curves that define it (as
// layers list an exporter's construction): one face, and the curves come
// on their own only where the file marks them independent.  The surfaces
// are the cylinder of radius 1 about z from z = 0 to 10 (of revolution, and
// tabulated from its circle) and the plane strip between the lines y = 0
// and y = 5 (ruled).
TEST(IGESControl_ReadGroupMembers, TheCurvesASurfaceIsSweptFromComeWithinItWhereTheFileMarksThemParts)
{
  const IGESControlTest::StaticValue aVisible("read.iges.onlyvisible", "0"); // restored at the end
  struct Swept
  {
    const char* name;
    Members     members; // the surface first
  };
  const auto revolution = []() {
    Handle(IGESGeom_Line) anAxis = new IGESGeom_Line, aGeneratrix = new IGESGeom_Line;
    anAxis->Init(gp_XYZ(0, 0, 0), gp_XYZ(0, 0, 10));
    aGeneratrix->Init(gp_XYZ(1, 0, 0), gp_XYZ(1, 0, 10));
    Handle(IGESGeom_SurfaceOfRevolution) aSurface = new IGESGeom_SurfaceOfRevolution;
    aSurface->Init(anAxis, aGeneratrix, 0.0, 2.0 * M_PI);
    return Swept{"of revolution", {aSurface, anAxis, aGeneratrix}};
  };
  const auto ruled = []() {
    const Handle(IGESGeom_Line)  aRail1 = line(0), aRail2 = line(5);
    Handle(IGESGeom_RuledSurface) aSurface = new IGESGeom_RuledSurface;
    aSurface->Init(aRail1, aRail2, 0, 1);
    return Swept{"ruled", {aSurface, aRail1, aRail2}};
  };
  const auto tabulated = []() {
    const Handle(IGESGeom_Line)       aDirectrix = line(0);
    Handle(IGESGeom_TabulatedCylinder) aSurface  = new IGESGeom_TabulatedCylinder;
    aSurface->Init(aDirectrix, gp_XYZ(0, 0, 10));
    return Swept{"tabulated", {aSurface, aDirectrix}};
  };
  for (const auto& aMake : {std::function<Swept()>(revolution), std::function<Swept()>(ruled),
                            std::function<Swept()>(tabulated)})
    for (const int aStatus : {1, 0})
    {
      const Swept aSwept = aMake();
      SCOPED_TRACE(std::string(aSwept.name) + (aStatus == 1 ? ", curves parts" : ", curves independent"));
      TempFile           aFile("swept");
      IGESControl_Writer aWriter("MM", 1);
      aWriter.AddEntity(groupOf(aSwept.members));
      aWriter.ComputeModel();
      for (std::size_t i = 1; i < aSwept.members.size(); ++i)
      {
        ASSERT_EQ(aSwept.members[i]->SubordinateStatus() % 2, 1) << "the writer marks a defining curve a part";
        setSubordinate(aSwept.members[i], aStatus);
      }
      ASSERT_TRUE(aWriter.Write(aFile.Name()));

      IGESControl_Reader aReader;
      ASSERT_EQ(aReader.ReadFile(aFile.Name()), IFSelect_RetDone);
      aReader.TransferRoots();
      const TopoDS_Shape aShape = aReader.OneShape();
      EXPECT_EQ(nbUses(aShape, TopAbs_FACE), 1);
      TopTools_IndexedMapOfShape anAll, anOfFaces;
      TopExp::MapShapes(aShape, TopAbs_EDGE, anAll);
      for (TopExp_Explorer aFace(aShape, TopAbs_FACE); aFace.More(); aFace.Next())
        TopExp::MapShapes(aFace.Current(), TopAbs_EDGE, anOfFaces);
      const int aNbLoose = anAll.Extent() - anOfFaces.Extent();
      EXPECT_EQ(aNbLoose, aStatus == 1 ? 0 : static_cast<int>(aSwept.members.size()) - 1);
    }
}

