/*
 * Turns shapes, curves and surfaces into IGES entities, gathers them in one model and prints that
 * model to a stream or file. AddShape and AddGeom translate their input, update the resolution or
 * largest coordinate in the model's header, and pass the entity to AddEntity, which marks the
 * model as not computed. Write then has ComputeModel finish the model before the records are
 * printed. The editor and the writer must hold the same model, since the one completes what the
 * other fills. Public entries that may need much memory run under a guard that turns exhaustion
 * into false.
 */
#include <IGESControl_Writer.hxx>

#include <BRepBndLib.hxx>
#include <BRepToIGESBRep_Entity.hxx>
#include <BRepToIGES_BREntity.hxx>
#include <Bnd_Box.hxx>
#include <BndLib_Add3dCurve.hxx>
#include <BndLib_AddSurface.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomToIGES_GeomCurve.hxx>
#include <GeomToIGES_GeomSurface.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESSelect_WorkLibrary.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_ProgressIndicator.hxx>
#include <OSD_OpenFile.hxx>
#include <ShapeAnalysis_ShapeTolerance.hxx>
#include <Standard_AllocationFailure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TopExp_Explorer.hxx>
#include <XSAlgo.hxx>
#include <XSAlgo_AlgoContainer.hxx>
#include <XSControl_TransferWriter.hxx>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <utility>

// The write mode is read in the body, not in the initialiser list, because the static parameters
// are set up by the controller's Init and must not be read earlier.
IGESControl_Writer::IGESControl_Writer()
    : myTP(new Transfer_FinderProcess(10000)), myWriteMode(0), myIsComputed(Standard_False)
{
  IGESControl_Controller::Init();
  myWriteMode = Interface_Static::IVal("write.iges.brep.mode");
  init(Interface_Static::CVal("write.iges.unit"));
}

IGESControl_Writer::IGESControl_Writer(const Standard_CString theUnit, const Standard_Integer theModecr)
    : myTP(new Transfer_FinderProcess(10000)), myWriteMode(theModecr), myIsComputed(Standard_False)
{
  IGESControl_Controller::Init();
  init(theUnit);
}

// The caller's model is held by handle, so what is added here shows up there. init is not called:
// it would replace the model by a new one, and the unit of the given model stays as it is.
IGESControl_Writer::IGESControl_Writer(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theModecr)
    : myTP(new Transfer_FinderProcess(10000)),
      myModel(theModel),
      myEditor(theModel, IGESSelect_WorkLibrary::DefineProtocol()),
      myWriteMode(theModecr),
      myIsComputed(Standard_False)
{
}

// The order matters: Init gives the editor a new model, the unit is named in its header, ApplyUnit
// converts the header's lengths to it, and myModel is then taken from the editor so that both
// share one model.
void IGESControl_Writer::init(const Standard_CString theUnit)
{
  myEditor.Init(IGESSelect_WorkLibrary::DefineProtocol());
  myEditor.SetUnitName(theUnit);
  myEditor.ApplyUnit(Standard_False);
  myModel = myEditor.Model();
}

// Changes just the section passed in, which callers hold as a copy; they must store it with
// SetGlobalSection. A void or open box has no finite corners, so the section is left alone and the
// answer is false.
Standard_Boolean IGESControl_Writer::widenMaxCoord(IGESData_GlobalSection& theSection, const Bnd_Box& theBox) const
{
  if (theBox.IsVoid() || theBox.IsOpenXmin() || theBox.IsOpenXmax() || theBox.IsOpenYmin() || theBox.IsOpenYmax()
      || theBox.IsOpenZmin() || theBox.IsOpenZmax())
    return Standard_False;
  Standard_Real aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
  theBox.Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
  const Standard_Real anUnit = theSection.UnitValue();
  // Box coordinates are in the system's unit and the header's in the model's: with a unit value of
  // 25.4, 254 becomes 10. Both corners are passed because the lower one may lie further from the
  // origin, as with X from -300 to 100.
  theSection.MaxMaxCoords(gp_XYZ(aXmax / anUnit, aYmax / anUnit, aZmax / anUnit));
  theSection.MaxMaxCoords(gp_XYZ(aXmin / anUnit, aYmin / anUnit, aZmin / anUnit));
  return Standard_True;
}

