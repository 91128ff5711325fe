/*
 * Supplies a criterion based on each entity's dynamic type, so entities of derived types match
 * too.
 */
#include <IFSelect_SelectType.hxx>

IMPLEMENT_STANDARD_RTTI(IFSelect_SelectType, IFSelect_SelectExtract)

Standard_Boolean IFSelect_SelectType::Sort(const Standard_Integer,
                                           const Handle(Standard_Transient)& theEnt,
                                           const Handle(Interface_InterfaceModel)&) const
{
  // A null entity answers false like one of another type, so a reversed selection keeps it.
  return !myType.IsNull() && !theEnt.IsNull() && theEnt->IsKind(myType);
}

TCollection_AsciiString IFSelect_SelectType::ExtractLabel() const
{
  TCollection_AsciiString aLabel(myType.IsNull() ? "(no type)" : myType->Name());
  aLabel.AssignCat(" (Type)");
  return aLabel;
}
