/*
 * Makes one new IGES group out of the selected entities. Performing first turns away a missing
 * selection, then one too small to group, and builds the group only after both tests, so a refused
 * call leaves the model as it was.
 */
#include <IGESSelect_AddGroup.hxx>

#include <IFSelect_ContextModif.hxx>
#include <IGESBasic_Group.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESModel.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_AddGroup, IGESSelect_ModelModifier)

IGESSelect_AddGroup::IGESSelect_AddGroup()
    : IGESSelect_ModelModifier(Standard_True)
{
}

void IGESSelect_AddGroup::Performing(IFSelect_ContextModif&            theCtx,
                                     const Handle(IGESData_IGESModel)& theTarget,
                                     Interface_CopyTool&) const
{
  if (theCtx.IsForAll())
  {
    theCtx.CCheck(0)->AddFail("Add Group : Selection required not defined", "");
    return;
  }
  const Standard_Integer aNb = theCtx.SelectedResult().NbEntities();
  if (aNb <= 1)
  {
    theCtx.CCheck(0)->AddWarning(aNb == 0 ? "Add Group : No entity selected" : "Add Group : ONE entity selected",
                                 "");
    return;
  }
  // Sized from the count taken above: three selected entities fill the indices 1 to 3. The second
  // test of the loop keeps it from writing past aNb.
  Handle(IGESData_HArray1OfIGESEntity) aMembers = new IGESData_HArray1OfIGESEntity(1, aNb);
  Standard_Integer                     i        = 0;
  for (theCtx.Start(); theCtx.More() && i < aNb; theCtx.Next())
    aMembers->SetValue(++i, Handle(IGESData_IGESEntity)::DownCast(theCtx.ValueResult()));
  Handle(IGESBasic_Group) aGroup = new IGESBasic_Group();
  aGroup->Init(aMembers);
  // The group enters the model last, once its members are set.
  theTarget->AddEntity(aGroup);
}

TCollection_AsciiString IGESSelect_AddGroup::Label() const
{
  return TCollection_AsciiString("Add Group");
}
