// The kernel allocator's record of the last request it could not serve,
// one per thread.
//
// Standard::Allocate and Standard::Reallocate give a null address when the
// memory is not available; the callers that make that a failure (the
// class-level new, the arrays, the collections) raise std::bad_alloc or
// Standard_OutOfMemory, which carry no size.  The size is kept here
// instead, for the handler that reports the failure: it clears the record
// before its work (Clear) and reads it in its handler (LastSize, Text).  A
// request that never came to the kernel's allocator (a standard container's)
// leaves the record as it was.
#ifndef Standard_AllocationFailure_HeaderFile
#define Standard_AllocationFailure_HeaderFile

#include <Standard_OutOfMemory.hxx>
#include <Standard_TypeDef.hxx>

#include <new>

class Standard_AllocationFailure
{
public:
  // The size asked by the last request of the calling thread that the
  // allocator could not serve, 0 when none failed since the thread began or
  // since Clear.
  Standard_EXPORT static Standard_Size LastSize() noexcept;

  Standard_EXPORT static void Clear() noexcept;

  // Records a request of theSize bytes that could not be served.
  Standard_EXPORT static void Record(const Standard_Size theSize) noexcept;

  // Writes into theText (theCapacity bytes, always ended) the message of a
  // failure for want of memory: "Out of memory: N bytes asked" with N the
  // last size, or "Out of memory" when none is recorded.  Takes no memory.
  Standard_EXPORT static void Text(char* theText, const Standard_Size theCapacity) noexcept;

  // Runs theBody with the record cleared and gives its result.  When it
  // runs out of memory (std::bad_alloc or Standard_OutOfMemory), gives what
  // theOnFailure returns instead, called once the handler is left (the
  // memory the body held is given back) and the record still there to read.
  template <class Body, class OnFailure>
  static auto Guard(Body&& theBody, OnFailure&& theOnFailure) -> decltype(theBody())
  {
    Clear();
    try
    {
      return theBody();
    }
    catch (const std::bad_alloc&)
    {
    }
    catch (const Standard_OutOfMemory&)
    {
    }
    return theOnFailure();
  }
};

#endif
