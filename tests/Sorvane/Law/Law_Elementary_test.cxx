/*
 * Tests constant and linear laws, the composite that chains laws along the parameter, and the list
 * that holds them. A composite is filled through ChangeLaws, then picks one law for each
 * evaluation and may keep it as the current one. The outcome at a junction can therefore depend on
 * the call before it, so the order of the checks matters. The expected numbers come from short
 * linear laws whose values jump at the junction.
 */
#include <Law_Composite.hxx>
#include <Law_Constant.hxx>
#include <Law_Linear.hxx>
#include <Law_ListIteratorOfLaws.hxx>

#include <Standard_NoMoreObject.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NotImplemented.hxx>

#include "Law_TestTools.hxx"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
Handle(Law_Linear) linear(double theF, double theVF, double theL, double theVL)
{
  Handle(Law_Linear) aLaw = new Law_Linear();
  aLaw->Set(theF, theVF, theL, theVL);
  return aLaw;
}

// Laws 0 -> 1 on [0, 1] and 10 -> 20 on [1, 2]: the value at 1 tells which
// law was evaluated.
Handle(Law_Composite) twoLaws(Handle(Law_Composite) theComposite)
{
  theComposite->ChangeLaws().Append(linear(0, 0, 1, 1));
  theComposite->ChangeLaws().Append(linear(1, 10, 2, 20));
  return theComposite;
}
} // namespace

TEST(Law_Elementary, ConstantAndLinearValues)
{
  Handle(Law_Constant) aC = new Law_Constant();
  aC->Set(2.5, 0, 1);
  // The range [0, 1] does not clamp or reject parameters outside it.
  EXPECT_EQ(aC->Value(-10), 2.5);
  double f, d, d2;
  aC->D2(7, f, d, d2);
  EXPECT_EQ(f, 2.5);
  EXPECT_EQ(d, 0);
  EXPECT_EQ(d2, 0);
  for (GeomAbs_Shape aS : {GeomAbs_C0, GeomAbs_C2, GeomAbs_CN})
    EXPECT_EQ(aC->NbIntervals(aS), 1);

  // The slope is (5 - 1) / (2 - 0) = 2, so 0.3 gives 1 + 0.6 = 1.6, and 3, beyond the range, still
  // gives 7.
  Handle(Law_Linear) aL = linear(0, 1, 2, 5);
  EXPECT_DOUBLE_EQ(aL->Value(1), 3);
  EXPECT_DOUBLE_EQ(aL->Value(3), 7);
  aL->D2(0.3, f, d, d2);
  EXPECT_DOUBLE_EQ(f, 1.6);
  EXPECT_DOUBLE_EQ(d, 2);
  EXPECT_EQ(d2, 0);

  TColStd_Array1OfReal aT(0, 1);
  aL->Intervals(aT, GeomAbs_C2);
  EXPECT_EQ(aT(0), 0);
  EXPECT_EQ(aT(1), 2);
}

TEST(Law_Elementary, TrimKeepsTheSourceAndTheGivenOrder)
{
  Handle(Law_Linear)   aL = linear(0, 1, 2, 5);
  // The trimmed law is a new object on the same line: it may reach past the source's end at 2, and
  // the source keeps its own bounds.
  Handle(Law_Function) aT = aL->Trim(1, 3, 0.1);
  ASSERT_FALSE(Handle(Law_Linear)::DownCast(aT).IsNull());
  double f, l;
  aT->Bounds(f, l);
  EXPECT_EQ(f, 1);
  EXPECT_EQ(l, 3);
  EXPECT_DOUBLE_EQ(aT->Value(1), 3);
  EXPECT_DOUBLE_EQ(aT->Value(3), 7);
  aL->Bounds(f, l);
  EXPECT_EQ(f, 0);
  EXPECT_EQ(l, 2);

  // Bounds given in falling order are stored as they are, not sorted.
  aT->Trim(2, 1, 0)->Bounds(f, l);
  EXPECT_EQ(f, 2);
  EXPECT_EQ(l, 1);

  Handle(Law_Constant) aC = new Law_Constant();
  aC->Set(4, 0, 1);
  Handle(Law_Function) aCT = aC->Trim(0.5, 0.7, 0);
  EXPECT_FALSE(Handle(Law_Constant)::DownCast(aCT).IsNull());
  EXPECT_EQ(aCT->Value(0.6), 4);
}

