/*
 * Builds the package protocol once and registers the package's modules under it; the protocol
 * handle itself serves as the "already registered" mark.
 */
#include <IGESBasic.hxx>

#include <IGESBasic_GeneralModule.hxx>
#include <IGESBasic_ReadWriteModule.hxx>
#include <IGESBasic_SpecificModule.hxx>
#include <IGESData.hxx>
#include <IGESData_SpecificLib.hxx>
#include <IGESData_WriterLib.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_ReaderLib.hxx>

namespace
{
// The registration state: the protocol, null until the first Init.
Handle(IGESBasic_Protocol)& packageProtocol()
{
  // Returned by reference, so the assignment in Init is what Protocol later reads.
  static Handle(IGESBasic_Protocol) THE_PROTOCOL;
  return THE_PROTOCOL;
}
} // namespace

void IGESBasic::Init()
{
  // Runs on every call, ahead of the guard, so the base package is initialised before anything
  // here is registered.
  IGESData::Init();
  Handle(IGESBasic_Protocol)& aProtocol = packageProtocol();
  if (!aProtocol.IsNull())
    return;
  aProtocol = new IGESBasic_Protocol();
  Interface_GeneralLib::SetGlobal(new IGESBasic_GeneralModule(), aProtocol);
  Interface_ReaderLib::SetGlobal(new IGESBasic_ReadWriteModule(), aProtocol);
  IGESData_WriterLib::SetGlobal(new IGESBasic_ReadWriteModule(), aProtocol);
  IGESData_SpecificLib::SetGlobal(new IGESBasic_SpecificModule(), aProtocol);
}

Handle(IGESBasic_Protocol) IGESBasic::Protocol()
{
  return packageProtocol();
}
