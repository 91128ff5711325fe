// The IGES controller: its parts in both modes, the one-time set-up, the
// header of its new models, its read actor and its shape write.
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IFSelect_ContextWrite.hxx>
#include <IGESControl_ActorWrite.hxx>
#include <IGESControl_AlgoContainer.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESSelect_WorkLibrary.hxx>
#include <IGESSolid_Face.hxx>
#include <IGESSolid_VertexList.hxx>
#include <IGESToBRep.hxx>
#include <IGESToBRep_Actor.hxx>
#include <Interface_Static.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TransferBRep.hxx>
#include <Transfer_FinderProcess.hxx>
#include <Transfer_TransientProcess.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
// Sets static parameters for one test and gives them back their values.
class StaticValues
{
public:
  // Restores from the last change back to the first, so that a parameter set several times ends at
  // its oldest value. With write.iges.unit set to INCH, MM, FT, M and CM in turn, the last value
  // saved is M; the reverse order passes over it and finishes with the value from before the test.
  ~StaticValues()
  {
    for (auto anIt = mySaved.rbegin(); anIt != mySaved.rend(); ++anIt)
      Interface_Static::SetCVal(anIt->first.c_str(), anIt->second.c_str());
  }
  // Saves the current value first, as a copy in a std::string, and only then changes the
  // parameter. The value is saved even when SetCVal refuses the new one; the result is passed on
  // so that the caller can assert it.
  bool set(const char* theName, const char* theValue)
  {
    mySaved.emplace_back(theName, Interface_Static::CVal(theName));
    return Interface_Static::SetCVal(theName, theValue);
  }

private:
  // A list and not a map: the same name may stand in it several times, and the destructor relies
  // on the order of the entries.
  std::vector<std::pair<std::string, std::string>> mySaved;
};

// Turns a null handle into the marker "<null>", so that a missing header text shows up as a failed
// comparison and is never dereferenced.
std::string text(const Handle(TCollection_HAsciiString)& theText)
{
  return theText.IsNull() ? std::string("<null>") : std::string(theText->ToCString());
}

// NewModel is virtual, so a derived controller gives its own model here. The result is null when
// that model is not an IGES one.
Handle(IGESData_IGESModel) newModel(const Handle(IGESControl_Controller)& theController)
{
  return Handle(IGESData_IGESModel)::DownCast(theController->NewModel());
}
} // namespace

TEST(IGESControl_Controller, PartsInBothModes)
{
  for (const bool aFNES : {false, true})
  {
    SCOPED_TRACE(aFNES ? "scrambled" : "plain");
    const Handle(IGESControl_Controller) aController = new IGESControl_Controller(aFNES);
    EXPECT_STREQ(aController->Name(), aFNES ? "FNES" : "IGES");
    EXPECT_STREQ(aController->Name(Standard_True), aFNES ? "fnes" : "iges");
    EXPECT_STREQ(aController->DynamicType()->Name(), "IGESControl_Controller");
    EXPECT_TRUE(aController->IsKind(STANDARD_TYPE(XSControl_Controller)));

    EXPECT_TRUE(aController->WorkLibrary()->IsKind(STANDARD_TYPE(IGESSelect_WorkLibrary)));
    // Handles compare by address: the controller must hold the very protocol object that
    // DefineProtocol gives, not merely one of the same type.
    EXPECT_EQ(aController->Protocol(), Handle(Interface_Protocol)(IGESSelect_WorkLibrary::DefineProtocol()));
    EXPECT_TRUE(aController->ActorWrite()->IsKind(STANDARD_TYPE(IGESControl_ActorWrite)));

    // Both start outside the expected range 0 to 1, so the checks below pass only if the call
    // really fills them.
    Standard_Integer aMin = -1, aMax = -1;
    EXPECT_TRUE(aController->ModeWriteBounds(aMin, aMax, Standard_True));
    EXPECT_EQ(aMin, 0);
    EXPECT_EQ(aMax, 1);
    EXPECT_STREQ(aController->ModeWriteHelp(0), "Faces");
    EXPECT_STREQ(aController->ModeWriteHelp(1), "BRep");
    EXPECT_FALSE(aController->ModeWriteBounds(aMin, aMax, Standard_False));

    // Names and levels in the order in which the controller lists them; the loop below compares
    // position by position, so a reordering fails as well as a missing name.
    const std::vector<std::pair<std::string, int>> aTraced = {
      {"read.iges.bspline.approxd1.mode", 5}, {"read.iges.bspline.continuity", 5}, {"write.iges.header.receiver", 2},
      {"write.iges.header.author", 2},        {"write.iges.header.company", 2},    {"write.iges.unit", 6},
      {"write.iges.brep.mode", 6}};
    ASSERT_EQ(aController->NbTracedStatics(), static_cast<int>(aTraced.size()));
    // The traced parameters are numbered from 1 and the vector from 0, hence the i - 1 in the
    // checks.
    for (int i = 1; i <= aController->NbTracedStatics(); ++i)
    {
      // TracedStatic gives the name as its result and the level through this argument, so the
      // level can be checked only after the call on the next line.
      Standard_Integer aLevel = 0;
      EXPECT_EQ(aController->TracedStatic(i, aLevel), aTraced[i - 1].first);
      EXPECT_EQ(aLevel, aTraced[i - 1].second);
    }
  }
}

