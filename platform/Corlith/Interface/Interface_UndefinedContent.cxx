/*
 * Stores a numbered list of parameters, each a literal or an entity. Literal texts lie end to end
 * in myTexts, while entities and literals given as string handles take slots in myObjects; myKind
 * tells which store myIndex refers to. Writers go through setObject or storeLiteral, readers
 * through param, object and value. Replacing or removing a parameter never moves the data of the
 * others, so their indices stay valid, at the cost of unused room that GetFromAnother does not
 * copy.
 */
#include <Interface_UndefinedContent.hxx>

#include <Interface_CopyTool.hxx>
#include <Standard_OutOfRange.hxx>

#include <climits>
#include <cstring>

IMPLEMENT_STANDARD_RTTI(Interface_UndefinedContent, MMgt_TShared)

Interface_UndefinedContent::Interface_UndefinedContent() {}

// Numbers start at 1, ranks in myParams at 0. The reference points into the vector, so it must not
// be kept across an addition or a removal.
const Interface_UndefinedContent::Param& Interface_UndefinedContent::param(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > NbParams())
    Standard_OutOfRange::Raise("Interface_UndefinedContent : parameter number out of range");
  return myParams[static_cast<std::size_t>(theNum - 1)];
}

Interface_UndefinedContent::Param& Interface_UndefinedContent::param(const Standard_Integer theNum)
{
  if (theNum < 1 || theNum > NbParams())
    Standard_OutOfRange::Raise("Interface_UndefinedContent : parameter number out of range");
  return myParams[static_cast<std::size_t>(theNum - 1)];
}

const Handle(Standard_Transient)& Interface_UndefinedContent::object(const Param& theParam) const
{
  static const Handle(Standard_Transient) THE_NONE;
  // For Kind_Text myIndex is an offset in myTexts, so it must not be used as a slot number; a
  // negative index means no slot.
  return theParam.myKind != Kind_Text && theParam.myIndex >= 0 ? myObjects[static_cast<std::size_t>(theParam.myIndex)]
                                                               : THE_NONE;
}

void Interface_UndefinedContent::setObject(Param&                            theParam,
                                           const Interface_ParamType         theType,
                                           const Handle(Standard_Transient)& theObject,
                                           const Kind                        theKind)
{
  // Tests the old kind before it is overwritten below, since it tells whether myIndex is a slot to
  // reuse. A text at offset 12, with 3 objects stored, moves to new slot 3; its characters stay
  // unused in myTexts.
  if (theParam.myKind == Kind_Text || theParam.myIndex < 0)
  {
    theParam.myIndex = static_cast<Standard_Integer>(myObjects.size());
    myObjects.push_back(theObject);
  }
  else
    myObjects[static_cast<std::size_t>(theParam.myIndex)] = theObject;
  theParam.myType = static_cast<unsigned char>(theType);
  theParam.myKind = theKind;
}

void Interface_UndefinedContent::storeLiteral(Param&                    theParam,
                                              const Interface_ParamType theType,
                                              const char*               theText,
                                              const Standard_Integer    theLength)
{
  // A negative length is taken as an empty text.
  const std::size_t aLength = theLength > 0 ? static_cast<std::size_t>(theLength) : 0;
  // The 1 counts the terminator. With 10 characters stored, "ABC" goes to offset 10 and the store
  // grows to 14.
  if (myTexts.size() + aLength + 1 > static_cast<std::size_t>(INT_MAX))
  {
    // Beyond what offsets can hold: the text gets a string of its own.
    setObject(theParam, theType, new TCollection_HAsciiString(std::string(theText, aLength).c_str()), Kind_String);
    return;
  }
  // Must come before myIndex is overwritten, as the slot number is lost then.
  if (theParam.myKind != Kind_Text && theParam.myIndex >= 0)
    myObjects[static_cast<std::size_t>(theParam.myIndex)].Nullify(); // its object slot is not used again
  theParam.myIndex = static_cast<Standard_Integer>(myTexts.size());
  theParam.myType  = static_cast<unsigned char>(theType);
  theParam.myKind  = Kind_Text;
  myTexts.append(theText, aLength);
  // The terminator is how value finds the end of the text, so a text holding a null character is
  // read back only up to it.
  myTexts.push_back('\0');
}

