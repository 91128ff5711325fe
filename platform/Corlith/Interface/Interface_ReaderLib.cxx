/*
 * Instantiates the module library template for reader modules and supplies its registry and its
 * message.
 */
#include <Interface_ReaderLib.hxx>

template class Interface_ModuleLibrary<Interface_ReaderModule,
                                       Interface_Protocol,
                                       Standard_Transient,
                                       Interface_GlobalNodeOfReaderLib,
                                       Interface_NodeOfReaderLib,
                                       Interface_ReaderLib>;

Interface_ReaderLib::Registry& Interface_ReaderLib::registry()
{
  // Built on the first call, so a caller running during static initialization still finds it
  // constructed.
  static Registry THE_REGISTRY;
  return THE_REGISTRY;
}

const char* Interface_ReaderLib::noCurrentMessage() noexcept
{
  return "Interface_ReaderLib : no current module";
}
