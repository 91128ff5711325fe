// The IGES reader: which entities are roots (shared, recognised, visible),
// the parameter "read.iges.onlyvisible" it sets, transfers of a file into
// shapes, and the report of the transfers.
#include <Geom_CartesianPoint.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESGeom_CompositeCurve.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESGeom_Point.hxx>
#include <IGESGraph_Color.hxx>
#include <IGESSelect_WorkLibrary.hxx>
#include <Interface_Static.hxx>
#include <Message_Messenger.hxx>
#include <Message_Msg.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>
#include <Transfer_SimpleBinderOfTransient.hxx>
#include <Transfer_TransientProcess.hxx>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace
{
Handle(IGESGeom_Line) line(const double theX)
{
  Handle(IGESGeom_Line) aLine = new IGESGeom_Line();
  aLine->Init(gp_XYZ(theX, 0, 0), gp_XYZ(theX, 1, 0));
  return aLine;
}

Handle(IGESGeom_Point) point()
{
  Handle(IGESGeom_Point) aPoint = new IGESGeom_Point();
  aPoint->Init(gp_XYZ(1, 2, 3), nullptr);
  return aPoint;
}

Handle(IGESData_IGESModel) modelOf(const std::vector<Handle(IGESData_IGESEntity)>& theEntities)
{
  const Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  for (const Handle(IGESData_IGESEntity)& anEnt : theEntities)
    aModel->AddEntity(anEnt);
  return aModel;
}

// A reader on a model built in memory.
IGESControl_Reader& load(IGESControl_Reader& theReader, const Handle(IGESData_IGESModel)& theModel)
{
  theReader.WS()->SetModel(theModel);
  return theReader;
}

std::vector<Handle(Standard_Transient)> rootsOf(IGESControl_Reader& theReader)
{
  std::vector<Handle(Standard_Transient)> aRoots;
  for (int i = 1; i <= theReader.NbRootsForTransfer(); ++i)
    aRoots.push_back(theReader.RootForTransfer(i));
  return aRoots;
}

// The text of a keyed message as a messenger prints it, without the line end.
std::string text(const char* theKey, const int theArg = -1)
{
  Message_Msg aMsg(theKey);
  if (theArg >= 0)
    aMsg.Arg(theArg);
  std::ostringstream        aStream;
  Handle(Message_Messenger) aMessenger = new Message_Messenger(aStream);
  aMessenger->Send(aMsg, Message_Info, Standard_False);
  return aStream.str();
}
} // namespace

TEST(IGESControl_Reader, RootsAreTheFreeRecognisedEntitiesInModelOrder)
{
  const Handle(IGESGeom_Line) l1 = line(0), l2 = line(1), l3 = line(2), l4 = line(3), l5 = line(4);
  Handle(IGESData_HArray1OfIGESEntity) aPieces = new IGESData_HArray1OfIGESEntity(1, 2);
  aPieces->SetValue(1, l4);
  aPieces->SetValue(2, l5);
  const Handle(IGESGeom_CompositeCurve) aComposite = new IGESGeom_CompositeCurve();
  aComposite->Init(aPieces);
  const Handle(IGESGraph_Color) aColor = new IGESGraph_Color();

  IGESControl_Reader aReader;
  EXPECT_STREQ(aReader.WS()->NormAdaptor()->Name(), "IGES");
  EXPECT_TRUE(aReader.IGESModel().IsNull());
  // The composite refers to l4 and l5; a colour is no shape.
  load(aReader, modelOf({l1, l4, aColor, l2, aComposite, l5, l3}));
  ASSERT_FALSE(aReader.IGESModel().IsNull());
  const std::vector<Handle(Standard_Transient)> anExpected{l1, l2, aComposite, l3};
  EXPECT_EQ(rootsOf(aReader), anExpected);

  // Transferred: the three lines give edges, the composite a wire.
  EXPECT_EQ(aReader.TransferRoots(), 4);
  ASSERT_EQ(aReader.NbShapes(), 4);
  EXPECT_EQ(aReader.Shape(1).ShapeType(), TopAbs_EDGE);
  EXPECT_EQ(aReader.Shape(3).ShapeType(), TopAbs_WIRE);
  EXPECT_EQ(aReader.OneShape().ShapeType(), TopAbs_COMPOUND);
  // One entity alone.
  aReader.ClearShapes();
  EXPECT_TRUE(aReader.TransferEntity(l4));
  ASSERT_EQ(aReader.NbShapes(), 1);
  EXPECT_EQ(aReader.OneShape().ShapeType(), TopAbs_EDGE);
}