TEST(Law_Elementary, EmptyAndDegenerateLawsHaveValues)
{
  // Default laws are zero; a linear law on a single parameter is constant.
  EXPECT_EQ(Handle(Law_Constant)(new Law_Constant())->Value(3), 0);
  EXPECT_EQ(Handle(Law_Linear)(new Law_Linear())->Value(3), 0);
  // Both ends share parameter 1, where a slope would divide by zero; the first value, 4, is kept
  // with slope 0.
  Handle(Law_Linear) aL = linear(1, 4, 1, 9);
  double f, d;
  aL->D1(5, f, d);
  EXPECT_EQ(f, 4);
  EXPECT_EQ(d, 0);
}

TEST(Law_Composite, JunctionFollowsTheMiddleOfTheTrimRange)
{
  // The shift only chooses the law: 0.99 falls in the first one, which is then evaluated at 1
  // itself, giving 1 and not 0.99.
  Handle(Law_Composite) aNear = twoLaws(new Law_Composite(0, 2, 0.01));
  EXPECT_DOUBLE_EQ(aNear->Value(1), 1);   // shift -0.01: first law
  // Here the middle is 2, so 1 lies before it and is tried as 1.01; the second law at 1 gives 10.
  Handle(Law_Composite) aFar = twoLaws(new Law_Composite(0, 4, 0.01));
  EXPECT_DOUBLE_EQ(aFar->Value(1), 10);   // shift +0.01: second law

  // Without tolerance the current law is kept at the junction.
  Handle(Law_Composite) aPlain = twoLaws(new Law_Composite());
  // Keep this order: 1.5 makes the second law current, so 1 then gives 10; 0.5 makes the first
  // current, so 1 then gives 1.
  EXPECT_DOUBLE_EQ(aPlain->Value(1.5), 15);
  EXPECT_DOUBLE_EQ(aPlain->Value(1), 10);
  EXPECT_DOUBLE_EQ(aPlain->Value(0.5), 0.5);
  EXPECT_DOUBLE_EQ(aPlain->Value(1), 1);
  // Outside every law: the end laws extend.
  EXPECT_DOUBLE_EQ(aPlain->Value(-1), -1);
  // The second law continues with its slope of 10: 10 + 10 * 2 = 30.
  EXPECT_DOUBLE_EQ(aPlain->Value(3), 30);
  double f, d, d2;
  aPlain->D2(1.25, f, d, d2);
  EXPECT_DOUBLE_EQ(f, 12.5);
  EXPECT_DOUBLE_EQ(d, 10);
}

TEST(Law_Composite, PeriodicWrapsPromptly)
{
  Handle(Law_Composite) aP = twoLaws(new Law_Composite());
  aP->SetPeriodic();
  EXPECT_TRUE(aP->IsPeriodic());
  // The period is the length of the joined laws, 2, so 2.5 maps to 0.5 and -0.5 to 1.5.
  EXPECT_DOUBLE_EQ(aP->Value(2.5), 0.5);
  EXPECT_DOUBLE_EQ(aP->Value(-0.5), 15);
  // Removing one period at a time would take 5e11 steps here; the tolerance leaves room for
  // rounding at this size.
  EXPECT_NEAR(aP->Value(1.e12 + 1.5), 15, 1e-3);
  // Far beyond any period the value is still that of one of the laws.
  const double aFar = aP->Value(1.e300);
  // Neighbouring doubles are far more than a period apart here, so only the range of values can be
  // checked; a NaN would fail too.
  EXPECT_TRUE(aFar >= 0 && aFar <= 20);
}

