#include <IGESSolid_ToolCylinder.hxx>

#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESSolid_Directions.hxx>
#include <IGESSolid_ToolValues.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_EntityIterator.hxx>

typedef IGESSolid_ToolValues Values;

void IGESSolid_ToolCylinder::ReadOwnParams(const Handle(IGESSolid_Cylinder)& theEnt,
                                           const Handle(IGESData_IGESReaderData)&,
                                           IGESData_ParamReader& thePR) const
{
  Standard_Real aHeight = 0.0, aRadius = 0.0;
  thePR.ReadReal(thePR.Current(), "Height", aHeight);
  thePR.ReadReal(thePR.Current(), "Radius", aRadius);
  const gp_XYZ aCenter = Values::ReadOptionalXYZ(thePR, "Face center", "XYZ", gp_XYZ(0.0, 0.0, 0.0));
  const gp_XYZ anAxis  = Values::ReadDirection(thePR, "Axis direction", gp_XYZ(0.0, 0.0, 1.0), "Axis : Null vector");

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aHeight, aRadius, aCenter, anAxis);
  Values::WarnNotUnit(thePR, anAxis, "Axis poorly unitary, normalized");
}

void IGESSolid_ToolCylinder::WriteOwnParams(const Handle(IGESSolid_Cylinder)& theEnt, IGESData_IGESWriter& theIW) const
{
  theIW.Send(theEnt->Height());
  theIW.Send(theEnt->Radius());
  Values::SendXYZ(theIW, theEnt->FaceCenter().XYZ());
  Values::SendDirection(theIW, theEnt->StoredAxis());
}

void IGESSolid_ToolCylinder::OwnShared(const Handle(IGESSolid_Cylinder)&, Interface_EntityIterator&) const {}

IGESData_DirChecker IGESSolid_ToolCylinder::DirChecker(const Handle(IGESSolid_Cylinder)&) const
{
  return Values::PrimitiveChecker(154, 0);
}

void IGESSolid_ToolCylinder::OwnCheck(const Handle(IGESSolid_Cylinder)& theEnt,
                                      const Interface_ShareTool&,
                                      Handle(Interface_Check)& theCheck) const
{
  if (theEnt->Height() <= 0.0)
    theCheck->AddFail("Height : Value < 0", "");
  if (theEnt->Radius() <= 0.0)
    theCheck->AddFail("Radius : Value < 0", "");
  Values::CheckDirection(theCheck, theEnt->StoredAxis(), "Axis : Null vector");
}

void IGESSolid_ToolCylinder::OwnCopy(const Handle(IGESSolid_Cylinder)& theFrom,
                                     const Handle(IGESSolid_Cylinder)& theTo,
                                     Interface_CopyTool&) const
{
  theTo->Init(theFrom->Height(), theFrom->Radius(), theFrom->FaceCenter().XYZ(),
              IGESSolid_Directions::Unit(theFrom->StoredAxis()));
}

void IGESSolid_ToolCylinder::OwnDump(const Handle(IGESSolid_Cylinder)& theEnt,
                                     const IGESData_IGESDumper&,
                                     const Handle(Message_Messenger)& theS,
                                     const Standard_Integer           theLevel) const
{
  theS << "IGESSolid_Cylinder" << Message_EndLine;
  theS << "Height : " << theEnt->Height() << "  Radius : " << theEnt->Radius() << Message_EndLine;
  Values::DumpPoint(theS, "Center : ", theLevel, *theEnt, theEnt->FaceCenter().XYZ());
  Values::DumpDirection(theS, "Axis : ", theLevel, *theEnt, theEnt->StoredAxis());
}
