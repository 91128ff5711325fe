/*
 * Moves the parameters of a right angular wedge between an IGES file and its entity, and also
 * checks, copies and dumps them. Reading collects five values in file order, has the directory
 * entry checked against DirChecker, then fills the entity with a single Init. Writing sends the
 * same five values in the same order, so the two methods must change together. The wedge refers to
 * no other entity, which is why its shared list stays empty and its copy needs nothing from the
 * copy tool.
 */
#include <IGESSolid_ToolRightAngularWedge.hxx>

#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESSolid_Directions.hxx>
#include <IGESSolid_ToolValues.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_EntityIterator.hxx>

typedef IGESSolid_ToolValues Values;

void IGESSolid_ToolRightAngularWedge::ReadOwnParams(const Handle(IGESSolid_RightAngularWedge)& theEnt,
                                                    const Handle(IGESData_IGESReaderData)&,
                                                    IGESData_ParamReader& thePR) const
{
  const gp_XYZ  aSize  = Values::ReadTriple(thePR, "Size of RightAngularWedge");
  // Zero is a start value that OwnCheck refuses, so a length that was not filled in is reported
  // there as not positive.
  Standard_Real aSmall = 0.0;
  thePR.ReadReal(thePR.Current(), "Small X length", aSmall);
  const gp_XYZ aCorner = Values::ReadOptionalXYZ(thePR, "Corner Point", "XYZ", gp_XYZ(0.0, 0.0, 0.0));
  // The fallbacks for the two axes, (1, 0, 0) and (0, 0, 1), are perpendicular unit vectors, so
  // together they form a usable frame.
  const gp_XYZ anX     = Values::ReadDirection(thePR, "Local X axis", gp_XYZ(1.0, 0.0, 0.0), "XAxis : Null vector");
  const gp_XYZ aZ      = Values::ReadDirection(thePR, "Local Z axis", gp_XYZ(0.0, 0.0, 1.0), "ZAxis : Null vector");

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aSize, aSmall, aCorner, anX, aZ);
  Values::WarnNotUnit(thePR, anX, "XAxis poorly unitary, normalized");
  Values::WarnNotUnit(thePR, aZ, "ZAxis poorly unitary, normalized");
}

void IGESSolid_ToolRightAngularWedge::WriteOwnParams(const Handle(IGESSolid_RightAngularWedge)& theEnt,
                                                     IGESData_IGESWriter&                       theIW) const
{
  Values::SendXYZ(theIW, theEnt->Size());
  theIW.Send(theEnt->XSmallLength());
  Values::SendXYZ(theIW, theEnt->Corner().XYZ());
  Values::SendDirection(theIW, theEnt->StoredXAxis());
  Values::SendDirection(theIW, theEnt->StoredZAxis());
}

void IGESSolid_ToolRightAngularWedge::OwnShared(const Handle(IGESSolid_RightAngularWedge)&,
                                                Interface_EntityIterator&) const
{}

IGESData_DirChecker IGESSolid_ToolRightAngularWedge::DirChecker(const Handle(IGESSolid_RightAngularWedge)&) const
{
  return Values::PrimitiveChecker(152, 0);
}

// The length tests are independent, so one wedge can collect several fails. With LX 10, a small
// length of 4 passes, 10 or 12 gives just the last fail because equality is refused, and 0 gives
// just the fail for not being positive.
void IGESSolid_ToolRightAngularWedge::OwnCheck(const Handle(IGESSolid_RightAngularWedge)& theEnt,
                                               const Interface_ShareTool&,
                                               Handle(Interface_Check)& theCheck) const
{
  Values::CheckFrame(theCheck, theEnt->StoredXAxis(), theEnt->StoredZAxis());
  if (theEnt->XBigLength() <= 0.0 || theEnt->YLength() <= 0.0 || theEnt->ZLength() <= 0.0)
    theCheck->AddFail("Size : Values are not positive", "");
  if (theEnt->XSmallLength() <= 0.0)
    theCheck->AddFail("Small X Length : Not Positive", "");
  if (theEnt->XSmallLength() >= theEnt->XBigLength())
    theCheck->AddFail("Small X Length : Value not < LX", "");
}

void IGESSolid_ToolRightAngularWedge::OwnCopy(const Handle(IGESSolid_RightAngularWedge)& theFrom,
                                              const Handle(IGESSolid_RightAngularWedge)& theTo,
                                              Interface_CopyTool&) const
{
  // The axes go through IGESSolid_Directions::Unit while the other values are passed as stored, so
  // the axes stored in the copy need not equal those of the source.
  theTo->Init(theFrom->Size(), theFrom->XSmallLength(), theFrom->Corner().XYZ(),
              IGESSolid_Directions::Unit(theFrom->StoredXAxis()), IGESSolid_Directions::Unit(theFrom->StoredZAxis()));
}

void IGESSolid_ToolRightAngularWedge::OwnDump(const Handle(IGESSolid_RightAngularWedge)& theEnt,
                                              const IGESData_IGESDumper&,
                                              const Handle(Message_Messenger)& theS,
                                              const Standard_Integer           theLevel) const
{
  theS << "IGESSolid_RightAngularWedge" << Message_EndLine;
  theS << "Size   : ";
  IGESGeom_ToolHelpers::DumpXYZ(theS, theEnt->Size());
  theS << "  XSmall : " << theEnt->XSmallLength() << Message_EndLine;
  // The point and the directions are dumped with the level and the entity itself, whereas the size
  // and the small length are printed alike at every level.
  Values::DumpPoint(theS, "Corner : ", theLevel, *theEnt, theEnt->Corner().XYZ());
  Values::DumpDirection(theS, "XAxis : ", theLevel, *theEnt, theEnt->StoredXAxis());
  Values::DumpDirection(theS, "ZAxis : ", theLevel, *theEnt, theEnt->StoredZAxis());
}
