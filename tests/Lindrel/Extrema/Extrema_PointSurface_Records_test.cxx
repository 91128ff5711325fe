// Points on surfaces, grid samples and the collections that carry them.

#include <Extrema_Array1OfPOnSurf.hxx>
#include <Extrema_Array2OfPOnSurf.hxx>
#include <Extrema_Array2OfPOnSurfParams.hxx>
#include <Extrema_ExtAlgo.hxx>
#include <Extrema_ExtFlag.hxx>
#include <Extrema_HArray1OfPOnSurf.hxx>
#include <Extrema_HArray2OfPOnSurf.hxx>
#include <Extrema_HArray2OfPOnSurfParams.hxx>
#include <Extrema_POnSurf.hxx>
#include <Extrema_POnSurfParams.hxx>
#include <Extrema_SampleKind.hxx>
#include <Extrema_SequenceOfPOnSurf.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

// Checks the records for a point on a surface and for a grid sample, then the sequence, the plain
// arrays and the handle-managed arrays that carry them. makePoint spreads one number over both
// parameters and the point, so that uOf can read it back and tell which item sits where after
// insertions, removals and copies. isUnset recognises a default-built item, and expectRaise pins
// an exception's type together with its text. Each test builds its own objects, but the steps
// inside a test lean on the state left by earlier ones, so their order matters.
Extrema_POnSurf makePoint(const Standard_Real theU)
{
  return Extrema_POnSurf(theU, -theU, gp_Pnt(theU, 2.0 * theU, 3.0 * theU));
}

Standard_Real uOf(const Extrema_POnSurf& thePoint)
{
  Standard_Real aU = 0.0, aV = 0.0;
  thePoint.Parameters(aU, aV);
  return aU;
}

// Compares exactly, without tolerance: one changed number out of the five is enough to make the
// item count as set. It also accepts an Extrema_POnSurfParams, read through its point-on-surface
// part.
bool isUnset(const Extrema_POnSurf& thePoint)
{
  Standard_Real aU = 0.0, aV = 0.0;
  thePoint.Parameters(aU, aV);
  const gp_Pnt& aP = thePoint.Pnt();
  return aU == 2.e100 && aV == 2.e100 && aP.X() == 2.e100 && aP.Y() == 2.e100 && aP.Z() == 2.e100;
}

// Runs theCall, which must raise Exc with exactly theText.
template <class Exc>
void expectRaise(const std::function<void()>& theCall, const char* theText)
{
  try
  {
    // The failure below is reached only when theCall returns normally. An exception of another
    // type is not caught here and leaves the helper.
    theCall();
    ADD_FAILURE() << "no exception, expected \"" << theText << "\"";
  }
  catch (const Exc& anExc)
  {
    // Several callers expect an empty text, which still has to be a real string and not a null
    // pointer. A failed ASSERT returns from this helper only, so the calling test goes on.
    ASSERT_NE(anExc.GetMessageString(), nullptr);
    EXPECT_STREQ(anExc.GetMessageString(), theText);
  }
}

} // namespace

TEST(Extrema_POnSurf, UnsetIsFarAwayAndValuesAreKeptAsGiven)
{
  EXPECT_TRUE(isUnset(Extrema_POnSurf()));

  // The point is stored as given, not checked against the parameters.
  Extrema_POnSurf aPoint(0.5, -1.5, gp_Pnt(7.0, 8.0, 9.0));
  // Copied before SetValues, so the checks on aCopy further down show that changing aPoint leaves
  // the copy alone.
  const Extrema_POnSurf aCopy = aPoint;
  aPoint.SetValues(3.0, 4.0, gp_Pnt(-1.0, -2.0, -3.0));

  Standard_Real aU = 0.0, aV = 0.0;
  aPoint.Parameters(aU, aV);
  EXPECT_EQ(aU, 3.0);
  EXPECT_EQ(aV, 4.0);
  EXPECT_TRUE(aPoint.Pnt().IsEqual(gp_Pnt(-1.0, -2.0, -3.0), 0.0));
  // The names the other libraries read give the same values.
  aCopy.Parameter(aU, aV);
  EXPECT_EQ(aU, 0.5);
  EXPECT_EQ(aV, -1.5);
  EXPECT_TRUE(aCopy.Value().IsEqual(gp_Pnt(7.0, 8.0, 9.0), 0.0));
}