TEST(IGESControl_Controller, InitRecordsOnePlainControllerAndTheSewingContainer)
{
  EXPECT_TRUE(IGESControl_Controller::Init());
  const Handle(XSControl_Controller) aFirst = XSControl_Controller::Recorded("IGES");
  ASSERT_FALSE(aFirst.IsNull());
  EXPECT_TRUE(aFirst->IsKind(STANDARD_TYPE(IGESControl_Controller)));
  // The short and the long name must lead to one and the same object, since the handles compare by
  // address.
  EXPECT_EQ(XSControl_Controller::Recorded("iges"), aFirst);
  // Only the plain controller is recorded by Init. Constructing a scrambled one, as the test above
  // does, must not enter it under its name either.
  EXPECT_TRUE(XSControl_Controller::Recorded("FNES").IsNull());
  EXPECT_TRUE(IGESToBRep::AlgoContainer()->IsKind(STANDARD_TYPE(IGESControl_AlgoContainer)));

  // A second call does nothing again.
  EXPECT_TRUE(IGESControl_Controller::Init());
  // The same address as before: a controller built and recorded anew by the second call would fail
  // here.
  EXPECT_EQ(XSControl_Controller::Recorded("IGES"), aFirst);
}

TEST(IGESControl_Controller, NewModelHeaderFromTheParameters)
{
  // One controller serves all the units below although it is made before any parameter is set, so
  // NewModel has to read the parameters at each call and not keep what they were at construction.
  const Handle(IGESControl_Controller) aController = new IGESControl_Controller;
  // A failing ASSERT leaves the test early; the destructor of this object still gives the
  // parameters back, so later tests do not inherit them.
  StaticValues                         aStatics;
  ASSERT_TRUE(aStatics.set("write.iges.header.receiver", "Receiving system"));
  ASSERT_TRUE(aStatics.set("write.iges.header.author", "A. Author"));
  ASSERT_TRUE(aStatics.set("write.iges.header.company", "The Company"));
  ASSERT_TRUE(aStatics.set("write.iges.header.product", "Some other product"));

  // Unit code, name and length in millimetres.
  const struct
  {
    const char* name;
    int         flag;
    double      value;
  } aUnits[] = {{"INCH", 1, 25.4}, {"MM", 2, 1.0}, {"FT", 4, 304.8}, {"M", 6, 1000.0}, {"CM", 10, 10.0}};
  for (const auto& aUnit : aUnits)
  {
    SCOPED_TRACE(aUnit.name);
    ASSERT_TRUE(aStatics.set("write.iges.unit", aUnit.name));
    const Handle(IGESData_IGESModel) aModel = newModel(aController);
    ASSERT_FALSE(aModel.IsNull());
    // A reference into aModel, which therefore has to stay alive until the last check of this
    // pass.
    const IGESData_GlobalSection& aGS = aModel->GlobalSection();
    EXPECT_EQ(aGS.UnitFlag(), aUnit.flag);
    EXPECT_EQ(text(aGS.UnitName()), aUnit.name);
    EXPECT_DOUBLE_EQ(aGS.UnitValue(), aUnit.value);
    EXPECT_EQ(text(aGS.ReceiveName()), "Receiving system");
    EXPECT_EQ(text(aGS.AuthorName()), "A. Author");
    EXPECT_EQ(text(aGS.CompanyName()), "The Company");
    // The sending product stays the template's.
    EXPECT_NE(text(aGS.SendName()), "Some other product");
    // Needed beside the check above, which a missing name would pass too, because "<null>" also
    // differs from the other product.
    EXPECT_NE(text(aGS.SendName()), "<null>");
    EXPECT_FALSE(aGS.Date().IsNull());
    EXPECT_TRUE(aGS.HasLastChangeDate());
    EXPECT_EQ(aModel->NbEntities(), 0);
  }

  // The scrambled controller makes the same header.
  const IGESData_GlobalSection aPlain     = newModel(aController)->GlobalSection();
  // Both sections are copies, because the models they come from are temporaries that are gone at
  // the end of each statement. The unit is still CM here, the last one of the loop, so both flags
  // are expected to be that of CM.
  const IGESData_GlobalSection aScrambled = newModel(new IGESControl_Controller(Standard_True))->GlobalSection();
  EXPECT_EQ(aScrambled.UnitFlag(), aPlain.UnitFlag());
  EXPECT_EQ(text(aScrambled.SendName()), text(aPlain.SendName()));
  EXPECT_EQ(text(aScrambled.AuthorName()), text(aPlain.AuthorName()));
  EXPECT_EQ(text(aScrambled.Date()), text(aPlain.Date()));
}

