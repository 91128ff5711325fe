// 2D curves, points and vectors written as IGES entities in the XY plane,
// never scaled, and the curves read back by the reader's curve tool.
#include <Geom2dToIGES_Geom2dCurve.hxx>
#include <Geom2dToIGES_Geom2dPoint.hxx>
#include <Geom2dToIGES_Geom2dVector.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <IGESGeom_CircularArc.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESToBRep_BasicCurve.hxx>
#include <gp_GTrsf.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Runs the 2D writing tools on small hand-checkable shapes and compares the entities' coordinates
// with the input values. Each test first gives its tool an inch model, so the tool's unit becomes
// 25.4 while the coordinates must stay as given. One arc also goes through the reader, which must
// return the same points in the same order.
const double THE_PI = 3.14159265358979323846;

Handle(IGESData_IGESModel) inchModel()
{
  Handle(IGESData_IGESModel) aModel   = new IGESData_IGESModel;
  // A local copy of the section, so the changed flag reaches the model only through
  // SetGlobalSection.
  IGESData_GlobalSection     aSection = aModel->GlobalSection();
  aSection.SetUnitFlag(1);
  aModel->SetGlobalSection(aSection);
  return aModel;
}
} // namespace

TEST(Geom2dToIGES, CurvesLieInTheXYPlaneUnscaled)
{
  Geom2dToIGES_Geom2dCurve aTool;
  EXPECT_DOUBLE_EQ(aTool.GetUnit(), 0.0);
  aTool.SetModel(inchModel());
  EXPECT_DOUBLE_EQ(aTool.GetUnit(), 25.4);

  // The segment (1, 2) -> (3, 4).
  Handle(Geom2d_Line) aLine = new Geom2d_Line(gp_Pnt2d(1, 2), gp_Dir2d(1, 1));
  // The line's direction is normalised to (1, 1) / sqrt(2), so the length 2 sqrt(2) adds 2 to each
  // coordinate: (1, 2) becomes (3, 4). Division by the unit would give about (0.118, 0.157).
  Handle(IGESGeom_Line) aSegment =
    Handle(IGESGeom_Line)::DownCast(aTool.Transfer2dCurve(aLine, 0.0, 2.0 * std::sqrt(2.0)));
  ASSERT_FALSE(aSegment.IsNull());
  EXPECT_TRUE(aSegment->StartPoint().IsEqual(gp_Pnt(1, 2, 0), 1e-14));
  EXPECT_TRUE(aSegment->EndPoint().IsEqual(gp_Pnt(3, 4, 0), 1e-14));

  // A full circle of radius 2 about (5, 0): centre at the origin of its
  // frame, a matrix that only translates by (5, 0, 0).
  Handle(Geom2d_Circle) aCircle = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(5, 0), gp_Dir2d(1, 0)), 2.0);
  Handle(IGESGeom_CircularArc) anArc =
    Handle(IGESGeom_CircularArc)::DownCast(aTool.Transfer2dCurve(aCircle, 0.0, 2 * THE_PI));
  ASSERT_FALSE(anArc.IsNull());
  EXPECT_NEAR(anArc->ZPlane(), 0.0, 1e-15);
  EXPECT_TRUE(anArc->Center().IsEqual(gp_Pnt2d(0, 0), 1e-14));
  EXPECT_TRUE(anArc->StartPoint().IsEqual(gp_Pnt2d(2, 0), 1e-14));
  ASSERT_TRUE(anArc->HasTransf());
  // The origin alone would show just the translation; (1, 1, 1) is also sensitive to scaling: 1 +
  // 5 = 6, the rest unchanged.
  gp_XYZ aP(1, 1, 1);
  anArc->Location().Transforms(aP);
  EXPECT_TRUE(aP.IsEqual(gp_XYZ(6, 1, 1), 1e-14));
  // Centred at the origin: no matrix.
  Handle(Geom2d_Circle) aCentred = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 2.0);
  EXPECT_FALSE(aTool.Transfer2dCurve(aCentred, 0.0, 1.0)->HasTransf());

  // A clockwise arc read back by the reader's 2D tool: the same points.
  Handle(Geom2d_Circle) aClockwise =
    new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(1, -1), gp_Dir2d(0, 1)), 3.0, Standard_False);
  Handle(Geom2d_Curve) aTrimmed = new Geom2d_TrimmedCurve(aClockwise, 0.5, 2.0);
  const Handle(IGESData_IGESEntity) anEntity = aTool.Transfer2dCurve(aTrimmed, 0.5, 2.0);
  IGESToBRep_BasicCurve             aReader;
  const Handle(Geom2d_Curve)        aRead = aReader.Transfer2dBasicCurve(anEntity);
  ASSERT_FALSE(aRead.IsNull());
  // Ends are compared in order, so an arc read back with its direction reversed fails although it
  // covers the same points.
  EXPECT_TRUE(aRead->Value(aRead->FirstParameter()).IsEqual(aClockwise->Value(0.5), 1e-12));
  EXPECT_TRUE(aRead->Value(aRead->LastParameter()).IsEqual(aClockwise->Value(2.0), 1e-12));
  // Matching ends would also fit the straight chord; 17 samples at distance 3 from the centre rule
  // that out.
  for (int k = 0; k <= 16; ++k)
  {
    const gp_Pnt2d aQ = aRead->Value(aRead->FirstParameter() + (aRead->LastParameter() - aRead->FirstParameter()) * k / 16);
    EXPECT_NEAR(aQ.Distance(gp_Pnt2d(1, -1)), 3.0, 1e-12);
  }

  EXPECT_TRUE(aTool.Transfer2dCurve(nullptr, 0, 1).IsNull());
  // Without a model the curve is still written.
  Geom2dToIGES_Geom2dCurve aBare;
  EXPECT_FALSE(aBare.Transfer2dCurve(aLine, 0.0, 1.0).IsNull());
}

