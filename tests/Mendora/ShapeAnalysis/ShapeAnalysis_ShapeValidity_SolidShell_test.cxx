// The closure of a solid's shell: a solid must be bounded by a closed
// shell whether or not its shell carries the closed flag.  The unit cube
// less its top face, in a solid, has the top's four edges free; the whole
// cube in a solid, flagged or not, is sound; the open shell alone is no
// solid and is not judged.
#include "../MendoraTestShapes.hxx"

#include <ShapeAnalysis_ShapeValidity.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Solid.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Validity = ShapeAnalysis_ShapeValidity;
using MendoraTestShapes::compoundOf;
using MendoraTestShapes::CubeShell;
using MendoraTestShapes::solidOf;
} // namespace

TEST(ShapeAnalysis_ShapeValidity, ASolidWhoseShellIsNotClosedIsReported)
{
  // The top face (z = 1) is the sixth of the cube; a reader gives the shell
  // left without it unflagged.
  constexpr int THE_TOP = 5;
  struct Case
  {
    std::string  name;
    TopoDS_Shape shape;
    TopoDS_Shell shell;
    int          freeEdges; // -1: the shell is not judged
  };
  std::vector<Case> aCases;
  {
    const CubeShell aCube;
    aCases.push_back({"whole cube, flagged closed, in a solid", solidOf(aCube.myShell), aCube.myShell, 0});
  }
  {
    CubeShell aCube;
    aCube.myShell.Closed(Standard_False);
    aCases.push_back({"whole cube, not flagged, in a solid", solidOf(aCube.myShell), aCube.myShell, 0});
  }
  {
    CubeShell aCube(THE_TOP);
    aCube.myShell.Closed(Standard_False);
    aCases.push_back({"cube less its top, in a solid", solidOf(aCube.myShell), aCube.myShell, 4});
    aCases.push_back(
      {"cube less its top, in a solid in a compound", compoundOf(solidOf(aCube.myShell)), aCube.myShell, 4});
    aCases.push_back({"cube less its top, alone", aCube.myShell, aCube.myShell, -1});
  }
  for (const Case& aCase : aCases)
  {
    Validity aCheck;
    aCheck.Perform(aCase.shape);
    EXPECT_EQ(aCheck.Result().faces, aCase.freeEdges != 0 ? 5 : 6) << aCase.name;
    EXPECT_EQ(aCheck.Result().closedShells, aCase.freeEdges < 0 ? 0 : 1) << aCase.name;
    if (aCase.freeEdges <= 0)
    {
      EXPECT_EQ(aCheck.Result().Failing(), 0u) << aCase.name << ": " << aCheck.Result().Line();
      continue;
    }
    EXPECT_EQ(aCheck.Result().Failing(), unsigned(Validity::ShellClosure)) << aCase.name << ": "
                                                                            << aCheck.Result().Line();
    EXPECT_EQ(aCheck.Result().freeEdges, aCase.freeEdges) << aCase.name;
    ASSERT_EQ(aCheck.Defects().size(), 1u) << aCase.name;
    const Validity::Defect& aDefect = aCheck.Defects().front();
    EXPECT_EQ(aDefect.What, Validity::ShellClosure) << aCase.name;
    EXPECT_TRUE(aDefect.Shape.IsSame(aCase.shell)) << aCase.name;
    EXPECT_TRUE(aDefect.Face.IsNull()) << aCase.name;
    EXPECT_EQ(aDefect.Index, aCase.freeEdges) << aCase.name;
    EXPECT_EQ(aDefect.Figure, 0.0) << aCase.name;
  }
}

// A shell a solid holds internal (a sheet inside it) bounds no volume: its
// free edges are no fault of the solid, whose outer shell alone is judged.
TEST(ShapeAnalysis_ShapeValidity, AnInternalShellOfASolidIsNotJudgedForClosure)
{
  const CubeShell aCube;
  CubeShell       aSheet(5);
  aSheet.myShell.Closed(Standard_False);
  TopoDS_Solid aSolid = solidOf(aCube.myShell);
  BRep_Builder().Add(aSolid, aSheet.myShell.Oriented(TopAbs_INTERNAL));
  Validity aCheck;
  aCheck.Perform(aSolid);
  EXPECT_EQ(aCheck.Result().closedShells, 1);
  EXPECT_EQ(aCheck.Result().Failing(), 0u) << aCheck.Result().Line();
}
