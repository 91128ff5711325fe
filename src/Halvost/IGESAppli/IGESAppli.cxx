/*
 * Registers the package's modules in the global libraries under one shared protocol, whose handle
 * also serves as the mark that registration has been done.
 */
#include <IGESAppli.hxx>

#include <IGESAppli_GeneralModule.hxx>
#include <IGESAppli_ReadWriteModule.hxx>
#include <IGESAppli_SpecificModule.hxx>
#include <IGESData_SpecificLib.hxx>
#include <IGESData_WriterLib.hxx>
#include <IGESDefs.hxx>
#include <IGESDraw.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_ReaderLib.hxx>

namespace {
// The registration state: the protocol, null until the first Init.
Handle(IGESAppli_Protocol)& packageProtocol()
{
  static Handle(IGESAppli_Protocol) THE_PROTOCOL;
  return THE_PROTOCOL;
}
} // namespace

void IGESAppli::Init()
{
  IGESDefs::Init();
  IGESDraw::Init();
  Handle(IGESAppli_Protocol)& aProtocol = packageProtocol();
  // The two calls above run every time; this test keeps the modules below from being registered
  // twice.
  if (!aProtocol.IsNull())
    return;
  // The reference makes this assignment fill the static handle, so later Init calls stop at the
  // test and Protocol() returns this object.
  aProtocol = new IGESAppli_Protocol();
  Interface_GeneralLib::SetGlobal(new IGESAppli_GeneralModule(), aProtocol);
  Interface_ReaderLib::SetGlobal(new IGESAppli_ReadWriteModule(), aProtocol);
  IGESData_WriterLib::SetGlobal(new IGESAppli_ReadWriteModule(), aProtocol);
  IGESData_SpecificLib::SetGlobal(new IGESAppli_SpecificModule(), aProtocol);
}

Handle(IGESAppli_Protocol) IGESAppli::Protocol() { return packageProtocol(); }
