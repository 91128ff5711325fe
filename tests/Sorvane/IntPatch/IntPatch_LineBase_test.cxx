// The line base: transitions and situations fixed by the constructors, the
// type tree and DownCast, and the sequences that hold lines and points.
#include <IntPatch_PointLine.hxx>
#include <IntPatch_SequenceOfIWLineOfTheIWalking.hxx>
#include <IntPatch_SequenceOfLine.hxx>
#include <IntPatch_SequenceOfPoint.hxx>
#include <IntPatch_SequenceOfSegmentOfTheSOnBounds.hxx>

#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

namespace
{
// A point line with one fixed point, to reach the protected constructors.
class OnePointLine : public IntPatch_PointLine
{
public:
  // The arguments pass straight to the base, so their types pick the protected constructor: a flag
  // alone, a flag with two situations, or a flag with two transitions.
  template <class... Args>
  explicit OnePointLine(Args... theArgs) : IntPatch_PointLine(theArgs...)
  {
  }
  Standard_Integer       PointCount() const override { return 1; }
  // The index is ignored and the result refers to a member, so it stays valid only as long as the
  // line object lives.
  const IntSurf_PntOn2S& PointAt(const Standard_Integer) const override { return myP; }

private:
  IntSurf_PntOn2S myP;
};
} // namespace

TEST(IntPatch_LineTest, ConstructorsFixTransitionsAndSituations)
{
  // With the tangency flag alone no situation is stored, so asking for one throws instead of
  // returning a default.
  const Handle(IntPatch_Line) aPlain = new OnePointLine(Standard_True);
  EXPECT_TRUE(aPlain->IsTangentLine());
  EXPECT_EQ(aPlain->TransitionTypeOnS1(), IntSurf_Undecided);
  EXPECT_EQ(aPlain->TransitionTypeOnS2(), IntSurf_Undecided);
  EXPECT_THROW(aPlain->SituationOnS1(), Standard_DomainError);
  EXPECT_THROW(aPlain->SituationOnS2(), Standard_DomainError);

  // Passing situations makes both transitions Touch, even though the tangency flag is false here.
  const Handle(IntPatch_Line) aTouch = new OnePointLine(Standard_False, IntSurf_Inside, IntSurf_Outside);
  EXPECT_EQ(aTouch->TransitionTypeOnS1(), IntSurf_Touch);
  EXPECT_EQ(aTouch->TransitionTypeOnS2(), IntSurf_Touch);
  EXPECT_EQ(aTouch->SituationOnS1(), IntSurf_Inside);
  EXPECT_EQ(aTouch->SituationOnS2(), IntSurf_Outside);

  // A situation can be read only on a side whose transition is Touch. S1 is In and throws; S2 is
  // Touch but was given no situation, so it answers Unknown.
  const Handle(IntPatch_Line) aTrans = new OnePointLine(Standard_False, IntSurf_In, IntSurf_Touch);
  EXPECT_EQ(aTrans->TransitionTypeOnS1(), IntSurf_In);
  EXPECT_THROW(aTrans->SituationOnS1(), Standard_DomainError);
  EXPECT_EQ(aTrans->SituationOnS2(), IntSurf_Unknown);
}

TEST(IntPatch_LineTest, TypeTreeAndDownCast)
{
  EXPECT_STREQ(STANDARD_TYPE(IntPatch_Line)->Name(), "IntPatch_Line");
  EXPECT_STREQ(STANDARD_TYPE(IntPatch_PointLine)->Name(), "IntPatch_PointLine");
  EXPECT_TRUE(STANDARD_TYPE(IntPatch_PointLine)->SubType(STANDARD_TYPE(IntPatch_Line)));
  EXPECT_TRUE(STANDARD_TYPE(IntPatch_Line)->SubType(STANDARD_TYPE(MMgt_TShared)));
  // The subtype test runs upward only: a base type is not a subtype of the type derived from it.
  EXPECT_FALSE(STANDARD_TYPE(IntPatch_Line)->SubType(STANDARD_TYPE(IntPatch_PointLine)));

  const Handle(Standard_Transient) aT = new OnePointLine(Standard_False);
  EXPECT_FALSE(Handle(IntPatch_PointLine)::DownCast(aT).IsNull());
  EXPECT_EQ(Handle(IntPatch_PointLine)::DownCast(aT)->PointCount(), 1);
  // A failed cast gives a null handle and does not throw, both for null input and for an object
  // outside the line hierarchy.
  EXPECT_TRUE(Handle(IntPatch_PointLine)::DownCast(Handle(Standard_Transient)()).IsNull());
  EXPECT_TRUE(Handle(IntPatch_Line)::DownCast(Handle(Standard_Transient)(new IntPatch_TheIWLineOfTheIWalking()))
                  .IsNull());
}

