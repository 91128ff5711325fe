/*
 * Reads, writes, checks, copies and dumps a plane given by four coefficients, an optional bounding
 * curve and a display symbol with its place and size. The form number of the entity drives much of
 * the logic: DirChecker chooses its directory rules from it, and OwnCheck compares it with the
 * presence of the curve. It must therefore be set before either is called, and OwnCopy carries it
 * over. The writer sends nine values in the order the reader takes them: four coefficients, the
 * curve, three coordinates and the size.
 */
#include <IGESGeom_ToolPlane.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>
#include <Message_Msg.hxx>

void IGESGeom_ToolPlane::ReadOwnParams(const Handle(IGESGeom_Plane)&          theEnt,
                                       const Handle(IGESData_IGESReaderData)& theIR,
                                       IGESData_ParamReader&                  thePR) const
{
  // Each coefficient at its own place, whatever failed before it.
  Standard_Real    aCoef[4] = {0.0, 0.0, 0.0, 0.0};
  // Gathers the failures of the four readings, so that two bad coefficients, say the first and the
  // third, still give a single XSTEP_135 message.
  Standard_Boolean anOk     = Standard_True;
  for (Standard_Integer i = 0; i < 4; ++i)
    if (!thePR.ReadReal(thePR.Current(), aCoef[i]))
    {
      aCoef[i] = 0.0;
      anOk     = Standard_False;
    }
  if (!anOk)
    thePR.SendFail(Message_Msg("XSTEP_135"));

  // The curve, then the symbol, only when their parameters are given: a
  // void curve parameter leaves the symbol unread.
  Handle(IGESData_IGESEntity) aCurve;
  gp_XYZ                      anAttach(0.0, 0.0, 0.0);
  Standard_Real               aSize = 0.0;
  // Nothing moves the reader on when this parameter is void. The next test then looks at the same
  // parameter number, finds it void again and skips the symbol as well, leaving a null curve, a
  // zero location and size 0.0.
  if (thePR.IsParamDefined(thePR.CurrentNumber()))
  {
    IGESData_Status aStatus = IGESData_EntityOK;
    if (!thePR.ReadEntity(theIR, thePR.Current(), aStatus, aCurve, Standard_True))
      aCurve.Nullify();
  }
  if (thePR.IsParamDefined(thePR.CurrentNumber()))
  {
    IGESGeom_ToolHelpers::ReadXYZ(thePR, "XSTEP_139", anAttach);
    if (!thePR.ReadReal(thePR.Current(), aSize))
    {
      // The size falls back to 0.0 whatever the failed reading left in the variable.
      aSize = 0.0;
      thePR.SendFail(Message_Msg("XSTEP_138"));
    }
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aCoef[0], aCoef[1], aCoef[2], aCoef[3], aCurve, anAttach, aSize);
}

void IGESGeom_ToolPlane::WriteOwnParams(const Handle(IGESGeom_Plane)& theEnt, IGESData_IGESWriter& theIW) const
{
  Standard_Real aA = 0.0, aB = 0.0, aC = 0.0, aD = 0.0;
  theEnt->Equation(aA, aB, aC, aD);
  theIW.Send(aA);
  theIW.Send(aB);
  theIW.Send(aC);
  theIW.Send(aD);
  theIW.Send(theEnt->BoundingCurve());
  theIW.Send(theEnt->SymbolAttach().X());
  theIW.Send(theEnt->SymbolAttach().Y());
  theIW.Send(theEnt->SymbolAttach().Z());
  theIW.Send(theEnt->SymbolSize());
}

void IGESGeom_ToolPlane::OwnShared(const Handle(IGESGeom_Plane)& theEnt, Interface_EntityIterator& theIter) const
{
  theIter.GetOneItem(theEnt->BoundingCurve());
}

IGESData_DirChecker IGESGeom_ToolPlane::DirChecker(const Handle(IGESGeom_Plane)& theEnt) const
{
  // Forms -1 to 1 are accepted. Form 0, the one without a bounding curve, asks for void line font
  // and line weight and ignores the hierarchy status; the other forms leave the line font free.
  IGESData_DirChecker aDC(108, -1, 1);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeAny);
  if (theEnt->FormNumber() != 0)
    aDC.LineFont(IGESData_DefTypeAny);
  else
  {
    aDC.LineFont(IGESData_DefTypeVoid);
    aDC.LineWeight(IGESData_DefTypeVoid);
    aDC.HierarchyStatusIgnored();
  }
  return aDC;
}

void IGESGeom_ToolPlane::OwnCheck(const Handle(IGESGeom_Plane)& theEnt,
                                  const Interface_ShareTool&,
                                  Handle(Interface_Check)& theCheck) const
{
  const Standard_Integer aForm = theEnt->FormNumber();
  if (aForm < -1 || aForm > 1)
    theCheck->SendFail(Message_Msg("XSTEP_71"));
  // Fails when the two sides agree: form 0 with a curve (true == true), or another form without
  // one (false == false). Form 1 with a curve gives true == false and passes. Form 5 without a
  // curve gets both this message and the one above.
  if (theEnt->HasBoundingCurve() == (aForm == 0))
    theCheck->SendFail(Message_Msg("XSTEP_137"));
}

void IGESGeom_ToolPlane::OwnCopy(const Handle(IGESGeom_Plane)& theFrom,
                                 const Handle(IGESGeom_Plane)& theTo,
                                 Interface_CopyTool&           theTC) const
{
  Standard_Real aA = 0.0, aB = 0.0, aC = 0.0, aD = 0.0;
  theFrom->Equation(aA, aB, aC, aD);
  theTo->Init(aA, aB, aC, aD, IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->BoundingCurve(), theTC),
              theFrom->SymbolAttach().XYZ(), theFrom->SymbolSize());
  // Init is not given the form, so it is set here; with a curve but form 0 the copy would fail
  // OwnCheck.
  theTo->InitTypeAndForm(108, theFrom->FormNumber());
}

void IGESGeom_ToolPlane::OwnDump(const Handle(IGESGeom_Plane)&    theEnt,
                                 const IGESData_IGESDumper&       theDumper,
                                 const Handle(Message_Messenger)& theS,
                                 const Standard_Integer           theLevel) const
{
  Standard_Real aA = 0.0, aB = 0.0, aC = 0.0, aD = 0.0;
  theEnt->Equation(aA, aB, aC, aD);
  theS << "IGESGeom_Plane" << Message_EndLine;
  theS << "Plane Coefficient A : " << aA << Message_EndLine;
  theS << "Plane Coefficient B : " << aB << Message_EndLine;
  theS << "Plane Coefficient C : " << aC << Message_EndLine;
  theS << "Plane Coefficient D : " << aD << Message_EndLine;
  theS << "The Bounding Curve  : ";
  IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt->BoundingCurve());
  theS << Message_EndLine << "Display Symbol Location : ";
  IGESGeom_ToolHelpers::DumpPoint(theS, theLevel, *theEnt, theEnt->SymbolAttach().XYZ());
  theS << "  Size  : " << theEnt->SymbolSize() << Message_EndLine;
}
