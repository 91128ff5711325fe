// The box sorter against a brute-force overlap test of the same boxes, and
// the handle arrays it reads.
#include <Bnd_BoundSortBox.hxx>
#include <Bnd_HArray1OfBox.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_ListIteratorOfListOfInteger.hxx>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace
{
std::vector<int> toVector(const TColStd_ListOfInteger& theList)
{
  std::vector<int> aRes;
  for (TColStd_ListIteratorOfListOfInteger anIt(theList); anIt.More(); anIt.Next())
    aRes.push_back(anIt.Value());
  return aRes;
}

// Overlap read from the widened bounds alone, interval by interval.
bool meet(const Bnd_Box& theA, const Bnd_Box& theB)
{
  if (theA.IsVoid() || theB.IsVoid())
    return false;
  double a[6], b[6];
  theA.Get(a[0], a[1], a[2], a[3], a[4], a[5]);
  theB.Get(b[0], b[1], b[2], b[3], b[4], b[5]);
  for (int i = 0; i < 3; ++i)
    if (a[i] > b[i + 3] || b[i] > a[i + 3])
      return false;
  return true;
}

std::vector<int> bruteForce(const Bnd_HArray1OfBox& theBoxes, const Bnd_Box& theQuery)
{
  std::vector<int> aRes;
  for (int i = theBoxes.Lower(); i <= theBoxes.Upper(); ++i)
    if (meet(theBoxes.Value(i), theQuery))
      aRes.push_back(i);
  return aRes;
}

Bnd_Box randomBox(std::mt19937& theGen, const double theSpan, const double theSize)
{
  std::uniform_real_distribution<double> aPos(-theSpan, theSpan);
  std::uniform_real_distribution<double> aSize(0.0, theSize);
  const double aX = aPos(theGen), aY = aPos(theGen), aZ = 0.2 * aPos(theGen);
  Bnd_Box      aBox;
  aBox.Update(aX, aY, aZ, aX + aSize(theGen), aY + aSize(theGen), aZ + 0.1 * aSize(theGen));
  return aBox;
}
} // namespace