// A stored text gives a new string at each call, so changing it leaves the content as it was; a
// Kind_String parameter gives the very handle it holds, which may be null.
Handle(TCollection_HAsciiString) Interface_UndefinedContent::value(const Param& theParam) const
{
  if (theParam.myKind == Kind_Entity)
    return Handle(TCollection_HAsciiString)();
  if (theParam.myKind == Kind_Text)
    return new TCollection_HAsciiString(myTexts.data() + theParam.myIndex);
  return Handle(TCollection_HAsciiString)::DownCast(object(theParam));
}

Standard_Integer Interface_UndefinedContent::NbLiterals() const
{
  Standard_Integer aCount = 0;
  // Counts both literal kinds, Kind_Text and Kind_String.
  for (const Param& aParam : myParams)
    if (aParam.myKind != Kind_Entity)
      ++aCount;
  return aCount;
}

// Returns true for an entity. The output that does not apply, theValue for an entity or theEnt for
// a literal, is set to null, so no earlier value of the caller remains.
Standard_Boolean Interface_UndefinedContent::ParamData(const Standard_Integer            theNum,
                                                       Interface_ParamType&              theType,
                                                       Handle(Standard_Transient)&       theEnt,
                                                       Handle(TCollection_HAsciiString)& theValue) const
{
  const Param& aParam = param(theNum);
  theType             = static_cast<Interface_ParamType>(aParam.myType);
  theEnt              = aParam.myKind == Kind_Entity ? object(aParam) : Handle(Standard_Transient)();
  theValue            = value(aParam);
  return aParam.myKind == Kind_Entity;
}

Interface_ParamType Interface_UndefinedContent::ParamType(const Standard_Integer theNum) const
{
  return static_cast<Interface_ParamType>(param(theNum).myType);
}

Standard_Boolean Interface_UndefinedContent::IsParamEntity(const Standard_Integer theNum) const
{
  return param(theNum).myKind == Kind_Entity;
}

Handle(Standard_Transient) Interface_UndefinedContent::ParamEntity(const Standard_Integer theNum) const
{
  const Param& aParam = param(theNum);
  // A Kind_String parameter has an object slot too, so without this test its string would be
  // returned as an entity.
  return aParam.myKind == Kind_Entity ? object(aParam) : Handle(Standard_Transient)();
}

Handle(TCollection_HAsciiString) Interface_UndefinedContent::ParamValue(const Standard_Integer theNum) const
{
  return value(param(theNum));
}

void Interface_UndefinedContent::Reservate(const Standard_Integer theNb, const Standard_Integer theNbLiterals)
{
  // This is a total, whereas the room for texts is added to what is already stored: 100 literals
  // ask for 800 more characters.
  if (theNb > 0)
    myParams.reserve(static_cast<std::size_t>(theNb));
  // Room for literals of a few characters each; longer ones grow the store.
  if (theNbLiterals > 0)
    myTexts.reserve(myTexts.size() + 8 * static_cast<std::size_t>(theNbLiterals));
}

void Interface_UndefinedContent::ReservateTexts(const Standard_Integer theNbChars)
{
  if (theNbChars > 0)
    myTexts.reserve(myTexts.size() + static_cast<std::size_t>(theNbChars));
}

// Later parameters move down by one number: after removing 2, the former 3 is 2.
void Interface_UndefinedContent::RemoveParam(const Standard_Integer theNum)
{
  const Param& aParam = param(theNum);
  // The slot is emptied to let go of the object but not erased, because erasing it would shift the
  // slots that other parameters index.
  if (aParam.myKind != Kind_Text && aParam.myIndex >= 0)
    myObjects[static_cast<std::size_t>(aParam.myIndex)].Nullify();
  myParams.erase(myParams.begin() + (theNum - 1));
}

void Interface_UndefinedContent::AddLiteral(const Interface_ParamType               theType,
                                            const Handle(TCollection_HAsciiString)& theValue)
{
  // The new parameter must not look like the owner of a slot, or setObject would overwrite an
  // object instead of adding one.
  myParams.emplace_back();
  setObject(myParams.back(), theType, theValue, Kind_String);
}

