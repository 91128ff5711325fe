// Memory source of the collections.
//
// Every collection of this package takes the memory of its nodes (or item
// blocks) from an allocator held by handle.  A null handle, wherever one is
// accepted, stands for the common allocator, which hands out blocks of the
// kernel's memory manager (Standard::Allocate) and releases each one on
// Free.  Derived allocators may pool memory differently; they only have to
// give suitably aligned blocks and accept back every block they gave.
#ifndef NCollection_BaseAllocator_HeaderFile
#define NCollection_BaseAllocator_HeaderFile

#include <Standard_DefineHandle.hxx>
#include <Standard_Transient.hxx>

DEFINE_STANDARD_HANDLE(NCollection_BaseAllocator, Standard_Transient)

class NCollection_BaseAllocator : public Standard_Transient
{
public:
  // A block of at least theSize bytes, aligned for any scalar type.  Raises
  // Standard_OutOfMemory when the memory cannot be obtained.
  Standard_EXPORT virtual void* Allocate(const Standard_Size theSize);

  // Gives back a block obtained from Allocate; a null address is ignored.
  Standard_EXPORT virtual void Free(void* theBlock);

  // The allocator shared by every collection created without one.  It lives
  // as long as the process, so collections may be released at any time,
  // including during the destruction of static objects.
  Standard_EXPORT static const Handle_NCollection_BaseAllocator& CommonBaseAllocator();

  // theAllocator itself, or the common allocator when it is null.
  static const Handle_NCollection_BaseAllocator& OrCommon(const Handle_NCollection_BaseAllocator& theAllocator)
  {
    return theAllocator.IsNull() ? CommonBaseAllocator() : theAllocator;
  }

  DEFINE_STANDARD_RTTI(NCollection_BaseAllocator)

protected:
  NCollection_BaseAllocator() {}
  Standard_EXPORT ~NCollection_BaseAllocator() override;

private:
  NCollection_BaseAllocator(const NCollection_BaseAllocator&)            = delete;
  NCollection_BaseAllocator& operator=(const NCollection_BaseAllocator&) = delete;
};

#endif
