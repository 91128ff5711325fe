#include <IGESAppli_ToolPWBArtworkStackup.hxx>

#include <IGESAppli_PropertyRules.hxx>
#include <IGESData_ToolHelpers.hxx>

void IGESAppli_ToolPWBArtworkStackup::ReadOwnParams(const Handle(IGESAppli_PWBArtworkStackup)& theEnt,
                                                    const Handle(IGESData_IGESReaderData)&,
                                                    IGESData_ParamReader& thePR) const
{
  Standard_Integer                 aNbPropVal = 0;
  Handle(TCollection_HAsciiString) anIdent;
  Handle(TColStd_HArray1OfInteger) aLevels;
  thePR.ReadInteger(thePR.Current(), "Number of property values", aNbPropVal);
  thePR.ReadText(thePR.Current(), "Artwork Stackup Identification", anIdent);
  Standard_Integer                        aNbLevels = 0;
  const IGESData_ToolHelpers::CountStatus aStatus =
    IGESData_ToolHelpers::ReadCount(thePR, "Number of level numbers", aNbLevels);
  if (aStatus == IGESData_ToolHelpers::CountTooLarge)
    IGESData_ToolHelpers::ReportCount(thePR, aStatus, "Number of level numbers");
  else if (aNbLevels < 1)
    thePR.AddFail("Number of level numbers: Not Positive", "");
  else
    IGESData_ToolHelpers::ReadIntegers(thePR, "Level Numbers", aNbLevels, aLevels);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbPropVal, anIdent, aLevels);
}

void IGESAppli_ToolPWBArtworkStackup::WriteOwnParams(const Handle(IGESAppli_PWBArtworkStackup)& theEnt,
                                                     IGESData_IGESWriter&                       theIW) const
{
  theIW.Send(theEnt->NbPropertyValues());
  theIW.Send(theEnt->Identification());
  theIW.Send(theEnt->NbLevelNumbers());
  for (Standard_Integer i = 1; i <= theEnt->NbLevelNumbers(); ++i)
    theIW.Send(theEnt->LevelNumber(i));
}

void IGESAppli_ToolPWBArtworkStackup::OwnShared(const Handle(IGESAppli_PWBArtworkStackup)&,
                                                Interface_EntityIterator&) const
{
}

IGESData_DirChecker IGESAppli_ToolPWBArtworkStackup::DirChecker(const Handle(IGESAppli_PWBArtworkStackup)&) const
{
  return IGESAppli_PropertyRules::Checker(406, 25, Standard_True);
}

void IGESAppli_ToolPWBArtworkStackup::OwnCheck(const Handle(IGESAppli_PWBArtworkStackup)&,
                                               const Interface_ShareTool&,
                                               Handle(Interface_Check)&) const
{
}

void IGESAppli_ToolPWBArtworkStackup::OwnCopy(const Handle(IGESAppli_PWBArtworkStackup)& theFrom,
                                              const Handle(IGESAppli_PWBArtworkStackup)& theTo,
                                              Interface_CopyTool&) const
{
  Handle(TColStd_HArray1OfInteger) aLevels;
  if (theFrom->NbLevelNumbers() > 0)
  {
    aLevels = new TColStd_HArray1OfInteger(1, theFrom->NbLevelNumbers());
    for (Standard_Integer i = 1; i <= theFrom->NbLevelNumbers(); ++i)
      aLevels->SetValue(i, theFrom->LevelNumber(i));
  }
  theTo->Init(theFrom->NbPropertyValues(), IGESData_ToolHelpers::CopyText(theFrom->Identification()), aLevels);
}

void IGESAppli_ToolPWBArtworkStackup::OwnDump(const Handle(IGESAppli_PWBArtworkStackup)& theEnt,
                                              const IGESData_IGESDumper&,
                                              const Handle(Message_Messenger)& theS,
                                              const Standard_Integer           theLevel) const
{
  theS << "IGESAppli_PWBArtworkStackup" << Message_EndLine;
  theS << "Number of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Artwork Stackup Identification : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->Identification());
  theS << Message_EndLine;
  theS << "Level Numbers : ";
  IGESData_ToolHelpers::DumpList(theS, theLevel, theEnt->NbLevelNumbers(), [&](const Standard_Integer i) {
    theS << " " << theEnt->LevelNumber(i);
  });
  theS << Message_EndLine;
}
