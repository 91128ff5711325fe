#include <IGESDimen_ToolGeneralLabel.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESDimen_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>

void IGESDimen_ToolGeneralLabel::ReadOwnParams(const Handle(IGESDimen_GeneralLabel)&  theEnt,
                                               const Handle(IGESData_IGESReaderData)& theIR,
                                               IGESData_ParamReader&                  thePR) const
{
  Handle(IGESDimen_GeneralNote) aNote;
  thePR.ReadEntity(theIR, thePR.Current(), "General Note Entity", STANDARD_TYPE(IGESDimen_GeneralNote), aNote);
  Standard_Integer aNb = 0;
  if (!IGESDimen_ToolHelpers::ReadPositiveCount(thePR, "Number of Leaders", 1, aNb))
    return; // without leaders the label is left as it was
  Handle(IGESDimen_HArray1OfLeaderArrow) aLeaders = new IGESDimen_HArray1OfLeaderArrow(1, aNb);
  IGESDimen_ToolHelpers::ReadEachEntity(thePR, theIR, "Leaders", aLeaders);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNote, aLeaders);
}

void IGESDimen_ToolGeneralLabel::WriteOwnParams(const Handle(IGESDimen_GeneralLabel)& theEnt,
                                                IGESData_IGESWriter&                  theIW) const
{
  theIW.Send(theEnt->Note());
  const Standard_Integer aNb = theEnt->NbLeaders();
  theIW.Send(aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
    theIW.Send(theEnt->Leader(i));
}

void IGESDimen_ToolGeneralLabel::OwnShared(const Handle(IGESDimen_GeneralLabel)& theEnt,
                                           Interface_EntityIterator&             theIter) const
{
  theIter.GetOneItem(theEnt->Note());
  const Standard_Integer aNb = theEnt->NbLeaders();
  for (Standard_Integer i = 1; i <= aNb; ++i)
    theIter.GetOneItem(theEnt->Leader(i));
}

IGESData_DirChecker IGESDimen_ToolGeneralLabel::DirChecker(const Handle(IGESDimen_GeneralLabel)&) const
{
  IGESData_DirChecker aDC(210, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.LineWeight(IGESData_DefTypeValue);
  aDC.Color(IGESData_DefTypeAny);
  aDC.UseFlagRequired(1);
  return aDC;
}

void IGESDimen_ToolGeneralLabel::OwnCheck(const Handle(IGESDimen_GeneralLabel)&,
                                          const Interface_ShareTool&,
                                          Handle(Interface_Check)&) const
{
}

void IGESDimen_ToolGeneralLabel::OwnCopy(const Handle(IGESDimen_GeneralLabel)& theFrom,
                                         const Handle(IGESDimen_GeneralLabel)& theTo,
                                         Interface_CopyTool&                   theTC) const
{
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESDimen_GeneralNote>(theFrom->Note(), theTC),
              IGESData_ToolHelpers::CopyEntities(theFrom->myLeaders, theTC));
}

void IGESDimen_ToolGeneralLabel::OwnDump(const Handle(IGESDimen_GeneralLabel)& theEnt,
                                         const IGESData_IGESDumper&            theDumper,
                                         const Handle(Message_Messenger)&      theS,
                                         const Standard_Integer                theLevel) const
{
  theS << "IGESDimen_GeneralLabel" << Message_EndLine;
  theS << "General Note Entity : ";
  IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt->Note());
  theS << Message_EndLine;
  theS << "Number of Leaders : " << theEnt->NbLeaders() << Message_EndLine;
  theS << "Leaders : ";
  IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, theEnt->NbLeaders(),
                                       [&](const Standard_Integer i) { return theEnt->Leader(i); });
  theS << Message_EndLine;
}
