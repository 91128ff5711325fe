/*
 * Turns the records held by the reader data into the entities of a model, in two passes. After
 * SetData, SetEntities recognizes each record and binds an entity to it; LoadModel then adds these
 * entities to the model and has AnalyseRecord fill them. Because binding is finished before
 * filling starts, a record can refer to one that comes later in the file. Messages from the first
 * pass wait in myRecognition, by record number, until the second pass merges them into the check
 * of the entity.
 */
#include <Interface_FileReaderTool.hxx>

#include <Standard_Failure.hxx>

#include <string>

namespace
{
std::string recordText(const Standard_Integer theNum, const char* theRest)
{
  // recordText(12, "not read") gives "Record 12 : not read".
  return "Record " + std::to_string(theNum) + " : " + theRest;
}

void addRaised(const Handle(Interface_Check)& theCheck,
               const Standard_Integer         theNum,
               const Standard_Failure&        theFailure)
{
  std::string aText = recordText(theNum, theFailure.DynamicType()->Name());
  aText += " raised";
  if (theFailure.GetMessageString() != nullptr)
  {
    aText += " : ";
    aText += theFailure.GetMessageString();
  }
  // The second text keeps its placeholders, so it is the same for every record, while the first
  // carries the actual number, exception type and message.
  theCheck->AddFail(aText.c_str(), "Record %d : %s raised : %s");
}

// True when theCheck, left by the reading of a record, can serve the next
// record as a new check would: it holds no message and nothing else holds
// it (nearly every record of a sound file).
bool isReusable(const Handle(Interface_Check)& theCheck)
{
  // The handle comes in by reference and adds no count, so a count of 1 means that the caller's
  // variable is the sole holder.
  return !theCheck.IsNull() && theCheck->GetRefCount() == 1 && theCheck->NbFails() == 0
         && theCheck->NbWarnings() == 0 && theCheck->NbInfoMsgs() == 0;
}
} // namespace

Interface_FileReaderTool::Interface_FileReaderTool() {}

Interface_FileReaderTool::~Interface_FileReaderTool()
{
  // The derived part of the object is already gone when this runs, so the call names this class's
  // own Destroy. Calling Destroy earlier as well does no harm, since it only empties handles and a
  // map.
  Interface_FileReaderTool::Destroy();
}

void Interface_FileReaderTool::Destroy()
{
  myData.Nullify();
  myProtocol.Nullify();
  myModel.Nullify();
  myRecognition.clear();
}

void Interface_FileReaderTool::SetData(const Handle(Interface_FileReaderData)& theData,
                                       const Handle(Interface_Protocol)&       theProtocol)
{
  myData     = theData;
  myProtocol = theProtocol;
}

Handle(Standard_Transient) Interface_FileReaderTool::UnknownEntity() const
{
  // Without a protocol the result is null; SetEntities then binds a null handle, which LoadModel
  // reports as a record with no entity.
  return myProtocol.IsNull() ? Handle(Standard_Transient)() : myProtocol->UnknownEntity();
}

Handle(Interface_InterfaceModel) Interface_FileReaderTool::NewModel() const
{
  return myProtocol.IsNull() ? Handle(Interface_InterfaceModel)() : myProtocol->NewModel();
}

