/*
 * Serves requests by moving myPosition forward through the block at the head of a linked list, and
 * takes fresh memory from Standard::Allocate only when the rest of that block is too short. While
 * myPosition is not null, myFirst is the regular block being cut; Allocate keeps this true and
 * Reset relies on it. The destructor and Reset free blocks without running destructors of objects
 * placed in them.
 */
#include <NCollection_IncAllocator.hxx>

#include <Standard.hxx>
#include <Standard_OutOfMemory.hxx>

#include <cstddef>

IMPLEMENT_STANDARD_RTTI(NCollection_IncAllocator, NCollection_BaseAllocator)

namespace
{
const Standard_Size THE_ALIGN = alignof(std::max_align_t);

Standard_Size alignUp(const Standard_Size theSize) noexcept
{
  // The mask works because an alignment is a power of two: with 16, a size of 20 gives 35 and then
  // 32.
  return (theSize + THE_ALIGN - 1) & ~(THE_ALIGN - 1);
}

// Room kept in front of the data of every block for its link.
const Standard_Size THE_HEADER = (sizeof(void*) + THE_ALIGN - 1) & ~(THE_ALIGN - 1);

const Standard_Size THE_MIN_BLOCK = 256;
} // namespace

NCollection_IncAllocator::NCollection_IncAllocator(const Standard_Size theBlockSize)
    : myBlockSize(alignUp(theBlockSize < THE_MIN_BLOCK ? THE_MIN_BLOCK : theBlockSize)),
      myFirst(nullptr),
      myPosition(nullptr),
      myEnd(nullptr)
{
}

NCollection_IncAllocator::~NCollection_IncAllocator()
{
  while (myFirst != nullptr)
  {
    Block* aNext = myFirst->Next;
    Standard::Free(myFirst);
    myFirst = aNext;
  }
}

char* NCollection_IncAllocator::dataOf(Block* theBlock) noexcept
{
  return reinterpret_cast<char*>(theBlock) + THE_HEADER;
}

NCollection_IncAllocator::Block* NCollection_IncAllocator::newBlock(const Standard_Size theDataSize)
{
  void* aMemory = Standard::Allocate(THE_HEADER + theDataSize);
  if (aMemory == nullptr)
    Standard_OutOfMemory::Raise("NCollection_IncAllocator::Allocate");
  Block* aBlock = static_cast<Block*>(aMemory);
  aBlock->Next  = nullptr;
  return aBlock;
}

void* NCollection_IncAllocator::Allocate(const Standard_Size theSize)
{
  const Standard_Size aSize = alignUp(theSize == 0 ? 1 : theSize);
  // Rounding up a size near the type's maximum wraps to a small value, which this comparison
  // catches.
  if (aSize < theSize)
    Standard_OutOfMemory::Raise("NCollection_IncAllocator::Allocate");

  if (myPosition != nullptr && static_cast<Standard_Size>(myEnd - myPosition) >= aSize)
  {
    char* aPiece = myPosition;
    myPosition += aSize;
    return aPiece;
  }

  // With 16-byte alignment the default block holds 24608 bytes, so a piece above 12304 that does
  // not fit goes here.
  if (aSize > myBlockSize / 2)
  {
    // A large piece gets a block of its own, linked behind the current one
    // so that the rest of the current block stays in use.
    Block* aBlock = newBlock(aSize);
    if (myFirst == nullptr)
      myFirst = aBlock;
    else
    {
      aBlock->Next  = myFirst->Next;
      myFirst->Next = aBlock;
    }
    return dataOf(aBlock);
  }

  Block* aBlock = newBlock(myBlockSize);
  // The new block must go in front; the unused tail of the previous one is given up.
  aBlock->Next  = myFirst;
  myFirst       = aBlock;
  myPosition    = dataOf(aBlock) + aSize;
  myEnd         = dataOf(aBlock) + myBlockSize;
  return dataOf(aBlock);
}

void NCollection_IncAllocator::Reset()
{
  // Keep one regular block (the current one, when there is one) for reuse.
  Block* aKept = (myPosition != nullptr) ? myFirst : nullptr;
  // When only large pieces were made, myFirst is a block of another size, so none is kept.
  Block* aBlock = myFirst;
  while (aBlock != nullptr)
  {
    Block* aNext = aBlock->Next;
    if (aBlock != aKept)
      Standard::Free(aBlock);
    aBlock = aNext;
  }
  myFirst = aKept;
  if (aKept != nullptr)
  {
    aKept->Next = nullptr;
    myPosition  = dataOf(aKept);
    myEnd       = dataOf(aKept) + myBlockSize;
  }
  else
  {
    myPosition = nullptr;
    myEnd      = nullptr;
  }
}
