/*
 * Handles the parameters of an associativity that holds two lists: the views, and the entities
 * displayed in them. The views are ordinary shared references, whereas the displayed entities are
 * implied ones, with their own listing, renewal and release. A copy therefore takes two steps:
 * OwnCopy fills in the views, then OwnRenew attaches the displayed entities. The work on the
 * displayed list is mostly passed to IGESDraw_AssocHelpers.
 */
#include <IGESDraw_ToolViewsVisible.hxx>

#include <IGESDraw_AssocHelpers.hxx>

void IGESDraw_ToolViewsVisible::ReadOwnParams(const Handle(IGESDraw_ViewsVisible)&   theEnt,
                                              const Handle(IGESData_IGESReaderData)& theIR,
                                              IGESData_ParamReader&                  thePR) const
{
  Standard_Integer       aValue = 0;
  const Standard_Boolean aRead  = thePR.ReadInteger(thePR.Current(), "Number Of Views Visible", aValue);
  // Both counts stand ahead of both lists, so this one is read even when the first is bad;
  // otherwise the cursor would not be at the first view.
  const Standard_Integer aNbDisplayed = IGESDraw_AssocHelpers::ReadDisplayedCount(thePR);
  // One parameter per view, tested before the list is made.
  Standard_Integer aNb = 0;
  // aNb stays 0 unless the count is accepted, and the code below relies on aNb, not aValue, for
  // sizes and loops.
  IGESDraw_AssocHelpers::AcceptCount(thePR, "Number Of Views Visible", aRead, aValue, 1, aNb);

  Handle(IGESDraw_HArray1OfViewKindEntity) aViews;
  // With no accepted view, aViews stays null and is given to Init that way.
  if (aNb > 0)
  {
    aViews = new IGESDraw_HArray1OfViewKindEntity(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      Handle(IGESData_ViewKindEntity) aView;
      // A view that fails to read leaves a null item at its index, so the later views keep their
      // positions.
      if (thePR.ReadEntity(theIR, thePR.Current(), "View Entity", STANDARD_TYPE(IGESData_ViewKindEntity), aView))
        aViews->SetValue(i, aView);
    }
  }
  // Behind a refused count of views the displayed entities cannot be
  // located.
  Handle(IGESData_HArray1OfIGESEntity) aDisplayed;
  // False only when a positive count was read but refused. With aValue = 3 and aNb = 0, the cursor
  // still stands before views of uncertain number, so the displayed list is left null. With aValue
  // = 0 there are no views to pass and the displayed entities follow at once.
  if (aNb > 0 || !aRead || aValue <= 0)
    IGESData_ToolHelpers::ReadEntities(thePR, theIR, "Displayed Entities", aNbDisplayed, aDisplayed);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aViews, aDisplayed);
}

void IGESDraw_ToolViewsVisible::WriteOwnParams(const Handle(IGESDraw_ViewsVisible)& theEnt,
                                               IGESData_IGESWriter&                 theIW) const
{
  // The order must match ReadOwnParams: 2 views and 3 displayed entities give 2, 3, the two views,
  // then the three entities.
  theIW.Send(theEnt->NbViews());
  theIW.Send(theEnt->NbDisplayedEntities());
  IGESData_ToolHelpers::SendItems(theIW, theEnt->myViews);
  IGESData_ToolHelpers::SendItems(theIW, theEnt->myDisplayed);
}

void IGESDraw_ToolViewsVisible::OwnShared(const Handle(IGESDraw_ViewsVisible)& theEnt,
                                          Interface_EntityIterator&            theIter) const
{
  // The displayed entities are left to OwnImplied: in IGES they refer to this associativity
  // through their view field, so sharing them here would close a loop.
  IGESData_ToolHelpers::ShareItems(theIter, theEnt->myViews);
}

void IGESDraw_ToolViewsVisible::OwnImplied(const Handle(IGESDraw_ViewsVisible)& theEnt,
                                           Interface_EntityIterator&            theIter) const
{
  IGESDraw_AssocHelpers::ListDisplayed(*theEnt, theIter);
}

void IGESDraw_ToolViewsVisible::OwnRenew(const Handle(IGESDraw_ViewsVisible)& theFrom,
                                         const Handle(IGESDraw_ViewsVisible)& theTo,
                                         const Interface_CopyTool&            theTC) const
{
  IGESDraw_AssocHelpers::RenewDisplayed(*theFrom, *theTo, theTC);
}

void IGESDraw_ToolViewsVisible::OwnWhenDelete(const Handle(IGESDraw_ViewsVisible)& theEnt) const
{
  // Handles count references, so an entity that refers back to this one would otherwise keep both
  // alive.
  theEnt->InitImplied(Handle(IGESData_HArray1OfIGESEntity)());
}

IGESData_DirChecker IGESDraw_ToolViewsVisible::DirChecker(const Handle(IGESDraw_ViewsVisible)&) const
{
  // 3 is the form number that IGES gives to this associativity under type 402; the variant with
  // attributes has 4.
  return IGESDraw_AssocHelpers::ViewsChecker(3);
}

void IGESDraw_ToolViewsVisible::OwnCheck(const Handle(IGESDraw_ViewsVisible)& theEnt,
                                         const Interface_ShareTool&,
                                         Handle(Interface_Check)& theCheck) const
{
  IGESDraw_AssocHelpers::CheckDisplayed(*theEnt, theCheck);
}

Standard_Boolean IGESDraw_ToolViewsVisible::OwnCorrect(const Handle(IGESDraw_ViewsVisible)& theEnt) const
{
  return IGESDraw_AssocHelpers::CorrectDisplayed(*theEnt);
}

void IGESDraw_ToolViewsVisible::OwnCopy(const Handle(IGESDraw_ViewsVisible)& theFrom,
                                        const Handle(IGESDraw_ViewsVisible)& theTo,
                                        Interface_CopyTool&                  theTC) const
{
  // The displayed entities are re-attached by OwnRenew once the copy is made.
  theTo->Init(IGESData_ToolHelpers::CopyEntities(theFrom->myViews, theTC), Handle(IGESData_HArray1OfIGESEntity)());
}

void IGESDraw_ToolViewsVisible::OwnDump(const Handle(IGESDraw_ViewsVisible)& theEnt,
                                        const IGESData_IGESDumper&           theDumper,
                                        const Handle(Message_Messenger)&     theS,
                                        const Standard_Integer               theLevel) const
{
  theS << "IGESDraw_ViewsVisible" << Message_EndLine;
  theS << "Views Visible : ";
  IGESData_ToolHelpers::DumpEntities(theDumper, theS, theLevel, theEnt->myViews);
  theS << Message_EndLine;
  theS << "Entities Displayed : ";
  IGESData_ToolHelpers::DumpEntities(theDumper, theS, theLevel, theEnt->myDisplayed);
  theS << Message_EndLine;
}
