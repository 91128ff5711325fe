#include <Interface_ParamList.hxx>

#include <algorithm>
#include <climits>
#include <cstring>

IMPLEMENT_STANDARD_RTTI(Interface_ParamList, MMgt_TShared)

namespace
{
// The blocks of a packed list; a larger parameter gets a block of its own.
constexpr std::size_t THE_BLOCK_SIZE = 1 << 16;
// The first block of a packed list, doubled up to the size above: a short
// list takes a small block.
constexpr int         THE_NB_SMALL_BLOCKS  = 6;
constexpr std::size_t THE_FIRST_BLOCK_SIZE = THE_BLOCK_SIZE >> THE_NB_SMALL_BLOCKS;

// Moves a place past the ends of the blocks it has reached: a parameter
// that did not fit in a block starts the next one.
template <class Index>
void toNextParameter(const std::vector<std::size_t>& theUsed, Index& theBlock, Index& theOffset) noexcept
{
  while (theOffset >= theUsed[theBlock])
  {
    ++theBlock;
    theOffset = 0;
  }
}
} // namespace

Interface_ParamList::Interface_ParamList(const Standard_Integer theReserve)
{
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
  myBlocks.clear();
  myBlockUsed.clear();
  myBlockSize.clear();
  myBlocksFreed = 0;
  myPageStarts.clear();
  myLastPlace = Place{0, 0};
  dropCursors();
}

void Interface_ParamList::SetPacked()
{
  if (myLength == 0)
    myIsPacked = Standard_True;
}

void Interface_ParamList::ReleaseTo(const Standard_Integer theIndex)
{
  const Standard_Integer aLast  = std::min(theIndex, myLength);
  const std::size_t      aPages = static_cast<std::size_t>(aLast > 0 ? aLast >> THE_PAGE_SHIFT : 0);
  for (std::size_t aPage = static_cast<std::size_t>(myReleased >> THE_PAGE_SHIFT); aPage < aPages; ++aPage)
    myPages[aPage].reset();
  myReleased = std::max(myReleased, static_cast<Standard_Integer>(aPages << THE_PAGE_SHIFT));
  if (myBlocks.empty())
    return;
  // The blocks before the first parameter of the first page kept are read no
  // more; the last block stays, it receives the next parameters.
  const std::size_t aKept = aPages < myPageStarts.size() ? myPageStarts[aPages].myBlock : myBlocks.size() - 1;
  for (; myBlocksFreed < aKept; ++myBlocksFreed)
    myBlocks[myBlocksFreed].reset();
  if (myCursor.myRank != THE_NO_CURSOR && myCursor.myBlock < myBlocksFreed)
    myCursor.myRank = THE_NO_CURSOR;
  if (myMark.myRank != THE_NO_CURSOR && myMark.myBlock < myBlocksFreed)
    myMark.myRank = THE_NO_CURSOR;
}

Interface_ParamList::Place Interface_ParamList::place(const std::size_t theSize, const std::size_t theBlockSize)
{
  if (myBlocks.empty() || myBlockUsed.back() + theSize > myBlockSize.back())
  {
    const std::size_t aSize = std::max(theBlockSize, theSize);
    myBlocks.push_back(Standard_BlockDeleter::Make<char>(aSize));
    myBlockUsed.push_back(0);
    myBlockSize.push_back(aSize);
  }
  const Place aPlace{static_cast<std::uint32_t>(myBlocks.size() - 1), static_cast<std::uint32_t>(myBlockUsed.back())};
  myBlockUsed.back() += theSize;
  return aPlace;
}

