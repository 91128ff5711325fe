/*
 * Carries the type 160 torus between its parameter list and the entity, and checks, copies and
 * prints it. All its data are reals held by the entity itself: two radii, a centre point and an
 * axis, so nothing is shared and the copy tool is unused. The axis is handed to Init as read and
 * is normalised on the way out, when it is written, copied or dumped.
 */
#include <IGESSolid_ToolTorus.hxx>

#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESSolid_Directions.hxx>
#include <IGESSolid_ToolValues.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_EntityIterator.hxx>

typedef IGESSolid_ToolValues Values;

void IGESSolid_ToolTorus::ReadOwnParams(const Handle(IGESSolid_Torus)& theEnt,
                                        const Handle(IGESData_IGESReaderData)&,
                                        IGESData_ParamReader& thePR) const
{
  Standard_Real aR1 = 0.0, aR2 = 0.0;
  thePR.ReadReal(thePR.Current(), "Radius of revolution", aR1);
  thePR.ReadReal(thePR.Current(), "Radius of disc", aR2);
  // The centre and the axis may be left out: a list of 10.0 and 2.0 gives a torus at the origin
  // around Z.
  const gp_XYZ aPoint = Values::ReadOptionalXYZ(thePR, "Center Point", "XYZ", gp_XYZ(0.0, 0.0, 0.0));
  // Never null on return: a null triple in the file adds the fail and is replaced by (0, 0, 1).
  const gp_XYZ anAxis = Values::ReadDirection(thePR, "Axis direction", gp_XYZ(0.0, 0.0, 1.0), "Axis : Null vector");

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aR1, aR2, aPoint, anAxis);
  // Warns without changing the entity. After a null axis the default is tested, which is of unit
  // length, so no warning joins the fail.
  Values::WarnNotUnit(thePR, anAxis, "Axis poorly unitary, normalized");
}

void IGESSolid_ToolTorus::WriteOwnParams(const Handle(IGESSolid_Torus)& theEnt, IGESData_IGESWriter& theIW) const
{
  theIW.Send(theEnt->MajorRadius());
  theIW.Send(theEnt->DiscRadius());
  Values::SendXYZ(theIW, theEnt->AxisPoint().XYZ());
  // A stored axis (0, 0, 2) is written as (0, 0, 1).
  Values::SendDirection(theIW, theEnt->StoredAxis());
}

void IGESSolid_ToolTorus::OwnShared(const Handle(IGESSolid_Torus)&, Interface_EntityIterator&) const {}

IGESData_DirChecker IGESSolid_ToolTorus::DirChecker(const Handle(IGESSolid_Torus)&) const
{
  return Values::PrimitiveChecker(160, 0);
}

void IGESSolid_ToolTorus::OwnCheck(const Handle(IGESSolid_Torus)& theEnt,
                                   const Interface_ShareTool&,
                                   Handle(Interface_Check)& theCheck) const
{
  if (theEnt->MajorRadius() <= 0.0)
    theCheck->AddFail("Radius of revolution : Not Positive", "");
  if (theEnt->DiscRadius() <= 0.0)
    theCheck->AddFail("Radius of disc : Not Positive", "");
  // Equality fails too: the disc radius must stay strictly below the radius of revolution.
  if (theEnt->DiscRadius() >= theEnt->MajorRadius())
    theCheck->AddFail("Radius of disc : is not Less than Radius of revolution", "");
  // Reading replaces a null axis, so this test matters for entities filled by other means than
  // ReadOwnParams.
  Values::CheckDirection(theCheck, theEnt->StoredAxis(), "Axis : Null vector");
}

void IGESSolid_ToolTorus::OwnCopy(const Handle(IGESSolid_Torus)& theFrom,
                                  const Handle(IGESSolid_Torus)& theTo,
                                  Interface_CopyTool&) const
{
  // The copy receives the unit axis, so its stored axis can differ in length from that of the
  // source.
  theTo->Init(theFrom->MajorRadius(), theFrom->DiscRadius(), theFrom->AxisPoint().XYZ(),
              IGESSolid_Directions::Unit(theFrom->StoredAxis()));
}

void IGESSolid_ToolTorus::OwnDump(const Handle(IGESSolid_Torus)& theEnt,
                                  const IGESData_IGESDumper&,
                                  const Handle(Message_Messenger)& theS,
                                  const Standard_Integer           theLevel) const
{
  theS << "IGESSolid_Torus" << Message_EndLine;
  theS << "Radius of revolution : " << theEnt->MajorRadius() << "  Radius of the disc   : " << theEnt->DiscRadius()
       << Message_EndLine;
  Values::DumpPoint(theS, "Center Point   : ", theLevel, *theEnt, theEnt->AxisPoint().XYZ());
  Values::DumpDirection(theS, "Axis direction : ", theLevel, *theEnt, theEnt->StoredAxis());
}
