/*
 * Loads an IGES file into a model and turns its entities into shapes kept in a list. LoadFile
 * passes the model to SetModel, which empties the list and the transfer process; after that,
 * TransferRoots translates the root entities through the actor, or Transfer translates a single
 * entity directly with a curve-and-surface tool. TransferRoots starts the list afresh while
 * Transfer appends to it, and Shape and OneShape read it. Both share the transfer process, which
 * binds results to entities and supplies the messenger for progress texts.
 */
#include <IGESToBRep_Reader.hxx>

#include <BRep_Builder.hxx>
#include <IGESAppli.hxx>
#include <IGESData_FileProtocol.hxx>
#include <IGESData_GlobalSection.hxx>
#include <IGESFile_Read.hxx>
#include <IGESSolid.hxx>
#include <IGESToBRep_CurveAndSurface.hxx>
#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <Interface_CheckTool.hxx>
#include <Interface_ShareFlags.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_ProgressSentry.hxx>
#include <OSD_Timer.hxx>
#include <ShapeExtend_Explorer.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TopoDS_Compound.hxx>
#include <TransferBRep.hxx>
#include <Transfer_TransferOutput.hxx>
#include <XSAlgo.hxx>

#include <cerrno>
#include <cstdio>
#include <new>

namespace
{
// Starting size of the transfer process where no model is at hand to give an entity count.
constexpr Standard_Integer THE_PROCESS_SIZE = 10000;

// Shared by the readers of the program: the first constructor fills it, and reading, checking and
// share analysis all depend on it.
Handle(IGESData_FileProtocol) theProtocol;

// The elapsed time of the timer as "1h:2m:5.00s", "1m:15.50s" or "2.50s".
TCollection_AsciiString elapsedText(const OSD_Timer& theTimer)
{
  Standard_Real    aSeconds = 0.0;
  Standard_Integer aMinutes = 0, aHours = 0;
  theTimer.Show(aSeconds, aMinutes, aHours);
  char aText[64];
  if (aHours >= 1)
    std::snprintf(aText, sizeof(aText), "%dh:%dm:%.2fs", aHours, aMinutes, aSeconds);
  else if (aMinutes >= 1)
    std::snprintf(aText, sizeof(aText), "%dm:%.2fs", aMinutes, aSeconds);
  else
    std::snprintf(aText, sizeof(aText), "%.2fs", aSeconds);
  return TCollection_AsciiString(aText);
}

// A result kept by the reader: a shape of some kind, compounds looked into.
Standard_Boolean isKept(const TopoDS_Shape& theShape)
{
  // An empty compound is not null, yet its looked-into type is TopAbs_SHAPE, so it is dropped here
  // as well.
  return !theShape.IsNull() && ShapeExtend_Explorer().ShapeType(theShape, Standard_True) != TopAbs_SHAPE;
}
} // namespace

IGESToBRep_Reader::IGESToBRep_Reader()
    : myDone(Standard_False)
{
  if (theProtocol.IsNull())
  {
    IGESAppli::Init();
    IGESSolid::Init();
    theProtocol = new IGESData_FileProtocol;
    theProtocol->Add(IGESAppli::Protocol());
    theProtocol->Add(IGESSolid::Protocol());
  }
  myActor = new IGESToBRep_Actor;
  myTP    = new Transfer_TransientProcess(THE_PROCESS_SIZE);
}

void IGESToBRep_Reader::send(const Message_Msg& theMsg) const
{
  // Without a transfer process the text goes to the default messenger, so messages are still
  // delivered.
  const Handle(Message_Messenger) aMessenger = myTP.IsNull() ? Message::DefaultMessenger() : myTP->Messenger();
  if (!aMessenger.IsNull())
    aMessenger->Send(theMsg, Message_Info, Standard_True);
}

