/*
 * Gives a new level to selected entities that hold a single level number or none. The numbers are
 * read once, before the loop, and a refused one ends the run there; the entities changed are
 * traced.
 */
#include <IGESSelect_ChangeLevelNumber.hxx>

#include <IGESData_IGESEntity.hxx>
#include <IGESData_LevelListEntity.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_ChangeLevelNumber, IGESSelect_ModelModifier)

IGESSelect_ChangeLevelNumber::IGESSelect_ChangeLevelNumber()
    : IGESSelect_ModelModifier(Standard_False)
{
}

void IGESSelect_ChangeLevelNumber::Performing(IFSelect_ContextModif& theCtx,
                                              const Handle(IGESData_IGESModel)&,
                                              Interface_CopyTool&) const
{
  Standard_Integer anOld = 0, aNew = 0;
  if (!myParams.Read(theCtx, "ChangeLevelNumber", anOld, aNew))
    return;
  for (theCtx.Start(); theCtx.More(); theCtx.Next())
  {
    const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theCtx.ValueResult());
    if (anEnt.IsNull() || anEnt->DefLevel() == IGESData_DefListSeveral)
      continue;
    // An old number of 0 is a real filter here, unlike in the change of level lists: with old 0
    // and new 4, an entity on level 0 goes to 4 and one on level 2 stays.
    if (HasOldNumber() && anEnt->Level() != anOld)
      continue;
    anEnt->InitLevel(Handle(IGESData_LevelListEntity)(), aNew);
    theCtx.Trace("");
  }
}

TCollection_AsciiString IGESSelect_ChangeLevelNumber::Label() const
{
  const TCollection_AsciiString aNew(IGESSelect_LevelParams::Value(myParams.myNew));
  if (HasOldNumber())
    return TCollection_AsciiString("Changes Level Number ")
         + TCollection_AsciiString(IGESSelect_LevelParams::Value(myParams.myOld)) + " to " + aNew;
  return TCollection_AsciiString("Changes all Level Numbers positive and zero to ") + aNew;
}
