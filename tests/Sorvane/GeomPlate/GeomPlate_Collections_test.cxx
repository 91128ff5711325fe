// The package's collections: handle sequences of constraints keep the order
// of inserted sequences and share their constraints; arrays of handles
// share, arrays of sequences copy.
#include <GeomPlate_HArray1OfHCurveOnSurface.hxx>
#include <GeomPlate_HArray1OfSequenceOfReal.hxx>
#include <GeomPlate_HSequenceOfCurveConstraint.hxx>
#include <GeomPlate_HSequenceOfPointConstraint.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

#include <string>

namespace
{
// The x coordinate serves as the constraint's identity, since xs reads it back later. Order 0 is
// one of the orders accepted for a bare point.
Handle(GeomPlate_PointConstraint) pointAt(const double x)
{
  return new GeomPlate_PointConstraint(gp_Pnt(x, 0, 0), 0);
}

// Evaluates each constraint with D0 and appends its x as an integer, so points at x = 1, 8, 9 give
// "189". The tests rely on one character per constraint, so x must stay in 0 to 9. An empty
// sequence gives an empty string.
std::string xs(const Handle(GeomPlate_HSequenceOfPointConstraint)& theSeq)
{
  std::string aRes;
  for (int i = 1; i <= theSeq->Length(); ++i)
  {
    gp_Pnt aP;
    theSeq->Value(i)->D0(aP);
    aRes += std::to_string(static_cast<int>(aP.X()));
  }
  return aRes;
}

// The inverse of xs: each digit becomes a new constraint at that x, so '8' - '0' puts a point at x
// = 8. Characters other than digits would break the round trip.
Handle(GeomPlate_HSequenceOfPointConstraint) seqOf(const std::string& theXs)
{
  Handle(GeomPlate_HSequenceOfPointConstraint) aSeq = new GeomPlate_HSequenceOfPointConstraint();
  for (const char c : theXs)
    aSeq->Append(pointAt(c - '0'));
  return aSeq;
}
} // namespace

TEST(GeomPlate_Collections, HandleSequencesInsertWholeSequencesInOrder)
{
  struct Case
  {
    const char* op;
    std::string expected;
  };
  const Case aCases[] = {
      {"Append", "1289"}, {"Prepend", "8912"}, {"InsertAfter1", "1892"}, {"InsertBefore1", "8912"}};
  for (const Case& c : aCases)
  {
    // Both sequences are rebuilt for each case because the insertion changes the receiver.
    Handle(GeomPlate_HSequenceOfPointConstraint) aSeq = seqOf("12"), anOther = seqOf("89");
    const std::string                            anOp = c.op;
    if (anOp == "Append")
      aSeq->Append(anOther);
    else if (anOp == "Prepend")
      aSeq->Prepend(anOther);
    else if (anOp == "InsertAfter1")
      aSeq->InsertAfter(1, anOther);
    else
      aSeq->InsertBefore(1, anOther);
    // Inserting 8, 9 after index 1 of 1, 2 gives "1892". The string position doubles as an index
    // below: '8' is found at 1, and adding 1 gives the 1-based index 2.
    EXPECT_EQ(xs(aSeq), c.expected) << c.op;
    // The constraints are shared, not copied.
    EXPECT_EQ(aSeq->Value(c.expected.find('8') + 1).get(), anOther->Value(1).get()) << c.op;
  }

  Handle(GeomPlate_HSequenceOfPointConstraint) aSeq  = seqOf("123");
  // Split keeps the elements before the index and returns those from it onwards, so the receiver
  // now has length 1.
  Handle(GeomPlate_HSequenceOfPointConstraint) aTail = aSeq->Split(2);
  EXPECT_EQ(xs(aSeq), "1");
  EXPECT_EQ(xs(aTail), "23");
  EXPECT_THROW(aSeq->Value(2), Standard_OutOfRange);
  EXPECT_THROW(aSeq->InsertAfter(2, pointAt(0)), Standard_OutOfRange);

  Handle(GeomPlate_HSequenceOfCurveConstraint) aCurves = new GeomPlate_HSequenceOfCurveConstraint();
  Handle(GeomPlate_CurveConstraint)            aC      = new GeomPlate_CurveConstraint();
  aCurves->Append(aC);
  // Copying the sequence copies handles, so both sequences refer to the same constraint object.
  GeomPlate_SequenceOfCurveConstraint aCopy(aCurves->Sequence());
  EXPECT_EQ(aCopy.First().get(), aC.get());
  EXPECT_EQ(std::string(aCurves->DynamicType()->Name()), "GeomPlate_HSequenceOfCurveConstraint");
}

TEST(GeomPlate_Collections, ArraysShareHandlesAndCopySequences)
{
  Handle(GeomPlate_HArray1OfHCurveOnSurface) aCurves = new GeomPlate_HArray1OfHCurveOnSurface(0, 2);
  Handle(Adaptor3d_HCurveOnSurface)          aCOS    = new Adaptor3d_HCurveOnSurface();
  // Every slot gets the same handle, which is why the first and last slots compare equal by
  // address.
  aCurves->ChangeArray1().Init(aCOS);
  EXPECT_EQ(aCurves->Length(), 3);
  EXPECT_EQ(aCurves->Value(0).get(), aCOS.get());
  EXPECT_EQ(aCurves->Value(2).get(), aCOS.get());
  // Bounds are inclusive: 0 to 2 is three slots, and 3 is the first index refused.
  EXPECT_THROW(aCurves->Value(3), Standard_OutOfRange);
  EXPECT_THROW(GeomPlate_Array1OfHCurveOnSurface(2, 1), Standard_RangeError);

  Handle(GeomPlate_HArray1OfSequenceOfReal) aParams = new GeomPlate_HArray1OfSequenceOfReal(1, 2);
  TColStd_SequenceOfReal                    aSeq;
  aSeq.Append(0.5);
  // The slot takes its own copy, so the 0.75 appended to aSeq next does not reach it.
  aParams->SetValue(1, aSeq);
  aSeq.Append(0.75);
  EXPECT_EQ(aParams->Value(1).Length(), 1);
  GeomPlate_Array1OfSequenceOfReal aCopy(1, 2);
  // Assignment copies the sequences too: after the append, slot 1 holds two values in aCopy and
  // still one in aParams.
  aCopy = aParams->Array1();
  aCopy.ChangeValue(1).Append(1.0);
  EXPECT_EQ(aParams->Value(1).Length(), 1);
  EXPECT_EQ(aCopy.Value(1).Length(), 2);
}