void Interface_UndefinedContent::AddLiteral(const Interface_ParamType theType,
                                            const char*               theText,
                                            const Standard_Integer    theLength)
{
  myParams.emplace_back();
  // Copies the characters, so theText need not outlive the call.
  storeLiteral(myParams.back(), theType, theText, theLength);
}

void Interface_UndefinedContent::AddEntity(const Interface_ParamType theType, const Handle(Standard_Transient)& theEnt)
{
  myParams.emplace_back();
  setObject(myParams.back(), theType, theEnt, Kind_Entity);
}

void Interface_UndefinedContent::SetLiteral(const Standard_Integer                  theNum,
                                            const Interface_ParamType               theType,
                                            const Handle(TCollection_HAsciiString)& theValue)
{
  // The handle is kept, not its text, so later changes to the string show here. Unlike the
  // additions, this raises Standard_OutOfRange for an unknown number.
  setObject(param(theNum), theType, theValue, Kind_String);
}

void Interface_UndefinedContent::SetEntity(const Standard_Integer            theNum,
                                           const Interface_ParamType         theType,
                                           const Handle(Standard_Transient)& theEnt)
{
  setObject(param(theNum), theType, theEnt, Kind_Entity);
}

void Interface_UndefinedContent::SetEntity(const Standard_Integer theNum, const Handle(Standard_Transient)& theEnt)
{
  Param& aParam = param(theNum);
  // The recorded type is passed back unchanged, even when a literal becomes an entity.
  setObject(aParam, static_cast<Interface_ParamType>(aParam.myType), theEnt, Kind_Entity);
}

Interface_EntityList Interface_UndefinedContent::EntityList() const
{
  Interface_EntityList aList;
  // Follows the parameter order; an entity held by two parameters is passed to Append twice.
  for (const Param& aParam : myParams)
    if (aParam.myKind == Kind_Entity)
      aList.Append(object(aParam));
  return aList;
}

// Replaces the whole content, or leaves it alone when theOther is null.
void Interface_UndefinedContent::GetFromAnother(const Handle(Interface_UndefinedContent)& theOther,
                                                Interface_CopyTool&                       theTC)
{
  if (theOther.IsNull())
    return;
  // Literal texts are copied into this content's own store; entities are
  // replaced by their copies.
  Interface_UndefinedContent aCopy;
  // Building aside keeps this content intact until the copy is complete, even if a transfer throws
  // or theOther is this very object.
  aCopy.myParams.reserve(theOther->myParams.size());
  aCopy.myTexts.reserve(theOther->myTexts.size());
  for (const Param& aParam : theOther->myParams)
  {
    const Interface_ParamType aType = static_cast<Interface_ParamType>(aParam.myType);
    aCopy.myParams.emplace_back();
    Param& aNew = aCopy.myParams.back();
    if (aParam.myKind == Kind_Entity)
      aCopy.setObject(aNew, aType, theTC.Transferred(theOther->object(aParam)), Kind_Entity);
    else if (aParam.myKind == Kind_Text)
    {
      const char* aText = theOther->myTexts.data() + aParam.myIndex;
      aCopy.storeLiteral(aNew, aType, aText, static_cast<Standard_Integer>(std::strlen(aText)));
    }
    else
    {
      const Handle(TCollection_HAsciiString) aValue =
        Handle(TCollection_HAsciiString)::DownCast(theOther->object(aParam));
      // A null string stays a null Kind_String, distinct from an empty text; other strings move
      // into myTexts, so the copy does not share them.
      if (aValue.IsNull())
        aCopy.setObject(aNew, aType, aValue, Kind_String);
      else
        aCopy.storeLiteral(aNew, aType, aValue->ToCString(), aValue->Length());
    }
  }
  // The three must be exchanged together, since the indices in myParams have meaning only with
  // their own stores. The former content goes away with aCopy.
  myParams.swap(aCopy.myParams);
  myObjects.swap(aCopy.myObjects);
  myTexts.swap(aCopy.myTexts);
}
