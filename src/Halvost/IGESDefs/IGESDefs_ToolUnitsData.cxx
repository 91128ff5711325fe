/*
 * Reads, writes, copies and dumps the units data entity (IGES type 316, form 0). In the file each
 * unit is a run of type, value and scale, while the entity keeps three parallel lists, so reading
 * spreads each run over the lists and writing gathers it again. Reading builds lists of equal
 * length, as the entity's Init demands.
 */
#include <IGESDefs_ToolUnitsData.hxx>

#include <IGESData_ToolHelpers.hxx>

void IGESDefs_ToolUnitsData::ReadOwnParams(const Handle(IGESDefs_UnitsData)& theEnt,
                                           const Handle(IGESData_IGESReaderData)&,
                                           IGESData_ParamReader& thePR) const
{
  // Each unit takes three parameters.
  Standard_Integer                        aNb = 0;
  const IGESData_ToolHelpers::CountStatus aStatus =
    IGESData_ToolHelpers::ReadCount(thePR, "Number of Units", aNb, 3);
  Handle(Interface_HArray1OfHAsciiString) aTypes, aValues;
  Handle(TColStd_HArray1OfReal)           aScales;
  // The two messages exclude each other: a count too large for the parameters left gets its own
  // report, and any other count below 1 gets the fail.
  if (aStatus == IGESData_ToolHelpers::CountTooLarge)
    IGESData_ToolHelpers::ReportCount(thePR, aStatus, "Number of Units");
  else if (aNb < 1)
    thePR.AddFail("Number of Units: Less than or Equal or zero", "");
  // With no units the three lists stay null, which Init accepts as an empty entity.
  if (aNb > 0)
  {
    aTypes  = new Interface_HArray1OfHAsciiString(1, aNb);
    aValues = new Interface_HArray1OfHAsciiString(1, aNb);
    aScales = new TColStd_HArray1OfReal(1, aNb, 0.0);
  }
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    Handle(TCollection_HAsciiString) aType, aValue;
    Standard_Real                    aScale = 0.0;
    // A parameter that fails to read leaves its slot as made, a null text or a scale of 0.0. The
    // lists keep equal lengths, so Init does not throw because of it.
    if (thePR.ReadText(thePR.Current(), "Type of Unit", aType))
      aTypes->SetValue(i, aType);
    if (thePR.ReadText(thePR.Current(), "Value of Unit", aValue))
      aValues->SetValue(i, aValue);
    if (thePR.ReadReal(thePR.Current(), "Scale of Unit", aScale))
      aScales->SetValue(i, aScale);
  }

  // Must come before Init, which sets type 316 and form 0 itself; afterwards a wrong type or form
  // from the file could no longer be seen.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aTypes, aValues, aScales);
}

void IGESDefs_ToolUnitsData::WriteOwnParams(const Handle(IGESDefs_UnitsData)& theEnt, IGESData_IGESWriter& theIW) const
{
  // The count comes first and the units follow in the order in which ReadOwnParams takes them: 2
  // units give 1 + 2 * 3 = 7 parameters.
  theIW.Send(theEnt->NbUnits());
  for (Standard_Integer i = 1; i <= theEnt->NbUnits(); ++i)
  {
    theIW.Send(theEnt->UnitType(i));
    theIW.Send(theEnt->UnitValue(i));
    theIW.Send(theEnt->ScaleFactor(i));
  }
}

// Units hold texts and reals only, so no entity is referred to.
void IGESDefs_ToolUnitsData::OwnShared(const Handle(IGESDefs_UnitsData)&, Interface_EntityIterator&) const {}

IGESData_DirChecker IGESDefs_ToolUnitsData::DirChecker(const Handle(IGESDefs_UnitsData)&) const
{
  // Unlike the ignored statuses, the subordinate status must be 0 and the use flag must be 2.
  IGESData_DirChecker aDC(316, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.BlankStatusIgnored();
  aDC.SubordinateStatusRequired(0);
  aDC.UseFlagRequired(2);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESDefs_ToolUnitsData::OwnCheck(const Handle(IGESDefs_UnitsData)&,
                                      const Interface_ShareTool&,
                                      Handle(Interface_Check)&) const
{
}

void IGESDefs_ToolUnitsData::OwnCopy(const Handle(IGESDefs_UnitsData)& theFrom,
                                     const Handle(IGESDefs_UnitsData)& theTo,
                                     Interface_CopyTool&) const
{
  // The new lists keep the source's lengths, so they meet the length test in Init.
  theTo->Init(IGESData_ToolHelpers::CopyTexts(theFrom->myUnitTypes),
              IGESData_ToolHelpers::CopyTexts(theFrom->myUnitValues),
              IGESData_ToolHelpers::CopyValues(theFrom->myUnitScales));
}

void IGESDefs_ToolUnitsData::OwnDump(const Handle(IGESDefs_UnitsData)& theEnt,
                                     const IGESData_IGESDumper&,
                                     const Handle(Message_Messenger)& theS,
                                     const Standard_Integer           theLevel) const
{
  const Standard_Integer aNb = theEnt->NbUnits();
  theS << "IGESDefs_UnitsData" << Message_EndLine;
  theS << "Number of Units : " << aNb << Message_EndLine;
  theS << "Type of Unit : " << Message_EndLine;
  theS << "Value of Unit : " << Message_EndLine;
  theS << "Scale Factor : " << Message_EndLine;
  // The text list of the unit types, its count only at every level.
  Standard_Boolean anItems = Standard_False;
  // anItems records whether the callback ran at all, so that the closing line break is added only
  // after printed items.
  IGESData_ToolHelpers::DumpList(theS, -theLevel, aNb, [&](const Standard_Integer i) {
    theS << "\n[" << Interface_MSG::Blanks(i, 3) << i << "]:";
    IGESData_ToolHelpers::DumpText(theS, theEnt->UnitType(i));
    anItems = Standard_True;
  });
  if (anItems)
    theS << "\n";
  theS << Message_EndLine;
  // Levels of 5 and above list the three fields of each unit together.
  if (theLevel > 4)
  {
    theS << "Details of the Units" << Message_EndLine;
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      theS << "[" << i << "] Type  : ";
      IGESData_ToolHelpers::DumpText(theS, theEnt->UnitType(i));
      theS << Message_EndLine;
      theS << "     Value : ";
      IGESData_ToolHelpers::DumpText(theS, theEnt->UnitValue(i));
      theS << Message_EndLine;
      theS << "     ScaleFactor: " << theEnt->ScaleFactor(i) << Message_EndLine;
    }
  }
  theS << Message_EndLine;
}
