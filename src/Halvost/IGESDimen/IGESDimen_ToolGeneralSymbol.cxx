#include <IGESDimen_ToolGeneralSymbol.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESDimen_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>

void IGESDimen_ToolGeneralSymbol::ReadOwnParams(const Handle(IGESDimen_GeneralSymbol)& theEnt,
                                                const Handle(IGESData_IGESReaderData)& theIR,
                                                IGESData_ParamReader&                  thePR) const
{
  Handle(IGESDimen_GeneralNote) aNote;
  const Standard_Integer        aFirst = thePR.CurrentNumber();
  // In form 0 the note may be left out: a parameter that is no reference
  // (or none at all) is skipped.
  if (theEnt->FormNumber() == 0 && (aFirst > thePR.NbParams() || !thePR.IsParamEntity(aFirst)))
    thePR.SetCurrentNumber(aFirst + 1);
  else
    thePR.ReadEntity(theIR, thePR.Current(), "General Note Entity", STANDARD_TYPE(IGESDimen_GeneralNote), aNote);

  Standard_Integer aNbGeoms = 0;
  if (!IGESDimen_ToolHelpers::ReadPositiveCount(thePR, "Number of Geometries", 1, aNbGeoms))
    return; // nothing more is read: the symbol is left as it was
  Handle(IGESData_HArray1OfIGESEntity) aGeoms;
  IGESData_ToolHelpers::ReadEntities(thePR, theIR, "Geometry Entities", aNbGeoms, aGeoms);

  Handle(IGESDimen_HArray1OfLeaderArrow) aLeaders;
  Standard_Integer                       aNbLeaders = 0;
  if (thePR.ReadInteger(thePR.Current(), "Number of Leaders", aNbLeaders))
  {
    if (aNbLeaders < 0)
      thePR.AddFail("Number of Leaders: Less than zero");
    else if (!IGESData_ToolHelpers::Holds(thePR, aNbLeaders))
      IGESDimen_ToolHelpers::AddNamedFail(thePR, "Number of Leaders",
                                          " : count exceeds the parameters of the record");
    else if (aNbLeaders > 0)
    {
      aLeaders = new IGESDimen_HArray1OfLeaderArrow(1, aNbLeaders);
      IGESDimen_ToolHelpers::ReadEachEntity(thePR, theIR, "Leader Entity", aLeaders);
    }
    if (aLeaders.IsNull() && aNbLeaders != 0)
      IGESData_ToolHelpers::LosePlace(thePR);
  }
  else
    IGESData_ToolHelpers::LosePlace(thePR);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNote, aGeoms, aLeaders);
}

void IGESDimen_ToolGeneralSymbol::WriteOwnParams(const Handle(IGESDimen_GeneralSymbol)& theEnt,
                                                 IGESData_IGESWriter&                   theIW) const
{
  theIW.Send(theEnt->Note());
  IGESData_ToolHelpers::SendCountAndItems(theIW, theEnt->myGeoms);
  IGESData_ToolHelpers::SendCountAndItems(theIW, theEnt->myLeaders);
}

void IGESDimen_ToolGeneralSymbol::OwnShared(const Handle(IGESDimen_GeneralSymbol)& theEnt,
                                            Interface_EntityIterator&              theIter) const
{
  theIter.GetOneItem(theEnt->Note());
  IGESData_ToolHelpers::ShareItems(theIter, theEnt->myGeoms);
  IGESData_ToolHelpers::ShareItems(theIter, theEnt->myLeaders);
}

IGESData_DirChecker IGESDimen_ToolGeneralSymbol::DirChecker(const Handle(IGESDimen_GeneralSymbol)&) const
{
  IGESData_DirChecker aDC(228, 0, 9999);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.GraphicsIgnored(-1);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.LineWeight(IGESData_DefTypeValue);
  aDC.Color(IGESData_DefTypeAny);
  aDC.UseFlagRequired(1);
  return aDC;
}

void IGESDimen_ToolGeneralSymbol::OwnCheck(const Handle(IGESDimen_GeneralSymbol)& theEnt,
                                           const Interface_ShareTool&,
                                           Handle(Interface_Check)& theCheck) const
{
  const Standard_Integer aForm = theEnt->FormNumber();
  if ((aForm < 0 || aForm > 3) && (aForm < 5001 || aForm > 9999))
    theCheck->AddFail("Invalid Form Number", "");
  if (aForm != 0 && !theEnt->HasNote())
    theCheck->AddFail("No General Note defined for form number non 0", "");
}

void IGESDimen_ToolGeneralSymbol::OwnCopy(const Handle(IGESDimen_GeneralSymbol)& theFrom,
                                          const Handle(IGESDimen_GeneralSymbol)& theTo,
                                          Interface_CopyTool&                    theTC) const
{
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESDimen_GeneralNote>(theFrom->Note(), theTC),
              IGESData_ToolHelpers::CopyEntities(theFrom->myGeoms, theTC),
              IGESData_ToolHelpers::CopyEntities(theFrom->myLeaders, theTC));
  // The form is carried unchecked: any form the directory rules let in is
  // copied as it is.
  theTo->InitTypeAndForm(228, theFrom->FormNumber());
}

void IGESDimen_ToolGeneralSymbol::OwnDump(const Handle(IGESDimen_GeneralSymbol)& theEnt,
                                          const IGESData_IGESDumper&             theDumper,
                                          const Handle(Message_Messenger)&       theS,
                                          const Standard_Integer                 theLevel) const
{
  theS << "IGESDimen_GeneralSymbol" << Message_EndLine;
  theS << "General Note : ";
  IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt->Note());
  theS << Message_EndLine;
  theS << "Geometric Entities : ";
  IGESData_ToolHelpers::DumpEntities(theDumper, theS, theLevel, theEnt->myGeoms);
  theS << Message_EndLine;
  theS << "Leader Arrows : ";
  IGESData_ToolHelpers::DumpEntities(theDumper, theS, theLevel, theEnt->myLeaders);
  theS << Message_EndLine;
}
