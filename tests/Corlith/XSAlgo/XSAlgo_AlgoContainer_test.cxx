// The framework's shape processing: which shapes it runs on, where it finds
// its resource, and where the merge records what the processing reported.
#include "../../Mendora/MendoraShapeChecks.hxx"
#include "../../Mendora/MendoraTestShapes.hxx"

#include <Interface_Check.hxx>
#include <ShapeProcess_Context.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TopoDS_Compound.hxx>
#include <TransferBRep_ShapeBinder.hxx>
#include <XSAlgo.hxx>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

using namespace MendoraTestShapes;

namespace
{
// A unit square face whose four joints each open by 1e-3.
TopoDS_Face openSquare()
{
  const double aG = 1.0e-3;
  BRep_Builder aB;
  TopoDS_Wire  aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, edge(vertex(aG, 0), vertex(1, 0)));
  aB.Add(aWire, edge(vertex(1, aG), vertex(1, 1)));
  aB.Add(aWire, edge(vertex(1 - aG, 1), vertex(0, 1)));
  aB.Add(aWire, edge(vertex(0, 1 - aG), vertex(0, 0)));
  TopoDS_Face aFace = planeFace();
  aB.Add(aFace, aWire);
  return aFace;
}

class ResourceFile
{
public:
  explicit ResourceFile(const std::string& theText)
      : myName("/tmp/qvr_xsalgo_" + std::to_string(::getpid()) + "_resource")
  {
    std::ofstream(myName) << theText;
  }
  ~ResourceFile() { std::remove(myName.c_str()); }
  const char* Name() const { return myName.c_str(); }

private:
  std::string myName;
};

std::vector<std::string> warningKeys(const Handle(Standard_Transient)& theInfo)
{
  std::vector<std::string> aKeys;
  if (const Handle(ShapeProcess_Context) aContext = Handle(ShapeProcess_Context)::DownCast(theInfo))
    for (const ShapeProcess_Context::Warning& aWarning : aContext->Warnings())
      aKeys.emplace_back(aWarning.Message.Key().ToCString());
  return aKeys;
}
} // namespace

TEST(XSAlgo_AlgoContainer, ProcessShapeRunsTheNamedSequenceOnShapesWithFaces)
{
  const Handle(XSAlgo_AlgoContainer) anAlgo = XSAlgo::AlgoContainer();
  const ResourceFile aResource("S.exec.op : FixWireConnected\nS.FixWireConnected.Tolerance : MaxTolerance\n");
  Handle(Standard_Transient) anInfo = new TColStd_HArray1OfReal(1, 1);

  // Without faces: given back untouched, no information.
  const TopoDS_Edge anEdge = edge(vertex(0, 0), vertex(1, 0));
  EXPECT_TRUE(anAlgo->ProcessShape(anEdge, 1e-7, 0.01, aResource.Name(), "S", anInfo, nullptr).IsEqual(anEdge));
  EXPECT_TRUE(anInfo.IsNull());

  // A resource named by its path (the names are not static parameters, so
  // they are the values themselves): the very face, its joints shared.
  const TopoDS_Face aFace = openSquare();
  EXPECT_TRUE(anAlgo->ProcessShape(aFace, 1e-7, 0.01, aResource.Name(), "S", anInfo, nullptr).IsEqual(aFace));
  ASSERT_FALSE(Handle(ShapeProcess_Context)::DownCast(anInfo).IsNull());
  EXPECT_TRUE(warningKeys(anInfo).empty());
  EXPECT_EQ(MendoraShapeChecks::Measure(aFace).sharedJoints, 4);

  // A maximal tolerance below the gaps: they stay open and are reported.
  const TopoDS_Face aTight = openSquare();
  anAlgo->ProcessShape(aTight, 1e-7, 1.0e-4, aResource.Name(), "S", anInfo, nullptr);
  EXPECT_EQ(warningKeys(anInfo), std::vector<std::string>{"ShapeProcess_4"});
  EXPECT_EQ(MendoraShapeChecks::Measure(aTight).sharedJoints, 0);

  // No such resource: the face as it was, with a warning.
  const TopoDS_Face aLeft = openSquare();
  EXPECT_TRUE(anAlgo->ProcessShape(aLeft, 1e-7, 0.01, "/nonexistent/IGES", "S", anInfo, nullptr).IsEqual(aLeft));
  EXPECT_EQ(warningKeys(anInfo), std::vector<std::string>{"ShapeProcess_1"});
  EXPECT_EQ(MendoraShapeChecks::Measure(aLeft).sharedJoints, 0);
}

TEST(XSAlgo_AlgoContainer, MergeRecordsEachWarningOnTheEntityThatGaveTheShape)
{
  const Handle(Transfer_TransientProcess) aTP = new Transfer_TransientProcess();
  const Handle(Standard_Transient)        aBefore = new TColStd_HArray1OfReal(1, 1);
  const Handle(Standard_Transient)        aFaceEnt = new TColStd_HArray1OfReal(1, 1);
  const Handle(Standard_Transient)        aGroupEnt = new TColStd_HArray1OfReal(1, 1);
  const Handle(Standard_Transient)        aLastEnt = new TColStd_HArray1OfReal(1, 1);
  const TopoDS_Face aF1 = planeFace(), aF2 = planeFace(), aF3 = planeFace();
  TopoDS_Compound   aGroup;
  BRep_Builder().MakeCompound(aGroup);
  BRep_Builder().Add(aGroup, aF2);

  // The face mapped before the translation is not looked at; the face is
  // bound without the location the processed shape gave it.
  aTP->Bind(aBefore, new TransferBRep_ShapeBinder(aF1));
  const Standard_Integer aStart = aTP->NbMapped();
  aTP->Bind(aFaceEnt, new TransferBRep_ShapeBinder(aF1));
  aTP->Bind(aGroupEnt, new TransferBRep_ShapeBinder(aGroup));
  aTP->Bind(aLastEnt, new TransferBRep_ShapeBinder(vertex(0, 0)));

  const Handle(ShapeProcess_Context) anInfo = new ShapeProcess_Context();
  gp_Trsf                            aMove;
  aMove.SetTranslation(gp_Vec(0, 0, 1));
  anInfo->AddWarning(aF1.Moved(TopLoc_Location(aMove)), Message_Msg("ShapeProcess_4"));
  anInfo->AddWarning(aF2, Message_Msg("ShapeProcess_5"));
  anInfo->AddWarning(aF3, Message_Msg("ShapeProcess_6"));
  XSAlgo::AlgoContainer()->MergeTransferInfo(aTP, anInfo, aStart);

  const auto keysOf = [&](const Handle(Standard_Transient)& theEnt) {
    std::vector<std::string>      aKeys;
    const Handle(Interface_Check) aCheck = aTP->Check(theEnt);
    for (int i = 1; !aCheck.IsNull() && i <= aCheck->NbWarnings(); ++i)
      aKeys.emplace_back(aCheck->CWarning(i, Standard_False));
    return aKeys;
  };
  EXPECT_TRUE(keysOf(aBefore).empty());
  EXPECT_EQ(keysOf(aFaceEnt), std::vector<std::string>{"ShapeProcess_4"});
  EXPECT_EQ(keysOf(aGroupEnt), std::vector<std::string>{"ShapeProcess_5"});
  // A shape no result holds: on the last entity mapped.
  EXPECT_EQ(keysOf(aLastEnt), std::vector<std::string>{"ShapeProcess_6"});
}
