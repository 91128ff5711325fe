// The lists held by the application entities, any of which may be absent
// (null) when the entity has no item of that kind: their lengths, their
// items and the bounds tests of the entities' Init.
#ifndef IGESAppli_Lists_HeaderFile
#define IGESAppli_Lists_HeaderFile

#include <Standard_Handle.hxx>
#include <Standard_OutOfRange.hxx>

#include <type_traits>

class IGESAppli_Lists
{
public:
  // The length of a list, 0 when absent.
  template <class TheList>
  static Standard_Integer Length(const Standard_Handle<TheList>& theList) noexcept
  {
    return theList.IsNull() ? 0 : theList->Length();
  }

  // True when the list is present, starts at 1 and has theLength items.
  template <class TheList>
  static Standard_Boolean FromOne(const Standard_Handle<TheList>& theList, const Standard_Integer theLength)
  {
    return !theList.IsNull() && theList->Lower() == 1 && theList->Length() == theLength;
  }

  // True when the list is absent or starts at 1.
  template <class TheList>
  static Standard_Boolean NullOrFromOne(const Standard_Handle<TheList>& theList)
  {
    return theList.IsNull() || theList->Lower() == 1;
  }

  // Item theIndex; Standard_OutOfRange outside the list or for an absent one.
  template <class TheList>
  static auto Item(const Standard_Handle<TheList>& theList, const Standard_Integer theIndex)
    -> std::decay_t<decltype(theList->Value(theIndex))>
  {
    if (theList.IsNull())
      throw Standard_OutOfRange();
    return theList->Value(theIndex);
  }
};

#endif
