/*
 * Decides entity by entity whether it lies on the wanted level. Sort and ExtractLabel both read
 * that level through WantedLevel(), so a change of the shared parameter shows at their next call.
 */
#include <IGESSelect_SelectLevelNumber.hxx>

#include <IGESData_IGESEntity.hxx>
#include <IGESGraph_DefinitionLevel.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_SelectLevelNumber, IFSelect_SelectExtract)

Standard_Boolean IGESSelect_SelectLevelNumber::Sort(const Standard_Integer,
                                                    const Handle(Standard_Transient)& theEnt,
                                                    const Handle(Interface_InterfaceModel)&) const
{
  const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  if (anEnt.IsNull())
    return Standard_False;
  const Standard_Integer                  aWanted = WantedLevel();
  const Handle(IGESGraph_DefinitionLevel) aList   = Handle(IGESGraph_DefinitionLevel)::DownCast(anEnt->LevelList());
  // The single level number counts only without a list; here a wanted 0 matches a level of 0.
  if (aList.IsNull())
    return anEnt->Level() == aWanted;
  // A list means attachment to levels, so level 0 refuses the entity whatever the list holds.
  if (aWanted == 0)
    return Standard_False;
  for (Standard_Integer i = 1; i <= aList->NbPropertyValues(); ++i)
    if (aList->LevelNumber(i) == aWanted)
      return Standard_True;
  return Standard_False;
}

TCollection_AsciiString IGESSelect_SelectLevelNumber::ExtractLabel() const
{
  const Standard_Integer aWanted = WantedLevel();
  if (aWanted == 0)
    return TCollection_AsciiString("IGES Entity attached to no Level");
  TCollection_AsciiString aLabel("IGES Entity, Level Number admitting ");
  aLabel.AssignCat(TCollection_AsciiString(aWanted));
  return aLabel;
}
