/*
 * Converts generic data between IGES parameters and two parallel arrays, one of type codes and one
 * of values, and also lists, checks, copies and dumps it. The code of a pair decides the form of
 * its value: a one-element integer array for 1 and 6, a one-element real array for 2, a text for
 * 3, an entity for 4, and nothing for 0 and 5. A value that could not be read stays null beside
 * its code. Writing, copying and dumping therefore ask holdsValue before they use a typed
 * accessor. Reading and copying build new arrays and pass them to Init at the end.
 */
#include <IGESDefs_ToolGenericData.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <TColStd_HArray1OfReal.hxx>

namespace {
// A one-element list holding theVal.
template <class TheList, class TheValue>
Handle(Standard_Transient) single(const TheValue theVal)
{
  // The value array stores handles to objects, so a plain number has to be wrapped; its only index
  // is 1, the one holdsValue looks for.
  return new TheList(1, 1, theVal);
}

// Whether the pair holds a value of the form its code gives.
Standard_Boolean holdsValue(const Handle(IGESDefs_GenericData)& theEnt, const Standard_Integer theNum)
{
  // The value is fetched untyped and DownCast gives null for another class, so a code that
  // disagrees with its stored object counts as holding nothing.
  const Handle(Standard_Transient) aValue = theEnt->Value(theNum);
  switch (theEnt->Type(theNum))
  {
    case 1:
    case 6: {
      const Handle(TColStd_HArray1OfInteger) aList = Handle(TColStd_HArray1OfInteger)::DownCast(aValue);
      return !aList.IsNull() && aList->Lower() <= 1 && aList->Upper() >= 1;
    }
    case 2: {
      const Handle(TColStd_HArray1OfReal) aList = Handle(TColStd_HArray1OfReal)::DownCast(aValue);
      return !aList.IsNull() && aList->Lower() <= 1 && aList->Upper() >= 1;
    }
    case 3: return !theEnt->ValueAsString(theNum).IsNull();
    case 4: return !theEnt->ValueAsEntity(theNum).IsNull();
    // Codes 0, 5 and those outside the known range never hold a value, whatever is stored beside
    // them.
    default: return Standard_False;
  }
}

// Whether a pair of the code has a value parameter.
Standard_Boolean takesParam(const Standard_Integer theType) noexcept
{
  // This differs from holdsValue: 0 and 5 have no value yet still occupy a parameter, so they are
  // included. A code such as 7 has no parameter after it.
  return theType >= 0 && theType <= 6;
}
} // namespace

void IGESDefs_ToolGenericData::ReadOwnParams(const Handle(IGESDefs_GenericData)&    theEnt,
                                             const Handle(IGESData_IGESReaderData)& theIR,
                                             IGESData_ParamReader&                  thePR) const
{
  Standard_Integer                 aNbPropVal = 0;
  Handle(TCollection_HAsciiString) aName;
  // The number is stored as read and does not steer the reading; OwnCheck later compares it with
  // the number of pairs.
  thePR.ReadInteger(thePR.Current(), "Number of property values", aNbPropVal);
  thePR.ReadText(thePR.Current(), "Property Name", aName);

  // Each pair takes at least its type code.
  Standard_Integer                        aNb = 0;
  // The minimum per pair is 1 and not 2, because a pair with an unknown code consists of the code
  // alone.
  const IGESData_ToolHelpers::CountStatus aStatus =
    IGESData_ToolHelpers::ReadCount(thePR, "Number of TYPE/VALUEs", aNb, 1);
  Handle(TColStd_HArray1OfInteger)   aTypes;
  Handle(TColStd_HArray1OfTransient) aValues;
  if (aStatus == IGESData_ToolHelpers::CountTooLarge)
    IGESData_ToolHelpers::ReportCount(thePR, aStatus, "Number of TYPE/VALUEs");
  else if (aNb < 1)
    thePR.AddFail("Number of TYPE/VALUEs: Not Positive", "");
  // With no pairs both arrays stay null, and the loop below does not run.
  if (aNb > 0)
  {
    aTypes  = new TColStd_HArray1OfInteger(1, aNb, 0);
    // The slots start as null handles, which is how a pair whose value fails to read is later
    // recognised.
    aValues = new TColStd_HArray1OfTransient(1, aNb);
  }
  // A code that fails to read keeps the previous pair's (void for the first).
  Standard_Integer aType = 0;
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    thePR.ReadInteger(thePR.Current(), "Type code", aType);
    aTypes->SetValue(i, aType);
    switch (aType)
    {
      // The unused parameter must be stepped over, or it would be taken for the next code. In 0,
      // void, 1, 42 the step passes the void, and the second pair reads code 1 and value 42.
      case 0:
      case 5: thePR.SetCurrentNumber(thePR.CurrentNumber() + 1); break;
      case 1: {
        Standard_Integer aVal = 0;
        // The slot is filled only after a successful read, so a failure is not mistaken for a real
        // 0.
        if (thePR.ReadInteger(thePR.Current(), "Integer value", aVal))
          aValues->SetValue(i, single<TColStd_HArray1OfInteger>(aVal));
        break;
      }
      case 2: {
        Standard_Real aVal = 0.0;
        if (thePR.ReadReal(thePR.Current(), "Real value", aVal))
          aValues->SetValue(i, single<TColStd_HArray1OfReal>(aVal));
        break;
      }
      case 3: {
        Handle(TCollection_HAsciiString) aVal;
        if (thePR.ReadText(thePR.Current(), "String value", aVal))
          aValues->SetValue(i, aVal);
        break;
      }
      case 4: {
        Handle(IGESData_IGESEntity) aVal;
        if (thePR.ReadEntity(theIR, thePR.Current(), "Entity value", aVal))
          aValues->SetValue(i, aVal);
        break;
      }
      case 6: {
        Standard_Boolean aVal = Standard_False;
        // A logical is kept as 1 or 0 in an integer array, the form holdsValue expects for code 6.
        if (thePR.ReadBoolean(thePR.Current(), "Boolean value", aVal, Standard_True))
          aValues->SetValue(i, single<TColStd_HArray1OfInteger>(aVal ? 1 : 0));
        break;
      }
      default: break; // no value: the next pair starts at the next parameter
    }
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  // Init is called even when problems were reported, so the entity keeps whatever pairs could be
  // read.
  theEnt->Init(aNbPropVal, aName, aTypes, aValues);
}

