// The read actor and the stand-alone reader on small files: roots and
// single entities into shapes, the visibility filter, the settings taken
// from the static parameters and the reports sent while reading.
#include "IGESToBRep_TestTools.hxx"

#include "../IGESGeom/IGESGeom_TestKit.hxx"

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <IGESBasic_Group.hxx>
#include <IGESBasic_SingleParent.hxx>
#include <IGESBasic_SingularSubfigure.hxx>
#include <IGESData.hxx>
#include <IGESToBRep_Actor.hxx>
#include <IGESToBRep_Reader.hxx>
#include <Interface_Check.hxx>
#include <Interface_Static.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

#include <algorithm>

using namespace IGESToBRepTest;

namespace
{
// Keeps the lines a messenger sends.
class Recorder : public Message_Printer
{
public:
  void Send(const TCollection_ExtendedString& theText, const Message_Gravity, const Standard_Boolean) const override
  {
    myLines.emplace_back(TCollection_AsciiString(theText).ToCString());
  }
  mutable std::vector<std::string> myLines;
};

std::string text(const Message_Msg& theMsg)
{
  return TCollection_AsciiString(theMsg.Value()).ToCString();
}

// The text of a message up to its first argument.
std::string head(const char* theKey)
{
  const std::string aText = text(Message_Msg(theKey));
  return aText.substr(0, aText.find('%'));
}

IGESGeomTest::Entity lineRecord(const std::string& theParams, const int theBlank = 0)
{
  IGESGeomTest::Entity anEnt;
  anEnt.myType      = 110;
  anEnt.myParams    = "110," + theParams + ";";
  anEnt.myStatus[0] = theBlank;
  return anEnt;
}

class IGESToBRep_ReaderTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    IGESData::Init();
    Interface_Static::SetIVal("read.precision.mode", 0);
    Interface_Static::SetIVal("read.maxprecision.mode", 0);
    myRecorder = new Recorder;
    const Handle(Message_Messenger) aMessenger = new Message_Messenger;
    aMessenger->SetPrinter(myRecorder);
    myReader.TransientProcess()->SetMessenger(aMessenger);
  }
  void TearDown() override
  {
    Interface_Static::SetIVal("read.precision.mode", 0);
    Interface_Static::SetIVal("read.iges.onlyvisible", 0);
  }

  // Loads the file of theEntities; true on success.
  bool load(const std::vector<IGESGeomTest::Entity>& theEntities)
  {
    const IGESTest::TempFile aFile(IGESGeomTest::FileText(theEntities));
    return myReader.LoadFile(aFile.Name()) == 0;
  }
  bool sent(const std::string& theLine) const
  {
    for (const std::string& aLine : myRecorder->myLines)
      if (aLine == theLine)
        return true;
    return false;
  }
  bool sentStart(const std::string& theHead) const
  {
    for (const std::string& aLine : myRecorder->myLines)
      if (aLine.compare(0, theHead.size(), theHead) == 0)
        return true;
    return false;
  }

  IGESToBRep_Reader myReader;
  Standard_Handle<Recorder> myRecorder;
};
} // namespace

TEST(IGESToBRep_Actor, RecognisesByTypeAndForm)
{
  const Handle(IGESToBRep_Actor) anActor = new IGESToBRep_Actor;
  Handle(IGESBasic_Group)        anOrdered = new IGESBasic_Group;
  anOrdered->SetOrdered(true);
  Handle(IGESBasic_SingleParent) aSingle = new IGESBasic_SingleParent;
  aSingle->Init(1, line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0)), entities({line(gp_XYZ(0, 0, 0), gp_XYZ(0, 1, 0))}));
  Handle(IGESBasic_SingularSubfigure) anInstance = new IGESBasic_SingularSubfigure;
  anInstance->Init(nullptr, gp_XYZ(0, 0, 0), false, 1.0);

  EXPECT_TRUE(anActor->Recognize(line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0))));
  EXPECT_TRUE(anActor->Recognize(anOrdered));
  EXPECT_TRUE(anActor->Recognize(anInstance));
  EXPECT_FALSE(anActor->Recognize(aSingle)); // 402 form 9 whose parent is a line
  EXPECT_FALSE(anActor->Recognize(nullptr));
  EXPECT_FALSE(anActor->Recognize(new TCollection_HAsciiString("not an entity")));
}