namespace
{
// A file name in the temporary directory, removed with the object.
class TempName
{
public:
  // Only composes the name; the file appears when something is written to it. The process number
  // keeps apart test programs running at the same time, the count keeps apart the objects within
  // one of them.
  TempName()
  {
    static int aCount = 0;
    myName = "/tmp/qvr_iges_controller_" + std::to_string(::getpid()) + "_" + std::to_string(++aCount) + ".igs";
  }
  // The result is ignored, so an object whose file was never written goes away without a failure.
  // Each object owns its file; a copy of the object would remove it when the first of the two
  // ends.
  ~TempName() { std::remove(myName.c_str()); }
  // The pointer is valid only as long as this object lives.
  const char* Name() const { return myName.c_str(); }
  std::string Content() const
  {
    // Binary mode keeps line ends and the bytes from 128 up as they are in the file. A file that
    // cannot be opened gives an empty string.
    std::ifstream aStream(myName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(aStream), std::istreambuf_iterator<char>());
  }

private:
  std::string myName;
};

// A model of another norm.
class OtherModel : public Interface_InterfaceModel
{
public:
  // The overrides are empty because only the type of this model matters: it is an
  // Interface_InterfaceModel that does not cast down to an IGES model.
  void ClearHeader() override {}
  void ClearLabels() override {}
  void GetFromAnother(const Handle(Interface_InterfaceModel)&) override {}
  Handle(Interface_InterfaceModel) NewEmptyModel() const override { return new OtherModel; }
  void DumpHeader(const Handle(Message_Messenger)&, const Standard_Integer) const override {}
  void PrintLabel(const Handle(Standard_Transient)&, const Handle(Message_Messenger)&) const override {}
  Handle(TCollection_HAsciiString) StringLabel(const Handle(Standard_Transient)&) const override { return nullptr; }
};

// An IGES model whose resolution is theResolution.
Handle(IGESData_IGESModel) modelWithResolution(const Handle(IGESControl_Controller)& theController,
                                               const double                          theResolution)
{
  const Handle(IGESData_IGESModel) aModel = newModel(theController);
  // A copy of the header: changing it has no effect on the model until SetGlobalSection puts it
  // back.
  IGESData_GlobalSection           aGS    = aModel->GlobalSection();
  aGS.SetResolution(theResolution);
  aModel->SetGlobalSection(aGS);
  return aModel;
}

// A controller whose new models have the resolution 0.25.
class QuarterController : public IGESControl_Controller
{
public:
  Handle(Interface_InterfaceModel) NewModel() const override
  {
    // The model is asked of a separate plain controller. Passing this object instead would come
    // back to this override through newModel and never end.
    return modelWithResolution(new IGESControl_Controller, 0.25);
  }
  // Replaces the inherited read actor, which is how the test gives the controller an actor of a
  // foreign type.
  void InstallReadActor(const Handle(Transfer_ActorOfTransientProcess)& theActor) { myAdaptorRead = theActor; }
};

// The shape that the controller's read actor makes of theEntity in theModel.
TopoDS_Shape readBack(const Handle(IGESControl_Controller)& theController, const Handle(IGESData_IGESModel)& theModel,
                      const Handle(Standard_Transient)& theEntity)
{
  // A new process for each call, so that no result of an earlier transfer can be found in place of
  // a fresh one.
  const Handle(Transfer_TransientProcess) aTP = new Transfer_TransientProcess;
  aTP->SetModel(theModel);
  // ActorRead gets the same model as the process, because it takes the actor's tolerance from that
  // model's header.
  aTP->SetActor(theController->ActorRead(theModel));
  return TransferBRep::ShapeResult(aTP->Transfer(theEntity));
}

TopoDS_Shape square()
{
  return BRepBuilderAPI_MakeFace(new Geom_Plane(gp_Ax3()), 0.0, 1.0, 0.0, 1.0, 1e-7).Face();
}
} // namespace

