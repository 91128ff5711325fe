/*
 * Registers the dimension package's modules with the global libraries under one shared protocol,
 * which also marks the registration as done.
 */
#include <IGESDimen.hxx>

#include <IGESData_SpecificLib.hxx>
#include <IGESData_WriterLib.hxx>
#include <IGESDimen_GeneralModule.hxx>
#include <IGESDimen_ReadWriteModule.hxx>
#include <IGESDimen_SpecificModule.hxx>
#include <IGESGeom.hxx>
#include <IGESGraph.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_ReaderLib.hxx>

namespace {
// The registration state: the protocol, null until the first Init.
Handle(IGESDimen_Protocol)& packageProtocol()
{
  // Being local, the handle is set up on first use and does not depend on the order in which
  // static objects are made.
  static Handle(IGESDimen_Protocol) THE_PROTOCOL;
  return THE_PROTOCOL;
}
} // namespace

void IGESDimen::Init()
{
  IGESGeom::Init();
  IGESGraph::Init();
  // A reference, so the assignment below fills the static handle itself and later calls return
  // early.
  Handle(IGESDimen_Protocol)& aProtocol = packageProtocol();
  if (!aProtocol.IsNull())
    return;
  aProtocol = new IGESDimen_Protocol();
  Interface_GeneralLib::SetGlobal(new IGESDimen_GeneralModule(), aProtocol);
  Interface_ReaderLib::SetGlobal(new IGESDimen_ReadWriteModule(), aProtocol);
  IGESData_WriterLib::SetGlobal(new IGESDimen_ReadWriteModule(), aProtocol);
  IGESData_SpecificLib::SetGlobal(new IGESDimen_SpecificModule(), aProtocol);
}

Handle(IGESDimen_Protocol) IGESDimen::Protocol() { return packageProtocol(); }
