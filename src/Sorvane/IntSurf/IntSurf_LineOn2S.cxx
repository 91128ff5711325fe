/*
 * Edits the polyline through its sequence of points, numbered from 1.
 */
#include <IntSurf_LineOn2S.hxx>

IMPLEMENT_STANDARD_RTTI(IntSurf_LineOn2S, MMgt_TShared)

IntSurf_LineOn2S::IntSurf_LineOn2S(const Handle_NCollection_BaseAllocator& theAllocator)
    : mySeq(theAllocator)
{
}

void IntSurf_LineOn2S::InsertBefore(const Standard_Integer Index, const IntSurf_PntOn2S& P)
{
  // With 3 points, Index 2 inserts after point 1, while Index 4 or more appends.
  if (Index > mySeq.Length())
    mySeq.Append(P);
  else
    mySeq.InsertAfter(Index - 1, P);
}

void IntSurf_LineOn2S::RemovePoint(const Standard_Integer Index)
{
  mySeq.Remove(Index);
}

Handle(IntSurf_LineOn2S) IntSurf_LineOn2S::Split(const Standard_Integer Index)
{
  NCollection_Sequence<IntSurf_PntOn2S> aTail;
  mySeq.Split(Index, aTail);
  // The tail is copied into a line built with the default allocator argument, so it does not use
  // the allocator given to this line.
  Handle(IntSurf_LineOn2S) aLine = new IntSurf_LineOn2S();
  for (const IntSurf_PntOn2S& aP : aTail)
    aLine->Add(aP);
  return aLine;
}
