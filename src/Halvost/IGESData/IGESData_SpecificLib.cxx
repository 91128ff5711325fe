#include <IGESData_SpecificLib.hxx>

template class Interface_ModuleLibrary<IGESData_SpecificModule,
                                       IGESData_Protocol,
                                       IGESData_IGESEntity,
                                       IGESData_GlobalNodeOfSpecificLib,
                                       IGESData_NodeOfSpecificLib,
                                       IGESData_SpecificLib>;

IGESData_SpecificLib::Registry& IGESData_SpecificLib::registry()
{
  // Kept to the end of the process: objects released at its exit still
  // select their modules.
  static Registry* const THE_REGISTRY = new Registry();
  return *THE_REGISTRY;
}

const char* IGESData_SpecificLib::noCurrentMessage() noexcept
{
  return "Library from LibCtl";
}
