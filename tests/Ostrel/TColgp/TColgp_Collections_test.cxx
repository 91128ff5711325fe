// Arrays and sequences of gp values: bounds chosen by the caller, elements
// starting at the gp defaults, errors outside the bounds, and sharing of the
// handle forms.
#include <TColgp_Array1OfCirc2d.hxx>
#include <TColgp_Array1OfDir2d.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfVec.hxx>
#include <TColgp_Array2OfXYZ.hxx>
#include <TColgp_HArray1OfXY.hxx>
#include <TColgp_HArray1OfXYZ.hxx>
#include <TColgp_HArray2OfPnt.hxx>
#include <TColgp_HSequenceOfPnt.hxx>
#include <TColgp_HSequenceOfXY.hxx>
#include <TColgp_SequenceOfArray1OfPnt2d.hxx>
#include <TColgp_SequenceOfVec2d.hxx>
#include <TColgp_SequenceOfXYZ.hxx>

#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

// Exercises the bounds, default elements and error paths of the gp arrays and sequences, then the
// difference between copying and sharing. A plain array or sequence owns its elements, so the
// tests change the source after a copy and expect the copy to keep its old value. The handle forms
// are changed through one handle and read through another, which must show the change. The index
// checks sit one step outside the bounds, where a wrong limit would show first.
TEST(TColgp_Array, BoundsDefaultsAndErrors)
{
  // 0-based arrays are common (pole lists 0..K).
  TColgp_Array1OfPnt aPoles(0, 3);
  EXPECT_EQ(aPoles.Lower(), 0);
  EXPECT_EQ(aPoles.Upper(), 3);
  EXPECT_EQ(aPoles.Length(), 4);
  for (int i = 0; i <= 3; ++i)
    EXPECT_EQ(aPoles(i).XYZ().SquareModulus(), 0.0);
  aPoles.SetValue(3, gp_Pnt(1.0, 2.0, 3.0));
  EXPECT_EQ(aPoles.Value(3).Z(), 3.0);
  EXPECT_THROW(aPoles.Value(4), Standard_OutOfRange);
  EXPECT_THROW(aPoles.ChangeValue(-1), Standard_OutOfRange);

  // A plain throw check would not look at the message, so the exception is caught by hand and its
  // text compared. ADD_FAILURE is reached only when the constructor returns normally.
  try
  {
    TColgp_Array1OfPnt aBad(2, 1);
    ADD_FAILURE() << "upper < lower accepted";
  }
  catch (const Standard_RangeError& anErr)
  {
    EXPECT_STREQ(anErr.GetMessageString(), "TCollection_Array1::Create");
  }

  // Non-scalar defaults: a direction starts at (1, 0), a circle at the
  // standard frame.
  TColgp_Array1OfDir2d aDirs(1, 2);
  EXPECT_EQ(aDirs(2).X(), 1.0);
  TColgp_Array1OfCirc2d aCircles(-1, 1);
  EXPECT_EQ(aCircles(-1).Location().X(), 0.0);

  // CSLib-style derivative tables 0..n x 0..n.
  TColgp_Array2OfVec aDer(0, 2, 0, 3);
  // ColLength counts the rows and RowLength the columns: rows 0..2 give 3 and columns 0..3 give 4.
  EXPECT_EQ(aDer.ColLength(), 3);
  EXPECT_EQ(aDer.RowLength(), 4);
  EXPECT_EQ(aDer(2, 3).SquareMagnitude(), 0.0);
  aDer(1, 2) = gp_Vec(0.0, 0.0, 7.0);
  EXPECT_EQ(aDer.Value(1, 2).Z(), 7.0);
  // Each call breaks just one index, row 3 here and column 4 in the next, so a missing check on
  // either one is noticed.
  EXPECT_THROW(aDer.Value(3, 0), Standard_OutOfRange);
  EXPECT_THROW(aDer.Value(0, 4), Standard_OutOfRange);

  TColgp_Array2OfXYZ aNet(1, 2, 1, 2);
  aNet.Init(gp_XYZ(1.0, 1.0, 1.0));
  TColgp_Array2OfXYZ aCopy(aNet);
  // The write comes after the copy; a copy that shared storage would read 5 instead of 1.
  aNet(1, 1).SetX(5.0);
  EXPECT_EQ(aCopy(1, 1).X(), 1.0);
}

