// Shapes written in faces mode: trimmed surfaces bounded by curves on
// their surfaces, grouped by shell, solid and compound, checked against
// the box they came from.
#include "BRepToIGES_TestShapes.hxx"

#include <BRepGProp.hxx>
#include <BRepLib_MakeEdge.hxx>
#include <BRepToIGES_BRShell.hxx>
#include <BRepToIGES_BRSolid.hxx>
#include <BRepToIGES_BRWire.hxx>
#include <IGESBasic_Group.hxx>
#include <IGESData.hxx>
#include <IGESGeom_CompositeCurve.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESGeom_Point.hxx>
#include <IGESGeom_TabulatedCylinder.hxx>
#include <IGESGeom_TrimmedSurface.hxx>
#include <IGESToBRep_BasicCurve.hxx>
#include <Interface_Static.hxx>
#include <Message_ProgressIndicator.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <BRep_Tool.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_Plane.hxx>
#include <IGESGeom_SurfaceOfRevolution.hxx>
#include <TopExp.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using BRepToIGESTest::box;
using BRepToIGESTest::messages;

namespace
{
const double A = 25.4, B = 50.8, H = 76.2; // 1, 2 and 3 inches

// Whether the point, in inches, is a corner of the box.
bool isCorner(const gp_Pnt& theP)
{
  auto on = [](const double theX, const double theSide) {
    return std::abs(theX) < 1e-12 || std::abs(theX - theSide / 25.4) < 1e-12;
  };
  return on(theP.X(), A) && on(theP.Y(), B) && on(theP.Z(), H);
}

struct Fixture : public ::testing::Test
{
  static void SetUpTestSuite() { IGESData::Init(); }
  void        TearDown() override
  {
    Interface_Static::SetIVal("write.surfacecurve.mode", 1);
    Interface_Static::SetIVal("write.iges.plane.mode", 0);
  }
};
using BRepToIGES_Test = Fixture;
} // namespace

TEST_F(BRepToIGES_Test, BoxBecomesSixTrimmedSurfacesOnItsCorners)
{
  BRepToIGES_BREntity aTool;
  aTool.SetModel(BRepToIGESTest::inchModel());
  EXPECT_DOUBLE_EQ(aTool.GetUnit(), 25.4);
  BRepToIGES_BREntity aKeeps;
  aKeeps.SetModel(BRepToIGESTest::inchModel());
  aKeeps.SetModel(BRepToIGESTest::model(2)); // a millimetre model keeps the unit
  EXPECT_DOUBLE_EQ(aKeeps.GetUnit(), 25.4);

  const TopoDS_Solid      aBox    = box(A, B, H);
  Handle(IGESBasic_Group) aGroup  = Handle(IGESBasic_Group)::DownCast(aTool.TransferShape(aBox));
  ASSERT_FALSE(aGroup.IsNull());
  ASSERT_EQ(aGroup->NbEntities(), 6);
  int aNbPlanar = 0;
  for (int i = 1; i <= 6; ++i)
  {
    Handle(IGESGeom_TrimmedSurface) aFace = Handle(IGESGeom_TrimmedSurface)::DownCast(aGroup->Entity(i));
    ASSERT_FALSE(aFace.IsNull()) << i;
    EXPECT_TRUE(aFace->HasOuterContour());
    EXPECT_EQ(aFace->NbInnerContours(), 0);
    const Handle(IGESGeom_CurveOnSurface) anOuter = aFace->OuterContour();
    EXPECT_EQ(anOuter->Surface(), aFace->Surface());
    // The boundary: four lines from corner to corner, joined end to start.
    Handle(IGESGeom_CompositeCurve) aLoop = Handle(IGESGeom_CompositeCurve)::DownCast(anOuter->Curve3D());
    ASSERT_FALSE(aLoop.IsNull()) << i;
    ASSERT_EQ(aLoop->NbCurves(), 4);
    for (int k = 1; k <= 4; ++k)
    {
      Handle(IGESGeom_Line) aLine = Handle(IGESGeom_Line)::DownCast(aLoop->Curve(k));
      Handle(IGESGeom_Line) aNext = Handle(IGESGeom_Line)::DownCast(aLoop->Curve(k % 4 + 1));
      ASSERT_FALSE(aLine.IsNull());
      EXPECT_TRUE(isCorner(aLine->StartPoint())) << i << " " << k << ": " << aLine->StartPoint().X() << " "
                                                 << aLine->StartPoint().Y() << " " << aLine->StartPoint().Z();
      EXPECT_TRUE(aLine->EndPoint().IsEqual(aNext->StartPoint(), 1e-12)) << i << " " << k;
    }
    // Planar faces carry no parameter curves; the sides (extrusions) carry
    // them in the unit square of the tabulated cylinder.
    const bool isPlanar = aFace->Surface()->TypeNumber() == 108;
    aNbPlanar += isPlanar ? 1 : 0;
    EXPECT_EQ(anOuter->PreferenceMode(), isPlanar ? 2 : 3) << i;
    if (!isPlanar)
    {
      EXPECT_EQ(aFace->Surface()->TypeNumber(), 122);
      Handle(IGESGeom_CompositeCurve) aLoop2d = Handle(IGESGeom_CompositeCurve)::DownCast(anOuter->CurveUV());
      ASSERT_FALSE(aLoop2d.IsNull());
      IGESToBRep_BasicCurve aReader;
      for (int k = 1; k <= aLoop2d->NbCurves(); ++k)
      {
        const Handle(Geom2d_Curve) aCurve = aReader.Transfer2dBasicCurve(aLoop2d->Curve(k));
        ASSERT_FALSE(aCurve.IsNull()) << aLoop2d->Curve(k)->TypeNumber();
        for (const double t : {aCurve->FirstParameter(), aCurve->LastParameter()})
        {
          const gp_Pnt2d aP = aCurve->Value(t);
          EXPECT_TRUE((std::abs(aP.X()) < 1e-9 || std::abs(aP.X() - 1) < 1e-9)
                      && (std::abs(aP.Y()) < 1e-9 || std::abs(aP.Y() - 1) < 1e-9))
            << aP.X() << " " << aP.Y();
        }
      }
    }
  }
  EXPECT_EQ(aNbPlanar, 2);

  // Results are bound per shape; a vertex binds none.
  TopExp_Explorer aFaceExp(aBox, TopAbs_FACE);
  EXPECT_TRUE(aTool.HasShapeResult(aFaceExp.Current()));
  EXPECT_EQ(aTool.GetShapeResult(aFaceExp.Current()), aGroup->Entity(1));
  TopExp_Explorer        aVertexExp(aBox, TopAbs_VERTEX);
  Handle(IGESGeom_Point) aPoint = Handle(IGESGeom_Point)::DownCast(aTool.TransferShape(aVertexExp.Current()));
  ASSERT_FALSE(aPoint.IsNull());
  EXPECT_TRUE(isCorner(aPoint->Value()));
  EXPECT_FALSE(aTool.HasShapeResult(aVertexExp.Current()));

  // Without parameter curves the sides have the model-space curve only.
  Interface_Static::SetIVal("write.surfacecurve.mode", 0);
  BRepToIGES_BREntity     aNoCurves;
  Handle(IGESBasic_Group) aPlain = Handle(IGESBasic_Group)::DownCast(aNoCurves.TransferShape(aBox));
  for (int i = 1; i <= 6; ++i)
  {
    Handle(IGESGeom_TrimmedSurface) aFace = Handle(IGESGeom_TrimmedSurface)::DownCast(aPlain->Entity(i));
    EXPECT_EQ(aFace->OuterContour()->PreferenceMode(), 2);
    EXPECT_TRUE(aFace->OuterContour()->CurveUV().IsNull());
  }
}

