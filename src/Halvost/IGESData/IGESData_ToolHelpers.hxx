// The steps that every Tool of an IGES entity package repeats, written once,
// and the table through which a package's modules reach its Tools by case
// number.
//
// A package P declares its cases once, in case order (the order of its
// protocol's type list), in a typedef shared by its protocol and modules:
//
//   typedef IGESData_ToolTable<IGESData_ToolCase<P_Alpha, P_ToolAlpha>,   // case 1
//                              IGESData_ToolCase<P_Beta,  P_ToolBeta>>    // case 2
//     P_ToolTable;
//
// and each module operation becomes one line:
//
//   Standard_Integer P_Protocol::TypeNumber(const Handle(Standard_Type)& theType) const
//   { return P_ToolTable::TypeNumber(theType); }
//   Standard_Boolean P_GeneralModule::NewVoid(const Standard_Integer theCN, Handle(Standard_Transient)& theEnt) const
//   { return P_ToolTable::NewVoid(theCN, theEnt); }
//   void P_GeneralModule::OwnSharedCase(const Standard_Integer theCN, const Handle(IGESData_IGESEntity)& theEnt,
//                                       Interface_EntityIterator& theIter) const
//   { P_ToolTable::OwnShared(theCN, theEnt, theIter); }
//   ... (DirChecker, OwnCheckCase, OwnCopyCase, OwnImpliedCase, OwnRenewCase,
//        ReadOwnParams, WriteOwnParams, OwnDump, OwnCorrect likewise)
//
// The table casts the entity to the case's class and calls the operation of
// the same name on a Tool made on the stack.  A case outside 1..NbCases, or
// an entity that is not of the case's class, makes every operation a no-op:
// nothing is done, NewVoid and OwnCorrect answer false, DirChecker a checker
// without rules, TypeNumber 0.  OwnCorrect, OwnImplied and OwnRenew are
// optional in a Tool: the table calls them only when the Tool declares them
// (OwnWhenDelete likewise).
// TypeNumber compares type descriptors by identity, so that a class derived
// from a class of the table is not taken for it.
//
// Conventions of a Tool (IGESData_ToolHelpers below does the common parts):
// - A Tool is a plain class without fields, made on the stack for each call;
//   its operations are const, DirChecker may not be.
// - ReadOwnParams reads the parameters in file order, checks the directory
//   type and form with its DirChecker into PR.CCheck(), and ends with the
//   entity's Init, also after failed reads.  Every value given to Init is
//   initialised before reading (0, 0.0, null), so that a failed read leaves
//   a defined value.
// - A count read from the file is checked against the parameters the entity
//   still holds before anything is allocated (ReadCount, Holds); a negative
//   or oversized count is refused.
// - When a Tool cannot tell where its own parameters end (a count that could
//   not be read or was refused, a list that the reader refused), it ends the
//   reading of the entity (EndAll): the parameters that follow would
//   otherwise be taken for associativity and property pointers.
// - An empty list is stored as a null array (arrays cannot be empty), read
//   from a count of 0, written back as the count 0; Init accepts it.
// - Copies: a null text, array or entity copies to null; texts and arrays are
//   duplicated, entities replaced by their images in the copy tool.
// - Dumps: a null text prints "(undefined)", a null array the empty list
//   form; texts are sent as data, never as formats.
#ifndef IGESData_ToolHelpers_HeaderFile
#define IGESData_ToolHelpers_HeaderFile

#include <IGESData_DirChecker.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESData_Status.hxx>
#include <Interface_Check.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_EntityIterator.hxx>
#include <Interface_HArray1OfHAsciiString.hxx>
#include <Interface_MSG.hxx>
#include <Interface_ShareTool.hxx>
#include <Message_Messenger.hxx>
#include <Message_Msg.hxx>
#include <TCollection_HAsciiString.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <type_traits>
#include <utility>

// ============================================================================
// Common steps of the Tools.
// ============================================================================
class IGESData_ToolHelpers
{
public:
  // ------------------------------------------------------------------ reading

  // Outcome of ReadCount.
  enum CountStatus
  {
    CountRead,     // read, at least 0, and its items lie within the entity
    CountUnread,   // not an integer (or beyond the parameters)
    CountNegative, // below 0
    CountTooLarge  // more items than the entity has parameters left
  };

  // The parameters from the current one to the last of the entity.
  static Standard_Integer NbRemaining(const IGESData_ParamReader& thePR) noexcept
  {
    const Standard_Integer aNb = thePR.NbParams() - thePR.CurrentNumber() + 1;
    return aNb > 0 ? aNb : 0;
  }

