// Singly linked list of items held by value, with its iterator
// (TCollection_ListIterator).
//
// The list knows its first and last nodes; Extent counts the nodes by
// walking them.  The forms of Prepend, Append, InsertBefore and InsertAfter
// that take another list move its nodes without copying and leave it empty.
//
// Errors (Standard_NoSuchObject): First and Last of an empty list,
// "List:First" and "List:Last"; Remove, InsertBefore and InsertAfter at an
// iterator without a current node, "TCollection_List::Remove",
// "TCollection_List::InsertBefore" and "TCollection_List::InsertAfter".
//
// A named list is declared in one line of its header and one of its source:
//   DEFINE_LIST(TColStd_ListOfInteger, TColStd_ListNodeOfListOfInteger,
//               TColStd_ListIteratorOfListOfInteger, Standard_Integer)
//   IMPLEMENT_LIST(TColStd_ListOfInteger, TColStd_ListNodeOfListOfInteger)
// The node class is transient, with its handle class and the descriptor named
// like it (ancestors TCollection_MapNode, MMgt_TShared, Standard_Transient).
#ifndef TCollection_List_HeaderFile
#define TCollection_List_HeaderFile

#include <TCollection_ListIterator.hxx>

#include <cstddef>
#include <iterator>
#include <type_traits>

template <class Item, class Node>
class TCollection_List
{
  friend class TCollection_ListIterator<Item, Node>;

public:
  DEFINE_STANDARD_ALLOC

  typedef Item                                 value_type;
  typedef Node                                 node_type;
  typedef TCollection_ListIterator<Item, Node> list_iterator;

  TCollection_List() noexcept : myFirst(nullptr), myLast(nullptr) {}

  // A copy of every item of theOther, in order.
  TCollection_List(const TCollection_List& theOther) : myFirst(nullptr), myLast(nullptr)
  {
    appendCopies(theOther);
  }

  ~TCollection_List() { Clear(); }

  const TCollection_List& Assign(const TCollection_List& theOther)
  {
    if (&theOther == this)
      return *this;
    Clear();
    appendCopies(theOther);
    return *this;
  }

  const TCollection_List& operator=(const TCollection_List& theOther) { return Assign(theOther); }

  // The number of items, counted by walking the list.
  Standard_Integer Extent() const noexcept
  {
    Standard_Integer aCount = 0;
    for (const TCollection_MapNode* aNode = myFirst; aNode != nullptr; aNode = aNode->Next())
      ++aCount;
    return aCount;
  }

  Standard_Boolean IsEmpty() const noexcept { return myFirst == nullptr; }

  void Clear()
  {
    Node* aNode = myFirst;
    myFirst     = nullptr;
    myLast      = nullptr;
    while (aNode != nullptr)
    {
      Node* aNext = nextOf(aNode);
      delete aNode;
      aNode = aNext;
    }
  }

  void Prepend(const Item& theItem)
  {
    myFirst = new Node(theItem, myFirst);
    if (myLast == nullptr)
      myLast = myFirst;
  }

  // As Prepend(theItem); theIt is left on the new item.
  void Prepend(const Item& theItem, list_iterator& theIt)
  {
    Prepend(theItem);
    theIt.myCurrent  = myFirst;
    theIt.myPrevious = nullptr;
  }

  // Moves the nodes of theOther in front of this list's.
  void Prepend(TCollection_List& theOther) noexcept
  {
    if (&theOther == this || theOther.myFirst == nullptr)
      return;
    theOther.myLast->Next() = myFirst;
    if (myLast == nullptr)
      myLast = theOther.myLast;
    myFirst          = theOther.myFirst;
    theOther.myFirst = nullptr;
    theOther.myLast  = nullptr;
  }

  void Append(const Item& theItem)
  {
    Node* aNode = new Node(theItem, nullptr);
    if (myLast != nullptr)
      myLast->Next() = aNode;
    else
      myFirst = aNode;
    myLast = aNode;
  }

  // As Append(theItem); theIt is left on the new item.
  void Append(const Item& theItem, list_iterator& theIt)
  {
    Node* aFormerLast = myLast;
    Append(theItem);
    theIt.myCurrent  = myLast;
    theIt.myPrevious = aFormerLast;
  }