TEST(IGESControl_Controller, NewModelWithoutTemplateStillHasAUsableHeader)
{
  const Handle(IGESControl_Controller) aController = new IGESControl_Controller;
  // Keeps the template, because the next step empties a registry that is shared by the whole
  // program.
  const Handle(Interface_InterfaceModel) aTemplate = Interface_InterfaceModel::Template("iges");
  ASSERT_FALSE(aTemplate.IsNull());
  StaticValues aStatics;
  ASSERT_TRUE(aStatics.set("write.iges.unit", "INCH"));

  Interface_InterfaceModel::ClearTemplates();
  const Handle(IGESData_IGESModel) aModel = newModel(aController);
  // Put back before the first assertion on the model: if that one fails and leaves the test, the
  // tests after it still find their template.
  Interface_InterfaceModel::SetTemplate("iges", aTemplate);

  // A bare model has no dates and the unit code 0, whose length is 0.
  ASSERT_FALSE(aModel.IsNull());
  const IGESData_GlobalSection& aGS = aModel->GlobalSection();
  EXPECT_EQ(aGS.UnitFlag(), 1);
  EXPECT_DOUBLE_EQ(aGS.UnitValue(), 25.4);
  EXPECT_EQ(text(aGS.UnitName()), "INCH");
  ASSERT_FALSE(aGS.Date().IsNull());
  EXPECT_EQ(aGS.Date()->Length(), 15); // YYYYMMDD.HHNNSS
  EXPECT_TRUE(aGS.HasLastChangeDate());
}