TEST(IGESControl_Reader, VisibleOnlyLeavesBlankedRootsOut)
{
  const Handle(IGESGeom_Line) aShown = line(0), aBlanked = line(1);
  aBlanked->InitStatus(1, 0, 0, 0);
  const Handle(IGESData_IGESModel) aModel = modelOf({aShown, aBlanked});

  // A reader whose flag is off sets the parameter to 0 whatever it was.
  Interface_Static::SetIVal("read.iges.onlyvisible", 1);
  IGESControl_Reader anAll;
  EXPECT_FALSE(anAll.GetReadVisible());
  EXPECT_EQ(load(anAll, aModel).NbRootsForTransfer(), 2);
  EXPECT_EQ(Interface_Static::IVal("read.iges.onlyvisible"), 0);

  IGESControl_Reader aVisible;
  aVisible.SetReadVisible(Standard_True);
  EXPECT_EQ(rootsOf(load(aVisible, aModel)), std::vector<Handle(Standard_Transient)>{aShown});
  EXPECT_EQ(Interface_Static::IVal("read.iges.onlyvisible"), 1);

  // The roots are computed once: a second call neither walks the model
  // again nor touches the parameter.
  Interface_Static::SetIVal("read.iges.onlyvisible", 0);
  aModel->AddEntity(line(5));
  EXPECT_EQ(aVisible.NbRootsForTransfer(), 1);
  EXPECT_EQ(Interface_Static::IVal("read.iges.onlyvisible"), 0);
}

TEST(IGESControl_Reader, ReadsAFileOrNothing)
{
  IGESControl_Reader aReader;
  EXPECT_EQ(aReader.NbRootsForTransfer(), 0); // no model
  EXPECT_EQ(aReader.TransferRoots(), 0);

  EXPECT_NE(aReader.ReadFile("/nonexistent/folder/none.igs"), IFSelect_RetDone);
  EXPECT_EQ(aReader.NbRootsForTransfer(), 0);

  // Three lines, an arc and a B-spline curve; the colour is no root.  The
  // arc has one parameter too many: read in error, it gives no shape.
  ASSERT_EQ(aReader.ReadFile(QVR_TEST_DATA_DIR "/iges/sample.igs"), IFSelect_RetDone);
  ASSERT_FALSE(aReader.IGESModel().IsNull());
  EXPECT_EQ(aReader.IGESModel()->NbEntities(), 6);
  EXPECT_EQ(aReader.NbRootsForTransfer(), 5);
  EXPECT_TRUE(aReader.TransferOneRoot(2));
  EXPECT_EQ(aReader.NbShapes(), 1);
  EXPECT_FALSE(aReader.TransferOneRoot(3));
  aReader.ClearShapes();
  EXPECT_EQ(aReader.TransferRoots(), 4);
  for (int i = 1; i <= aReader.NbShapes(); ++i)
    EXPECT_EQ(aReader.Shape(i).ShapeType(), TopAbs_EDGE) << i;
}

// Through a file: the blank status written is the one read, and the
// visible-only reader transfers the shown line alone.
TEST(IGESControl_Reader, ReadsOnlyTheVisibleRootsOfAFile)
{
  const Handle(IGESGeom_Line) aShown = line(0), aBlanked = line(7);
  aBlanked->InitStatus(1, 0, 0, 0);
  IGESControl_Writer aWriter("MM", 0);
  ASSERT_TRUE(aWriter.AddEntity(aShown));
  ASSERT_TRUE(aWriter.AddEntity(aBlanked));
  const std::string aName = "/tmp/qvr_igescontrol_reader_" + std::to_string(::getpid()) + ".igs";
  ASSERT_TRUE(aWriter.Write(aName.c_str()));

  IGESControl_Reader aReader;
  aReader.SetReadVisible(Standard_True);
  ASSERT_EQ(aReader.ReadFile(aName.c_str()), IFSelect_RetDone);
  std::remove(aName.c_str());
  ASSERT_EQ(aReader.NbRootsForTransfer(), 1);
  EXPECT_EQ(aReader.IGESModel()->Number(aReader.RootForTransfer(1)), 1);
  EXPECT_EQ(aReader.TransferRoots(), 1);
  // The shown line, from (0, 0, 0) to (0, 1, 0), has the box of x = 0.
  Bnd_Box aBox;
  BRepBndLib::Add(aReader.OneShape(), aBox, Standard_False);
  double aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
  aBox.Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
  EXPECT_LT(aXmax, 0.1);
  EXPECT_GT(aYmax, 0.9);
}

