// The steps that the Tools and the entity classes of the solid entities
// repeat beyond IGESData_ToolHelpers (whose keyed reads they use): the array
// rules of Init, the guarded element access, counts read before their
// lists, keyed logical flags, lists of entities with a flag each, the
// directory rules of the topology, and the restoring of a form number that
// Init replaced.  The dump forms of coordinates are those of the curve and
// surface entities (IGESGeom_ToolHelpers, IGESGeom_ToolSupport).
#ifndef IGESSolid_ToolHelpers_HeaderFile
#define IGESSolid_ToolHelpers_HeaderFile

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>
#include <Message_Msg.hxx>
#include <Standard_OutOfRange.hxx>

#include <type_traits>

class IGESSolid_ToolHelpers
{
public:
  // ------------------------------------------------------------------ arrays

  // True when every array is given, starts at 1 and holds theNb elements.
  template <class... TheHArrays>
  static Standard_Boolean IsParallel(const Standard_Integer theNb, const Standard_Handle<TheHArrays>&... theLists)
  {
    return ((!theLists.IsNull() && theLists->Lower() == 1 && theLists->Length() == theNb) && ...);
  }

  // True when no array is given.
  template <class... TheHArrays> static Standard_Boolean AreNull(const Standard_Handle<TheHArrays>&... theLists)
  {
    return (theLists.IsNull() && ...);
  }

  // Element theIndex of the list; Standard_OutOfRange for an index outside
  // its bounds, or for any index when the list is null.
  template <class TheHArray>
  static auto Item(const Standard_Handle<TheHArray>& theList, const Standard_Integer theIndex)
      -> std::decay_t<decltype(theList->Value(theIndex))>
  {
    if (theList.IsNull())
      throw Standard_OutOfRange();
    return theList->Value(theIndex);
  }

  // ------------------------------------------------------------------ reading

  // Reads a count at the current parameter.  Unless it is an integer above 0
  // whose items of theItemSize parameters each, after theBefore parameters,
  // lie within the entity (tested in 64 bits before anything is made from
  // it), theNb becomes 0, the fail theKey is sent and, when theLosePlace,
  // the reading of the entity ends (its later parameters cannot be
  // located; a caller that still reads the parameters before the items
  // ends it itself).
  static Standard_Boolean ReadPositiveCount(IGESData_ParamReader&  thePR,
                                            const Standard_CString theKey,
                                            Standard_Integer&      theNb,
                                            const Standard_Integer theItemSize,
                                            const Standard_Integer theBefore    = 0,
                                            const Standard_Boolean theLosePlace = Standard_True)
  {
    Standard_Integer aNb = 0;
    if (thePR.ReadInteger(thePR.Current(), aNb) && aNb > 0
        && IGESData_ToolHelpers::Fits(thePR, static_cast<long long>(aNb) * theItemSize + theBefore))
    {
      theNb = aNb;
      return Standard_True;
    }
    theNb = 0;
    thePR.SendFail(Message_Msg(theKey));
    if (theLosePlace)
      IGESData_ToolHelpers::LosePlace(thePR);
    return Standard_False;
  }

  // Reads a logical 0 or 1 at the current parameter (other integers
  // refused, the read sends the fail theKey); theFlag becomes 1 or 0, and
  // is left as it was on failure.
  static Standard_Boolean
  ReadFlag(IGESData_ParamReader& thePR, const Standard_CString theKey, Standard_Integer& theFlag)
  {
    Standard_Boolean aValue = Standard_False;
    if (!thePR.ReadBoolean(thePR.Current(), Message_Msg(theKey), aValue, Standard_True))
      return Standard_False;
    theFlag = aValue ? 1 : 0;
    return Standard_True;
  }

  // The same into a Boolean.
  static Standard_Boolean
  ReadFlag(IGESData_ParamReader& thePR, const Standard_CString theKey, Standard_Boolean& theFlag)
  {
    return thePR.ReadBoolean(thePR.Current(), Message_Msg(theKey), theFlag, Standard_True);
  }

  // An entity pointer of any kind, null refused: on failure the fail theKey
  // with the reason of the failure, and a null theEnt.
  static Standard_Boolean ReadRef(IGESData_ParamReader&                  thePR,
                                  const Handle(IGESData_IGESReaderData)& theIR,
                                  const Standard_CString                 theKey,
                                  Handle(IGESData_IGESEntity)&           theEnt)
  {
    return IGESData_ToolHelpers::ReadRef(thePR, theIR, theKey, theEnt, Standard_False);
  }

  // The same for an entity of class T (another kind is refused).
  template <class T>
  static Standard_Boolean ReadTypedRef(IGESData_ParamReader&                  thePR,
                                       const Handle(IGESData_IGESReaderData)& theIR,
                                       const Standard_CString                 theKey,
                                       Standard_Handle<T>&                    theEnt)
  {
    return IGESData_ToolHelpers::ReadTypedRef(thePR, theIR, theKey, theEnt, Standard_False);
  }

  // The form that the directory entry gave, when it lies in theLow..theUp:
  // Init replaces the form, and the reader gives it back through the
  // entity's form setter, theRestore(form).  Nothing for another form.
  template <class TheRestore>
  static void RestoreForm(const Standard_Integer theForm,
                          const Standard_Integer theLow,
                          const Standard_Integer theUp,
                          TheRestore&&           theRestore)
  {
    if (theForm >= theLow && theForm <= theUp)
      theRestore(theForm);
  }

