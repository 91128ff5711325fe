/*
 * Reads, writes, checks, corrects, copies and dumps the uniform rectangular grid. Reading hands
 * the count and the flags to the entity as found, so that the check and the correction can still
 * see bad values. Writing and dumping take the flags through the yes/no accessors, while
 * correction and copy share one helper that refills an entity through Init. Parameters are
 * positional, so reading and writing must keep the same order.
 */
#include <IGESGraph_ToolUniformRectGrid.hxx>

#include <IGESData_ToolHelpers.hxx>

namespace
{
// The grid with 9 property values and flags of 0 or 1 only.
void initNormalised(const Handle(IGESGraph_UniformRectGrid)& theTo, const Handle(IGESGraph_UniformRectGrid)& theFrom)
{
  // A flag other than 0 or 1 becomes what its accessor makes of it: stored flags 2, 1, 2 give 0,
  // 1, 1. Both handles may name the same entity, because the accessors return by value and the
  // arguments are complete before Init overwrites a field.
  theTo->Init(9,
              theFrom->IsFinite() ? 1 : 0,
              theFrom->IsLine() ? 1 : 0,
              theFrom->IsWeighted() ? 0 : 1,
              theFrom->GridPoint().XY(),
              theFrom->GridSpacing().XY(),
              theFrom->NbPointsX(),
              theFrom->NbPointsY());
}
} // namespace

void IGESGraph_ToolUniformRectGrid::ReadOwnParams(const Handle(IGESGraph_UniformRectGrid)& theEnt,
                                                  const Handle(IGESData_IGESReaderData)&,
                                                  IGESData_ParamReader& thePR) const
{
  Standard_Integer aNbProps = 0, aFinite = 0, aLine = 0, aWeighted = 0, aNbX = 0, aNbY = 0;
  gp_XY            aPoint(0.0, 0.0), aSpacing(0.0, 0.0);
  thePR.ReadInteger(thePR.Current(), "No. of property values", aNbProps);
  // Nine covers what follows: three flags, two coordinates, two spacings and two counts. Another
  // count is reported, but the reading goes on as if it were 9.
  if (aNbProps != 9)
    thePR.AddFail("No. of Property values : Value is not 9");
  thePR.ReadInteger(thePR.Current(), "Finite/infinite grid flag", aFinite);
  thePR.ReadInteger(thePR.Current(), "Line/point grid flag", aLine);
  thePR.ReadInteger(thePR.Current(), "Weighted/unweighted grid flag", aWeighted);
  thePR.ReadXY(thePR.CurrentList(1, 2), "Grid point coordinates", aPoint);
  thePR.ReadXY(thePR.CurrentList(1, 2), "Grid Spacing coordinates", aSpacing);
  // The counts are required for a finite grid only.
  if (aFinite != 0 || thePR.DefinedElseSkip())
    thePR.ReadInteger(thePR.Current(), "No. of points/lines in X direction", aNbX);
  // With a flag of 0, DefinedElseSkip steps over an empty count, which then stays 0. With another
  // flag it is not called and ReadInteger meets the empty parameter itself.
  if (aFinite != 0 || thePR.DefinedElseSkip())
    thePR.ReadInteger(thePR.Current(), "No. of points/lines in Y direction", aNbY);

  // Must come before Init, which sets 406 and 22 on the entity: after it, the check would no
  // longer see the type and form that were read.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbProps, aFinite, aLine, aWeighted, aPoint, aSpacing, aNbX, aNbY);
}

void IGESGraph_ToolUniformRectGrid::WriteOwnParams(const Handle(IGESGraph_UniformRectGrid)& theEnt,
                                                   IGESData_IGESWriter&                     theIW) const
{
  // The count goes out as stored, even when it is not 9, whereas a flag of 2 leaves as 0 or 1.
  theIW.Send(theEnt->NbPropertyValues());
  theIW.Send(theEnt->IsFinite() ? 1 : 0);
  theIW.Send(theEnt->IsLine() ? 1 : 0);
  theIW.Send(theEnt->IsWeighted() ? 0 : 1);
  theIW.Send(theEnt->GridPoint().X());
  theIW.Send(theEnt->GridPoint().Y());
  theIW.Send(theEnt->GridSpacing().X());
  theIW.Send(theEnt->GridSpacing().Y());
  theIW.Send(theEnt->NbPointsX());
  theIW.Send(theEnt->NbPointsY());
}

