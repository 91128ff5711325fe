/*
 * Keeps one failed request size per thread, so a handler reads what its own thread recorded, and
 * builds the message from it in the caller's buffer.
 */
#include <Standard_AllocationFailure.hxx>

#include <cstdio>

namespace
{
thread_local Standard_Size theLastSize = 0;
} // namespace

Standard_Size Standard_AllocationFailure::LastSize() noexcept
{
  return theLastSize;
}

void Standard_AllocationFailure::Clear() noexcept
{
  theLastSize = 0;
}

void Standard_AllocationFailure::Record(const Standard_Size theSize) noexcept
{
  theLastSize = theSize;
}

void Standard_AllocationFailure::Text(char* const theText, const Standard_Size theCapacity) noexcept
{
  if (theText == nullptr || theCapacity == 0)
    return;
  // 0 stands for no record; after Record(4096) the text is "Out of memory: 4096 bytes asked", cut
  // to fit theCapacity.
  if (theLastSize != 0)
    std::snprintf(theText, theCapacity, "Out of memory: %zu bytes asked", static_cast<std::size_t>(theLastSize));
  else
    std::snprintf(theText, theCapacity, "Out of memory");
}