TEST(IGESControl_Controller, ModelInInchesWrittenAndReadBackInMillimetres)
{
  const Handle(IGESControl_Controller) aController = new IGESControl_Controller;
  StaticValues                         aStatics;
  ASSERT_TRUE(aStatics.set("write.iges.unit", "INCH"));
  // Made after the unit is set, since the unit is fixed in the header of the model and the writing
  // below scales to it.
  const Handle(IGESData_IGESModel) aModel = newModel(aController);
  ASSERT_DOUBLE_EQ(aModel->GlobalSection().UnitValue(), 25.4);

  // A shape: the edge from (25.4, 0, 0) to (254, 127, 0) mm is the line from
  // (1, 0, 0) to (10, 5, 0) in.
  const TopoDS_Edge anEdge =
    BRepBuilderAPI_MakeEdge(new Geom_Line(gp_Pnt(25.4, 0.0, 0.0), gp_Dir(228.6, 127.0, 0.0)), 0.0,
                            std::hypot(228.6, 127.0))
      .Edge();
  const Handle(Transfer_FinderProcess) aFP = new Transfer_FinderProcess; // without model: takes the target
  ASSERT_EQ(aController->TransferWriteShape(anEdge, aFP, aModel, 0), IFSelect_RetDone);
  // A curve: the segment of the x axis from 0 to 127 mm is 0 to 5 in.
  const Handle(Geom_TrimmedCurve) aSegment = new Geom_TrimmedCurve(new Geom_Line(gp::OX()), 0.0, 127.0);
  ASSERT_EQ(aController->TransferWriteTransient(aSegment, aFP, aModel, 0), IFSelect_RetDone);
  // One entity for each transfer, in the order of the calls. The loop below relies on this when it
  // takes entity 1 for the edge and entity 2 for the curve.
  ASSERT_EQ(aModel->NbEntities(), 2);

  // The ends in inches, as the model stores them: 25.4 / 25.4 = 1, 254 / 25.4 = 10 and 127 / 25.4
  // = 5.
  const struct
  {
    gp_Pnt start, end;
  } anExpected[] = {{gp_Pnt(1.0, 0.0, 0.0), gp_Pnt(10.0, 5.0, 0.0)}, {gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(5.0, 0.0, 0.0)}};
  for (int i = 1; i <= 2; ++i)
  {
    SCOPED_TRACE(i);
    const Handle(IGESGeom_Line) aLine = Handle(IGESGeom_Line)::DownCast(aModel->Value(i));
    ASSERT_FALSE(aLine.IsNull());
    EXPECT_LT(aLine->StartPoint().Distance(anExpected[i - 1].start), 1e-9);
    EXPECT_LT(aLine->EndPoint().Distance(anExpected[i - 1].end), 1e-9);

    // Read back, the edge is in millimetres again.
    const TopoDS_Shape aShape = readBack(aController, aModel, aLine);
    ASSERT_EQ(aShape.ShapeType(), TopAbs_EDGE);
    const gp_Pnt aFirst = BRep_Tool::Pnt(TopExp::FirstVertex(TopoDS::Edge(aShape)));
    const gp_Pnt aLast  = BRep_Tool::Pnt(TopExp::LastVertex(TopoDS::Edge(aShape)));
    // The expected inches are turned back into millimetres, for instance (10, 5, 0) x 25.4 = (254,
    // 127, 0). Had the reader ignored the unit, the point would still be (10, 5, 0).
    EXPECT_LT(aFirst.Distance(anExpected[i - 1].start.XYZ() * 25.4), 1e-6);
    EXPECT_LT(aLast.Distance(anExpected[i - 1].end.XYZ() * 25.4), 1e-6);
  }
}

