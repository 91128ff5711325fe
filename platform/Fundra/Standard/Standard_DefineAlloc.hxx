// Class-level new and delete through the kernel's allocator.
#ifndef Standard_DefineAlloc_HeaderFile
#define Standard_DefineAlloc_HeaderFile

#include <Standard.hxx>

#include <new>

// Goes in a class body, where its operators take the access in force at that point and are
// inherited by derived classes. A null block must become std::bad_alloc here: a new-expression
// does not test the result of a throwing operator new, and would construct at address null.
// Class-level operators hide the global ones, so the placement form is declared again, or building
// an object in a given place would not compile. Its matching delete runs when such a constructor
// throws, and frees nothing because the caller owns the place.
#define DEFINE_STANDARD_ALLOC                                                       \
  void* operator new(std::size_t theSize)                                           \
  {                                                                                 \
    void* aBlock = Standard::Allocate(theSize);                                     \
    if (aBlock == nullptr)                                                          \
      throw std::bad_alloc();                                                       \
    return aBlock;                                                                  \
  }                                                                                 \
  void  operator delete(void* theBlock) noexcept { Standard::Free(theBlock); }      \
  void* operator new[](std::size_t theSize)                                         \
  {                                                                                 \
    void* aBlock = Standard::Allocate(theSize);                                     \
    if (aBlock == nullptr)                                                          \
      throw std::bad_alloc();                                                       \
    return aBlock;                                                                  \
  }                                                                                 \
  void  operator delete[](void* theBlock) noexcept { Standard::Free(theBlock); }    \
  void* operator new(std::size_t, void* thePlace) noexcept { return thePlace; }     \
  void  operator delete(void*, void*) noexcept {}

#endif
