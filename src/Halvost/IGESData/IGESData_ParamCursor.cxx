/*
 * Works out which parameters a read covers and which part of each item it takes. The constructors
 * fix the start, the count, the item size and the limit, with the whole item as term. SetTerm then
 * moves the term along the item, each call starting where the one before ended, so the order of
 * the calls matters.
 */
#include <IGESData_ParamCursor.hxx>

#include <Interface_InterfaceError.hxx>

#include <climits>

// The limit is the number after the parameter; at INT_MAX it stays there, as adding one would
// overflow.
IGESData_ParamCursor::IGESData_ParamCursor(const Standard_Integer theNum)
    : myStart(theNum),
      myLimit(theNum < INT_MAX ? theNum + 1 : INT_MAX),
      myCount(1),
      myISize(1),
      myOffset(0),
      myTSize(1),
      myAdvance(Standard_True),
      myTermSet(Standard_False)
{
}

IGESData_ParamCursor::IGESData_ParamCursor(const Standard_Integer theNum,
                                           const Standard_Integer theNb,
                                           const Standard_Integer theSize)
    : myStart(theNum),
      myLimit(theNum),
      myCount(theNb),
      myISize(theSize),
      myOffset(0),
      myTSize(theSize),
      myAdvance(Standard_True),
      myTermSet(Standard_False)
{
  // Counts come from files: the limit must not wrap around.
  const long long aLimit = static_cast<long long>(theNum) + static_cast<long long>(theNb) * theSize;
  // The limit is one past the last parameter: 4 items of 3 from number 5 take 5 to 16 and give 17.
  myLimit = aLimit > INT_MAX ? INT_MAX : (aLimit < INT_MIN ? INT_MIN : static_cast<Standard_Integer>(aLimit));
}

void IGESData_ParamCursor::SetTerm(const Standard_Integer theSize, const Standard_Boolean theAutoAdvance)
{
  // In an item of 6, terms of 3, 2 and 1 get the offsets 0, 3 and 5; a further term would start at
  // 6 and raise.
  const Standard_Integer anOffset = myTermSet ? myOffset + myTSize : 0;
  // Tested before a field is changed, so a refused term leaves the cursor as it was.
  if (theSize < 1 || static_cast<long long>(anOffset) + theSize > myISize)
    Interface_InterfaceError::Raise("IGESDAta ParamCursor : required Term size overpass whole Item size");
  myOffset  = anOffset;
  myTSize   = theSize;
  myTermSet = Standard_True;
  // In an item of 3, SetXY(true) clears the flag since 0 + 2 is not 3; SetOne(true) after it sets
  // the flag, as 2 + 1 is 3.
  myAdvance = theAutoAdvance && myOffset + myTSize == myISize;
}
