/*
 * Looks up units, versions and drafting standards in constant tables, and edits one model through
 * its global section and its entities. SetUnitValue and SetUnitName lead to SetUnitFlag, which
 * stores the unit and marks a change; ApplyUnit later converts the header lengths and clears the
 * mark. ComputeStatus and AutoCorrect work on entities and find the module for each through the
 * libraries that Init built from the protocol.
 */
#include <IGESData_BasicEditor.hxx>

#include <IGESData_GeneralModule.hxx>
#include <IGESData_SpecificModule.hxx>
#include <Interface_Graph.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <UnitsMethods.hxx>

#include <cstring>

namespace
{
struct UnitEntry
{
  Standard_CString myName;
  Standard_Real    myMetres;
};

// The index is the unit flag, so slot 0 is a filler and THE_NB_UNITS is the last valid index, not
// the array size. Slot 3 has no name because the global section's unit name supplies it.
const UnitEntry THE_UNITS[] = {{"", 0.0},           {"INCH", 0.0254},     {"MM", 0.001},      {"", 1.0},
                               {"FT", 0.3048},      {"MI", 1609.27},      {"M", 1.0},         {"KM", 1000.0},
                               {"MIL", 0.0000254},  {"UM", 0.000001},     {"CM", 0.01},       {"UIN", 0.0000000254}};
const Standard_Integer THE_NB_UNITS = 11;

const Standard_CString THE_VERSIONS[] = {"",    "1.0",   "ANSI Y14.26M-1981", "2.0", "3.0", "ANSI Y14.26M-1987",
                                         "4.0", "ANSI Y14.26M-1989", "5.0",  "5.1", "5.2", "5.3"};
const Standard_Integer THE_VERSION_MAX = 11;

// Entry 0 is a real name here, unlike in the two tables above, so DraftingName accepts 0.
const Standard_CString THE_DRAFTINGS[] = {"(None)", "ISO", "AFNOR", "ANSI", "BSI", "CSA", "DIN", "JIS"};
const Standard_Integer THE_DRAFTING_MAX = 7;
} // namespace

Standard_Integer IGESData_BasicEditor::UnitNameFlag(const Standard_CString theName)
{
  if (theName == nullptr)
    return 0;
  Standard_CString aName = theName;
  // No unit name has H as its second letter, so plain names pass unchanged. The test on the first
  // character keeps the second read inside the string.
  if (aName[0] != '\0' && aName[1] == 'H')
    aName += 2;
  if (std::strcmp(aName, "IN") == 0)
    return 1;
  for (Standard_Integer aFlag = 1; aFlag <= THE_NB_UNITS; ++aFlag)
  {
    // Slot 3 has an empty name and would match an empty text; leaving it out makes "" give 0.
    if (aFlag != 3 && std::strcmp(aName, THE_UNITS[aFlag].myName) == 0)
      return aFlag;
  }
  return 0;
}

Standard_Real IGESData_BasicEditor::UnitFlagValue(const Standard_Integer theFlag)
{
  return theFlag >= 1 && theFlag <= THE_NB_UNITS ? THE_UNITS[theFlag].myMetres : 0.0;
}

Standard_CString IGESData_BasicEditor::UnitFlagName(const Standard_Integer theFlag)
{
  return theFlag >= 1 && theFlag <= THE_NB_UNITS ? THE_UNITS[theFlag].myName : "";
}

Standard_CString IGESData_BasicEditor::IGESVersionName(const Standard_Integer theFlag)
{
  return theFlag >= 1 && theFlag <= THE_VERSION_MAX ? THE_VERSIONS[theFlag] : "";
}

Standard_Integer IGESData_BasicEditor::IGESVersionMax()
{
  return THE_VERSION_MAX;
}

Standard_CString IGESData_BasicEditor::DraftingName(const Standard_Integer theFlag)
{
  return theFlag >= 0 && theFlag <= THE_DRAFTING_MAX ? THE_DRAFTINGS[theFlag] : "";
}

Standard_Integer IGESData_BasicEditor::DraftingMax()
{
  return THE_DRAFTING_MAX;
}

// ---------------------------------------------------------------------------
// Edits of a model
// ---------------------------------------------------------------------------

IGESData_BasicEditor::IGESData_BasicEditor() {}

IGESData_BasicEditor::IGESData_BasicEditor(const Handle(IGESData_Protocol)& theProtocol)
{
  Init(theProtocol);
}

IGESData_BasicEditor::IGESData_BasicEditor(const Handle(IGESData_IGESModel)& theModel,
                                           const Handle(IGESData_Protocol)&  theProtocol)
{
  Init(theModel, theProtocol);
}

