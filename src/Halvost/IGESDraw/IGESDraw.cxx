/*
 * Registers the drawing package with the global libraries, using a single protocol handle both as
 * the shared key of its modules and as the mark that registration was done.
 */
#include <IGESDraw.hxx>

#include <IGESData_SpecificLib.hxx>
#include <IGESData_WriterLib.hxx>
#include <IGESDimen.hxx>
#include <IGESDraw_GeneralModule.hxx>
#include <IGESDraw_ReadWriteModule.hxx>
#include <IGESDraw_SpecificModule.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_ReaderLib.hxx>

namespace {
// The registration state: the protocol, null until the first Init.
Handle(IGESDraw_Protocol)& packageProtocol()
{
  static Handle(IGESDraw_Protocol) THE_PROTOCOL;
  return THE_PROTOCOL;
}
} // namespace

void IGESDraw::Init()
{
  // Stands before the null test, so repeated calls reach it too.
  IGESDimen::Init();
  Handle(IGESDraw_Protocol)& aProtocol = packageProtocol();
  if (!aProtocol.IsNull())
    return;
  // Must precede the registrations below, which all take this handle.
  aProtocol = new IGESDraw_Protocol();
  Interface_GeneralLib::SetGlobal(new IGESDraw_GeneralModule(), aProtocol);
  Interface_ReaderLib::SetGlobal(new IGESDraw_ReadWriteModule(), aProtocol);
  IGESData_WriterLib::SetGlobal(new IGESDraw_ReadWriteModule(), aProtocol);
  IGESData_SpecificLib::SetGlobal(new IGESDraw_SpecificModule(), aProtocol);
}

Handle(IGESDraw_Protocol) IGESDraw::Protocol() { return packageProtocol(); }
