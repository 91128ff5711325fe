// The steps that the associativities and network entities of the drawing
// package repeat: the count of blocks checked against the record before
// anything is made from it, the colour or line font given as a value or
// as a negated pointer to a definition, the list of connect points, and
// the back-pointer list of displayed entities held as implied references
// (listed, checked, corrected, renewed after a copy and released on
// deletion).
#ifndef IGESDraw_AssocHelpers_HeaderFile
#define IGESDraw_AssocHelpers_HeaderFile

#include <IGESData_ToolHelpers.hxx>
#include <NCollection_Sequence.hxx>
#include <Standard_OutOfRange.hxx>

#include <cstdio>

class IGESDraw_AssocHelpers
{
public:
  // ------------------------------------------------------------------ reading

  // Takes theValue, read (theRead) from the parameter named theName, as a
  // count of blocks of theBlockSize parameters each, the blocks starting at
  // the current parameter.  The count is taken when it was read, is above 0
  // and its blocks, counted in 64 bits, lie within the parameters left;
  // otherwise theNb is 0, a count the record cannot hold adds the fail
  // "<theName> : count exceeds the parameters of the record" and ends the
  // reading of the entity (where its blocks end is unknown), and every
  // refused count adds the fail "<theName> : Not Positive".
  static Standard_Boolean AcceptCount(IGESData_ParamReader&  thePR,
                                      const Standard_CString theName,
                                      const Standard_Boolean theRead,
                                      const Standard_Integer theValue,
                                      const Standard_Integer theBlockSize,
                                      Standard_Integer&      theNb)
  {
    theNb = 0;
    if (theRead && theValue > 0)
    {
      if (IGESData_ToolHelpers::Fits(thePR, static_cast<long long>(theValue) * theBlockSize))
      {
        theNb = theValue;
        return Standard_True;
      }
      AddNamedFail(thePR, theName, " : count exceeds the parameters of the record");
      IGESData_ToolHelpers::LosePlace(thePR);
    }
    AddNamedFail(thePR, theName, " : Not Positive");
    return Standard_False;
  }

  // Reads the count at the current parameter, named theName, then accepts
  // it as AcceptCount does.
  static Standard_Boolean ReadCount(IGESData_ParamReader&  thePR,
                                    const Standard_CString theName,
                                    const Standard_Integer theBlockSize,
                                    Standard_Integer&      theNb)
  {
    Standard_Integer       aValue = 0;
    const Standard_Boolean aRead  = thePR.ReadInteger(thePR.Current(), theName, aValue);
    return AcceptCount(thePR, theName, aRead, aValue, theBlockSize, theNb);
  }

  // The count of displayed entities: void or missing, 0 with a warning;
  // below 0, a fail and 0; a value that does not read, 0 (the reader
  // reported it).
  static Standard_Integer ReadDisplayedCount(IGESData_ParamReader& thePR)
  {
    Standard_Integer aNb = 0;
    if (!thePR.DefinedElseSkip())
    {
      thePR.AddWarning("Number of Entities Displayed : undefined, set to Zero");
      return 0;
    }
    if (!thePR.ReadInteger(thePR.Current(), "Number of Entities Displayed", aNb))
      return 0;
    if (aNb < 0)
    {
      thePR.AddFail("Number Of Entities Displayed : Less than Zero");
      return 0;
    }
    return aNb;
  }

  // Reads the parameter that gives a value (0 or more) or a negated pointer
  // to a definition of class T, named theName.  A void parameter gives 0,
  // with the warning theVoidWarning when it is not null.  A negative value
  // gives the definition it designates and the value -1; when it designates
  // no entity of class T, the fail theRefusal is added and the value is 0
  // without definition, so that -1 always comes with a definition.  A
  // parameter that is not an integer gives 0 (the reader reported it).
  template <class T>
  static void ReadValueOrDefinition(IGESData_ParamReader&                  thePR,
                                    const Handle(IGESData_IGESReaderData)& theIR,
                                    const Standard_CString                 theName,
                                    const Standard_CString                 theVoidWarning,
                                    const Standard_CString                 theRefusal,
                                    Standard_Integer&                      theValue,
                                    Standard_Handle<T>&                    theDef)
  {
    theValue = 0;
    theDef.Nullify();
    const Standard_Integer aNum = thePR.CurrentNumber();
    if (!thePR.DefinedElseSkip())
    {
      if (theVoidWarning != nullptr && aNum <= thePR.NbParams())
        thePR.AddWarning(theVoidWarning);
      return;
    }
    Standard_Integer aValue = 0;
    if (!thePR.ReadInteger(thePR.Current(), theName, aValue))
      return;
    if (aValue >= 0)
    {
      theValue = aValue;
      return;
    }
    const Standard_Handle<T> aDef = Standard_Handle<T>::DownCast(thePR.ParamEntity(theIR, aNum));
    if (aDef.IsNull())
    {
      thePR.AddFail(theRefusal);
      return;
    }
    theValue = -1;
    theDef   = aDef;
  }

