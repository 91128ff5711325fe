// Prints IGES entities of a model in a readable form: a fixed-width
// reference to an entity (its number and directory-entry number), a short
// description line, or a dump by level of its directory part, its own data
// (through the specific module of its package) and its properties and
// associativities.
//
// Levels of Dump: below 0 nothing; 0 the reference; 1 the short line;
// 2 number, type, name, transformation and view; 3 the complete directory
// part; 4 with the own parameters but no arrays; 5 complete; above 5 with
// transformed values.  The level of the attached entities (properties and
// associativities) is given apart: 0 chooses one from the level, a
// negative one prints none of them.
#ifndef IGESData_IGESDumper_HeaderFile
#define IGESData_IGESDumper_HeaderFile

#include <IGESData_IGESModel.hxx>
#include <IGESData_SpecificLib.hxx>
#include <Message_Messenger.hxx>

class IGESData_IGESDumper
{
public:
  DEFINE_STANDARD_ALLOC

  // theModel numbers the entities (may be null: entities are then shown
  // without numbers); theProtocol selects the specific modules.
  Standard_EXPORT IGESData_IGESDumper(const Handle(IGESData_IGESModel)& theModel,
                                      const Handle(IGESData_Protocol)&  theProtocol);

  // Exactly one of "  D0(Null)  " (null entity), "    D???    " (no model),
  // "    0:D?????" (not in the model), or the number n right-aligned in 9
  // characters, ":D", and 2n - 1 left-aligned in 9 characters.
  Standard_EXPORT void PrintDNum(const Handle(IGESData_IGESEntity)& theEnt,
                                 const Handle(Message_Messenger)&   theMessenger) const;
  // Number, type, form and class name on one line, without line end.
  Standard_EXPORT void PrintShort(const Handle(IGESData_IGESEntity)& theEnt,
                                  const Handle(Message_Messenger)&   theMessenger) const;
  Standard_EXPORT void Dump(const Handle(IGESData_IGESEntity)& theEnt,
                            const Handle(Message_Messenger)&   theMessenger,
                            const Standard_Integer             theOwn,
                            const Standard_Integer             theAttached = -1) const;
  // The own data of theEnt through its specific module.
  Standard_EXPORT void OwnDump(const Handle(IGESData_IGESEntity)& theEnt,
                               const Handle(Message_Messenger)&   theMessenger,
                               const Standard_Integer             theOwn) const;

private:
  Handle(IGESData_IGESModel) myModel;
  IGESData_SpecificLib       myLib;
};

#endif