  // True when theNb items of theItemSize parameters each lie within the
  // parameters left (theNb and theItemSize at least 0).
  static Standard_Boolean Holds(const IGESData_ParamReader& thePR,
                                const Standard_Integer      theNb,
                                const Standard_Integer      theItemSize = 1) noexcept
  {
    if (theNb < 0 || theItemSize < 0)
      return Standard_False;
    return static_cast<long long>(theNb) * theItemSize <= static_cast<long long>(NbRemaining(thePR));
  }

  // The reading of the entity cannot go on: its later parameters cannot be
  // located.  The reader tool reads no associativities and no properties.
  static void LosePlace(IGESData_ParamReader& thePR) noexcept { thePR.EndAll(); }

  // Reads a count at the current parameter, in the named form when theName
  // is not null (the reader reports an unreadable integer under that name),
  // else silently.  Unless the count is read, at least 0 and its
  // theItemSize-parameter items lie within the entity, theNb becomes 0 and
  // the reading ends (LosePlace); the caller adds its own report.
  static CountStatus ReadCount(IGESData_ParamReader&  thePR,
                               const Standard_CString theName,
                               Standard_Integer&      theNb,
                               const Standard_Integer theItemSize = 1)
  {
    Standard_Integer aNb = 0;
    const Standard_Boolean anOk =
      theName != nullptr ? thePR.ReadInteger(thePR.Current(), theName, aNb) : thePR.ReadInteger(thePR.Current(), aNb);
    CountStatus aStatus = CountRead;
    if (!anOk)
      aStatus = CountUnread;
    else if (aNb < 0)
      aStatus = CountNegative;
    else if (!Holds(thePR, aNb, theItemSize))
      aStatus = CountTooLarge;
    if (aStatus != CountRead)
    {
      theNb = 0;
      LosePlace(thePR);
    }
    else
      theNb = aNb;
    return aStatus;
  }

  // Reports a refused count in the named form of the reader's list reads:
  // theName followed by " : negative count of values" or " : too many
  // values to read" (theName is never a format).  Nothing for the other
  // statuses: an unreadable integer was reported by the named read itself.
  static void ReportCount(IGESData_ParamReader& thePR, const CountStatus theStatus, const Standard_CString theName)
  {
    const TCollection_AsciiString aName(theName != nullptr ? theName : "");
    if (theStatus == CountNegative)
    {
      const TCollection_AsciiString aText = aName + " : negative count of values";
      thePR.AddFail(aText.ToCString(), aText.ToCString());
    }
    else if (theStatus == CountTooLarge)
    {
      const TCollection_AsciiString aText = aName + " : too many values to read";
      thePR.AddFail(aText.ToCString(), aText.ToCString());
    }
  }

  // Runs one read of the parameter reader (theRead returns its result);
  // when it failed without moving the current parameter (a refused cursor:
  // negative count, values beyond the entity), the place is lost and the
  // reading ends.  Returns the read's result.
  template <class TheRead>
  static Standard_Boolean KeepPlace(IGESData_ParamReader& thePR, TheRead&& theRead)
  {
    const Standard_Integer aBefore = thePR.CurrentNumber();
    const Standard_Boolean aRes    = theRead();
    if (!aRes && thePR.CurrentNumber() == aBefore)
      LosePlace(thePR);
    return aRes;
  }

  // Reads the theNb entity references from the current parameter, numbered
  // from 1 (theLabel: a Message_Msg or a parameter name, as for ReadEnts).
  // A count of 0 reads nothing and gives a null list; a refused list ends
  // the reading.
  template <class TheLabel>
  static Standard_Boolean ReadEntities(IGESData_ParamReader&                  thePR,
                                       const Handle(IGESData_IGESReaderData)& theIR,
                                       const TheLabel&                        theLabel,
                                       const Standard_Integer                 theNb,
                                       Handle(IGESData_HArray1OfIGESEntity)&  theList)
  {
    theList.Nullify();
    if (theNb == 0)
      return Standard_True;
    return KeepPlace(thePR, [&]() { return thePR.ReadEnts(theIR, thePR.CurrentList(theNb), theLabel, theList); });
  }