TEST(TColgp_HArray, SharedByHandleWithInitialValue)
{
  Handle(TColgp_HArray1OfXYZ) anArr = new TColgp_HArray1OfXYZ(0, 4, gp_XYZ(1.0, 2.0, 3.0));
  Handle(TColgp_HArray1OfXYZ) aShared = anArr;
  aShared->ChangeValue(0).SetZ(9.0);
  EXPECT_EQ(anArr->Value(0).Z(), 9.0);
  // The last element was not written to, so it shows that the initial value was filled in up to
  // the upper bound.
  EXPECT_EQ(anArr->Value(4).Y(), 2.0);
  EXPECT_EQ(anArr->Length(), 5);
  EXPECT_THROW(anArr->Value(5), Standard_OutOfRange);
  EXPECT_TRUE(anArr->IsKind(STANDARD_TYPE(TColgp_HArray1OfXYZ)));

  Handle(TColgp_HArray1OfXY) aUV = new TColgp_HArray1OfXY(1, 2);
  EXPECT_EQ(aUV->Value(1).X(), 0.0);

  Handle(TColgp_HArray2OfPnt) aGrid = new TColgp_HArray2OfPnt(0, 1, 0, 2);
  aGrid->SetValue(1, 2, gp_Pnt(1.0, 1.0, 1.0));
  EXPECT_EQ(aGrid->Array2().Value(1, 2).X(), 1.0);
  EXPECT_EQ(aGrid->UpperCol(), 2);
  EXPECT_THROW(aGrid->Value(2, 0), Standard_OutOfRange);
}

TEST(TColgp_Sequence, NumberedFromOneWithErrors)
{
  TColgp_SequenceOfXYZ aSeq;
  EXPECT_TRUE(aSeq.IsEmpty());
  EXPECT_THROW(aSeq.First(), Standard_NoSuchObject);
  EXPECT_THROW(aSeq.Last(), Standard_NoSuchObject);
  aSeq.Append(gp_XYZ(2.0, 0.0, 0.0));
  aSeq.Prepend(gp_XYZ(1.0, 0.0, 0.0));
  // The four insertions give 2, then 1 2, then 1 2 4, then 1 2 3 4, so each value equals its
  // index.
  aSeq.InsertAfter(2, gp_XYZ(4.0, 0.0, 0.0));
  aSeq.InsertBefore(3, gp_XYZ(3.0, 0.0, 0.0));
  // A wrong length ends the test here, because the loop below would read past the end.
  ASSERT_EQ(aSeq.Length(), 4);
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(aSeq.Value(i).X(), double(i));
  // Removal renumbers the rest: 2 3 4 now sit at 1..3, and index 4, valid a moment ago, has to
  // throw.
  aSeq.Remove(1);
  EXPECT_EQ(aSeq.First().X(), 2.0);
  EXPECT_EQ(aSeq.Last().X(), 4.0);
  EXPECT_THROW(aSeq.Value(0), Standard_OutOfRange);
  EXPECT_THROW(aSeq.Value(4), Standard_OutOfRange);

  TColgp_SequenceOfVec2d aTangents;
  aTangents.Append(gp_Vec2d(1.0, 0.0));
  TColgp_SequenceOfVec2d aCopy(aTangents);
  aTangents.ChangeValue(1).SetX(5.0);
  EXPECT_EQ(aCopy.Value(1).X(), 1.0);
}

TEST(TColgp_HSequence, SharedContents)
{
  Handle(TColgp_HSequenceOfXY) aUV = new TColgp_HSequenceOfXY();
  Handle(TColgp_HSequenceOfXY) aShared = aUV;
  aShared->Append(gp_XY(0.5, 0.25));
  EXPECT_EQ(aUV->Length(), 1);
  EXPECT_EQ(aUV->Value(1).Y(), 0.25);
  EXPECT_THROW(aUV->Value(2), Standard_OutOfRange);
  aUV->Clear();
  EXPECT_TRUE(aShared->IsEmpty());

  Handle(TColgp_HSequenceOfPnt) aPts = new TColgp_HSequenceOfPnt();
  aPts->Append(gp_Pnt(1.0, 0.0, 0.0));
  // The sequence is its own source here. One point must become exactly two, so the append may
  // neither empty the source nor keep following its own growing tail.
  aPts->Append(aPts);
  EXPECT_EQ(aPts->Length(), 2);
}

TEST(TColgp_SequenceOfArray1OfPnt2d, HoldsSharedPoleRows)
{
  Handle(TColgp_HArray1OfPnt2d) aRow = new TColgp_HArray1OfPnt2d(1, 3);
  TColgp_SequenceOfArray1OfPnt2d aRows;
  aRows.Append(aRow);
  // The row is changed after it was appended, and the sequence sees the new pole because it holds
  // the handle and not a copy of the points.
  aRow->SetValue(2, gp_Pnt2d(4.0, 5.0));
  EXPECT_EQ(aRows.Value(1)->Value(2).Y(), 5.0);
  EXPECT_EQ(aRows.First(), aRow);
}
