// An ordered polyline of points on two surfaces, shared through a handle.
// Points are numbered from 1 in insertion order; the nodes come from the
// allocator given at construction (the common allocator when it is null).
//
// Errors (Standard_OutOfRange): Value, SetUV and the replacing Value at an
// index outside 1..NbPoints ("NCollection_Sequence::Value" and
// "NCollection_Sequence::ChangeValue"), InsertBefore at an index below 1
// ("NCollection_Sequence::InsertAfter"), RemovePoint and Split at an index
// outside 1..NbPoints ("NCollection_Sequence::Remove",
// "NCollection_Sequence::Split"); a refused call leaves the line unchanged.
#ifndef IntSurf_LineOn2S_HeaderFile
#define IntSurf_LineOn2S_HeaderFile

#include <IntSurf_PntOn2S.hxx>
#include <MMgt_TShared.hxx>
#include <NCollection_BaseAllocator.hxx>
#include <NCollection_Sequence.hxx>

class IntSurf_LineOn2S;
DEFINE_STANDARD_HANDLE(IntSurf_LineOn2S, MMgt_TShared)

class IntSurf_LineOn2S : public MMgt_TShared
{
public:
  Standard_EXPORT explicit IntSurf_LineOn2S(
      const Handle_NCollection_BaseAllocator& theAllocator = Handle_NCollection_BaseAllocator());

  void Add(const IntSurf_PntOn2S& P) { mySeq.Append(P); }

  Standard_Integer NbPoints() const noexcept { return mySeq.Length(); }

  const IntSurf_PntOn2S& Value(const Standard_Integer Index) const { return mySeq.Value(Index); }

  void Value(const Standard_Integer Index, const IntSurf_PntOn2S& P) { mySeq.ChangeValue(Index) = P; }

  void SetUV(const Standard_Integer Index, const Standard_Boolean OnFirst, const Standard_Real U,
             const Standard_Real V)
  {
    mySeq.ChangeValue(Index).SetValue(OnFirst, U, V);
  }

  void Reverse() noexcept { mySeq.Reverse(); }

  // P becomes point Index; an Index beyond NbPoints appends it.
  Standard_EXPORT void InsertBefore(const Standard_Integer Index, const IntSurf_PntOn2S& P);

  Standard_EXPORT void RemovePoint(const Standard_Integer Index);

  // A new line made of the points Index..NbPoints, which leave this line.
  Standard_EXPORT Handle(IntSurf_LineOn2S) Split(const Standard_Integer Index);

  DEFINE_STANDARD_RTTI(IntSurf_LineOn2S)

private:
  NCollection_Sequence<IntSurf_PntOn2S> mySeq;
};

#endif