TEST(Extrema_POnSurfParams, DefaultsSettersAndStoredCodes)
{
  const Extrema_POnSurfParams aDefault;
  const Extrema_POnSurfParams aBuilt(1.0, 2.0, gp_Pnt(3.0, 4.0, 5.0));
  // Both constructors must leave the same distance, kind and indices: giving parameters and a
  // point does not touch the sample's other fields.
  for (const Extrema_POnSurfParams* aSample : {&aDefault, &aBuilt})
  {
    // Starting from -1 makes the checks for 0 fail if Indices writes nothing.
    Standard_Integer anI = -1, aJ = -1;
    aSample->Indices(anI, aJ);
    EXPECT_EQ(aSample->SquareDistance(), 0.0);
    EXPECT_EQ(aSample->Kind(), Extrema_SampleNode);
    EXPECT_EQ(anI, 0);
    EXPECT_EQ(aJ, 0);
  }
  EXPECT_TRUE(isUnset(aDefault));
  Standard_Real aU = 0.0, aV = 0.0;
  aBuilt.Parameters(aU, aV);
  EXPECT_EQ(aU, 1.0);
  EXPECT_EQ(aV, 2.0);
  EXPECT_TRUE(aBuilt.Pnt().IsEqual(gp_Pnt(3.0, 4.0, 5.0), 0.0));

  Extrema_POnSurfParams aSample(aBuilt);
  aSample.SetSquareDistance(6.25);
  aSample.SetKind(Extrema_SampleVEdge);
  aSample.SetIndices(7, -3);
  // Called after the other setters on purpose: replacing the parameters and the point must keep
  // the distance, kind and indices set above.
  aSample.SetValues(0.0, 0.0, gp_Pnt());
  Standard_Integer anI = 0, aJ = 0;
  aSample.Indices(anI, aJ);
  EXPECT_EQ(aSample.SquareDistance(), 6.25);
  EXPECT_EQ(aSample.Kind(), Extrema_SampleVEdge);
  EXPECT_EQ(anI, 7);
  EXPECT_EQ(aJ, -3);

  // Callers store and compare these codes as integers.
  EXPECT_EQ(static_cast<int>(Extrema_SampleNode), 0);
  EXPECT_EQ(static_cast<int>(Extrema_SampleUEdge), 1);
  EXPECT_EQ(static_cast<int>(Extrema_SampleVEdge), 2);
  EXPECT_EQ(static_cast<int>(Extrema_SampleFace), 3);
  // The codes overlap: 1 stands for Extrema_SampleUEdge, Extrema_SeekMaximum or
  // Extrema_SampleTree, so a stored integer has a meaning only together with the field it came
  // from.
  EXPECT_EQ(static_cast<int>(Extrema_SeekMinimum), 0);
  EXPECT_EQ(static_cast<int>(Extrema_SeekMaximum), 1);
  EXPECT_EQ(static_cast<int>(Extrema_SeekBoth), 2);
  EXPECT_EQ(static_cast<int>(Extrema_SampleGrid), 0);
  EXPECT_EQ(static_cast<int>(Extrema_SampleTree), 1);
}

