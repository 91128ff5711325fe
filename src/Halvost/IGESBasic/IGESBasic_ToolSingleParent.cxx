#include <IGESBasic_ToolSingleParent.hxx>

#include <IGESData_ToolHelpers.hxx>

IGESBasic_ToolSingleParent::IGESBasic_ToolSingleParent() {}

void IGESBasic_ToolSingleParent::ReadOwnParams(const Handle(IGESBasic_SingleParent)&  theEnt,
                                               const Handle(IGESData_IGESReaderData)& theIR,
                                               IGESData_ParamReader&                  thePR) const
{
  Standard_Integer                     aNbParent = 0;
  Standard_Integer                     aNbChildren = 0;
  Handle(IGESData_IGESEntity)          aParent;
  Handle(IGESData_HArray1OfIGESEntity) aChildren;

  if (!thePR.ReadInteger(thePR.Current(), aNbParent))
    thePR.SendFail(Message_Msg("XSTEP_204"));
  // Without a count the children cannot be located: the parent is still at
  // its place, nothing after it is.
  const Standard_Boolean aCountRead =
    IGESData_ToolHelpers::ReadCount(thePR, nullptr, aNbChildren) == IGESData_ToolHelpers::CountRead;
  if (!aCountRead)
    thePR.SendFail(Message_Msg("XSTEP_205"));

  IGESData_Status aStatus = IGESData_EntityOK;
  if (!thePR.ReadEntity(theIR, thePR.Current(), aStatus, aParent))
  {
    Message_Msg aMsg("XSTEP_206");
    if (aStatus == IGESData_EntityError)
    {
      aMsg.Arg(Message_Msg("IGES_217").Value());
      thePR.SendFail(aMsg);
    }
    else if (aStatus == IGESData_ReferenceError)
    {
      aMsg.Arg(Message_Msg("IGES_216").Value());
      thePR.SendFail(aMsg);
    }
  }

  if (aCountRead && aNbChildren > 0)
    IGESData_ToolHelpers::ReadEntities(thePR, theIR, Message_Msg("XSTEP_207"), aNbChildren, aChildren);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbParent, aParent, aChildren);
}

void IGESBasic_ToolSingleParent::WriteOwnParams(const Handle(IGESBasic_SingleParent)& theEnt,
                                                IGESData_IGESWriter&                  theIW) const
{
  const Standard_Integer aNb = theEnt->NbChildren();
  theIW.Send(theEnt->NbParentEntities());
  theIW.Send(aNb);
  theIW.Send(theEnt->SingleParent());
  for (Standard_Integer i = 1; i <= aNb; ++i)
    theIW.Send(theEnt->Child(i));
}

void IGESBasic_ToolSingleParent::OwnShared(const Handle(IGESBasic_SingleParent)& theEnt,
                                           Interface_EntityIterator&             theIter) const
{
  theIter.GetOneItem(theEnt->SingleParent());
  const Standard_Integer aNb = theEnt->NbChildren();
  for (Standard_Integer i = 1; i <= aNb; ++i)
    theIter.GetOneItem(theEnt->Child(i));
}

// The children in a new list (null without children).
static Handle(IGESData_HArray1OfIGESEntity) childList(const Handle(IGESBasic_SingleParent)& theEnt)
{
  const Standard_Integer               aNb = theEnt->NbChildren();
  Handle(IGESData_HArray1OfIGESEntity) aList;
  if (aNb > 0)
  {
    aList = new IGESData_HArray1OfIGESEntity(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
      aList->SetValue(i, theEnt->Child(i));
  }
  return aList;
}

Standard_Boolean IGESBasic_ToolSingleParent::OwnCorrect(const Handle(IGESBasic_SingleParent)& theEnt) const
{
  if (theEnt->NbParentEntities() == 1)
    return Standard_False;
  theEnt->Init(1, theEnt->SingleParent(), childList(theEnt));
  return Standard_True;
}

IGESData_DirChecker IGESBasic_ToolSingleParent::DirChecker(const Handle(IGESBasic_SingleParent)&) const
{
  IGESData_DirChecker aDC(402, 9);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.GraphicsIgnored(-1);
  aDC.BlankStatusIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESBasic_ToolSingleParent::OwnCheck(const Handle(IGESBasic_SingleParent)& theEnt,
                                          const Interface_ShareTool&,
                                          Handle(Interface_Check)& theCheck) const
{
  if (theEnt->NbParentEntities() != 1)
    theCheck->SendFail(Message_Msg("XSTEP_204"));
}

void IGESBasic_ToolSingleParent::OwnCopy(const Handle(IGESBasic_SingleParent)& theFrom,
                                         const Handle(IGESBasic_SingleParent)& theTo,
                                         Interface_CopyTool&                   theTC) const
{
  const Standard_Integer               aNb = theFrom->NbChildren();
  Handle(IGESData_HArray1OfIGESEntity) aList;
  if (aNb > 0)
  {
    aList = new IGESData_HArray1OfIGESEntity(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
      aList->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Child(i), theTC));
  }
  theTo->Init(theFrom->NbParentEntities(),
              IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->SingleParent(), theTC),
              aList);
}

void IGESBasic_ToolSingleParent::OwnDump(const Handle(IGESBasic_SingleParent)& theEnt,
                                         const IGESData_IGESDumper&            theDumper,
                                         const Handle(Message_Messenger)&      theS,
                                         const Standard_Integer                theLevel) const
{
  theS << "IGESBasic_SingleParent" << Message_EndLine;
  theS << "Number of ParentEntities : " << theEnt->NbParentEntities() << Message_EndLine;
  theS << "ParentEntity : ";
  theDumper.Dump(theEnt->SingleParent(), theS, theLevel > 4 ? 1 : 0, -1);
  theS << Message_EndLine;
  theS << "Children : ";
  IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, theEnt->NbChildren(), [&](const Standard_Integer i) {
    return theEnt->Child(i);
  });
  theS << Message_EndLine;
}
