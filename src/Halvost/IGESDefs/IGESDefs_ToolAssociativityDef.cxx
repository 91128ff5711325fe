/*
 * Reads, writes, copies, checks and dumps associativity definitions, each made of classes with a
 * requirement, an order flag, an item count and a list of items. Reading collects these in
 * parallel arrays indexed by class and passes them to Init at the end, even after failures, so the
 * entity keeps what could be read. Writing sends the parameters in the order in which reading
 * takes them. An item count may be stored without a matching list, so code that walks the items
 * has to compare the two.
 */
#include <IGESDefs_ToolAssociativityDef.hxx>

#include <IGESData_ToolHelpers.hxx>

void IGESDefs_ToolAssociativityDef::ReadOwnParams(const Handle(IGESDefs_AssociativityDef)& theEnt,
                                                  const Handle(IGESData_IGESReaderData)&,
                                                  IGESData_ParamReader& thePR) const
{
  // Each class takes at least its requirement, order and item count.
  Standard_Integer                        aNb = 0;
  const IGESData_ToolHelpers::CountStatus aStatus =
    IGESData_ToolHelpers::ReadCount(thePR, "No. of Class definitions", aNb, 3);
  // A count that is too large has its own report, so the message about a count that is not
  // positive is kept for the other outcomes.
  if (aStatus == IGESData_ToolHelpers::CountTooLarge)
    IGESData_ToolHelpers::ReportCount(thePR, aStatus, "No. of Class definitions");
  else if (aNb < 1)
    thePR.AddFail("No. of Class definitions: Not Positive", "");
  Handle(TColStd_HArray1OfInteger)            aReqs, anOrders, aNumItems;
  Handle(IGESBasic_HArray1OfHArray1OfInteger) anItems;
  // Without classes the four handles stay null and the loop below does not run. Otherwise the
  // integer arrays start at 0, which is what a class keeps for a parameter that could not be read.
  if (aNb > 0)
  {
    aReqs     = new TColStd_HArray1OfInteger(1, aNb, 0);
    anOrders  = new TColStd_HArray1OfInteger(1, aNb, 0);
    aNumItems = new TColStd_HArray1OfInteger(1, aNb, 0);
    anItems   = new IGESBasic_HArray1OfHArray1OfInteger(1, aNb);
  }
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    Standard_Integer aVal = 0;
    // The variable is shared by several reads, so it is stored only after a successful one;
    // otherwise a value from an earlier parameter could end up here.
    if (thePR.ReadInteger(thePR.Current(), "Back Pointer Requirement", aVal))
      aReqs->SetValue(i, aVal);
    if (thePR.ReadInteger(thePR.Current(), "Ordered/Unordered Class", aVal))
      anOrders->SetValue(i, aVal);
    Standard_Integer aNbItems = 0;
    if (!thePR.ReadInteger(thePR.Current(), "No. of items per entry", aNbItems))
      continue;
    // The count is stored before it is tested, so it survives even when no list is made for it.
    aNumItems->SetValue(i, aNbItems);
    if (aNbItems < 1)
      continue;
    // This must come before the allocation, because the count is taken from the file and would
    // otherwise set the size of the array unchecked.
    if (!IGESData_ToolHelpers::Holds(thePR, aNbItems))
    {
      IGESData_ToolHelpers::ReportCount(thePR, IGESData_ToolHelpers::CountTooLarge, "No. of items per entry");
      IGESData_ToolHelpers::LosePlace(thePR);
      // Once the place is lost, the parameters of later classes cannot be located. Those classes
      // keep zeros and null lists, and the entity still gets all aNb of them.
      break;
    }
    const Handle(TColStd_HArray1OfInteger) aList = new TColStd_HArray1OfInteger(1, aNbItems, 0);
    for (Standard_Integer j = 1; j <= aNbItems; ++j)
      if (thePR.ReadInteger(thePR.Current(), "Item", aVal))
        aList->SetValue(j, aVal);
    anItems->SetValue(i, aList);
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aReqs, anOrders, aNumItems, anItems);
}

void IGESDefs_ToolAssociativityDef::WriteOwnParams(const Handle(IGESDefs_AssociativityDef)& theEnt,
                                                   IGESData_IGESWriter&                     theIW) const
{
  theIW.Send(theEnt->NbClassDefs());
  for (Standard_Integer i = 1; i <= theEnt->NbClassDefs(); ++i)
  {
    theIW.Send(theEnt->BackPointerReq(i));
    theIW.Send(theEnt->ClassOrder(i));
    theIW.Send(theEnt->NbItemsPerClass(i));
    // The stored number of items, a void for an item the list lacks.
    const Handle(TColStd_HArray1OfInteger) aList = theEnt->Items(i);
    const Standard_Integer                 aHeld = IGESData_ToolHelpers::Length(aList);
    // The number of parameters sent must equal the count sent before them, or a reader would take
    // the next class from the wrong place. With a count of 3 and a list of 2, this sends two
    // values and one void.
    for (Standard_Integer j = 1; j <= theEnt->NbItemsPerClass(i); ++j)
    {
      if (j <= aHeld)
        theIW.Send(aList->Value(j));
      else
        theIW.SendVoid();
    }
  }
}

