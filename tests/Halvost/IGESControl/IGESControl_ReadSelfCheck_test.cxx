// The translation measures its own result: what its healing could not
// mend is reported on the entities, with the defect and its figures.
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <Interface_Check.hxx>
#include <ShapeAnalysis_ShapeValidity.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_WorkSession.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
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
// curve moved to y = z = -2: 2 from the planes of both faces, beyond the
// maximal tolerance 1.  The file's parameter curve on the side, 2 from the
// 3D curve, is dropped as read; each face then gets the projection of the
// 3D curve on its surface, the line 2 from it (no face is left without
// area), with a warning giving that distance and the maximal tolerance.
// The edge's tolerance cannot cover 2: it is held at 1, and the edge is
// reported on both faces with its figures (its parameter curves 2 from its
// 3D curve, the 3D curve 2 from the surfaces).  The same box without the
// moved curve reports nothing.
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
  // The parameter curves lie 2 off the 3D curve at its ends too: the loops
  // stay open in the parameter space there, which the maximal tolerance
  // forbids closing, and are reported as well.
  std::vector<std::string> aDefects, aBeyond;
  int                      aNbOpen = 0;
  for (const auto& aWarning : warnings(aReader.WS()->MapReader()))
    if (aWarning.first == "ShapeProcess_24")
      ++aNbOpen;
    else if (aWarning.first == "ShapeProcess_25")
      aBeyond.push_back(aWarning.second);
    else if (isDefectKey(aWarning.first))
      aDefects.push_back(aWarning.second);
  EXPECT_GE(aNbOpen, 1);

  // The figures of a warning, in the order of the text (the "3D" of its
  // words left out).
  const auto figures = [](const std::string& theText) {
    const std::string   aText = std::regex_replace(theText, std::regex("3D"), "");
    std::vector<double> aList;
    const std::regex    aNumber("[0-9]+(\\.[0-9]+)?(e[-+]?[0-9]+)?");
    for (std::sregex_iterator anIt(aText.begin(), aText.end(), aNumber), anEnd; anIt != anEnd; ++anIt)
      aList.push_back(std::stod(anIt->str()));
    return aList;
  };
  // One for each face: the 3D curve 2 from its surface, the maximal
  // tolerance 1.
  ASSERT_EQ(aBeyond.size(), 2u);
  for (const std::string& aText : aBeyond)
  {
    const std::vector<double> aFigures = figures(aText);
    ASSERT_EQ(aFigures.size(), 2u) << aText;
    EXPECT_NEAR(aFigures[0], 2.0, 1e-9) << aText;
    EXPECT_NEAR(aFigures[1], 1.0, 1e-12) << aText;
  }
  // Left after healing, on each face: "Edge : its parameter curve lies 2
  // from its 3D curve, above its tolerance 1 (the 3D curve lies 2 from the
  // surface)".
  const std::string aHead = "Edge : its parameter curve lies ";
  ASSERT_EQ(aDefects.size(), 2u);
  for (const std::string& aText : aDefects)
  {
    ASSERT_EQ(aText.compare(0, aHead.size(), aHead), 0) << aText;
    const std::vector<double> aFigures = figures(aText);
    ASSERT_EQ(aFigures.size(), 3u) << aText;
    EXPECT_NEAR(aFigures[0], 2.0, 1e-6) << aText;
    EXPECT_NEAR(aFigures[1], 1.0, 1e-12) << aText;
    EXPECT_NEAR(aFigures[2], 2.0, 1e-6) << aText;
  }

  // The shape says the same: every use of an edge has its parameter curve,
  // and the edge's two lie 2 from its 3D curve, the 3D curve 2 from both
  // surfaces.
  for (TopExp_Explorer aF(aShape, TopAbs_FACE); aF.More(); aF.Next())
    for (TopExp_Explorer anE(aF.Current(), TopAbs_EDGE); anE.More(); anE.Next())
    {
      Standard_Real aFirst = 0.0, aLast = 0.0;
      EXPECT_FALSE(
        BRep_Tool::CurveOnSurface(TopoDS::Edge(anE.Current()), TopoDS::Face(aF.Current()), aFirst, aLast).IsNull());
    }
  ShapeAnalysis_ShapeValidity aCheck;
  aCheck.Perform(aShape);
  EXPECT_EQ(aCheck.Result().Failing(),
            unsigned(ShapeAnalysis_ShapeValidity::SameParameter | ShapeAnalysis_ShapeValidity::ParameterGaps));
  int aNbOff = 0;
  for (const ShapeAnalysis_ShapeValidity::Defect& aDefect : aCheck.Defects())
    if (aDefect.What == ShapeAnalysis_ShapeValidity::SameParameter)
    {
      ++aNbOff;
      EXPECT_NEAR(aDefect.Figure, 2.0, 1e-6);
      EXPECT_NEAR(aDefect.Tolerance, 1.0, 1e-12);
      EXPECT_NEAR(aDefect.Distance, 2.0, 1e-6);
    }
  EXPECT_EQ(aNbOff, 2);
}