TEST(IGESControl_Controller, FaceInBoundaryModeKeepsTheModelUnit)
{
  const Handle(IGESControl_Controller) aController = new IGESControl_Controller;
  StaticValues                         aStatics;
  ASSERT_TRUE(aStatics.set("write.iges.unit", "INCH"));
  const Handle(IGESData_IGESModel) aModel = newModel(aController);

  // The square [0, 50.8] x [0, 25.4] mm is [0, 2] x [0, 1] in.
  const TopoDS_Shape aFace = BRepBuilderAPI_MakeFace(new Geom_Plane(gp_Ax3()), 0.0, 50.8, 0.0, 25.4, 1e-7).Face();
  // The finder process is given no model of its own and works with the target passed beside it.
  ASSERT_EQ(aController->TransferWriteShape(aFace, new Transfer_FinderProcess, aModel, 1), IFSelect_RetDone);
  Handle(IGESSolid_VertexList) aVertices;
  Handle(IGESSolid_Face)       anIGESFace;
  for (int i = 1; i <= aModel->NbEntities(); ++i)
  {
    // The model also holds the other entities of the face, so each one is tried against both
    // types. Once a handle is set it is kept, so the first of each type counts.
    if (aVertices.IsNull())
      aVertices = Handle(IGESSolid_VertexList)::DownCast(aModel->Value(i));
    if (anIGESFace.IsNull())
      anIGESFace = Handle(IGESSolid_Face)::DownCast(aModel->Value(i));
  }
  ASSERT_FALSE(aVertices.IsNull());
  ASSERT_FALSE(anIGESFace.IsNull());
  ASSERT_EQ(aVertices->NbVertices(), 4);
  gp_XYZ aMax(0.0, 0.0, 0.0);
  for (int i = 1; i <= 4; ++i)
    aMax.SetCoord(std::max(aMax.X(), aVertices->Vertex(i).X()), std::max(aMax.Y(), aVertices->Vertex(i).Y()),
                  std::max(aMax.Z(), std::abs(aVertices->Vertex(i).Z())));
  // The greatest X and Y are 50.8 / 25.4 = 2 and 25.4 / 25.4 = 1. Vertices left in millimetres
  // would give (50.8, 25.4, 0).
  EXPECT_LT((aMax - gp_XYZ(2.0, 1.0, 0.0)).Modulus(), 1e-9);

  // Read back: the vertices are the corners of the square in millimetres.
  const TopoDS_Shape aRead = readBack(aController, aModel, anIGESFace);
  ASSERT_FALSE(aRead.IsNull());
  int aCorners = 0;
  for (TopExp_Explorer anExp(aRead, TopAbs_VERTEX); anExp.More(); anExp.Next())
  {
    const gp_Pnt aP = BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current()));
    const bool   aCorner = (std::abs(aP.X()) < 1e-6 || std::abs(aP.X() - 50.8) < 1e-6)
                      && (std::abs(aP.Y()) < 1e-6 || std::abs(aP.Y() - 25.4) < 1e-6) && std::abs(aP.Z()) < 1e-6;
    EXPECT_TRUE(aCorner) << aP.X() << " " << aP.Y() << " " << aP.Z();
    ++aCorners;
  }
  // A lower bound and not an equality: the explorer comes to a vertex once for each edge that uses
  // it, so a corner shared by two edges is counted twice.
  EXPECT_GE(aCorners, 4);
}

TEST(IGESControl_Controller, TransferWriteShapeByMode)
{
  const Handle(IGESControl_Controller) aController = new IGESControl_Controller;
  // Mode 0 writes the face as a trimmed surface and mode 1 as a boundary representation face. Mode
  // 2 lies above the upper bound 1 and has to fail, while a null shape in a valid mode is reported
  // as nothing done.
  const struct
  {
    int                   mode;
    bool                  null;
    IFSelect_ReturnStatus status;
    int                   type; // of the entity written, 0 for none
  } aCases[] = {{0, false, IFSelect_RetDone, 144},
                {1, false, IFSelect_RetDone, 510},
                {2, false, IFSelect_RetFail, 0},
                {0, true, IFSelect_RetVoid, 0}};
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.mode);
    // A new model for each case, so that the entities counted below come from this transfer alone.
    const Handle(IGESData_IGESModel) aModel = newModel(aController);
    const Handle(Transfer_FinderProcess) aFP = new Transfer_FinderProcess;
    aFP->SetModel(aModel);
    EXPECT_EQ(aController->TransferWriteShape(aCase.null ? TopoDS_Shape() : square(), aFP, aModel, aCase.mode),
              aCase.status);
    if (aCase.type == 0)
    {
      // A refused mode and a null shape must both leave the target model empty, not half filled.
      EXPECT_EQ(aModel->NbEntities(), 0);
      continue;
    }
    // The face and the entities it refers to; the face is the one no other refers to.
    ASSERT_GT(aModel->NbEntities(), 1);
    int aFaces = 0;
    for (int i = 1; i <= aModel->NbEntities(); ++i)
      aFaces += Handle(IGESData_IGESEntity)::DownCast(aModel->Value(i))->TypeNumber() == aCase.type ? 1 : 0;
    EXPECT_EQ(aFaces, 1);
  }
}

