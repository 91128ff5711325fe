/*
 * Reads, writes, copies and dumps a sectioned area: an exterior curve, the pattern, passing point,
 * distance and angle of its hatch lines, and a counted list of island curves. The count stands
 * just before the islands, so a bad count ends the reading of the record, while a count of zero
 * simply leaves the list null. The other methods go through the islands by number, from 1 to
 * NbIslands. The form is not an argument of Init, so a copy sets it afterwards.
 */
#include <IGESDimen_ToolSectionedArea.hxx>

#include <IGESDimen_ToolSupport.hxx>

#include <cmath>

void IGESDimen_ToolSectionedArea::ReadOwnParams(const Handle(IGESDimen_SectionedArea)& theEnt,
                                                const Handle(IGESData_IGESReaderData)& theIR,
                                                IGESData_ParamReader&                  thePR) const
{
  Standard_Integer                     aPattern = 0, aNbIslands = 0;
  gp_XYZ                               aPoint(0.0, 0.0, 0.0);
  Standard_Real                        aDistance = 0.0;
  Handle(IGESData_HArray1OfIGESEntity) anIslands;

  // The exterior curve may be null in form 1 only; in any other form a null reference is a failed
  // read.
  const Handle(IGESData_IGESEntity) aCurve =
    IGESDimen_ToolSupport::ReadAny(thePR, theIR, "Exterior curve", theEnt->FormNumber() == 1);
  thePR.ReadInteger(thePR.Current(), "Fill pattern", aPattern);
  thePR.ReadXYZ(thePR.CurrentList(1, 3), "Passing point", aPoint);
  thePR.ReadReal(thePR.Current(), "Distance between lines", aDistance);
  // A void or missing angle becomes M_PI / 4, about 0.785 radians, but one that is present and
  // unreadable becomes 0.0 through ReadRealOr.
  const Standard_Real anAngle   = IGESDimen_ToolSupport::ReadRealOr(thePR, "Angle between line and X axis", M_PI / 4.0);
  // The result of the read is kept to tell three cases apart. A count of 3 reads three references,
  // and a count of 0 does nothing more. An unreadable or negative count calls LosePlace, since the
  // parameters after it can no longer be placed.
  const Standard_Boolean aCount = thePR.ReadInteger(thePR.Current(), "Number of island curves", aNbIslands);
  if (aCount && aNbIslands > 0)
    IGESData_ToolHelpers::ReadEntities(thePR, theIR, "Island curves", aNbIslands, anIslands);
  else if (!aCount || aNbIslands < 0)
    IGESData_ToolHelpers::LosePlace(thePR);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  // anIslands is still null here when the count was zero or was refused.
  theEnt->Init(aCurve, aPattern, aPoint, aDistance, anAngle, anIslands);
}

void IGESDimen_ToolSectionedArea::WriteOwnParams(const Handle(IGESDimen_SectionedArea)& theEnt,
                                                 IGESData_IGESWriter&                   theIW) const
{
  // ZDepth fills the third place of the passing point, which reading takes back as one XYZ triple.
  // The island count goes last because the references must follow it directly.
  IGESDimen_ToolSupport::Send(theIW, theEnt->ExteriorCurve(), theEnt->Pattern(), theEnt->PassingPoint().X(),
                              theEnt->PassingPoint().Y(), theEnt->ZDepth(), theEnt->Distance(), theEnt->Angle(),
                              theEnt->NbIslands());
  for (Standard_Integer i = 1; i <= theEnt->NbIslands(); ++i)
    theIW.Send(theEnt->IslandCurve(i));
}

void IGESDimen_ToolSectionedArea::OwnShared(const Handle(IGESDimen_SectionedArea)& theEnt,
                                            Interface_EntityIterator&              theIter) const
{
  // Unlike the islands, the exterior curve has no count to guard it and may be null in form 1; a
  // null item adds nothing to the iterator.
  theIter.GetOneItem(theEnt->ExteriorCurve());
  for (Standard_Integer i = 1; i <= theEnt->NbIslands(); ++i)
    theIter.GetOneItem(theEnt->IslandCurve(i));
}

IGESData_DirChecker IGESDimen_ToolSectionedArea::DirChecker(const Handle(IGESDimen_SectionedArea)&) const
{
  return IGESDimen_ToolSupport::DimensionChecker(230, 0, 1);
}

void IGESDimen_ToolSectionedArea::OwnCheck(const Handle(IGESDimen_SectionedArea)&,
                                           const Interface_ShareTool&,
                                           Handle(Interface_Check)&) const
{
}

void IGESDimen_ToolSectionedArea::OwnCopy(const Handle(IGESDimen_SectionedArea)& theFrom,
                                          const Handle(IGESDimen_SectionedArea)& theTo,
                                          Interface_CopyTool&                    theTC) const
{
  Handle(IGESData_HArray1OfIGESEntity) anIslands;
  const Standard_Integer               aNb = theFrom->NbIslands();
  // The array is made only for a positive count, so a copy without islands gets a null list, just
  // as reading gives, and no array with the range 1 to 0 is asked for.
  if (aNb > 0)
  {
    anIslands = new IGESData_HArray1OfIGESEntity(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
      anIslands->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->IslandCurve(i), theTC));
  }
  // The curves are copied through theTC, while the pattern, point, distance and angle are plain
  // values taken over directly.
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->ExteriorCurve(), theTC),
              theFrom->Pattern(), theFrom->PassingPoint().XYZ(), theFrom->Distance(), theFrom->Angle(), anIslands);
  // The form as it is: an inverted form other than 1 stays what it was.
  theTo->InitTypeAndForm(230, theFrom->FormNumber());
}

void IGESDimen_ToolSectionedArea::OwnDump(const Handle(IGESDimen_SectionedArea)& theEnt,
                                          const IGESData_IGESDumper&             theDumper,
                                          const Handle(Message_Messenger)&       theS,
                                          const Standard_Integer                 theLevel) const
{
  theS << "IGESDimen_SectionedArea" << Message_EndLine;
  theS << (theEnt->IsInverted() ? "Inverted Cross Hatches" : "Standard Cross Hatches") << " - Exterior curve : ";
  IGESDimen_ToolSupport::DumpEntity(theDumper, theS, theLevel, theEnt->ExteriorCurve());
  theS << Message_EndLine;
  theS << "Fill pattern code : " << theEnt->Pattern() << Message_EndLine;
  theS << "Passing point : ";
  IGESDimen_ToolSupport::DumpXYZ(theS, theEnt->PassingPoint().XYZ());
  // This adds to the line from level 6 on, and only when the location isn't the identity; the
  // point as stored is printed at every level.
  IGESDimen_ToolSupport::DumpTransformed(theS, theLevel, *theEnt, theEnt->PassingPoint().XYZ());
  theS << Message_EndLine;
  theS << "Distance between lines : " << theEnt->Distance() << Message_EndLine;
  // The angle is printed as stored, in radians, so the default shows as about 0.785 and not 45.
  theS << "Angle between lines and X axis : " << theEnt->Angle() << Message_EndLine;
  theS << "Island Curve : ";
  // The lambda gives the list helper access to the islands by number, so no array has to be built
  // for the dump.
  IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, theEnt->NbIslands(),
                                       [&](const Standard_Integer i) { return theEnt->IslandCurve(i); });
  theS << Message_EndLine;
}