  // Reads the optional count of connect points named theName, then that
  // many pointers to connect points named theItemName (null allowed; an
  // element is set when its pointer reads).  A void or missing count is 0;
  // a negative count adds the fail theNegative; a count whose pointers
  // cannot lie in the record adds "<theName> : count exceeds the
  // parameters of the record" and ends the reading of the entity.  Null
  // for no connect point.
  template <class TheHArray>
  static Standard_Handle<TheHArray> ReadPointList(IGESData_ParamReader&                  thePR,
                                                  const Handle(IGESData_IGESReaderData)& theIR,
                                                  const Standard_CString                 theName,
                                                  const Standard_CString                 theNegative,
                                                  const Standard_CString                 theItemName)
  {
    typedef typename TheHArray::value_type anItem; // a handle
    typedef typename anItem::element_type  aClass;
    Standard_Integer aNb = 0;
    if (!thePR.DefinedElseSkip() || !thePR.ReadInteger(thePR.Current(), theName, aNb) || aNb == 0)
      return Standard_Handle<TheHArray>();
    if (aNb < 0)
    {
      thePR.AddFail(theNegative);
      return Standard_Handle<TheHArray>();
    }
    if (!IGESData_ToolHelpers::Fits(thePR, aNb))
    {
      AddNamedFail(thePR, theName, " : count exceeds the parameters of the record");
      IGESData_ToolHelpers::LosePlace(thePR);
      return Standard_Handle<TheHArray>();
    }
    Standard_Handle<TheHArray> aList = new TheHArray(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      anItem aPoint;
      if (thePR.ReadEntity(theIR, thePR.Current(), theItemName, aClass::get_type_descriptor(), aPoint, Standard_True))
        aList->SetValue(i, aPoint);
    }
    return aList;
  }

  // Adds the fail theName followed by theText.
  static void AddNamedFail(IGESData_ParamReader& thePR, const Standard_CString theName, const Standard_CString theText)
  {
    const TCollection_AsciiString aText = TCollection_AsciiString(theName) + theText;
    thePR.AddFail(aText.ToCString());
  }

  // ------------------------------------------------------------------ writing

  // The definition as its negated pointer when there is one, else the value.
  static void SendValueOrDefinition(IGESData_IGESWriter&               theIW,
                                    const Standard_Integer             theValue,
                                    const Handle(IGESData_IGESEntity)& theDef)
  {
    if (theDef.IsNull())
      theIW.Send(theValue);
    else
      theIW.Send(theDef, Standard_True);
  }

  // ------------------------------------------------------------- directory

  // The directory rules of the views visible associativities of form
  // theForm: structure, line font, line weight and colour void, subordinate
  // status 0, use flag 1, blank and hierarchy statuses ignored.
  static IGESData_DirChecker ViewsChecker(const Standard_Integer theForm)
  {
    IGESData_DirChecker aDC(402, theForm);
    aDC.Structure(IGESData_DefTypeVoid);
    aDC.LineFont(IGESData_DefTypeVoid);
    aDC.LineWeight(IGESData_DefTypeVoid);
    aDC.Color(IGESData_DefTypeVoid);
    aDC.BlankStatusIgnored();
    aDC.SubordinateStatusRequired(0);
    aDC.UseFlagRequired(1);
    aDC.HierarchyStatusIgnored();
    return aDC;
  }

  // --------------------------------------------------------------------- dump

  // The dump line of a colour or line font: theDefLabel and the definition
  // (through the dumper at sub-level theOwn) when there is one, else
  // theValueLabel and the value; then a line end.
  static void DumpValueOrDefinition(const IGESData_IGESDumper&         theDumper,
                                    const Handle(Message_Messenger)&   theS,
                                    const Standard_Integer             theOwn,
                                    const Standard_CString             theDefLabel,
                                    const Handle(IGESData_IGESEntity)& theDef,
                                    const Standard_CString             theValueLabel,
                                    const Standard_Integer             theValue)
  {
    if (theDef.IsNull())
      theS << theValueLabel << theValue;
    else
    {
      theS << theDefLabel;
      theDumper.Dump(theDef, theS, theOwn, -1);
    }
    theS << Message_EndLine;
  }