TEST(Geom2dToIGES, PointsAndVectors)
{
  Geom2dToIGES_Geom2dPoint aPointTool;
  aPointTool.SetModel(inchModel());
  Handle(IGESGeom_Point) aPoint = aPointTool.Transfer2dPoint(Handle(Geom2d_CartesianPoint)(new Geom2d_CartesianPoint(1.5, -2)));
  // Zero tolerance demands exact equality; 1.5 and -2 have exact binary values.
  EXPECT_TRUE(aPoint->Value().IsEqual(gp_Pnt(1.5, -2, 0), 0.0));
  EXPECT_EQ(aPoint->TypeNumber(), 116);
  // A null point gives an entity of type 0, unlike a null curve, which gives a null handle.
  EXPECT_EQ(aPointTool.Transfer2dPoint(Handle(Geom2d_Point)())->TypeNumber(), 0);

  Geom2dToIGES_Geom2dVector aVectorTool(aPointTool);
  EXPECT_DOUBLE_EQ(aVectorTool.GetUnit(), 25.4);
  Handle(Geom2d_Vector) aVector = new Geom2d_VectorWithMagnitude(3, 4);
  // The magnitude is dropped: (3, 4) has length 5, giving (0.6, 0.8).
  EXPECT_TRUE(aVectorTool.Transfer2dVector(aVector)->Value().XYZ().IsEqual(gp_XYZ(0.6, 0.8, 0), 1e-15));
  EXPECT_TRUE(
    aVectorTool.Transfer2dVector(Handle(Geom2d_Direction)(new Geom2d_Direction(0, 1)))->Value().XYZ().IsEqual(gp_XYZ(0, 1, 0), 1e-15));
  // The handle's static type selects the overload: a null Geom2d_Vector gives a null handle, the
  // two concrete types below an entity of type 0.
  EXPECT_TRUE(aVectorTool.Transfer2dVector(Handle(Geom2d_Vector)()).IsNull());
  EXPECT_EQ(aVectorTool.Transfer2dVector(Handle(Geom2d_Direction)())->TypeNumber(), 0);
  EXPECT_EQ(aVectorTool.Transfer2dVector(Handle(Geom2d_VectorWithMagnitude)())->TypeNumber(), 0);
}
