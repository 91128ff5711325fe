// The steps that the Tools and the entity classes of the solid entities
// repeat beyond IGESData_ToolHelpers and the reading and dump steps of the
// curve and surface entities (IGESGeom_ToolHelpers, IGESGeom_ToolSupport),
// which they share: the array rules of Init, the guarded element access,
// counts read before their lists, keyed logical flags, and the restoring of
// a form number that Init replaced.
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
                                            const Standard_Integer theBefore   = 0,
                                            const Standard_Boolean theLosePlace = Standard_True)
  {
    Standard_Integer aNb = 0;
    if (thePR.ReadInteger(thePR.Current(), aNb) && aNb > 0
        && IGESGeom_ToolSupport::Fits(thePR, static_cast<long long>(aNb) * theItemSize + theBefore))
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
  static Standard_Boolean ReadFlag(IGESData_ParamReader& thePR, const Standard_CString theKey, Standard_Integer& theFlag)
  {
    Standard_Boolean aValue = Standard_False;
    if (!thePR.ReadBoolean(thePR.Current(), Message_Msg(theKey), aValue, Standard_True))
      return Standard_False;
    theFlag = aValue ? 1 : 0;
    return Standard_True;
  }

  // The same into a Boolean.
  static Standard_Boolean ReadFlag(IGESData_ParamReader& thePR, const Standard_CString theKey, Standard_Boolean& theFlag)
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
    return IGESGeom_ToolSupport::ReadRef(thePR, theIR, theKey, theEnt, Standard_False);
  }

  // The same for an entity of class T (another kind is refused).
  template <class T>
  static Standard_Boolean ReadTypedRef(IGESData_ParamReader&                  thePR,
                                       const Handle(IGESData_IGESReaderData)& theIR,
                                       const Standard_CString                 theKey,
                                       Standard_Handle<T>&                    theEnt)
  {
    return IGESGeom_ToolSupport::ReadTypedRef(thePR, theIR, theKey, theEnt, Standard_False);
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

  // ------------------------------------------------------------------ dump

  // A referenced entity: its short form above level 4, else its number.
  static void DumpRef(const IGESData_IGESDumper&         theDumper,
                      const Handle(Message_Messenger)&   theS,
                      const Standard_Integer             theLevel,
                      const Handle(IGESData_IGESEntity)& theEnt)
  {
    IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt);
  }
};

#endif
