// The specific module of the IGESData package: the dump of the raw
// parameters of an undefined entity.  Its constructor registers it for the
// whole process in IGESData_SpecificLib with the package protocol
// (IGESData::Protocol), which must exist.
#ifndef IGESData_DefaultSpecific_HeaderFile
#define IGESData_DefaultSpecific_HeaderFile

#include <IGESData_SpecificModule.hxx>

DEFINE_STANDARD_HANDLE(IGESData_DefaultSpecific, IGESData_SpecificModule)

class IGESData_DefaultSpecific : public IGESData_SpecificModule
{
public:
  Standard_EXPORT IGESData_DefaultSpecific();

  // The directory status when not 0, then the parameters, five a line:
  // "\t[i:Void]", "\t[i:IGES]=" and the reference of the entity, or
  // "\t[i]=" and the text.  Nothing for an entity that is not undefined.
  Standard_EXPORT void OwnDump(const Standard_Integer             theCase,
                               const Handle(IGESData_IGESEntity)& theEnt,
                               const IGESData_IGESDumper&         theDumper,
                               const Handle(Message_Messenger)&   theMessenger,
                               const Standard_Integer             theOwn) const override;

  DEFINE_STANDARD_RTTI(IGESData_DefaultSpecific)
};

#endif