  // The same for integers, reals and texts (theSize parameters per item is
  // 1 for them all).
  template <class TheLabel>
  static Standard_Boolean ReadIntegers(IGESData_ParamReader&             thePR,
                                       const TheLabel&                   theLabel,
                                       const Standard_Integer            theNb,
                                       Handle(TColStd_HArray1OfInteger)& theList)
  {
    theList.Nullify();
    if (theNb == 0)
      return Standard_True;
    return KeepPlace(thePR, [&]() { return thePR.ReadInts(thePR.CurrentList(theNb), theLabel, theList); });
  }
  template <class TheLabel>
  static Standard_Boolean ReadReals(IGESData_ParamReader&          thePR,
                                    const TheLabel&                theLabel,
                                    const Standard_Integer         theNb,
                                    Handle(TColStd_HArray1OfReal)& theList)
  {
    theList.Nullify();
    if (theNb == 0)
      return Standard_True;
    return KeepPlace(thePR, [&]() { return thePR.ReadReals(thePR.CurrentList(theNb), theLabel, theList); });
  }
  template <class TheLabel>
  static Standard_Boolean ReadTexts(IGESData_ParamReader&                    thePR,
                                    const TheLabel&                          theLabel,
                                    const Standard_Integer                   theNb,
                                    Handle(Interface_HArray1OfHAsciiString)& theList)
  {
    theList.Nullify();
    if (theNb == 0)
      return Standard_True;
    return KeepPlace(thePR, [&]() { return thePR.ReadTexts(thePR.CurrentList(theNb), theLabel, theList); });
  }

  // ------------------------------------------------------------ keyed reading

  // True when theNeed parameters (counted in 64 bits, at least 0) lie
  // within those left from the current one: a count from the file is
  // tested so before anything is made from it.
  static Standard_Boolean Fits(const IGESData_ParamReader& thePR, const long long theNeed) noexcept
  {
    const long long aLeft = static_cast<long long>(thePR.NbParams()) - thePR.CurrentNumber() + 1;
    return theNeed >= 0 && theNeed <= (aLeft > 0 ? aLeft : 0);
  }

  // Reads theNbCoords (2 or 3) reals from the current parameter into
  // theCoords.  All are set only when all read; otherwise theCoords is left
  // as it was and the fail theKey is sent.  The current parameter moves past
  // the coordinates whenever they lie within the entity.
  static Standard_Boolean ReadCoords(IGESData_ParamReader&  thePR,
                                     const Standard_CString theKey,
                                     Standard_Real*         theCoords,
                                     const Standard_Integer theNbCoords)
  {
    const Standard_Integer aFirst = thePR.CurrentNumber();
    if (aFirst < 1 || aFirst + theNbCoords - 1 > thePR.NbParams())
    {
      thePR.SendFail(Message_Msg(theKey));
      return Standard_False;
    }
    Standard_Real    aValues[3] = {0.0, 0.0, 0.0};
    Standard_Boolean anOk       = Standard_True;
    for (Standard_Integer i = 0; i < theNbCoords; ++i)
      anOk = thePR.ReadReal(thePR.Current(), aValues[i]) && anOk;
    if (!anOk)
    {
      thePR.SendFail(Message_Msg(theKey));
      return Standard_False;
    }
    for (Standard_Integer i = 0; i < theNbCoords; ++i)
      theCoords[i] = aValues[i];
    return Standard_True;
  }

  static Standard_Boolean ReadXYZ(IGESData_ParamReader& thePR, const Standard_CString theKey, gp_XYZ& theXYZ)
  {
    Standard_Real          aC[3] = {theXYZ.X(), theXYZ.Y(), theXYZ.Z()};
    const Standard_Boolean anOk  = ReadCoords(thePR, theKey, aC, 3);
    theXYZ.SetCoord(aC[0], aC[1], aC[2]);
    return anOk;
  }

  static Standard_Boolean ReadXY(IGESData_ParamReader& thePR, const Standard_CString theKey, gp_XY& theXY)
  {
    Standard_Real          aC[3] = {theXY.X(), theXY.Y(), 0.0};
    const Standard_Boolean anOk  = ReadCoords(thePR, theKey, aC, 2);
    theXY.SetCoord(aC[0], aC[1]);
    return anOk;
  }

  // The text of the key that names why a reference failed to read with
  // theStatus: "IGES_217" (IGES null entity), "IGES_216" (null pointer),
  // "IGES_218" (wrong type); null for any other status.
  static Standard_CString ReferenceKey(const Standard_Integer theStatus) noexcept
  {
    switch (theStatus)
    {
      case IGESData_EntityError: return "IGES_217";
      case IGESData_ReferenceError: return "IGES_216";
      case IGESData_TypeError: return "IGES_218";
      default: return nullptr;
    }
  }