TEST(IGESControl_Controller, ActorReadSetUpForTheModel)
{
  // The handle keeps the derived type, because InstallReadActor is not known to the base class.
  const Standard_Handle<QuarterController> aController = new QuarterController;
  // Until the first ActorRead, the actor has the continuity 0.
  const Handle(IGESToBRep_Actor) anActor =
    Handle(IGESToBRep_Actor)::DownCast(aController->XSControl_Controller::ActorRead(nullptr));
  // The actor was fetched through the base class's ActorRead, called by its qualified name. This
  // goes round the IGES override, so the actor is seen here before any set-up.
  ASSERT_FALSE(anActor.IsNull());
  EXPECT_EQ(anActor->GetContinuity(), 0);

  StaticValues aStatics;
  // Different from the 0 checked above, so a continuity of 2 afterwards can only come from
  // ActorRead.
  ASSERT_TRUE(aStatics.set("read.iges.bspline.continuity", "2"));
  // The model's resolution becomes the actor's tolerance; a missing or
  // foreign model is replaced by a new one of the (derived) controller.
  const struct
  {
    Handle(Interface_InterfaceModel) model;
    double                           tolerance;
  } aCases[] = {{modelWithResolution(aController, 0.5), 0.5}, {nullptr, 0.25}, {new OtherModel, 0.25}};
  // All the cases work on one actor. The first leaves the tolerance 0.5 in it, so the 0.25 of the
  // second shows that the set-up is made again at each call and not just once.
  for (const auto& aCase : aCases)
  {
    const Handle(Transfer_ActorOfTransientProcess) aGiven = aController->ActorRead(aCase.model);
    // The same object each time: ActorRead adjusts the actor it has and does not replace it.
    EXPECT_EQ(aGiven, Handle(Transfer_ActorOfTransientProcess)(anActor));
    EXPECT_DOUBLE_EQ(anActor->UsedTolerance(), aCase.tolerance);
    EXPECT_EQ(anActor->GetContinuity(), 2);
  }

  // Another kind of actor is given back untouched.
  const Handle(Transfer_ActorOfTransientProcess) anOther = new Transfer_ActorOfTransientProcess;
  // From here on the controller holds an actor that is not an IGESToBRep_Actor, so there is no
  // tolerance or continuity to set in it.
  aController->InstallReadActor(anOther);
  EXPECT_EQ(aController->ActorRead(newModel(aController)), anOther);
}