  // Moves the nodes of theOther behind this list's.
  void Append(TCollection_List& theOther) noexcept
  {
    if (&theOther == this || theOther.myFirst == nullptr)
      return;
    if (myLast != nullptr)
      myLast->Next() = theOther.myFirst;
    else
      myFirst = theOther.myFirst;
    myLast           = theOther.myLast;
    theOther.myFirst = nullptr;
    theOther.myLast  = nullptr;
  }

  Item& First() const
  {
    if (myFirst == nullptr)
      Standard_NoSuchObject::Raise("List:First");
    return myFirst->Value();
  }

  Item& Last() const
  {
    if (myLast == nullptr)
      Standard_NoSuchObject::Raise("List:Last");
    return myLast->Value();
  }

  // Deletes the first item; nothing on an empty list.
  void RemoveFirst()
  {
    if (myFirst == nullptr)
      return;
    Node* aNode = myFirst;
    myFirst     = nextOf(aNode);
    if (myFirst == nullptr)
      myLast = nullptr;
    delete aNode;
  }

  // Deletes the item at theIt, which then stands on the following item.
  void Remove(list_iterator& theIt)
  {
    if (theIt.myCurrent == nullptr)
      Standard_NoSuchObject::Raise("TCollection_List::Remove");
    if (theIt.myPrevious == nullptr)
    {
      RemoveFirst();
      theIt.myCurrent = myFirst;
      return;
    }
    Node* aNode                = theIt.myCurrent;
    theIt.myPrevious->Next()   = aNode->Next();
    if (aNode == myLast)
      myLast = theIt.myPrevious;
    theIt.myCurrent = nextOf(aNode);
    delete aNode;
  }

  // Inserts theItem before the item at theIt, which stays on its item.
  void InsertBefore(const Item& theItem, list_iterator& theIt)
  {
    if (theIt.myCurrent == nullptr)
      Standard_NoSuchObject::Raise("TCollection_List::InsertBefore");
    if (theIt.myPrevious == nullptr)
    {
      Prepend(theItem);
      theIt.myPrevious = myFirst;
      return;
    }
    Node* aNode              = new Node(theItem, theIt.myCurrent);
    theIt.myPrevious->Next() = aNode;
    theIt.myPrevious         = aNode;
  }

  // Moves the nodes of theOther before the item at theIt.
  void InsertBefore(TCollection_List& theOther, list_iterator& theIt)
  {
    if (theIt.myCurrent == nullptr)
      Standard_NoSuchObject::Raise("TCollection_List::InsertBefore");
    if (&theOther == this || theOther.myFirst == nullptr)
      return;
    if (theIt.myPrevious == nullptr)
    {
      Node* anOtherLast = theOther.myLast;
      Prepend(theOther);
      theIt.myPrevious = anOtherLast;
      return;
    }
    theIt.myPrevious->Next() = theOther.myFirst;
    theOther.myLast->Next()  = theIt.myCurrent;
    theIt.myPrevious         = theOther.myLast;
    theOther.myFirst         = nullptr;
    theOther.myLast          = nullptr;
  }

  // Inserts theItem after the item at theIt; theIt does not move.
  void InsertAfter(const Item& theItem, list_iterator& theIt)
  {
    if (theIt.myCurrent == nullptr)
      Standard_NoSuchObject::Raise("TCollection_List::InsertAfter");
    if (theIt.myCurrent == myLast)
    {
      Append(theItem);
      return;
    }
    theIt.myCurrent->Next() = new Node(theItem, theIt.myCurrent->Next());
  }

  // Moves the nodes of theOther after the item at theIt.
  void InsertAfter(TCollection_List& theOther, list_iterator& theIt)
  {
    if (theIt.myCurrent == nullptr)
      Standard_NoSuchObject::Raise("TCollection_List::InsertAfter");
    if (&theOther == this || theOther.myFirst == nullptr)
      return;
    if (theIt.myCurrent == myLast)
    {
      Append(theOther);
      return;
    }
    theOther.myLast->Next()  = theIt.myCurrent->Next();
    theIt.myCurrent->Next()  = theOther.myFirst;
    theOther.myFirst         = nullptr;
    theOther.myLast          = nullptr;
  }