namespace
{
// Sends "IGESControl_Writer : <theText>" to the default messenger, when there
// is memory for it.
void sendWriteFailure(const Standard_CString theText) noexcept
{
  // This is called while memory may be exhausted, so sending can itself throw. An exception
  // leaving a noexcept function would end the program, hence the catch of everything.
  try
  {
    Message::DefaultMessenger() << "IGESControl_Writer : " << theText << Message_EndLine;
  }
  catch (...)
  {
  }
}

// Runs theBody; running out of memory there is a failure said to the
// default messenger with the size asked, and false.
template <class Body>
Standard_Boolean orOutOfMemory(Body&& theBody)
{
  return Standard_AllocationFailure::Guard(theBody, [] {
    // A fixed buffer on the stack, so that wording the failure needs no further allocation.
    char aText[96];
    Standard_AllocationFailure::Text(aText, sizeof(aText));
    sendWriteFailure(aText);
    return Standard_False;
  });
}

// The box of theShape.  Where its geometry cannot be evaluated everywhere
// (an offset of a surface without a normal at some point, a face that
// could not be written), the box of its faces, of its edges outside faces
// and of its vertices outside edges that can be boxed.
Bnd_Box shapeBox(const TopoDS_Shape& theShape)
{
  Bnd_Box aBox;
  try
  {
    BRepBndLib::Add(theShape, aBox, Standard_True);
    return aBox;
  }
  catch (const Standard_Failure&)
  {
    // The failed call may have added some of the shape already; that part is dropped before the
    // box is built again piece by piece.
    aBox.SetVoid();
  }
  // Each pair is the kind to look for and the kind to stay out of; TopAbs_SHAPE excludes nothing.
  // An edge of a face is thus covered by its face, and a vertex is visited when it belongs to no
  // edge.
  const std::pair<TopAbs_ShapeEnum, TopAbs_ShapeEnum> aKinds[] = {
    {TopAbs_FACE, TopAbs_SHAPE}, {TopAbs_EDGE, TopAbs_FACE}, {TopAbs_VERTEX, TopAbs_EDGE}};
  for (const auto& aKind : aKinds)
    for (TopExp_Explorer anExp(theShape, aKind.first, aKind.second); anExp.More(); anExp.Next())
    {
      // Each piece gets a box of its own, so that one failing halfway adds nothing to the total.
      Bnd_Box aPart;
      try
      {
        BRepBndLib::Add(anExp.Current(), aPart, Standard_True);
      }
      catch (const Standard_Failure&)
      {
        continue;
      }
      aBox.Add(aPart);
    }
  return aBox;
}
} // namespace

Standard_Boolean IGESControl_Writer::AddShape(const TopoDS_Shape& theShape)
{
  return orOutOfMemory([&] { return addShape(theShape); });
}

