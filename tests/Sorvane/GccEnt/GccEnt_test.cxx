// Qualified arguments, the qualifier array and the qualifier exception.
#include <GccEnt.hxx>
#include <GccEnt_Array1OfPosition.hxx>
#include <GccEnt_BadQualifier.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Checks that a qualified circle or line reports the qualifier it was built with, that qualifier
// arrays copy by position and refuse a length mismatch, and that the qualifier exception is a kind
// of domain error. The tests share only these two constant arguments, so they can run in any
// order.
const gp_Circ2d aCirc(gp_Ax2d(gp_Pnt2d(1.0, 2.0), gp_Dir2d(1.0, 0.0)), 3.0);
const gp_Lin2d  aLin(gp_Pnt2d(0.0, 1.0), gp_Dir2d(1.0, 0.0));
} // namespace

TEST(GccEnt, PredicatesFollowTheQualifier)
{
  struct Row
  {
    GccEnt_QualifiedCirc q;
    GccEnt_Position      v;
  };
  // The last row calls the constructor directly, and all four predicates must be false for it:
  // having no qualifier is not the same as being unqualified.
  const Row rows[] = {{GccEnt::Unqualified(aCirc), GccEnt_unqualified},
                      {GccEnt::Enclosing(aCirc), GccEnt_enclosing},
                      {GccEnt::Enclosed(aCirc), GccEnt_enclosed},
                      {GccEnt::Outside(aCirc), GccEnt_outside},
                      {GccEnt_QualifiedCirc(aCirc, GccEnt_noqualifier), GccEnt_noqualifier}};
  for (const Row& r : rows)
  {
    EXPECT_EQ(r.q.Qualifier(), r.v);
    EXPECT_EQ(r.q.IsUnqualified(), r.v == GccEnt_unqualified);
    EXPECT_EQ(r.q.IsEnclosing(), r.v == GccEnt_enclosing);
    EXPECT_EQ(r.q.IsEnclosed(), r.v == GccEnt_enclosed);
    EXPECT_EQ(r.q.IsOutside(), r.v == GccEnt_outside);
    EXPECT_DOUBLE_EQ(r.q.Qualified().Radius(), 3.0);
  }

  const GccEnt_QualifiedLin aOut = GccEnt::Outside(aLin);
  EXPECT_TRUE(aOut.IsOutside());
  EXPECT_FALSE(aOut.IsUnqualified());
  EXPECT_FALSE(aOut.IsEnclosed());
  EXPECT_EQ(aOut.Qualifier(), 3);
  EXPECT_TRUE(GccEnt::Enclosed(aLin).IsEnclosed());
  EXPECT_TRUE(GccEnt::Unqualified(aLin).IsUnqualified());
  // A line can be built with the enclosing qualifier and then answers false to all three
  // predicates, so a chain of tests on them needs a final branch.
  const GccEnt_QualifiedLin aBad(aLin, GccEnt_enclosing);
  EXPECT_FALSE(aBad.IsOutside() || aBad.IsUnqualified() || aBad.IsEnclosed());
}

TEST(GccEnt, QualifiedGivesACopy)
{
  const GccEnt_QualifiedCirc q = GccEnt::Enclosing(aCirc);
  gp_Circ2d                  c = q.Qualified();
  c.SetRadius(10.0);
  EXPECT_DOUBLE_EQ(q.Qualified().Radius(), 3.0);
  EXPECT_STREQ(STANDARD_TYPE(GccEnt_QualifiedLin)->Name(), "GccEnt_QualifiedLin");
}

TEST(GccEnt, ArrayOfPositions)
{
  GccEnt_Array1OfPosition one(1, 1);
  one.Init(GccEnt_outside);
  EXPECT_EQ(one(1), GccEnt_outside);

  GccEnt_Array1OfPosition a(1, 4), b(0, 3);
  const GccEnt_Position   vals[] = {GccEnt_unqualified, GccEnt_enclosing, GccEnt_enclosed, GccEnt_outside};
  for (int i = 1; i <= 4; ++i)
    a(i) = vals[i - 1];
  // Elements pair up by position, not by index: a(1) goes to b(0) and a(4) to b(3). The target
  // keeps its own bounds, which is why b.Value(4) throws below.
  b = a;
  for (int i = 0; i <= 3; ++i)
    EXPECT_EQ(b(i), vals[i]);
  EXPECT_THROW(b.Value(4), Standard_OutOfRange);
  GccEnt_Array1OfPosition c(1, 2);
  c.Init(GccEnt_enclosed);
  // Four values do not fit in two, and the refusal must leave the target as it was: a(1) is
  // unqualified, so a partial copy would show in c(1).
  EXPECT_THROW(c.Assign(a), Standard_DimensionMismatch);
  EXPECT_EQ(c(1), GccEnt_enclosed);
  EXPECT_THROW(GccEnt_Array1OfPosition(2, 1), Standard_RangeError);
}

TEST(GccEnt, BadQualifierIsADomainError)
{
  Handle_GccEnt_BadQualifier e;
  EXPECT_NO_THROW(e = GccEnt_BadQualifier::NewInstance("msg"));
  EXPECT_STREQ(e->GetMessageString(), "msg");
  Handle_Standard_Transient other = new Standard_DomainError("x");
  EXPECT_TRUE(Handle_GccEnt_BadQualifier::DownCast(other).IsNull());
  EXPECT_FALSE(Handle_GccEnt_BadQualifier::DownCast(Handle_Standard_Transient(e)).IsNull());
  EXPECT_TRUE(e->IsKind(STANDARD_TYPE(Standard_DomainError)));
  EXPECT_THROW(GccEnt_BadQualifier::Raise(""), Standard_DomainError);
}