  // The text of the reason why theRef cannot serve where a reference of some
  // kind is needed: that of "IGES_216" (null pointer) for a null handle,
  // else that of "IGES_218" (an entity of another type).
  static TCollection_ExtendedString ReferenceReason(const Handle(Standard_Transient)& theRef)
  {
    return Message_Msg(ReferenceKey(theRef.IsNull() ? IGESData_ReferenceError : IGESData_TypeError)).Value();
  }

  // Sends the fail theKey about a reference that did not read, with the text
  // of ReferenceKey(theStatus) as argument, or without argument when the
  // status names no reason.
  static void
  SendReferenceFail(IGESData_ParamReader& thePR, const Standard_CString theKey, const Standard_Integer theStatus)
  {
    Message_Msg aMsg(theKey);
    if (const Standard_CString aWhy = ReferenceKey(theStatus))
      aMsg.Arg(Message_Msg(aWhy).Value());
    else
      aMsg.Arg("");
    thePR.SendFail(aMsg);
  }

  // Reads the entity pointer at the current parameter; on failure sends
  // the fail theKey with the reason (SendReferenceFail) and leaves theEnt
  // null.
  static Standard_Boolean ReadRef(IGESData_ParamReader&                  thePR,
                                  const Handle(IGESData_IGESReaderData)& theIR,
                                  const Standard_CString                 theKey,
                                  Handle(IGESData_IGESEntity)&           theEnt,
                                  const Standard_Boolean                 theNullAllowed)
  {
    IGESData_Status        aStatus = IGESData_EntityOK;
    const Standard_Boolean aRes    = thePR.ReadEntity(theIR, thePR.Current(), aStatus, theEnt, theNullAllowed);
    if (!aRes)
    {
      theEnt.Nullify();
      SendReferenceFail(thePR, theKey, aStatus);
    }
    return aRes;
  }

  // The same for an entity of class T (another kind: status 3, null).
  template <class T>
  static Standard_Boolean ReadTypedRef(IGESData_ParamReader&                  thePR,
                                       const Handle(IGESData_IGESReaderData)& theIR,
                                       const Standard_CString                 theKey,
                                       Standard_Handle<T>&                    theEnt,
                                       const Standard_Boolean                 theNullAllowed)
  {
    IGESData_Status        aStatus = IGESData_EntityOK;
    const Standard_Boolean aRes =
      thePR.ReadEntity(theIR, thePR.Current(), aStatus, T::get_type_descriptor(), theEnt, theNullAllowed);
    if (!aRes)
    {
      theEnt.Nullify();
      SendReferenceFail(thePR, theKey, aStatus);
    }
    return aRes;
  }

  // ------------------------------------------------------------------ writing

  // The length of a list that may be null.
  template <class TheHArray>
  static Standard_Integer Length(const Standard_Handle<TheHArray>& theList) noexcept
  {
    return theList.IsNull() ? 0 : theList->Length();
  }

  // Each element of the list in order (nothing for a null list); values and
  // entities alike go through the writer's Send.
  template <class TheHArray>
  static void SendItems(IGESData_IGESWriter& theIW, const Standard_Handle<TheHArray>& theList)
  {
    if (theList.IsNull())
      return;
    for (Standard_Integer i = theList->Lower(); i <= theList->Upper(); ++i)
      theIW.Send(theList->Value(i));
  }

  // The count of the list (0 when null), then its elements.
  template <class TheHArray>
  static void SendCountAndItems(IGESData_IGESWriter& theIW, const Standard_Handle<TheHArray>& theList)
  {
    theIW.Send(Length(theList));
    SendItems(theIW, theList);
  }

  // ------------------------------------------------------------------ shared

  // Each entity of the list in order (nulls are skipped by the iterator).
  template <class TheHArray>
  static void ShareItems(Interface_EntityIterator& theIter, const Standard_Handle<TheHArray>& theList)
  {
    if (theList.IsNull())
      return;
    for (Standard_Integer i = theList->Lower(); i <= theList->Upper(); ++i)
      theIter.GetOneItem(theList->Value(i));
  }

  // ------------------------------------------------------------------ copy

  // A new text with the same characters; null for null.
  static Handle(TCollection_HAsciiString) CopyText(const Handle(TCollection_HAsciiString)& theText)
  {
    if (theText.IsNull())
      return Handle(TCollection_HAsciiString)();
    return new TCollection_HAsciiString(theText->String());
  }

