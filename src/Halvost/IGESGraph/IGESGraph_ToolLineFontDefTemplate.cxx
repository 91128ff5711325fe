#include <IGESGraph_ToolLineFontDefTemplate.hxx>

#include <IGESData_ToolHelpers.hxx>

void IGESGraph_ToolLineFontDefTemplate::ReadOwnParams(const Handle(IGESGraph_LineFontDefTemplate)& theEnt,
                                                      const Handle(IGESData_IGESReaderData)&       theIR,
                                                      IGESData_ParamReader&                        thePR) const
{
  Standard_Integer               anOrientation = 0;
  Handle(IGESBasic_SubfigureDef) aTemplate;
  Standard_Real                  aDistance = 0.0, aScale = 0.0;
  thePR.ReadInteger(thePR.Current(), "Template Orientation", anOrientation);
  thePR.ReadEntity(theIR,
                   thePR.Current(),
                   "Subfigure Definition Entity for Template Display",
                   STANDARD_TYPE(IGESBasic_SubfigureDef),
                   aTemplate);
  thePR.ReadReal(thePR.Current(), "Distance between successive Template", aDistance);
  thePR.ReadReal(thePR.Current(), "Scale Factor For Subfigure", aScale);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(anOrientation, aTemplate, aDistance, aScale);
}

void IGESGraph_ToolLineFontDefTemplate::WriteOwnParams(const Handle(IGESGraph_LineFontDefTemplate)& theEnt,
                                                       IGESData_IGESWriter&                         theIW) const
{
  theIW.Send(theEnt->Orientation());
  theIW.Send(theEnt->TemplateEntity());
  theIW.Send(theEnt->Distance());
  theIW.Send(theEnt->Scale());
}

void IGESGraph_ToolLineFontDefTemplate::OwnShared(const Handle(IGESGraph_LineFontDefTemplate)& theEnt,
                                                  Interface_EntityIterator&                    theIter) const
{
  theIter.GetOneItem(theEnt->TemplateEntity());
}

IGESData_DirChecker IGESGraph_ToolLineFontDefTemplate::DirChecker(const Handle(IGESGraph_LineFontDefTemplate)&) const
{
  IGESData_DirChecker aDC(304, 1);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeValue);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.BlankStatusIgnored();
  aDC.SubordinateStatusRequired(0);
  aDC.UseFlagRequired(2);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGraph_ToolLineFontDefTemplate::OwnCheck(const Handle(IGESGraph_LineFontDefTemplate)& theEnt,
                                                 const Interface_ShareTool&,
                                                 Handle(Interface_Check)& theCheck) const
{
  const Standard_Integer aRank = theEnt->RankLineFont();
  if (aRank == 0)
    theCheck->AddWarning("Line Font Rank is zero");
  else if (aRank < 1 || aRank > 5)
    theCheck->AddWarning("Invalid Value As Line Font Rank");
}

void IGESGraph_ToolLineFontDefTemplate::OwnCopy(const Handle(IGESGraph_LineFontDefTemplate)& theFrom,
                                                const Handle(IGESGraph_LineFontDefTemplate)& theTo,
                                                Interface_CopyTool&                          theTC) const
{
  theTo->Init(theFrom->Orientation(),
              IGESData_ToolHelpers::CopyEntity<IGESBasic_SubfigureDef>(theFrom->TemplateEntity(), theTC),
              theFrom->Distance(),
              theFrom->Scale());
}

void IGESGraph_ToolLineFontDefTemplate::OwnDump(const Handle(IGESGraph_LineFontDefTemplate)& theEnt,
                                                const IGESData_IGESDumper&                   theDumper,
                                                const Handle(Message_Messenger)&             theS,
                                                const Standard_Integer                       theLevel) const
{
  theS << "IGESGraph_LineFontDefTemplate" << Message_EndLine;
  theS << "Orientation : " << theEnt->Orientation() << Message_EndLine;
  theS << "Subfigure Display Entity For Template Display : ";
  theDumper.Dump(theEnt->TemplateEntity(), theS, theLevel > 4 ? 1 : 0, -1);
  theS << Message_EndLine;
  theS << "Length Between Successive Template Figure : " << theEnt->Distance() << Message_EndLine;
  theS << "Scale Factor for Subfigure : " << theEnt->Scale() << Message_EndLine;
  theS << Message_EndLine;
}