// Returns the status of the file reader, 0 for success. The new model replaces the old one in
// either case, so earlier shapes are gone even after a failed read.
Standard_Integer IGESToBRep_Reader::LoadFile(const Standard_CString theFileName)
{
  if (myTP.IsNull())
    myTP = new Transfer_TransientProcess(THE_PROCESS_SIZE);
  send(Message_Msg("IGES_2000").Arg(theFileName));
  send(Message_Msg("IGES_2005").Arg(myTP->TraceLevel()));

  const Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel;
  OSD_Timer                        aTimer;
  aTimer.Reset();
  aTimer.Start();
  // Reset so that a value left by some earlier call is not reported as the cause of this failure.
  errno                         = 0;
  const Standard_Integer aStatus = IGESFile_Read(theFileName, aModel, theProtocol);
  if (aStatus != 0)
  {
    // Copied at once, because sending a message may itself change errno.
    const int anError = errno;
    send(Message_Msg("XSTEP_2"));
    // Picks a text by errno value; anything unlisted, including 0 when the reader failed without a
    // system error, gets XSTEP_7.
    switch (anError)
    {
      case 2:
        send(Message_Msg("XSTEP_3"));
        break;
      case 12:
        send(Message_Msg("XSTEP_4"));
        break;
      case 13:
        send(Message_Msg("XSTEP_5"));
        break;
      case 24:
        send(Message_Msg("XSTEP_6"));
        break;
      default:
        send(Message_Msg("XSTEP_7"));
        break;
    }
  }

  Standard_Integer              aNbFails = 0, aNbWarnings = 0;
  // The checks run after a failed read too, on whatever the model holds, and their time is part of
  // the reported duration.
  const Interface_CheckIterator aChecks  = Interface_CheckTool(aModel, theProtocol).CompleteCheckList();
  for (aChecks.Start(); aChecks.More(); aChecks.Next())
  {
    aNbFails += aChecks.Value()->NbFails();
    aNbWarnings += aChecks.Value()->NbWarnings();
  }
  send(Message_Msg("XSTEP_25").Arg(aNbFails));
  send(Message_Msg("XSTEP_26").Arg(aNbWarnings));
  aTimer.Stop();
  send(Message_Msg("XSTEP_8").Arg(elapsedText(aTimer)));

  SetModel(aModel);
  return aStatus;
}

void IGESToBRep_Reader::SetModel(const Handle(IGESData_IGESModel)& theModel)
{
  myModel = theModel;
  myDone  = Standard_False;
  myShapes.Clear();
  // Bindings in an existing process belong to entities of the former model, so they are cleared
  // along with the shapes.
  if (myTP.IsNull())
    myTP = new Transfer_TransientProcess(theModel.IsNull() ? THE_PROCESS_SIZE : theModel->NbEntities());
  else
    myTP->Clear();
}

// Drops the shapes but keeps the model and the process with its bindings, so a transfer can follow
// without loading again.
void IGESToBRep_Reader::Clear()
{
  myDone = Standard_False;
  myShapes.Clear();
}

Standard_Boolean IGESToBRep_Reader::Check(const Standard_Boolean theWithPrint) const
{
  const Interface_CheckTool     aTool(myModel, theProtocol);
  const Interface_CheckIterator aChecks = aTool.CompleteCheckList();
  if (theWithPrint && !myTP.IsNull())
    aTool.Print(aChecks, myTP->Messenger());
  // Warnings do not count: a model with five warnings and no fail passes, while a single fail ends
  // the search.
  for (aChecks.Start(); aChecks.More(); aChecks.Next())
    if (aChecks.Value()->NbFails() > 0)
      return Standard_False;
  return Standard_True;
}

