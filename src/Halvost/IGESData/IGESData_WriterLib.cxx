#include <IGESData_WriterLib.hxx>

template class Interface_ModuleLibrary<IGESData_ReadWriteModule,
                                       IGESData_Protocol,
                                       IGESData_IGESEntity,
                                       IGESData_GlobalNodeOfWriterLib,
                                       IGESData_NodeOfWriterLib,
                                       IGESData_WriterLib>;

IGESData_WriterLib::Registry& IGESData_WriterLib::registry()
{
  static Registry THE_REGISTRY;
  return THE_REGISTRY;
}

const char* IGESData_WriterLib::noCurrentMessage() noexcept
{
  return "Library from LibCtl";
}