TEST(Extrema_SequenceOfPOnSurf, IndexingErrorsAndCopies)
{
  Extrema_SequenceOfPOnSurf aSeq;
  // An empty sequence raises Standard_NoSuchObject from First and Last, while a bad index raises
  // Standard_OutOfRange.
  expectRaise<Standard_NoSuchObject>([&] { aSeq.First(); }, "");
  expectRaise<Standard_NoSuchObject>([&] { aSeq.Last(); }, "");
  // Index 0 means before the first item, and is accepted even when the sequence is empty.
  aSeq.InsertAfter(0, makePoint(2.0));
  ASSERT_EQ(aSeq.Length(), 1);
  EXPECT_EQ(uOf(aSeq.First()), 2.0);

  // The item is copied into its node.
  Extrema_POnSurf anItem = makePoint(4.0);
  aSeq.Append(anItem);
  anItem.SetValues(-1.0, -1.0, gp_Pnt());
  aSeq.Prepend(makePoint(1.0));
  // Indices count from 1. The sequence is 1, 2, 4 here, so inserting after item 2 gives 1, 2, 3,
  // 4, and the Append that follows adds 5.
  aSeq.InsertAfter(2, makePoint(3.0));
  aSeq.Append(makePoint(5.0));
  ASSERT_EQ(aSeq.Length(), 5);
  for (Standard_Integer i = 1; i <= 5; ++i)
    EXPECT_EQ(uOf(aSeq.Value(i)), Standard_Real(i));
  // Item 4 still holds the point it was appended with, although anItem was overwritten afterwards.
  EXPECT_TRUE(aSeq.Value(4).Pnt().IsEqual(gp_Pnt(4.0, 8.0, 12.0), 0.0));

  expectRaise<Standard_OutOfRange>([&] { aSeq.Value(0); }, "");
  expectRaise<Standard_OutOfRange>([&] { aSeq.Value(6); }, "");
  expectRaise<Standard_OutOfRange>([&] { aSeq.ChangeValue(6); }, "");
  expectRaise<Standard_OutOfRange>([&] { aSeq.InsertAfter(6, makePoint(0.0)); }, "");

  // ChangeValue gives access to the stored item itself, so the new values show up in Value(5).
  aSeq.ChangeValue(5).SetValues(50.0, 0.0, gp_Pnt());
  aSeq.SetValue(1, makePoint(10.0));
  EXPECT_EQ(uOf(aSeq.Value(5)), 50.0);
  EXPECT_EQ(uOf(aSeq.First()), 10.0);

  // 10, 2, 3, 4, 50 without items 2..3 is 10, 4, 50.
  aSeq.Remove(2, 3);
  ASSERT_EQ(aSeq.Length(), 3);
  EXPECT_EQ(uOf(aSeq.Value(2)), 4.0);
  EXPECT_EQ(uOf(aSeq.Last()), 50.0);

  // Self-assignment must keep the items; clearing the target before copying would lose them.
  aSeq.Assign(aSeq);
  ASSERT_EQ(aSeq.Length(), 3);
  EXPECT_EQ(uOf(aSeq.Value(3)), 50.0);

  Extrema_SequenceOfPOnSurf aCopy(aSeq);
  // Changing the copy's first item must leave 10 in aSeq, so the two sequences cannot share nodes.
  aCopy.ChangeValue(1).SetValues(-5.0, 0.0, gp_Pnt());
  EXPECT_EQ(uOf(aSeq.First()), 10.0);
  ASSERT_EQ(aCopy.Length(), 3);

  aCopy.Assign(Extrema_SequenceOfPOnSurf());
  EXPECT_EQ(aCopy.Length(), 0);
  expectRaise<Standard_OutOfRange>([&] { aCopy.Value(1); }, "");
  aSeq.Clear();
  EXPECT_EQ(aSeq.Length(), 0);
}