void IGESDefs_ToolGenericData::WriteOwnParams(const Handle(IGESDefs_GenericData)& theEnt,
                                              IGESData_IGESWriter&                theIW) const
{
  theIW.Send(theEnt->NbPropertyValues());
  theIW.Send(theEnt->Name());
  // The count, the name and the number of pairs go out in the order in which ReadOwnParams takes
  // them.
  theIW.Send(theEnt->NbTypeValuePairs());
  for (Standard_Integer i = 1; i <= theEnt->NbTypeValuePairs(); ++i)
  {
    const Standard_Integer aType = theEnt->Type(i);
    theIW.Send(aType);
    // An unknown code is written alone, matching the reader, which expects the next code right
    // after it.
    if (!takesParam(aType))
      continue;
    // An absent value keeps its place as a void parameter.
    if (!holdsValue(theEnt, i))
    {
      // Codes 0 and 5 also end here, since holdsValue is false for them; the void is the parameter
      // the reader steps over.
      theIW.SendVoid();
      continue;
    }
    switch (aType)
    {
      case 1: theIW.Send(theEnt->ValueAsInteger(i)); break;
      case 2: theIW.Send(theEnt->ValueAsReal(i)); break;
      case 3: theIW.Send(theEnt->ValueAsString(i)); break;
      case 4: theIW.Send(theEnt->ValueAsEntity(i)); break;
      // Only code 6 can reach the default: 0 and 5 were sent as voids and codes out of range were
      // skipped.
      default: theIW.SendBoolean(theEnt->ValueAsLogical(i)); break;
    }
  }
}

void IGESDefs_ToolGenericData::OwnShared(const Handle(IGESDefs_GenericData)& theEnt,
                                         Interface_EntityIterator&           theIter) const
{
  // Pairs of the other codes hold numbers or texts and refer to no entity.
  for (Standard_Integer i = 1; i <= theEnt->NbTypeValuePairs(); ++i)
    if (theEnt->Type(i) == 4)
      theIter.GetOneItem(theEnt->ValueAsEntity(i));
}

