// A sequence shared by handle.
//
// The single-item operations forward to the held sequence, with its errors.
// The forms that take another handle sequence read its length once before
// copying, so that a sequence appended to itself is doubled.
//
// A named handle sequence is declared in one line of its header and one of
// its source:
//   DEFINE_HSEQUENCE(TColStd_HSequenceOfReal, TColStd_SequenceOfReal)
//   IMPLEMENT_HSEQUENCE(TColStd_HSequenceOfReal)
// Its descriptor is named like the class, with the ancestors MMgt_TShared and
// Standard_Transient.
#ifndef TCollection_HSequence_HeaderFile
#define TCollection_HSequence_HeaderFile

#include <MMgt_TShared.hxx>
#include <TCollection_Sequence.hxx>

// Seq is the held sequence class, HSeq the named class derived from this one.
template <class Seq, class HSeq>
class TCollection_HSequence : public MMgt_TShared
{
public:
  typedef Seq                         sequence_type;
  typedef typename Seq::value_type    value_type;
  typedef Standard_Handle<HSeq>       handle_type;

  TCollection_HSequence() {}

  Standard_Integer Length() const noexcept { return mySequence.Length(); }
  Standard_Boolean IsEmpty() const noexcept { return mySequence.IsEmpty(); }

  void Clear() { mySequence.Clear(); }

  void Append(const value_type& theItem) { mySequence.Append(theItem); }
  void Prepend(const value_type& theItem) { mySequence.Prepend(theItem); }
  void InsertBefore(const Standard_Integer theIndex, const value_type& theItem)
  {
    mySequence.InsertBefore(theIndex, theItem);
  }
  void InsertAfter(const Standard_Integer theIndex, const value_type& theItem)
  {
    mySequence.InsertAfter(theIndex, theItem);
  }

  // The items of theOther, in their order, at the end.  A null handle adds
  // nothing.
  void Append(const handle_type& theOther)
  {
    if (theOther.IsNull())
      return;
    const Standard_Integer aLen = theOther->Length();
    for (Standard_Integer i = 1; i <= aLen; ++i)
      mySequence.Append(theOther->Value(i));
  }

  // The items of theOther, in their order, at the front.
  void Prepend(const handle_type& theOther)
  {
    if (theOther.IsNull())
      return;
    const Standard_Integer aLen = theOther->Length();
    for (Standard_Integer i = 0; i < aLen; ++i)
      mySequence.Prepend(theOther->Value(theOther->Length() - i));
  }

  // Item i of theOther (from 1) goes before position theIndex + i - 1.
  void InsertBefore(const Standard_Integer theIndex, const handle_type& theOther)
  {
    if (theOther.IsNull())
      return;
    const Standard_Integer aLen = theOther->Length();
    for (Standard_Integer i = 1; i <= aLen; ++i)
      mySequence.InsertBefore(theIndex + i - 1, theOther->Value(i));
  }

  // Item i of theOther (from 1) goes after position theIndex + i - 1.
  void InsertAfter(const Standard_Integer theIndex, const handle_type& theOther)
  {
    if (theOther.IsNull())
      return;
    const Standard_Integer aLen = theOther->Length();
    for (Standard_Integer i = 1; i <= aLen; ++i)
      mySequence.InsertAfter(theIndex + i - 1, theOther->Value(i));
  }

  void Reverse() { mySequence.Reverse(); }
  void Exchange(const Standard_Integer I, const Standard_Integer J) { mySequence.Exchange(I, J); }

  // A new handle sequence holding the items theIndex .. Length(), which
  // leave this one.
  handle_type Split(const Standard_Integer theIndex)
  {
    handle_type aResult = new HSeq();
    mySequence.Split(theIndex, aResult->ChangeSequence());
    return aResult;
  }

  void SetValue(const Standard_Integer theIndex, const value_type& theItem)
  {
    mySequence.SetValue(theIndex, theItem);
  }
  const value_type& Value(const Standard_Integer theIndex) const
  {
    return mySequence.Value(theIndex);
  }
  value_type& ChangeValue(const Standard_Integer theIndex) { return mySequence.ChangeValue(theIndex); }
  const value_type& operator()(const Standard_Integer theIndex) const { return Value(theIndex); }
  value_type& operator()(const Standard_Integer theIndex) { return ChangeValue(theIndex); }

  void Remove(const Standard_Integer theIndex) { mySequence.Remove(theIndex); }
  void Remove(const Standard_Integer theFrom, const Standard_Integer theTo)
  {
    mySequence.Remove(theFrom, theTo);
  }

  const Seq& Sequence() const noexcept { return mySequence; }
  Seq&       ChangeSequence() noexcept { return mySequence; }

private:
  Seq mySequence;
};

#define DEFINE_HSEQUENCE(HSeq, Seq)                                                   \
  DEFINE_STANDARD_HANDLE(HSeq, MMgt_TShared)                                         \
  class HSeq : public TCollection_HSequence<Seq, HSeq>                               \
  {                                                                                  \
  public:                                                                            \
    HSeq() {}                                                                        \
    DEFINE_STANDARD_RTTI(HSeq)                                                       \
  };

#define IMPLEMENT_HSEQUENCE(HSeq) IMPLEMENT_STANDARD_RTTI(HSeq, MMgt_TShared)

#endif
