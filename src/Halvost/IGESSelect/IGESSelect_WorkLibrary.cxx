/*
 * Connects the generic work-session interface to the IGES classes: the framework hands over
 * untyped models, protocols and entities, and each operation downcasts them before passing them to
 * the IGES reader, writer or dumper. Reading and writing run inside
 * Standard_AllocationFailure::Guard, whose second callable turns a memory failure into an ordinary
 * failing result plus a message. The constructor registers the packages and sets the dump levels
 * that DumpEntity is later called with.
 */
#include <IGESSelect_WorkLibrary.hxx>

#include <IGESAppli.hxx>
#include <IGESData_FileProtocol.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESDefs.hxx>
#include <IGESFile_Read.hxx>
#include <IGESSelect_Dumper.hxx>
#include <IGESSelect_FileModifier.hxx>
#include <IGESSolid.hxx>
#include <Interface_CheckIterator.hxx>
#include <Message.hxx>
#include <OSD_OpenFile.hxx>
#include <Standard_AllocationFailure.hxx>
#include <Standard_OutOfMemory.hxx>

#include <cerrno>
#include <cstring>
#include <fstream>

IMPLEMENT_STANDARD_RTTI(IGESSelect_WorkLibrary, IFSelect_WorkLibrary)

namespace
{
// Sends "<theHead><theName> : <theText>" to the default messenger, when
// there is memory for it.
void sendFailure(const Standard_CString theHead, const Standard_CString theName, const Standard_CString theText) noexcept
{
  // The function is noexcept and also runs from the out-of-memory handlers, where sending a
  // message may itself fail. An exception leaving it would end the process, so everything is
  // swallowed and the message is simply lost.
  try
  {
    Message::DefaultMessenger() << theHead << theName << " : " << theText << Message_EndLine;
  }
  catch (...)
  {
  }
}

// Writes the model of theCtx (see WriteFile); a memory failure goes on to
// the caller.
Standard_Boolean writeFile(IFSelect_ContextWrite& theCtx, const Standard_Boolean theModeFNES)
{
  const Handle(IGESData_IGESModel) aModel    = Handle(IGESData_IGESModel)::DownCast(theCtx.Model());
  const Handle(IGESData_Protocol)  aProtocol = Handle(IGESData_Protocol)::DownCast(theCtx.Protocol());
  // DownCast gives null both for a null handle and for an object of another kind, so this one test
  // covers both, before any file is opened.
  if (aModel.IsNull() || aProtocol.IsNull())
    return Standard_False;

  const Handle(Message_Messenger)& aMessenger = Message::DefaultMessenger();
  std::ofstream                    aStream;
  // Binary mode stops the stream from translating line ends, so the file holds exactly the bytes
  // that Print sends.
  OSD_OpenStream(aStream, theCtx.FileName(), std::ios::out | std::ios::binary);
  if (!aStream.is_open() || aStream.fail())
  {
    theCtx.CCheck(0)->AddFail("IGES File could not be created", "");
    aMessenger << " - IGES File could not be created : " << theCtx.FileName() << Message_EndLine;
    return Standard_False;
  }

  aMessenger << " IGES File Name : " << theCtx.FileName();
  IGESData_IGESWriter aWriter(aModel);
  aMessenger << "(" << aModel->NbEntities() << " ents) ";

  const Standard_Integer aNbModifs = theCtx.NbModifiers();
  for (Standard_Integer i = 1; i <= aNbModifs; ++i)
  {
    // SetModifier makes the i-th modifier current, and FileModifier, IsForAll and NbEntities then
    // answer for that one. A modifier of another kind is skipped but keeps its number: if only the
    // second is an IGES one, the messenger shows FileMod.2.
    theCtx.SetModifier(i);
    const Handle(IGESSelect_FileModifier) aModif = Handle(IGESSelect_FileModifier)::DownCast(theCtx.FileModifier());
    if (aModif.IsNull())
      continue;
    aModif->Perform(theCtx, aWriter);
    aMessenger << " .. FileMod." << i << " " << aModif->Label();
    if (theCtx.IsForAll())
      aMessenger << " (all model)";
    else
      aMessenger << " (" << theCtx.NbEntities() << " entities)";
  }

  // The modifiers have acted on the writer by now. SendModel fills it from the model, and Print
  // below puts the result in the stream, so the three steps must stay in this order.
  aWriter.SendModel(aProtocol);
  aMessenger << " Write ";
  if (theModeFNES)
    aWriter.WriteMode() = 10;
  const Standard_Boolean isPrinted = aWriter.Print(aStream);
  aMessenger << " Done" << Message_EndLine;

  // Successful library calls do not reset errno, so a value left by some earlier call would make
  // this write look failed. Closing flushes the last buffered bytes, which is why an error such as
  // a full disk may appear only here and the stream is tested after the close.
  errno = 0;
  aStream.close();
  const Standard_Boolean isDone = aStream.good() && isPrinted && errno == 0;
  if (errno != 0)
    aMessenger << std::strerror(errno) << Message_EndLine;
  return isDone;
}
} // namespace

