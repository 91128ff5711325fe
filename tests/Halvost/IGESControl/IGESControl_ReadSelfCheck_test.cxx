// The translation measures its own result: what its healing could not
// mend is reported on the entities, with the defect and its figures.
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <Interface_Check.hxx>
#include <ShapeAnalysis_ShapeValidity.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_WorkSession.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
const std::string THE_DIR = QVR_TEST_DATA_DIR "/iges/healing/";

// (key, text) of every warning the transfer left on the entities.
std::vector<std::pair<std::string, std::string>> warnings(const Handle(Transfer_TransientProcess)& theTP)
{
  std::vector<std::pair<std::string, std::string>> aList;
  for (int i = 1; i <= theTP->NbMapped(); ++i)
  {
    const Handle(Interface_Check) aCheck = theTP->Check(theTP->Mapped(i));
    for (int k = 1; !aCheck.IsNull() && k <= aCheck->NbWarnings(); ++k)
      aList.emplace_back(aCheck->CWarning(k, Standard_False), aCheck->CWarning(k, Standard_True));
  }
  return aList;
}

// Whether theKey is one of the keys of the defects left after healing.
bool isDefectKey(const std::string& theKey)
{
  for (int i = 10; i <= 24; ++i)
    if (theKey == "ShapeProcess_" + std::to_string(i))
      return true;
  return false;
}
} // namespace

// The box 10 x 20 x 30 of a B-rep solid whose edge from (0, 0, 0) to
// (10, 0, 0), shared by the side y = 0 and the bottom z = 0, has its 3D
// curve moved to y = z = -2: 2 from the planes of both faces.  No fit can
// bring the side's parameter curve within the maximal tolerance 1 of the
// 3D curve; the projection puts it on the side's plane, and the 3D curve is
// rebuilt from it, 2 from the bottom's plane, beyond the maximal tolerance:
// the bottom keeps no parameter curve for the edge.  The edge is reported
// with the figure of the face it misses, its 3D curve 2 from that face's
// surface.  The same box without the moved curve reports nothing.
TEST(IGESControl_ReadSelfCheck, AnEdgeThatCannotBeMendedIsReportedWithItsFigures)
{
  IGESControl_Controller::Init();
  {
    IGESControl_Reader aReader;
    ASSERT_EQ(aReader.ReadFile((THE_DIR + "tolerance_brep_box.igs").c_str()), IFSelect_RetDone);
    aReader.TransferRoots();
    for (const auto& aWarning : warnings(aReader.WS()->MapReader()))
      EXPECT_FALSE(isDefectKey(aWarning.first)) << aWarning.second;
    ShapeAnalysis_ShapeValidity aCheck;
    aCheck.Perform(aReader.OneShape());
    EXPECT_EQ(aCheck.Result().Failing(), 0u) << aCheck.Result().Line();
  }

  IGESControl_Reader aReader;
  ASSERT_EQ(aReader.ReadFile((THE_DIR + "validate_edge_off_both_faces.igs").c_str()), IFSelect_RetDone);
  aReader.TransferRoots();
  const TopoDS_Shape aShape = aReader.OneShape();
  ASSERT_FALSE(aShape.IsNull());
  // The edge's curve on the face that has one lies 2 off the 3D curve at
  // its ends too: the loop stays open in the parameter space there, which
  // the maximal tolerance forbids closing, and is reported as well.
  std::vector<std::string> aDefects;
  int                      aNbOpen = 0;
  for (const auto& aWarning : warnings(aReader.WS()->MapReader()))
    if (aWarning.first == "ShapeProcess_24")
      ++aNbOpen;
    else if (isDefectKey(aWarning.first))
      aDefects.push_back(aWarning.second);
  EXPECT_GE(aNbOpen, 1);
  std::sort(aDefects.begin(), aDefects.end());
  const std::string aHead = "Edge : it has no parameter curve on one of its faces (its 3D curve lies ";
  const std::string aTail = " from that face's surface)";
  ASSERT_EQ(aDefects.size(), 1u);
  const std::string& aText = aDefects.front();
  ASSERT_TRUE(aText.size() > aHead.size() + aTail.size() && aText.compare(0, aHead.size(), aHead) == 0
              && aText.compare(aText.size() - aTail.size(), aTail.size(), aTail) == 0)
    << aText;
  EXPECT_NEAR(std::stod(aText.substr(aHead.size(), aText.size() - aHead.size() - aTail.size())), 2.0, 1e-9) << aText;

  // The shape says the same: one use of an edge without a parameter curve,
  // on a face whose surface lies 2 from the edge's 3D curve.
  ShapeAnalysis_ShapeValidity aCheck;
  aCheck.Perform(aShape);
  EXPECT_EQ(aCheck.Result().Failing(),
            unsigned(ShapeAnalysis_ShapeValidity::ParameterCurves | ShapeAnalysis_ShapeValidity::ParameterGaps));
  int aNbMissing = 0;
  for (const ShapeAnalysis_ShapeValidity::Defect& aDefect : aCheck.Defects())
    if (aDefect.What == ShapeAnalysis_ShapeValidity::ParameterCurves)
    {
      ++aNbMissing;
      EXPECT_NEAR(aDefect.Distance, 2.0, 1e-9);
    }
  EXPECT_EQ(aNbMissing, 1);
}
