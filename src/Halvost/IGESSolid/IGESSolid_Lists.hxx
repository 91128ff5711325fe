// The rules on the parallel lists of the constructive solid entities: a
// null list is an empty one, two lists given together start at 1 and have
// one length, and an index outside a list (also an empty one) raises.
#ifndef IGESSolid_Lists_HeaderFile
#define IGESSolid_Lists_HeaderFile

#include <Standard_DimensionError.hxx>
#include <Standard_Handle.hxx>
#include <Standard_OutOfRange.hxx>

class IGESSolid_Lists
{
public:
  // The length of theList, 0 when it is null.
  template <class TheHArray>
  static Standard_Integer Length(const Standard_Handle<TheHArray>& theList) noexcept
  {
    return theList.IsNull() ? 0 : theList->Length();
  }

  // Raises Standard_DimensionError with theWhat unless both lists are null,
  // or both start at 1 with one length.
  template <class TheA, class TheB>
  static void
  CheckParallel(const Standard_Handle<TheA>& theA, const Standard_Handle<TheB>& theB, const Standard_CString theWhat)
  {
    if (theA.IsNull() && theB.IsNull())
      return;
    if (theA.IsNull() || theB.IsNull() || theA->Lower() != 1 || theB->Lower() != 1 || theA->Length() != theB->Length())
      throw Standard_DimensionError(theWhat);
  }

  // Element theIndex (from 1) of theList; Standard_OutOfRange outside it.
  template <class TheHArray>
  static auto Item(const Standard_Handle<TheHArray>& theList, const Standard_Integer theIndex)
    -> decltype(theList->Value(theIndex))
  {
    if (theList.IsNull())
      throw Standard_OutOfRange();
    return theList->Value(theIndex);
  }
};

#endif
