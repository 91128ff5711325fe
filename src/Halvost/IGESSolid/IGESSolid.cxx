/*
 * Registers the solid package's modules with the four framework libraries, using the protocol
 * handle both as the key of every registration and as the sign that it was done.
 */
#include <IGESSolid.hxx>

#include <IGESData_SpecificLib.hxx>
#include <IGESData_WriterLib.hxx>
#include <IGESGeom.hxx>
#include <IGESSolid_GeneralModule.hxx>
#include <IGESSolid_ReadWriteModule.hxx>
#include <IGESSolid_SpecificModule.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_ReaderLib.hxx>

namespace {
// The registration state: the protocol, null until the first Init.
Handle(IGESSolid_Protocol)& packageProtocol()
{
  static Handle(IGESSolid_Protocol) THE_PROTOCOL;
  return THE_PROTOCOL;
}
} // namespace

void IGESSolid::Init()
{
  IGESGeom::Init();
  Handle(IGESSolid_Protocol)& aProtocol = packageProtocol();
  // A protocol already set means the modules are registered, so a repeated call stops here instead
  // of adding them again.
  if (!aProtocol.IsNull())
    return;
  // Set before the registrations, since each one is passed this handle.
  aProtocol = new IGESSolid_Protocol();
  Interface_GeneralLib::SetGlobal(new IGESSolid_GeneralModule(), aProtocol);
  Interface_ReaderLib::SetGlobal(new IGESSolid_ReadWriteModule(), aProtocol);
  IGESData_WriterLib::SetGlobal(new IGESSolid_ReadWriteModule(), aProtocol);
  IGESData_SpecificLib::SetGlobal(new IGESSolid_SpecificModule(), aProtocol);
}

Handle(IGESSolid_Protocol) IGESSolid::Protocol() { return packageProtocol(); }