TEST_F(IGESToBRep_ReaderTest, RootsBecomeShapesInOrder)
{
  ASSERT_TRUE(load({lineRecord("0.,0.,0.,1.,0.,0."), lineRecord("0.,0.,0.,0.,2.,0."),
                    lineRecord("0.,0.,0.,0.,0.,3.")}));
  EXPECT_TRUE(myReader.Check(false));
  EXPECT_TRUE(myReader.OneShape().IsNull());
  myReader.TransferRoots(false);
  EXPECT_TRUE(myReader.IsDone());
  ASSERT_EQ(myReader.NbShapes(), 3);
  EXPECT_TRUE(myReader.Shape(0).IsNull());
  EXPECT_TRUE(myReader.Shape(4).IsNull());
  const TopoDS_Shape aOne = myReader.OneShape();
  ASSERT_EQ(aOne.ShapeType(), TopAbs_COMPOUND);
  int aRank = 0;
  for (TopoDS_Iterator anIt(aOne); anIt.More(); anIt.Next())
  {
    ++aRank;
    EXPECT_TRUE(anIt.Value().IsSame(myReader.Shape(aRank)));
    // Root i is the line of length i.
    double aF = 0, aL = 0;
    BRep_Tool::Curve(TopoDS::Edge(anIt.Value()), aF, aL);
    EXPECT_NEAR(aL - aF, aRank, 1e-12);
  }
  EXPECT_EQ(aRank, 3);
  EXPECT_TRUE(sent(text(Message_Msg("IGES_2030"))));
  EXPECT_TRUE(sentStart(head("IGES_2065")));

  // One entity on its own, appended and bound as a root.
  myReader.Clear();
  EXPECT_TRUE(myReader.Transfer(2));
  EXPECT_TRUE(myReader.IsDone());
  ASSERT_EQ(myReader.NbShapes(), 1);
  EXPECT_TRUE(myReader.OneShape().IsSame(myReader.Shape(1)));
  EXPECT_TRUE(myReader.TransientProcess()->IsRoot(myReader.Model()->Entity(2)));
}

TEST_F(IGESToBRep_ReaderTest, BadNumbersModelsAndFiles)
{
  EXPECT_FALSE(myReader.Transfer(1));
  EXPECT_TRUE(sent(text(Message_Msg("IGES_2031"))));
  ASSERT_TRUE(load({lineRecord("0.,0.,0.,1.,0.,0.")}));
  EXPECT_FALSE(myReader.Transfer(0));
  EXPECT_TRUE(sent(text(Message_Msg("IGES_2032").Arg(0))));
  EXPECT_FALSE(myReader.Transfer(2));

  myRecorder->myLines.clear();
  EXPECT_NE(myReader.LoadFile("/nonexistent/qvr/none.igs"), 0);
  // After the file name and the trace level: the failure and its reason,
  // the counts of the check and the time.
  const std::vector<std::string> anExpected = {text(Message_Msg("XSTEP_2")), text(Message_Msg("XSTEP_3")),
                                               head("XSTEP_25"), head("XSTEP_26"), head("XSTEP_8")};
  ASSERT_EQ(myRecorder->myLines.size(), anExpected.size() + 2);
  for (std::size_t i = 0; i < anExpected.size(); ++i)
    EXPECT_EQ(myRecorder->myLines[i + 2].compare(0, anExpected[i].size(), anExpected[i]), 0) << i;
  EXPECT_FALSE(myReader.Model().IsNull()); // the empty model of the failed reading
  EXPECT_EQ(myReader.Model()->NbEntities(), 0);
}

TEST_F(IGESToBRep_ReaderTest, OnlyVisibleRoots)
{
  // A blanked line, a shown line, and a group (D5) of a blanked and a
  // shown line (D7, D9).
  IGESGeomTest::Entity aGroup;
  aGroup.myType   = 402;
  aGroup.myForm   = 1;
  aGroup.myParams = "402,2,7,9;";
  ASSERT_TRUE(load({lineRecord("0.,0.,0.,1.,0.,0.", 1), lineRecord("0.,0.,0.,2.,0.,0."), aGroup,
                    lineRecord("0.,0.,0.,0.,0.,4.", 1), lineRecord("0.,0.,0.,0.,0.,5.")}));
  ASSERT_EQ(myReader.Model()->NbEntities(), 5);
  myReader.TransferRoots(true);
  ASSERT_EQ(myReader.NbShapes(), 2);
  EXPECT_EQ(myReader.Shape(1).ShapeType(), TopAbs_EDGE);
  ASSERT_EQ(myReader.Shape(2).ShapeType(), TopAbs_COMPOUND);
  int aNb = 0;
  for (TopoDS_Iterator anIt(myReader.Shape(2)); anIt.More(); anIt.Next())
    ++aNb;
  EXPECT_EQ(aNb, 1);

  myReader.TransferRoots(false);
  EXPECT_EQ(myReader.NbShapes(), 3);
}

