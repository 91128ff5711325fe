/*
 * Moves a colour's three intensities and optional name between an IGES parameter list, the entity
 * and a text dump. Reading gathers values in locals, has the directory part checked, then hands
 * everything to the entity in one Init call. Writing sends the values back in that same order, so
 * the two methods must be changed together. The tool keeps no state of its own: what passes from
 * one call to another is held by the entity.
 */
#include <IGESGraph_ToolColor.hxx>

#include <IGESData_ToolHelpers.hxx>

void IGESGraph_ToolColor::ReadOwnParams(const Handle(IGESGraph_Color)& theEnt,
                                        const Handle(IGESData_IGESReaderData)&,
                                        IGESData_ParamReader& thePR) const
{
  Standard_Real                    aRed = 0.0, aGreen = 0.0, aBlue = 0.0;
  Handle(TCollection_HAsciiString) aName;
  // Each read takes the parameter at the reader's cursor, so the order of these calls is the file
  // order: red, green, blue, then the name.
  thePR.ReadReal(thePR.Current(), "RED as % Of Full Intensity", aRed);
  thePR.ReadReal(thePR.Current(), "GREEN as % Of Full Intensity", aGreen);
  thePR.ReadReal(thePR.Current(), "BLUE as % Of Full Intensity", aBlue);
  // The name is optional: only a text parameter is taken for it.
  if (thePR.CurrentNumber() <= thePR.NbParams() && thePR.ParamType(thePR.CurrentNumber()) == Interface_ParamText)
    thePR.ReadText(thePR.Current(), "Color Name", aName);

  // The outcome goes into the reader's check and is not tested here, so Init still runs when the
  // type or form is wrong.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aRed, aGreen, aBlue, aName);
}

void IGESGraph_ToolColor::WriteOwnParams(const Handle(IGESGraph_Color)& theEnt, IGESData_IGESWriter& theIW) const
{
  Standard_Real aRed = 0.0, aGreen = 0.0, aBlue = 0.0;
  theEnt->RGBIntensity(aRed, aGreen, aBlue);
  theIW.Send(aRed);
  theIW.Send(aGreen);
  theIW.Send(aBlue);
  // A missing name is sent as a void parameter, which keeps its place in the list. ReadOwnParams
  // takes only a text there, so the void comes back as no name.
  if (theEnt->HasColorName())
    theIW.Send(theEnt->ColorName());
  else
    theIW.SendVoid();
}

// There is nothing to list: the parameters are three reals and a text, with no reference to
// another entity.
void IGESGraph_ToolColor::OwnShared(const Handle(IGESGraph_Color)&, Interface_EntityIterator&) const {}

IGESData_DirChecker IGESGraph_ToolColor::DirChecker(const Handle(IGESGraph_Color)&) const
{
  IGESData_DirChecker aDC(314, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeAny);
  aDC.BlankStatusIgnored();
  aDC.SubordinateStatusRequired(0);
  aDC.UseFlagRequired(2);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGraph_ToolColor::OwnCheck(const Handle(IGESGraph_Color)&,
                                   const Interface_ShareTool&,
                                   Handle(Interface_Check)&) const
{}

void IGESGraph_ToolColor::OwnCopy(const Handle(IGESGraph_Color)& theFrom,
                                  const Handle(IGESGraph_Color)& theTo,
                                  Interface_CopyTool&) const
{
  Standard_Real aRed = 0.0, aGreen = 0.0, aBlue = 0.0;
  theFrom->RGBIntensity(aRed, aGreen, aBlue);
  // The name is passed without a HasColorName test, so CopyText has to accept the null handle that
  // ReadOwnParams leaves for an unnamed colour.
  theTo->Init(aRed, aGreen, aBlue, IGESData_ToolHelpers::CopyText(theFrom->ColorName()));
}

void IGESGraph_ToolColor::OwnDump(const Handle(IGESGraph_Color)& theEnt,
                                  const IGESData_IGESDumper&,
                                  const Handle(Message_Messenger)& theS,
                                  const Standard_Integer) const
{
  Standard_Real aRed = 0.0, aGreen = 0.0, aBlue = 0.0;
  theEnt->RGBIntensity(aRed, aGreen, aBlue);
  theS << "IGESGraph_Color" << Message_EndLine;
  theS << "Red   (in % Of Full Intensity) : " << aRed << Message_EndLine;
  theS << "Green (in % Of Full Intensity) : " << aGreen << Message_EndLine;
  theS << "Blue  (in % Of Full Intensity) : " << aBlue << Message_EndLine;
  theS << "Color Name : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->ColorName());
  theS << Message_EndLine;
}