void IGESGraph_ToolUniformRectGrid::OwnShared(const Handle(IGESGraph_UniformRectGrid)&, Interface_EntityIterator&) const
{}

Standard_Boolean IGESGraph_ToolUniformRectGrid::OwnCorrect(const Handle(IGESGraph_UniformRectGrid)& theEnt) const
{
  // Only the count triggers a correction: with 9 values and a finite flag of 3 nothing changes.
  // With a count of 7, count and flags are both rewritten.
  if (theEnt->NbPropertyValues() == 9)
    return Standard_False;
  initNormalised(theEnt, theEnt);
  return Standard_True;
}

IGESData_DirChecker IGESGraph_ToolUniformRectGrid::DirChecker(const Handle(IGESGraph_UniformRectGrid)&) const
{
  // Keep equal to the type and form set by IGESGraph_UniformRectGrid::Init.
  IGESData_DirChecker aDC(406, 22);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.BlankStatusIgnored();
  aDC.UseFlagIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGraph_ToolUniformRectGrid::OwnCheck(const Handle(IGESGraph_UniformRectGrid)& theEnt,
                                             const Interface_ShareTool&,
                                             Handle(Interface_Check)& theCheck) const
{
  // The raw flags are tested, since IsFinite and its like would hide a 2.
  if (theEnt->FiniteFlag() != 0 && theEnt->FiniteFlag() != 1)
    theCheck->AddFail("Finite/infinite grid flag : Value != 0/1");
  if (theEnt->LineFlag() != 0 && theEnt->LineFlag() != 1)
    theCheck->AddFail("Line/point grid flag : Value != 0/1");
  if (theEnt->WeightedFlag() != 0 && theEnt->WeightedFlag() != 1)
    theCheck->AddFail("Weighted/unweighted grid flag : Value != 0/1");
  if (theEnt->NbPropertyValues() != 9)
    theCheck->AddFail("No. of Property values : Value != 9");
}

void IGESGraph_ToolUniformRectGrid::OwnCopy(const Handle(IGESGraph_UniformRectGrid)& theFrom,
                                            const Handle(IGESGraph_UniformRectGrid)& theTo,
                                            Interface_CopyTool&) const
{
  // Not an exact copy: a count of 7 arrives as 9.
  initNormalised(theTo, theFrom);
}

void IGESGraph_ToolUniformRectGrid::OwnDump(const Handle(IGESGraph_UniformRectGrid)& theEnt,
                                            const IGESData_IGESDumper&,
                                            const Handle(Message_Messenger)& theS,
                                            const Standard_Integer) const
{
  theS << "IGESGraph_UniformRectGrid" << Message_EndLine;
  theS << "No. of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Grid         : " << (theEnt->IsFinite() ? "Finite" : "Infinite") << "  -  Composed of "
       << (theEnt->IsLine() ? "Lines" : "Points") << "  -  " << (theEnt->IsWeighted() ? "Weighted" : "Unweighted")
       << Message_EndLine;
  theS << "Grid Point   : "
       << " (" << theEnt->GridPoint().X() << "," << theEnt->GridPoint().Y() << ")"
       << "  Grid Spacing : "
       << " (" << theEnt->GridSpacing().X() << "," << theEnt->GridSpacing().Y() << ")" << Message_EndLine;
  if (theEnt->IsFinite())
    theS << "No. of points/lines in direction :  X : " << theEnt->NbPointsX() << "  -  Y : " << theEnt->NbPointsY()
         << Message_EndLine;
}
