/*
 * Registers the modules of the package under one protocol object, whose handle also serves as the
 * mark that registration was done.
 */
#include <IGESGraph.hxx>

#include <IGESBasic.hxx>
#include <IGESData_SpecificLib.hxx>
#include <IGESData_WriterLib.hxx>
#include <IGESGraph_GeneralModule.hxx>
#include <IGESGraph_ReadWriteModule.hxx>
#include <IGESGraph_SpecificModule.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_ReaderLib.hxx>

namespace
{
// The registration state: the protocol, null until the first Init.
Handle(IGESGraph_Protocol)& packageProtocol()
{
  // Being local to the function, the handle is created at first use, whatever the order of static
  // initialisation across source files.
  static Handle(IGESGraph_Protocol) THE_PROTOCOL;
  return THE_PROTOCOL;
}
} // namespace

void IGESGraph::Init()
{
  // Runs on every call, ahead of the test for this package's own registration.
  IGESBasic::Init();
  Handle(IGESGraph_Protocol)& aProtocol = packageProtocol();
  if (!aProtocol.IsNull())
    return;
  // aProtocol refers to the static handle, so this assignment makes later calls return early; the
  // registrations below need it set.
  aProtocol = new IGESGraph_Protocol();
  Interface_GeneralLib::SetGlobal(new IGESGraph_GeneralModule(), aProtocol);
  Interface_ReaderLib::SetGlobal(new IGESGraph_ReadWriteModule(), aProtocol);
  IGESData_WriterLib::SetGlobal(new IGESGraph_ReadWriteModule(), aProtocol);
  IGESData_SpecificLib::SetGlobal(new IGESGraph_SpecificModule(), aProtocol);
}

Handle(IGESGraph_Protocol) IGESGraph::Protocol()
{
  return packageProtocol();
}
