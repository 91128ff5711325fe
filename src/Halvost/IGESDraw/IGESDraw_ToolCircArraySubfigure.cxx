/*
 * Moves a circular array subfigure between its parameter record and memory, and also copies, lists
 * and dumps it. Reading collects the parameters into local variables and hands them to the entity
 * in a single Init call; copying ends in the same Init. Reading and writing must keep the same
 * parameter order, since the record is positional. The do/don't flag and its position list are
 * delegated to helpers shared through IGESDraw_ToolHelpers.
 */
#include <IGESDraw_ToolCircArraySubfigure.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESDraw_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>

void IGESDraw_ToolCircArraySubfigure::ReadOwnParams(const Handle(IGESDraw_CircArraySubfigure)& theEnt,
                                                    const Handle(IGESData_IGESReaderData)&     theIR,
                                                    IGESData_ParamReader&                      thePR) const
{
  // The starting values matter: a read that leaves its argument untouched would otherwise pass an
  // indeterminate number to Init.
  Handle(IGESData_IGESEntity)      aBase;
  Standard_Integer                 aNbLocations = 0, aFlag = 0;
  gp_XYZ                           aCenter(0.0, 0.0, 0.0);
  Standard_Real                    aRadius = 0.0, aStart = 0.0, aDelta = 0.0;
  Handle(TColStd_HArray1OfInteger) aPositions;
  // Null is not allowed for the base entity, as the optional argument that would permit it is left
  // out. The reads advance through the record, so their order is the file layout and can't be
  // rearranged.
  thePR.ReadEntity(theIR, thePR.Current(), "Base Entity", aBase);
  thePR.ReadInteger(thePR.Current(), "Number Of Instance Locations", aNbLocations);
  // The centre takes three consecutive parameters as one item, so the radius is the sixth
  // parameter: base, count, X, Y, Z, radius.
  thePR.ReadXYZ(thePR.CurrentList(1, 3), "Imaginary Circle Center Coordinate", aCenter);
  thePR.ReadReal(thePR.Current(), "Radius Of Imaginary Circle", aRadius);
  thePR.ReadReal(thePR.Current(), "Start Angle in Radians", aStart);
  thePR.ReadReal(thePR.Current(), "Delta Angle in Radians", aDelta);
  IGESDraw_ToolHelpers::ReadDoDontList(thePR, aFlag, aPositions);

  // Type and form come from the directory entry, not from the parameters, so they can be compared
  // before Init fills the entity.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aBase, aNbLocations, aCenter, aRadius, aStart, aDelta, aFlag, aPositions);
}

void IGESDraw_ToolCircArraySubfigure::WriteOwnParams(const Handle(IGESDraw_CircArraySubfigure)& theEnt,
                                                     IGESData_IGESWriter&                       theIW) const
{
  theIW.Send(theEnt->BaseEntity());
  theIW.Send(theEnt->NbLocations());
  theIW.Send(theEnt->CenterPoint().XYZ());
  theIW.Send(theEnt->CircleRadius());
  theIW.Send(theEnt->StartAngle());
  theIW.Send(theEnt->DeltaAngle());
  IGESDraw_ToolHelpers::WriteDoDontList(*theEnt, theIW);
}

void IGESDraw_ToolCircArraySubfigure::OwnShared(const Handle(IGESDraw_CircArraySubfigure)& theEnt,
                                                Interface_EntityIterator&                  theIter) const
{
  // The base entity is the only reference among the parameters; the rest are numbers. A reference
  // added to the entity would have to be listed here as well, or share queries would miss it.
  theIter.GetOneItem(theEnt->BaseEntity());
}

IGESData_DirChecker IGESDraw_ToolCircArraySubfigure::DirChecker(const Handle(IGESDraw_CircArraySubfigure)&) const
{
  // The entity is not looked at, so the criteria are the same before and after Init.
  return IGESDraw_ToolHelpers::ArrayChecker(414);
}

void IGESDraw_ToolCircArraySubfigure::OwnCheck(const Handle(IGESDraw_CircArraySubfigure)&,
                                               const Interface_ShareTool&,
                                               Handle(Interface_Check)&) const
{
}

void IGESDraw_ToolCircArraySubfigure::OwnCopy(const Handle(IGESDraw_CircArraySubfigure)& theFrom,
                                              const Handle(IGESDraw_CircArraySubfigure)& theTo,
                                              Interface_CopyTool&                        theTC) const
{
  // The base entity goes through the copy tool so that the new entity refers to the copied one and
  // not to the source model. DoDontFlag() gives a truth value while Init takes an integer, hence
  // the conversion to 1 or 0.
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->BaseEntity(), theTC),
              theFrom->NbLocations(), theFrom->CenterPoint().XYZ(), theFrom->CircleRadius(), theFrom->StartAngle(),
              theFrom->DeltaAngle(), theFrom->DoDontFlag() ? 1 : 0, IGESDraw_ToolHelpers::CopyPositions(*theFrom));
}

void IGESDraw_ToolCircArraySubfigure::OwnDump(const Handle(IGESDraw_CircArraySubfigure)& theEnt,
                                              const IGESData_IGESDumper&                 theDumper,
                                              const Handle(Message_Messenger)&           theS,
                                              const Standard_Integer                     theLevel) const
{
  theS << "IGESDraw_CircArraySubfigure" << Message_EndLine;
  theS << "Base Entity : ";
  IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt->BaseEntity());
  theS << Message_EndLine;
  theS << "Total Number Of Possible Instance Locations : " << theEnt->NbLocations() << Message_EndLine;
  theS << "Imaginary Circle. Radius : " << theEnt->CircleRadius() << "  Center : ";
  // The entity is passed along with the point, and the level too, so the helper has what it needs
  // to deal with the entity's location.
  IGESGeom_ToolHelpers::DumpPoint(theS, theLevel, *theEnt, theEnt->CenterPoint().XYZ());
  theS << Message_EndLine;
  theS << "Start Angle (in radians) : " << theEnt->StartAngle() << "  "
       << "Delta Angle (in radians) : " << theEnt->DeltaAngle() << Message_EndLine;
  // True prints as "Dont" and false as "Do", matching the 1 and 0 used by OwnCopy.
  theS << "Do-Dont Flag : " << (theEnt->DoDontFlag() ? "Dont" : "Do") << Message_EndLine;
  theS << "The Do-Dont List : ";
  IGESDraw_ToolHelpers::DumpPositions(*theEnt, theS, theLevel);
  theS << Message_EndLine;
}
