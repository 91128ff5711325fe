/*
 * Carries the type 158 sphere between its parameter list and the entity, and checks, copies and
 * prints it. The data are plain reals, matched by position: the radius, then X, Y and Z of the
 * centre, so ReadOwnParams and WriteOwnParams must keep the same order. Reading stores what it
 * got, even after a failure, and OwnCheck judges the radius afterwards.
 */
#include <IGESSolid_ToolSphere.hxx>

#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESSolid_Directions.hxx>
#include <IGESSolid_ToolValues.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_EntityIterator.hxx>

typedef IGESSolid_ToolValues Values;

void IGESSolid_ToolSphere::ReadOwnParams(const Handle(IGESSolid_Sphere)& theEnt,
                                         const Handle(IGESData_IGESReaderData)&,
                                         IGESData_ParamReader& thePR) const
{
  // Stays 0.0 when the read fails, a value that OwnCheck refuses too.
  Standard_Real aRadius = 0.0;
  thePR.ReadReal(thePR.Current(), "Radius", aRadius);
  // Each coordinate may be omitted: a list holding just 5.0 gives radius 5 at the origin.
  const gp_XYZ aCenter = Values::ReadOptionalXYZ(thePR, "Center", "XYZ", gp_XYZ(0.0, 0.0, 0.0));

  // A wrong type or form is reported in the reader's check, and Init still runs after it.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aRadius, aCenter);
}

void IGESSolid_ToolSphere::WriteOwnParams(const Handle(IGESSolid_Sphere)& theEnt, IGESData_IGESWriter& theIW) const
{
  theIW.Send(theEnt->Radius());
  Values::SendXYZ(theIW, theEnt->Center().XYZ());
}

void IGESSolid_ToolSphere::OwnShared(const Handle(IGESSolid_Sphere)&, Interface_EntityIterator&) const {}

IGESData_DirChecker IGESSolid_ToolSphere::DirChecker(const Handle(IGESSolid_Sphere)&) const
{
  // The upper form 0 leaves form 0 as the one accepted.
  return Values::PrimitiveChecker(158, 0);
}

void IGESSolid_ToolSphere::OwnCheck(const Handle(IGESSolid_Sphere)& theEnt,
                                    const Interface_ShareTool&,
                                    Handle(Interface_Check)& theCheck) const
{
  if (theEnt->Radius() <= 0.0)
    theCheck->AddFail("Radius : Not Positive", "");
}

void IGESSolid_ToolSphere::OwnCopy(const Handle(IGESSolid_Sphere)& theFrom,
                                   const Handle(IGESSolid_Sphere)& theTo,
                                   Interface_CopyTool&) const
{
  theTo->Init(theFrom->Radius(), theFrom->Center().XYZ());
}

void IGESSolid_ToolSphere::OwnDump(const Handle(IGESSolid_Sphere)& theEnt,
                                   const IGESData_IGESDumper&,
                                   const Handle(Message_Messenger)& theS,
                                   const Standard_Integer           theLevel) const
{
  theS << "IGESSolid_Sphere" << Message_EndLine;
  theS << "Radius : " << theEnt->Radius() << Message_EndLine;
  // The entity goes along with the point because its transformation decides whether a moved value
  // is printed.
  Values::DumpPoint(theS, "Center : ", theLevel, *theEnt, theEnt->Center().XYZ());
}