Standard_Integer Interface_ParamList::appendPacked(const char*               theValue,
                                                   const Standard_Integer    theLength,
                                                   const Interface_ParamType theType,
                                                   const Standard_Integer    theNument)
{
  const Standard_Integer aLength = theValue != nullptr && theLength > 0 ? theLength : 0;
  const std::size_t      aSize   = headSize(aLength, theNument) + static_cast<std::size_t>(aLength) + 1;
  const unsigned         aRank   = static_cast<unsigned>(myLength);
  const std::size_t aBlockSize =
    myBlocks.size() < THE_NB_SMALL_BLOCKS ? THE_FIRST_BLOCK_SIZE << myBlocks.size() : THE_BLOCK_SIZE;
  myLastPlace = place(aSize, aBlockSize);
  char* aText = writeHead(myBlocks[myLastPlace.myBlock].get() + myLastPlace.myOffset, theType, theNument, aLength);
  CopyShort(aText, theValue, static_cast<std::size_t>(aLength));
  aText[aLength] = '\0';

  if ((aRank & (THE_PAGE_SIZE - 1)) == 0)
  {
    myPages.emplace_back();
    myPageStarts.push_back(myLastPlace);
  }
  ++myLength;
  // A page already made gets the parameter too.
  const std::unique_ptr<Interface_FileParameter[]>& aPage = myPages[aRank >> THE_PAGE_SHIFT];
  if (aPage)
  {
    Interface_FileParameter& aParam = aPage[aRank & (THE_PAGE_SIZE - 1)];
    aParam.Init(aLength > 0 ? theValue : "", aLength, theType);
    aParam.SetEntityNumber(theNument);
  }
  return myLength;
}

void Interface_ParamList::AppendToLast(const char* theText, const Standard_Integer theLength)
{
  if (myLength <= myReleased || theLength <= 0)
    return;
  const unsigned                                    aRank = static_cast<unsigned>(myLength - 1);
  const std::unique_ptr<Interface_FileParameter[]>& aPage = myPages[aRank >> THE_PAGE_SHIFT];
  if (aPage)
    aPage[aRank & (THE_PAGE_SIZE - 1)].Append(theText, theLength);
  if (!myIsPacked)
    return;
  if (myCursor.myRank == aRank || myMark.myRank == aRank)
    dropCursors(); // the parameter changes and may move

  // The last parameter ends the last block: it grows in place when the
  // block has room, else it moves to a new block of twice its size, so that
  // a text appended a little at a time costs linear time.
  char*           aStart = myBlocks[myLastPlace.myBlock].get() + myLastPlace.myOffset;
  const ParamView aParam = decode(aStart);
  if (theLength > INT_MAX - 16 - aParam.myLength)
    return;
  const Standard_Integer aLength = aParam.myLength + theLength;
  const std::size_t      aHead   = headSize(aLength, aParam.myNument);
  const std::size_t      aSize   = aHead + static_cast<std::size_t>(aLength) + 1;
  if (myLastPlace.myOffset + aSize <= myBlockSize[myLastPlace.myBlock])
  {
    std::memmove(aStart + aHead, aParam.myText, static_cast<std::size_t>(aParam.myLength));
    writeHead(aStart, aParam.myType, aParam.myNument, aLength);
    std::memcpy(aStart + aHead + aParam.myLength, theText, static_cast<std::size_t>(theLength));
    aStart[aHead + static_cast<std::size_t>(aLength)] = '\0';
    myBlockUsed[myLastPlace.myBlock] = myLastPlace.myOffset + aSize;
    return;
  }
  const Place anOld = myLastPlace;
  myBlockUsed[anOld.myBlock] = anOld.myOffset;
  myLastPlace                = place(aSize, 2 * aSize);
  char* aText = writeHead(myBlocks[myLastPlace.myBlock].get(), aParam.myType, aParam.myNument, aLength);
  std::memcpy(aText, aParam.myText, static_cast<std::size_t>(aParam.myLength));
  std::memcpy(aText + aParam.myLength, theText, static_cast<std::size_t>(theLength));
  aText[aLength] = '\0';
  if (anOld.myOffset == 0)
    myBlocks[anOld.myBlock].reset(); // it held that parameter alone
  if ((aRank & (THE_PAGE_SIZE - 1)) == 0)
    myPageStarts.back() = myLastPlace;
}

void Interface_ParamList::makePage(const unsigned thePage) const
{
  if (!myIsPacked || thePage >= myPageStarts.size())
    Standard_OutOfRange::Raise("Interface_ParamList : index out of range");
  std::unique_ptr<Interface_FileParameter[]> aPage(new Interface_FileParameter[THE_PAGE_SIZE]);
  const unsigned aFirst = thePage << THE_PAGE_SHIFT;
  const unsigned aNb    = std::min<unsigned>(THE_PAGE_SIZE, static_cast<unsigned>(myLength) - aFirst);
  std::size_t    aBlock = myPageStarts[thePage].myBlock;
  std::size_t    aPos   = myPageStarts[thePage].myOffset;
  for (unsigned i = 0; i < aNb; ++i)
  {
    toNextParameter(myBlockUsed, aBlock, aPos);
    ParamView           aParam;
    const std::uint32_t aSize = decode(myBlocks[aBlock].get() + aPos, aParam);
    aPage[i].Init(aParam.myText, aParam.myLength, aParam.myType);
    aPage[i].SetEntityNumber(aParam.myNument);
    aPos += aSize;
  }
  myPages[thePage] = std::move(aPage);
  // The page's objects are read from now on, and may change.
  dropCursors();
}

