#include <IGESDimen_ToolDimensionUnits.hxx>

#include <IGESDimen_ToolSupport.hxx>

typedef IGESDimen_ToolSupport aSup;

void IGESDimen_ToolDimensionUnits::ReadOwnParams(const Handle(IGESDimen_DimensionUnits)& theEnt,
                                                 const Handle(IGESData_IGESReaderData)&,
                                                 IGESData_ParamReader& thePR) const
{
  const Standard_Integer           aNbProp   = aSup::ReadIntegerOr(thePR, "Number of Properties", 6);
  const Standard_Integer           aPosition = aSup::ReadIntegerValue(thePR, "Secondary Dimension Position");
  const Standard_Integer           anIndic   = aSup::ReadIntegerValue(thePR, "Units Indicator");
  const Standard_Integer           aCharSet  = aSup::ReadIntegerOr(thePR, "Character Set", 1);
  Handle(TCollection_HAsciiString) aFormat;
  if (!thePR.ReadText(thePR.Current(), "Format String", aFormat))
    aFormat.Nullify();
  const Standard_Integer aFraction  = aSup::ReadIntegerValue(thePR, "Fraction Flag");
  const Standard_Integer aPrecision = aSup::ReadIntegerValue(thePR, "Precision");

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbProp, aPosition, anIndic, aCharSet, aFormat, aFraction, aPrecision);
}

void IGESDimen_ToolDimensionUnits::WriteOwnParams(const Handle(IGESDimen_DimensionUnits)& theEnt,
                                                  IGESData_IGESWriter&                    theIW) const
{
  aSup::Send(theIW, theEnt->NbPropertyValues(), theEnt->SecondaryDimenPosition(), theEnt->UnitsIndicator(),
             theEnt->CharacterSet(), theEnt->FormatString(), theEnt->FractionFlag(), theEnt->PrecisionOrDenominator());
}

void IGESDimen_ToolDimensionUnits::OwnShared(const Handle(IGESDimen_DimensionUnits)&, Interface_EntityIterator&) const
{
}

// theTo initialised with theNbProp property values, theFormat and the other
// values of theFrom.
static void reinit(const Handle(IGESDimen_DimensionUnits)& theTo,
                   const IGESDimen_DimensionUnits&         theFrom,
                   const Standard_Integer                  theNbProp,
                   const Handle(TCollection_HAsciiString)& theFormat)
{
  theTo->Init(theNbProp, theFrom.SecondaryDimenPosition(), theFrom.UnitsIndicator(), theFrom.CharacterSet(), theFormat,
              theFrom.FractionFlag(), theFrom.PrecisionOrDenominator());
}

Standard_Boolean IGESDimen_ToolDimensionUnits::OwnCorrect(const Handle(IGESDimen_DimensionUnits)& theEnt) const
{
  if (theEnt->NbPropertyValues() == 6)
    return Standard_False;
  reinit(theEnt, *theEnt, 6, theEnt->FormatString());
  return Standard_True;
}

IGESData_DirChecker IGESDimen_ToolDimensionUnits::DirChecker(const Handle(IGESDimen_DimensionUnits)&) const
{
  return IGESDimen_ToolSupport::PropertyChecker(406, 28, 2, Standard_True);
}

void IGESDimen_ToolDimensionUnits::OwnCheck(const Handle(IGESDimen_DimensionUnits)& theEnt,
                                            const Interface_ShareTool&,
                                            Handle(Interface_Check)& theCheck) const
{
  if (theEnt->NbPropertyValues() != 6)
    theCheck->AddFail("Number of properties != 6");
  if (theEnt->SecondaryDimenPosition() < 0 || theEnt->SecondaryDimenPosition() > 4)
    theCheck->AddFail("Secondary Dimension Position != 0-4");
  const Standard_Integer aCharSet = theEnt->CharacterSet();
  if (aCharSet != 1 && (aCharSet < 1001 || aCharSet > 1003))
    theCheck->AddFail("Character Set != 1,1001-1003");
  if (theEnt->FractionFlag() != 0 && theEnt->FractionFlag() != 1)
    theCheck->AddFail("Fraction Flag != 0,1");
}

void IGESDimen_ToolDimensionUnits::OwnCopy(const Handle(IGESDimen_DimensionUnits)& theFrom,
                                           const Handle(IGESDimen_DimensionUnits)& theTo,
                                           Interface_CopyTool&) const
{
  reinit(theTo, *theFrom, theFrom->NbPropertyValues(), IGESData_ToolHelpers::CopyText(theFrom->FormatString()));
}

void IGESDimen_ToolDimensionUnits::OwnDump(const Handle(IGESDimen_DimensionUnits)& theEnt,
                                           const IGESData_IGESDumper&,
                                           const Handle(Message_Messenger)& theS,
                                           const Standard_Integer) const
{
  theS << "IGESDimen_DimensionUnits" << Message_EndLine;
  theS << "Number of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Secondary Dimension Position : " << theEnt->SecondaryDimenPosition() << Message_EndLine;
  theS << "Units Indicator : " << theEnt->UnitsIndicator() << Message_EndLine;
  theS << "Character Set   : " << theEnt->CharacterSet() << Message_EndLine;
  theS << "Format String   : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->FormatString());
  theS << Message_EndLine;
  theS << "Fraction Flag   : " << theEnt->FractionFlag()
       << (theEnt->FractionFlag() != 0 ? " Fraction , Denominator : " : " Decimal  , Precision   : ")
       << theEnt->PrecisionOrDenominator() << Message_EndLine;
}
