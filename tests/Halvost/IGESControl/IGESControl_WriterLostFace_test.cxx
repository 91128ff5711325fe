// A box whose top face cannot be written (a parameter curve of it raises
// when evaluated), written in each mode: the user hears of the face left
// out through the messenger, and in B-rep mode the shell that lost it is
// written as the open shell it is, in no solid.  Running out of memory there
// is no face left out: it goes on to the caller.
#include "../BRepToIGES/BRepToIGES_TestShapes.hxx"
#include "IGESControl_TestTools.hxx"

#include <BRepToIGESBRep_Entity.hxx>
#include <BRepToIGES_BREntity.hxx>
#include <BRep_Builder.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESData_IGESModel.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{
using IGESControlTest::StaticValue;
using IGESControlTest::TempFile;

// Keeps the lines a messenger sends, with their gravity.
class Recorder : public Message_Printer
{
public:
  void Send(const TCollection_ExtendedString& theText, const Message_Gravity theGravity,
            const Standard_Boolean theEndOfLine) const override
  {
    myLine += TCollection_AsciiString(theText).ToCString();
    if (theEndOfLine)
    {
      myLines.emplace_back(theGravity, myLine);
      myLine.clear();
    }
  }
  mutable std::vector<std::pair<Message_Gravity, std::string>> myLines;

private:
  mutable std::string myLine;
};

// Records what the default messenger sends for the life of the object.
class Recording
{
public:
  Recording() : mySaved(Message::DefaultMessenger()->Printer()), myRecorder(new Recorder)
  {
    Message::DefaultMessenger()->SetPrinter(myRecorder);
  }
  ~Recording() { Message::DefaultMessenger()->SetPrinter(mySaved); }
  Recording(const Recording&)            = delete;
  Recording& operator=(const Recording&) = delete;
  const std::vector<std::pair<Message_Gravity, std::string>>& Lines() const { return myRecorder->myLines; }

private:
  Handle(Message_Printer)   mySaved;
  Standard_Handle<Recorder> myRecorder;
};

// A parameter curve whose evaluation runs out of memory at its first point
// (the writer's first use of it), the others raising as the base does.
class CurveOutOfMemory2d : public BRepToIGESTest::UnevaluableCurve2d
{
public:
  void D0(const Standard_Real, gp_Pnt2d&) const override { throw Standard_OutOfMemory("no memory for the curve"); }
  Handle(Geom2d_Geometry) Copy() const override { return new CurveOutOfMemory2d; }
};

// The box 10 x 20 x 30 whose top face, the sixth and last one, has for one
// of its edges theCurve2d for parameter curve.
TopoDS_Solid boxWithTopCurve(const Handle(Geom2d_Curve)& theCurve2d)
{
  const TopoDS_Solid         aBox = BRepToIGESTest::box(10, 20, 30);
  TopTools_IndexedMapOfShape aFaces;
  TopExp::MapShapes(aBox, TopAbs_FACE, aFaces);
  const TopoDS_Face aTop = TopoDS::Face(aFaces(6));
  const TopoDS_Edge anEdge = TopoDS::Edge(TopExp_Explorer(aTop, TopAbs_EDGE).Current());
  BRep_Builder().UpdateEdge(anEdge, theCurve2d, aTop, 1.0e-7);
  return aBox;
}

TopoDS_Solid boxWithAnUnwritableTop()
{
  return boxWithTopCurve(new BRepToIGESTest::UnevaluableCurve2d);
}

// The number of entities of each type (and form, as type * 100 + form) in
// theModel.
std::map<int, int> typeCounts(const Handle(IGESData_IGESModel)& theModel)
{
  std::map<int, int> aCounts;
  for (int i = 1; i <= theModel->NbEntities(); ++i)
  {
    const Handle(IGESData_IGESEntity) anEntity = theModel->Entity(i);
    ++aCounts[anEntity->TypeNumber()];
    ++aCounts[anEntity->TypeNumber() * 100 + anEntity->FormNumber()];
  }
  return aCounts;
}

int facesOf(const TopoDS_Shape& theShape)
{
  TopTools_IndexedMapOfShape aFaces;
  TopExp::MapShapes(theShape, TopAbs_FACE, aFaces);
  return aFaces.Extent();
}
} // namespace