void IGESDefs_ToolAssociativityDef::OwnShared(const Handle(IGESDefs_AssociativityDef)&,
                                              Interface_EntityIterator&) const
{
}

IGESData_DirChecker IGESDefs_ToolAssociativityDef::DirChecker(const Handle(IGESDefs_AssociativityDef)&) const
{
  // Accepts type 302 with forms 5001 to 9999. ReadOwnParams applies the same checker to the entity
  // being read.
  IGESData_DirChecker aDC(302, 5001, 9999);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.BlankStatusIgnored();
  aDC.SubordinateStatusRequired(0);
  aDC.UseFlagRequired(2);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESDefs_ToolAssociativityDef::OwnCheck(const Handle(IGESDefs_AssociativityDef)&,
                                             const Interface_ShareTool&,
                                             Handle(Interface_Check)&) const
{
}

void IGESDefs_ToolAssociativityDef::OwnCopy(const Handle(IGESDefs_AssociativityDef)& theFrom,
                                            const Handle(IGESDefs_AssociativityDef)& theTo,
                                            Interface_CopyTool&) const
{
  const Standard_Integer                      aNb = theFrom->NbClassDefs();
  Handle(TColStd_HArray1OfInteger)            aReqs, anOrders, aNumItems;
  Handle(IGESBasic_HArray1OfHArray1OfInteger) anItems;
  // A source without classes passes null handles to Init, as reading does. Otherwise the copy gets
  // new arrays, so changing one entity's counts does not touch the other's.
  if (aNb > 0)
  {
    aReqs     = new TColStd_HArray1OfInteger(1, aNb, 0);
    anOrders  = new TColStd_HArray1OfInteger(1, aNb, 0);
    aNumItems = new TColStd_HArray1OfInteger(1, aNb, 0);
    anItems   = new IGESBasic_HArray1OfHArray1OfInteger(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      aReqs->SetValue(i, theFrom->BackPointerReq(i));
      anOrders->SetValue(i, theFrom->ClassOrder(i));
      aNumItems->SetValue(i, theFrom->NbItemsPerClass(i));
      anItems->SetValue(i, IGESData_ToolHelpers::CopyValues(theFrom->Items(i)));
    }
  }
  theTo->Init(aReqs, anOrders, aNumItems, anItems);
  // Init is given no form number, so the form of the source has to be carried over separately.
  theTo->SetFormNumber(theFrom->FormNumber());
}

void IGESDefs_ToolAssociativityDef::OwnDump(const Handle(IGESDefs_AssociativityDef)& theEnt,
                                            const IGESData_IGESDumper&,
                                            const Handle(Message_Messenger)& theS,
                                            const Standard_Integer           theLevel) const
{
  const Standard_Integer aNb = theEnt->NbClassDefs();
  theS << "IGESDefs_AssociativityDef" << Message_EndLine;
  theS << "Number of Class Definitions : " << aNb << Message_EndLine;
  theS << "Back Pointer Requirement  : " << Message_EndLine;
  theS << "Ordered / Unordered Class : " << Message_EndLine;
  theS << "Number Of Items per Entry : " << Message_EndLine;
  theS << "Items : " << Message_EndLine;
  // The callback is empty, so the details of each class are left to the loop below.
  IGESData_ToolHelpers::DumpList(theS, -theLevel, aNb, [](Standard_Integer) {});
  theS << Message_EndLine;
  // Level 5 adds the requirement, order and count of each class, and level 6 adds the items.
  if (theLevel > 4)
  {
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      theS << "[" << i << "]: " << Message_EndLine;
      theS << "Back Pointer Requirement : " << theEnt->BackPointerReq(i) << "  "
           << (theEnt->IsBackPointerReq(i) ? "(Yes)  " : "(No)   ");
      theS << " Ordered/Unordered Class : " << theEnt->ClassOrder(i) << " "
           << (theEnt->IsOrdered(i) ? "(Yes)" : "(No)") << Message_EndLine;
      theS << "Number Of Items per Entry : " << theEnt->NbItemsPerClass(i);
      if (theLevel < 6)
      {
        theS << " [ask level > 5 for more]" << Message_EndLine;
        continue;
      }
      theS << Message_EndLine << " [";
      const Handle(TColStd_HArray1OfInteger) aList = theEnt->Items(i);
      // This runs over the items held, not the stored count, so missing items are not shown here,
      // whereas WriteOwnParams sends them as voids.
      for (Standard_Integer j = 1; j <= IGESData_ToolHelpers::Length(aList); ++j)
        theS << "  " << aList->Value(j);
      theS << "]" << Message_EndLine;
    }
  }
  theS << Message_EndLine;
}