// A result whose type name is longer than a line of eighty characters.
DEFINE_STANDARD_HANDLE(AResultTypeWhoseNameRunsWellBeyondTheEightyCharactersOfAFixedMappingLine,
                       Standard_Transient)
class AResultTypeWhoseNameRunsWellBeyondTheEightyCharactersOfAFixedMappingLine : public Standard_Transient
{
public:
  DEFINE_STANDARD_RTTI(AResultTypeWhoseNameRunsWellBeyondTheEightyCharactersOfAFixedMappingLine)
};
IMPLEMENT_STANDARD_RTTI(AResultTypeWhoseNameRunsWellBeyondTheEightyCharactersOfAFixedMappingLine, Standard_Transient)

namespace
{
Handle(Transfer_Binder) resultOf(const Handle(Standard_Transient)& theResult)
{
  const Handle(Transfer_SimpleBinderOfTransient) aBinder = new Transfer_SimpleBinderOfTransient();
  aBinder->SetResult(theResult);
  return aBinder;
}

// Four entities (three lines and a point) with checks and results:
//   e1 fails "bad a" and warns "w1", e2 fails "bad B", e3 warns "w1", e4
//   fails "bad a"; a fifth start, out of the model, fails "lost".
//   e1 and e4 give points, e2 a long-named result, e3 is a root without.
struct Report
{
  Handle(IGESGeom_Line)  e1 = line(0), e2 = line(1), e3 = line(2);
  Handle(IGESGeom_Point) e4 = point();
  IGESControl_Reader     myReader;
  std::ostringstream     myOut;
  Handle(Transfer_TransientProcess) myTP;

  Report()
  {
    load(myReader, modelOf({e1, e2, e3, e4}));
    myTP = myReader.WS()->MapReader();
    myTP->SetMessenger(new Message_Messenger(myOut));
    myTP->AddFail(e1, "bad a");
    myTP->AddWarning(e1, "w1");
    myTP->AddFail(e2, "bad B");
    myTP->AddWarning(e3, "w1");
    myTP->AddFail(e4, "bad a");
    myTP->AddFail(line(9), "lost");
    for (const Handle(IGESData_IGESEntity)& anEnt : {Handle(IGESData_IGESEntity)(e1), Handle(IGESData_IGESEntity)(e2),
                                                     Handle(IGESData_IGESEntity)(e3), Handle(IGESData_IGESEntity)(e4)})
      myTP->SetRoot(anEnt);
    myTP->Bind(e1, resultOf(new Geom_CartesianPoint(gp_Pnt())));
    myTP->Bind(e2, resultOf(new AResultTypeWhoseNameRunsWellBeyondTheEightyCharactersOfAFixedMappingLine()));
    myTP->Bind(e4, resultOf(new Geom_CartesianPoint(gp_Pnt())));
  }
  std::string print(const IFSelect_PrintFail theFail, const IFSelect_PrintCount theMode)
  {
    myOut.str("");
    myReader.PrintTransferInfo(theFail, theMode);
    return myOut.str();
  }
};
} // namespace

