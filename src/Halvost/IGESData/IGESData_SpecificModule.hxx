// The specific module of an IGES entity package: the dump of the own
// parameters of its entities and their automatic correction, by case number.
#ifndef IGESData_SpecificModule_HeaderFile
#define IGESData_SpecificModule_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <Message_Messenger.hxx>

class IGESData_IGESDumper;

DEFINE_STANDARD_HANDLE(IGESData_SpecificModule, Standard_Transient)

class IGESData_SpecificModule : public Standard_Transient
{
public:
  // Prints the own parameters of theEnt at detail level theOwn.
  Standard_EXPORT virtual void OwnDump(const Standard_Integer             theCase,
                                       const Handle(IGESData_IGESEntity)& theEnt,
                                       const IGESData_IGESDumper&         theDumper,
                                       const Handle(Message_Messenger)&   theMessenger,
                                       const Standard_Integer             theOwn) const = 0;

  // Corrects the own data of theEnt; true when something changed.  Nothing
  // here (false).
  Standard_EXPORT virtual Standard_Boolean OwnCorrect(const Standard_Integer             theCase,
                                                      const Handle(IGESData_IGESEntity)& theEnt) const;

  DEFINE_STANDARD_RTTI(IGESData_SpecificModule)
};

#endif