TEST(Extrema_SequenceOfPOnSurf, NodeDescriptor)
{
  const Handle_Standard_Type& aType = STANDARD_TYPE(Extrema_SequenceNodeOfSequenceOfPOnSurf);
  ASSERT_FALSE(aType.IsNull());
  EXPECT_STREQ(aType->Name(), "Extrema_SequenceNodeOfSequenceOfPOnSurf");
  // Ancestors run from the direct base up to the root and leave out the type itself.
  ASSERT_EQ(aType->Ancestors().size(), 3u);
  EXPECT_EQ(aType->Ancestors()[0], STANDARD_TYPE(TCollection_SeqNode));
  EXPECT_EQ(aType->Ancestors()[1], STANDARD_TYPE(MMgt_TShared));
  EXPECT_EQ(aType->Ancestors()[2], STANDARD_TYPE(Standard_Transient));

  const Handle(Standard_Transient) aNode =
    new Extrema_SequenceNodeOfSequenceOfPOnSurf(makePoint(1.5), nullptr, nullptr);
  EXPECT_EQ(aNode->DynamicType(), aType);
  const Handle(Extrema_SequenceNodeOfSequenceOfPOnSurf) aTyped =
    Handle(Extrema_SequenceNodeOfSequenceOfPOnSurf)::DownCast(aNode);
  ASSERT_FALSE(aTyped.IsNull());
  EXPECT_EQ(uOf(aTyped->Value()), 1.5);
  // Casting to an unrelated class yields a null handle and does not raise, even though both
  // classes derive from MMgt_TShared.
  EXPECT_TRUE(Handle(Extrema_SequenceNodeOfSequenceOfPOnSurf)::DownCast(
                Handle(Standard_Transient)(new Extrema_HArray1OfPOnSurf(1, 1)))
                .IsNull());
}

TEST(Extrema_ArraysOfPOnSurf, BoundsAndAssignment)
{
  // Both bounds are included and may be negative: -1..1 holds three items.
  Extrema_Array1OfPOnSurf aRow(-1, 1);
  EXPECT_EQ(aRow.Length(), 3);
  for (Standard_Integer i = -1; i <= 1; ++i)
    EXPECT_TRUE(isUnset(aRow.Value(i)));
  aRow.Init(makePoint(2.0));
  aRow.SetValue(1, makePoint(3.0));
  Extrema_Array1OfPOnSurf aCopy(10, 12);
  // Items are matched by position, not by index: -1 goes to 10 and 1 goes to 12, and the target
  // keeps its own bounds.
  aCopy.Assign(aRow);
  EXPECT_EQ(uOf(aCopy.Value(10)), 2.0);
  EXPECT_EQ(uOf(aCopy.Value(12)), 3.0);
  // An upper bound just below the lower one is refused, so an empty array cannot be made this way.
  expectRaise<Standard_RangeError>([] { Extrema_Array1OfPOnSurf aBad(1, 0); }, "TCollection_Array1::Create");
  expectRaise<Standard_DimensionMismatch>(
    [&] {
      Extrema_Array1OfPOnSurf aShort(1, 2);
      aShort.Assign(aRow);
    },
    "DimensionMismatch in Array1::Operator=");
  EXPECT_THROW(aRow.Value(2), Standard_OutOfRange);

  // The row bounds are wrong here and the column bounds in the next call, so each pair is tested
  // by itself.
  expectRaise<Standard_RangeError>([] { Extrema_Array2OfPOnSurfParams aBad(0, -1, 0, 0); },
                                   "TCollection_Array2::Create");
  expectRaise<Standard_RangeError>([] { Extrema_Array2OfPOnSurf aBad(0, 0, 5, 4); },
                                   "TCollection_Array2::Create");

  Extrema_Array2OfPOnSurfParams aSingle(0, 0, 0, 0);
  EXPECT_EQ(aSingle.RowCount() * aSingle.ColumnCount(), 1);
  EXPECT_EQ(aSingle.Value(0, 0).Kind(), Extrema_SampleNode);
  EXPECT_THROW(aSingle.Value(1, 0), Standard_OutOfRange);
  EXPECT_THROW(aSingle.ChangeValue(0, -1), Standard_OutOfRange);

  // A framed grid as the sampling solver uses it: rows and columns 0..N+1.
  Extrema_Array2OfPOnSurfParams aGrid(0, 3, 0, 4);
  Extrema_POnSurfParams         aFar;
  // Init copies this large distance into every cell. Cell (3, 4), the last corner, is read back
  // below to show that the fill reaches the frame and that setting the indices of (2, 3) did not
  // disturb it.
  aFar.SetSquareDistance(1.e300);
  aGrid.Init(aFar);
  aGrid.ChangeValue(2, 3).SetIndices(2, 3);
  Standard_Integer anI = 0, aJ = 0;
  aGrid.Value(2, 3).Indices(anI, aJ);
  EXPECT_EQ(anI, 2);
  EXPECT_EQ(aJ, 3);
  EXPECT_EQ(aGrid.Value(3, 4).SquareDistance(), 1.e300);

  Extrema_Array2OfPOnSurf aTwoByThree(1, 2, 1, 3), aThreeByTwo(1, 3, 1, 2), aMoved(5, 6, -1, 1);
  aTwoByThree.ChangeValue(2, 1) = makePoint(9.0);
  // Both arrays are 2 x 3 with different bounds. Second row, first column is (2, 1) in the source
  // and (6, -1) in the target.
  aMoved.Assign(aTwoByThree);
  EXPECT_EQ(uOf(aMoved.Value(6, -1)), 9.0);
  // Both arrays hold six cells, so comparing totals would not be enough: the row and column counts
  // themselves must agree.
  expectRaise<Standard_DimensionMismatch>([&] { aThreeByTwo.Assign(aTwoByThree); }, "Array2::Operator=");
}

