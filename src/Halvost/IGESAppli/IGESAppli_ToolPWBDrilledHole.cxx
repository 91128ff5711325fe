#include <IGESAppli_ToolPWBDrilledHole.hxx>

#include <IGESAppli_PropertyRules.hxx>
#include <IGESData_ToolHelpers.hxx>

void IGESAppli_ToolPWBDrilledHole::ReadOwnParams(const Handle(IGESAppli_PWBDrilledHole)& theEnt,
                                                 const Handle(IGESData_IGESReaderData)&,
                                                 IGESData_ParamReader& thePR) const
{
  Standard_Integer aNbPropVal = 3, aCode = 0;
  Standard_Real    aDrill = 0.0, aFinish = 0.0;
  if (thePR.DefinedElseSkip())
    thePR.ReadInteger(thePR.Current(), "Number of property values", aNbPropVal);
  thePR.ReadReal(thePR.Current(), "Drill Diameter Size", aDrill);
  thePR.ReadReal(thePR.Current(), "Finish Diameter Size", aFinish);
  thePR.ReadInteger(thePR.Current(), "Drilled Hole Function Code", aCode);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbPropVal, aDrill, aFinish, aCode);
}

void IGESAppli_ToolPWBDrilledHole::WriteOwnParams(const Handle(IGESAppli_PWBDrilledHole)& theEnt,
                                                  IGESData_IGESWriter&                    theIW) const
{
  theIW.Send(theEnt->NbPropertyValues());
  theIW.Send(theEnt->DrillDiameterSize());
  theIW.Send(theEnt->FinishDiameterSize());
  theIW.Send(theEnt->FunctionCode());
}

void IGESAppli_ToolPWBDrilledHole::OwnShared(const Handle(IGESAppli_PWBDrilledHole)&, Interface_EntityIterator&) const
{
}

Standard_Boolean IGESAppli_ToolPWBDrilledHole::OwnCorrect(const Handle(IGESAppli_PWBDrilledHole)& theEnt) const
{
  if (theEnt->NbPropertyValues() == 3)
    return Standard_False;
  theEnt->Init(3, theEnt->DrillDiameterSize(), theEnt->FinishDiameterSize(), theEnt->FunctionCode());
  return Standard_True;
}

IGESData_DirChecker IGESAppli_ToolPWBDrilledHole::DirChecker(const Handle(IGESAppli_PWBDrilledHole)&) const
{
  return IGESAppli_PropertyRules::Checker(406, 26, Standard_True);
}

void IGESAppli_ToolPWBDrilledHole::OwnCheck(const Handle(IGESAppli_PWBDrilledHole)& theEnt,
                                            const Interface_ShareTool&,
                                            Handle(Interface_Check)& theCheck) const
{
  if (theEnt->NbPropertyValues() != 3)
    theCheck->AddFail("Number of property values != 3", "");
  const Standard_Integer aCode = theEnt->FunctionCode();
  if (aCode < 1 || (aCode > 5 && (aCode < 5001 || aCode > 9999)))
    theCheck->AddFail("Drilled Hole Function Code != 1-5,5001-9999", "");
}

void IGESAppli_ToolPWBDrilledHole::OwnCopy(const Handle(IGESAppli_PWBDrilledHole)& theFrom,
                                           const Handle(IGESAppli_PWBDrilledHole)& theTo,
                                           Interface_CopyTool&) const
{
  theTo->Init(3, theFrom->DrillDiameterSize(), theFrom->FinishDiameterSize(), theFrom->FunctionCode());
}

void IGESAppli_ToolPWBDrilledHole::OwnDump(const Handle(IGESAppli_PWBDrilledHole)& theEnt,
                                           const IGESData_IGESDumper&,
                                           const Handle(Message_Messenger)& theS,
                                           const Standard_Integer) const
{
  theS << "IGESAppli_PWBDrilledHole" << Message_EndLine;
  theS << "Number of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Drill Diameter Size  : " << theEnt->DrillDiameterSize() << Message_EndLine;
  theS << "Finish Diameter Size : " << theEnt->FinishDiameterSize() << Message_EndLine;
  theS << "Drilled Hole Function Code : " << theEnt->FunctionCode() << Message_EndLine;
}