  // ------------------------------------------------------------------ lists

  // Element theIndex of a list that may be absent; Standard_OutOfRange
  // outside its bounds, for any index when it is absent.
  template <class TheHArray>
  static const typename TheHArray::value_type& Item(const Standard_Handle<TheHArray>& theList,
                                                    const Standard_Integer            theIndex)
  {
    if (theList.IsNull())
      throw Standard_OutOfRange("index outside an empty list");
    return theList->Value(theIndex);
  }

  // True when theList is indexed from 1 and has theNb elements.
  template <class TheHArray>
  static Standard_Boolean IsParallel(const Standard_Handle<TheHArray>& theList, const Standard_Integer theNb) noexcept
  {
    return !theList.IsNull() && theList->Lower() == 1 && theList->Length() == theNb;
  }

  // True when theList is null or indexed from 1.
  template <class TheHArray>
  static Standard_Boolean StartsAtOne(const Standard_Handle<TheHArray>& theList) noexcept
  {
    return theList.IsNull() || theList->Lower() == 1;
  }

  // A new list of theNb elements from 1 whose element i is theMake(i); null
  // for no element.
  template <class TheHArray, class TheMake>
  static Standard_Handle<TheHArray> MakeList(const Standard_Integer theNb, TheMake&& theMake)
  {
    if (theNb <= 0)
      return Standard_Handle<TheHArray>();
    Standard_Handle<TheHArray> aRes = new TheHArray(1, theNb);
    for (Standard_Integer i = 1; i <= theNb; ++i)
      aRes->SetValue(i, theMake(i));
    return aRes;
  }

  // --------------------------------------------- displayed entities (implied)

  // The displayed entities of theEnt (a views-visible associativity), in
  // order.
  template <class TheEnt>
  static void ListDisplayed(const TheEnt& theEnt, Interface_EntityIterator& theIter)
  {
    for (Standard_Integer i = 1; i <= theEnt.NbDisplayedEntities(); ++i)
      theIter.GetOneItem(theEnt.DisplayedEntity(i));
  }

  // The number of displayed entities whose directory does not name theEnt
  // as their view.
  template <class TheEnt>
  static Standard_Integer NbMismatches(const TheEnt& theEnt)
  {
    Standard_Integer aNb = 0;
    for (Standard_Integer i = 1; i <= theEnt.NbDisplayedEntities(); ++i)
    {
      const Handle(IGESData_IGESEntity) aDisplayed = theEnt.DisplayedEntity(i);
      if (aDisplayed.IsNull() || aDisplayed->View().get() != &theEnt)
        ++aNb;
    }
    return aNb;
  }

  // The fail "Mismatch for <n> Entities displayed" when displayed entities
  // do not name theEnt as their view.
  template <class TheEnt>
  static void CheckDisplayed(const TheEnt& theEnt, const Handle(Interface_Check)& theCheck)
  {
    const Standard_Integer aNb = NbMismatches(theEnt);
    if (aNb == 0)
      return;
    char aText[80];
    std::snprintf(aText, sizeof(aText), "Mismatch for %d Entities displayed", aNb);
    theCheck->AddFail(aText, "Mismatch for %d Entities displayed");
  }

  // Drops the displayed list when one of its entities does not name theEnt
  // as its view; true when it did.
  template <class TheEnt>
  static Standard_Boolean CorrectDisplayed(TheEnt& theEnt)
  {
    if (NbMismatches(theEnt) == 0)
      return Standard_False;
    theEnt.InitImplied(Handle(IGESData_HArray1OfIGESEntity)());
    return Standard_True;
  }

  // Gives theTo the copies, in the source's order, of those displayed
  // entities of theFrom that the copy made; a null list when none was
  // copied.  Nothing is done when theFrom has none.
  template <class TheEnt>
  static void RenewDisplayed(const TheEnt& theFrom, TheEnt& theTo, const Interface_CopyTool& theTC)
  {
    const Standard_Integer aNb = theFrom.NbDisplayedEntities();
    if (aNb == 0)
      return;
    NCollection_Sequence<Handle(IGESData_IGESEntity)> aCopies;
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      Handle(Standard_Transient) aCopy;
      if (!theTC.Search(theFrom.DisplayedEntity(i), aCopy))
        continue;
      const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(aCopy);
      if (!anEnt.IsNull())
        aCopies.Append(anEnt);
    }
    theTo.InitImplied(MakeList<IGESData_HArray1OfIGESEntity>(aCopies.Length(),
                                                             [&](const Standard_Integer i) { return aCopies.Value(i); }));
  }
};

#endif
