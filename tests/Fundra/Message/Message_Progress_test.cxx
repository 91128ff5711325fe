#include <Message_ProgressIndicator.hxx>
#include <Message_ProgressSentry.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// An indicator whose user asks to stop after a number of break queries.
class StoppingIndicator : public Message_ProgressIndicator
{
public:
  explicit StoppingIndicator(const int theAllowed) : myAllowed(theAllowed) {}

  Standard_Boolean UserBreak() override { return myQueries++ >= myAllowed; }
  Standard_Boolean Show(const Standard_Boolean) override
  {
    ++myShows;
    return Standard_True;
  }

  int myAllowed;
  int myQueries = 0;
  int myShows   = 0;
};
} // namespace

TEST(MessageProgressIndicator, ValuesStepsAndScopes)
{
  Handle(Message_ProgressIndicator) aProgress = new Message_ProgressIndicator();
  EXPECT_FALSE(aProgress->UserBreak());
  EXPECT_EQ(aProgress->GetNbScopes(), 1);
  EXPECT_EQ(aProgress->GetScope(1).GetMax(), 100.0);

  aProgress->SetScale("Faces", 0.0, 10.0, 1.0, false);
  EXPECT_STREQ(aProgress->GetScope(1).GetName().ToCString(), "Faces");
  for (int i = 0; i < 3; ++i)
    aProgress->SetValue(aProgress->GetValue() + aProgress->GetScope(1).GetStep());
  EXPECT_EQ(aProgress->GetValue(), 3.0);
  EXPECT_DOUBLE_EQ(aProgress->GetPosition(), 0.3);

  // A scope over 2 units of the current range from value 3: positions 0.3 to 0.5.
  ASSERT_TRUE(aProgress->NewScope(2.0, "Face"));
  EXPECT_EQ(aProgress->GetNbScopes(), 2);
  EXPECT_DOUBLE_EQ(aProgress->GetScope(1).GetFirst(), 0.3);
  EXPECT_DOUBLE_EQ(aProgress->GetScope(1).GetLast(), 0.5);
  EXPECT_STREQ(aProgress->GetScope(2).GetName().ToCString(), "Faces");
  aProgress->SetScale(0.0, 4.0, 1.0);
  aProgress->Increment();
  EXPECT_DOUBLE_EQ(aProgress->GetPosition(), 0.3 + 0.2 * 0.25);
  ASSERT_TRUE(aProgress->EndScope());
  EXPECT_EQ(aProgress->GetValue(), 5.0);
  EXPECT_FALSE(aProgress->EndScope()); // the first scope stays
  EXPECT_THROW(aProgress->GetScope(0), Standard_OutOfRange);
  EXPECT_THROW(aProgress->GetScope(2), Standard_OutOfRange);

  // A finite value stays within the range.
  aProgress->SetValue(42.0);
  EXPECT_EQ(aProgress->GetValue(), 10.0);
  aProgress->SetValue(-1.0);
  EXPECT_EQ(aProgress->GetValue(), 0.0);

  // An infinite scale covers 1 - 1/e of its span at Max.
  aProgress->SetScale(0.0, 10.0, 1.0, true);
  aProgress->SetValue(10.0);
  EXPECT_NEAR(aProgress->GetPosition(), 1.0 - std::exp(-1.0), 1e-15);
  aProgress->SetValue(30.0); // no upper bound on the value
  EXPECT_EQ(aProgress->GetValue(), 30.0);
  EXPECT_NEAR(aProgress->GetPosition(), 1.0 - std::exp(-3.0), 1e-15);

  aProgress->NewScope();
  aProgress->Reset();
  EXPECT_EQ(aProgress->GetNbScopes(), 1);
  EXPECT_EQ(aProgress->GetValue(), 0.0);
}

TEST(MessageProgressSentry, LoopGoesOnUntilUserBreak)
{
  // Without an indicator the loop always goes on.
  int aTurns = 0;
  for (Message_ProgressSentry aSentry(Handle(Message_ProgressIndicator)(), "3D Curves", 0, 5, 1);
       aSentry.More() && aTurns < 5; aSentry.Next())
    ++aTurns;
  EXPECT_EQ(aTurns, 5);

  Standard_Handle<StoppingIndicator> aProgress = new StoppingIndicator(3);
  aTurns                              = 0;
  {
    Message_ProgressSentry aSentry(aProgress, "Root", 0, 10, 1);
    EXPECT_STREQ(aProgress->GetScope(1).GetName().ToCString(), "Root");
    for (int i = 1; i <= 10 && aSentry.More(); ++i, aSentry.Next())
      ++aTurns;
    aSentry.Relieve();
    EXPECT_TRUE(aSentry.More()); // a relieved sentry no longer asks
    aSentry.Next();
  }
  EXPECT_EQ(aTurns, 3);
  EXPECT_EQ(aProgress->GetValue(), 3.0);
  EXPECT_GE(aProgress->myShows, 4); // at the start and after each step

  // A sentry without name clears the name of the scale it sets.
  Message_ProgressSentry aNameless(aProgress, nullptr, 0, 2, 1);
  EXPECT_TRUE(aProgress->GetScope(1).GetName().IsEmpty());
}

TEST(MessageProgressSentry, SubScopeIsClosedWhenTheSentryEnds)
{
  Handle(Message_ProgressIndicator) aProgress = new Message_ProgressIndicator();
  aProgress->SetScale(0, 4, 1);
  {
    Message_ProgressSentry anOuter(aProgress, "Transfer stage", 0, 2, 1, false, 2.0);
    EXPECT_EQ(aProgress->GetNbScopes(), 2);
    anOuter.Next();
    EXPECT_DOUBLE_EQ(aProgress->GetPosition(), 0.25); // half of the first two quarters
  } // the destructor relieves the sentry
  EXPECT_EQ(aProgress->GetNbScopes(), 1);
  EXPECT_EQ(aProgress->GetValue(), 2.0);

  Message_ProgressSentry aSentry(aProgress, "OneEnt", 0, 1, 1, false, 1.0);
  aSentry.Relieve();
  aSentry.Relieve(); // once only
  EXPECT_EQ(aProgress->GetNbScopes(), 1);
  EXPECT_EQ(aProgress->GetValue(), 3.0);
}
