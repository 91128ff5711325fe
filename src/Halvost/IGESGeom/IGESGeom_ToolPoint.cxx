/*
 * Handles a point made of three coordinates and an optional display symbol, which is a subfigure
 * definition. The reader takes the coordinates first and then the symbol, and the writer sends
 * them in the same order. The symbol is the one reference to another entity: it is listed as
 * shared, copied through the copy tool, and its presence decides which directory rules DirChecker
 * applies.
 */
#include <IGESGeom_ToolPoint.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>

void IGESGeom_ToolPoint::ReadOwnParams(const Handle(IGESGeom_Point)&          theEnt,
                                       const Handle(IGESData_IGESReaderData)& theIR,
                                       IGESData_ParamReader&                  thePR) const
{
  gp_XYZ                         aPoint(0.0, 0.0, 0.0);
  Handle(IGESBasic_SubfigureDef) aSymbol;
  IGESGeom_ToolHelpers::ReadXYZ(thePR, "XSTEP_73", aPoint);
  // A void symbol parameter is skipped and the symbol stays null, which is a valid point.
  if (thePR.DefinedElseSkip())
  {
    // Of the failed readings, this method reports those with status IGESData_TypeError, where the
    // entity found is not an IGESBasic_SubfigureDef.
    IGESData_Status aStatus = IGESData_EntityOK;
    if (!thePR.ReadEntity(
            theIR, thePR.Current(), aStatus, STANDARD_TYPE(IGESBasic_SubfigureDef), aSymbol, Standard_True) &&
        aStatus == IGESData_TypeError)
      IGESGeom_ToolHelpers::SendReferenceFail(thePR, "XSTEP_74", aStatus);
  }

  // Runs before Init has given theEnt its symbol. That does not matter to this check, because the
  // checker is built with type 116 and form 0 whether there is a symbol or not.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aPoint, aSymbol);
}

void IGESGeom_ToolPoint::WriteOwnParams(const Handle(IGESGeom_Point)& theEnt, IGESData_IGESWriter& theIW) const
{
  const gp_Pnt aPoint = theEnt->Value();
  theIW.Send(aPoint.X());
  theIW.Send(aPoint.Y());
  theIW.Send(aPoint.Z());
  theIW.Send(theEnt->DisplaySymbol(), Standard_False);
}

void IGESGeom_ToolPoint::OwnShared(const Handle(IGESGeom_Point)& theEnt, Interface_EntityIterator& theIter) const
{
  theIter.GetOneItem(theEnt->DisplaySymbol());
}

IGESData_DirChecker IGESGeom_ToolPoint::DirChecker(const Handle(IGESGeom_Point)& theEnt) const
{
  IGESData_DirChecker aDC(116, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  // Line font and line weight are constrained when there is a symbol to draw; without one, no rule
  // is set for them.
  if (theEnt->HasDisplaySymbol())
  {
    aDC.LineFont(IGESData_DefTypeAny);
    aDC.LineWeight(IGESData_DefTypeValue);
  }
  aDC.Color(IGESData_DefTypeAny);
  return aDC;
}

void IGESGeom_ToolPoint::OwnCheck(const Handle(IGESGeom_Point)&,
                                  const Interface_ShareTool&,
                                  Handle(Interface_Check)&) const
{}

void IGESGeom_ToolPoint::OwnCopy(const Handle(IGESGeom_Point)& theFrom,
                                 const Handle(IGESGeom_Point)& theTo,
                                 Interface_CopyTool&           theTC) const
{
  theTo->Init(theFrom->Value().XYZ(),
              IGESData_ToolHelpers::CopyEntity<IGESBasic_SubfigureDef>(theFrom->DisplaySymbol(), theTC));
}

void IGESGeom_ToolPoint::OwnDump(const Handle(IGESGeom_Point)&    theEnt,
                                 const IGESData_IGESDumper&       theDumper,
                                 const Handle(Message_Messenger)& theS,
                                 const Standard_Integer           theLevel) const
{
  theS << "IGESGeom_Point" << Message_EndLine;
  IGESGeom_ToolHelpers::DumpPointLine(theS, " Value         : ", theLevel, *theEnt, theEnt->Value().XYZ());
  theS << " Display Symbol : ";
  // Level 5 and above dump the symbol at level 1, lower levels at level 0.
  theDumper.Dump(theEnt->DisplaySymbol(), theS, theLevel > 4 ? 1 : 0, -1);
  theS << Message_EndLine;
}
