// A read-write module whose reading and writing of own parameters are
// those of a case table (an IGESData_ToolTable instance).  A package's
// module derives from it and maps type and form numbers to its cases.
#ifndef IGESData_ReadWriteModuleOf_HeaderFile
#define IGESData_ReadWriteModuleOf_HeaderFile

#include <IGESData_ReadWriteModule.hxx>

template <class TheTable>
class IGESData_ReadWriteModuleOf : public IGESData_ReadWriteModule
{
public:
  void ReadOwnParams(const Standard_Integer theCN, const Handle(IGESData_IGESEntity)& theEnt,
                     const Handle(IGESData_IGESReaderData)& theIR, IGESData_ParamReader& thePR) const override
  {
    TheTable::ReadOwnParams(theCN, theEnt, theIR, thePR);
  }

  void WriteOwnParams(const Standard_Integer theCN, const Handle(IGESData_IGESEntity)& theEnt,
                      IGESData_IGESWriter& theIW) const override
  {
    TheTable::WriteOwnParams(theCN, theEnt, theIW);
  }
};

#endif
