// The typed node of a list: the next link of TCollection_MapNode, then one
// item held by value.  Each named list has its own named node class derived
// from this one (DEFINE_LIST in TCollection_List.hxx).
#ifndef TCollection_ListNode_HeaderFile
#define TCollection_ListNode_HeaderFile

#include <TCollection_MapNode.hxx>

template <class Item>
class TCollection_ListNode : public TCollection_MapNode
{
public:
  TCollection_ListNode(const Item& theItem, TCollection_MapNode* theNext)
      : TCollection_MapNode(theNext), myValue(theItem)
  {
  }

  Item& Value() const noexcept { return const_cast<Item&>(myValue); }

private:
  Item myValue;
};

#endif
