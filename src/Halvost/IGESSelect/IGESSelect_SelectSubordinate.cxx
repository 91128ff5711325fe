/*
 * Matches an entity's subordinate switch against a code that stands for one value or for several.
 * Sort tries equality first and the combined codes next; ExtractLabel words the same code.
 */
#include <IGESSelect_SelectSubordinate.hxx>

#include <IGESData_IGESEntity.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_SelectSubordinate, IFSelect_SelectExtract)

Standard_Boolean IGESSelect_SelectSubordinate::Sort(const Standard_Integer,
                                                    const Handle(Standard_Transient)& theEnt,
                                                    const Handle(Interface_InterfaceModel)&) const
{
  const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  if (anEnt.IsNull())
    return Standard_False;
  const Standard_Integer aSwitch = anEnt->SubordinateStatus();
  // Settles codes 0 to 3 and those above 6, which therefore have no case below.
  if (aSwitch == myStatus)
    return Standard_True;
  switch (myStatus)
  {
    // The switch reads as two bits, 1 for physical and 2 for logical, so a value of 3 satisfies
    // both code 4 and code 5.
    case 4:
      return aSwitch == 1 || aSwitch == 3;
    case 5:
      return aSwitch == 2 || aSwitch == 3;
    case 6:
      return aSwitch == 1 || aSwitch == 2 || aSwitch == 3;
    default:
      return Standard_False;
  }
}

TCollection_AsciiString IGESSelect_SelectSubordinate::ExtractLabel() const
{
  // Indexed by the status code, so the order must stay that of 0 to 6.
  static const char* const THE_TEXTS[] = {"Independant (0)",
                                          "Physically only Dependant (1)",
                                          "Logically only Dependant (2) ",
                                          "Both Phys. and Log. Dependant (3)",
                                          "Physically Dependant (1 or 3)",
                                          "Logically Dependant (2 or 3)",
                                          "Dependant in any way (1 or 2 or 3)"};
  TCollection_AsciiString aLabel("IGESEntity, Subordinate ");
  // Guards the index: a code such as 7 leaves the label at its prefix.
  if (myStatus >= 0 && myStatus <= 6)
    aLabel.AssignCat(THE_TEXTS[myStatus]);
  return aLabel;
}