TEST(IGESControl_WriterLostFace, TheUserHearsOfTheFaceAndTheShellIsWrittenOpen)
{
  IGESControl_Controller::Init();
  const TopoDS_Solid aBox     = boxWithAnUnwritableTop();
  const std::string  aFaceOut = "IGES writer : face 6 of the shape not written, "
                                "Standard_Failure: the curve cannot be evaluated";
  for (const int aMode : {0, 1})
    for (const bool isWithCurves : {true, false})
    {
      const std::string aLabel = std::string(aMode == 0 ? "faces" : "B-rep") + " mode, "
                               + (isWithCurves ? "with" : "without") + " parameter curves";
      const StaticValue  aCurves("write.surfacecurve.mode", isWithCurves ? "1" : "0");
      TempFile           aFile;
      IGESControl_Writer aWriter("MM", aMode);
      std::vector<std::pair<Message_Gravity, std::string>> aLines;
      {
        const Recording aRecording;
        ASSERT_TRUE(aWriter.AddShape(aBox)) << aLabel;
        ASSERT_TRUE(aWriter.Write(aFile.Name())) << aLabel;
        aLines = aRecording.Lines();
      }
      std::vector<std::pair<Message_Gravity, std::string>> anExpected = {{Message_Fail, aFaceOut}};
      if (aMode == 1)
      {
        anExpected.emplace_back(Message_Warning,
                                "IGES writer : shell 1 of the shape : 1 face not written: the shell is written open");
        anExpected.emplace_back(Message_Warning, "IGES writer : solid 1 of the shape : a shell not written whole: "
                                                 "the solid is written as its shells");
      }
      EXPECT_EQ(aLines, anExpected) << aLabel;

      // Faces mode writes five trimmed surfaces; B-rep mode five faces in
      // one open shell (form 2) and no solid.
      const std::map<int, int> aCounts = typeCounts(aWriter.Model());
      const auto               count   = [&](const int theKey) {
        const auto anIt = aCounts.find(theKey);
        return anIt == aCounts.end() ? 0 : anIt->second;
      };
      EXPECT_EQ(count(aMode == 0 ? 144 : 510), 5) << aLabel;
      EXPECT_EQ(count(186), 0) << aLabel;
      EXPECT_EQ(count(514), aMode) << aLabel;
      EXPECT_EQ(count(51402), aMode) << aLabel;

      IGESControl_Reader aReader;
      ASSERT_EQ(aReader.ReadFile(aFile.Name()), IFSelect_RetDone) << aLabel;
      aReader.TransferRoots();
      const TopoDS_Shape aBack = aReader.OneShape();
      ASSERT_FALSE(aBack.IsNull()) << aLabel;
      EXPECT_EQ(facesOf(aBack), 5) << aLabel;
      if (aMode == 1)
      {
        ASSERT_EQ(aBack.ShapeType(), TopAbs_SHELL) << aLabel;
        EXPECT_FALSE(aBack.Closed()) << aLabel;
      }
    }
}

TEST(IGESControl_WriterLostFace, RunningOutOfMemoryInAFaceGoesToTheCaller)
{
  IGESControl_Controller::Init();
  const TopoDS_Solid aBox = boxWithTopCurve(new CurveOutOfMemory2d);
  const Recording    aRecording;
  {
    BRepToIGES_BREntity aFaces;
    aFaces.SetModel(new IGESData_IGESModel);
    EXPECT_THROW(aFaces.TransferShape(aBox), Standard_OutOfMemory);
    BRepToIGESBRep_Entity aBRep;
    aBRep.SetModel(new IGESData_IGESModel);
    EXPECT_THROW(aBRep.TransferShape(aBox), Standard_OutOfMemory);
  }
  // The writer answers false and tells of the memory, not of a face.
  for (const int aMode : {0, 1})
  {
    IGESControl_Writer aWriter("MM", aMode);
    EXPECT_FALSE(aWriter.AddShape(aBox)) << "mode " << aMode;
  }
  for (const auto& aLine : aRecording.Lines())
    EXPECT_EQ(aLine.second.find("not written"), std::string::npos) << aLine.second;
}
