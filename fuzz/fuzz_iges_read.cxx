// Fuzz target of the IGES reader: any bytes are written to a file and read
// into a model, plain and scrambled; the read must end with a model or a
// failure, and a model that was read must dump and write back.  Every IGES
// entity package is registered: graphics, curves and surfaces, dimensions
// and annotations, drawings and views, solids, definitions and application
// entities.
#include <IGESAppli.hxx>
#include <IGESData.hxx>
#include <IGESData_FileProtocol.hxx>
#include <IGESDefs.hxx>
#include <IGESDimen.hxx>
#include <IGESDraw.hxx>
#include <IGESGeom.hxx>
#include <IGESGraph.hxx>
#include <IGESSolid.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESFile_Read.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <Standard_Failure.hxx>

#include "fuzz_input.hxx"

#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace
{
// The protocol of the packages read: graphics, curves and surfaces,
// dimensions and annotations, drawings, solids, definitions and application
// entities.
const Handle(IGESData_Protocol)& protocol()
{
  static const Handle(IGESData_Protocol) THE_PROTOCOL = []() {
    Handle(IGESData_FileProtocol) aProtocol = new IGESData_FileProtocol();
    aProtocol->Add(IGESGraph::Protocol());
    aProtocol->Add(IGESGeom::Protocol());
    aProtocol->Add(IGESDimen::Protocol());
    aProtocol->Add(IGESDraw::Protocol());
    aProtocol->Add(IGESSolid::Protocol());
    aProtocol->Add(IGESDefs::Protocol());
    aProtocol->Add(IGESAppli::Protocol());
    return Handle(IGESData_Protocol)(aProtocol);
  }();
  return THE_PROTOCOL;
}

void readOne(const bool theFnes)
{
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  const Standard_Integer     aStatus =
    theFnes ? IGESFile_ReadFNES(qvr_fuzz::inputName().c_str(), aModel, protocol())
            : IGESFile_Read(qvr_fuzz::inputName().c_str(), aModel, protocol());
  if (aStatus != 0)
  {
    // A failure must come with its reasons.
    if (aModel->GlobalCheck()->NbFails() == 0)
      std::abort();
    return;
  }
  // What was read can be dumped and written.
  std::ostringstream               aDumpStream;
  const Handle(Message_Messenger) aMessenger = new Message_Messenger(aDumpStream);
  IGESData_IGESDumper              aDumper(aModel, protocol());
  aModel->DumpHeader(aMessenger);
  for (Standard_Integer i = 1; i <= aModel->NbEntities(); ++i)
    aDumper.Dump(aModel->Entity(i), aMessenger, 5, 1);
  IGESData_IGESWriter aWriter(aModel);
  aWriter.SendModel(protocol());
  std::ostringstream aFile;
  aWriter.Print(aFile);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  IGESGraph::Init(); // registers the basic and data packages first
  IGESGeom::Init();
  IGESDimen::Init();
  IGESDraw::Init();
  IGESSolid::Init();
  IGESDefs::Init();
  IGESAppli::Init();
  protocol();
  // The reader traces its messages on the default messenger: silence it.
  Message::DefaultMessenger()->SetPrinter(Handle(Message_Printer)());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  if (!qvr_fuzz::writeInput(theData, theSize))
    return 0;
  readOne(false);
  readOne(true);
  return 0;
}
