// Helpers shared by the collection tests.
#ifndef NCollection_TestTools_HeaderFile
#define NCollection_TestTools_HeaderFile

#include <NCollection_BaseAllocator.hxx>
#include <Standard.hxx>
#include <Standard_Failure.hxx>

#include <string>

namespace NCollectionTest
{
// The message of the failure of class Exception raised by theCall;
// "<null>" for no message, "<other exception>" or "<no exception>" else.
template <class Exception, class Call> std::string messageOf(Call theCall)
{
  try
  {
    theCall();
  }
  catch (const Exception& aFailure)
  {
    return aFailure.GetMessageString() == nullptr ? "<null>" : aFailure.GetMessageString();
  }
  catch (...)
  {
    return "<other exception>";
  }
  return "<no exception>";
}

// An allocator that counts the blocks it gives and takes back.
class CountingAllocator : public NCollection_BaseAllocator
{
public:
  void* Allocate(const Standard_Size theSize) override
  {
    ++myNbAllocated;
    return Standard::Allocate(theSize);
  }

  void Free(void* theBlock) override
  {
    if (theBlock != nullptr)
      ++myNbFreed;
    Standard::Free(theBlock);
  }

  int NbAllocated() const { return myNbAllocated; }
  int NbFreed() const { return myNbFreed; }
  int NbOutstanding() const { return myNbAllocated - myNbFreed; }

private:
  int myNbAllocated = 0;
  int myNbFreed     = 0;
};
} // namespace NCollectionTest

typedef Standard_Handle<NCollectionTest::CountingAllocator> Handle_CountingAllocator;

#endif
