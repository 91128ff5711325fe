/*
 * Gives a module its default behaviour, so that a derived one redefines just what its entities
 * need. The two operations that receive the model drop it and go on to the virtual forms that take
 * a case number, where the derived lists are reached. The remaining defaults decline, answer an
 * empty value or do nothing, and none of them reads the case number.
 */
#include <Interface_GeneralModule.hxx>

IMPLEMENT_STANDARD_RTTI(Interface_GeneralModule, MMgt_TShared)

void Interface_GeneralModule::FillShared(const Handle(Interface_InterfaceModel)&,
                                         const Standard_Integer            theCase,
                                         const Handle(Standard_Transient)& theEnt,
                                         Interface_EntityIterator&         theIter) const
{
  // A redefinition that uses the model must accept a null handle: a model held by no handle passes
  // one.
  FillSharedCase(theCase, theEnt, theIter);
}

void Interface_GeneralModule::Share(Interface_EntityIterator&         theIter,
                                    const Handle(Standard_Transient)& theShared) const
{
  theIter.GetOneItem(theShared);
}

void Interface_GeneralModule::ListImplied(const Handle(Interface_InterfaceModel)&,
                                          const Standard_Integer            theCase,
                                          const Handle(Standard_Transient)& theEnt,
                                          Interface_EntityIterator&         theIter) const
{
  ListImpliedCase(theCase, theEnt, theIter);
}

// Entities that hold implied references need a redefinition. When a model is released, the listed
// references are subtracted from the handle counts; a target held through an unlisted one still
// counts as held from outside and is kept, with everything it reaches.
void Interface_GeneralModule::ListImpliedCase(const Standard_Integer,
                                              const Handle(Standard_Transient)&,
                                              Interface_EntityIterator&) const
{
}

Standard_Boolean Interface_GeneralModule::CanCopy(const Standard_Integer, const Handle(Standard_Transient)&) const
{
  return Standard_False;
}

Standard_Boolean Interface_GeneralModule::Dispatch(const Standard_Integer,
                                                   const Handle(Standard_Transient)& theEntFrom,
                                                   Handle(Standard_Transient)&       theEntTo,
                                                   Interface_CopyTool&) const
{
  // Set although the answer is false: source and target are then one object, and a change to
  // either shows in both.
  theEntTo = theEntFrom;
  return Standard_False;
}

Standard_Boolean Interface_GeneralModule::NewCopiedCase(const Standard_Integer,
                                                        const Handle(Standard_Transient)&,
                                                        Handle(Standard_Transient)&,
                                                        Interface_CopyTool&) const
{
  // The target handle is left untouched, so it holds no result after this answer.
  return Standard_False;
}

void Interface_GeneralModule::RenewImpliedCase(const Standard_Integer,
                                               const Handle(Standard_Transient)&,
                                               const Handle(Standard_Transient)&,
                                               const Interface_CopyTool&) const
{
}

// On release the model calls this for entities reached from it alone. Those that refer to each
// other in a cycle must drop their references in a redefinition, or their handles keep each other
// alive.
void Interface_GeneralModule::WhenDeleteCase(const Standard_Integer,
                                             const Handle(Standard_Transient)&,
                                             const Standard_Boolean) const
{
}

Standard_Integer Interface_GeneralModule::CategoryNumber(const Standard_Integer,
                                                         const Handle(Standard_Transient)&,
                                                         const Interface_ShareTool&) const
{
  return 0;
}

Handle(TCollection_HAsciiString) Interface_GeneralModule::Name(const Standard_Integer,
                                                               const Handle(Standard_Transient)&,
                                                               const Interface_ShareTool&) const
{
  // Callers must test the handle before reading the string.
  return Handle(TCollection_HAsciiString)();
}