Interface_ParamList::ParamView Interface_ParamList::packedView(const unsigned theRank) const
{
  const unsigned aPage = theRank >> THE_PAGE_SHIFT;
  if (!myIsPacked || aPage >= myPageStarts.size())
    Standard_OutOfRange::Raise("Interface_ParamList : index out of range");
  if (myMark.myRank == theRank)
  {
    myCursor = myMark;
    return myCursor.myView;
  }
  // From the nearest before it of the first parameter of its page, the
  // parameter read last and the one marked.
  unsigned      aRank   = aPage << THE_PAGE_SHIFT;
  std::uint32_t aBlock  = myPageStarts[aPage].myBlock;
  std::uint32_t anOffset = myPageStarts[aPage].myOffset;
  for (const Cursor* aFrom : {&myCursor, &myMark})
  {
    if (aFrom->myRank != THE_NO_CURSOR && aFrom->myRank <= theRank && aFrom->myRank >= aRank)
    {
      aRank    = aFrom->myRank;
      aBlock   = aFrom->myBlock;
      anOffset = aFrom->myOffset;
    }
  }
  for (;;)
  {
    toNextParameter(myBlockUsed, aBlock, anOffset);
    if (aRank == theRank)
      break;
    ParamView aView;
    anOffset += decode(myBlocks[aBlock].get() + anOffset, aView);
    ++aRank;
  }
  setCursor(theRank, aBlock, anOffset);
  return myCursor.myView;
}

void Interface_ParamList::Views(const Standard_Integer theFirst, const Standard_Integer theNb, ParamView* theViews) const
{
  if (theNb <= 0)
    return;
  check(theFirst);
  check(theFirst + theNb - 1);
  const unsigned anEnd = static_cast<unsigned>(theFirst - 1 + theNb);
  for (unsigned aRank = static_cast<unsigned>(theFirst - 1); aRank < anEnd;)
  {
    // The parameters of one page at a time: from its objects when they are
    // made, else stepping through the packed storage.
    const unsigned                                    aPageEnd = std::min(((aRank >> THE_PAGE_SHIFT) + 1) << THE_PAGE_SHIFT, anEnd);
    const std::unique_ptr<Interface_FileParameter[]>& aPage    = myPages[aRank >> THE_PAGE_SHIFT];
    if (aPage)
    {
      for (; aRank < aPageEnd; ++aRank, ++theViews)
      {
        const Interface_FileParameter& aParam = aPage[aRank & (THE_PAGE_SIZE - 1)];
        *theViews = ParamView{aParam.CValue(), aParam.Length(), aParam.ParamType(), aParam.EntityNumber()};
      }
      continue;
    }
    *theViews++ = View(static_cast<Standard_Integer>(aRank) + 1);
    std::uint32_t aBlock  = myCursor.myBlock;
    std::uint32_t anAt    = myCursor.myOffset;
    std::uint32_t aNext   = myCursor.myNext;
    unsigned      aLast   = aRank++;
    for (; aRank < aPageEnd; ++aRank, ++theViews)
    {
      toNextParameter(myBlockUsed, aBlock, aNext);
      anAt = aNext;
      aNext += decode(myBlocks[aBlock].get() + anAt, *theViews);
      aLast = aRank;
    }
    if (aLast != myCursor.myRank)
      setCursor(aLast, aBlock, anAt);
  }
}

void Interface_ParamList::SetMark(const Standard_Integer theIndex) const
{
  if (!myIsPacked || theIndex <= myReleased || theIndex > myLength || myPages[static_cast<unsigned>(theIndex - 1) >> THE_PAGE_SHIFT])
    return;
  packedView(static_cast<unsigned>(theIndex - 1));
  myMark = myCursor;
}
