/*
 * Provides the general services for entities kept as raw parameters: creation, listing of
 * references, copy, and emptying before deletion. Apart from creation, each service that does work
 * downcasts the entity to the undefined kind and acts on the content it holds, so another kind of
 * entity is left alone. A free-format entity passes the same downcast and has its negative
 * pointers treated as an extra step.
 */
#include <IGESData_DefaultGeneral.hxx>

#include <IGESData.hxx>
#include <IGESData_FreeFormatEntity.hxx>
#include <IGESData_UndefinedEntity.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_GeneralLib.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_DefaultGeneral, IGESData_GeneralModule)

IGESData_DefaultGeneral::IGESData_DefaultGeneral()
{
  Interface_GeneralLib::SetGlobal(this, IGESData::Protocol());
}

void IGESData_DefaultGeneral::OwnSharedCase(const Standard_Integer             theCase,
                                            const Handle(IGESData_IGESEntity)& theEnt,
                                            Interface_EntityIterator&          theIter) const
{
  // Case 0 is no case of this module, so nothing is listed for it.
  if (theCase == 0)
    return;
  const Handle(IGESData_UndefinedEntity) anUndef = Handle(IGESData_UndefinedEntity)::DownCast(theEnt);
  if (anUndef.IsNull())
    return;
  anUndef->UndefinedContent()->FillEntities(theIter);
}

Standard_Boolean IGESData_DefaultGeneral::NewVoid(const Standard_Integer theCase, Handle(Standard_Transient)& theEnt) const
{
  // Cleared first, so that a case other than 1 or 2 returns false with a null handle and not with
  // the caller's earlier entity.
  theEnt.Nullify();
  if (theCase == 1)
    theEnt = new IGESData_UndefinedEntity();
  else if (theCase == 2)
    theEnt = new IGESData_FreeFormatEntity();
  return !theEnt.IsNull();
}

IGESData_DirChecker IGESData_DefaultGeneral::DirChecker(const Standard_Integer, const Handle(IGESData_IGESEntity)&) const
{
  return IGESData_DirChecker();
}

void IGESData_DefaultGeneral::OwnCheckCase(const Standard_Integer,
                                           const Handle(IGESData_IGESEntity)&,
                                           const Interface_ShareTool&,
                                           Handle(Interface_Check)&) const
{
}

void IGESData_DefaultGeneral::OwnCopyCase(const Standard_Integer             theCase,
                                          const Handle(IGESData_IGESEntity)& theEntFrom,
                                          const Handle(IGESData_IGESEntity)& theEntTo,
                                          Interface_CopyTool&                theTC) const
{
  if (theCase == 0)
    return;
  const Handle(IGESData_UndefinedEntity) aFrom = Handle(IGESData_UndefinedEntity)::DownCast(theEntFrom);
  const Handle(IGESData_UndefinedEntity) aTo   = Handle(IGESData_UndefinedEntity)::DownCast(theEntTo);
  if (aFrom.IsNull() || aTo.IsNull())
    return;
  // The target gets a content object of its own, filled first and set afterwards, so that the two
  // entities do not hold the same one.
  Handle(Interface_UndefinedContent) aCont = new Interface_UndefinedContent();
  aCont->GetFromAnother(aFrom->UndefinedContent(), theTC);
  aTo->SetNewContent(aCont);
  const Handle(IGESData_FreeFormatEntity) aFreeFrom = Handle(IGESData_FreeFormatEntity)::DownCast(aFrom);
  const Handle(IGESData_FreeFormatEntity) aFreeTo   = Handle(IGESData_FreeFormatEntity)::DownCast(aTo);
  if (!aFreeFrom.IsNull() && !aFreeTo.IsNull())
  {
    // Emptied before the addition, so that pointers the target already had do not mix with those
    // of the source.
    aFreeTo->ClearNegativePointers();
    aFreeTo->AddNegativePointers(aFreeFrom->NegativePointers());
  }
}

void IGESData_DefaultGeneral::OwnDeleteCase(const Standard_Integer, const Handle(IGESData_IGESEntity)& theEnt) const
{
  const Handle(IGESData_UndefinedEntity) anUndef = Handle(IGESData_UndefinedEntity)::DownCast(theEnt);
  // Do not keep a local handle to the content before the count is tested below: it would raise the
  // count to 2, and a content held by this entity alone would be taken for a shared one.
  if (anUndef.IsNull() || anUndef->UndefinedContent().IsNull())
    return;
  // A content that only this entity holds is emptied in place; one held
  // from elsewhere as well stays as it is, the entity taking a new one.
  if (anUndef->UndefinedContent()->GetRefCount() == 1)
    anUndef->ChangeableContent()->Clear();
  else
    anUndef->SetNewContent(new Interface_UndefinedContent());
  // The negative pointers are held apart from the content, so replacing or clearing the content
  // does not drop them.
  const Handle(IGESData_FreeFormatEntity) aFree = Handle(IGESData_FreeFormatEntity)::DownCast(theEnt);
  if (!aFree.IsNull())
    aFree->ClearNegativePointers();
}