  // New lists 1..theNb of entities (null) and of flags (0); false, and
  // nothing made, for theNb below 1.
  template <class TheHArray>
  static Standard_Boolean MakeFlaggedLists(const Standard_Integer            theNb,
                                           Standard_Handle<TheHArray>&       theList,
                                           Handle(TColStd_HArray1OfInteger)& theFlags)
  {
    if (theNb < 1)
      return Standard_False;
    theList  = new TheHArray(1, theNb);
    theFlags = new TColStd_HArray1OfInteger(1, theNb, 0);
    return Standard_True;
  }

  // Reads theNb pairs from the current parameter, each an entity pointer
  // of theList's class (null refused; on failure the fail theKey and a null
  // slot) and its logical flag (fail "XSTEP_180"; on failure 0), into new
  // lists 1..theNb (none for theNb below 1).
  template <class TheHArray>
  static void ReadFlaggedEntities(IGESData_ParamReader&                  thePR,
                                  const Handle(IGESData_IGESReaderData)& theIR,
                                  const Standard_CString                 theKey,
                                  const Standard_Integer                 theNb,
                                  Standard_Handle<TheHArray>&            theList,
                                  Handle(TColStd_HArray1OfInteger)&      theFlags)
  {
    typedef typename TheHArray::value_type::element_type anItem;
    if (!MakeFlaggedLists(theNb, theList, theFlags))
      return;
    for (Standard_Integer i = 1; i <= theNb; ++i)
    {
      Standard_Handle<anItem> anEnt;
      if (ReadTypedRef(thePR, theIR, theKey, anEnt))
        theList->SetValue(i, anEnt);
      Standard_Integer aFlag = 0;
      if (ReadFlag(thePR, "XSTEP_180", aFlag))
        theFlags->SetValue(i, aFlag);
    }
  }

  // ------------------------------------------------------------------ write

  // For i from 1 to theNb the pointer theEnt(i) and the logical flag
  // theFlag(i).
  template <class TheEnt, class TheFlag>
  static void
  SendFlaggedEntities(IGESData_IGESWriter& theIW, const Standard_Integer theNb, TheEnt&& theEnt, TheFlag&& theFlag)
  {
    for (Standard_Integer i = 1; i <= theNb; ++i)
    {
      theIW.Send(theEnt(i));
      theIW.SendBoolean(theFlag(i));
    }
  }

  // ------------------------------------------------------------------ copy

  // New lists 1..theNb (none for theNb below 1) of the images of theEnt(i)
  // in the copy tool and of the flags theFlag(i) as 1 or 0.
  template <class TheHArray, class TheEnt, class TheFlag>
  static void CopyFlaggedEntities(const Standard_Integer            theNb,
                                  Interface_CopyTool&               theTC,
                                  TheEnt&&                          theEnt,
                                  TheFlag&&                         theFlag,
                                  Standard_Handle<TheHArray>&       theList,
                                  Handle(TColStd_HArray1OfInteger)& theFlags)
  {
    typedef typename TheHArray::value_type::element_type anItem;
    if (!MakeFlaggedLists(theNb, theList, theFlags))
      return;
    for (Standard_Integer i = 1; i <= theNb; ++i)
    {
      theList->SetValue(i, IGESData_ToolHelpers::CopyEntity<anItem>(theEnt(i), theTC));
      theFlags->SetValue(i, theFlag(i) ? 1 : 0);
    }
  }

  // ------------------------------------------------------------------ rules

  // The directory rules of the boundary-representation entities: type
  // theType, forms theLow to theUp, structure, line font and line weight
  // void, colour theColor, and the subordinate status 1 when theDependent.
  static IGESData_DirChecker TopologyChecker(const Standard_Integer theType,
                                             const Standard_Integer theLow,
                                             const Standard_Integer theUp,
                                             const IGESData_DefType theColor,
                                             const Standard_Boolean theDependent = Standard_True)
  {
    IGESData_DirChecker aDC(theType, theLow, theUp);
    aDC.Structure(IGESData_DefTypeVoid);
    aDC.LineFont(IGESData_DefTypeVoid);
    aDC.LineWeight(IGESData_DefTypeVoid);
    aDC.Color(theColor);
    if (theDependent)
      aDC.SubordinateStatusRequired(1);
    return aDC;
  }

  // ------------------------------------------------------------------ dump

  // Above level 4, one line per item i from 1 to theNb: "[", i, "]:  ",
  // theLabel, the entity theEnt(i) (DumpRef), "  - Orientation flag : " and
  // "True" or "False" by theFlag(i).
  template <class TheEnt, class TheFlag>
  static void DumpFlaggedEntities(const IGESData_IGESDumper&       theDumper,
                                  const Handle(Message_Messenger)& theS,
                                  const Standard_Integer           theLevel,
                                  const Standard_CString           theLabel,
                                  const Standard_Integer           theNb,
                                  TheEnt&&                         theEnt,
                                  TheFlag&&                        theFlag)
  {
    for (Standard_Integer i = 1; i <= theNb; ++i)
    {
      theS << "[" << i << "]:  " << theLabel;
      DumpRef(theDumper, theS, theLevel, theEnt(i));
      theS << "  - Orientation flag : " << (theFlag(i) ? "True" : "False") << Message_EndLine;
    }
  }

  // A referenced entity: its short form above level 4, else its number.
  static void DumpRef(const IGESData_IGESDumper&         theDumper,
                      const Handle(Message_Messenger)&   theS,
                      const Standard_Integer             theLevel,
                      const Handle(IGESData_IGESEntity)& theEnt)
  {
    IGESData_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt);
  }
};

#endif
