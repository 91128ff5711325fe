/*
 * Handles a drawing size property: a count of property values that must be 2, then the X and Y
 * extents. Reading keeps the count as found, even a wrong one, and reports it. OwnCheck can then
 * report it again on the entity, and OwnCorrect can put it right without touching the extents.
 * Copying writes the right count directly.
 */
#include <IGESGraph_ToolDrawingSize.hxx>

#include <IGESData_ToolHelpers.hxx>

void IGESGraph_ToolDrawingSize::ReadOwnParams(const Handle(IGESGraph_DrawingSize)& theEnt,
                                              const Handle(IGESData_IGESReaderData)&,
                                              IGESData_ParamReader& thePR) const
{
  Standard_Integer aNbProps = 0;
  Standard_Real    aXSize = 0.0, aYSize = 0.0;
  thePR.ReadInteger(thePR.Current(), "No. of property values", aNbProps);
  // A wrong count is reported but doesn't stop the reading: the two extents are still taken from
  // the next two parameters. A count of 3, for example, gives a fail message and does not make the
  // reader look for a third value.
  if (aNbProps != 2)
    thePR.AddFail("No. of Property values : Value is not 2");
  thePR.ReadReal(thePR.Current(), "Drawing extent along +ve XD axis", aXSize);
  thePR.ReadReal(thePR.Current(), "Drawing extent along +ve YD axis", aYSize);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  // The count goes in as read, not as 2, so that OwnCheck and OwnCorrect can see the difference.
  theEnt->Init(aNbProps, aXSize, aYSize);
}

void IGESGraph_ToolDrawingSize::WriteOwnParams(const Handle(IGESGraph_DrawingSize)& theEnt,
                                               IGESData_IGESWriter&                 theIW) const
{
  // The stored count is sent unchanged. An entity read with the count 3 is written with 3 unless
  // OwnCorrect has run first.
  theIW.Send(theEnt->NbPropertyValues());
  theIW.Send(theEnt->XSize());
  theIW.Send(theEnt->YSize());
}

void IGESGraph_ToolDrawingSize::OwnShared(const Handle(IGESGraph_DrawingSize)&, Interface_EntityIterator&) const {}

Standard_Boolean IGESGraph_ToolDrawingSize::OwnCorrect(const Handle(IGESGraph_DrawingSize)& theEnt) const
{
  // Returning false here tells the caller that the entity was left as it was, so a second call
  // after a correction changes nothing.
  if (theEnt->NbPropertyValues() == 2)
    return Standard_False;
  // Init sets all the values at once, so the current extents have to be passed back in to survive
  // the change of count.
  theEnt->Init(2, theEnt->XSize(), theEnt->YSize());
  return Standard_True;
}

IGESData_DirChecker IGESGraph_ToolDrawingSize::DirChecker(const Handle(IGESGraph_DrawingSize)&) const
{
  IGESData_DirChecker aDC(406, 16);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.BlankStatusIgnored();
  aDC.UseFlagIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGraph_ToolDrawingSize::OwnCheck(const Handle(IGESGraph_DrawingSize)& theEnt,
                                         const Interface_ShareTool&,
                                         Handle(Interface_Check)& theCheck) const
{
  if (theEnt->NbPropertyValues() != 2)
    theCheck->AddFail("No. of Property values : Value != 2");
}

void IGESGraph_ToolDrawingSize::OwnCopy(const Handle(IGESGraph_DrawingSize)& theFrom,
                                        const Handle(IGESGraph_DrawingSize)& theTo,
                                        Interface_CopyTool&) const
{
  // The count is set to 2 whatever the source holds, so a copy of an entity with a wrong count
  // passes OwnCheck while its source doesn't.
  theTo->Init(2, theFrom->XSize(), theFrom->YSize());
}

void IGESGraph_ToolDrawingSize::OwnDump(const Handle(IGESGraph_DrawingSize)& theEnt,
                                        const IGESData_IGESDumper&,
                                        const Handle(Message_Messenger)& theS,
                                        const Standard_Integer) const
{
  theS << "IGESGraph_DrawingSize" << Message_EndLine;
  theS << "No. of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Drawing extent along positive X-axis : " << theEnt->XSize() << Message_EndLine;
  theS << "Drawing extent along positive Y-axis : " << theEnt->YSize() << Message_EndLine;
  theS << Message_EndLine;
}
