// The arrays and the sequence of the approximation package.

#include <Approx_Array1OfAdHSurface.hxx>
#include <Approx_Array1OfGTrsf2d.hxx>
#include <Approx_HArray1OfAdHSurface.hxx>
#include <Approx_HArray1OfGTrsf2d.hxx>
#include <Approx_SequenceNodeOfSequenceOfHArray1OfReal.hxx>
#include <Approx_SequenceOfHArray1OfReal.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// Pins down how the package's arrays and sequence behave at their bounds, on assignment and when
// they share contents. The helpers build recognisable elements: a fresh two-value handle array,
// and a transformation that carries its argument in two coefficients. Each test builds its own
// containers, so they can run in any order.
Handle(TColStd_HArray1OfReal) makeReals(const double theValue)
{
  return new TColStd_HArray1OfReal(1, 2, theValue);
}

// Starts from the identity and marks one matrix coefficient and one translation coefficient with
// opposite signs, so a copy that dropped either part would show.
gp_GTrsf2d makeAffinity(const double theA)
{
  gp_GTrsf2d aG;
  aG.SetValue(1, 1, theA);
  aG.SetValue(2, 3, -theA);
  return aG;
}

} // namespace

TEST(Approx_Collections, ArraysStartEmptyOrIdentityAndAssignByPosition)
{
  const Approx_Array1OfAdHSurface aSurfaces(0, 2);
  for (int i = 0; i <= 2; ++i)
    EXPECT_TRUE(aSurfaces.Value(i).IsNull());

  // Both arrays hold three elements but start at different indices, so assignment has to pair them
  // by position: aFrom(1), built with 2, lands in aTo(0), hence the expected i + 2.
  Approx_Array1OfGTrsf2d aFrom(1, 3), aTo(0, 2);
  EXPECT_EQ(aFrom.Value(2).Form(), gp_Identity);
  for (int i = 1; i <= 3; ++i)
    aFrom.ChangeValue(i) = makeAffinity(double(i + 1));
  aTo.Assign(aFrom);
  for (int i = 0; i <= 2; ++i)
  {
    EXPECT_EQ(aTo.Value(i).Value(1, 1), double(i + 2));
    EXPECT_EQ(aTo.Value(i).Value(2, 3), -double(i + 2));
  }
  aTo.Assign(aTo);
  EXPECT_EQ(aTo.Value(0).Value(1, 1), 2.0);

  const Approx_Array1OfGTrsf2d aShort(1, 2);
  EXPECT_THROW(aTo.Assign(aShort), Standard_DimensionMismatch);
  EXPECT_THROW(aTo.Value(3), Standard_OutOfRange);
  EXPECT_THROW(aTo.ChangeValue(-1), Standard_OutOfRange);
  // Caught by hand rather than with EXPECT_THROW because the message text is checked too.
  try
  {
    Approx_Array1OfGTrsf2d aBad(2, 1);
    ADD_FAILURE() << "no exception";
  }
  catch (const Standard_RangeError& anExc)
  {
    EXPECT_STREQ(anExc.GetMessageString(), "TCollection_Array1::Create");
  }
}

TEST(Approx_Collections, HandleArraysHaveTheirTypes)
{
  Handle(Approx_HArray1OfGTrsf2d) aG = new Approx_HArray1OfGTrsf2d(1, 4);
  aG->ChangeValue(4) = makeAffinity(3.0);
  EXPECT_EQ(aG->Value(4).Value(1, 1), 3.0);
  EXPECT_EQ(aG->Length(), 4);
  Handle(Approx_HArray1OfAdHSurface) aS = new Approx_HArray1OfAdHSurface(1, 1);
  EXPECT_TRUE(aS->Value(1).IsNull());

  EXPECT_STREQ(aG->DynamicType()->Name(), "Approx_HArray1OfGTrsf2d");
  EXPECT_STREQ(aS->DynamicType()->Name(), "Approx_HArray1OfAdHSurface");
  EXPECT_TRUE(aG->IsKind(STANDARD_TYPE(MMgt_TShared)));
  // Through the base handle the static type is lost, so DownCast decides on the dynamic type: null
  // for the other array class, the same object for its own.
  const Handle(Standard_Transient) aT = aG;
  EXPECT_TRUE(Handle(Approx_HArray1OfAdHSurface)::DownCast(aT).IsNull());
  EXPECT_EQ(Handle(Approx_HArray1OfGTrsf2d)::DownCast(aT), aG);
}

TEST(Approx_Collections, SequenceSharesItsArraysAndChecksIndices)
{
  Approx_SequenceOfHArray1OfReal aSeq;
  EXPECT_THROW(aSeq.First(), Standard_NoSuchObject);
  EXPECT_THROW(aSeq.Last(), Standard_NoSuchObject);
  EXPECT_THROW(aSeq.Value(1), Standard_OutOfRange);

  const Handle(TColStd_HArray1OfReal) a1 = makeReals(1.0), a2 = makeReals(2.0), a3 = makeReals(3.0);
  // Appending, prepending and then inserting after index 2 gives the order a1, a2, a3.
  aSeq.Append(a2);
  aSeq.Prepend(a1);
  aSeq.InsertAfter(2, a3); // index Length is accepted
  // The refused calls must leave the sequence unchanged, which the length of 3 below confirms.
  EXPECT_THROW(aSeq.InsertAfter(-1, a3), Standard_OutOfRange);
  EXPECT_THROW(aSeq.InsertAfter(4, a3), Standard_OutOfRange);
  EXPECT_THROW(aSeq.SetValue(4, a3), Standard_OutOfRange);
  ASSERT_EQ(aSeq.Length(), 3);
  EXPECT_EQ(aSeq.First(), a1);
  EXPECT_EQ(aSeq.Value(2), a2);
  EXPECT_EQ(aSeq.Last(), a3);

  // Starts with one element to show that Assign replaces the contents: the length becomes 3, not
  // 4.
  Approx_SequenceOfHArray1OfReal aCopy;
  aCopy.Append(a3);
  aCopy.Assign(aSeq);
  ASSERT_EQ(aCopy.Length(), 3);
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(aCopy.Value(i), aSeq.Value(i)); // the same arrays, not copies
  aCopy.Value(1)->SetValue(1, 7.0);
  EXPECT_EQ(a1->Value(1), 7.0);

  // Both ends of the range are removed, leaving a3 alone.
  aCopy.Remove(1, 2);
  ASSERT_EQ(aCopy.Length(), 1);
  EXPECT_EQ(aCopy.First(), a3);
  aCopy.Clear();
  EXPECT_EQ(aCopy.Length(), 0);
  EXPECT_EQ(aSeq.Length(), 3);

  Handle(Approx_SequenceNodeOfSequenceOfHArray1OfReal) aNode =
    new Approx_SequenceNodeOfSequenceOfHArray1OfReal(a2, nullptr, nullptr);
  EXPECT_STREQ(aNode->DynamicType()->Name(), "Approx_SequenceNodeOfSequenceOfHArray1OfReal");
  EXPECT_TRUE(aNode->IsKind(STANDARD_TYPE(TCollection_SeqNode)));
}