TEST(BndBoundSortBox, CompareListsTheMeetingBoxesInIncreasingOrder)
{
  std::mt19937                    aGen(5);
  std::uniform_int_distribution<> aKind(0, 19);
  std::uniform_real_distribution<double> aGap(0.0, 0.3);

  // A flattish cloud of small boxes, with void ones, gaps, a few large
  // boxes and a few with open sides.
  const int                  aNb    = 600;
  Handle(Bnd_HArray1OfBox)   aBoxes = new Bnd_HArray1OfBox(3, aNb + 2);
  for (int i = aBoxes->Lower(); i <= aBoxes->Upper(); ++i)
  {
    const int aK = aKind(aGen);
    if (aK == 0)
      continue; // stays void
    Bnd_Box aBox = randomBox(aGen, 20.0, aK == 1 ? 30.0 : 1.0);
    if (aK == 2)
      aBox.OpenXmax();
    if (aK == 3)
    {
      aBox.OpenZmin();
      aBox.OpenYmax();
    }
    if (aK >= 15)
      aBox.Enlarge(aGap(aGen));
    aBoxes->SetValue(i, aBox);
  }

  Bnd_Box anEnclosing;
  for (int i = aBoxes->Lower(); i <= aBoxes->Upper(); ++i)
    anEnclosing.Add(aBoxes->Value(i));

  Bnd_BoundSortBox aWithEnclosing, aWithout, aNarrow;
  aWithEnclosing.Initialize(anEnclosing, aBoxes);
  aWithout.Initialize(aBoxes);
  // An enclosing box smaller than the set: queries outside it still list
  // exactly the boxes they meet.
  Bnd_Box aSmall;
  aSmall.Update(-2, -2, -1, 2, 2, 1);
  aNarrow.Initialize(aSmall, aBoxes);

  std::vector<Bnd_Box> aQueries;
  for (int q = 0; q < 150; ++q)
  {
    Bnd_Box aQ = randomBox(aGen, 25.0, q % 10 == 0 ? 15.0 : 2.0);
    if (q % 7 == 0)
      aQ.Enlarge(0.5);
    aQueries.push_back(aQ);
  }
  Bnd_Box aLineLike;
  aLineLike.Set(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  aLineLike.Add(gp_Dir(-1, 0, 0));
  aQueries.push_back(aLineLike);
  Bnd_Box aWhole;
  aWhole.SetWhole();
  aQueries.push_back(aWhole);

  int aNbNonEmpty = 0;
  for (const Bnd_Box& aQ : aQueries)
  {
    const std::vector<int> anExpected = bruteForce(*aBoxes, aQ);
    aNbNonEmpty += anExpected.empty() ? 0 : 1;
    EXPECT_EQ(toVector(aWithEnclosing.Compare(aQ)), anExpected);
    EXPECT_EQ(toVector(aWithout.Compare(aQ)), anExpected);
    EXPECT_EQ(toVector(aNarrow.Compare(aQ)), anExpected);
  }
  EXPECT_GT(aNbNonEmpty, 50); // the queries do hit boxes

  // The whole space lists every box that is not void.
  int aNbNonVoid = 0;
  for (int i = aBoxes->Lower(); i <= aBoxes->Upper(); ++i)
    aNbNonVoid += aBoxes->Value(i).IsVoid() ? 0 : 1;
  EXPECT_EQ(aWithout.Compare(aWhole).Extent(), aNbNonVoid);
}

TEST(BndBoundSortBox, VoidBoxesAreNeverListed)
{
  // Triangle boxes as a mesh stores them: a degenerate triangle keeps a
  // void box, enlarged twice and still void.
  Handle(Bnd_HArray1OfBox) aBoxes = new Bnd_HArray1OfBox(1, 3);
  Bnd_Box                  aBox;
  aBox.Update(0, 0, 0, 1, 1, 0);
  aBox.Enlarge(0.01);
  aBoxes->SetValue(1, aBox);
  Bnd_Box aDegenerate;
  aDegenerate.Enlarge(0.01);
  aDegenerate.Enlarge(0.01);
  aBoxes->SetValue(2, aDegenerate);
  aBox.SetVoid();
  aBox.Update(0.5, 0.5, 0, 2, 2, 0);
  aBoxes->SetValue(3, aBox);

  Bnd_BoundSortBox aSorter;
  aSorter.Initialize(aBoxes);
  Bnd_Box aQuery;
  aQuery.SetWhole();
  EXPECT_EQ(toVector(aSorter.Compare(aQuery)), (std::vector<int>{1, 3}));
  aQuery.SetVoid();
  aQuery.Update(0.8, 0.8, -1, 0.9, 0.9, 1);
  EXPECT_EQ(toVector(aSorter.Compare(aQuery)), (std::vector<int>{1, 3}));
  aQuery.SetVoid();
  aQuery.Update(1.5, 1.5, 0, 1.6, 1.6, 0);
  EXPECT_EQ(toVector(aSorter.Compare(aQuery)), (std::vector<int>{3}));
  aQuery.SetVoid();
  EXPECT_TRUE(aSorter.Compare(aQuery).IsEmpty());

  // The sorter works on copies: changing the array afterwards has no effect.
  aBoxes->ChangeValue(2).Update(0, 0, 0, 5, 5, 5);
  aQuery.SetWhole();
  EXPECT_EQ(toVector(aSorter.Compare(aQuery)), (std::vector<int>{1, 3}));

  // A sorter with nothing to sort lists nothing.
  Bnd_BoundSortBox anEmpty;
  EXPECT_TRUE(anEmpty.Compare(aQuery).IsEmpty());
  anEmpty.Initialize(Handle(Bnd_HArray1OfBox)());
  EXPECT_TRUE(anEmpty.Compare(aQuery).IsEmpty());
}

TEST(BndBoundSortBox, SortingAgainForgetsTheFormerSet)
{
  // One sorter sorts, in turn, sets of different sizes, spans and index
  // ranges (one of them all void, one a single box): each time it lists exactly
  // the boxes of the current set, nothing left over from the former one.
  std::mt19937 aGen(11);
  struct Set
  {
    int    lower, nb;
    double span, size;
    bool   isVoid;
  };
  const Set        aSets[] = {{1, 900, 20.0, 1.0, false}, {4, 40, 3.0, 0.5, false}, {1, 25, 1.0, 1.0, true},
                              {-2, 1, 1.0, 1.0, false},   {2, 1200, 50.0, 4.0, false}, {1, 7, 100.0, 30.0, false}};
  Bnd_BoundSortBox aSorter;
  for (const Set& aSet : aSets)
  {
    Handle(Bnd_HArray1OfBox) aBoxes = new Bnd_HArray1OfBox(aSet.lower, aSet.lower + aSet.nb - 1);
    if (!aSet.isVoid)
      for (int i = aBoxes->Lower(); i <= aBoxes->Upper(); ++i)
        aBoxes->SetValue(i, randomBox(aGen, aSet.span, aSet.size));
    aSorter.Initialize(aBoxes);
    for (int q = 0; q < 60; ++q)
    {
      const Bnd_Box aQ = randomBox(aGen, 1.2 * aSet.span, q % 6 == 0 ? 0.5 * aSet.span : aSet.size);
      EXPECT_EQ(toVector(aSorter.Compare(aQ)), bruteForce(*aBoxes, aQ));
    }
    Bnd_Box aWhole;
    aWhole.SetWhole();
    EXPECT_EQ(aSorter.Compare(aWhole).Extent(), aSet.isVoid ? 0 : aSet.nb);
  }
}

TEST(BndArrays, HandleArraysStartWithDefaultsAndCheckBounds)
{
  Handle(Bnd_HArray1OfBox) aBoxes = new Bnd_HArray1OfBox(1, 4);
  EXPECT_EQ(aBoxes->Length(), 4);
  for (int i = 1; i <= 4; ++i)
    EXPECT_TRUE(aBoxes->Value(i).IsVoid());
  EXPECT_THROW(aBoxes->Value(5), Standard_OutOfRange);
  EXPECT_THROW(aBoxes->Value(0), Standard_OutOfRange);

  Handle(Bnd_HArray1OfBox) aShared = aBoxes;
  aShared->ChangeValue(2).Add(gp_Pnt(1, 1, 1));
  EXPECT_FALSE(aBoxes->Value(2).IsVoid());
}