IGESSelect_WorkLibrary::IGESSelect_WorkLibrary(const Standard_Boolean theModeFNES) : myModeFNES(theModeFNES)
{
  IGESSolid::Init();
  IGESAppli::Init();
  IGESDefs::Init();
  // One session dumper for the process, whichever thread builds the first
  // library; the framework's list of dumpers keeps it.
  [[maybe_unused]] static const Standard_Boolean THE_DUMPER_MADE = (new IGESSelect_Dumper(), Standard_True);

  // Level 4 is the default and 6 the highest; the help texts below cover 0 to 6 and must follow
  // any change of that range.
  SetDumpLevels(4, 6);
  SetDumpHelp(0, "Only DNum");
  SetDumpHelp(1, "DNum, IGES Type & Form");
  SetDumpHelp(2, "Main Directory Informations");
  SetDumpHelp(3, "Complete Directory Part");
  SetDumpHelp(4, "Directory + Fields (except list contents)");
  SetDumpHelp(5, "Complete (with list contents)");
  SetDumpHelp(6, "Complete + Transformed data");
}

Standard_Integer IGESSelect_WorkLibrary::ReadFile(const Standard_CString            theName,
                                                  Handle(Interface_InterfaceModel)& theModel,
                                                  const Handle(Interface_Protocol)& theProtocol) const
{
  // Cleared first, so that a model the caller held before the call cannot be taken for the result
  // of a failed reading.
  theModel.Nullify();
  // The substitute name serves the messages only; the reader receives theName as it was given.
  const Standard_CString aName = theName != nullptr ? theName : "";
  return Standard_AllocationFailure::Guard(
    [&] {
      const Handle(Message_Messenger)& aMessenger = Message::DefaultMessenger();
      // The file is read into a local model, handed to the caller only when the status is 0; a
      // partly filled one is released on return.
      const Handle(IGESData_IGESModel) aModel     = new IGESData_IGESModel();
      const Handle(IGESData_Protocol)  aProtocol  = Handle(IGESData_Protocol)::DownCast(theProtocol);
      const Standard_Integer           aStatus    = IGESFile_Read(theName, aModel, aProtocol);
      if (aStatus < 0)
        aMessenger << "File not found : " << aName << Message_EndLine;
      else if (aStatus > 0)
      {
        // The reading says why in the last fail of the model's global check.
        const Handle(Interface_Check)& aCheck = aModel->GlobalCheck();
        // Fails are numbered from 1, so with three of them CFail(3) is the last; with none the
        // reason is left empty.
        sendFailure("Error when reading file : ", aName,
                    aCheck->NbFails() > 0 ? aCheck->CFail(aCheck->NbFails()) : "");
      }
      if (aStatus == 0)
        theModel = aModel;
      return aStatus;
    },
    [&] {
      theModel.Nullify();
      // The text is built in a fixed local buffer, since memory has just run out.
      char aText[96];
      Standard_AllocationFailure::Text(aText, sizeof(aText));
      sendFailure("Error when reading file : ", aName, aText);
      return 1;
    });
}

