/*
 * Carries the parameters of a trimmed surface between the IGES file, the entity, a copy of it and
 * a text dump. Reading and writing depend on one order: surface, outer boundary type, number of
 * inner contours N, outer contour, then the N inner contours. Reading and copying gather their
 * values in local variables and hand them over in a single Init at the end. Writing, sharing,
 * checking and dumping go through the entity's accessors and leave it unchanged. The tool keeps no
 * state between calls.
 */
#include <IGESGeom_ToolTrimmedSurface.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>
#include <Message_Msg.hxx>

// A parameter that fails is reported and the read goes on, so Init is reached even with a bad
// count and the entity can end up partly filled.
void IGESGeom_ToolTrimmedSurface::ReadOwnParams(const Handle(IGESGeom_TrimmedSurface)& theEnt,
                                                const Handle(IGESData_IGESReaderData)& theIR,
                                                IGESData_ParamReader&                  thePR) const
{
  Handle(IGESData_IGESEntity)              aSurface;
  Handle(IGESGeom_CurveOnSurface)          anOuter;
  Handle(IGESGeom_HArray1OfCurveOnSurface) anInner;
  Standard_Integer                         anOuterType = 0, aNbInner = 0;
  IGESGeom_ToolSupport::ReadRef(thePR, theIR, "XSTEP_169", aSurface, Standard_False);
  if (!thePR.ReadInteger(thePR.Current(), anOuterType))
    thePR.SendFail(Message_Msg("XSTEP_170"));
  // The inner contours follow the outer one: N + 1 pointers.
  const Standard_Boolean anOk = thePR.ReadInteger(thePR.Current(), aNbInner) && aNbInner >= 0 &&
                                IGESGeom_ToolSupport::Fits(thePR, aNbInner + 1LL);
  // The count is accepted when it was read, is not negative and Fits agrees to N + 1 more
  // parameters: N = 2 asks for three, the outer contour and two inner ones. The test precedes the
  // allocation, so a false count does not size the array. 1LL makes the sum 64 bits wide, so N =
  // 2147483647 gives 2147483648 instead of overflowing. With N = 0 the list stays null, which the
  // entity counts as no contours.
  if (!anOk)
    thePR.SendFail(Message_Msg("XSTEP_171"));
  else if (aNbInner > 0)
    anInner = new IGESGeom_HArray1OfCurveOnSurface(1, aNbInner);
  // The outer contour comes right after the count, so its place is known even when N was refused;
  // it is read before the place is given up.
  IGESGeom_ToolSupport::ReadTypedRef(thePR, theIR, "XSTEP_172", anOuter, Standard_True);
  if (!anOk)
    IGESData_ToolHelpers::LosePlace(thePR); // the inner contours cannot be located
  // A refused count can still be positive, say 500, while the array is null; the null test then
  // keeps the loop from running.
  for (Standard_Integer i = 1; i <= aNbInner && !anInner.IsNull(); ++i)
  {
    Handle(IGESGeom_CurveOnSurface) aContour;
    // A contour that fails leaves its slot null and the others keep their index: with N = 3 and a
    // bad second one, slots 1 and 3 are filled.
    if (IGESGeom_ToolSupport::ReadTypedRef(thePR, theIR, "XSTEP_173", aContour, Standard_False))
      anInner->SetValue(i, aContour);
  }

  // Must come before Init, which sets type 144 and form 0 and would hide a wrong type or form
  // taken from the directory entry.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aSurface, anOuterType, anOuter, anInner);
}

// For two inner contours this sends six parameters: surface, type, 2, outer, inner 1, inner 2. The
// outer contour is sent without a null test because ReadOwnParams takes a pointer at that place in
// every case.
void IGESGeom_ToolTrimmedSurface::WriteOwnParams(const Handle(IGESGeom_TrimmedSurface)& theEnt,
                                                 IGESData_IGESWriter&                   theIW) const
{
  theIW.Send(theEnt->Surface());
  theIW.Send(theEnt->OuterBoundaryType());
  theIW.Send(theEnt->NbInnerContours());
  // The stored outer contour, whatever the outer type: the file then holds
  // what the entity lists as shared, and reads back the same.
  theIW.Send(theEnt->OuterContour());
  for (Standard_Integer i = 1; i <= theEnt->NbInnerContours(); ++i)
    theIW.Send(theEnt->InnerContour(i));
}

