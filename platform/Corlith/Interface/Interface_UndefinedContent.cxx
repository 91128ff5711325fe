#include <Interface_UndefinedContent.hxx>

#include <Interface_CopyTool.hxx>
#include <Standard_OutOfRange.hxx>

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
  theEnt              = aParam.myEntity;
  theValue            = aParam.myValue;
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
  return param(theNum).myEntity;
}

Handle(TCollection_HAsciiString) Interface_UndefinedContent::ParamValue(const Standard_Integer theNum) const
{
  return param(theNum).myValue;
}

void Interface_UndefinedContent::Reservate(const Standard_Integer theNb, const Standard_Integer)
{
  if (theNb > 0)
    myParams.reserve(static_cast<std::size_t>(theNb));
}

void Interface_UndefinedContent::RemoveParam(const Standard_Integer theNum)
{
  param(theNum);
  myParams.erase(myParams.begin() + (theNum - 1));
}

void Interface_UndefinedContent::AddLiteral(const Interface_ParamType               theType,
                                            const Handle(TCollection_HAsciiString)& theValue)
{
  myParams.push_back({theType, theValue, Handle(Standard_Transient)(), Standard_False});
}

void Interface_UndefinedContent::AddEntity(const Interface_ParamType theType, const Handle(Standard_Transient)& theEnt)
{
  myParams.push_back({theType, Handle(TCollection_HAsciiString)(), theEnt, Standard_True});
}

void Interface_UndefinedContent::SetLiteral(const Standard_Integer                  theNum,
                                            const Interface_ParamType               theType,
                                            const Handle(TCollection_HAsciiString)& theValue)
{
  param(theNum) = {theType, theValue, Handle(Standard_Transient)(), Standard_False};
}

void Interface_UndefinedContent::SetEntity(const Standard_Integer            theNum,
                                           const Interface_ParamType         theType,
                                           const Handle(Standard_Transient)& theEnt)
{
  param(theNum) = {theType, Handle(TCollection_HAsciiString)(), theEnt, Standard_True};
}

void Interface_UndefinedContent::SetEntity(const Standard_Integer theNum, const Handle(Standard_Transient)& theEnt)
{
  Param& aParam = param(theNum);
  aParam        = {aParam.myType, Handle(TCollection_HAsciiString)(), theEnt, Standard_True};
}

Interface_EntityList Interface_UndefinedContent::EntityList() const
{
  Interface_EntityList aList;
  for (const Param& aParam : myParams)
    if (aParam.myIsEntity)
      aList.Append(aParam.myEntity);
  return aList;
}

void Interface_UndefinedContent::GetFromAnother(const Handle(Interface_UndefinedContent)& theOther,
                                                Interface_CopyTool&                       theTC)
{
  if (theOther.IsNull())
    return;
  std::vector<Param> aParams;
  aParams.reserve(theOther->myParams.size());
  for (const Param& aParam : theOther->myParams)
  {
    if (aParam.myIsEntity)
      aParams.push_back({aParam.myType, Handle(TCollection_HAsciiString)(), theTC.Transferred(aParam.myEntity),
                         Standard_True});
    else
      aParams.push_back({aParam.myType,
                         aParam.myValue.IsNull() ? aParam.myValue : new TCollection_HAsciiString(aParam.myValue->String()),
                         Handle(Standard_Transient)(), Standard_False});
  }
  myParams.swap(aParams);
}
