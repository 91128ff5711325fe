#include <IGESData_WriterLib.hxx>

template class Interface_ModuleLibrary<IGESData_ReadWriteModule,
                                       IGESData_Protocol,
                                       IGESData_IGESEntity,
                                       IGESData_GlobalNodeOfWriterLib,
                                       IGESData_NodeOfWriterLib,
                                       IGESData_WriterLib>;

IGESData_WriterLib::Registry& IGESData_WriterLib::registry()
{
  // Kept to the end of the process: objects released at its exit still
  // select their modules.
  static Registry* const THE_REGISTRY = new Registry();
  return *THE_REGISTRY;
}

const char* IGESData_WriterLib::noCurrentMessage() noexcept
{
  return "Library from LibCtl";
}
