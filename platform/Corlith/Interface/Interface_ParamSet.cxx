/*
 * Builds parameters from C strings into one shared list, and hands out that list or a copied range
 * of it.
 */
#include <Interface_ParamSet.hxx>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

IMPLEMENT_STANDARD_RTTI(Interface_ParamSet, MMgt_TShared)

Interface_ParamSet::Interface_ParamSet(const Standard_Integer theReserve)
    : myList(new Interface_ParamList(theReserve))
{
}

Standard_Integer Interface_ParamSet::Append(const Standard_CString    theValue,
                                            const Standard_Integer    theLength,
                                            const Interface_ParamType theType,
                                            const Standard_Integer    theNument)
{
  Interface_FileParameter aParam;
  // A null text becomes an empty one, and a negative length means the whole string.
  if (theValue == nullptr)
    aParam.Init("", theType);
  else if (theLength < 0)
    aParam.Init(theValue, theType);
  else
  {
    // The length is capped by the terminator, which theValue therefore needs: "ABC" with length 10
    // gives 3 characters, with length 2 "AB".
    const std::size_t aLength = std::min<std::size_t>(static_cast<std::size_t>(theLength), std::strlen(theValue));
    aParam.Init(TCollection_AsciiString(std::string(theValue, aLength).c_str()), theType);
  }
  aParam.SetEntityNumber(theNument);
  return myList->Append(std::move(aParam));
}

Handle(Interface_ParamList) Interface_ParamSet::Params(const Standard_Integer theNum,
                                                       const Standard_Integer theNb) const
{
  // 0, 0 gives the list itself, so changes made through it are seen here.
  if (theNum == 0 && theNb == 0)
    return myList;
  // A count of 0 is accepted up to one past the end: 4, 0 on 3 parameters gives an empty list.
  if (theNum < 1 || theNb < 0 || theNum + theNb - 1 > myList->Length())
    Standard_OutOfRange::Raise("Interface_ParamSet : Params out of range");
  Handle(Interface_ParamList) aList = new Interface_ParamList(theNb);
  for (Standard_Integer i = 0; i < theNb; ++i)
    aList->Append(myList->Value(theNum + i));
  return aList;
}
