/*
 * Walks the original model once the copy is done and, for each group that has no copy of its own,
 * asks the copy tool for the copies of its members. When at least two distinct copies turn up, an
 * empty group of matching class is made, filled with them and added to the target. The original
 * model is only read.
 */
#include <IGESSelect_RebuildGroups.hxx>

#include <IFSelect_ContextModif.hxx>
#include <IGESBasic_GroupWithoutBackP.hxx>
#include <IGESBasic_OrderedGroup.hxx>
#include <IGESBasic_OrderedGroupWithoutBackP.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESModel.hxx>
#include <Interface_CopyTool.hxx>

#include <unordered_set>
#include <vector>

IMPLEMENT_STANDARD_RTTI(IGESSelect_RebuildGroups, IGESSelect_ModelModifier)

namespace
{
// A new empty group of the class of theGroup.
Handle(IGESBasic_Group) newGroupLike(const Handle(IGESBasic_Group)& theGroup)
{
  if (theGroup->IsKind(STANDARD_TYPE(IGESBasic_OrderedGroupWithoutBackP)))
    return new IGESBasic_OrderedGroupWithoutBackP();
  if (theGroup->IsKind(STANDARD_TYPE(IGESBasic_OrderedGroup)))
    return new IGESBasic_OrderedGroup();
  if (theGroup->IsKind(STANDARD_TYPE(IGESBasic_GroupWithoutBackP)))
    return new IGESBasic_GroupWithoutBackP();
  return new IGESBasic_Group();
}
} // namespace

IGESSelect_RebuildGroups::IGESSelect_RebuildGroups()
    : IGESSelect_ModelModifier(Standard_True)
{
}

void IGESSelect_RebuildGroups::Performing(IFSelect_ContextModif&            theCtx,
                                          const Handle(IGESData_IGESModel)& theTarget,
                                          Interface_CopyTool&               theTC) const
{
  const Handle(Interface_InterfaceModel)& anOriginal = theCtx.OriginalModel();
  const Standard_Integer                  aNb        = anOriginal.IsNull() ? 0 : anOriginal->NbEntities();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Handle(IGESBasic_Group) aGroup = Handle(IGESBasic_Group)::DownCast(anOriginal->Value(i));
    Handle(Standard_Transient)    aCopy;
    // The null test comes first because the cast yields null for entities that are not groups. A
    // group found by Search already has a copy, so building one here would duplicate it.
    if (aGroup.IsNull() || aGroup->TypeNumber() != 402 || theTC.Search(aGroup, aCopy))
      continue;
    std::vector<Handle(IGESData_IGESEntity)>   aMembers;
    std::unordered_set<const Standard_Transient*> aSeen;
    for (Standard_Integer j = 1; j <= aGroup->NbEntities(); ++j)
    {
      Handle(Standard_Transient) aMember;
      // Search runs before insert, so uncopied members never reach aSeen. Copies are compared by
      // address: members A, B, A with copies a and b give the list a, b, and a group listing only
      // A twice counts one.
      if (theTC.Search(aGroup->Value(j), aMember) && aSeen.insert(aMember.get()).second)
        aMembers.push_back(Handle(IGESData_IGESEntity)::DownCast(aMember));
    }
    if (aMembers.size() < 2)
      continue;
    Handle(IGESData_HArray1OfIGESEntity) aList =
      new IGESData_HArray1OfIGESEntity(1, static_cast<Standard_Integer>(aMembers.size()));
    for (Standard_Integer j = 1; j <= aList->Length(); ++j)
      aList->SetValue(j, aMembers[static_cast<size_t>(j - 1)]);
    const Handle(IGESBasic_Group) aNew = newGroupLike(aGroup);
    aNew->Init(aList);
    // The new group is not bound in theTC, so an outer group that lists aGroup does not count it
    // as a copied member.
    theTarget->AddEntity(aNew);
  }
}

TCollection_AsciiString IGESSelect_RebuildGroups::Label() const
{
  return TCollection_AsciiString("Rebuild Groups");
}
