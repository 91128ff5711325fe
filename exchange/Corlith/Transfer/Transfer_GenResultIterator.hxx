// An iteration over results of a transfer process: for each, its binder
// (Value), the binder's result type name, and, when the iteration was made
// with the starts, the start it was bound to.  Filled by the process
// (RootResult); More/Next walk it from start to end.
#ifndef Transfer_GenResultIterator_HeaderFile
#define Transfer_GenResultIterator_HeaderFile

#include <Standard_NoSuchObject.hxx>
#include <Transfer_Binder.hxx>

#include <vector>

template <class TheStart>
class Transfer_GenResultIterator
{
public:
  explicit Transfer_GenResultIterator(const Standard_Boolean theWithStarts = Standard_False)
      : myWithStarts(theWithStarts)
  {
  }

  // Appends a result (theStart kept only for an iteration with starts).
  void Add(const Handle(Transfer_Binder)& theBinder, const TheStart& theStart)
  {
    myBinders.push_back(theBinder);
    if (myWithStarts)
      myStarts.push_back(theStart);
  }

  Standard_Integer Number() const noexcept { return static_cast<Standard_Integer>(myBinders.size()); }
  void             Start() noexcept { myCurrent = 0; }
  Standard_Boolean More() const noexcept { return myCurrent < myBinders.size(); }
  void             Next() noexcept { ++myCurrent; }

  // The current binder; Standard_NoSuchObject after the end.
  const Handle(Transfer_Binder)& Value() const
  {
    if (!More())
      Standard_NoSuchObject::Raise("Transfer_GenResultIterator : no more result");
    return myBinders[myCurrent];
  }
  Standard_Boolean HasResult() const { return !Value().IsNull() && Value()->HasResult(); }
  Standard_CString ResultTypeName() const { return Value().IsNull() ? "(void)" : Value()->ResultTypeName(); }

  Standard_Boolean HasStarting() const noexcept { return myWithStarts && More(); }
  // The start of the current result; Standard_NoSuchObject without starts.
  const TheStart& Starting() const
  {
    if (!HasStarting())
      Standard_NoSuchObject::Raise("Transfer_GenResultIterator : no start");
    return myStarts[myCurrent];
  }

private:
  std::vector<Handle(Transfer_Binder)> myBinders;
  std::vector<TheStart>                myStarts;
  std::size_t                          myCurrent = 0;
  Standard_Boolean                     myWithStarts;
};

#endif