TEST(IGESControl_Reader, ReportsMessagesByCountAndByEntity)
{
  Report aR;
  const std::string aHead = text("IGES_3000") + "\n" + text("IGES_3030") + "\n";
  // Keys in byte order: " F" before " W", "110" before "116", "B" before
  // "a"; the message of the start out of the model counts as type 0.
  EXPECT_EQ(aR.print(IFSelect_FailOnly, IFSelect_CountByItem), aHead + "1\t F\t0\t0\tlost\n"
                                                                       "1\t F\t110\t0\tbad B\n"
                                                                       "1\t F\t110\t0\tbad a\n"
                                                                       "1\t F\t116\t0\tbad a\n");
  EXPECT_EQ(aR.print(IFSelect_FailAndWarn, IFSelect_CountByItem), aHead + "1\t F\t0\t0\tlost\n"
                                                                          "1\t F\t110\t0\tbad B\n"
                                                                          "1\t F\t110\t0\tbad a\n"
                                                                          "1\t F\t116\t0\tbad a\n"
                                                                          "2\t W\t110\t0\tw1\n");
  // With the directory-entry numbers 2n - 1: e1 is 1, e2 is 3, e3 is 5,
  // e4 is 7; none for the start out of the model.
  const std::string aList = text("IGES_3035") + "\n";
  EXPECT_EQ(aR.print(IFSelect_FailAndWarn, IFSelect_ListByItem),
            aHead + "1\t F\t0\t0\tlost\n" + aList + "\t\t\t\n" + "1\t F\t110\t0\tbad B\n" + aList + "\t\t\t\t 3\n" +
              "1\t F\t110\t0\tbad a\n" + aList + "\t\t\t\t 1\n" + "1\t F\t116\t0\tbad a\n" + aList + "\t\t\t\t 7\n" +
              "2\t W\t110\t0\tw1\n" + aList + "\t\t\t\t 1\t 5\n");
  // The totals count the warnings whatever the choice: 2 warnings, 4 fails.
  const std::string aGeneral = text("IGES_3000") + "\n" + text("IGES_3005") + "\n" + text("IGES_3010", 4) + "\n" +
                               text("IGES_3011", 4) + "\n" + text("IGES_3015", 3) + "\n" + text("IGES_3020", 2) +
                               "\n" + text("IGES_3025", 4) + "\n";
  EXPECT_EQ(aR.print(IFSelect_FailOnly, IFSelect_GeneralInfo), aGeneral);
  for (const IFSelect_PrintCount aMode :
       {IFSelect_ItemsByEntity, IFSelect_ShortByItem, IFSelect_EntitiesByItem, IFSelect_CountSummary})
    EXPECT_EQ(aR.print(IFSelect_FailAndWarn, aMode), text("IGES_3000") + "\n") << aMode;
}

TEST(IGESControl_Reader, ReportsResultsAndTheirMapping)
{
  Report            aR;
  const std::string aLong = "AResultTypeWhoseNameRunsWellBeyondTheEightyCharactersOfAFixedMappingLine";
  const std::string aCounts =
    text("IGES_3011", 4) + "\n" + text("IGES_3015", 3) + "\n";
  EXPECT_EQ(aR.print(IFSelect_FailOnly, IFSelect_ResultCount),
            text("IGES_3000") + "\n" + text("IGES_3040") + "\n" + aCounts + text("IGES_3045") + "\n" +
              "1\t" + aLong + "\n2\tGeom_CartesianPoint\n");
  // Four roots and three results: the root without a result is "Failed"
  // (a blank before its third tab, which puts it after the results of its
  // type).
  EXPECT_EQ(aR.print(IFSelect_FailOnly, IFSelect_Mapping),
            text("IGES_3000") + "\n" + text("IGES_3050") + "\n" + aCounts + text("IGES_3055") + "\n" +
              "110\t0\t1\t" + aLong + "\n110\t0\t1\tGeom_CartesianPoint\n110\t0 \t1\tFailed\n"
                                      "116\t0\t1\tGeom_CartesianPoint\n");
  // As many results as roots: no "Failed" line, whatever the bindings.
  aR.myTP->Bind(aR.e3, resultOf(new Geom_CartesianPoint(gp_Pnt())));
  EXPECT_EQ(aR.print(IFSelect_FailOnly, IFSelect_Mapping).find("Failed"), std::string::npos);
}

TEST(IGESControl_Reader, ReportListsSixNumbersALineAndLongMessagesWhole)
{
  std::vector<Handle(IGESData_IGESEntity)> aLines;
  for (int i = 0; i < 7; ++i)
    aLines.push_back(line(i));
  IGESControl_Reader aReader;
  load(aReader, modelOf(aLines));
  const Handle(Transfer_TransientProcess) aTP = aReader.WS()->MapReader();
  std::ostringstream                      anOut;
  aTP->SetMessenger(new Message_Messenger(anOut));
  const std::string aLong(320, 'x');
  for (const Handle(IGESData_IGESEntity)& aLine : aLines)
    aTP->AddFail(aLine, aLong.c_str());
  aReader.PrintTransferInfo(IFSelect_FailOnly, IFSelect_ListByItem);
  EXPECT_EQ(anOut.str(), text("IGES_3000") + "\n" + text("IGES_3030") + "\n" + "7\t F\t110\t0\t" + aLong + "\n" +
                           text("IGES_3035") + "\n" + "\t\t\t\t 1\t 3\t 5\t 7\t 9\t 11\n\t\t\t\t 13\n");

  // Without a model, nothing at all.
  IGESControl_Reader anEmpty;
  std::ostringstream aNone;
  anEmpty.WS()->MapReader()->SetMessenger(new Message_Messenger(aNone));
  anEmpty.PrintTransferInfo(IFSelect_FailAndWarn, IFSelect_GeneralInfo);
  EXPECT_EQ(aNone.str(), "");
}
