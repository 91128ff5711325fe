#include <Interface_UndefinedContent.hxx>

#include <Interface_CopyTool.hxx>
#include <Standard_OutOfRange.hxx>

#include <climits>

IMPLEMENT_STANDARD_RTTI(Interface_UndefinedContent, MMgt_TShared)

Interface_UndefinedContent::Interface_UndefinedContent() {}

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

Interface_UndefinedContent::Param Interface_UndefinedContent::literal(const Interface_ParamType               theType,
                                                                      const Handle(TCollection_HAsciiString)& theValue)
{
  Param aParam;
  aParam.myObject = theValue;
  aParam.myType   = theType;
  return aParam;
}

Interface_UndefinedContent::Param Interface_UndefinedContent::entity(const Interface_ParamType         theType,
                                                                     const Handle(Standard_Transient)& theEnt)
{
  Param aParam;
  aParam.myObject   = theEnt;
  aParam.myType     = theType;
  aParam.myIsEntity = Standard_True;
  return aParam;
}

void Interface_UndefinedContent::storeLiteral(Param&                    theParam,
                                              const Interface_ParamType theType,
                                              const char*               theText,
                                              const Standard_Integer    theLength)
{
  const std::size_t aLength = theLength > 0 ? static_cast<std::size_t>(theLength) : 0;
  if (myTexts.size() + aLength + 1 > static_cast<std::size_t>(INT_MAX))
  {
    // Beyond what offsets can hold: the text gets a string of its own.
    theParam = literal(theType, new TCollection_HAsciiString(std::string(theText, aLength).c_str()));
    return;
  }
  theParam.myOffset = static_cast<Standard_Integer>(myTexts.size());
  theParam.myLength = static_cast<Standard_Integer>(aLength);
  theParam.myType   = theType;
  myTexts.append(theText, aLength);
  myTexts.push_back('\0');
}

Handle(TCollection_HAsciiString) Interface_UndefinedContent::value(const Param& theParam) const
{
  if (theParam.myIsEntity)
    return Handle(TCollection_HAsciiString)();
  if (theParam.myLength >= 0)
    return new TCollection_HAsciiString(myTexts.data() + theParam.myOffset);
  return Handle(TCollection_HAsciiString)::DownCast(theParam.myObject);
}

Standard_Integer Interface_UndefinedContent::NbLiterals() const
{
  Standard_Integer aCount = 0;
  for (const Param& aParam : myParams)
    if (!aParam.myIsEntity)
      ++aCount;
  return aCount;
}

Standard_Boolean Interface_UndefinedContent::ParamData(const Standard_Integer            theNum,
                                                       Interface_ParamType&              theType,
                                                       Handle(Standard_Transient)&       theEnt,
                                                       Handle(TCollection_HAsciiString)& theValue) const
{
  const Param& aParam = param(theNum);
  theType             = aParam.myType;
  theEnt              = aParam.myIsEntity ? aParam.myObject : Handle(Standard_Transient)();
  theValue            = value(aParam);
  return aParam.myIsEntity;
}

Interface_ParamType Interface_UndefinedContent::ParamType(const Standard_Integer theNum) const
{
  return param(theNum).myType;
}

Standard_Boolean Interface_UndefinedContent::IsParamEntity(const Standard_Integer theNum) const
{
  return param(theNum).myIsEntity;
}

Handle(Standard_Transient) Interface_UndefinedContent::ParamEntity(const Standard_Integer theNum) const
{
  const Param& aParam = param(theNum);
  return aParam.myIsEntity ? aParam.myObject : Handle(Standard_Transient)();
}

Handle(TCollection_HAsciiString) Interface_UndefinedContent::ParamValue(const Standard_Integer theNum) const
{
  return value(param(theNum));
}

void Interface_UndefinedContent::Reservate(const Standard_Integer theNb, const Standard_Integer theNbLiterals)
{
  if (theNb > 0)
    myParams.reserve(static_cast<std::size_t>(theNb));
  // Room for literals of a few characters each; longer ones grow the store.
  if (theNbLiterals > 0)
    myTexts.reserve(myTexts.size() + 8 * static_cast<std::size_t>(theNbLiterals));
}

void Interface_UndefinedContent::RemoveParam(const Standard_Integer theNum)
{
  param(theNum);
  myParams.erase(myParams.begin() + (theNum - 1));
}

void Interface_UndefinedContent::AddLiteral(const Interface_ParamType               theType,
                                            const Handle(TCollection_HAsciiString)& theValue)
{
  myParams.push_back(literal(theType, theValue));
}

void Interface_UndefinedContent::AddLiteral(const Interface_ParamType theType,
                                            const char*               theText,
                                            const Standard_Integer    theLength)
{
  myParams.emplace_back();
  storeLiteral(myParams.back(), theType, theText, theLength);
}

void Interface_UndefinedContent::AddEntity(const Interface_ParamType theType, const Handle(Standard_Transient)& theEnt)
{
  myParams.push_back(entity(theType, theEnt));
}

void Interface_UndefinedContent::SetLiteral(const Standard_Integer                  theNum,
                                            const Interface_ParamType               theType,
                                            const Handle(TCollection_HAsciiString)& theValue)
{
  param(theNum) = literal(theType, theValue);
}

void Interface_UndefinedContent::SetEntity(const Standard_Integer            theNum,
                                           const Interface_ParamType         theType,
                                           const Handle(Standard_Transient)& theEnt)
{
  param(theNum) = entity(theType, theEnt);
}

void Interface_UndefinedContent::SetEntity(const Standard_Integer theNum, const Handle(Standard_Transient)& theEnt)
{
  Param& aParam = param(theNum);
  aParam        = entity(aParam.myType, theEnt);
}

Interface_EntityList Interface_UndefinedContent::EntityList() const
{
  Interface_EntityList aList;
  for (const Param& aParam : myParams)
    if (aParam.myIsEntity)
      aList.Append(aParam.myObject);
  return aList;
}

void Interface_UndefinedContent::GetFromAnother(const Handle(Interface_UndefinedContent)& theOther,
                                                Interface_CopyTool&                       theTC)
{
  if (theOther.IsNull())
    return;
  // Literal texts are copied into this content's own store.
  std::vector<Param> aParams;
  std::string        aTexts;
  const std::string* aFrom = &theOther->myTexts;
  if (theOther.get() == this)
  {
    aTexts = myTexts;
    aFrom  = &aTexts;
  }
  aParams.reserve(theOther->myParams.size());
  myTexts.clear();
  for (const Param& aParam : theOther->myParams)
  {
    if (aParam.myIsEntity)
      aParams.push_back(entity(aParam.myType, theTC.Transferred(aParam.myObject)));
    else if (aParam.myLength >= 0)
    {
      aParams.emplace_back();
      storeLiteral(aParams.back(), aParam.myType, aFrom->data() + aParam.myOffset, aParam.myLength);
    }
    else
    {
      const Handle(TCollection_HAsciiString) aValue = Handle(TCollection_HAsciiString)::DownCast(aParam.myObject);
      aParams.emplace_back();
      if (aValue.IsNull())
        aParams.back() = literal(aParam.myType, aValue);
      else
        storeLiteral(aParams.back(), aParam.myType, aValue->ToCString(), aValue->Length());
    }
  }
  myParams.swap(aParams);
}
