/*
 * Instantiates the shared library template for general modules and supplies the two things it
 * takes from this class, the registry and an error text.
 */
#include <Interface_GeneralLib.hxx>

template class Interface_ModuleLibrary<Interface_GeneralModule,
                                       Interface_Protocol,
                                       Standard_Transient,
                                       Interface_GlobalNodeOfGeneralLib,
                                       Interface_NodeOfGeneralLib,
                                       Interface_GeneralLib>;

Interface_GeneralLib::Registry& Interface_GeneralLib::registry()
{
  // Built at the first call, so it exists however early a package registers.
  static Registry THE_REGISTRY;
  return THE_REGISTRY;
}

const char* Interface_GeneralLib::noCurrentMessage() noexcept
{
  return "Interface_GeneralLib : no current module";
}
