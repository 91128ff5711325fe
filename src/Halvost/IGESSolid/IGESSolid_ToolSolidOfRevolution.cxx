/*
 * Handles a solid made by turning a curve around an axis by a fraction of a full turn. The
 * parameters are the curve, the fraction, a point on the axis and the axis direction, read and
 * written in that order. All but the curve have fallback values, which together describe a full
 * turn about the Z axis through the origin. Whether the curve is closed to the axis is not a
 * parameter but a matter of the form number, which needs its own step when copying.
 */
#include <IGESSolid_ToolSolidOfRevolution.hxx>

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

void IGESSolid_ToolSolidOfRevolution::ReadOwnParams(const Handle(IGESSolid_SolidOfRevolution)& theEnt,
                                                    const Handle(IGESData_IGESReaderData)&     theIR,
                                                    IGESData_ParamReader&                      thePR) const
{
  Handle(IGESData_IGESEntity) aCurve;
  Standard_Real               aFraction = 1.0;
  // The handle is cleared when the read fails, so Init gets a null curve and the other parameters
  // are still read and kept.
  if (!thePR.ReadEntity(theIR, thePR.Current(), "Curve Entity", aCurve))
    aCurve.Nullify();
  // The fallback of 1.0 means a complete turn and lies inside the range that OwnCheck accepts.
  Values::ReadOptionalReal(thePR, "Fraction of rotation", aFraction, 1.0);
  const gp_XYZ aPoint = Values::ReadOptionalXYZ(thePR, "Axis Point", "XYZ", gp_XYZ(0.0, 0.0, 0.0));
  const gp_XYZ anAxis = Values::ReadDirection(thePR, "Axis direction", gp_XYZ(0.0, 0.0, 1.0), "Axis : Null vector");

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  // Init keeps the form of the directory entry (closed to the axis or not).
  theEnt->Init(aCurve, aFraction, aPoint, anAxis);
  // The warning looks at the direction from the file, held in the local vector, and comes after
  // the entity has been filled.
  Values::WarnNotUnit(thePR, anAxis, "Axis poorly unitary, normalized");
}

void IGESSolid_ToolSolidOfRevolution::WriteOwnParams(const Handle(IGESSolid_SolidOfRevolution)& theEnt,
                                                     IGESData_IGESWriter&                       theIW) const
{
  theIW.Send(theEnt->Curve());
  theIW.Send(theEnt->Fraction());
  Values::SendXYZ(theIW, theEnt->AxisPoint().XYZ());
  Values::SendDirection(theIW, theEnt->StoredAxis());
}

void IGESSolid_ToolSolidOfRevolution::OwnShared(const Handle(IGESSolid_SolidOfRevolution)& theEnt,
                                                Interface_EntityIterator&                  theIter) const
{
  theIter.GetOneItem(theEnt->Curve());
}

// Type 162 is given with 1, where the solids with a single form pass 0, because this solid has a
// second form for the curve closed to the axis.
IGESData_DirChecker IGESSolid_ToolSolidOfRevolution::DirChecker(const Handle(IGESSolid_SolidOfRevolution)&) const
{
  return Values::PrimitiveChecker(162, 1);
}

void IGESSolid_ToolSolidOfRevolution::OwnCheck(const Handle(IGESSolid_SolidOfRevolution)& theEnt,
                                               const Interface_ShareTool&,
                                               Handle(Interface_Check)& theCheck) const
{
  // The valid range excludes 0 and includes 1. A fraction of 0.25, a quarter turn of 90 degrees,
  // passes and so does 1.0, while 0 and 1.5 both fail.
  if (theEnt->Fraction() <= 0.0 || theEnt->Fraction() > 1.0)
    theCheck->AddFail("Fraction of rotation : Incorrect value", "");
  Values::CheckDirection(theCheck, theEnt->StoredAxis(), "Axis : Null vector");
}

void IGESSolid_ToolSolidOfRevolution::OwnCopy(const Handle(IGESSolid_SolidOfRevolution)& theFrom,
                                              const Handle(IGESSolid_SolidOfRevolution)& theTo,
                                              Interface_CopyTool&                        theTC) const
{
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Curve(), theTC), theFrom->Fraction(),
              theFrom->AxisPoint().XYZ(), IGESSolid_Directions::Unit(theFrom->StoredAxis()));
  // Init leaves the form of theTo as it is, so the state of the source has to be set explicitly;
  // without this call the copy would keep whatever form it had before.
  theTo->SetClosedToAxis(theFrom->IsClosedToAxis());
}

void IGESSolid_ToolSolidOfRevolution::OwnDump(const Handle(IGESSolid_SolidOfRevolution)& theEnt,
                                              const IGESData_IGESDumper&                 theDumper,
                                              const Handle(Message_Messenger)&           theS,
                                              const Standard_Integer                     theLevel) const
{
  theS << "IGESSolid_SolidOfRevolution" << Message_EndLine;
  theS << "Curve entity   :";
  IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->Curve());
  theS << Message_EndLine;
  theS << "Fraction of rotation : " << theEnt->Fraction() << Message_EndLine;
  // The axis is dumped as a point and a direction, both with the entity and the level, while the
  // fraction above is printed the same way at every level.
  Values::DumpPoint(theS, "Axis Point     : ", theLevel, *theEnt, theEnt->AxisPoint().XYZ());
  Values::DumpDirection(theS, "Axis direction : ", theLevel, *theEnt, theEnt->StoredAxis());
}
