// The model writing driver of IGESData_IGESWriter: the whole model through
// the step operations, each entity's own parameters by the read-write
// module that the writer library selects.

#include <IGESData_IGESWriter.hxx>

#include <IGESData_Protocol.hxx>
#include <IGESData_UndefinedEntity.hxx>
#include <IGESData_WriterLib.hxx>
#include <Interface_ReportEntity.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Standard_AllocationFailure.hxx>
#include <Standard_OutOfMemory.hxx>

#include <string>

// Runs sendModel under the guard; when memory runs out, the second function takes over and the
// caller gets false.
Standard_Boolean IGESData_IGESWriter::SendModel(const Handle(IGESData_Protocol)& theProtocol)
{
  return Standard_AllocationFailure::Guard(
    [&] {
      return sendModel(theProtocol);
    },
    [&] {
      // The lines and directory entries collected so far may cover only a part of the model; this
      // step value marks the writer so that Print refuses them.
      myStep = THE_NO_MEMORY_STEP;
      addOutOfMemory();
      return Standard_False;
    });
}

Standard_Boolean IGESData_IGESWriter::sendModel(const Handle(IGESData_Protocol)& theProtocol)
{
  // Fails already in the check must not count against this call, so their number is kept and
  // compared at the end: 2 before and 2 after gives true, 2 before and 3 after gives false.
  const Standard_Integer aFailsBefore = myCheck->NbFails();
  IGESData_WriterLib     aLib(theProtocol);
  const Handle(Message_Messenger)& aMessenger = Message::DefaultMessenger();

  SectionS();
  const Handle(TColStd_HSequenceOfHAsciiString)& aStart = myModel->StartSection();
  const Standard_Integer aNbStart = aStart.IsNull() ? 0 : aStart->Length();
  for (Standard_Integer i = 1; i <= aNbStart; ++i)
  {
    const Handle(TCollection_HAsciiString)& aLine = aStart->Value(i);
    // An empty line is sent as a blank, so that its record is kept.
    SendStartLine(aLine.IsNull() || aLine->IsEmpty() ? " " : aLine->ToCString());
  }
  SectionG(myModel->GlobalSection());
  SectionsDP();

  const Standard_Integer aNb = myModel->NbEntities();
  for (Standard_Integer aNum = 1; aNum <= aNb; ++aNum)
  {
    const Handle(IGESData_IGESEntity) anEnt = myModel->Entity(aNum);
    if (anEnt.IsNull())
    {
      // None of the entity steps is run for a null entity. The fail makes the final result false,
      // but the loop goes on with the next number.
      const std::string aText = "IGESWriter : entity N0." + std::to_string(aNum) + " is not an IGES entity, not written";
      myCheck->AddFail(aText.c_str(), "IGESWriter : entity N0.%d is not an IGES entity, not written");
      continue;
    }
    // aCnt is the entity whose type, form and parameters are written, anEnt the one that holds
    // number aNum. They differ only when the report of a redefined entity has an IGES entity as
    // content; a null report or a content of another kind leaves aCnt equal to anEnt.
    Handle(IGESData_IGESEntity) aCnt = anEnt;
    if (myModel->IsRedefinedContent(aNum))
    {
      aMessenger << " --  IGESWriter : Erroneous Entity N0." << aNum << "  --" << Message_EndLine;
      const Handle(Interface_ReportEntity) aReport  = myModel->ReportEntity(aNum);
      const Handle(IGESData_IGESEntity)    aContent = aReport.IsNull()
                                                        ? Handle(IGESData_IGESEntity)()
                                                        : Handle(IGESData_IGESEntity)::DownCast(aReport->Content());
      if (!aContent.IsNull())
        aCnt = aContent;
    }

    // The directory entry and the type parameter of entity aNum; for a
    // redefined entity both carry the content's type and form, so that the
    // parameters written from the content read back under that type.
    DirPart(anEnt);
    OwnParams(anEnt);
    if (aCnt != anEnt)
    {
      Standard_Integer   v[17];
      Standard_Character aRes1[9], aRes2[9], aLabel[9], aSubs[9];
      // Init takes the whole entry at once, so the values are read out first, and the fourteen
      // numbers and four texts that stay the same are handed back with the changed ones. The
      // reference makes this change the entry in the table itself.
      IGESData_DirPart&  aDP = myDirs.ChangeValue(aNum);
      aDP.Values(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14],
                 v[15], v[16], aRes1, aRes2, aLabel, aSubs);
      // The type stands twice in a directory entry, here v[0] and v[12], and both must agree.
      v[0] = v[12] = aCnt->TypeNumber();
      v[16]        = aCnt->FormNumber();
      aDP.Init(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14],
               v[15], v[16], aRes1, aRes2, aLabel, aSubs);
      // OwnParams has begun the line with the type of anEnt. It is replaced before the first
      // parameter is sent: for a content of type 110 the line then starts with 110. Done later,
      // the clearing would also drop parameters.
      myLine.clear();
      addString(TCollection_AsciiString(aCnt->TypeNumber()).ToCString());
    }

    Handle(IGESData_ReadWriteModule) aModule;
    Standard_Integer                 aCase = 0;
    // The choice is made on aCnt, so that the module fits the type written above; the case number
    // that Select fills in goes back to the module. An undefined entity writes its own parameters
    // only when no module was selected.
    if (aLib.Select(aCnt, aModule, aCase))
      aModule->WriteOwnParams(aCase, aCnt, *this);
    else if (aCnt->IsKind(STANDARD_TYPE(IGESData_UndefinedEntity)))
      Handle(IGESData_UndefinedEntity)::DownCast(aCnt)->WriteOwnParams(*this);
    else
    {
      // The entity keeps its directory entry and type parameter, and the closing steps below still
      // run for it.
      aMessenger << " -- IGESWriter : Not Processed for n0." << aNum << " in file,  Type " << aCnt->TypeNumber()
                 << "  Form " << aCnt->FormNumber() << Message_EndLine;
      const std::string aText = "IGESWriter : entity N0." + std::to_string(aNum) + " (type "
                                + std::to_string(aCnt->TypeNumber()) + ", form " + std::to_string(aCnt->FormNumber())
                                + ") : no module writes it, its own parameters are not written";
      myCheck->AddFail(aText.c_str(),
                       "IGESWriter : entity N0.%d (type %d, form %d) : no module writes it, its own parameters are "
                       "not written");
    }
    // These two lists follow the own parameters in the record, and they too come from the content
    // when it replaces the entity.
    Associativities(aCnt);
    Properties(aCnt);
    EndEntity();
  }
  SectionT();
  return myCheck->NbFails() == aFailsBefore;
}
