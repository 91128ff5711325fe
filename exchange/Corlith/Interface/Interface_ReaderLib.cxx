#include <Interface_ReaderLib.hxx>

template class Interface_ModuleLibrary<Interface_ReaderModule,
                                       Interface_Protocol,
                                       Standard_Transient,
                                       Interface_GlobalNodeOfReaderLib,
                                       Interface_NodeOfReaderLib,
                                       Interface_ReaderLib>;

Interface_ReaderLib::Registry& Interface_ReaderLib::registry()
{
  // Kept to the end of the process: objects released at its exit still
  // select their modules.
  static Registry* const THE_REGISTRY = new Registry();
  return *THE_REGISTRY;
}

const char* Interface_ReaderLib::noCurrentMessage() noexcept
{
  return "Interface_ReaderLib : no current module";
}