TEST_F(BRepToIGES_Test, GroupsAddALevelOnlyForNoneOrSeveralParts)
{
  BRep_Builder        aBuilder;
  BRepToIGES_BREntity aTool;
  EXPECT_TRUE(aTool.TransferShape(TopoDS_Shape()).IsNull());

  // A shell of one face: the face's trimmed surface itself.
  const TopoDS_Face aFace = BRepLib_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)),
                                             BRepToIGESTest::polygon({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0)}),
                                             Standard_True)
                              .Face();
  TopoDS_Shell aShell;
  aBuilder.MakeShell(aShell);
  aBuilder.Add(aShell, aFace);
  EXPECT_EQ(aTool.TransferShape(aShell)->TypeNumber(), 144);

  // An empty shell and an empty compound: groups without members.
  TopoDS_Shell anEmptyShell;
  aBuilder.MakeShell(anEmptyShell);
  Handle(IGESBasic_Group) anEmpty = Handle(IGESBasic_Group)::DownCast(aTool.TransferShape(anEmptyShell));
  ASSERT_FALSE(anEmpty.IsNull());
  EXPECT_EQ(anEmpty->NbEntities(), 0);
  TopoDS_Compound anEmptyCompound;
  aBuilder.MakeCompound(anEmptyCompound);
  EXPECT_EQ(Handle(IGESBasic_Group)::DownCast(aTool.TransferShape(anEmptyCompound))->NbEntities(), 0);

  // A compound of a face and a free edge: face, then edge; a compound in a
  // compound adds no level.
  TopoDS_Compound aCompound, anOuter;
  aBuilder.MakeCompound(aCompound);
  aBuilder.Add(aCompound, aFace);
  aBuilder.Add(aCompound,
               BRepBuilderAPI_MakeEdge(new Geom_Line(gp_Pnt(0, 0, 5), gp_Dir(1, 0, 0)), 0.0, 2.0).Edge());
  aBuilder.MakeCompound(anOuter);
  aBuilder.Add(anOuter, aCompound);
  Handle(IGESBasic_Group) aGroup = Handle(IGESBasic_Group)::DownCast(aTool.TransferShape(anOuter));
  ASSERT_FALSE(aGroup.IsNull());
  ASSERT_EQ(aGroup->NbEntities(), 2);
  EXPECT_EQ(aGroup->Entity(1)->TypeNumber(), 144);
  EXPECT_EQ(aGroup->Entity(2)->TypeNumber(), 110);

  // A compound of two boxes: two groups of six.
  TopoDS_Compound aTwoBoxes;
  aBuilder.MakeCompound(aTwoBoxes);
  aBuilder.Add(aTwoBoxes, box(1, 1, 1));
  aBuilder.Add(aTwoBoxes, box(2, 2, 2));
  Handle(IGESBasic_Group) aBoxes = Handle(IGESBasic_Group)::DownCast(aTool.TransferShape(aTwoBoxes));
  ASSERT_EQ(aBoxes->NbEntities(), 2);
  EXPECT_EQ(Handle(IGESBasic_Group)::DownCast(aBoxes->Entity(2))->NbEntities(), 6);

  // A wire without vertex: a warning and nothing.
  TopoDS_Wire anEmptyWire;
  aBuilder.MakeWire(anEmptyWire);
  EXPECT_TRUE(aTool.TransferShape(anEmptyWire).IsNull());
  EXPECT_EQ(messages(aTool, anEmptyWire), std::vector<std::string>{" no Vertex associated to the Wire"});
}