// Translates the shape in four steps: shape processing, transfer to an entity, adding that entity
// to the model, then bringing the header up to date. A null shape or a failed transfer answers
// false before the model's header is touched.
Standard_Boolean IGESControl_Writer::addShape(const TopoDS_Shape& theShape)
{
  if (theShape.IsNull())
    return Standard_False;

  const Handle(Message_ProgressIndicator)& aProgress = myTP->GetProgress();
  if (!aProgress.IsNull())
  {
    Standard_Integer aNbFaces = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
      ++aNbFaces;
    aProgress->SetScale("Faces", 0, aNbFaces, 1, Standard_False);
  }

  const Handle(XSAlgo_AlgoContainer) anAlgo = XSAlgo::AlgoContainer();
  anAlgo->PrepareForTransfer();
  Handle(Standard_Transient) anInfo;
  // The transfer, the tolerances and the box below all use the processed shape, not the one given,
  // so that the header describes what is written. anInfo keeps the link between the two.
  const TopoDS_Shape         aShape =
    anAlgo->ProcessShape(theShape, Interface_Static::RVal("write.precision.val"),
                         Interface_Static::RVal("read.maxprecision.val"), "write.iges.resource.name",
                         "write.iges.sequence", anInfo, aProgress);

  BRepToIGES_BREntity aFaces;
  aFaces.SetTransferProcess(myTP);
  aFaces.SetModel(myModel);
  BRepToIGESBRep_Entity aBRep;
  aBRep.SetTransferProcess(myTP);
  aBRep.SetModel(myModel);
  const Handle(IGESData_IGESEntity) anEnt =
    myWriteMode != 0 ? aBRep.TransferShape(aShape) : aFaces.TransferShape(aShape);
  if (anEnt.IsNull())
    return Standard_False;
  // Has to follow the transfer: it uses the results now bound in myTP to record what became of the
  // original shape's parts.
  anAlgo->MergeTransferInfo(myTP, anInfo);

  // The counts before and after show how many entities this shape brought, including those its
  // entity refers to. They serve as weights for the mean and tell a first shape from a later one.
  const Standard_Integer aBefore = myModel->NbEntities();
  const Standard_Boolean isAdded = AddEntity(anEnt);
  const Standard_Integer anAfter = myModel->NbEntities();

  // The resolution is worked out in the system's unit and stored in the
  // model's.
  IGESData_GlobalSection aSection   = myModel->GlobalSection();
  const Standard_Real    anUnit     = aSection.UnitValue();
  const Standard_Real    aFormer    = aSection.Resolution() * anUnit;
  const Standard_Integer aPrecMode  = Interface_Static::IVal("write.precision.mode");
  Standard_Real          aResolution = Interface_Static::RVal("write.precision.val");
  // Mode 2 takes the precision parameter as it is. Otherwise the tolerance tool gives the mean for
  // 0, the smallest for a negative mode and the largest for a positive one.
  if (aPrecMode != 2)
  {
    ShapeAnalysis_ShapeTolerance aTool;
    const Standard_Real aVertexTol = aTool.Tolerance(aShape, aPrecMode, TopAbs_VERTEX);
    const Standard_Real anEdgeTol  = aTool.Tolerance(aShape, aPrecMode, TopAbs_EDGE);
    if (aPrecMode == 0)
    {
      // A mean weighted by entities. With a former 0.01 over 10 entities and 30 new ones at vertex
      // 0.02 and edge 0.04, it is (0.01 * 10 + 0.03 * 30) / 40 = 0.025. The test keeps an empty
      // model from dividing by zero.
      aResolution = anAfter > 0 ? (aFormer * aBefore + 0.5 * (aVertexTol + anEdgeTol) * (anAfter - aBefore)) / anAfter
                                : aFormer;
    }
    else if (aPrecMode < 0)
    {
      aResolution = std::min(aVertexTol, anEdgeTol);
      // The former value counts when the model already had entities; for a first shape it is just
      // the header's starting value and would distort the minimum. The maximum below follows the
      // same rule.
      if (aBefore > 0)
        aResolution = std::min(aFormer, aResolution);
    }
    else
    {
      aResolution = std::max(aVertexTol, anEdgeTol);
      if (aBefore > 0)
        aResolution = std::max(aFormer, aResolution);
    }
  }
  aSection.SetResolution(aResolution / anUnit);

  widenMaxCoord(aSection, shapeBox(aShape));
  myModel->SetGlobalSection(aSection);
  return isAdded;
}

Standard_Boolean IGESControl_Writer::AddGeom(const Handle(Standard_Transient)& theGeom)
{
  return orOutOfMemory([&] { return addGeom(theGeom); });
}

