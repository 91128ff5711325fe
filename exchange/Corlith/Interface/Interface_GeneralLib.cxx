#include <Interface_GeneralLib.hxx>

template class Interface_ModuleLibrary<Interface_GeneralModule,
                                       Interface_Protocol,
                                       Standard_Transient,
                                       Interface_GlobalNodeOfGeneralLib,
                                       Interface_NodeOfGeneralLib,
                                       Interface_GeneralLib>;

Interface_GeneralLib::Registry& Interface_GeneralLib::registry()
{
  // Kept to the end of the process: objects released at its exit still
  // select their modules.
  static Registry* const THE_REGISTRY = new Registry();
  return *THE_REGISTRY;
}

const char* Interface_GeneralLib::noCurrentMessage() noexcept
{
  return "Interface_GeneralLib : no current module";
}