TEST_F(BRepToIGES_Test, ReversedEdgeAndReversedFace)
{
  // A reversed edge on the line 0..10 starts at the point of 10 in faces
  // mode, at the point of 0 with the BRep flag.
  Handle(Geom_Line) aLine = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  const TopoDS_Edge anEdge = TopoDS::Edge(BRepBuilderAPI_MakeEdge(aLine, 0.0, 10.0).Edge().Reversed());
  BRepToIGES_BRWire aWire;
  EXPECT_DOUBLE_EQ(Handle(IGESGeom_Line)::DownCast(aWire.TransferEdge(anEdge, Standard_False))->StartPoint().X(), 10);
  EXPECT_DOUBLE_EQ(Handle(IGESGeom_Line)::DownCast(aWire.TransferEdge(anEdge, Standard_True))->StartPoint().X(), 0);

  // A reversed side face of the box is written on the reversed extrusion:
  // its directrix runs the other way, its boundary is the same.
  const TopoDS_Solid aBox = box(2, 3, 4);
  TopoDS_Face        aSide;
  for (TopExp_Explorer anExp(aBox, TopAbs_FACE); anExp.More() && aSide.IsNull(); anExp.Next())
    if (!BRep_Tool::Surface(TopoDS::Face(anExp.Current()))->IsKind(STANDARD_TYPE(Geom_Plane)))
      aSide = TopoDS::Face(anExp.Current());
  ASSERT_FALSE(aSide.IsNull());
  BRepToIGES_BRShell              aShellTool;
  Handle(IGESGeom_TrimmedSurface) aForward = Handle(IGESGeom_TrimmedSurface)::DownCast(aShellTool.TransferFace(aSide));
  Handle(IGESGeom_TrimmedSurface) aReversed =
    Handle(IGESGeom_TrimmedSurface)::DownCast(aShellTool.TransferFace(TopoDS::Face(aSide.Reversed())));
  ASSERT_FALSE(aForward.IsNull());
  ASSERT_FALSE(aReversed.IsNull());
  Handle(IGESGeom_Line) aDirectrix =
    Handle(IGESGeom_Line)::DownCast(Handle(IGESGeom_TabulatedCylinder)::DownCast(aForward->Surface())->Directrix());
  Handle(IGESGeom_Line) aReversedDirectrix =
    Handle(IGESGeom_Line)::DownCast(Handle(IGESGeom_TabulatedCylinder)::DownCast(aReversed->Surface())->Directrix());
  ASSERT_FALSE(aDirectrix.IsNull());
  ASSERT_FALSE(aReversedDirectrix.IsNull());
  EXPECT_TRUE(aDirectrix->StartPoint().IsEqual(aReversedDirectrix->EndPoint(), 1e-12));
  EXPECT_TRUE(aDirectrix->EndPoint().IsEqual(aReversedDirectrix->StartPoint(), 1e-12));
  EXPECT_EQ(aReversed->OuterContour()->PreferenceMode(), 3);
}

