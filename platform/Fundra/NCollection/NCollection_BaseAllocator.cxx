#include <NCollection_BaseAllocator.hxx>

#include <Standard.hxx>
#include <Standard_OutOfMemory.hxx>

IMPLEMENT_STANDARD_RTTI(NCollection_BaseAllocator, Standard_Transient)

NCollection_BaseAllocator::~NCollection_BaseAllocator() {}

void* NCollection_BaseAllocator::Allocate(const Standard_Size theSize)
{
  void* aBlock = Standard::Allocate(theSize);
  if (aBlock == nullptr)
    Standard_OutOfMemory::Raise("NCollection_BaseAllocator::Allocate");
  return aBlock;
}

void NCollection_BaseAllocator::Free(void* theBlock)
{
  Standard::Free(theBlock);
}

const Handle_NCollection_BaseAllocator& NCollection_BaseAllocator::CommonBaseAllocator()
{
  // Deliberately never released: collections living in static objects of
  // other libraries may give their memory back after this library's own
  // statics are gone.
  static const Handle_NCollection_BaseAllocator* const THE_COMMON =
    new Handle_NCollection_BaseAllocator(new NCollection_BaseAllocator());
  return *THE_COMMON;
}
