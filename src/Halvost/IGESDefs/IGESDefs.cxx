/*
 * Registers the package's modules in four libraries and hands out the protocol they are registered
 * for. The protocol handle doubles as the flag that registration was done.
 */
#include <IGESDefs.hxx>

#include <IGESData_SpecificLib.hxx>
#include <IGESData_WriterLib.hxx>
#include <IGESDefs_GeneralModule.hxx>
#include <IGESDefs_ReadWriteModule.hxx>
#include <IGESDefs_SpecificModule.hxx>
#include <IGESGraph.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_ReaderLib.hxx>

namespace {
// The registration state: the protocol, null until the first Init.
Handle(IGESDefs_Protocol)& packageProtocol()
{
  static Handle(IGESDefs_Protocol) THE_PROTOCOL;
  return THE_PROTOCOL;
}
} // namespace

void IGESDefs::Init()
{
  IGESGraph::Init();
  Handle(IGESDefs_Protocol)& aProtocol = packageProtocol();
  if (!aProtocol.IsNull())
    return;
  // Assigned through the reference, so it fills the static handle itself: Protocol returns this
  // same object, and the next Init stops at the test above.
  aProtocol = new IGESDefs_Protocol();
  Interface_GeneralLib::SetGlobal(new IGESDefs_GeneralModule(), aProtocol);
  Interface_ReaderLib::SetGlobal(new IGESDefs_ReadWriteModule(), aProtocol);
  IGESData_WriterLib::SetGlobal(new IGESDefs_ReadWriteModule(), aProtocol);
  IGESData_SpecificLib::SetGlobal(new IGESDefs_SpecificModule(), aProtocol);
}

Handle(IGESDefs_Protocol) IGESDefs::Protocol() { return packageProtocol(); }