TEST(Extrema_ArraysOfPOnSurf, HandleArrays)
{
  // One row per handle array class: an instance held by its root type, the function returning its
  // descriptor, and the expected class name.
  struct Case
  {
    Handle(Standard_Transient) myObject;
    const Handle_Standard_Type& (*myTypeFunction)();
    const char* myName;
  };
  const Case aCases[] = {
    {new Extrema_HArray1OfPOnSurf(1, 3), &Extrema_HArray1OfPOnSurf_Type_, "Extrema_HArray1OfPOnSurf"},
    {new Extrema_HArray2OfPOnSurf(1, 2, 1, 2), &Extrema_HArray2OfPOnSurf_Type_, "Extrema_HArray2OfPOnSurf"},
    {new Extrema_HArray2OfPOnSurfParams(0, 2, 0, 2), &Extrema_HArray2OfPOnSurfParams_Type_,
     "Extrema_HArray2OfPOnSurfParams"}};
  for (const Case& aCase : aCases)
  {
    const Handle_Standard_Type& aType = aCase.myTypeFunction();
    // The object is reached through a Standard_Transient handle, so this checks that the class
    // reports its own descriptor and not that of a base.
    EXPECT_EQ(aCase.myObject->DynamicType(), aType);
    EXPECT_STREQ(aType->Name(), aCase.myName);
    ASSERT_EQ(aType->Ancestors().size(), 2u);
    EXPECT_EQ(aType->Ancestors()[0], STANDARD_TYPE(MMgt_TShared));
    EXPECT_EQ(aType->Ancestors()[1], STANDARD_TYPE(Standard_Transient));
  }
  EXPECT_FALSE(Handle(Extrema_HArray1OfPOnSurf)::DownCast(aCases[0].myObject).IsNull());
  // The handle classes are siblings: a cast fails between one and two dimensions, and also between
  // two grids with different item types.
  EXPECT_TRUE(Handle(Extrema_HArray1OfPOnSurf)::DownCast(aCases[1].myObject).IsNull());
  EXPECT_FALSE(Handle(Extrema_HArray2OfPOnSurf)::DownCast(aCases[1].myObject).IsNull());
  EXPECT_TRUE(Handle(Extrema_HArray2OfPOnSurf)::DownCast(aCases[2].myObject).IsNull());
  EXPECT_TRUE(Handle(Extrema_HArray2OfPOnSurfParams)::DownCast(aCases[0].myObject).IsNull());

  const Handle(Extrema_HArray2OfPOnSurfParams) aGrid = new Extrema_HArray2OfPOnSurfParams(0, 1, 0, 1);
  aGrid->ChangeValue(1, 1).SetSquareDistance(4.0);
  // Array2 exposes the array that ChangeValue wrote to; a separate copy would still hold the
  // default distance 0.
  EXPECT_EQ(aGrid->Array2().Value(1, 1).SquareDistance(), 4.0);
  EXPECT_THROW(aGrid->Value(2, 0), Standard_OutOfRange);
  EXPECT_THROW(Extrema_HArray1OfPOnSurf(2, 1), Standard_RangeError);
}
