/*
 * Moves leader arrow entities between their IGES parameter list and memory, and copies and dumps
 * them. Reading and writing share one fixed order: segment count, head height, head width, depth,
 * head position, then one XY pair per tail, so a change on one side has to be made on the other.
 * The reader gathers everything in local values and hands it to the entity in a single Init call;
 * writer, copier and dumper then take it from the entity. The type and form rules come from
 * DirChecker, which the reader applies itself.
 */
#include <IGESDimen_ToolLeaderArrow.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESDimen_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>

void IGESDimen_ToolLeaderArrow::ReadOwnParams(const Handle(IGESDimen_LeaderArrow)&   theEnt,
                                              const Handle(IGESData_IGESReaderData)&,
                                              IGESData_ParamReader& thePR) const
{
  // Two parameters per segment tail.
  Standard_Integer       aNb     = 0;
  // The count stands first in the list, but its result is tested only after the fixed values are
  // read, so errors in those are still reported when the count is bad. With 3 segments the list
  // holds 1 + 3 + 2 + 3 * 2 = 12 parameters.
  const Standard_Boolean aCounted = IGESDimen_ToolHelpers::ReadPositiveCount(thePR, "Count of Segments", 2, aNb);
  Standard_Real          aHeight = 0.0, aWidth = 0.0, aDepth = 0.0;
  gp_XY                  aHead(0.0, 0.0);
  thePR.ReadReal(thePR.Current(), "Arrow Head Height", aHeight);
  thePR.ReadReal(thePR.Current(), "Arrow Head Width", aWidth);
  thePR.ReadReal(thePR.Current(), "Z Depth", aDepth);
  thePR.ReadXY(thePR.CurrentList(1, 2), "Arrow Head Position", aHead);
  if (!aCounted)
    return; // without tails the leader is left as it was
  // Numbered from 1, as SegmentTail(i) is. It is created only once the count is accepted, because
  // aNb gives no usable bound before that.
  Handle(TColgp_HArray1OfXY) aTails = new TColgp_HArray1OfXY(1, aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    gp_XY aTail(0.0, 0.0);
    thePR.ReadXY(thePR.CurrentList(1, 2), "Segment Co-ords.", aTail);
    aTails->SetValue(i, aTail);
  }

  // The early return above skips this check as well as Init.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aHeight, aWidth, aDepth, aHead, aTails);
}

void IGESDimen_ToolLeaderArrow::WriteOwnParams(const Handle(IGESDimen_LeaderArrow)& theEnt,
                                               IGESData_IGESWriter&                 theIW) const
{
  // The number sent is also the loop bound below, so the count always agrees with the tails that
  // follow it.
  const Standard_Integer aNb = theEnt->NbSegments();
  theIW.Send(aNb);
  theIW.Send(theEnt->ArrowHeadHeight());
  theIW.Send(theEnt->ArrowHeadWidth());
  theIW.Send(theEnt->ZDepth());
  theIW.Send(theEnt->ArrowHead().XY());
  for (Standard_Integer i = 1; i <= aNb; ++i)
    theIW.Send(theEnt->SegmentTail(i).XY());
}

void IGESDimen_ToolLeaderArrow::OwnShared(const Handle(IGESDimen_LeaderArrow)&, Interface_EntityIterator&) const {}

IGESData_DirChecker IGESDimen_ToolLeaderArrow::DirChecker(const Handle(IGESDimen_LeaderArrow)&) const
{
  // Entity type 214, forms 1 to 12.
  IGESData_DirChecker aDC(214, 1, 12);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.LineWeight(IGESData_DefTypeValue);
  aDC.Color(IGESData_DefTypeAny);
  aDC.UseFlagRequired(1);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESDimen_ToolLeaderArrow::OwnCheck(const Handle(IGESDimen_LeaderArrow)&,
                                         const Interface_ShareTool&,
                                         Handle(Interface_Check)&) const
{
}

void IGESDimen_ToolLeaderArrow::OwnCopy(const Handle(IGESDimen_LeaderArrow)& theFrom,
                                        const Handle(IGESDimen_LeaderArrow)& theTo,
                                        Interface_CopyTool&) const
{
  // The tails are taken as a whole array from the member, while the scalars go through the
  // accessors.
  theTo->Init(theFrom->ArrowHeadHeight(), theFrom->ArrowHeadWidth(), theFrom->ZDepth(), theFrom->ArrowHead().XY(),
              IGESData_ToolHelpers::CopyValues(theFrom->mySegmentTails));
  // The form is carried unchecked: any form the directory rules let in is
  // copied as it is.
  theTo->InitTypeAndForm(214, theFrom->FormNumber());
}

void IGESDimen_ToolLeaderArrow::OwnDump(const Handle(IGESDimen_LeaderArrow)& theEnt,
                                        const IGESData_IGESDumper&,
                                        const Handle(Message_Messenger)& theS,
                                        const Standard_Integer           theLevel) const
{
  const Standard_Integer aNb    = theEnt->NbSegments();
  const Standard_Real    aDepth = theEnt->ZDepth();
  theS << "IGESDimen_LeaderArrow" << Message_EndLine;
  theS << "Number of Segments : " << aNb << Message_EndLine;
  theS << "Arrowhead Height   : " << theEnt->ArrowHeadHeight() << Message_EndLine;
  theS << "Arrowhead Width    : " << theEnt->ArrowHeadWidth() << Message_EndLine;
  theS << "Z depth            : " << aDepth << Message_EndLine;
  IGESGeom_ToolHelpers::DumpPlanePointLine(theS, "Arrowhead co-ords  : ", theLevel, *theEnt, theEnt->ArrowHead().XY(),
                                           aDepth);
  theS << "Segment Tails : ";
  // aListed tells whether the tails were printed at this level; the transformed list below depends
  // on it.
  const Standard_Boolean aListed = IGESGeom_ToolSupport::DumpRange(
    theS, theLevel, 1, aNb, [&](const Standard_Integer i) { IGESGeom_ToolHelpers::DumpXY(theS, theEnt->SegmentTail(i).XY()); },
    " [content : ask level > 4, transformed : level > 5]");
  // Transformed tails follow only a printed list, and only when the location moves points. Level 5
  // prints just the hint, level 6 the coordinates.
  if (aListed && IGESGeom_ToolSupport::IsMoving(theEnt->Location()))
  {
    theS << "\n Transformed :";
    if (theLevel == 5)
      theS << " [ask level > 5]";
    else
      for (Standard_Integer i = 1; i <= aNb; ++i)
        IGESGeom_ToolHelpers::DumpXYZ(theS, theEnt->TransformedSegmentTail(i).XYZ());
  }
  theS << Message_EndLine;
}