Standard_Boolean IGESSelect_WorkLibrary::WriteFile(IFSelect_ContextWrite& theCtx) const
{
  return Standard_AllocationFailure::Guard(
    [&] {
      return writeFile(theCtx, myModeFNES);
    },
    [&] {
      char aText[96];
      Standard_AllocationFailure::Text(aText, sizeof(aText));
      // Adding the fail may need memory too. Its exception is dropped here so that the message is
      // still tried and the result is still false.
      try
      {
        theCtx.CCheck(0)->AddFail(aText, "Out of memory");
      }
      catch (...)
      {
      }
      sendFailure(" - IGES File could not be written : ", theCtx.FileName(), aText);
      return Standard_False;
    });
}

void IGESSelect_WorkLibrary::DumpEntity(const Handle(Interface_InterfaceModel)& theModel,
                                        const Handle(Interface_Protocol)&       theProtocol,
                                        const Handle(Standard_Transient)&       theEntity,
                                        const Handle(Message_Messenger)&        theMessenger,
                                        const Standard_Integer                  theLevel) const
{
  const Handle(IGESData_IGESModel)  aModel    = Handle(IGESData_IGESModel)::DownCast(theModel);
  const Handle(IGESData_Protocol)   aProtocol = Handle(IGESData_Protocol)::DownCast(theProtocol);
  const Handle(IGESData_IGESEntity) anEntity  = Handle(IGESData_IGESEntity)::DownCast(theEntity);
  if (aModel.IsNull() || aProtocol.IsNull() || anEntity.IsNull())
    return;
  // Number gives 0 for an entity that is not in this model; nothing is written then.
  const Standard_Integer aNum = aModel->Number(anEntity);
  if (aNum == 0)
    return;

  theMessenger << " --- Entity " << aNum;
  Handle(IGESData_IGESEntity) aToDump = anEntity;
  if (aModel->IsRedefinedContent(aNum))
  {
    const Handle(Interface_ReportEntity) aReport  = aModel->ReportEntity(aNum, Standard_False);
    const Handle(Standard_Transient)     aContent = aReport->Content();
    theMessenger << " ERRONEOUS, Content, Type cdl : ";
    if (aContent.IsNull())
      theMessenger << "(undefined)" << Message_EndLine;
    else
      theMessenger << aContent->DynamicType()->Name();
    // From here the content is dumped in place of the entity. It is null when the content is
    // undefined or is not an IGES entity; the check is still printed, then the dump stops.
    aToDump = Handle(IGESData_IGESEntity)::DownCast(aContent);
    Interface_CheckIterator aChecks;
    aChecks.Add(aReport->Check(), aNum);
    aChecks.Print(theMessenger, aModel, Standard_False, 0);
    if (aToDump.IsNull())
      return;
  }
  else
    theMessenger << " Type cdl : " << anEntity->DynamicType()->Name();

  const IGESData_IGESDumper aDumper(aModel, aProtocol);
  try
  {
    // Integer division gives the level of the attached entities: levels 0 to 3 give 0 (for 0, -1 /
    // 3 truncates to 0), and levels 4 to 6 give 1.
    aDumper.Dump(aToDump, theMessenger, theLevel, (theLevel - 1) / 3);
  }
  catch (const Standard_Failure&)
  {
    theMessenger << " **  Dump Interrupt **" << Message_EndLine;
  }
}

Handle(IGESData_Protocol) IGESSelect_WorkLibrary::DefineProtocol()
{
  // Made once for the process; the package protocols exist once their
  // packages are registered, which the registration here makes sure of.
  static const Handle(IGESData_Protocol) THE_PROTOCOL = []() {
    // Both registrations must come before the Add calls, because IGESSolid::Protocol() is null
    // until its Init has run.
    IGESSolid::Init();
    IGESAppli::Init();
    const Handle(IGESData_FileProtocol) aProtocol = new IGESData_FileProtocol();
    aProtocol->Add(IGESSolid::Protocol());
    aProtocol->Add(IGESAppli::Protocol());
    return Handle(IGESData_Protocol)(aProtocol);
  }();
  return THE_PROTOCOL;
}
