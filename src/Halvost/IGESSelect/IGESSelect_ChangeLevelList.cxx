/*
 * Moves selected entities from a level list to a single level. Both numbers are read and checked
 * before the loop, so a refused one ends the run with nothing touched. Each entity is then
 * filtered by its kind of level and by the old number, given its new level and traced.
 */
#include <IGESSelect_ChangeLevelList.hxx>

#include <IGESData_IGESEntity.hxx>
#include <IGESData_LevelListEntity.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_ChangeLevelList, IGESSelect_ModelModifier)

IGESSelect_ChangeLevelList::IGESSelect_ChangeLevelList()
    : IGESSelect_ModelModifier(Standard_True)
{
}

void IGESSelect_ChangeLevelList::Performing(IFSelect_ContextModif& theCtx,
                                            const Handle(IGESData_IGESModel)&,
                                            Interface_CopyTool&) const
{
  Standard_Integer anOld = 0, aNew = 0;
  if (!myParams.Read(theCtx, "ChangeLevelList", anOld, aNew))
    return;
  for (theCtx.Start(); theCtx.More(); theCtx.Next())
  {
    const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theCtx.ValueResult());
    if (anEnt.IsNull() || anEnt->DefLevel() != IGESData_DefListSeveral)
      continue;
    const Handle(IGESData_LevelListEntity) aList = anEnt->LevelList();
    // An old number selects the lists that hold it; 0 selects every list.
    if (HasOldNumber() && anOld != 0 && (aList.IsNull() || !aList->HasLevelNumber(anOld)))
      continue;
    // Without a new number, a list 5, 7, 9 gives level 5, while an empty list or one starting with
    // -3 gives 0. A null list has no number to offer, so that entity is skipped; with a new number
    // it would still be moved.
    Standard_Integer aLevel = aNew;
    if (!HasNewNumber())
    {
      if (aList.IsNull())
        continue;
      aLevel = aList->NbLevelNumbers() >= 1 ? aList->LevelNumber(1) : 0;
      if (aLevel < 0)
        aLevel = 0;
    }
    // The null handle takes the place of the list, so the entity keeps only the plain number.
    anEnt->InitLevel(Handle(IGESData_LevelListEntity)(), aLevel);
    theCtx.Trace("");
  }
}

TCollection_AsciiString IGESSelect_ChangeLevelList::Label() const
{
  TCollection_AsciiString aLabel =
    HasOldNumber() ? TCollection_AsciiString("Changes Level Lists containing ")
                       + TCollection_AsciiString(IGESSelect_LevelParams::Value(myParams.myOld))
                   : TCollection_AsciiString("Changes all Level Lists in D.E. 0");
  if (HasNewNumber())
    aLabel += TCollection_AsciiString(" to Number ") + TCollection_AsciiString(IGESSelect_LevelParams::Value(myParams.myNew));
  else
    aLabel += " to Number = first value in List";
  return aLabel;
}
