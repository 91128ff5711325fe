// Parameter records whose data reach column 65, where the format keeps a
// blank before the directory pointer: some writers put their last delimiter
// there.  The file holds two bare B-spline surfaces (a bilinear square of
// side 10 in z = 0 and a biquadratic dome over [20, 40] x [0, 20]) whose
// full parameter lines all end with a delimiter in column 65.
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESGeom_BSplineSurface.hxx>
#include <Interface_Check.hxx>
#include <Interface_ReportEntity.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
std::string fileName()
{
  return std::string(QVR_TEST_DATA_DIR) + "/iges/healing/column65_bspline_surfaces.igs";
}

bool hasMessage(const Handle(Interface_Check)& theCheck, const std::string& theText, const bool theFail)
{
  if (theCheck.IsNull())
    return false;
  const Standard_Integer aNb = theFail ? theCheck->NbFails() : theCheck->NbWarnings();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const std::string aMsg = theFail ? theCheck->CFail(i) : theCheck->CWarning(i);
    if (aMsg.find(theText) != std::string::npos)
      return true;
  }
  return false;
}
} // namespace

TEST(IGESFile_Column65, DataInColumn65AreReadWithAWarningAndGiveFaces)
{
  Message::DefaultMessenger()->SetPrinter(Handle(Message_Printer)());
  IGESControl_Reader aReader;
  ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile(fileName().c_str()));
  const Handle(IGESData_IGESModel) aModel = aReader.IGESModel();
  ASSERT_EQ(2, aModel->NbEntities());

  // Each surface is read whole, its entity warned once of the wide data,
  // with no fail.
  for (Standard_Integer aNum = 1; aNum <= 2; ++aNum)
  {
    const Handle(IGESGeom_BSplineSurface) aSurf = Handle(IGESGeom_BSplineSurface)::DownCast(aModel->Entity(aNum));
    ASSERT_FALSE(aSurf.IsNull()) << aNum;
    const Handle(Interface_ReportEntity) aReport = aModel->ReportEntity(aNum);
    ASSERT_FALSE(aReport.IsNull()) << aNum;
    const Handle(Interface_Check)& aCheck = aReport->Check();
    EXPECT_EQ(0, aCheck->NbFails()) << aNum << ": " << (aCheck->NbFails() > 0 ? aCheck->CFail(1) : "");
    EXPECT_TRUE(hasMessage(aCheck, "column 65", false)) << aNum;
    EXPECT_EQ(1, aCheck->NbWarnings()) << aNum;
    // The end parameters, the last ones of the entity, and the last pole.
    EXPECT_EQ(0.0, aSurf->UMin());
    EXPECT_EQ(1.0, aSurf->UMax());
    EXPECT_EQ(0.0, aSurf->VMin());
    EXPECT_EQ(1.0, aSurf->VMax());
    const Standard_Integer aLast = aSurf->UpperIndexU();
    EXPECT_EQ(aNum == 1 ? 1 : 2, aLast);
    const gp_Pnt aCorner = aSurf->Pole(aLast, aSurf->UpperIndexV());
    EXPECT_EQ(aNum == 1 ? 10.0 : 40.0, aCorner.X());
    EXPECT_EQ(aNum == 1 ? 10.0 : 20.0, aCorner.Y());
  }
  // The pole in the middle of the dome, read across a column-65 delimiter.
  const Handle(IGESGeom_BSplineSurface) aDome = Handle(IGESGeom_BSplineSurface)::DownCast(aModel->Entity(2));
  EXPECT_EQ(5.0, aDome->Pole(1, 1).Z());
  EXPECT_EQ(30.0, aDome->Pole(1, 1).X());

  // Both surfaces translate into faces: the square has area 100.
  aReader.TransferRoots();
  TopTools_IndexedMapOfShape aFaces;
  TopExp::MapShapes(aReader.OneShape(), TopAbs_FACE, aFaces);
  ASSERT_EQ(2, aFaces.Extent());
  double anAreas[2];
  for (int i = 0; i < 2; ++i)
  {
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties(aFaces(i + 1), aProps);
    anAreas[i] = aProps.Mass();
  }
  // The square's area is 100; the dome z = 20 u(1 - u) v(1 - v) over the
  // square of side 20 (x = 20 + 20 u, y = 20 v) has the area of the
  // integral of sqrt(1 + zx^2 + zy^2), 404.411043 by a midpoint rule of
  // 2000 x 2000 cells.
  const double aSquare   = std::min(anAreas[0], anAreas[1]);
  const double aDomeArea = std::max(anAreas[0], anAreas[1]);
  EXPECT_NEAR(100.0, aSquare, 1e-9);
  EXPECT_NEAR(404.411043, aDomeArea, 1e-4);
}
