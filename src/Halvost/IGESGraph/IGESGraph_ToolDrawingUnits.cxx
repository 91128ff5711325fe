/*
 * Handles a drawing units property: a count that must be 2, a unit flag and a unit name. A local
 * table ties each flag with a fixed unit to the names accepted for it, and both the check and the
 * correction rely on it, so they agree on what is valid. Reading stores the three values as found
 * and leaves the match between flag and name to OwnCheck. OwnCorrect treats the flag as right and
 * changes the name to suit it.
 */
#include <IGESGraph_ToolDrawingUnits.hxx>

#include <IGESData_ToolHelpers.hxx>

#include <cstring>

namespace
{
// The unit names accepted for flags 1 to 11, the canonical one first; flag
// 3 (a unit named by the file) has none.
const char* const THE_UNIT_NAMES[12][2] = {{nullptr, nullptr},
                                           {"IN", "INCH"},
                                           {"MM", nullptr},
                                           {nullptr, nullptr},
                                           {"FT", nullptr},
                                           {"MI", nullptr},
                                           {"M", nullptr},
                                           {"KM", nullptr},
                                           {"MIL", nullptr},
                                           {"UM", nullptr},
                                           {"CM", nullptr},
                                           {"UIN", nullptr}};

// Flags with a fixed unit: 1, 2 and 4 to 11.
Standard_Boolean hasFixedName(const Standard_Integer theFlag)
{
  // This is also the guard for the table: callers test it before isAccepted, so a flag such as 0,
  // 12 or -1 never becomes an index.
  return theFlag >= 1 && theFlag <= 11 && theFlag != 3;
}

// Whether theUnit holds a name: a void parameter reads as an empty text,
// which names nothing.
Standard_Boolean isNamed(const Handle(TCollection_HAsciiString)& theUnit)
{
  // The null test has to come first, as IsEmpty is called through the handle.
  return !theUnit.IsNull() && !theUnit->IsEmpty();
}

// Whether theName is accepted for theFlag (a flag with a fixed unit).
Standard_Boolean isAccepted(const Standard_Integer theFlag, const Standard_CString theName)
{
  // The flag is used as an index without a range test, and theName must not be null, because
  // strcmp reads it. Both spellings in the row are tried and the null fillers are skipped. The
  // comparison is exact: for flag 1, "IN" and "INCH" match but "in" does not.
  for (const char* anAccepted : THE_UNIT_NAMES[theFlag])
    if (anAccepted != nullptr && std::strcmp(anAccepted, theName) == 0)
      return Standard_True;
  return Standard_False;
}
} // namespace

void IGESGraph_ToolDrawingUnits::ReadOwnParams(const Handle(IGESGraph_DrawingUnits)& theEnt,
                                               const Handle(IGESData_IGESReaderData)&,
                                               IGESData_ParamReader& thePR) const
{
  Standard_Integer                 aNbProps = 0, aFlag = 0;
  Handle(TCollection_HAsciiString) aUnit;
  thePR.ReadInteger(thePR.Current(), "No. of property values", aNbProps);
  // The fail is recorded and reading goes on, so the flag and the name are still taken from their
  // own places.
  if (aNbProps != 2)
    thePR.AddFail("No. of Property values : Value is not 2");
  thePR.ReadInteger(thePR.Current(), "Units Flag", aFlag);
  thePR.ReadText(thePR.Current(), "Units Name", aUnit);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  // Flag and name are stored even when they disagree, since nothing here compares them.
  theEnt->Init(aNbProps, aFlag, aUnit);
}

void IGESGraph_ToolDrawingUnits::WriteOwnParams(const Handle(IGESGraph_DrawingUnits)& theEnt,
                                                IGESData_IGESWriter&                  theIW) const
{
  theIW.Send(theEnt->NbPropertyValues());
  theIW.Send(theEnt->Flag());
  theIW.Send(theEnt->Unit());
}

void IGESGraph_ToolDrawingUnits::OwnShared(const Handle(IGESGraph_DrawingUnits)&, Interface_EntityIterator&) const {}