  // The image of theEnt in the copy tool, taken as TheClass; null for null.
  template <class TheClass, class TheFrom>
  static Standard_Handle<TheClass> CopyEntity(const Standard_Handle<TheFrom>& theEnt, Interface_CopyTool& theTC)
  {
    if (theEnt.IsNull())
      return Standard_Handle<TheClass>();
    return Standard_Handle<TheClass>::DownCast(theTC.Transferred(theEnt));
  }

  // A new array with the same bounds and values; null for null.
  template <class TheHArray>
  static Standard_Handle<TheHArray> CopyValues(const Standard_Handle<TheHArray>& theList)
  {
    if (theList.IsNull())
      return Standard_Handle<TheHArray>();
    return new TheHArray(theList->Array1());
  }

  // A new array with the same bounds whose elements are theCopy of the
  // source's elements; null for null.
  template <class TheHArray, class TheCopy>
  static Standard_Handle<TheHArray> CopyItems(const Standard_Handle<TheHArray>& theList, TheCopy&& theCopy)
  {
    if (theList.IsNull())
      return Standard_Handle<TheHArray>();
    Standard_Handle<TheHArray> aRes = new TheHArray(theList->Lower(), theList->Upper());
    for (Standard_Integer i = theList->Lower(); i <= theList->Upper(); ++i)
      aRes->SetValue(i, theCopy(theList->Value(i)));
    return aRes;
  }

  // A list of entities of any class: each replaced by its image, nulls
  // kept null.
  template <class TheHArray>
  static Standard_Handle<TheHArray> CopyEntities(const Standard_Handle<TheHArray>& theList, Interface_CopyTool& theTC)
  {
    typedef typename TheHArray::value_type anItem; // a handle
    typedef typename anItem::element_type  aClass;
    return CopyItems(theList, [&theTC](const anItem& theEnt) { return CopyEntity<aClass>(theEnt, theTC); });
  }

  // A list of texts, each duplicated (nulls kept null).
  static Handle(Interface_HArray1OfHAsciiString) CopyTexts(const Handle(Interface_HArray1OfHAsciiString)& theList)
  {
    return CopyItems(theList, [](const Handle(TCollection_HAsciiString)& theText) { return CopyText(theText); });
  }

  // ------------------------------------------------------------------ dump

  // A referenced entity: its short form above level 4, else its number.
  static void DumpRef(const IGESData_IGESDumper&         theDumper,
                      const Handle(Message_Messenger)&   theS,
                      const Standard_Integer             theLevel,
                      const Handle(IGESData_IGESEntity)& theEnt)
  {
    theDumper.Dump(theEnt, theS, theLevel > 4 ? 1 : 0, -1);
  }

  // The text form: "(undefined)" for a null text, else the text between
  // double quotation marks.
  static void DumpText(const Handle(Message_Messenger)& theS, const Handle(TCollection_HAsciiString)& theText)
  {
    if (theText.IsNull())
      theS << "(undefined)";
    else
      theS << "\"" << theText->String() << "\"";
  }

  // The list form at level theLevel for theNb elements, theItem(i) printing
  // element i (from 1) after " :": " (Empty List)" without elements, else
  // " (Count : n)", then at level 4 or -4 " [content : ask level > 4]", at
  // the other positive levels " :" and the elements, at 0 and the other
  // negative levels nothing more.
  template <class TheItem>
  static void DumpList(const Handle(Message_Messenger)& theS,
                       const Standard_Integer           theLevel,
                       const Standard_Integer           theNb,
                       TheItem&&                        theItem)
  {
    if (theNb <= 0)
    {
      theS << " (Empty List)";
      return;
    }
    theS << " (Count : " << theNb << ")";
    if (theLevel == 4 || theLevel == -4)
    {
      theS << " [content : ask level > 4]";
      return;
    }
    if (theLevel <= 0)
      return;
    theS << " :";
    for (Standard_Integer i = 1; i <= theNb; ++i)
      theItem(i);
  }

  // The list form of values: each element as " " and the value.
  template <class TheHArray>
  static void DumpValues(const Handle(Message_Messenger)& theS,
                         const Standard_Integer           theLevel,
                         const Standard_Handle<TheHArray>&         theList)
  {
    DumpList(theS, theLevel, Length(theList), [&](const Standard_Integer i) {
      theS << " " << theList->Value(theList->Lower() + i - 1);
    });
  }

