/*
 * Handles a solid made by sweeping a curve along a direction over a given length. Reading takes
 * the curve, the length and the direction in that order, checks the directory entry, and passes
 * all three to Init; writing follows the same order. The curve is a separate entity that has to be
 * shared and copied as such, while length and direction are plain values. Unusable values do not
 * stop the reading, so it is OwnCheck that reports them on the finished entity.
 */
#include <IGESSolid_ToolSolidOfLinearExtrusion.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESSolid_Directions.hxx>
#include <IGESSolid_ToolHelpers.hxx>
#include <IGESSolid_ToolValues.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_EntityIterator.hxx>

typedef IGESSolid_ToolValues Values;

void IGESSolid_ToolSolidOfLinearExtrusion::ReadOwnParams(const Handle(IGESSolid_SolidOfLinearExtrusion)& theEnt,
                                                         const Handle(IGESData_IGESReaderData)&          theIR,
                                                         IGESData_ParamReader&                           thePR) const
{
  Handle(IGESData_IGESEntity) aCurve;
  // Starts at a value that OwnCheck rejects, so a length that stays unset is reported there.
  Standard_Real               aLength = 0.0;
  // A failed read gives a null curve, and the entity is still initialized with the remaining
  // values.
  if (!thePR.ReadEntity(theIR, thePR.Current(), "Curve Entity", aCurve))
    aCurve.Nullify();
  thePR.ReadReal(thePR.Current(), "Length of extrusion", aLength);
  // The fallback direction is the Z axis, so with it a length of 5 extrudes the curve from its own
  // position to 5 units higher in Z.
  const gp_XYZ aDir =
    Values::ReadDirection(thePR, "Extrusion direction", gp_XYZ(0.0, 0.0, 1.0), "Extrusion Direction : Null vector");

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aCurve, aLength, aDir);
  // Tests the vector as it was read and not the one held by the entity, so the warning does not
  // depend on what Init stores.
  Values::WarnNotUnit(thePR, aDir, "Extrusion Direction poorly unitary, normalized");
}

void IGESSolid_ToolSolidOfLinearExtrusion::WriteOwnParams(const Handle(IGESSolid_SolidOfLinearExtrusion)& theEnt,
                                                          IGESData_IGESWriter&                            theIW) const
{
  theIW.Send(theEnt->Curve());
  theIW.Send(theEnt->ExtrusionLength());
  Values::SendDirection(theIW, theEnt->StoredExtrusionDirection());
}

void IGESSolid_ToolSolidOfLinearExtrusion::OwnShared(const Handle(IGESSolid_SolidOfLinearExtrusion)& theEnt,
                                                     Interface_EntityIterator&                       theIter) const
{
  theIter.GetOneItem(theEnt->Curve());
}

IGESData_DirChecker
IGESSolid_ToolSolidOfLinearExtrusion::DirChecker(const Handle(IGESSolid_SolidOfLinearExtrusion)&) const
{
  return Values::PrimitiveChecker(164, 0);
}

// The length must be strictly positive: 0 fails like -2 does, so a reversed extrusion has to be
// expressed by the direction and not by the sign of the length. The direction is tested
// separately, and both fails can appear together.
void IGESSolid_ToolSolidOfLinearExtrusion::OwnCheck(const Handle(IGESSolid_SolidOfLinearExtrusion)& theEnt,
                                                    const Interface_ShareTool&,
                                                    Handle(Interface_Check)& theCheck) const
{
  if (theEnt->ExtrusionLength() <= 0.0)
    theCheck->AddFail("Length of extrusion : Not Positive", "");
  Values::CheckDirection(theCheck, theEnt->StoredExtrusionDirection(), "Extrusion Direction : Null vector");
}

void IGESSolid_ToolSolidOfLinearExtrusion::OwnCopy(const Handle(IGESSolid_SolidOfLinearExtrusion)& theFrom,
                                                   const Handle(IGESSolid_SolidOfLinearExtrusion)& theTo,
                                                   Interface_CopyTool&                             theTC) const
{
  // The curve comes from the copy tool, so the new solid refers to the copied curve. The direction
  // goes through IGESSolid_Directions::Unit and may therefore differ in length from the stored
  // one.
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Curve(), theTC),
              theFrom->ExtrusionLength(), IGESSolid_Directions::Unit(theFrom->StoredExtrusionDirection()));
}

void IGESSolid_ToolSolidOfLinearExtrusion::OwnDump(const Handle(IGESSolid_SolidOfLinearExtrusion)& theEnt,
                                                   const IGESData_IGESDumper&                      theDumper,
                                                   const Handle(Message_Messenger)&                theS,
                                                   const Standard_Integer                          theLevel) const
{
  theS << "IGESSolid_SolidOfLinearExtrusion" << Message_EndLine;
  theS << "Curve entity        : ";
  // The curve is dumped as a reference to another entity, with the level passed on to DumpRef.
  IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->Curve());
  theS << Message_EndLine;
  theS << "Extrusion length    : " << theEnt->ExtrusionLength() << Message_EndLine;
  Values::DumpDirection(theS, "Extrusion direction : ", theLevel, *theEnt, theEnt->StoredExtrusionDirection());
}
