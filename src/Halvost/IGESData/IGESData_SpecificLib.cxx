#include <IGESData_SpecificLib.hxx>

template class Interface_ModuleLibrary<IGESData_SpecificModule,
                                       IGESData_Protocol,
                                       IGESData_IGESEntity,
                                       IGESData_GlobalNodeOfSpecificLib,
                                       IGESData_NodeOfSpecificLib,
                                       IGESData_SpecificLib>;

IGESData_SpecificLib::Registry& IGESData_SpecificLib::registry()
{
  static Registry THE_REGISTRY;
  return THE_REGISTRY;
}

const char* IGESData_SpecificLib::noCurrentMessage() noexcept
{
  return "Library from LibCtl";
}
