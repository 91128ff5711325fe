/*
 * Creates an empty line on the given allocator and reverses a line in place together with its
 * passages.
 */
#include <IntPatch_TheIWLineOfTheIWalking.hxx>

IMPLEMENT_STANDARD_RTTI(IntPatch_TheIWLineOfTheIWalking, MMgt_TShared)

IntPatch_TheIWLineOfTheIWalking::IntPatch_TheIWLineOfTheIWalking(const Handle_NCollection_BaseAllocator& theAllocator)
    : line(new IntSurf_LineOn2S(theAllocator)), vcttg(0.0, 0.0, 0.0)
{
}

void IntPatch_TheIWLineOfTheIWalking::Reverse()
{
  line->Reverse();
  const Standard_Integer N = line->NbPoints();
  for (Standard_Integer i = 1; i <= couple.Length(); ++i)
  {
    IntSurf_Couple& aC = couple.ChangeValue(i);
    // In a line of 5 points, a passage at point 2 moves to 4.
    aC                 = IntSurf_Couple(N - aC.First() + 1, aC.Second());
  }
}