TEST(IntPatch_SequenceTest, LinesAreSharedPointsAreCopied)
{
  IntPatch_SequenceOfLine aLines;
  // The index may run from 0 to the current length. On an empty sequence 1 is therefore refused,
  // while 0 inserts at the front.
  EXPECT_THROW(aLines.InsertAfter(1, new OnePointLine(Standard_False)), Standard_OutOfRange);
  aLines.InsertAfter(0, new OnePointLine(Standard_False));
  IntPatch_SequenceOfLine aCopy;
  aCopy = aLines;
  // Self-assignment must keep the content; an assignment that cleared its target first would leave
  // length 0 below.
  aCopy = aCopy;
  ASSERT_EQ(aCopy.Length(), 1);
  // Handles compare by address, so equality shows that both sequences hold the same line object,
  // not two equal ones.
  EXPECT_EQ(aCopy.Value(1), aLines.Value(1));
  EXPECT_THROW(aCopy.Value(2), Standard_OutOfRange);
  aCopy = IntPatch_SequenceOfLine();
  EXPECT_TRUE(aCopy.IsEmpty());
  EXPECT_THROW(aCopy.First(), Standard_NoSuchObject);

  IntPatch_SequenceOfPoint aPoints;
  aPoints.Append(IntPatch_Point());
  // This copy is independent: setting 3.0 on it leaves the stored point at 0.0, whereas
  // ChangeValue gives access to the stored point itself, which then reads 4.0.
  IntPatch_Point aP = aPoints.Value(1);
  aP.SetLineParameter(3.0);
  EXPECT_EQ(aPoints.Value(1).LineParameter(), 0.0);
  aPoints.ChangeValue(1).SetLineParameter(4.0);
  EXPECT_EQ(aPoints.Value(1).LineParameter(), 4.0);

  EXPECT_STREQ(STANDARD_TYPE(IntPatch_SequenceNodeOfSequenceOfPoint)->Name(),
               "IntPatch_SequenceNodeOfSequenceOfPoint");
  IntPatch_SequenceOfIWLineOfTheIWalking aMarched;
  aMarched.Append(new IntPatch_TheIWLineOfTheIWalking());
  EXPECT_EQ(aMarched.Length(), 1);
}

TEST(IntPatch_SequenceTest, BoundarySolutionsRefuseMissingData)
{
  const Handle(Adaptor3d_HVertex) aV = new Adaptor3d_HVertex();
  IntPatch_ThePathPointOfTheSOnBounds aP(gp_Pnt(1, 0, 0), 1e-6, aV, Handle(Adaptor2d_HCurve2d)(), 0.5);
  EXPECT_FALSE(aP.IsNewPoint());
  EXPECT_EQ(aP.GetVertex(), aV);
  // Setting an arc point on an object built from a vertex turns it into a new point, after which
  // the vertex can no longer be read.
  aP.SetArcPoint(gp_Pnt(2, 0, 0), 1e-6, Handle(Adaptor2d_HCurve2d)(), 0.7);
  EXPECT_TRUE(aP.IsNewPoint());
  EXPECT_THROW(aP.GetVertex(), Standard_DomainError);

  IntPatch_TheSegmentOfTheSOnBounds aS;
  aS.SetArc(Handle(Adaptor2d_HCurve2d)());
  // True selects the first limit. It carries the parameter 0.7 set on the point above, and the
  // last limit stays unset and throws.
  aS.SetLimitPoint(aP, Standard_True);
  EXPECT_EQ(aS.FirstLimitPoint().ArcParameter(), 0.7);
  EXPECT_THROW(aS.LastLimitPoint(), Standard_DomainError);
  // Setting the arc again drops the limits already stored, so the arc has to be set before its
  // limit points.
  aS.SetArc(Handle(Adaptor2d_HCurve2d)());
  EXPECT_FALSE(aS.HasFirstLimitPoint());

  IntPatch_SequenceOfSegmentOfTheSOnBounds aSeq;
  aSeq.Append(aS);
  EXPECT_FALSE(aSeq.First().HasLastLimitPoint());
}