// Handles curves and surfaces over their whole parameter range. Other geometry, such as a point,
// passes the first test but gives no entity, so AddEntity answers false.
Standard_Boolean IGESControl_Writer::addGeom(const Handle(Standard_Transient)& theGeom)
{
  if (theGeom.IsNull() || !theGeom->IsKind(STANDARD_TYPE(Geom_Geometry)))
    return Standard_False;
  const Handle(Geom_Curve)   aCurve   = Handle(Geom_Curve)::DownCast(theGeom);
  const Handle(Geom_Surface) aSurface = Handle(Geom_Surface)::DownCast(theGeom);
  GeomToIGES_GeomCurve       aCurveTool;
  aCurveTool.SetModel(myModel);
  GeomToIGES_GeomSurface aSurfaceTool;
  aSurfaceTool.SetModel(myModel);
  IGESData_GlobalSection      aSection = myModel->GlobalSection();
  Bnd_Box                     aBox;
  Handle(IGESData_IGESEntity) anEnt;
  if (!aCurve.IsNull())
  {
    anEnt = aCurveTool.TransferCurve(aCurve, aCurve->FirstParameter(), aCurve->LastParameter());
    // An unbounded curve such as a line gives an open box, which widenMaxCoord refuses; the entity
    // is still added.
    BndLib_Add3dCurve::Add(GeomAdaptor_Curve(aCurve), 0.0, aBox);
  }
  else if (!aSurface.IsNull())
  {
    Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    aSurface->Bounds(aU1, aU2, aV1, aV2);
    anEnt = aSurfaceTool.TransferSurface(aSurface, aU1, aU2, aV1, aV2);
    BndLib_AddSurface::Add(GeomAdaptor_Surface(aSurface), 0.0, aBox);
  }
  // The header changes only with an entity, and never by a void or open box.
  if (!anEnt.IsNull() && widenMaxCoord(aSection, aBox))
    myModel->SetGlobalSection(aSection);
  return AddEntity(anEnt);
}

// The entities that theEnt refers to go into the model with it, as the file must hold all of them.
// Clearing the flag makes the next Write complete the model again.
Standard_Boolean IGESControl_Writer::AddEntity(const Handle(IGESData_IGESEntity)& theEnt)
{
  if (theEnt.IsNull())
    return Standard_False;
  myModel->AddWithRefs(theEnt, IGESSelect_WorkLibrary::DefineProtocol(), 0, Standard_False);
  myIsComputed = Standard_False;
  return Standard_True;
}

// Does nothing until an entity has been added since the last run, so repeated writes do not repeat
// the work. Statuses are computed before the model is corrected.
void IGESControl_Writer::ComputeModel()
{
  if (myIsComputed)
    return;
  myEditor.ComputeStatus();
  myEditor.AutoCorrectModel();
  myIsComputed = Standard_True;
}


Standard_Boolean IGESControl_Writer::Write(Standard_OStream& theStream, const Standard_Boolean theFnes)
{
  if (!theStream)
    return Standard_False;
  return orOutOfMemory([&] {
    ComputeModel();
    // A model without entities is a failure, not an empty file with a header.
    if (myModel->NbEntities() == 0)
      return Standard_False;
    IGESData_IGESWriter aWriter(myModel);
    aWriter.SendModel(IGESSelect_WorkLibrary::DefineProtocol());
    // The mode must be set before Print, which lays out the records.
    if (theFnes)
      aWriter.WriteMode() = 10;
    // Both tests are needed: the writer can refuse a record while the stream is fine, and the
    // stream can fail, for instance on a full disk, after the writer has done its part.
    if (aWriter.Print(theStream) && theStream.good())
      return Standard_True;
    // Why the records were not written: the writer's last fail.
    const Handle(Interface_Check)& aCheck = aWriter.Check();
    if (aCheck->NbFails() > 0)
      sendWriteFailure(aCheck->CFail(aCheck->NbFails()));
    return Standard_False;
  });
}

Standard_Boolean IGESControl_Writer::Write(const Standard_CString theFile, const Standard_Boolean theFnes)
{
  std::ofstream aStream;
  OSD_OpenStream(aStream, theFile, std::ios::out | std::ios::trunc);
  if (!aStream.is_open() || aStream.fail())
    return Standard_False;
  const Standard_Boolean isWritten = Write(aStream, theFnes);
  // Buffered text may reach the disk no earlier than close. errno is cleared first so that an old
  // error is not taken for a failure of this close, and the stream's state is read after it.
  errno                            = 0;
  aStream.close();
  return aStream.good() && isWritten && errno == 0;
}

void IGESControl_Writer::PrintStatsTransfer(const Standard_Integer theWhat, const Standard_Integer theMode) const
{
  XSControl_TransferWriter::PrintStatsProcess(myTP, theWhat, theMode);
}
