#include <IGESDimen_ToolFlagNote.hxx>

#include <IGESDimen_ToolSupport.hxx>

typedef IGESDimen_ToolSupport aSup;

void IGESDimen_ToolFlagNote::ReadOwnParams(const Handle(IGESDimen_FlagNote)&      theEnt,
                                           const Handle(IGESData_IGESReaderData)& theIR,
                                           IGESData_ParamReader&                  thePR) const
{
  gp_XYZ aCorner(0.0, 0.0, 0.0);
  thePR.ReadXYZ(thePR.CurrentList(1, 3), "Lower Left Corner Co-ords", aCorner);
  const Standard_Real                 anAngle = aSup::ReadRealValue(thePR, "Rotation Angle");
  const Handle(IGESDimen_GeneralNote) aNote =
    aSup::ReadTyped<IGESDimen_GeneralNote>(thePR, theIR, "General Note Entity");

  Handle(IGESDimen_HArray1OfLeaderArrow) aLeaders;
  Standard_Integer                       aNb    = 0;
  const Standard_Boolean                 aCount = thePR.ReadInteger(thePR.Current(), "Number of Leaders", aNb);
  if (aCount && aNb > 0 && aSup::AcceptCount(thePR, "Number of Leaders", aNb, 1))
  {
    aLeaders = new IGESDimen_HArray1OfLeaderArrow(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
      aLeaders->SetValue(i, aSup::ReadTyped<IGESDimen_LeaderArrow>(thePR, theIR, "Leaders"));
  }
  else if (aCount && aNb < 0)
  {
    thePR.AddFail("Number of Leaders: Less than zero");
    IGESData_ToolHelpers::LosePlace(thePR);
  }
  else if (!aCount)
    IGESData_ToolHelpers::LosePlace(thePR);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aCorner, anAngle, aNote, aLeaders);
}

void IGESDimen_ToolFlagNote::WriteOwnParams(const Handle(IGESDimen_FlagNote)& theEnt, IGESData_IGESWriter& theIW) const
{
  aSup::Send(theIW, theEnt->LowerLeftCorner().XYZ(), theEnt->Angle(), theEnt->Note(), theEnt->NbLeaders());
  for (Standard_Integer i = 1; i <= theEnt->NbLeaders(); ++i)
    theIW.Send(theEnt->Leader(i));
}

void IGESDimen_ToolFlagNote::OwnShared(const Handle(IGESDimen_FlagNote)& theEnt,
                                       Interface_EntityIterator&         theIter) const
{
  theIter.GetOneItem(theEnt->Note());
  for (Standard_Integer i = 1; i <= theEnt->NbLeaders(); ++i)
    theIter.GetOneItem(theEnt->Leader(i));
}

IGESData_DirChecker IGESDimen_ToolFlagNote::DirChecker(const Handle(IGESDimen_FlagNote)&) const
{
  return aSup::DimensionChecker(208, 0, 0);
}

void IGESDimen_ToolFlagNote::OwnCheck(const Handle(IGESDimen_FlagNote)&,
                                      const Interface_ShareTool&,
                                      Handle(Interface_Check)&) const
{
}

void IGESDimen_ToolFlagNote::OwnCopy(const Handle(IGESDimen_FlagNote)& theFrom,
                                     const Handle(IGESDimen_FlagNote)& theTo,
                                     Interface_CopyTool&               theTC) const
{
  Handle(IGESDimen_HArray1OfLeaderArrow) aLeaders;
  const Standard_Integer                 aNb = theFrom->NbLeaders();
  if (aNb > 0)
  {
    aLeaders = new IGESDimen_HArray1OfLeaderArrow(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
      aLeaders->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESDimen_LeaderArrow>(theFrom->Leader(i), theTC));
  }
  theTo->Init(theFrom->LowerLeftCorner().XYZ(), theFrom->Angle(),
              IGESData_ToolHelpers::CopyEntity<IGESDimen_GeneralNote>(theFrom->Note(), theTC), aLeaders);
}

void IGESDimen_ToolFlagNote::OwnDump(const Handle(IGESDimen_FlagNote)& theEnt,
                                     const IGESData_IGESDumper&        theDumper,
                                     const Handle(Message_Messenger)&  theS,
                                     const Standard_Integer            theLevel) const
{
  theS << "IGESDimen_FlagNote" << Message_EndLine;
  theS << "LowerLeftCorner : ";
  aSup::DumpXYZ(theS, theEnt->LowerLeftCorner().XYZ());
  aSup::DumpTransformed(theS, theLevel, *theEnt, theEnt->LowerLeftCorner().XYZ());
  theS << Message_EndLine;
  theS << "Rotation Angle: " << theEnt->Angle() << Message_EndLine;
  aSup::DumpEntityLine(theDumper, theS, theLevel, "General Note Entity : ", theEnt->Note());
  theS << "Number of Leaders : " << theEnt->NbLeaders() << "   Leaders : ";
  IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, theEnt->NbLeaders(),
                                       [&](const Standard_Integer i) { return theEnt->Leader(i); });
  theS << Message_EndLine;
}