Standard_Boolean IGESGraph_ToolDrawingUnits::OwnCorrect(const Handle(IGESGraph_DrawingUnits)& theEnt) const
{
  // The result starts from the count alone. A replaced name can then turn it true, so one Init
  // covers either change or both.
  Standard_Boolean                 aChanged = theEnt->NbPropertyValues() != 2;
  const Standard_Integer           aFlag    = theEnt->Flag();
  Handle(TCollection_HAsciiString) aUnit    = theEnt->Unit();
  // A missing name is compared as an empty text, which matches no entry and so gets replaced. With
  // flag 1, "INCH" is accepted and kept; with flag 2, "INCH" is refused and becomes "MM". Flag 3
  // and flags out of range fail the first test, so their names stay untouched.
  if (hasFixedName(aFlag) && !isAccepted(aFlag, isNamed(aUnit) ? aUnit->ToCString() : ""))
  {
    // A new string is made instead of editing the one obtained from the entity, whose handle may
    // be shared.
    aUnit    = new TCollection_HAsciiString(THE_UNIT_NAMES[aFlag][0]);
    aChanged = Standard_True;
  }
  // The entity is left alone when count and name were both right. Otherwise the flag is passed
  // back unchanged.
  if (aChanged)
    theEnt->Init(2, aFlag, aUnit);
  return aChanged;
}

IGESData_DirChecker IGESGraph_ToolDrawingUnits::DirChecker(const Handle(IGESGraph_DrawingUnits)&) const
{
  IGESData_DirChecker aDC(406, 17);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.BlankStatusIgnored();
  aDC.UseFlagIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGraph_ToolDrawingUnits::OwnCheck(const Handle(IGESGraph_DrawingUnits)& theEnt,
                                          const Interface_ShareTool&,
                                          Handle(Interface_Check)& theCheck) const
{
  if (theEnt->NbPropertyValues() != 2)
    theCheck->AddFail("No. of Property values : Value != 2");
  const Standard_Integer aFlag = theEnt->Flag();
  // An empty or null name ends the check here, after a fail if the flag is 3, where the name is
  // the sole description of the unit. The return also protects the ToCString call further down
  // from a null handle.
  if (!isNamed(theEnt->Unit()))
  {
    if (aFlag == 3)
      theCheck->AddFail("Unit Flag = 3 (user def.) and Unit Name undefined");
    return;
  }
  // With a name present, flag 12 fails the range test, flag 4 with "MM" fails the match, and flag
  // 3 passes with whatever name the file gave.
  if (aFlag < 1 || aFlag > 11)
    theCheck->AddFail("Unit Flag not in range 1 - 11");
  else if (hasFixedName(aFlag) && !isAccepted(aFlag, theEnt->Unit()->ToCString()))
    theCheck->AddFail("Unit Flag & Name not accorded");
}

void IGESGraph_ToolDrawingUnits::OwnCopy(const Handle(IGESGraph_DrawingUnits)& theFrom,
                                         const Handle(IGESGraph_DrawingUnits)& theTo,
                                         Interface_CopyTool&) const
{
  // The count is carried over as it is, so a wrong one is still there for OwnCheck or OwnCorrect
  // to find in the copy.
  theTo->Init(theFrom->NbPropertyValues(), theFrom->Flag(), IGESData_ToolHelpers::CopyText(theFrom->Unit()));
}

void IGESGraph_ToolDrawingUnits::OwnDump(const Handle(IGESGraph_DrawingUnits)& theEnt,
                                         const IGESData_IGESDumper&,
                                         const Handle(Message_Messenger)& theS,
                                         const Standard_Integer) const
{
  theS << "IGESGraph_DrawingUnits" << Message_EndLine;
  theS << "No. of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "  Units Flag : " << theEnt->Flag() << "  Units Name : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->Unit());
  // The value in metres comes from the entity's UnitValue, not from the name table used above.
  theS << "  computed Value (in meters) : " << theEnt->UnitValue() << Message_EndLine;
}