TEST_F(BRepToIGES_Test, CylinderFaceCurvesLieInTheRevolutionParameters)
{
  // A face of a tilted cylinder over u in [0.5, 2], v in [5, 9]: written on a
  // surface of revolution whose parameters are ((v - 5) / 4, 2 pi - u).
  // Each parameter curve end, put through the revolution (generatrix point,
  // turned about the axis, placed by the matrix), is the face's corner.
  const gp_Ax3                    aFrame(gp_Pnt(3, -2, 5), gp_Dir(1, 2, 2), gp_Dir(2, -1, 0));
  Handle(Geom_CylindricalSurface) aCylinder = new Geom_CylindricalSurface(aFrame, 3.0);
  const TopoDS_Face               aFace     = BRepLib_MakeFace(aCylinder, 0.5, 2.0, 5.0, 9.0, 1e-7).Face();
  BRepToIGES_BRShell              aTool;
  Handle(IGESGeom_TrimmedSurface) aTrimmed = Handle(IGESGeom_TrimmedSurface)::DownCast(aTool.TransferFace(aFace));
  ASSERT_FALSE(aTrimmed.IsNull());
  Handle(IGESGeom_SurfaceOfRevolution) aRevolution =
    Handle(IGESGeom_SurfaceOfRevolution)::DownCast(aTrimmed->Surface());
  ASSERT_FALSE(aRevolution.IsNull());
  Handle(IGESGeom_Line) aGeneratrix = Handle(IGESGeom_Line)::DownCast(aRevolution->Generatrix());
  ASSERT_FALSE(aGeneratrix.IsNull());
  const Handle(IGESGeom_Line)& anAxis = aRevolution->AxisOfRevolution();
  auto aPoint = [&](const gp_Pnt2d& theUV) {
    const gp_XYZ aG = aGeneratrix->StartPoint().XYZ()
                      + theUV.X() * (aGeneratrix->EndPoint().XYZ() - aGeneratrix->StartPoint().XYZ());
    gp_Trsf aTurn;
    aTurn.SetRotation(gp_Ax1(anAxis->StartPoint(), gp_Vec(anAxis->StartPoint(), anAxis->EndPoint())), theUV.Y());
    gp_XYZ aP = gp_Pnt(aG).Transformed(aTurn).XYZ();
    aRevolution->Location().Transforms(aP);
    return gp_Pnt(aP);
  };
  // The boundary edges of the natural face: each written parameter curve
  // runs between the images of its edge's ends.
  IGESToBRep_BasicCurve aReader;
  BRepToIGES_BRWire     aWireTool(aTool);
  int                   aNbChecked = 0;
  for (TopExp_Explorer anExp(aFace, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    const TopoDS_Edge&                anEdge   = TopoDS::Edge(anExp.Current());
    const Handle(IGESData_IGESEntity) aCurve2d = aWireTool.TransferEdge(anEdge, aFace, 4.0, Standard_False);
    if (aCurve2d.IsNull())
      continue;
    const Handle(Geom2d_Curve) aRead = aReader.Transfer2dBasicCurve(aCurve2d);
    ASSERT_FALSE(aRead.IsNull());
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices(anEdge, aV1, aV2, Standard_True);
    EXPECT_LT(aPoint(aRead->Value(aRead->FirstParameter())).Distance(BRep_Tool::Pnt(aV1)), 1e-9);
    EXPECT_LT(aPoint(aRead->Value(aRead->LastParameter())).Distance(BRep_Tool::Pnt(aV2)), 1e-9);
    ++aNbChecked;
  }
  EXPECT_EQ(aNbChecked, 4);
}

namespace
{
// Lets theNbFaces faces through, then asks to stop.
class StopAfter : public Message_ProgressIndicator
{
public:
  explicit StopAfter(const int theNbFaces) : myLeft(theNbFaces) {}
  Standard_Boolean UserBreak() override { return myLeft-- <= 0; }

private:
  int myLeft;
};
} // namespace

TEST_F(BRepToIGES_Test, UserBreakEndsTheRemainingFaces)
{
  // One step per face; after the break the faces give nothing.
  BRepToIGES_BREntity        aTool;
  Standard_Handle<StopAfter> aProgress = new StopAfter(2);
  aTool.GetTransferProcess()->SetProgress(aProgress);
  Handle(IGESBasic_Group) aGroup = Handle(IGESBasic_Group)::DownCast(aTool.TransferShape(box(1, 1, 1)));
  ASSERT_FALSE(aGroup.IsNull());
  EXPECT_EQ(aGroup->NbEntities(), 2);
  EXPECT_DOUBLE_EQ(aProgress->GetValue(), 2.0);
}

namespace
{
// A face on the rectangle [0, 2 pi] x [0, 5] of a cylinder of radius 2,
// bounded by its natural bounds (theCut false) or by the rectangle
// [1, 2] x [1, 3] of its parameter space, the natural-restriction flag set
// to theFlag either way.
TopoDS_Face cylinderFace(const bool theCut, const bool theFlag)
{
  const Handle(Geom_Surface) aPatch =
    new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(gp_Ax3(), 2.0), 0.0, 2.0 * M_PI, 0.0, 5.0);
  const TopoDS_Face aFace =
    theCut ? BRepLib_MakeFace(aPatch, 1.0, 2.0, 1.0, 3.0, 1e-7).Face() : BRepLib_MakeFace(aPatch, 1e-7).Face();
  BRep_Builder().NaturalRestriction(aFace, theFlag);
  return aFace;
}
} // namespace

// The outer boundary is left out only where the face's outer wire runs
// along its surface's natural bounds and the face says so: a flag on a
// face whose loop cuts the surface is not trusted.
TEST_F(BRepToIGES_Test, OuterBoundaryLeftOutOnlyForNaturalBounds)
{
  struct Case
  {
    const char* name;
    bool        cut, flag;
    int         outerType;
  };
  const Case aCases[] = {
    {"natural bounds, flagged", false, true, 0},
    {"natural bounds, not flagged", false, false, 1},
    {"a rectangle cutting the surface, flagged", true, true, 1},
    {"a rectangle cutting the surface, not flagged", true, false, 1},
  };
  for (const Case& aCase : aCases)
  {
    BRepToIGES_BRShell              aTool;
    const Handle(IGESGeom_TrimmedSurface) aTrimmed =
      Handle(IGESGeom_TrimmedSurface)::DownCast(aTool.TransferFace(cylinderFace(aCase.cut, aCase.flag)));
    ASSERT_FALSE(aTrimmed.IsNull()) << aCase.name;
    EXPECT_EQ(aTrimmed->OuterBoundaryType(), aCase.outerType) << aCase.name;
    EXPECT_EQ(aTrimmed->HasOuterContour(), aCase.outerType == 1) << aCase.name;
  }
  // A face without wire is its whole surface.
  BRepToIGES_BRShell                    aTool;
  const Handle(IGESGeom_TrimmedSurface) aWhole = Handle(IGESGeom_TrimmedSurface)::DownCast(
    aTool.TransferFace(TopoDS::Face(
      BRepLib_MakeFace(new Geom_CylindricalSurface(gp_Ax3(), 2.0), 0.0, 1.0, 0.0, 1.0, 1e-7).Face().EmptyCopied())));
  ASSERT_FALSE(aWhole.IsNull());
  EXPECT_EQ(aWhole->OuterBoundaryType(), 0);
  EXPECT_FALSE(aWhole->HasOuterContour());
}

