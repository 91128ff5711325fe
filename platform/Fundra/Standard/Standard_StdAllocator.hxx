// An allocator of the standard containers over the kernel's allocator.
//
// A working array that an algorithm builds and drops on every call (the
// samples of a surface, the normals of a polyhedron, the start points of a
// search) takes its block from the kernel's pool, which keeps it warm for
// the next call.  From the C library such arrays would leave the top of its
// heap free at the end of each call, which it gives back to the system, and
// the next call would fault the pages in again.  A block that cannot be had
// raises std::bad_alloc, as the default allocator does.
#ifndef Standard_StdAllocator_HeaderFile
#define Standard_StdAllocator_HeaderFile

#include <Standard_BlockDeleter.hxx>

#include <cstddef>
#include <limits>
#include <new>
#include <vector>

template <class T>
class Standard_StdAllocator
{
public:
  typedef T value_type;

  Standard_StdAllocator() noexcept = default;
  template <class U>
  Standard_StdAllocator(const Standard_StdAllocator<U>&) noexcept
  {
  }

  T* allocate(const std::size_t theNb)
  {
    if (theNb > std::numeric_limits<std::size_t>::max() / sizeof(T))
      throw std::bad_array_new_length();
    return static_cast<T*>(Standard_BlockDeleter::Allocate(theNb * sizeof(T)));
  }

  void deallocate(T* const theBlock, const std::size_t) noexcept { Standard::Free(theBlock); }

  template <class U>
  bool operator==(const Standard_StdAllocator<U>&) const noexcept
  {
    return true;
  }
  template <class U>
  bool operator!=(const Standard_StdAllocator<U>&) const noexcept
  {
    return false;
  }
};

// A vector whose items lie in a block of the kernel's allocator.
template <class T>
using Standard_Vector = std::vector<T, Standard_StdAllocator<T>>;

#endif
