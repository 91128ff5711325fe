#include <IGESSolid_ToolEllipsoid.hxx>

#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESSolid_Directions.hxx>
#include <IGESSolid_ToolValues.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_EntityIterator.hxx>

typedef IGESSolid_ToolValues Values;

void IGESSolid_ToolEllipsoid::ReadOwnParams(const Handle(IGESSolid_Ellipsoid)& theEnt,
                                            const Handle(IGESData_IGESReaderData)&,
                                            IGESData_ParamReader& thePR) const
{
  const gp_XYZ aSize   = Values::ReadTriple(thePR, "Size");
  const gp_XYZ aCenter = Values::ReadOptionalXYZ(thePR, "Center Point", "XYZ", gp_XYZ(0.0, 0.0, 0.0));
  const gp_XYZ anX     = Values::ReadDirection(thePR, "Local X axis", gp_XYZ(1.0, 0.0, 0.0), "XAxis : Null vector");
  const gp_XYZ aZ      = Values::ReadDirection(thePR, "Local Z axis", gp_XYZ(0.0, 0.0, 1.0), "ZAxis : Null vector");

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aSize, aCenter, anX, aZ);
  Values::WarnNotUnit(thePR, anX, "XAxis poorly unitary, normalized");
  Values::WarnNotUnit(thePR, aZ, "ZAxis poorly unitary, normalized");
}

void IGESSolid_ToolEllipsoid::WriteOwnParams(const Handle(IGESSolid_Ellipsoid)& theEnt,
                                             IGESData_IGESWriter&               theIW) const
{
  Values::SendXYZ(theIW, theEnt->Size());
  Values::SendXYZ(theIW, theEnt->Center().XYZ());
  Values::SendDirection(theIW, theEnt->StoredXAxis());
  Values::SendDirection(theIW, theEnt->StoredZAxis());
}

void IGESSolid_ToolEllipsoid::OwnShared(const Handle(IGESSolid_Ellipsoid)&, Interface_EntityIterator&) const {}

IGESData_DirChecker IGESSolid_ToolEllipsoid::DirChecker(const Handle(IGESSolid_Ellipsoid)&) const
{
  return Values::PrimitiveChecker(168, 0);
}

void IGESSolid_ToolEllipsoid::OwnCheck(const Handle(IGESSolid_Ellipsoid)& theEnt,
                                       const Interface_ShareTool&,
                                       Handle(Interface_Check)& theCheck) const
{
  Values::CheckFrame(theCheck, theEnt->StoredXAxis(), theEnt->StoredZAxis());
  const gp_XYZ aSize = theEnt->Size();
  if (!(aSize.X() >= aSize.Y() && aSize.Y() >= aSize.Z() && aSize.Z() > 0.0))
    theCheck->AddFail("Size : The values does not satisfy LX >= LY >= LZ > 0", "");
}

void IGESSolid_ToolEllipsoid::OwnCopy(const Handle(IGESSolid_Ellipsoid)& theFrom,
                                      const Handle(IGESSolid_Ellipsoid)& theTo,
                                      Interface_CopyTool&) const
{
  theTo->Init(theFrom->Size(), theFrom->Center().XYZ(), IGESSolid_Directions::Unit(theFrom->StoredXAxis()),
              IGESSolid_Directions::Unit(theFrom->StoredZAxis()));
}

void IGESSolid_ToolEllipsoid::OwnDump(const Handle(IGESSolid_Ellipsoid)& theEnt,
                                      const IGESData_IGESDumper&,
                                      const Handle(Message_Messenger)& theS,
                                      const Standard_Integer           theLevel) const
{
  theS << "IGESSolid_Ellipsoid" << Message_EndLine;
  theS << "Size   : ";
  IGESGeom_ToolHelpers::DumpXYZ(theS, theEnt->Size());
  theS << Message_EndLine;
  Values::DumpPoint(theS, "Center : ", theLevel, *theEnt, theEnt->Center().XYZ());
  Values::DumpDirection(theS, "XAxis  : ", theLevel, *theEnt, theEnt->StoredXAxis());
  Values::DumpDirection(theS, "ZAxis  : ", theLevel, *theEnt, theEnt->StoredZAxis());
}