namespace
{
// The patch [0.5, 2.5] x [1, 3] of the cylinder of radius 2 about z,
// written as a rational B-spline surface: its edges at v = 1 and 3 (z = 1
// and 3) are arcs of circles given as rational B-splines of degree 2 with
// a double knot at 2 pi / 3 inside them, those at u = 0.5 and 2.5 are
// straight.  With theHeavy, the parameter curve of the side at u = 0.5
// has the poles of a projection (its line, of degree 3 with 120 knots
// inserted), which outweigh the loop's 3D curves.
TopoDS_Face rationalCylinderPatch(const bool theHeavy)
{
  const Handle(Geom_BSplineSurface) aSurface = GeomConvert::SurfaceToBSplineSurface(
    new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(gp_Ax3(), 2.0), 0.0, 2.0 * M_PI, 0.0, 5.0));
  const TopoDS_Face aFace = BRepLib_MakeFace(aSurface, 0.5, 2.5, 1.0, 3.0, 1e-7).Face();
  for (TopExp_Explorer anExp(aFace, TopAbs_EDGE); anExp.More() && theHeavy; anExp.Next())
  {
    const TopoDS_Edge&         anEdge = TopoDS::Edge(anExp.Current());
    double                     aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPCurve = BRep_Tool::CurveOnSurface(anEdge, aFace, aF, aL);
    const gp_Pnt2d             aStart = aPCurve->Value(aF), anEnd = aPCurve->Value(aL);
    if (std::abs(aStart.X() - 0.5) > 1e-12 || std::abs(anEnd.X() - 0.5) > 1e-12)
      continue;
    Handle(Geom2d_BSplineCurve) aHeavy = BRepToIGESTest::segment2d(aStart, anEnd, aF, aL);
    aHeavy->IncreaseDegree(3);
    for (int k = 1; k <= 120; ++k)
      aHeavy->InsertKnot(aF + (aL - aF) * k / 121.0);
    BRep_Builder().UpdateEdge(anEdge, aHeavy, aFace, BRep_Tool::Tolerance(anEdge));
  }
  return aFace;
}

// The entities of a model-space curve: the members of a composite curve,
// or the curve itself.
std::vector<Handle(IGESData_IGESEntity)> members(const Handle(IGESData_IGESEntity)& theCurve)
{
  std::vector<Handle(IGESData_IGESEntity)> aList;
  if (const Handle(IGESGeom_CompositeCurve) aComposite = Handle(IGESGeom_CompositeCurve)::DownCast(theCurve))
    for (int i = 1; i <= aComposite->NbCurves(); ++i)
      aList.push_back(aComposite->Curve(i));
  else if (!theCurve.IsNull())
    aList.push_back(theCurve);
  return aList;
}

int countOf(const std::vector<Handle(IGESData_IGESEntity)>& theList, const int theType)
{
  return static_cast<int>(std::count_if(theList.begin(), theList.end(), [&](const Handle(IGESData_IGESEntity)& theE) {
    return theE->TypeNumber() == theType;
  }));
}
} // namespace

