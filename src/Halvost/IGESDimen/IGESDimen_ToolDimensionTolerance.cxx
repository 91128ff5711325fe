#include <IGESDimen_ToolDimensionTolerance.hxx>

#include <IGESDimen_ToolSupport.hxx>

typedef IGESDimen_ToolSupport aSup;

void IGESDimen_ToolDimensionTolerance::ReadOwnParams(const Handle(IGESDimen_DimensionTolerance)& theEnt,
                                                     const Handle(IGESData_IGESReaderData)&,
                                                     IGESData_ParamReader& thePR) const
{
  const Standard_Integer aNbProp      = aSup::ReadIntegerOr(thePR, "Number of properties", 8);
  const Standard_Integer aSecondary   = aSup::ReadIntegerValue(thePR, "Secondary Tolerance Flag");
  const Standard_Integer aType        = aSup::ReadIntegerValue(thePR, "Tolerance Type");
  const Standard_Integer aPlacement   = aSup::ReadIntegerOr(thePR, "Tolerance Placement Flag", 2);
  const Standard_Real    anUpper      = aSup::ReadRealValue(thePR, "Upper Tolerance");
  const Standard_Real    aLower       = aSup::ReadRealValue(thePR, "Lower Tolerance");
  Standard_Boolean       aSuppression = Standard_False;
  if (!thePR.ReadBoolean(thePR.Current(), "Sign Suppression Flag", aSuppression, Standard_True))
    aSuppression = Standard_False;
  const Standard_Integer aFraction  = aSup::ReadIntegerValue(thePR, "Fraction Flag");
  const Standard_Integer aPrecision = aSup::ReadIntegerValue(thePR, "Precision");

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbProp, aSecondary, aType, aPlacement, anUpper, aLower, aSuppression, aFraction, aPrecision);
}

void IGESDimen_ToolDimensionTolerance::WriteOwnParams(const Handle(IGESDimen_DimensionTolerance)& theEnt,
                                                      IGESData_IGESWriter&                        theIW) const
{
  aSup::Send(theIW, theEnt->NbPropertyValues(), theEnt->SecondaryToleranceFlag(), theEnt->ToleranceType(),
             theEnt->TolerancePlacementFlag(), theEnt->UpperTolerance(), theEnt->LowerTolerance());
  theIW.SendBoolean(theEnt->SignSuppressionFlag());
  theIW.Send(theEnt->FractionFlag());
  theIW.Send(theEnt->Precision());
}

void IGESDimen_ToolDimensionTolerance::OwnShared(const Handle(IGESDimen_DimensionTolerance)&,
                                                 Interface_EntityIterator&) const
{
}

// The entity again with theNbProp property values and its other values.
static void reinit(const Handle(IGESDimen_DimensionTolerance)& theTo,
                   const IGESDimen_DimensionTolerance&         theFrom,
                   const Standard_Integer                      theNbProp)
{
  theTo->Init(theNbProp, theFrom.SecondaryToleranceFlag(), theFrom.ToleranceType(), theFrom.TolerancePlacementFlag(),
              theFrom.UpperTolerance(), theFrom.LowerTolerance(), theFrom.SignSuppressionFlag(), theFrom.FractionFlag(),
              theFrom.Precision());
}

Standard_Boolean IGESDimen_ToolDimensionTolerance::OwnCorrect(const Handle(IGESDimen_DimensionTolerance)& theEnt) const
{
  if (theEnt->NbPropertyValues() == 8)
    return Standard_False;
  reinit(theEnt, *theEnt, 8);
  return Standard_True;
}

IGESData_DirChecker IGESDimen_ToolDimensionTolerance::DirChecker(const Handle(IGESDimen_DimensionTolerance)&) const
{
  return IGESDimen_ToolSupport::PropertyChecker(406, 29, 2, Standard_True);
}

void IGESDimen_ToolDimensionTolerance::OwnCheck(const Handle(IGESDimen_DimensionTolerance)& theEnt,
                                                const Interface_ShareTool&,
                                                Handle(Interface_Check)& theCheck) const
{
  if (theEnt->NbPropertyValues() != 8)
    theCheck->AddFail("Number of properties != 8");
  if (theEnt->SecondaryToleranceFlag() < 0 || theEnt->SecondaryToleranceFlag() > 2)
    theCheck->AddFail("Secondary Tolerance Flag != 0-2");
  if (theEnt->ToleranceType() < 1 || theEnt->ToleranceType() > 10)
    theCheck->AddFail("Tolerance Type != 1-10");
  if (theEnt->TolerancePlacementFlag() < 1 || theEnt->TolerancePlacementFlag() > 4)
    theCheck->AddFail("Tolerance Placement Flag != 1-4");
  if (theEnt->FractionFlag() < 0 || theEnt->FractionFlag() > 2)
    theCheck->AddFail("Fraction Flag != 0-2");
}

void IGESDimen_ToolDimensionTolerance::OwnCopy(const Handle(IGESDimen_DimensionTolerance)& theFrom,
                                               const Handle(IGESDimen_DimensionTolerance)& theTo,
                                               Interface_CopyTool&) const
{
  reinit(theTo, *theFrom, 8);
}

void IGESDimen_ToolDimensionTolerance::OwnDump(const Handle(IGESDimen_DimensionTolerance)& theEnt,
                                               const IGESData_IGESDumper&,
                                               const Handle(Message_Messenger)& theS,
                                               const Standard_Integer) const
{
  theS << "IGESDimen_DimensionTolerance" << Message_EndLine;
  theS << "Number of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Secondary Tolerance Flag : " << theEnt->SecondaryToleranceFlag() << Message_EndLine;
  theS << "Tolerance Type           : " << theEnt->ToleranceType() << Message_EndLine;
  theS << "Tolerance Placement Flag : " << theEnt->TolerancePlacementFlag() << Message_EndLine;
  theS << "Upper Tolerance          : " << theEnt->UpperTolerance() << Message_EndLine;
  theS << "Lower Tolerance          : " << theEnt->LowerTolerance() << Message_EndLine;
  theS << "Sign Suppression Flag    : " << (theEnt->SignSuppressionFlag() ? "True" : "False") << Message_EndLine;
  theS << "Fraction Flag            : " << theEnt->FractionFlag() << Message_EndLine;
  theS << "Precision                : " << theEnt->Precision() << Message_EndLine;
}
