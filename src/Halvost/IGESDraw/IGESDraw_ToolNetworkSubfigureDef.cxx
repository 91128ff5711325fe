#include <IGESDraw_ToolNetworkSubfigureDef.hxx>

#include <IGESDimen_ToolHelpers.hxx>
#include <IGESDraw_AssocHelpers.hxx>

void IGESDraw_ToolNetworkSubfigureDef::ReadOwnParams(const Handle(IGESDraw_NetworkSubfigureDef)& theEnt,
                                                     const Handle(IGESData_IGESReaderData)&      theIR,
                                                     IGESData_ParamReader&                       thePR) const
{
  Standard_Integer                      aDepth = 0, aNb = 0, aTypeFlag = 0;
  Handle(TCollection_HAsciiString)      aName, aDesignator;
  Handle(IGESData_HArray1OfIGESEntity)  anEntities;
  Handle(IGESGraph_TextDisplayTemplate) aTemplate;
  thePR.ReadInteger(thePR.Current(), "Depth Of Subfigure", aDepth);
  thePR.ReadText(thePR.Current(), "Subfigure Name", aName);
  if (!thePR.ReadInteger(thePR.Current(), "Number Of Child Entities", aNb))
    aNb = 0;
  if (aNb < 0)
    thePR.AddFail("Number Of Child Entities : Not Positive");
  else if (aNb > 0)
    IGESData_ToolHelpers::ReadEntities(thePR, theIR, "Child Entities", aNb, anEntities);
  thePR.ReadInteger(thePR.Current(), "Type Flag", aTypeFlag);
  if (thePR.DefinedElseSkip())
    thePR.ReadText(thePR.Current(), "Primary Reference Designator", aDesignator);
  else
    thePR.AddWarning("Primary Reference Designator : Null");
  thePR.ReadEntity(theIR, thePR.Current(), "Primary Reference Designator",
                   STANDARD_TYPE(IGESGraph_TextDisplayTemplate), aTemplate, Standard_True);
  const Handle(IGESDraw_HArray1OfConnectPoint) aPoints =
    IGESDraw_AssocHelpers::ReadPointList<IGESDraw_HArray1OfConnectPoint>(
      thePR, theIR, "Number Of Connect Points", "Number Of Connect Points : Less Than Zero",
      "Associated Connect Point Entity");

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aDepth, aName, anEntities, aTypeFlag, aDesignator, aTemplate, aPoints);
}

void IGESDraw_ToolNetworkSubfigureDef::WriteOwnParams(const Handle(IGESDraw_NetworkSubfigureDef)& theEnt,
                                                      IGESData_IGESWriter&                        theIW) const
{
  theIW.Send(theEnt->Depth());
  theIW.Send(theEnt->Name());
  IGESData_ToolHelpers::SendCountAndItems(theIW, theEnt->myEntities);
  theIW.Send(theEnt->TypeFlag());
  theIW.Send(theEnt->Designator());
  theIW.Send(theEnt->DesignatorTemplate());
  IGESData_ToolHelpers::SendCountAndItems(theIW, theEnt->myPointEntities);
}

void IGESDraw_ToolNetworkSubfigureDef::OwnShared(const Handle(IGESDraw_NetworkSubfigureDef)& theEnt,
                                                 Interface_EntityIterator&                   theIter) const
{
  IGESData_ToolHelpers::ShareItems(theIter, theEnt->myEntities);
  IGESData_ToolHelpers::ShareItems(theIter, theEnt->myPointEntities);
}

IGESData_DirChecker IGESDraw_ToolNetworkSubfigureDef::DirChecker(const Handle(IGESDraw_NetworkSubfigureDef)&) const
{
  IGESData_DirChecker aDC(320, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.LineWeight(IGESData_DefTypeValue);
  aDC.BlankStatusIgnored();
  aDC.UseFlagRequired(2);
  aDC.GraphicsIgnored(1);
  return aDC;
}

void IGESDraw_ToolNetworkSubfigureDef::OwnCheck(const Handle(IGESDraw_NetworkSubfigureDef)& theEnt,
                                                const Interface_ShareTool&,
                                                Handle(Interface_Check)& theCheck) const
{
  if (theEnt->TypeFlag() < 0 || theEnt->TypeFlag() > 2)
    theCheck->AddFail("TypeFlag has Invalid value");
  if (theEnt->Designator().IsNull())
    theCheck->AddFail("Primary Reference Designator : not defined");
}

void IGESDraw_ToolNetworkSubfigureDef::OwnCopy(const Handle(IGESDraw_NetworkSubfigureDef)& theFrom,
                                               const Handle(IGESDraw_NetworkSubfigureDef)& theTo,
                                               Interface_CopyTool&                         theTC) const
{
  theTo->Init(theFrom->Depth(), IGESData_ToolHelpers::CopyText(theFrom->Name()),
              IGESData_ToolHelpers::CopyEntities(theFrom->myEntities, theTC), theFrom->TypeFlag(),
              IGESData_ToolHelpers::CopyText(theFrom->Designator()),
              IGESData_ToolHelpers::CopyEntity<IGESGraph_TextDisplayTemplate>(theFrom->DesignatorTemplate(), theTC),
              IGESData_ToolHelpers::CopyEntities(theFrom->myPointEntities, theTC));
}

void IGESDraw_ToolNetworkSubfigureDef::OwnDump(const Handle(IGESDraw_NetworkSubfigureDef)& theEnt,
                                               const IGESData_IGESDumper&                  theDumper,
                                               const Handle(Message_Messenger)&            theS,
                                               const Standard_Integer                      theLevel) const
{
  theS << "IGESDraw_NetworkSubfigureDef" << Message_EndLine;
  theS << "Depth Of Subfigure(Nesting)  : " << theEnt->Depth() << Message_EndLine;
  theS << "Name Of Subfigure            : ";
  IGESDimen_ToolHelpers::DumpText(theS, theEnt->Name());
  theS << Message_EndLine;
  theS << "Associated Entities          : ";
  IGESData_ToolHelpers::DumpEntities(theDumper, theS, theLevel, theEnt->myEntities);
  theS << Message_EndLine;
  theS << "Type Flag : " << theEnt->TypeFlag() << Message_EndLine;
  theS << "Primary Reference Designator : ";
  IGESDimen_ToolHelpers::DumpText(theS, theEnt->Designator());
  theS << Message_EndLine;
  theS << "Text Display Template Entity : ";
  IGESData_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->DesignatorTemplate());
  theS << Message_EndLine;
  theS << "Connect Point Entities       : ";
  IGESData_ToolHelpers::DumpEntities(theDumper, theS, theLevel, theEnt->myPointEntities);
  theS << Message_EndLine;
}
