#include <IGESSolid_ToolConeFrustum.hxx>

#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESSolid_Directions.hxx>
#include <IGESSolid_ToolValues.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_EntityIterator.hxx>

typedef IGESSolid_ToolValues Values;

void IGESSolid_ToolConeFrustum::ReadOwnParams(const Handle(IGESSolid_ConeFrustum)& theEnt,
                                              const Handle(IGESData_IGESReaderData)&,
                                              IGESData_ParamReader& thePR) const
{
  Standard_Real aHeight = 0.0, aLarger = 0.0, aSmaller = 0.0;
  thePR.ReadReal(thePR.Current(), "Height", aHeight);
  thePR.ReadReal(thePR.Current(), "Larger face radius", aLarger);
  Values::ReadOptionalReal(thePR, "Smaller face radius", aSmaller, 0.0);
  const gp_XYZ aCenter = Values::ReadOptionalXYZ(thePR, "Face center", "XYZ", gp_XYZ(0.0, 0.0, 0.0));
  const gp_XYZ anAxis  = Values::ReadDirection(thePR, "Axis direction", gp_XYZ(0.0, 0.0, 1.0), "Axis : Null vector");

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aHeight, aLarger, aSmaller, aCenter, anAxis);
  Values::WarnNotUnit(thePR, anAxis, "Axis poorly unitary, normalized");
}

void IGESSolid_ToolConeFrustum::WriteOwnParams(const Handle(IGESSolid_ConeFrustum)& theEnt,
                                               IGESData_IGESWriter&                 theIW) const
{
  theIW.Send(theEnt->Height());
  theIW.Send(theEnt->LargerRadius());
  theIW.Send(theEnt->SmallerRadius());
  Values::SendXYZ(theIW, theEnt->FaceCenter().XYZ());
  Values::SendDirection(theIW, theEnt->StoredAxis());
}

void IGESSolid_ToolConeFrustum::OwnShared(const Handle(IGESSolid_ConeFrustum)&, Interface_EntityIterator&) const {}

IGESData_DirChecker IGESSolid_ToolConeFrustum::DirChecker(const Handle(IGESSolid_ConeFrustum)&) const
{
  return Values::PrimitiveChecker(156, 0);
}

void IGESSolid_ToolConeFrustum::OwnCheck(const Handle(IGESSolid_ConeFrustum)& theEnt,
                                         const Interface_ShareTool&,
                                         Handle(Interface_Check)& theCheck) const
{
  if (theEnt->Height() <= 0.0)
    theCheck->AddFail("Height : Value Not Positive", "");
  if (theEnt->LargerRadius() <= 0.0)
    theCheck->AddFail("Larger face radius : Value Not Positive", "");
  if (theEnt->SmallerRadius() < 0.0)
    theCheck->AddFail("Smaller face radius : Value Not Positive", "");
  if (theEnt->SmallerRadius() > theEnt->LargerRadius())
    theCheck->AddFail("Smaller face radius : is greater than Larger face radius", "");
  Values::CheckDirection(theCheck, theEnt->StoredAxis(), "Axis : Null vector");
}

void IGESSolid_ToolConeFrustum::OwnCopy(const Handle(IGESSolid_ConeFrustum)& theFrom,
                                        const Handle(IGESSolid_ConeFrustum)& theTo,
                                        Interface_CopyTool&) const
{
  theTo->Init(theFrom->Height(), theFrom->LargerRadius(), theFrom->SmallerRadius(), theFrom->FaceCenter().XYZ(),
              IGESSolid_Directions::Unit(theFrom->StoredAxis()));
}

void IGESSolid_ToolConeFrustum::OwnDump(const Handle(IGESSolid_ConeFrustum)& theEnt,
                                        const IGESData_IGESDumper&,
                                        const Handle(Message_Messenger)& theS,
                                        const Standard_Integer           theLevel) const
{
  theS << "IGESSolid_ConeFrustum" << Message_EndLine;
  theS << "Height : " << theEnt->Height() << "  Larger face Radius : " << theEnt->LargerRadius()
       << "  Smaller face Radius : " << theEnt->SmallerRadius() << Message_EndLine;
  Values::DumpPoint(theS, "Face Center : ", theLevel, *theEnt, theEnt->FaceCenter().XYZ());
  Values::DumpDirection(theS, "Axis : ", theLevel, *theEnt, theEnt->StoredAxis());
}
