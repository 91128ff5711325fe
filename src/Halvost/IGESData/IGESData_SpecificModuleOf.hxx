// A dump-and-correction module whose dumps and corrections of own
// parameters are those of a case table (an IGESData_ToolTable instance):
// a case whose tool has no correction answers false.
#ifndef IGESData_SpecificModuleOf_HeaderFile
#define IGESData_SpecificModuleOf_HeaderFile

#include <IGESData_SpecificModule.hxx>

template <class TheTable>
class IGESData_SpecificModuleOf : public IGESData_SpecificModule
{
public:
  void OwnDump(const Standard_Integer theCN, const Handle(IGESData_IGESEntity)& theEnt,
               const IGESData_IGESDumper& theDumper, const Handle(Message_Messenger)& theS,
               const Standard_Integer theOwn) const override
  {
    TheTable::OwnDump(theCN, theEnt, theDumper, theS, theOwn);
  }

  Standard_Boolean OwnCorrect(const Standard_Integer theCN, const Handle(IGESData_IGESEntity)& theEnt) const override
  {
    return TheTable::OwnCorrect(theCN, theEnt);
  }
};

#endif
