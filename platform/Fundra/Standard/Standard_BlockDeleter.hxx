// Owning pointers to blocks of the kernel's allocator: the deleter of
// std::unique_ptr, and an allocation that fails as new does.
#ifndef Standard_BlockDeleter_HeaderFile
#define Standard_BlockDeleter_HeaderFile

#include <Standard.hxx>

#include <memory>
#include <new>

struct Standard_BlockDeleter
{
  void operator()(void* theBlock) const noexcept { Standard::Free(theBlock); }

  // theSize bytes, uninitialised; std::bad_alloc when the memory is not available.
  static void* Allocate(const Standard_Size theSize)
  {
    void* aBlock = Standard::Allocate(theSize);
    if (aBlock == nullptr)
      throw std::bad_alloc();
    return aBlock;
  }

  // An owned block of items of T, which its release does not destroy.
  template <class T>
  using Block = std::unique_ptr<T[], Standard_BlockDeleter>;

  // A block of room for theNb items of T, uninitialised.
  template <class T>
  static Block<T> Make(const Standard_Size theNb)
  {
    return Block<T>(static_cast<T*>(Allocate(sizeof(T) * theNb)));
  }
};

#endif