// Lists the same references that WriteOwnParams sends; a reference added to one has to be added to
// the other, and to OwnCopy.
void IGESGeom_ToolTrimmedSurface::OwnShared(const Handle(IGESGeom_TrimmedSurface)& theEnt,
                                            Interface_EntityIterator&              theIter) const
{
  theIter.GetOneItem(theEnt->Surface());
  theIter.GetOneItem(theEnt->OuterContour());
  for (Standard_Integer i = 1; i <= theEnt->NbInnerContours(); ++i)
    theIter.GetOneItem(theEnt->InnerContour(i));
}

IGESData_DirChecker IGESGeom_ToolTrimmedSurface::DirChecker(const Handle(IGESGeom_TrimmedSurface)&) const
{
  // Type and form repeat those that Init sets, so the two places must change together. The rules
  // do not depend on the entity, hence the unnamed argument.
  IGESData_DirChecker aDC(144, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.Color(IGESData_DefTypeAny);
  aDC.UseFlagRequired(0);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGeom_ToolTrimmedSurface::OwnCheck(const Handle(IGESGeom_TrimmedSurface)& theEnt,
                                           const Interface_ShareTool&,
                                           Handle(Interface_Check)& theCheck) const
{
  // Reading and Init store the outer type untested, so a value such as 2 reaches the entity and is
  // reported here.
  if (theEnt->OuterBoundaryType() != 0 && theEnt->OuterBoundaryType() != 1)
    theCheck->SendFail(Message_Msg("XSTEP_172"));
}

void IGESGeom_ToolTrimmedSurface::OwnCopy(const Handle(IGESGeom_TrimmedSurface)& theFrom,
                                          const Handle(IGESGeom_TrimmedSurface)& theTo,
                                          Interface_CopyTool&                    theTC) const
{
  Handle(IGESGeom_HArray1OfCurveOnSurface) anInner;
  const Standard_Integer                   aNb = theFrom->NbInnerContours();
  // The copy gets an array of its own, since Init keeps the handle it receives. Without inner
  // contours the list stays null, as after reading a count of 0.
  if (aNb > 0)
  {
    anInner = new IGESGeom_HArray1OfCurveOnSurface(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
      anInner->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESGeom_CurveOnSurface>(theFrom->InnerContour(i), theTC));
  }
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Surface(), theTC),
              theFrom->OuterBoundaryType(),
              IGESData_ToolHelpers::CopyEntity<IGESGeom_CurveOnSurface>(theFrom->OuterContour(), theTC), anInner);
}

void IGESGeom_ToolTrimmedSurface::OwnDump(const Handle(IGESGeom_TrimmedSurface)& theEnt,
                                          const IGESData_IGESDumper&             theDumper,
                                          const Handle(Message_Messenger)&       theS,
                                          const Standard_Integer                 theLevel) const
{
  theS << "IGESGeom_TrimmedSurface" << Message_EndLine;
  theS << "Surface to be trimmed : ";
  IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt->Surface());
  theS << Message_EndLine << "Boundary type    : " << theEnt->OuterBoundaryType() << Message_EndLine;
  theS << "Outer Boundary   : ";
  IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt->OuterContour());
  theS << Message_EndLine << "Inner Boundaries : ";
  // The lambda turns the typed contour handle into one of the base class. It captures theEnt by
  // reference, so it must not outlive this call.
  IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, theEnt->NbInnerContours(),
                                       [&](const Standard_Integer i) {
                                         return Handle(IGESData_IGESEntity)(theEnt->InnerContour(i));
                                       });
  theS << Message_EndLine;
}