  // The list form of entities: at level 5 each as " " and its D-number, at
  // the other positive levels as a line feed, "[", the index right-aligned
  // in three columns, "]:" and its short form.  theEnt(i) gives element i
  // (from 1).
  template <class TheEnt>
  static void DumpEntityList(const IGESData_IGESDumper&       theDumper,
                             const Handle(Message_Messenger)& theS,
                             const Standard_Integer           theLevel,
                             const Standard_Integer           theNb,
                             TheEnt&&                         theEnt)
  {
    DumpList(theS, theLevel, theNb, [&](const Standard_Integer i) {
      const Handle(IGESData_IGESEntity) anEnt = theEnt(i);
      if (theLevel == 5)
      {
        theS << " ";
        theDumper.PrintDNum(anEnt, theS);
      }
      else
      {
        theS << "\n[" << Interface_MSG::Blanks(i, 3) << i << "]:";
        theDumper.PrintShort(anEnt, theS);
      }
    });
  }

  // The same for an array of entities of any IGES class (null: empty).
  template <class TheHArray>
  static void DumpEntities(const IGESData_IGESDumper&       theDumper,
                           const Handle(Message_Messenger)& theS,
                           const Standard_Integer           theLevel,
                           const Standard_Handle<TheHArray>&         theList)
  {
    DumpEntityList(theDumper, theS, theLevel, Length(theList), [&](const Standard_Integer i) {
      return Handle(IGESData_IGESEntity)(theList->Value(theList->Lower() + i - 1));
    });
  }
};

// ============================================================================
// Case table of an entity package.
// ============================================================================

// One case: an entity class and its Tool.
template <class TheEntity, class TheTool>
struct IGESData_ToolCase
{
  typedef TheEntity Entity;
  typedef TheTool   Tool;
};

// A case number that holds no class (yet): it keeps the numbers of the
// cases after it in place.  Every operation treats it as a case outside
// the table: Apply and IsCase are false, NewVoid false, TypeNumber never
// gives it.
struct IGESData_NoCase
{
};

namespace IGESData_ToolDetail
{
// The type descriptor of a case, null for an empty slot.
template <class C>
inline Handle(Standard_Type) CaseType()
{
  return C::Entity::get_type_descriptor();
}
template <>
inline Handle(Standard_Type) CaseType<IGESData_NoCase>()
{
  return Handle(Standard_Type)();
}

// Whether the Tool declares the optional operations.
template <class C, class = void>
struct HasOwnCorrect : std::false_type
{
};
template <class C>
struct HasOwnCorrect<C,
                     std::void_t<decltype(std::declval<const typename C::Tool&>().OwnCorrect(
                       std::declval<const Standard_Handle<typename C::Entity>&>()))>> : std::true_type
{
};
template <class C, class = void>
struct HasOwnImplied : std::false_type
{
};
template <class C>
struct HasOwnImplied<C,
                     std::void_t<decltype(std::declval<const typename C::Tool&>().OwnImplied(
                       std::declval<const Standard_Handle<typename C::Entity>&>(),
                       std::declval<Interface_EntityIterator&>()))>> : std::true_type
{
};
template <class C, class = void>
struct HasOwnRenew : std::false_type
{
};
template <class C>
struct HasOwnRenew<C,
                   std::void_t<decltype(std::declval<const typename C::Tool&>().OwnRenew(
                     std::declval<const Standard_Handle<typename C::Entity>&>(),
                     std::declval<const Standard_Handle<typename C::Entity>&>(),
                     std::declval<const Interface_CopyTool&>()))>> : std::true_type
{
};
template <class C, class = void>
struct HasOwnWhenDelete : std::false_type
{
};
template <class C>
struct HasOwnWhenDelete<C,
                        std::void_t<decltype(std::declval<const typename C::Tool&>().OwnWhenDelete(
                          std::declval<const Standard_Handle<typename C::Entity>&>()))>> : std::true_type
{
};
} // namespace IGESData_ToolDetail

template <class... TheCases>
class IGESData_ToolTable
{
public:
  static constexpr Standard_Integer NbCases = static_cast<Standard_Integer>(sizeof...(TheCases));

  // Calls theFunc(TheCase()) for the case theCN (from 1); false when theCN
  // is outside 1..NbCases.
  template <class TheFunc>
  static Standard_Boolean Apply(const Standard_Integer theCN, TheFunc&& theFunc)
  {
    return apply(theCN, theFunc, std::index_sequence_for<TheCases...>());
  }

  // The case of exactly theType (compared by identity), 0 when none.
  static Standard_Integer TypeNumber(const Handle(Standard_Type)& theType)
  {
    static const Handle(Standard_Type) THE_TYPES[] = {IGESData_ToolDetail::CaseType<TheCases>()...};
    if (theType.IsNull())
      return 0;
    for (Standard_Integer i = 0; i < NbCases; ++i)
      if (THE_TYPES[i] == theType)
        return i + 1;
    return 0;
  }