// A circle given as a rational B-spline of degree 2 with double knots is
// written as a circular arc where its edge goes without parameter curve,
// and is then no corner: a loop whose parameter curves outweigh its 3D
// curves is left to the reader's projection, which gives back the same
// face with its four edges.  With parameter curves, which follow the
// B-spline's parameter, the B-spline is kept.
TEST_F(BRepToIGES_Test, CircleAsRationalBSplineIsAnArcWithoutParameterCurves)
{
  const TopoDS_Face aLight = rationalCylinderPatch(false), aHeavy = rationalCylinderPatch(true);
  // The edges at v = 1 and 3 are no corner; an ellipse with the same
  // knots is one.
  int aNbCircles = 0;
  for (TopExp_Explorer anExp(aHeavy, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
    gp_Pnt             aStart, anEnd;
    if (BRepToIGES_BRWire::IsStraight(anEdge, aStart, anEnd))
      continue;
    ++aNbCircles;
    EXPECT_FALSE(BRepToIGES_BRWire::HasCorner(anEdge));
    EXPECT_FALSE(BRepToIGES_BRWire::HasCorner(TopoDS::Edge(anEdge.Reversed())));
  }
  EXPECT_EQ(aNbCircles, 2);
  const Handle(Geom_BSplineCurve) anEllipse = GeomConvert::CurveToBSplineCurve(
    new Geom_TrimmedCurve(new Geom_Ellipse(gp_Ax2(), 3.0, 2.0), 0.0, 2.5), Convert_TgtThetaOver2);
  ASSERT_GT(anEllipse->NbKnots(), 2);
  EXPECT_TRUE(BRepToIGES_BRWire::HasCorner(BRepLib_MakeEdge(anEllipse).Edge()));

  struct Case
  {
    const char* name;
    TopoDS_Face face;
    bool        hasCurve2d;
    int         arcs, bsplines; // among the model-space members
  };
  const Case aCases[] = {
    {"parameter curves as light as the 3D curves", aLight, true, 0, 4},
    {"parameter curves outweighing the 3D curves", aHeavy, false, 2, 2},
  };
  for (const Case& aCase : aCases)
  {
    BRepToIGES_BRWire                 aTool;
    Handle(IGESData_IGESEntity)       aCurve2d;
    const TopoDS_Wire                 aWire = TopoDS::Wire(TopoDS_Iterator(aCase.face).Value());
    const Handle(IGESData_IGESEntity) aCurve3d = aTool.TransferWire(aWire, aCase.face, aCurve2d, 1.0);
    EXPECT_EQ(!aCurve2d.IsNull(), aCase.hasCurve2d) << aCase.name;
    const std::vector<Handle(IGESData_IGESEntity)> aMembers = members(aCurve3d);
    EXPECT_EQ(aMembers.size(), 4u) << aCase.name;
    EXPECT_EQ(countOf(aMembers, 100), aCase.arcs) << aCase.name;
    EXPECT_EQ(countOf(aMembers, 126), aCase.bsplines) << aCase.name;
  }

  // Written in faces mode and read back: one face of four edges, the two
  // arcs on their circles, and the area of the patch.
  IGESControl_Controller::Init();
  const std::string aPath = (std::filesystem::temp_directory_path() / "brtoiges_rational_patch.igs").string();
  IGESControl_Writer aWriter("MM", 0);
  ASSERT_TRUE(aWriter.AddShape(aHeavy));
  ASSERT_TRUE(aWriter.Write(aPath.c_str()));
  IGESControl_Reader aReader;
  ASSERT_EQ(aReader.ReadFile(aPath.c_str()), IFSelect_RetDone);
  aReader.TransferRoots();
  const TopoDS_Shape aRead = aReader.OneShape();
  std::filesystem::remove(aPath);
  int aNbFaces = 0, aNbEdges = 0, aNbOnCircles = 0;
  for (TopExp_Explorer anExp(aRead, TopAbs_FACE); anExp.More(); anExp.Next())
    ++aNbFaces;
  for (TopExp_Explorer anExp(aRead, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    ++aNbEdges;
    double                   aF = 0.0, aL = 0.0;
    const Handle(Geom_Curve) aCurve = BRep_Tool::Curve(TopoDS::Edge(anExp.Current()), aF, aL);
    ASSERT_FALSE(aCurve.IsNull());
    const gp_Pnt aMid = aCurve->Value(0.5 * (aF + aL));
    if (std::abs(aMid.Z() - 1.0) > 1e-6 && std::abs(aMid.Z() - 3.0) > 1e-6)
      continue;
    ++aNbOnCircles;
    double aWorst = 0.0;
    for (int k = 0; k <= 16; ++k)
    {
      const gp_Pnt aP = aCurve->Value(aF + (aL - aF) * k / 16.0);
      aWorst          = std::max({aWorst, std::abs(std::hypot(aP.X(), aP.Y()) - 2.0), std::abs(aP.Z() - aMid.Z())});
    }
    EXPECT_LT(aWorst, 1e-7);
  }
  EXPECT_EQ(aNbFaces, 1);
  EXPECT_EQ(aNbEdges, 4);
  EXPECT_EQ(aNbOnCircles, 2);
  GProp_GProps aThere, aBack;
  BRepGProp::SurfaceProperties(aHeavy, aThere);
  BRepGProp::SurfaceProperties(aRead, aBack);
  EXPECT_NEAR(std::abs(aBack.Mass()), std::abs(aThere.Mass()), 1e-6 * std::abs(aThere.Mass()));
}

namespace
{
// The face of theSurface over the rectangle [theU0, theU1] x [theV0,
// theV1], marked natural or not as theFlag says (as a reader marks a face
// its file gives as the whole of its surface).
TopoDS_Face flaggedFace(const Handle(Geom_Surface)& theSurface, const double theU0, const double theU1,
                        const double theV0, const double theV1, const bool theFlag)
{
  const TopoDS_Face aFace = BRepLib_MakeFace(theSurface, theU0, theU1, theV0, theV1, 1e-7).Face();
  BRep_Builder().NaturalRestriction(aFace, theFlag);
  return aFace;
}
} // namespace

// A face of an unbounded surface marked natural goes without outer
// boundary where its wire runs along the sides of the surface as written,
// which is cut to the face's range where the surface runs to infinity: the
// whole turn of a cylinder or a cone between two heights (wire: two
// circles and the seam, wherever the seam lies, the face either way), not
// a part of the turn, nor a plane written as an unbounded plane entity; as
// a patch over the range, a plane is bounded by it.  Read back, every face
// has the area of the face written, in closed form, and its corners on the
// surface within the range.
TEST_F(BRepToIGES_Test, NaturalFaceOfAnUnboundedSurfaceIsWrittenWithoutOuterBoundary)
{
  const double                    aR = 2.5, aV0 = 1.0, aV1 = 7.0, aH = aV1 - aV0, aTurn = 2.0 * M_PI;
  const double                    anAngle = 0.3; // the cone's semi-angle
  const gp_Ax3                    aFrame(gp_Pnt(3, -2, 5), gp_Dir(1, 2, 2), gp_Dir(2, -1, 0));
  Handle(Geom_CylindricalSurface) aCylinder = new Geom_CylindricalSurface(aFrame, aR);
  Handle(Geom_ConicalSurface)     aCone     = new Geom_ConicalSurface(aFrame, anAngle, aR);
  Handle(Geom_Plane)              aPlane    = new Geom_Plane(aFrame);
  // The cone's mean radius over [aV0, aV1] times its slant height.
  const double aConeArea = aTurn * (aR + 0.5 * (aV0 + aV1) * std::sin(anAngle)) * aH;
  struct Case
  {
    const char*          name;
    Handle(Geom_Surface) surface;
    double               u0, u1;
    bool                 reversed, flag;
    int                  planeMode, outerType;
    double               area;
  };
  const Case aCases[] = {
    {"cylinder, whole turn, flagged", aCylinder, 0.0, aTurn, false, true, 0, 0, aTurn * aR * aH},
    {"cylinder, whole turn from 1, flagged", aCylinder, 1.0, 1.0 + aTurn, false, true, 0, 0, aTurn * aR * aH},
    {"cylinder, whole turn, reversed, flagged", aCylinder, 0.0, aTurn, true, true, 0, 0, aTurn * aR * aH},
    {"cylinder, whole turn, not flagged", aCylinder, 0.0, aTurn, false, false, 0, 1, aTurn * aR * aH},
    {"cylinder, part of the turn, flagged", aCylinder, 0.5, 4.0, false, true, 0, 1, 3.5 * aR * aH},
    {"cone, whole turn, flagged", aCone, 0.0, aTurn, false, true, 0, 0, aConeArea},
    {"plane entity, flagged", aPlane, -1.0, 3.0, false, true, 0, 1, 4.0 * aH},
    {"plane patch, flagged", aPlane, -1.0, 3.0, false, true, 1, 0, 4.0 * aH},
  };
  IGESControl_Controller::Init();
  const std::string aPath = (std::filesystem::temp_directory_path() / "brtoiges_natural_unbounded.igs").string();
  const gp_Vec      aX(aFrame.XDirection()), aY(aFrame.YDirection()), aZ(aFrame.Direction());
  for (const Case& aCase : aCases)
  {
    Interface_Static::SetIVal("write.iges.plane.mode", aCase.planeMode);
    TopoDS_Face aFace = flaggedFace(aCase.surface, aCase.u0, aCase.u1, aV0, aV1, aCase.flag);
    ASSERT_EQ(BRep_Tool::NaturalRestriction(aFace), aCase.flag) << aCase.name;
    if (aCase.reversed)
      aFace.Reverse();
    IGESControl_Writer aWriter("MM", 0);
    ASSERT_TRUE(aWriter.AddShape(aFace)) << aCase.name;
    // The written model's one trimmed surface.
    Handle(IGESGeom_TrimmedSurface) aTrimmed;
    for (int i = 1; i <= aWriter.Model()->NbEntities(); ++i)
      if (const Handle(IGESGeom_TrimmedSurface) anEntity =
            Handle(IGESGeom_TrimmedSurface)::DownCast(aWriter.Model()->Entity(i)))
      {
        EXPECT_TRUE(aTrimmed.IsNull()) << aCase.name;
        aTrimmed = anEntity;
      }
    ASSERT_FALSE(aTrimmed.IsNull()) << aCase.name;
    EXPECT_EQ(aTrimmed->OuterBoundaryType(), aCase.outerType) << aCase.name;
    EXPECT_EQ(aTrimmed->HasOuterContour(), aCase.outerType == 1) << aCase.name;
    EXPECT_EQ(aTrimmed->NbInnerContours(), 0) << aCase.name;
    const bool isPlane = aCase.surface == aPlane;
    EXPECT_EQ(aTrimmed->Surface()->TypeNumber(), isPlane ? (aCase.planeMode == 0 ? 108 : 128) : 120) << aCase.name;
    ASSERT_TRUE(aWriter.Write(aPath.c_str())) << aCase.name;

    IGESControl_Reader aReader;
    ASSERT_EQ(aReader.ReadFile(aPath.c_str()), IFSelect_RetDone) << aCase.name;
    aReader.TransferRoots();
    const TopoDS_Shape aRead = aReader.OneShape();
    int                aNbFaces = 0;
    for (TopExp_Explorer anExp(aRead, TopAbs_FACE); anExp.More(); anExp.Next())
      ++aNbFaces;
    EXPECT_EQ(aNbFaces, 1) << aCase.name;
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties(aRead, aProps);
    EXPECT_NEAR(std::abs(aProps.Mass()), aCase.area, 1e-6 * aCase.area) << aCase.name;
    // In the rectangle on the plane; on the cylinder or the cone, between
    // the two heights at the radius of the height.
    const double aSlope = aCase.surface == aCone ? anAngle : 0.0;
    for (TopExp_Explorer anExp(aRead, TopAbs_VERTEX); anExp.More(); anExp.Next())
    {
      const gp_Vec aP(aFrame.Location(), BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current())));
      if (isPlane)
      {
        EXPECT_NEAR(aP.Dot(aZ), 0.0, 1e-7) << aCase.name;
        EXPECT_GT(aP.Dot(aX), aCase.u0 - 1e-7) << aCase.name;
        EXPECT_LT(aP.Dot(aX), aCase.u1 + 1e-7) << aCase.name;
        EXPECT_GT(aP.Dot(aY), aV0 - 1e-7) << aCase.name;
        EXPECT_LT(aP.Dot(aY), aV1 + 1e-7) << aCase.name;
        continue;
      }
      const double aHeight = aP.Dot(aZ);
      EXPECT_GT(aHeight, aV0 * std::cos(aSlope) - 1e-7) << aCase.name;
      EXPECT_LT(aHeight, aV1 * std::cos(aSlope) + 1e-7) << aCase.name;
      EXPECT_NEAR((aP - aHeight * aZ).Magnitude(), aR + aHeight * std::tan(aSlope), 1e-7) << aCase.name;
    }
  }
  std::filesystem::remove(aPath);
}

