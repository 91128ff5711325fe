// The item blocks of the kernel's arrays.
//
// Items of a trivially copyable type (numbers, points, vectors) lie in a
// block of the kernel's allocator, which keeps even large blocks warm from
// one release to the next request, so that arrays made and dropped again
// and again cost no fresh pages.  They are default-initialised as by
// new[] (scalars keep no value, a class's default constructor runs) and,
// being trivially destructible, need no destruction.  Items of other types
// are made and destroyed by new[] and delete[].  A block that cannot be
// had raises std::bad_alloc, as new[] does.
#ifndef Standard_ArrayStorage_HeaderFile
#define Standard_ArrayStorage_HeaderFile

#include <Standard.hxx>

#include <cstdint>
#include <new>
#include <type_traits>

struct Standard_ArrayStorage
{
  // Whether items of T lie in a block of the kernel's allocator.
  template <class T>
  static constexpr bool InKernelBlock = std::is_trivially_copyable<T>::value;

  // theNb default-initialised items (theNb > 0).
  template <class T>
  static T* Create(const Standard_Size theNb)
  {
    if constexpr (InKernelBlock<T>)
    {
      if (theNb > SIZE_MAX / sizeof(T))
        throw std::bad_array_new_length();
      T* const anItems = static_cast<T*>(Standard::Allocate(sizeof(T) * theNb));
      if (anItems == nullptr)
        throw std::bad_alloc();
      if constexpr (!std::is_trivially_default_constructible<T>::value)
      {
        if constexpr (std::is_nothrow_default_constructible<T>::value)
          for (Standard_Size i = 0; i < theNb; ++i)
            ::new (static_cast<void*>(anItems + i)) T;
        else
        {
          try
          {
            for (Standard_Size i = 0; i < theNb; ++i)
              ::new (static_cast<void*>(anItems + i)) T;
          }
          catch (...)
          {
            Standard::Free(anItems);
            throw;
          }
        }
      }
      return anItems;
    }
    else
      return new T[theNb];
  }

  // Releases items given by Create; null is ignored.
  template <class T>
  static void Release(T* const theItems) noexcept
  {
    if constexpr (InKernelBlock<T>)
      Standard::Free(theItems);
    else
      delete[] theItems;
  }
};

#endif