void IGESData_BasicEditor::Init(const Handle(IGESData_Protocol)& theProtocol)
{
  // IGESData::Init registers this template, so it has to run before.
  Init(Handle(IGESData_IGESModel)::DownCast(Interface_InterfaceModel::Template("iges")), theProtocol);
}

void IGESData_BasicEditor::Init(const Handle(IGESData_IGESModel)& theModel, const Handle(IGESData_Protocol)& theProtocol)
{
  // A unit change still pending for the previous model is forgotten, not applied.
  myUnitChanged = Standard_False;
  myProtocol    = theProtocol;
  myModel       = theModel;
  myGLib        = Interface_GeneralLib(theProtocol);
  mySLib        = IGESData_SpecificLib(theProtocol);
}

Standard_Boolean IGESData_BasicEditor::SetUnitFlag(const Standard_Integer theFlag)
{
  if (myModel.IsNull() || theFlag < 1 || theFlag > THE_NB_UNITS)
    return Standard_False;
  IGESData_GlobalSection aGS   = myModel->GlobalSection();
  const Standard_CString aName = UnitFlagName(theFlag);
  // Flag 3 has no name in the table, so the name already in the header stays.
  if (aName[0] != '\0')
    aGS.SetUnitName(new TCollection_HAsciiString(aName));
  aGS.SetUnitFlag(theFlag);
  myModel->SetGlobalSection(aGS);
  myUnitChanged = Standard_True;
  return Standard_True;
}

Standard_Boolean IGESData_BasicEditor::SetUnitValue(const Standard_Real theValue)
{
  if (theValue <= 0.0)
    return Standard_False;
  const Standard_Real aMM = theValue * UnitsMethods::GetVeltraneLengthUnit();
  struct Range
  {
    Standard_Real    myMin, myMax;
    Standard_Integer myFlag;
  };
  // Lengths in millimetres, with some room around each unit; the ranges do not overlap, so their
  // order is free. A value of 1 in a system unit of 25.4 mm falls in 25 to 26 and gives flag 1.
  // Flag 3 has no range, and a length between ranges, such as 50, is refused.
  static const Range THE_RANGES[] = {{25.0, 26.0, 1},           {0.9, 1.1, 2},         {300.0, 310.0, 4},
                                     {1600000.0, 1620000.0, 5}, {990.0, 1010.0, 6},    {990000.0, 1010000.0, 7},
                                     {0.025, 0.026, 8},         {0.0009, 0.0011, 9},   {9.0, 11.0, 10},
                                     {0.000025, 0.000026, 11}};
  for (const Range& aRange : THE_RANGES)
    if (aMM >= aRange.myMin && aMM <= aRange.myMax)
      return SetUnitFlag(aRange.myFlag);
  return Standard_False;
}

Standard_Boolean IGESData_BasicEditor::SetUnitName(const Standard_CString theName)
{
  if (myModel.IsNull() || theName == nullptr)
    return Standard_False;
  // With flag 3 any name is taken as free text, even "MM": the flag stays 3 and no unit change is
  // recorded. SetUnitFlag or SetUnitValue can leave this state.
  if (myModel->GlobalSection().UnitFlag() == 3)
  {
    Standard_CString aName = theName;
    if (aName[0] != '\0' && aName[1] == 'H')
      aName += 2;
    IGESData_GlobalSection aGS = myModel->GlobalSection();
    aGS.SetUnitName(new TCollection_HAsciiString(aName));
    myModel->SetGlobalSection(aGS);
    return Standard_True;
  }
  const Standard_Integer aFlag = UnitNameFlag(theName);
  return aFlag >= 1 && SetUnitFlag(aFlag);
}

void IGESData_BasicEditor::ApplyUnit(const Standard_Boolean theEnforce)
{
  if (myModel.IsNull() || (!theEnforce && !myUnitChanged))
    return;
  IGESData_GlobalSection aGS    = myModel->GlobalSection();
  const Standard_Real    aValue = aGS.UnitValue();
  // Without a positive unit value nothing is divided and a recorded change stays pending.
  if (aValue <= 0.0)
    return;
  // With a unit value of 25.4 a maximum line weight of 2.54 becomes 0.1. The division works on the
  // stored values, so each enforced call divides again.
  if (aValue != 1.0)
  {
    aGS.SetMaxLineWeight(aGS.MaxLineWeight() / aValue);
    aGS.SetResolution(aGS.Resolution() / aValue);
    aGS.SetMaxCoord(aGS.MaxCoord() / aValue);
    myModel->SetGlobalSection(aGS);
  }
  myUnitChanged = Standard_False;
}