void IGESToBRep_Reader::TransferRoots(const Standard_Boolean theOnlyVisible)
{
  // This early return leaves the done flag and the shapes of an earlier transfer in place.
  if (myModel.IsNull() || myTP.IsNull())
    return;
  send(Message_Msg("IGES_2030"));
  OSD_Timer aTimer;
  aTimer.Reset();
  aTimer.Start();
  myDone = Standard_False;
  myShapes.Clear();

  const Standard_Integer aLevel = myTP->TraceLevel();
  myTP->SetErrorHandle(Standard_True);
  myTP->SetRootManagement(Standard_True);
  // The actor needs its model and continuity, and the process its actor, before the first entity
  // is transferred in the loop.
  myActor->SetModel(myModel);
  const Standard_Integer aContinuity = Interface_Static::IVal("read.iges.bspline.continuity");
  myActor->SetContinuity(aContinuity);
  myTP->SetModel(myModel);
  myTP->SetActor(myActor);
  Transfer_TransferOutput    anOutput(myTP, myModel);
  const Interface_ShareFlags aFlags(myModel, theProtocol);

  const Standard_Integer aPrecMode = Interface_Static::IVal("read.precision.mode");
  send(Message_Msg("IGES_2035").Arg(aPrecMode));
  if (aPrecMode == 1)
    send(Message_Msg("IGES_2040").Arg(Interface_Static::RVal("read.precision.val")));
  send(Message_Msg("IGES_2045").Arg(aContinuity));
  send(Message_Msg("IGES_2050").Arg(Interface_Static::IVal("read.surfacecurve.mode")));
  // A global parameter, so the value remains set after this call ends.
  Interface_Static::SetIVal("read.iges.onlyvisible", theOnlyVisible ? 1 : 0);

  const Standard_Integer aNb = myModel->NbEntities();
  Message_ProgressSentry aSentry(myTP->GetProgress(), "Root", 0, aNb, 1);
  for (Standard_Integer i = 1; i <= aNb && aSentry.More(); ++i, aSentry.Next())
  {
    const Handle(IGESData_IGESEntity) anEnt = myModel->Entity(i);
    // An entity used by another is translated as part of its user; taking it here too would put
    // its geometry in the list twice.
    if (aFlags.IsShared(anEnt) || !myActor->Recognize(anEnt))
      continue;
    // An entity occupies two lines of the IGES directory, so entity 3 is reported under number 5.
    // This comes before the visibility test, so hidden roots are listed as well.
    if (aLevel > 0)
      send(Message_Msg("IGES_2070").Arg(2 * i - 1).Arg(anEnt->TypeNumber()));
    if (theOnlyVisible && anEnt->BlankStatus() != 0)
      continue;
    // Set before the attempt: after this method the flag says that a root was tried, not that a
    // shape came out.
    myDone = Standard_True;
    TopoDS_Shape aShape;
    try
    {
      // The result is bound to the entity inside the process, from where the next line fetches it.
      anOutput.Transfer(anEnt);
      aShape = TransferBRep::ShapeResult(myTP, anEnt);
    }
    catch (const Standard_OutOfMemory&)
    {
      // This handler must stand before the one for Standard_Failure, a base class that would
      // otherwise swallow the exception.
      throw; // out of memory: the caller's failure, never a fallback
    }
    catch (const Standard_Failure&)
    {
      // One failed root does not stop the run; the loop goes on with the next.
      send(Message_Msg("IGES_1005"));
      continue;
    }
    if (aShape.IsNull())
    {
      send(Message_Msg("IGES_2076"));
      continue;
    }
    if (isKept(aShape))
    {
      IGESToBRep_Actor::EncodeRegularity(aShape);
      IGESToBRep_Actor::LimitTolerance(aShape, myActor->UsedTolerance());
      myShapes.Append(aShape);
    }
  }
  aTimer.Stop();
  send(Message_Msg("IGES_2065").Arg(elapsedText(aTimer)));
}