  // True when theCN is a case of the table that holds a class.
  static Standard_Boolean IsCase(const Standard_Integer theCN)
  {
    return Apply(theCN, [](auto) {});
  }

  // A new empty entity of the case's class in theEnt; false (theEnt left
  // alone) outside the cases.
  static Standard_Boolean NewVoid(const Standard_Integer theCN, Handle(Standard_Transient)& theEnt)
  {
    return Apply(theCN, [&](auto theCase) {
      typedef typename decltype(theCase)::Entity anEntity;
      theEnt = new anEntity();
    });
  }

  static void ReadOwnParams(const Standard_Integer                 theCN,
                            const Handle(IGESData_IGESEntity)&     theEnt,
                            const Handle(IGESData_IGESReaderData)& theIR,
                            IGESData_ParamReader&                  thePR)
  {
    withEntity(theCN, theEnt, [&](auto& theTool, const auto& theTyped) {
      theTool.ReadOwnParams(theTyped, theIR, thePR);
    });
  }

  static void WriteOwnParams(const Standard_Integer             theCN,
                             const Handle(IGESData_IGESEntity)& theEnt,
                             IGESData_IGESWriter&               theIW)
  {
    withEntity(theCN, theEnt, [&](auto& theTool, const auto& theTyped) {
      theTool.WriteOwnParams(theTyped, theIW);
    });
  }

  static void OwnShared(const Standard_Integer             theCN,
                        const Handle(IGESData_IGESEntity)& theEnt,
                        Interface_EntityIterator&          theIter)
  {
    withEntity(theCN, theEnt, [&](auto& theTool, const auto& theTyped) {
      theTool.OwnShared(theTyped, theIter);
    });
  }

  static void OwnImplied(const Standard_Integer             theCN,
                         const Handle(IGESData_IGESEntity)& theEnt,
                         Interface_EntityIterator&          theIter)
  {
    withEntity(theCN, theEnt, [&](auto& theTool, const auto& theTyped) {
      typedef typename std::decay<decltype(theTool)>::type aTool;
      typedef typename std::decay<decltype(theTyped)>::type::element_type anEntity;
      if constexpr (IGESData_ToolDetail::HasOwnImplied<IGESData_ToolCase<anEntity, aTool>>::value)
        theTool.OwnImplied(theTyped, theIter);
    });
  }

  static void OwnRenew(const Standard_Integer             theCN,
                       const Handle(IGESData_IGESEntity)& theFrom,
                       const Handle(IGESData_IGESEntity)& theTo,
                       const Interface_CopyTool&          theTC)
  {
    withEntities(theCN, theFrom, theTo, [&](auto& theTool, const auto& theTypedFrom, const auto& theTypedTo) {
      typedef typename std::decay<decltype(theTool)>::type aTool;
      typedef typename std::decay<decltype(theTypedFrom)>::type::element_type anEntity;
      if constexpr (IGESData_ToolDetail::HasOwnRenew<IGESData_ToolCase<anEntity, aTool>>::value)
        theTool.OwnRenew(theTypedFrom, theTypedTo, theTC);
    });
  }

  // The release of the references of an entity about to be deleted, for
  // the Tools that declare it.
  static void OwnWhenDelete(const Standard_Integer theCN, const Handle(IGESData_IGESEntity)& theEnt)
  {
    withEntity(theCN, theEnt, [&](auto& theTool, const auto& theTyped) {
      typedef typename std::decay<decltype(theTool)>::type aTool;
      typedef typename std::decay<decltype(theTyped)>::type::element_type anEntity;
      if constexpr (IGESData_ToolDetail::HasOwnWhenDelete<IGESData_ToolCase<anEntity, aTool>>::value)
        theTool.OwnWhenDelete(theTyped);
    });
  }

  // The directory rules of the case; a checker without rules outside the
  // cases or for an entity of another class.
  static IGESData_DirChecker DirChecker(const Standard_Integer theCN, const Handle(IGESData_IGESEntity)& theEnt)
  {
    IGESData_DirChecker aRes;
    withEntity(theCN, theEnt, [&](auto& theTool, const auto& theTyped) { aRes = theTool.DirChecker(theTyped); });
    return aRes;
  }

