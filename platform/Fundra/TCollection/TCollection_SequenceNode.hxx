// The typed node of a sequence: the two links of TCollection_SeqNode, then
// one item held by value.
//
// Each named sequence has its own named node class derived from this one
// (DEFINE_SEQUENCE in TCollection_Sequence.hxx), with its own descriptor.
#ifndef TCollection_SequenceNode_HeaderFile
#define TCollection_SequenceNode_HeaderFile

#include <TCollection_SeqNode.hxx>

template <class Item>
class TCollection_SequenceNode : public TCollection_SeqNode
{
public:
  // The item is default-built, then assigned from theItem.
  TCollection_SequenceNode(const Item&          theItem,
                           TCollection_SeqNode* theNext,
                           TCollection_SeqNode* thePrevious)
      : TCollection_SeqNode(theNext, thePrevious)
  {
    myValue = theItem;
  }

  // The item; modifiable through a node reached from a const sequence, as
  // the sequence decides what it lets its callers change.
  Item& Value() const noexcept { return const_cast<Item&>(myValue); }

private:
  Item myValue;
};

#endif