TEST(Law_Composite, BoundsComeFromTheLawsAndFollowTheList)
{
  Handle(Law_Composite) aC = new Law_Composite();
  double f, l;
  aC->Bounds(f, l);
  EXPECT_EQ(f, -1e100);
  EXPECT_EQ(l, 1e100);

  // Filled, the bounds are those of its laws even before an evaluation.
  twoLaws(aC);
  // The helper received a copy of the handle, not of the composite, so aC itself now holds the two
  // laws.
  aC->Bounds(f, l);
  EXPECT_EQ(f, 0);
  EXPECT_EQ(l, 2);

  // Extended after use, the range and the period follow.
  aC->SetPeriodic();
  // Evaluating before the append shows that a range already in use is renewed: 2.5 wraps to 0.5
  // now, but gives 100 + 0.5 * 100 = 150 once the third law covers it.
  EXPECT_DOUBLE_EQ(aC->Value(2.5), 0.5);
  aC->ChangeLaws().Append(linear(2, 100, 3, 200));
  aC->Bounds(f, l);
  EXPECT_EQ(l, 3);
  EXPECT_DOUBLE_EQ(aC->Value(2.5), 150);
  EXPECT_DOUBLE_EQ(aC->Value(3.5), 0.5);
}

TEST(Law_Composite, IntervalsTrimAndErrors)
{
  Handle(Law_Composite) aC = twoLaws(new Law_Composite());
  aC->ChangeLaws().Append(linear(2, 0, 3, 1));
  EXPECT_EQ(aC->NbIntervals(GeomAbs_C0), 3);
  // One more entry than intervals: the bounds 0, 1, 2 and 3.
  TColStd_Array1OfReal aT(1, 4);
  aC->Intervals(aT, GeomAbs_C0);
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(aT(i), i - 1);

  aC->SetPeriodic();
  Handle(Law_Composite) aTr = Handle(Law_Composite)::DownCast(aC->Trim(0.5, 1.5, 0.001));
  ASSERT_FALSE(aTr.IsNull());
  EXPECT_FALSE(aTr->IsPeriodic());
  // Trimming drops no law, not even the one on [2, 3], and after an evaluation the bounds are
  // those of the laws, not 0.5 and 1.5.
  EXPECT_EQ(aTr->ChangeLaws().Extent(), 3);
  aTr->Value(1);
  double f, l;
  aTr->Bounds(f, l);
  EXPECT_EQ(f, 0);
  EXPECT_EQ(l, 3);

  expectRaise<Standard_NotImplemented>([&] { aC->Continuity(); }, "Law_Composite::Continuity()");
  Handle(Law_Composite) anEmpty = new Law_Composite();
  // The text is that of the list's own error for taking the last item of an empty list.
  expectRaise<Standard_NoSuchObject>([&] { anEmpty->Value(0); }, "List:Last");
  expectRaise<Standard_NoSuchObject>([&] { anEmpty->ChangeElementaryLaw(0); }, "List:Last");
}

TEST(Law_Composite, ChangeElementaryLawDesignatesTheChosenLaw)
{
  Handle(Law_Composite) aC      = twoLaws(new Law_Composite());
  // The reference leads to the law held in the list, so setting it anew changes the composite:
  // halfway from 0 to -1 is -0.5.
  Handle(Law_Function)& aSecond = aC->ChangeElementaryLaw(1.5);
  EXPECT_EQ(aSecond, aC->ChangeLaws().Last());
  Handle(Law_Linear)::DownCast(aSecond)->Set(1, 0, 2, -1);
  EXPECT_DOUBLE_EQ(aC->Value(1.5), -0.5);
}

TEST(Law_Laws, ListOperations)
{
  Law_Laws anEmpty;
  expectRaise<Standard_NoSuchObject>([&] { anEmpty.First(); }, "List:First");
  Law_ListIteratorOfLaws anEnd(anEmpty);
  EXPECT_FALSE(anEnd.More());
  expectRaise<Standard_NoMoreObject>([&] { anEnd.Next(); }, "TCollection_ListIteratorOfList");

  Handle(Law_Function) a = linear(0, 0, 1, 1), b = linear(1, 1, 2, 2);
  Law_Laws             aTwo;
  aTwo.Append(a);
  aTwo.Append(b);
  Law_Laws aTarget;
  // Prepending a list moves its items in order and leaves the source empty.
  aTarget.Prepend(aTwo);
  EXPECT_TRUE(aTwo.IsEmpty());
  EXPECT_EQ(aTarget.Extent(), 2);
  EXPECT_EQ(aTarget.Last(), b);

  // The copy has its own items but shares the laws behind them, so removing one leaves aTarget at
  // two.
  Law_Laws aCopy(aTarget);
  aCopy.RemoveFirst();
  EXPECT_EQ(aCopy.First(), b);
  EXPECT_EQ(aTarget.Extent(), 2);
}