TEST_F(IGESToBRep_ReaderTest, PrecisionFromTheStaticParameters)
{
  // An inch file: the precision 0.01 of the parameters is 0.254 mm.
  std::string aText = IGESGeomTest::FileText({lineRecord("0.,0.,0.,1.,0.,0.")});
  const std::size_t aPos = aText.find(",2,2HMM,");
  ASSERT_NE(aPos, std::string::npos);
  aText.replace(aPos, 8, ",1,2HIN,");
  const IGESTest::TempFile aFile(aText);
  ASSERT_EQ(myReader.LoadFile(aFile.Name()), 0);
  Interface_Static::SetIVal("read.precision.mode", 1);
  Interface_Static::SetRVal("read.precision.val", 0.01);
  myReader.TransferRoots(false);
  EXPECT_NEAR(myReader.UsedTolerance(), 0.254, 1e-12);
  ASSERT_EQ(myReader.NbShapes(), 1);
  double aF = 0, aL = 0;
  BRep_Tool::Curve(TopoDS::Edge(myReader.Shape(1)), aF, aL);
  EXPECT_NEAR(aL - aF, 25.4, 1e-9);
}

TEST_F(IGESToBRep_ReaderTest, FaultyEntitiesFollowTheirParameter)
{
  // A line whose first coordinate is no number: the reading marks it.
  ASSERT_TRUE(load({lineRecord("0.,0.,0.,1.,0.,0."), lineRecord("1HA,0.,0.,2.,0.,0.")}));
  ASSERT_TRUE(myReader.Model()->IsErrorEntity(2));
  Interface_Static::SetIVal("read.iges.faulty.entities", 0);
  myReader.TransferRoots(false);
  EXPECT_EQ(myReader.NbShapes(), 1);
  EXPECT_TRUE(sent(text(Message_Msg("IGES_2076"))));
  // The root left out carries the reason in the transfer process: the first
  // fail of its reading; the root translated carries no fail.
  const Handle(Interface_Check) aRead   = myReader.Model()->Check(2);
  const Handle(Interface_Check) aFaulty = myReader.TransientProcess()->Check(myReader.Model()->Entity(2));
  ASSERT_FALSE(aFaulty.IsNull());
  ASSERT_EQ(aFaulty->NbFails(), 1);
  EXPECT_STREQ(aFaulty->CFail(1, Standard_False), "IGES_1016");
  EXPECT_EQ(std::string(aFaulty->CFail(1, Standard_True)),
            text(Message_Msg("IGES_1016").Arg(aRead->NbFails()).Arg(aRead->CFail(1, Standard_True))));
  const Handle(Interface_Check) aGood = myReader.TransientProcess()->Check(myReader.Model()->Entity(1));
  EXPECT_TRUE(aGood.IsNull() || !aGood->HasFailed());
  Interface_Static::SetIVal("read.iges.faulty.entities", 1);
  myReader.TransferRoots(false);
  Interface_Static::SetIVal("read.iges.faulty.entities", 0);
  EXPECT_EQ(myReader.NbShapes(), 2);
}

// One entity translated on its own that gives no shape leaves a fail that
// says so, as a root through the actor does, unless its translation left
// one; one that gives a shape leaves none.
TEST_F(IGESToBRep_ReaderTest, AnEntityTransferredAloneWithoutShapeSaysWhy)
{
  // A line, a blanked line (no shape while only visible entities are
  // translated, and no message from the translation), a line whose two ends
  // are one point.
  ASSERT_TRUE(load({lineRecord("0.,0.,0.,1.,0.,0."), lineRecord("0.,0.,0.,2.,0.,0.", 1),
                    lineRecord("1.,1.,1.,1.,1.,1.")}));
  const Handle(Transfer_TransientProcess) aTP    = myReader.TransientProcess();
  const auto                              failsOf = [&](const int theNum) {
    std::vector<std::string>      aKeys;
    const Handle(Interface_Check) aCheck = aTP->Check(myReader.Model()->Entity(theNum));
    for (int k = 1; !aCheck.IsNull() && k <= aCheck->NbFails(); ++k)
      aKeys.emplace_back(aCheck->CFail(k, Standard_False));
    return aKeys;
  };
  EXPECT_TRUE(myReader.Transfer(1));
  EXPECT_TRUE(myReader.IsDone());
  EXPECT_TRUE(failsOf(1).empty());

  Interface_Static::SetIVal("read.iges.onlyvisible", 1);
  EXPECT_TRUE(myReader.Transfer(2));
  Interface_Static::SetIVal("read.iges.onlyvisible", 0);
  EXPECT_FALSE(myReader.IsDone());
  ASSERT_EQ(failsOf(2), std::vector<std::string>{"IGES_1017"});
  EXPECT_EQ(std::string(aTP->Check(myReader.Model()->Entity(2))->CFail(1, Standard_True)),
            text(Message_Msg("IGES_1017").Arg(110).Arg(0)));

  // The translation's own fail is the reason: none is added.
  EXPECT_TRUE(myReader.Transfer(3));
  EXPECT_FALSE(myReader.IsDone());
  const std::vector<std::string> aKeys = failsOf(3);
  EXPECT_FALSE(aKeys.empty());
  EXPECT_EQ(std::count(aKeys.begin(), aKeys.end(), "IGES_1017"), 0);
  EXPECT_EQ(myReader.NbShapes(), 1);
}