// Faces of a tilted sphere and torus below, across and above v = 0, and of
// a revolution of an arc of a circle below its circle's angle 0, each
// written on a surface of revolution of a circular arc: every parameter
// curve of its contours lies in the range a reader gives the arc from its
// points (its start in [0, 2 pi)), not whole turns off, and its ends are
// the face's vertices on the surface that reader makes.
TEST_F(BRepToIGES_Test, CurvesOnArcRevolutionsLieInTheArcsRangeAsRead)
{
  const double             aPi = M_PI;
  using BRepToIGESTest::zoneFace;
  std::vector<TopoDS_Face> aFaces = {
    zoneFace(false, 0.5, 2.0, -1.0, -0.3), zoneFace(false, aPi, 2.0 * aPi, -0.5 * aPi, 0.0),
    zoneFace(false, 0.0, 2.0 * aPi, -0.6, 0.7), zoneFace(false, 0.5, 2.0, 0.2, 1.2),
    zoneFace(true, 0.5, 2.0, -0.5, 0.8), zoneFace(true, 0.0, 2.0 * aPi, -2.0, -0.5)};
  {
    // The meridian: the arc [-2.5, 1] of the circle of radius 1.5 centred
    // at (5, 2, 4), in the plane y = 2 of the axis through (1, 2, 3) along
    // Z that turns it.
    const Handle(Geom_Circle) aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(5, 2, 4), gp::DY().Reversed(), gp::DX()), 1.5);
    const Handle(Geom_SurfaceOfRevolution) aRevolution =
      new Geom_SurfaceOfRevolution(new Geom_TrimmedCurve(aCircle, -2.5, 1.0), gp_Ax1(gp_Pnt(1, 2, 3), gp::DZ()));
    aFaces.push_back(BRepLib_MakeFace(aRevolution, 0.5, 2.0, -1.0, -0.3, 1e-7).Face());
  }
  for (std::size_t i = 0; i < aFaces.size(); ++i)
  {
    BRepToIGES_BRShell                    aTool;
    const Handle(IGESGeom_TrimmedSurface) aTrimmed =
      Handle(IGESGeom_TrimmedSurface)::DownCast(aTool.TransferFace(aFaces[i]));
    ASSERT_FALSE(aTrimmed.IsNull()) << i;
    std::vector<Handle(IGESGeom_CurveOnSurface)> aContours;
    if (aTrimmed->HasOuterContour())
      aContours.push_back(aTrimmed->OuterContour());
    for (int k = 1; k <= aTrimmed->NbInnerContours(); ++k)
      aContours.push_back(aTrimmed->InnerContour(k));
    std::vector<Handle(IGESData_IGESEntity)> aCurves;
    for (const Handle(IGESGeom_CurveOnSurface)& aContour : aContours)
    {
      const Handle(IGESGeom_CompositeCurve) aComposite = Handle(IGESGeom_CompositeCurve)::DownCast(aContour->CurveUV());
      if (aComposite.IsNull())
        aCurves.push_back(aContour->CurveUV());
      else
        for (int k = 1; k <= aComposite->NbCurves(); ++k)
          aCurves.push_back(aComposite->Curve(k));
    }
    const BRepToIGESTest::RevolutionCurves aFigures =
      BRepToIGESTest::onRevolution(aTrimmed->Surface(), aCurves, aFaces[i]);
    EXPECT_GE(aFigures.myNbCurves, 3) << i;
    EXPECT_LT(aFigures.myBeyond, 1e-9) << i;
    EXPECT_LT(aFigures.myOff, 1e-7) << i;
  }
}