  // Forward iteration over the items in order, for range loops.
  template <bool IsConst>
  class Iterator
  {
  public:
    typedef std::forward_iterator_tag                                    iterator_category;
    typedef Item                                                         value_type;
    typedef std::ptrdiff_t                                               difference_type;
    typedef typename std::conditional<IsConst, const Item*, Item*>::type pointer;
    typedef typename std::conditional<IsConst, const Item&, Item&>::type reference;

    Iterator() noexcept : myNode(nullptr) {}
    explicit Iterator(Node* theNode) noexcept : myNode(theNode) {}
    template <bool WasConst, class = typename std::enable_if<IsConst && !WasConst>::type>
    Iterator(const Iterator<WasConst>& theOther) noexcept : myNode(theOther.node())
    {
    }

    reference operator*() const noexcept { return myNode->Value(); }
    pointer   operator->() const noexcept { return &myNode->Value(); }
    Iterator& operator++() noexcept
    {
      myNode = nextOf(myNode);
      return *this;
    }
    Iterator operator++(int) noexcept
    {
      Iterator aCopy(*this);
      myNode = nextOf(myNode);
      return aCopy;
    }
    bool operator==(const Iterator& theOther) const noexcept { return myNode == theOther.myNode; }
    bool operator!=(const Iterator& theOther) const noexcept { return myNode != theOther.myNode; }

    Node* node() const noexcept { return myNode; }

  private:
    Node* myNode;
  };

  typedef Iterator<false> iterator;
  typedef Iterator<true>  const_iterator;

  iterator       begin() noexcept { return iterator(myFirst); }
  iterator       end() noexcept { return iterator(); }
  const_iterator begin() const noexcept { return const_iterator(myFirst); }
  const_iterator end() const noexcept { return const_iterator(); }
  const_iterator cbegin() const noexcept { return const_iterator(myFirst); }
  const_iterator cend() const noexcept { return const_iterator(); }

protected:
  Node* myFirst;
  Node* myLast;

private:
  static Node* nextOf(const Node* theNode) noexcept { return static_cast<Node*>(theNode->Next()); }

  void appendCopies(const TCollection_List& theOther)
  {
    for (const Node* aNode = theOther.myFirst; aNode != nullptr; aNode = nextOf(aNode))
      Append(aNode->Value());
  }
};

// The named list List of Item, with its named node and iterator classes.
#define DEFINE_LIST(List, Node, Iterator, Item)                                       \
  DEFINE_STANDARD_HANDLE(Node, TCollection_MapNode)                                  \
  class Node : public TCollection_ListNode<Item>                                      \
  {                                                                                  \
  public:                                                                            \
    Node(const Item& theItem, TCollection_MapNode* theNext)                          \
        : TCollection_ListNode<Item>(theItem, theNext)                               \
    {                                                                                \
    }                                                                                \
    DEFINE_STANDARD_RTTI(Node)                                                       \
  };                                                                                 \
  class List : public TCollection_List<Item, Node>                                   \
  {                                                                                  \
  public:                                                                            \
    typedef TCollection_List<Item, Node> base_type;                                  \
    List() noexcept {}                                                               \
    List(const List& theOther) : base_type(theOther) {}                              \
    const List& Assign(const List& theOther)                                         \
    {                                                                                \
      base_type::Assign(theOther);                                                   \
      return *this;                                                                  \
    }                                                                                \
    const List& operator=(const List& theOther) { return Assign(theOther); }         \
  };                                                                                 \
  class Iterator : public TCollection_ListIterator<Item, Node>                       \
  {                                                                                  \
  public:                                                                            \
    Iterator() noexcept {}                                                           \
    Iterator(const TCollection_List<Item, Node>& theList) noexcept                   \
        : TCollection_ListIterator<Item, Node>(theList)                              \
    {                                                                                \
    }                                                                                \
  };

#define IMPLEMENT_LIST(List, Node) IMPLEMENT_STANDARD_RTTI(Node, TCollection_MapNode)

#endif
