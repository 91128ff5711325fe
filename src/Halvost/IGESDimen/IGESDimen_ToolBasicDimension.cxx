/*
 * Reads, writes, corrects, checks, copies and dumps a basic dimension, which is a count of
 * property values followed by four corners. The corners travel in one order throughout, round the
 * box from lower left to lower right, upper right and upper left. Reading keeps the count as it
 * finds it, so that OwnCheck can report a wrong one and OwnCorrect can replace it. No other entity
 * is referenced by these parameters.
 */
#include <IGESDimen_ToolBasicDimension.hxx>

#include <IGESDimen_ToolSupport.hxx>

void IGESDimen_ToolBasicDimension::ReadOwnParams(const Handle(IGESDimen_BasicDimension)& theEnt,
                                                 const Handle(IGESData_IGESReaderData)&,
                                                 IGESData_ParamReader& thePR) const
{
  // The zeros given here and to the corners are what Init receives wherever a read assigns
  // nothing. A count left at 0 is then reported by OwnCheck.
  Standard_Integer              aNb          = 0;
  gp_XY                         aCorners[4]  = {gp_XY(0.0, 0.0), gp_XY(0.0, 0.0), gp_XY(0.0, 0.0), gp_XY(0.0, 0.0)};
  static const Standard_CString THE_NAMES[4] = {"Lower Left Corner", "Lower Right Corner", "Upper Right Corner",
                                                "Upper Left Corner"};
  thePR.ReadInteger(thePR.Current(), "Number of Property Values", aNb);
  // Index i ties a name to its corner, so THE_NAMES must follow the order in which Init takes the
  // corners.
  for (Standard_Integer i = 0; i < 4; ++i)
    thePR.ReadXY(thePR.CurrentList(1, 2), THE_NAMES[i], aCorners[i]);
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNb, aCorners[0], aCorners[1], aCorners[2], aCorners[3]);
}

void IGESDimen_ToolBasicDimension::WriteOwnParams(const Handle(IGESDimen_BasicDimension)& theEnt,
                                                  IGESData_IGESWriter&                    theIW) const
{
  // Sends the stored count, not a fixed 8, so a wrong count is written out unless OwnCorrect has
  // run first.
  theIW.Send(theEnt->NbPropertyValues());
  const gp_Pnt2d aCorners[4] = {theEnt->LowerLeft(), theEnt->LowerRight(), theEnt->UpperRight(), theEnt->UpperLeft()};
  for (const gp_Pnt2d& aP : aCorners)
  {
    theIW.Send(aP.X());
    theIW.Send(aP.Y());
  }
}

void IGESDimen_ToolBasicDimension::OwnShared(const Handle(IGESDimen_BasicDimension)&, Interface_EntityIterator&) const
{
}

Standard_Boolean IGESDimen_ToolBasicDimension::OwnCorrect(const Handle(IGESDimen_BasicDimension)& theEnt) const
{
  // The right count is 8, four corners of two coordinates. A count of 6 is replaced by 8 with the
  // corners kept, and True reports the change; a second call then finds 8 and returns False.
  if (theEnt->NbPropertyValues() == 8)
    return Standard_False;
  theEnt->Init(8, theEnt->LowerLeft().XY(), theEnt->LowerRight().XY(), theEnt->UpperRight().XY(),
               theEnt->UpperLeft().XY());
  return Standard_True;
}

IGESData_DirChecker IGESDimen_ToolBasicDimension::DirChecker(const Handle(IGESDimen_BasicDimension)&) const
{
  return IGESDimen_ToolSupport::PropertyChecker(406, 31, 1, Standard_False);
}

void IGESDimen_ToolBasicDimension::OwnCheck(const Handle(IGESDimen_BasicDimension)& theEnt,
                                            const Interface_ShareTool&,
                                            Handle(Interface_Check)& theCheck) const
{
  // A count other than 8 is a failure, not a warning, although OwnCorrect can put it right without
  // touching the corners.
  if (theEnt->NbPropertyValues() != 8)
    theCheck->AddFail("Num of Property Values != 8");
}

void IGESDimen_ToolBasicDimension::OwnCopy(const Handle(IGESDimen_BasicDimension)& theFrom,
                                           const Handle(IGESDimen_BasicDimension)& theTo,
                                           Interface_CopyTool&) const
{
  // Passes 8 instead of the source's count, so copying an entity whose count is 6 gives one that
  // meets OwnCheck. The corners are plain coordinates, so the copy tool is not needed.
  theTo->Init(8, theFrom->LowerLeft().XY(), theFrom->LowerRight().XY(), theFrom->UpperRight().XY(),
              theFrom->UpperLeft().XY());
}

void IGESDimen_ToolBasicDimension::OwnDump(const Handle(IGESDimen_BasicDimension)& theEnt,
                                           const IGESData_IGESDumper&,
                                           const Handle(Message_Messenger)& theS,
                                           const Standard_Integer) const
{
  theS << "IGESDimen_BasicDimension" << Message_EndLine;
  theS << "Number of Property Values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << Message_EndLine;
  const Standard_CString THE_LABELS[4] = {
    "  Lower left corner  : ", "  Lower right corner : ", "  Upper right corner : ", "  Upper left corner  : "};
  // Must list the corners in the same order as THE_LABELS, since the loop pairs them by index.
  const gp_Pnt2d aCorners[4] = {theEnt->LowerLeft(), theEnt->LowerRight(), theEnt->UpperRight(), theEnt->UpperLeft()};
  for (Standard_Integer i = 0; i < 4; ++i)
  {
    theS << THE_LABELS[i];
    IGESDimen_ToolSupport::DumpXY(theS, aCorners[i].X(), aCorners[i].Y());
    theS << Message_EndLine;
  }
}