IGESData_DirChecker IGESDefs_ToolGenericData::DirChecker(const Handle(IGESDefs_GenericData)&) const
{
  // Type 406 is the IGES property entity, and 27 is its generic data form.
  IGESData_DirChecker aDC(406, 27);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.GraphicsIgnored(-1);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.BlankStatusIgnored();
  aDC.SubordinateStatusRequired(1);
  aDC.UseFlagRequired(2);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESDefs_ToolGenericData::OwnCheck(const Handle(IGESDefs_GenericData)& theEnt,
                                        const Interface_ShareTool&,
                                        Handle(Interface_Check)& theCheck) const
{
  // The number covers what follows it in the parameters: the name, the number of pairs, and two
  // for each pair. Three pairs give 2 * 3 + 2 = 8.
  if (theEnt->NbPropertyValues() != 2 * theEnt->NbTypeValuePairs() + 2)
    theCheck->AddFail("Nb. of Property Values not consistent with Nb. of Type/value Pairs");
}

void IGESDefs_ToolGenericData::OwnCopy(const Handle(IGESDefs_GenericData)& theFrom,
                                       const Handle(IGESDefs_GenericData)& theTo,
                                       Interface_CopyTool&                 theTC) const
{
  const Standard_Integer             aNb = theFrom->NbTypeValuePairs();
  Handle(TColStd_HArray1OfInteger)   aTypes;
  Handle(TColStd_HArray1OfTransient) aValues;
  if (aNb > 0)
  {
    aTypes  = new TColStd_HArray1OfInteger(1, aNb, 0);
    aValues = new TColStd_HArray1OfTransient(1, aNb);
  }
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Standard_Integer aType = theFrom->Type(i);
    aTypes->SetValue(i, aType);
    // The code is already copied at this point, so a pair without a value keeps its code and a
    // null slot.
    if (!holdsValue(theFrom, i))
      continue;
    switch (aType)
    {
      // Numbers are wrapped in new arrays, so the copy does not share them with the original.
      case 1: aValues->SetValue(i, single<TColStd_HArray1OfInteger>(theFrom->ValueAsInteger(i))); break;
      case 2: aValues->SetValue(i, single<TColStd_HArray1OfReal>(theFrom->ValueAsReal(i))); break;
      case 3: aValues->SetValue(i, IGESData_ToolHelpers::CopyText(theFrom->ValueAsString(i))); break;
      case 4:
        // A referenced entity goes through the copy tool, unlike numbers and texts, because it may
        // take part in the copy itself.
        aValues->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->ValueAsEntity(i), theTC));
        break;
      case 6: aValues->SetValue(i, single<TColStd_HArray1OfInteger>(theFrom->ValueAsLogical(i) ? 1 : 0)); break;
      default: break;
    }
  }
  // The number of property values is carried over unchanged and not recomputed, so a mismatch
  // found by OwnCheck in the original shows in the copy as well.
  theTo->Init(theFrom->NbPropertyValues(), IGESData_ToolHelpers::CopyText(theFrom->Name()), aTypes, aValues);
}

void IGESDefs_ToolGenericData::OwnDump(const Handle(IGESDefs_GenericData)& theEnt,
                                       const IGESData_IGESDumper&          theDumper,
                                       const Handle(Message_Messenger)&    theS,
                                       const Standard_Integer              theLevel) const
{
  theS << "IGESDefs_GenericData" << Message_EndLine;
  theS << "Number of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Property Name : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->Name());
  theS << Message_EndLine;
  // Level 4 gives only the number of pairs, levels 5 and 6 list them, and other levels stop after
  // the name.
  if (theLevel == 4)
  {
    theS << "Types  : " << Message_EndLine;
    theS << "Values : "
         << "Count = " << theEnt->NbTypeValuePairs() << Message_EndLine;
    theS << "      [ as level > 4 for content ]" << Message_EndLine;
  }
  else if (theLevel == 5 || theLevel == 6)
  {
    theS << "Types & Values : " << Message_EndLine;
    for (Standard_Integer i = 1; i <= theEnt->NbTypeValuePairs(); ++i)
    {
      const Standard_Integer aType = theEnt->Type(i);
      theS << "[" << i << "]: "
           << "Type : " << aType;
      const Standard_Boolean aHeld = holdsValue(theEnt, i);
      switch (aType)
      {
        case 0: theS << "  (Void)"; break;
        case 1: theS << "  Integer, Value : "; break;
        case 2: theS << "  Real   , Value : "; break;
        case 3: theS << "  String , Value : "; break;
        case 4: theS << "  Entity , Value : "; break;
        case 5: theS << " (Not used)"; break;
        case 6: theS << "  Logical, Value : "; break;
        default: break;
      }
      // Codes 0 and 5 are complete with their label, and for an unknown code only the number is
      // printed.
      if (aType >= 1 && aType <= 6 && aType != 5)
      {
        // The accessors are called only for a value known to be held. The last branch is code 6,
        // and an entity is dumped one level lower than its owner.
        if (!aHeld)
          theS << "(undefined)";
        else if (aType == 1)
          theS << theEnt->ValueAsInteger(i);
        else if (aType == 2)
          theS << theEnt->ValueAsReal(i);
        else if (aType == 3)
          IGESData_ToolHelpers::DumpText(theS, theEnt->ValueAsString(i));
        else if (aType == 4)
          theDumper.Dump(theEnt->ValueAsEntity(i), theS, theLevel - 1, -1);
        else
          theS << (theEnt->ValueAsLogical(i) ? "True" : "False");
      }
      theS << Message_EndLine;
    }
  }
  theS << Message_EndLine;
}