void Interface_FileReaderTool::SetEntities()
{
  // Messages are filed by record number, so those of an earlier run would be attached to the wrong
  // records.
  myRecognition.clear();
  if (myData.IsNull())
    return;
  const Standard_Integer aNbRecords = myData->NbRecords();
  Standard_Integer       aCount     = 0;
  Handle(Interface_Check) aFree; // a check left empty by the record before
  // The count stops the loop after aNbRecords steps, even if FindNextRecord goes round in a
  // circle.
  for (Standard_Integer aNum = myData->FindNextRecord(0); aNum > 0 && aCount < aNbRecords;
       aNum                  = myData->FindNextRecord(aNum), ++aCount)
  {
    Handle(Interface_Check) aCheck;
    // Recognition may have attached an entity to the check; such a check is dropped, because the
    // next record must start with one that has none.
    if (!aFree.IsNull() && !aFree->HasEntity())
      aCheck = std::move(aFree);
    else
      aCheck = new Interface_Check();
    aFree.Nullify();
    Handle(Standard_Transient) anEnt;
    Standard_Boolean           isDone = Standard_False;
    if (myErrorHandle)
    {
      try
      {
        isDone = Recognize(aNum, aCheck, anEnt);
      }
      catch (const Standard_Failure& aFailure)
      {
        addRaised(aCheck, aNum, aFailure);
        isDone = Standard_False;
      }
    }
    else
      isDone = Recognize(aNum, aCheck, anEnt);
    // An entity set by a recognition that then failed or raised is discarded in favour of the
    // unknown entity.
    if (!isDone || anEnt.IsNull())
      anEnt = UnknownEntity();
    myData->BindEntity(aNum, anEnt);
    // Only checks with messages are filed, so a record absent from myRecognition had nothing to
    // report.
    if (!aCheck.IsNull() && (aCheck->NbFails() + aCheck->NbWarnings() + aCheck->NbInfoMsgs()) > 0)
      myRecognition[aNum] = aCheck;
    else if (isReusable(aCheck))
      aFree = std::move(aCheck);
  }
}

// The first reader module that gives a positive case number decides, and the later ones are not
// asked. That number is then passed to the general module too, so both modules must belong to the
// same protocol.
Standard_Boolean Interface_FileReaderTool::RecognizeByLib(const Standard_Integer      theNum,
                                                          Interface_GeneralLib&       theGLib,
                                                          Interface_ReaderLib&        theRLib,
                                                          Handle(Interface_Check)&    theCheck,
                                                          Handle(Standard_Transient)& theEnt) const
{
  theEnt.Nullify();
  Handle(Interface_ReaderModule) aReader;
  Handle(Interface_Protocol)     aProtocol;
  Standard_Integer               aCase = 0;
  for (theRLib.Start(); theRLib.More(); theRLib.Next())
  {
    aCase = theRLib.Module()->CaseNum(myData, theNum);
    if (aCase > 0)
    {
      aReader   = theRLib.Module();
      aProtocol = theRLib.Protocol();
      break;
    }
  }
  if (aCase <= 0 || aProtocol.IsNull())
    return Standard_False;

  // The general module of the same protocol: the very object first, else
  // one registered for a protocol of the same class.
  Handle(Interface_GeneralModule) aGeneral;
  for (theGLib.Start(); theGLib.More(); theGLib.Next())
  {
    if (theGLib.Protocol() == aProtocol)
    {
      aGeneral = theGLib.Module();
      break;
    }
  }
  // Reached when no module was registered for the very protocol object; another instance of the
  // same protocol class will do.
  if (aGeneral.IsNull())
  {
    for (theGLib.Start(); theGLib.More(); theGLib.Next())
    {
      if (!theGLib.Protocol().IsNull() && theGLib.Protocol()->DynamicType() == aProtocol->DynamicType())
      {
        aGeneral = theGLib.Module();
        break;
      }
    }
  }
  if (!aGeneral.IsNull())
    aGeneral->NewVoid(aCase, theEnt);
  // The reader module creates the entity only when the general module was not found or gave
  // nothing.
  if (theEnt.IsNull())
    aReader->NewRead(aCase, myData, theNum, theCheck, theEnt);
  return !theEnt.IsNull();
}

// Reads the record again into a fresh unknown entity. Exceptions are caught here whatever
// myErrorHandle says, and a half-filled entity is dropped. The messages go to a local check, so
// they do not repeat in the report.
Handle(Standard_Transient) Interface_FileReaderTool::rawContent(const Standard_Integer theNum)
{
  Handle(Standard_Transient) anUnknown;
  try
  {
    anUnknown = UnknownEntity();
    if (anUnknown.IsNull())
      return anUnknown;
    Handle(Interface_Check) aCheck = new Interface_Check(anUnknown);
    AnalyseRecord(theNum, anUnknown, aCheck);
  }
  catch (const Standard_Failure&)
  {
    anUnknown.Nullify();
  }
  return anUnknown;
}