TEST(IGESControl_Controller, ScrambledWorkLibraryWritesTheScrambledVariant)
{
  const Handle(IGESControl_Controller) aPlain     = new IGESControl_Controller(Standard_False);
  const Handle(IGESControl_Controller) aScrambled = new IGESControl_Controller(Standard_True);
  const Handle(IGESData_IGESModel)     aModel     = newModel(aPlain);
  const Handle(Transfer_FinderProcess) aFP        = new Transfer_FinderProcess;
  // The model is filled once and then written by both controllers, so the two files can differ
  // only through their work libraries.
  ASSERT_EQ(aPlain->TransferWriteShape(square(), aFP, aModel, 0), IFSelect_RetDone);

  // Both objects must outlive the loop, which holds only pointers to their names.
  TempName aPlainFile, aScrambledFile;
  for (const auto& aWrite : {std::make_pair(aPlain, aPlainFile.Name()), std::make_pair(aScrambled, aScrambledFile.Name())})
  {
    IFSelect_ContextWrite aCtx(aModel, aWrite.first->Protocol(), {}, aWrite.second);
    ASSERT_TRUE(aWrite.first->WorkLibrary()->WriteFile(aCtx));
  }
  // The scrambled file: a plain banner line (the model has no start line),
  // then the same records, each character substituted (the writer's own
  // substitution: c becomes the byte 128 + (c + 37) mod 128), line ends kept.
  const std::string aText = aPlainFile.Content(), aScrambledText = aScrambledFile.Content();
  const std::size_t aBannerEnd = aScrambledText.find('\n');
  ASSERT_NE(aBannerEnd, std::string::npos);
  EXPECT_EQ(aScrambledText.substr(0, aBannerEnd),
            std::string(30, ' ') + "***  Korvat/Baniq  DESKTOP CLIPBOARD  ***");
  const std::string aCoded = aScrambledText.substr(aBannerEnd + 1);
  // Each character becomes exactly one byte, so without the banner line both texts have the same
  // length and can be compared index by index.
  ASSERT_EQ(aText.size(), aCoded.size());
  // Keeps the comparison below from passing on an empty or nearly empty text: more than 320 bytes
  // are required, four records of 80 columns.
  ASSERT_GT(aText.size(), 80u * 4);
  for (std::size_t i = 0; i < aText.size(); ++i)
  {
    const unsigned char c = static_cast<unsigned char>(aText[i]);
    // For example 'A' is 65, and 128 + (65 + 37) % 128 = 230; 'z' is 122, where 159 % 128 = 31
    // gives 159. The result is never below 128, so no coded character can be taken for a line end.
    const unsigned char e = c == '\n' || c == '\r' ? c : static_cast<unsigned char>(128 + (c + 37) % 128);
    ASSERT_EQ(static_cast<unsigned char>(aCoded[i]), e) << "at byte " << i;
  }
}

// Eight threads call Init together in a child process, which ends with code 0 only if each of them
// found the same recorded controller and the sewing container in place. The parent checks nothing
// but that exit code.
TEST(IGESControl_Controller, InitFromConcurrentThreadsRunsOnce)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, where nothing was set up
  EXPECT_EXIT(
    {
      std::atomic<bool>                  aGo(false);
      std::vector<XSControl_Controller*> aSeen(8, nullptr);
      // Not vector<bool>: its packed elements cannot be written from threads.
      std::vector<char>                  aSewing(8, 0);
      std::vector<std::thread>           aThreads;
      for (std::size_t i = 0; i < aSeen.size(); ++i)
        aThreads.emplace_back([&, i]() {
          // Holds each thread back until all of them are started, so that the calls of Init
          // overlap. Without it the first thread could be done before the last one exists.
          while (!aGo)
            std::this_thread::yield();
          IGESControl_Controller::Init();
          // Once Init returned, the set-up is complete.
          aSeen[i]   = XSControl_Controller::Recorded("IGES").get();
          // Each thread writes only the elements at its own index, which was captured by value, so
          // no lock is needed; the results are read after all the threads are joined.
          aSewing[i] = IGESToBRep::AlgoContainer()->IsKind(STANDARD_TYPE(IGESControl_AlgoContainer)) ? 1 : 0;
        });
      aGo = true;
      for (std::thread& aThread : aThreads)
        aThread.join();
      bool anAgreed = true;
      for (std::size_t i = 0; i < aSeen.size(); ++i)
        anAgreed = anAgreed && aSeen[i] != nullptr && aSeen[i] == XSControl_Controller::Recorded("IGES").get()
                && aSewing[i] != 0;
      std::exit(anAgreed ? 0 : 1);
    },
    ::testing::ExitedWithCode(0), "");
}