void IGESData_BasicEditor::ComputeStatus()
{
  if (myModel.IsNull())
    return;
  const Standard_Integer aNb = myModel->NbEntities();
  if (aNb == 0)
    return;
  // Indexed by entity number. An entity to which no other refers keeps 0, the IGES value for
  // independent.
  TColStd_Array1OfInteger aSubs(0, aNb);
  aSubs.Init(0);
  Interface_Graph aGraph(myModel, myGLib, Standard_True);
  aGraph.ResetStatus();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Handle(IGESData_IGESEntity) anEnt = myModel->Entity(i);
    if (anEnt.IsNull())
      continue;
    const Standard_Integer          aType = anEnt->TypeNumber();
    Handle(Interface_GeneralModule) aModule;
    Standard_Integer                aCase = 0;
    if (myGLib.Select(anEnt, aModule, aCase))
    {
      const Handle(IGESData_GeneralModule) anIGESModule = Handle(IGESData_GeneralModule)::DownCast(aModule);
      if (!anIGESModule.IsNull())
      {
        Interface_EntityIterator anIter;
        anIGESModule->OwnSharedCase(aCase, anEnt, anIter);
        // These are the bits of the IGES subordinate switch: 1 for physical and 2 for logical
        // dependence, the latter for references from associativities (402) and drawings (404). An
        // entity referred to in both ways gets 1 | 2 = 3.
        const Standard_Integer aBit = (aType == 402 || aType == 404) ? 2 : 1;
        for (anIter.Start(); anIter.More(); anIter.Next())
        {
          const Standard_Integer aNum = myModel->Number(anIter.Value());
          if (aNum > 0)
            aSubs.SetValue(aNum, aSubs.Value(aNum) | aBit);
        }
      }
    }
    // Annotation entities pass 1, the IGES use flag for annotation, to what they refer to; the
    // second call concerns the entity alone, with its own flag.
    if (aType >= 200 && aType <= 299)
    {
      aGraph.GetFromEntity(anEnt, Standard_True, 1);
      aGraph.GetFromEntity(anEnt, Standard_False, anEnt->UseFlag());
    }
    else if ((aType == 134 || aType == 116 || aType == 132) && aGraph.Sharings(anEnt).NbEntities() > 0)
      aGraph.GetFromEntity(anEnt, Standard_True, 4);
  }
  // A second pass is needed because an entity may be referred to by one that comes later in the
  // model.
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Handle(IGESData_IGESEntity) anEnt = myModel->Entity(i);
    if (anEnt.IsNull())
      continue;
    Standard_Integer aUse = anEnt->UseFlag();
    // A use flag already set wins over the computed one, whereas the subordinate switch is
    // overwritten. InitStatus takes all four values, so the blank and hierarchy statuses are
    // handed back as they were.
    if (aUse == 0)
      aUse = aGraph.Status(i);
    anEnt->InitStatus(anEnt->BlankStatus(), aSubs.Value(i), aUse, anEnt->HierarchyStatus());
  }
}

// The three kinds of correction run in turn, whatever the earlier ones did; the result tells
// whether at least one of them reported a change.
Standard_Boolean IGESData_BasicEditor::AutoCorrect(const Handle(IGESData_IGESEntity)& theEnt)
{
  if (myModel.IsNull() || theEnt.IsNull())
    return Standard_False;
  Standard_Boolean isDone = Standard_False;
  for (Interface_EntityIterator anIter = theEnt->Associativities(); anIter.More(); anIter.Next())
  {
    const Handle(IGESData_IGESEntity) anAssoc = Handle(IGESData_IGESEntity)::DownCast(anIter.Value());
    if (!anAssoc.IsNull() && myModel->Number(anAssoc) == 0)
    {
      anAssoc->Dissociate(theEnt);
      isDone = Standard_True;
    }
  }
  Handle(Interface_GeneralModule) aGModule;
  Standard_Integer                aCase = 0;
  if (myGLib.Select(theEnt, aGModule, aCase))
  {
    const Handle(IGESData_GeneralModule) anIGESModule = Handle(IGESData_GeneralModule)::DownCast(aGModule);
    if (!anIGESModule.IsNull() && anIGESModule->DirChecker(aCase, theEnt).Correct(theEnt))
      isDone = Standard_True;
  }
  Handle(IGESData_SpecificModule) aSModule;
  if (mySLib.Select(theEnt, aSModule, aCase) && aSModule->OwnCorrect(aCase, theEnt))
    isDone = Standard_True;
  return isDone;
}

// Counts entities, not corrections: one with both a dropped associativity and a corrected
// directory part adds 1.
Standard_Integer IGESData_BasicEditor::AutoCorrectModel()
{
  Standard_Integer aNbDone = 0;
  if (myModel.IsNull())
    return aNbDone;
  const Standard_Integer aNb = myModel->NbEntities();
  for (Standard_Integer i = 1; i <= aNb; ++i)
    if (AutoCorrect(myModel->Entity(i)))
      ++aNbDone;
  return aNbDone;
}
