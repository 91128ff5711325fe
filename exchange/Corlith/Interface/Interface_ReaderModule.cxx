/*
 * Supplies the default for one-step reading, which answers false and leaves theCheck and theEnt
 * untouched, so a module creating its own entities must override it.
 */
#include <Interface_ReaderModule.hxx>

IMPLEMENT_STANDARD_RTTI(Interface_ReaderModule, MMgt_TShared)

Standard_Boolean Interface_ReaderModule::NewRead(const Standard_Integer,
                                                 const Handle(Interface_FileReaderData)&,
                                                 const Standard_Integer,
                                                 Handle(Interface_Check)&,
                                                 Handle(Standard_Transient)&) const
{
  return Standard_False;
}