  static void OwnCheck(const Standard_Integer             theCN,
                       const Handle(IGESData_IGESEntity)& theEnt,
                       const Interface_ShareTool&         theShares,
                       Handle(Interface_Check)&           theCheck)
  {
    withEntity(theCN, theEnt, [&](auto& theTool, const auto& theTyped) {
      theTool.OwnCheck(theTyped, theShares, theCheck);
    });
  }

  static void OwnCopy(const Standard_Integer             theCN,
                      const Handle(IGESData_IGESEntity)& theFrom,
                      const Handle(IGESData_IGESEntity)& theTo,
                      Interface_CopyTool&                theTC)
  {
    withEntities(theCN, theFrom, theTo, [&](auto& theTool, const auto& theTypedFrom, const auto& theTypedTo) {
      theTool.OwnCopy(theTypedFrom, theTypedTo, theTC);
    });
  }

  static void OwnDump(const Standard_Integer             theCN,
                      const Handle(IGESData_IGESEntity)& theEnt,
                      const IGESData_IGESDumper&         theDumper,
                      const Handle(Message_Messenger)&   theS,
                      const Standard_Integer             theOwn)
  {
    withEntity(theCN, theEnt, [&](auto& theTool, const auto& theTyped) {
      theTool.OwnDump(theTyped, theDumper, theS, theOwn);
    });
  }

  // True when the Tool of the case has a correction and it changed the
  // entity.
  static Standard_Boolean OwnCorrect(const Standard_Integer theCN, const Handle(IGESData_IGESEntity)& theEnt)
  {
    Standard_Boolean aRes = Standard_False;
    withEntity(theCN, theEnt, [&](auto& theTool, const auto& theTyped) {
      typedef typename std::decay<decltype(theTool)>::type aTool;
      typedef typename std::decay<decltype(theTyped)>::type::element_type anEntity;
      if constexpr (IGESData_ToolDetail::HasOwnCorrect<IGESData_ToolCase<anEntity, aTool>>::value)
        aRes = theTool.OwnCorrect(theTyped);
    });
    return aRes;
  }

  // Whether the Tool of the case has a correction.
  static Standard_Boolean HasOwnCorrect(const Standard_Integer theCN)
  {
    Standard_Boolean aRes = Standard_False;
    Apply(theCN, [&](auto theCase) { aRes = IGESData_ToolDetail::HasOwnCorrect<decltype(theCase)>::value; });
    return aRes;
  }

private:
  template <class TheFunc, std::size_t... I>
  static Standard_Boolean apply(const Standard_Integer theCN, TheFunc& theFunc, std::index_sequence<I...>)
  {
    Standard_Boolean aDone = Standard_False;
    (void)((theCN == static_cast<Standard_Integer>(I) + 1 ? (aDone = callCase<TheCases>(theFunc), true) : false)
           || ...);
    return aDone;
  }

  // theFunc(TheCase()) and true; nothing and false for an empty slot.
  template <class TheCase, class TheFunc>
  static Standard_Boolean callCase(TheFunc& theFunc)
  {
    if constexpr (std::is_same<TheCase, IGESData_NoCase>::value)
      return Standard_False;
    else
    {
      theFunc(TheCase());
      return Standard_True;
    }
  }

  // theFunc(tool, typed entity) when theEnt is of the case's class.
  template <class TheFunc>
  static void withEntity(const Standard_Integer theCN, const Handle(IGESData_IGESEntity)& theEnt, TheFunc&& theFunc)
  {
    Apply(theCN, [&](auto theCase) {
      typedef decltype(theCase) aCase;
      const Standard_Handle<typename aCase::Entity> aTyped = Standard_Handle<typename aCase::Entity>::DownCast(theEnt);
      if (aTyped.IsNull())
        return;
      typename aCase::Tool aTool;
      theFunc(aTool, aTyped);
    });
  }

  template <class TheFunc>
  static void withEntities(const Standard_Integer             theCN,
                           const Handle(IGESData_IGESEntity)& theFrom,
                           const Handle(IGESData_IGESEntity)& theTo,
                           TheFunc&&                          theFunc)
  {
    Apply(theCN, [&](auto theCase) {
      typedef decltype(theCase) aCase;
      const Standard_Handle<typename aCase::Entity> aFrom = Standard_Handle<typename aCase::Entity>::DownCast(theFrom);
      const Standard_Handle<typename aCase::Entity> aTo   = Standard_Handle<typename aCase::Entity>::DownCast(theTo);
      if (aFrom.IsNull() || aTo.IsNull())
        return;
      typename aCase::Tool aTool;
      theFunc(aTool, aFrom, aTo);
    });
  }
};

#endif
