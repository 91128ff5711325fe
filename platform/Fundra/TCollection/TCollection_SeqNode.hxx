// A node of the kernel's doubly linked sequences.
//
// The node holds the link to the next node, then the link to the previous
// one; the typed node of a sequence adds its item after them.  Sequences
// create their nodes with new and destroy them through the virtual
// destructor; they never hand a node out in a handle.
#ifndef TCollection_SeqNode_HeaderFile
#define TCollection_SeqNode_HeaderFile

#include <MMgt_TShared.hxx>

DEFINE_STANDARD_HANDLE(TCollection_SeqNode, MMgt_TShared)

class TCollection_SeqNode;
typedef TCollection_SeqNode* TCollection_SeqNodePtr;

class TCollection_SeqNode : public MMgt_TShared
{
public:
  TCollection_SeqNode(TCollection_SeqNode* theNext, TCollection_SeqNode* thePrevious) noexcept
      : myNext(theNext), myPrevious(thePrevious)
  {
  }

  TCollection_SeqNode*& Next() noexcept { return myNext; }
  TCollection_SeqNode*& Previous() noexcept { return myPrevious; }
  TCollection_SeqNode*  Next() const noexcept { return myNext; }
  TCollection_SeqNode*  Previous() const noexcept { return myPrevious; }

  DEFINE_STANDARD_RTTI(TCollection_SeqNode)

protected:
  TCollection_SeqNode* myNext;
  TCollection_SeqNode* myPrevious;
};

#endif
