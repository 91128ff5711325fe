/*
 * Keeps one shared protocol handle, which Init fills on its first run and passes to four library
 * registrations, and which Protocol hands out.
 */
#include <IGESGeom.hxx>

#include <IGESBasic.hxx>
#include <IGESData_SpecificLib.hxx>
#include <IGESData_WriterLib.hxx>
#include <IGESGeom_GeneralModule.hxx>
#include <IGESGeom_ReadWriteModule.hxx>
#include <IGESGeom_SpecificModule.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_ReaderLib.hxx>

namespace {
// The registration state: the protocol, null until the first Init.
Handle(IGESGeom_Protocol)& packageProtocol()
{
  static Handle(IGESGeom_Protocol) THE_PROTOCOL;
  return THE_PROTOCOL;
}
} // namespace

void IGESGeom::Init()
{
  IGESBasic::Init();
  // A reference is needed, since the assignment below must reach the static itself.
  Handle(IGESGeom_Protocol)& aProtocol = packageProtocol();
  // The filled handle is the only mark that registration ran, so later calls stop here after
  // repeating IGESBasic::Init.
  if (!aProtocol.IsNull())
    return;
  aProtocol = new IGESGeom_Protocol();
  Interface_GeneralLib::SetGlobal(new IGESGeom_GeneralModule(), aProtocol);
  Interface_ReaderLib::SetGlobal(new IGESGeom_ReadWriteModule(), aProtocol);
  IGESData_WriterLib::SetGlobal(new IGESGeom_ReadWriteModule(), aProtocol);
  IGESData_SpecificLib::SetGlobal(new IGESGeom_SpecificModule(), aProtocol);
}

Handle(IGESGeom_Protocol) IGESGeom::Protocol() { return packageProtocol(); }
