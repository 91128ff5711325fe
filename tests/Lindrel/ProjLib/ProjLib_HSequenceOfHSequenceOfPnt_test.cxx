// Sequences of shared point sequences: items are handles, shared by copies.
#include <ProjLib_HSequenceOfHSequenceOfPnt.hxx>

#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

namespace
{
// Builds a one-point sequence whose X coordinate is the number that tag() reads back, so the tests
// can check order by number.
Handle(TColgp_HSequenceOfPnt) item(const Standard_Real x)
{
  Handle(TColgp_HSequenceOfPnt) s = new TColgp_HSequenceOfPnt();
  s->Append(gp_Pnt(x, 0, 0));
  return s;
}

Standard_Real tag(const Handle(TColgp_HSequenceOfPnt)& s)
{
  // Reads only the first point, so the sequence must not be empty.
  return s->Value(1).X();
}
} // namespace

TEST(ProjLib_SequenceOfHSequenceOfPntTest, InsertionBoundsAndSharedItems)
{
  ProjLib_SequenceOfHSequenceOfPnt s;
  EXPECT_THROW(s.First(), Standard_NoSuchObject);
  EXPECT_THROW(s.Last(), Standard_NoSuchObject);
  // Index 0 puts the item in front, here into an empty sequence.
  s.InsertAfter(0, item(2));
  s.InsertAfter(s.Length(), item(3));
  // One past the end is accepted and appends: 2, 3 becomes 2, 3, 4.
  s.InsertBefore(s.Length() + 1, item(4));
  s.InsertBefore(1, item(1));
  ASSERT_EQ(s.Length(), 4);
  for (Standard_Integer i = 1; i <= 4; ++i)
    EXPECT_EQ(tag(s.Value(i)), i);
  EXPECT_THROW(s.InsertBefore(0, item(0)), Standard_OutOfRange);
  EXPECT_THROW(s.Value(0), Standard_OutOfRange);
  EXPECT_THROW(s.Value(5), Standard_OutOfRange);
  EXPECT_THROW(s.ChangeValue(5), Standard_OutOfRange);

  ProjLib_SequenceOfHSequenceOfPnt c(s);
  // Self-assignment must keep all four items.
  s.Assign(s);
  EXPECT_EQ(s.Length(), 4);
  // The copy holds the same handles, so a point appended through c shows up in s: 1 + 1 = 2.
  c.Value(2)->Append(gp_Pnt(9, 9, 9));
  EXPECT_EQ(s.Value(2)->Length(), 2);
}

TEST(ProjLib_HSequenceOfHSequenceOfPntTest, BulkOperationsAndSplit)
{
  Handle(ProjLib_HSequenceOfHSequenceOfPnt) h = new ProjLib_HSequenceOfHSequenceOfPnt();
  Handle(ProjLib_HSequenceOfHSequenceOfPnt) o = new ProjLib_HSequenceOfHSequenceOfPnt();
  h->Append(item(10));
  o->Append(item(1));
  o->Append(item(2));
  o->Append(item(3));
  h->Prepend(o);
  ASSERT_EQ(h->Length(), 4);
  for (Standard_Integer i = 1; i <= 3; ++i)
    EXPECT_EQ(tag(h->Value(i)), i);
  EXPECT_EQ(tag(h->Value(4)), 10);

  // Appending h to itself must stop after the original four: 1, 2, 3, 10, 1, 2, 3, 10.
  h->Append(h);
  ASSERT_EQ(h->Length(), 8);
  EXPECT_EQ(tag(h->Value(5)), 1);

  const Handle(ProjLib_HSequenceOfHSequenceOfPnt) tail = h->Split(5);
  ASSERT_EQ(h->Length(), 4);
  ASSERT_EQ(tail->Length(), 4);
  // Leaves 2, 3, 10 in the tail; h keeps its own list.
  tail->Remove(1);
  EXPECT_EQ(h->Length(), 4);
  EXPECT_EQ(tag(h->Value(1)), 1);
  // The items themselves are shared.
  EXPECT_EQ(tail->Value(3).get(), h->Value(4).get());
}
