/*
 * Builds a numbered parameter list and hands out ranges of it. Append settles the text length
 * before passing the value to the list, while Params either returns that list itself or fills a
 * new one from the requested range.
 */
#include <Interface_ParamSet.hxx>

#include <algorithm>
#include <cstring>

IMPLEMENT_STANDARD_RTTI(Interface_ParamSet, MMgt_TShared)

Interface_ParamSet::Interface_ParamSet(const Standard_Integer theReserve)
    : myList(new Interface_ParamList(theReserve))
{
}

Interface_ParamSet::Interface_ParamSet(const Handle(Interface_ParamList)& theList)
    : myList(theList.IsNull() ? new Interface_ParamList() : theList)
{
}

Standard_Integer Interface_ParamSet::Append(const Standard_CString    theValue,
                                            const Standard_Integer    theLength,
                                            const Interface_ParamType theType,
                                            const Standard_Integer    theNument)
{
  if (theValue == nullptr)
    return myList->Append("", 0, theType, theNument);
  // The bounded scan stops at a terminator: "ABC" with theLength 5 gives 3, and with 2 gives 2.
  const std::size_t aLength =
    theLength < 0 ? std::strlen(theValue) : ::strnlen(theValue, static_cast<std::size_t>(theLength));
  return myList->Append(theValue, static_cast<Standard_Integer>(aLength), theType, theNument);
}

Handle(Interface_ParamList) Interface_ParamSet::Params(const Standard_Integer theNum,
                                                       const Standard_Integer theNb) const
{
  if (theNum == 0 && theNb == 0)
    return myList;
  // With four parameters, (3, 2) ends at 4 and passes, (3, 3) ends at 5 and raises, and (5, 0)
  // gives an empty list.
  if (theNum < 1 || theNb < 0 || theNum + theNb - 1 > myList->Length())
    Standard_OutOfRange::Raise("Interface_ParamSet : Params out of range");
  Handle(Interface_ParamList) aList = new Interface_ParamList(theNb);
  for (Standard_Integer i = 0; i < theNb; ++i)
    aList->Append(myList->Value(theNum + i));
  return aList;
}
