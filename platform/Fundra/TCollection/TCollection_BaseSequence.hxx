// The untyped part of the kernel's sequences: a doubly linked list of nodes
// numbered from 1 to Length().
//
// The typed sequences (TCollection_Sequence) create the nodes and hand them
// to PAppend, PPrepend and PInsertAfter; they pass a deletion function to
// Clear and Remove.  The five members are theirs to read and write: the first
// and last nodes, the item count, and a cached position (a node and its
// index) from which Find starts walking.  Every operation of this class keeps
// the cached position valid: it designates an existing node with its true
// index, or no node (index 0) when the sequence is empty.
//
// Index errors raise Standard_OutOfRange with an empty message.
#ifndef TCollection_BaseSequence_HeaderFile
#define TCollection_BaseSequence_HeaderFile

#include <TCollection_SeqNode.hxx>

// Destroys one node taken out of a sequence; does nothing for a null node.
typedef void (*TCollection_DelNode)(TCollection_SeqNode* theNode);

class TCollection_BaseSequence
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_Boolean IsEmpty() const noexcept { return Size == 0; }
  Standard_Integer Length() const noexcept { return Size; }

  // Reverses the order of the nodes.
  Standard_EXPORT void Reverse();

  // Exchanges the places of nodes I and J; the items stay in their nodes.
  Standard_EXPORT void Exchange(const Standard_Integer I, const Standard_Integer J);

protected:
  TCollection_BaseSequence() noexcept
      : FirstItem(nullptr), LastItem(nullptr), CurrentItem(nullptr), CurrentIndex(0), Size(0)
  {
  }

  // The typed sequence owns the nodes and clears them in its destructor.
  ~TCollection_BaseSequence() = default;

  TCollection_BaseSequence(const TCollection_BaseSequence&)            = delete;
  TCollection_BaseSequence& operator=(const TCollection_BaseSequence&) = delete;

  // Destroys every node.
  Standard_EXPORT void Clear(const TCollection_DelNode theDelNode);

  // Links theNode at the end, at the front, or after node theIndex
  // (0 .. Length(); 0 puts it first).
  Standard_EXPORT void PAppend(TCollection_SeqNode* theNode);
  Standard_EXPORT void PPrepend(TCollection_SeqNode* theNode);
  Standard_EXPORT void PInsertAfter(const Standard_Integer theIndex, TCollection_SeqNode* theNode);

  // Moves the nodes theIndex .. Length() to the end of theSub
  // (theIndex in 1 .. Length() + 1).
  Standard_EXPORT void PSplit(const Standard_Integer theIndex, TCollection_BaseSequence& theSub);

  // Destroys node theIndex, or nodes theFrom .. theTo; later nodes move down.
  Standard_EXPORT void Remove(const Standard_Integer theIndex, const TCollection_DelNode theDelNode);
  Standard_EXPORT void Remove(const Standard_Integer theFrom,
                              const Standard_Integer theTo,
                              const TCollection_DelNode theDelNode);

  // The node at theIndex, reached from the nearest of the first node, the
  // cached node and the last node; null when theIndex is outside 1 .. Length().
  Standard_EXPORT TCollection_SeqNode* Find(const Standard_Integer theIndex) const;

  TCollection_SeqNode*         FirstItem;
  TCollection_SeqNode*         LastItem;
  mutable TCollection_SeqNode* CurrentItem;
  mutable Standard_Integer     CurrentIndex;
  Standard_Integer             Size;

private:
  void link(TCollection_SeqNode* theBefore, TCollection_SeqNode* theAfter) noexcept;
};

#endif
