/*
 * Sizes, fills, empties and releases a list stored in pages of 256 parameters.
 */
#include <Interface_ParamList.hxx>

#include <algorithm>

IMPLEMENT_STANDARD_RTTI(Interface_ParamList, MMgt_TShared)

Interface_ParamList::Interface_ParamList(const Standard_Integer theReserve)
{
  // Reserves page pointers, not parameters: 600 gives 600 / 256 + 1 = 3.
  if (theReserve > 0)
    myPages.reserve(static_cast<std::size_t>(theReserve / THE_PAGE_SIZE + 1));
}

void Interface_ParamList::SetValue(const Standard_Integer theIndex, const Interface_FileParameter& theParam)
{
  if (theIndex < 1)
    Standard_OutOfRange::Raise("Interface_ParamList : index out of range");
  while (Length() < theIndex)
    grow();
  at(theIndex) = theParam;
}

void Interface_ParamList::Clear()
{
  myPages.clear();
  myLength   = 0;
  myReleased = 0;
}

void Interface_ParamList::ReleaseTo(const Standard_Integer theIndex)
{
  // Whole pages alone are freed: ReleaseTo(600) on a longer list frees pages 0 and 1 and sets
  // myReleased to 512, so 513 to 600 stay readable.
  const Standard_Integer aLast  = std::min(theIndex, myLength);
  const std::size_t      aPages = static_cast<std::size_t>(aLast > 0 ? aLast >> THE_PAGE_SHIFT : 0);
  for (std::size_t aPage = static_cast<std::size_t>(myReleased >> THE_PAGE_SHIFT); aPage < aPages; ++aPage)
    myPages[aPage].reset();
  myReleased = std::max(myReleased, static_cast<Standard_Integer>(aPages << THE_PAGE_SHIFT));
}
