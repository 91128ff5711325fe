// Arena allocator: memory is cut from large blocks and never given back one
// piece at a time.
//
// Allocate takes the next piece of the current block (a new block is
// started when the piece does not fit; a request larger than a block gets a
// block of its own).  Free does nothing.  All blocks are released together
// when the allocator goes with its last handle, or by Reset.  Suited to
// collections of many small nodes that die together (walking lines, work
// tables of one computation).
#ifndef NCollection_IncAllocator_HeaderFile
#define NCollection_IncAllocator_HeaderFile

#include <NCollection_BaseAllocator.hxx>

DEFINE_STANDARD_HANDLE(NCollection_IncAllocator, NCollection_BaseAllocator)

class NCollection_IncAllocator : public NCollection_BaseAllocator
{
public:
  // Block size used when none is given, in bytes.
  static const Standard_Size DefaultBlockSize = 24600;

  // theBlockSize: size in bytes of the blocks that pieces are cut from
  // (small values are raised to a workable minimum).
  Standard_EXPORT explicit NCollection_IncAllocator(const Standard_Size theBlockSize = DefaultBlockSize);

  Standard_EXPORT void* Allocate(const Standard_Size theSize) override;

  // Nothing: the memory comes back with the whole arena.
  void Free(void*) override {}

  // Releases everything given so far; the first block is kept and the next
  // pieces are cut from its start again.  Only for an arena that no
  // collection still draws on.
  Standard_EXPORT void Reset();

  // Usable bytes of a regular block.
  Standard_Size BlockSize() const noexcept { return myBlockSize; }

  DEFINE_STANDARD_RTTI(NCollection_IncAllocator)

protected:
  Standard_EXPORT ~NCollection_IncAllocator() override;

private:
  struct Block
  {
    Block* Next;
  };

  Block* newBlock(const Standard_Size theDataSize);
  static char* dataOf(Block* theBlock) noexcept;

  Standard_Size myBlockSize; // usable bytes of a regular block
  Block*        myFirst;     // every block, the current one first
  char*         myPosition;  // next free byte of the current block
  char*         myEnd;       // end of the current block
};

#endif
