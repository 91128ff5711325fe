/*
 * Carries a counted list of level numbers between an IGES parameter list, the entity and a dump.
 * The count comes first and governs how many integers follow, both in reading and in writing. A
 * list that can't be read in full is dropped as a whole, and the entity is then initialised with a
 * null array. Copying uses the same null array for an empty list, so both paths hand Init the same
 * form.
 */
#include <IGESGraph_ToolDefinitionLevel.hxx>

#include <IGESData_ToolHelpers.hxx>

void IGESGraph_ToolDefinitionLevel::ReadOwnParams(const Handle(IGESGraph_DefinitionLevel)& theEnt,
                                                  const Handle(IGESData_IGESReaderData)&,
                                                  IGESData_ParamReader& thePR) const
{
  Handle(TColStd_HArray1OfInteger)        aLevels;
  Standard_Integer                        aNb = 0;
  const IGESData_ToolHelpers::CountStatus aStatus =
      IGESData_ToolHelpers::ReadCount(thePR, "No. of Property Values", aNb);
  // The order of the tests matters. The too-large status gets its own message, then an unread,
  // negative or zero count is refused. ReadIntegers is therefore reached only with a positive
  // count that fits the parameters left.
  if (aStatus == IGESData_ToolHelpers::CountTooLarge)
    thePR.AddFail("No. of Property Values : more than the parameters left");
  else if (aStatus != IGESData_ToolHelpers::CountRead || aNb <= 0)
    thePR.AddFail("No. of Property Values : Not Positive");
  else if (!IGESData_ToolHelpers::ReadIntegers(thePR, "array levelNumbers", aNb, aLevels))
    aLevels.Nullify(); // a list whose reading stopped holds values that were never read

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  // Init runs after a failure too, with a null array, so the entity is still initialised while the
  // messages stay in the reader's check.
  theEnt->Init(aLevels);
}

void IGESGraph_ToolDefinitionLevel::WriteOwnParams(const Handle(IGESGraph_DefinitionLevel)& theEnt,
                                                   IGESData_IGESWriter&                     theIW) const
{
  // The count sent is the number of levels the entity holds, so it can't disagree with the list.
  // Three levels 5, 7 and 9 go out as 3, 5, 7, 9.
  const Standard_Integer aNb = theEnt->NbLevelNumbers();
  theIW.Send(aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
    theIW.Send(theEnt->LevelNumber(i));
}

void IGESGraph_ToolDefinitionLevel::OwnShared(const Handle(IGESGraph_DefinitionLevel)&, Interface_EntityIterator&) const
{}

IGESData_DirChecker IGESGraph_ToolDefinitionLevel::DirChecker(const Handle(IGESGraph_DefinitionLevel)&) const
{
  IGESData_DirChecker aDC(406, 1);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.BlankStatusIgnored();
  aDC.UseFlagIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGraph_ToolDefinitionLevel::OwnCheck(const Handle(IGESGraph_DefinitionLevel)&,
                                             const Interface_ShareTool&,
                                             Handle(Interface_Check)&) const
{}

void IGESGraph_ToolDefinitionLevel::OwnCopy(const Handle(IGESGraph_DefinitionLevel)& theFrom,
                                            const Handle(IGESGraph_DefinitionLevel)& theTo,
                                            Interface_CopyTool&) const
{
  const Standard_Integer           aNb = theFrom->NbLevelNumbers();
  Handle(TColStd_HArray1OfInteger) aLevels;
  // With no levels the handle stays null, which avoids building an array with the bounds 1 to 0.
  if (aNb > 0)
  {
    aLevels = new TColStd_HArray1OfInteger(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
      aLevels->SetValue(i, theFrom->LevelNumber(i));
  }
  theTo->Init(aLevels);
}

void IGESGraph_ToolDefinitionLevel::OwnDump(const Handle(IGESGraph_DefinitionLevel)& theEnt,
                                            const IGESData_IGESDumper&,
                                            const Handle(Message_Messenger)& theS,
                                            const Standard_Integer           theLevel) const
{
  theS << "IGESGraph_DefinitionLevel" << Message_EndLine;
  theS << "Level Numbers : ";
  // The helper chooses what to print from theLevel and the count. The lambda only prints the
  // number at one index, counted from 1 as in LevelNumber.
  IGESData_ToolHelpers::DumpList(theS, theLevel, theEnt->NbLevelNumbers(), [&](const Standard_Integer i) {
    theS << " " << theEnt->LevelNumber(i);
  });
  theS << Message_EndLine;
}
