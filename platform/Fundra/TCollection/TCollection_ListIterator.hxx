// Iterator over a TCollection_List: the current node (none when the walk is
// over) and the node before it (none at the head).  The list's Remove,
// InsertBefore and InsertAfter work at an iterator's position.  After the
// list changes other than through the iterator, the iterator is not used.
//
// Next and Value without a current node raise Standard_NoMoreObject and
// Standard_NoSuchObject with "TCollection_ListIteratorOfList".
#ifndef TCollection_ListIterator_HeaderFile
#define TCollection_ListIterator_HeaderFile

#include <TCollection_ListNode.hxx>

#include <Standard_NoMoreObject.hxx>
#include <Standard_NoSuchObject.hxx>

template <class Item, class Node> class TCollection_List;

template <class Item, class Node>
class TCollection_ListIterator
{
  friend class TCollection_List<Item, Node>;

public:
  DEFINE_STANDARD_ALLOC

  TCollection_ListIterator() noexcept : myCurrent(nullptr), myPrevious(nullptr) {}

  TCollection_ListIterator(const TCollection_List<Item, Node>& theList) noexcept
      : myCurrent(theList.myFirst), myPrevious(nullptr)
  {
  }

  void Initialize(const TCollection_List<Item, Node>& theList) noexcept
  {
    myCurrent  = theList.myFirst;
    myPrevious = nullptr;
  }

  Standard_Boolean More() const noexcept { return myCurrent != nullptr; }

  void Next()
  {
    if (myCurrent == nullptr)
      Standard_NoMoreObject::Raise("TCollection_ListIteratorOfList");
    myPrevious = myCurrent;
    myCurrent  = static_cast<Node*>(myCurrent->Next());
  }

  Item& Value() const
  {
    if (myCurrent == nullptr)
      Standard_NoSuchObject::Raise("TCollection_ListIteratorOfList");
    return myCurrent->Value();
  }

protected:
  Node* myCurrent;
  Node* myPrevious;
};

#endif