void Interface_FileReaderTool::LoadModel(const Handle(Interface_InterfaceModel)& theModel)
{
  myModel = theModel;
  if (theModel.IsNull() || myData.IsNull())
    return;
  BeginRead(theModel);

  const Standard_Integer aNbRecords = myData->NbRecords();
  theModel->Reservate(aNbRecords);
  Standard_Integer        aCount    = 0;
  Standard_Integer        aLastRead = 0; // parameters released up to this record
  Handle(Interface_Check) aFree;         // a check left empty by the record before
  for (Standard_Integer aNum = myData->FindNextRecord(0); aNum > 0 && aCount < aNbRecords;
       aNum                  = myData->FindNextRecord(aNum), ++aCount)
  {
    if (myReleaseAsRead && aNum > aLastRead)
    {
      // Every record before this one is read: their parameters go.
      myData->ReleaseParams(aLastRead);
      aLastRead = aNum - 1;
    }
    const Handle(Standard_Transient) anEnt = myData->BoundEntity(aNum);
    if (anEnt.IsNull())
    {
      // With no entity to attach a report to, the failure goes to the model's global check, and
      // the loop goes on.
      theModel->GlobalCheck()->AddFail(recordText(aNum, "no entity for this record").c_str(),
                                       "Record %d : no entity for this record");
      continue;
    }
    // An entity the model appends is its last one: no look-up for its number.
    const Standard_Integer aNbBefore = theModel->NbEntities();
    theModel->AddEntity(anEnt);
    const Standard_Integer aLast     = theModel->NbEntities();
    // If the model grows from 4 to 5 entities and the fifth is anEnt, its number is 5. If the
    // count did not change, as when two records share an entity, Number looks it up.
    const Standard_Integer aModelNum =
      aLast > aNbBefore && theModel->Value(aLast) == anEnt ? aLast : theModel->Number(anEnt);

    Handle(Interface_Check) aCheck;
    if (!aFree.IsNull())
    {
      aCheck = std::move(aFree);
      aCheck->SetEntity(anEnt);
    }
    else
      aCheck = new Interface_Check(anEnt);
    aFree.Nullify();
    const auto aRecog = myRecognition.find(aNum);
    // Merged before reading, so a failure found at recognition makes the record count as failed
    // even if AnalyseRecord succeeds.
    if (aRecog != myRecognition.end())
      aCheck->GetMessages(aRecog->second);

    Standard_Boolean isRead = Standard_False;
    if (myErrorHandle)
    {
      try
      {
        isRead = AnalyseRecord(aNum, anEnt, aCheck);
      }
      catch (const Standard_Failure& aFailure)
      {
        // AnalyseRecord may have left the handle null before raising, and addRaised needs a check
        // to write to.
        if (aCheck.IsNull())
          aCheck = new Interface_Check(anEnt);
        addRaised(aCheck, aNum, aFailure);
        isRead = Standard_False;
      }
    }
    else
      isRead = AnalyseRecord(aNum, anEnt, aCheck);
    if (aCheck.IsNull())
      aCheck = new Interface_Check(anEnt);

    if (isRead && !aCheck->HasFailed())
    {
      // A record read with only warnings or information messages still gets a report, without raw
      // content. A check with no messages is kept for the next record, which saves an allocation.
      if (aCheck->NbWarnings() + aCheck->NbInfoMsgs() > 0)
        theModel->SetReportEntity(aModelNum, new Interface_ReportEntity(aCheck, anEnt));
      else if (isReusable(aCheck))
        aFree = std::move(aCheck);
      continue;
    }

    // AnalyseRecord can refuse a record without saying why; this makes sure that the report holds
    // a failure.
    if (!aCheck->HasFailed())
      aCheck->AddFail(recordText(aNum, "not read").c_str(), "Record %d : not read");
    Handle(Interface_ReportEntity) aReport = new Interface_ReportEntity(aCheck, anEnt);
    // This analyses the record a second time, so its parameters must still be in the list at this
    // point.
    const Handle(Standard_Transient) aContent = rawContent(aNum);
    if (aContent.IsNull())
      aCheck->AddWarning(recordText(aNum, "raw content not kept").c_str(), "Record %d : raw content not kept");
    else
      aReport->SetContent(aContent);
    theModel->SetReportEntity(aModelNum, aReport);
  }

  // Runs once after the loop, even when some records failed; an exception let through because
  // myErrorHandle is off skips it.
  EndRead(theModel);
}

void Interface_FileReaderTool::EndRead(const Handle(Interface_InterfaceModel)&) {}
