// The codes of the topological enumerations and the operations on
// orientations.
#include <TopAbs.hxx>

#include <gtest/gtest.h>

// Pins the integer values of the enumerations, then checks the orientation operations against a
// table of expected results. The two tests share nothing; within the second, the table's reversed
// column also serves as the expected composition with a reversed parent.
TEST(TopAbs, CodesAreFixed)
{
  EXPECT_EQ(static_cast<int>(TopAbs_FORWARD), 0);
  EXPECT_EQ(static_cast<int>(TopAbs_REVERSED), 1);
  EXPECT_EQ(static_cast<int>(TopAbs_INTERNAL), 2);
  EXPECT_EQ(static_cast<int>(TopAbs_EXTERNAL), 3);
  EXPECT_EQ(static_cast<int>(TopAbs_IN), 0);
  EXPECT_EQ(static_cast<int>(TopAbs_OUT), 1);
  EXPECT_EQ(static_cast<int>(TopAbs_ON), 2);
  EXPECT_EQ(static_cast<int>(TopAbs_UNKNOWN), 3);
  const TopAbs_ShapeEnum aKinds[] = {TopAbs_COMPOUND, TopAbs_COMPSOLID, TopAbs_SOLID,  TopAbs_SHELL, TopAbs_FACE,
                                     TopAbs_WIRE,     TopAbs_EDGE,      TopAbs_VERTEX, TopAbs_SHAPE};
  // The array lists the kinds from compound down to the generic shape, so index and code must
  // agree: TopAbs_SOLID sits at 2 and TopAbs_SHAPE at 8.
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(static_cast<int>(aKinds[i]), i);
  EXPECT_EQ(sizeof(TopAbs_Orientation), 4u);
}

TEST(TopAbs, ReverseComplementCompose)
{
  struct Case
  {
    TopAbs_Orientation o, reversed, complement;
  };
  // Reversal swaps only forward and reversed; complement swaps internal and external as well, so
  // the two differ just in the last two rows.
  const Case aCases[] = {{TopAbs_FORWARD, TopAbs_REVERSED, TopAbs_REVERSED},
                         {TopAbs_REVERSED, TopAbs_FORWARD, TopAbs_FORWARD},
                         {TopAbs_INTERNAL, TopAbs_INTERNAL, TopAbs_EXTERNAL},
                         {TopAbs_EXTERNAL, TopAbs_EXTERNAL, TopAbs_INTERNAL}};
  for (const Case& aC : aCases)
  {
    EXPECT_EQ(TopAbs::Reverse(aC.o), aC.reversed);
    EXPECT_EQ(TopAbs::Complement(aC.o), aC.complement);
    // Both are involutions.
    EXPECT_EQ(TopAbs::Reverse(TopAbs::Reverse(aC.o)), aC.o);
    EXPECT_EQ(TopAbs::Complement(TopAbs::Complement(aC.o)), aC.o);
    // A forward parent keeps, a reversed one reverses, the others impose
    // themselves.
    EXPECT_EQ(TopAbs::Compose(TopAbs_FORWARD, aC.o), aC.o);
    EXPECT_EQ(TopAbs::Compose(TopAbs_REVERSED, aC.o), aC.reversed);
    EXPECT_EQ(TopAbs::Compose(TopAbs_INTERNAL, aC.o), TopAbs_INTERNAL);
    EXPECT_EQ(TopAbs::Compose(TopAbs_EXTERNAL, aC.o), TopAbs_EXTERNAL);
  }
}