// Returns true once the model exists and the number is in range, even if no shape results; the
// done flag is what tells whether a shape was kept. Shapes add up over calls: after two successful
// ones, Shape(1) and Shape(2) give them in call order.
Standard_Boolean IGESToBRep_Reader::Transfer(const Standard_Integer theNum)
{
  myDone = Standard_False;
  if (myModel.IsNull())
  {
    send(Message_Msg("IGES_2031"));
    return Standard_False;
  }
  if (theNum < 1 || theNum > myModel->NbEntities())
  {
    send(Message_Msg("IGES_2032").Arg(theNum));
    return Standard_False;
  }
  if (myTP.IsNull())
    myTP = new Transfer_TransientProcess(THE_PROCESS_SIZE);
  send(Message_Msg("IGES_2030"));
  OSD_Timer aTimer;
  aTimer.Reset();
  aTimer.Start();
  const Handle(IGESData_IGESEntity) anEnt = myModel->Entity(theNum);
  Message_ProgressSentry            aSentry(myTP->GetProgress(), "OneEnt", 0, 1, 1);
  const Handle(XSAlgo_AlgoContainer) anAlgo = XSAlgo::AlgoContainer();
  anAlgo->PrepareForTransfer();

  IGESToBRep_CurveAndSurface aCAS;
  aCAS.SetModel(myModel);
  const Standard_Integer aPrecMode = Interface_Static::IVal("read.precision.mode");
  send(Message_Msg("IGES_2035").Arg(aPrecMode));
  Standard_Real anEps = 0.0;
  // Mode 0 takes the resolution stated in the file's global section; other modes take the user's
  // value.
  if (aPrecMode != 0)
  {
    anEps = Interface_Static::RVal("read.precision.val");
    send(Message_Msg("IGES_2040").Arg(anEps));
  }
  else
    anEps = myModel->GlobalSection().Resolution();
  aCAS.SetModeApprox(Interface_Static::IVal("read.iges.bspline.approxd1.mode") >= 1);
  const Standard_Integer aContinuity = Interface_Static::IVal("read.iges.bspline.continuity");
  send(Message_Msg("IGES_2045").Arg(aContinuity));
  aCAS.SetContinuity(aContinuity);
  const Standard_Integer aSurfaceCurve = Interface_Static::IVal("read.surfacecurve.mode");
  send(Message_Msg("IGES_2050").Arg(aSurfaceCurve));
  aCAS.SetSurfaceCurve(aSurfaceCurve);
  // A tiny or zero precision leaves the tool's own setting: 1e-9 is ignored, 1e-5 is used. The
  // healing step below still receives anEps as it is.
  if (anEps > 1.e-8)
    aCAS.SetEpsGeom(anEps);
  aCAS.SetTransferProcess(myTP);
  // Marks how full the process was beforehand, so that healing and the clean-up after a memory
  // failure can tell the results of this transfer from older ones.
  const Standard_Integer aNbMapped = myTP->NbMapped();

  TopoDS_Shape     aShape;
  // The inner try turns an ordinary failure into an empty result; the outer one lets memory
  // failures through, but only after undoing the bindings.
  try
  {
    Standard_Boolean isFailed = Standard_False;
    try
    {
      aShape = aCAS.TransferGeometry(anEnt);
    }
    catch (const Standard_OutOfMemory&)
    {
      throw; // out of memory: the caller's failure, never a fallback
    }
    catch (const Standard_Failure&)
    {
      send(Message_Msg("IGES_1015"));
      isFailed = Standard_True;
      aShape.Nullify();
    }
    if (!isFailed)
    {
      // The precision is in file units, so it is scaled first: 0.001 with a unit factor of 25.4
      // becomes 0.0254.
      aShape = IGESToBRep_Actor::Heal(aShape, anEps * aCAS.GetUnitFactor(), aCAS.GetMaxTol(), myTP, aNbMapped);
      // A null shape is neither bound nor kept.
      if (isKept(aShape))
      {
        // The actor is not involved in this path, so binding the result and marking the root are
        // done by hand.
        TransferBRep::SetShapeResult(myTP, anEnt, aShape);
        myTP->SetRoot(anEnt);
        myDone = Standard_True;
        IGESToBRep_Actor::EncodeRegularity(aShape);
        IGESToBRep_Actor::LimitTolerance(aShape, aCAS.GetMaxTol());
        myShapes.Append(aShape);
      }
    }
  }
  catch (const Standard_OutOfMemory&)
  {
    // Forgets what was bound since the mark, so that a later transfer does not take results of an
    // aborted one for finished.
    IGESToBRep_Actor::ForgetShapeResults(myTP, aNbMapped);
    throw;
  }
  catch (const std::bad_alloc&)
  {
    // std::bad_alloc is not a Standard_Failure, so it passes the inner handlers and needs the same
    // clean-up here.
    IGESToBRep_Actor::ForgetShapeResults(myTP, aNbMapped);
    throw;
  }
  // An entity that gives no shape says why, as through the actor.
  if (aShape.IsNull())
    IGESToBRep_Actor::FailNoShape(myTP, myModel, anEnt);
  aSentry.Relieve();
  aTimer.Stop();
  send(Message_Msg("IGES_2065").Arg(elapsedText(aTimer)));
  return Standard_True;
}

TopoDS_Shape IGESToBRep_Reader::Shape(const Standard_Integer theNum) const
{
  // Numbers start at 1; one outside the list gives a null shape instead of an exception.
  return (theNum >= 1 && theNum <= NbShapes()) ? myShapes.Value(theNum) : TopoDS_Shape();
}

TopoDS_Shape IGESToBRep_Reader::OneShape() const
{
  if (NbShapes() == 0)
    return TopoDS_Shape();
  // A single shape is returned as it is, not wrapped; two or more go into a new compound in list
  // order, which refers to the kept shapes and does not copy their geometry.
  if (NbShapes() == 1)
    return myShapes.Value(1);
  TopoDS_Compound    aComp;
  const BRep_Builder aB;
  aB.MakeCompound(aComp);
  for (Standard_Integer i = 1; i <= NbShapes(); ++i)
    aB.Add(aComp, myShapes.Value(i));
  return aComp;
}
