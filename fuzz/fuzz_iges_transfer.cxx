// Fuzz target of the whole IGES path: any bytes are read as an IGES file by
// the IGES reader, its roots are translated into shapes, and the shapes are
// written back as IGES text, once in faces mode and once in B-rep mode (the
// text is discarded).  A file that cannot be read ends the run of its input;
// the translation and the writing must end without a crash, whatever the
// file holds: an exception out of them is a fault too.
#include <IFSelect_ReturnStatus.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <TopoDS_Shape.hxx>

#include "fuzz_input.hxx"

#include <cstdint>
#include <sstream>

namespace
{
// Writes theShape in the mode of "write.iges.brep.mode" = theMode (0 faces,
// 1 B-rep) to a text in memory.
void writeShape(const TopoDS_Shape& theShape, const Standard_Integer theMode)
{
  Interface_Static::SetIVal("write.iges.brep.mode", theMode);
  IGESControl_Writer aWriter;
  if (!aWriter.AddShape(theShape))
    return;
  aWriter.ComputeModel();
  std::ostringstream aText;
  aWriter.Write(aText);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  IGESControl_Controller::Init();
  // The translators trace their messages on the default messenger: silence it.
  Message::DefaultMessenger()->SetPrinter(Handle(Message_Printer)());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  if (!qvr_fuzz::writeInput(theData, theSize))
    return 0;
  IGESControl_Reader aReader;
  if (aReader.ReadFile(qvr_fuzz::inputName().c_str()) != IFSelect_RetDone)
    return 0;
  aReader.TransferRoots();
  const TopoDS_Shape aShape = aReader.OneShape();
  if (aShape.IsNull())
    return 0;
  writeShape(aShape, 0);
  writeShape(aShape, 1);
  return 0;
}
