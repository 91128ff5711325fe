// Bounding spheres: distances, merging, the pruning test, and their use as
// the volumes of an unbalanced tree searched with selectors, checked
// against brute force.
#include <Bnd_HArray1OfSphere.hxx>
#include <Bnd_Sphere.hxx>
#include <NCollection_UBTree.hxx>
#include <NCollection_UBTreeFiller.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

TEST(BndSphere, DistancesToTheBall)
{
  const Bnd_Sphere aPoint(gp_XYZ(1, 2, 2), 0.0, 3, 4);
  EXPECT_EQ(aPoint.U(), 3);
  EXPECT_EQ(aPoint.V(), 4);
  EXPECT_DOUBLE_EQ(aPoint.Distance(gp_XYZ(0, 0, 0)), 3.0);

  const Bnd_Sphere aBall(gp_XYZ(0, 0, 0), 2.0, 0, 0);
  EXPECT_DOUBLE_EQ(aBall.Distance(gp_XYZ(3, 4, 0)), 3.0);
  EXPECT_EQ(aBall.Distance(gp_XYZ(1, 1, 0)), 0.0);
  double aMin = 0.0, aMax = 0.0;
  aBall.Distances(gp_XYZ(0, 6, 8), aMin, aMax);
  EXPECT_DOUBLE_EQ(aMin, 8.0);
  EXPECT_DOUBLE_EQ(aMax, 12.0);

  // Out when every point of the ball is farther than the distance given:
  // the nearest point of the ball is 3 away from (3, 4, 0).
  double aLimit = 2.9;
  EXPECT_TRUE(aBall.IsOut(gp_XYZ(3, 4, 0), aLimit));
  aLimit = 3.1;
  EXPECT_FALSE(aBall.IsOut(gp_XYZ(3, 4, 0), aLimit));
  EXPECT_EQ(aLimit, 3.1);
  aLimit = 0.0;
  EXPECT_FALSE(aBall.IsOut(gp_XYZ(1, 0, 0), aLimit)); // inside the ball

  // Ball against ball: touching counts as meeting.
  EXPECT_FALSE(aBall.IsOut(Bnd_Sphere(gp_XYZ(5, 0, 0), 3.0, 0, 0)));
  EXPECT_TRUE(aBall.IsOut(Bnd_Sphere(gp_XYZ(5, 0, 0), 2.9, 0, 0)));
  EXPECT_DOUBLE_EQ(aBall.SquareExtent(), 16.0);
}

TEST(BndSphere, AddGivesTheLeastEnclosingBall)
{
  // Two balls side by side: radius (d + r1 + r2) / 2, centre on the line.
  Bnd_Sphere aLeft(gp_XYZ(0, 0, 0), 1.0, 7, 8);
  aLeft.Add(Bnd_Sphere(gp_XYZ(10, 0, 0), 3.0, 0, 0));
  EXPECT_NEAR(aLeft.Radius(), 7.0, 1e-12);
  EXPECT_NEAR(aLeft.Center().X(), 6.0, 1e-12);
  EXPECT_EQ(aLeft.U(), 7); // the indices are kept

  // One ball inside the other: the larger one.
  Bnd_Sphere aBig(gp_XYZ(1, 1, 1), 5.0, 0, 0);
  aBig.Add(Bnd_Sphere(gp_XYZ(2, 1, 1), 1.0, 0, 0));
  EXPECT_EQ(aBig.Radius(), 5.0);
  Bnd_Sphere aSmall(gp_XYZ(2, 1, 1), 1.0, 0, 0);
  aSmall.Add(Bnd_Sphere(gp_XYZ(1, 1, 1), 5.0, 0, 0));
  EXPECT_EQ(aSmall.Radius(), 5.0);
  EXPECT_EQ(aSmall.Center().X(), 1.0);

  // Growing by many points, far from the origin: every point stays inside.
  std::mt19937                           aGen(3);
  std::uniform_real_distribution<double> aCoord(-1.0, 1.0);
  Bnd_Sphere                             aGrown(gp_XYZ(1e6, 1e6, 1e6), 0.0, 0, 0);
  std::vector<gp_XYZ>                    aPoints;
  for (int i = 0; i < 500; ++i)
  {
    const gp_XYZ aP(1e6 + aCoord(aGen), 1e6 + aCoord(aGen), 1e6 + aCoord(aGen));
    aPoints.push_back(aP);
    aGrown.Add(Bnd_Sphere(aP, 0.0, 0, 0));
  }
  for (const gp_XYZ& aP : aPoints)
    EXPECT_LE((aP - aGrown.Center()).Modulus(), aGrown.Radius());
}

namespace
{
typedef NCollection_UBTree<Standard_Integer, Bnd_Sphere> SphereTree;

// Nearest leaf: rejects the spheres that cannot hold a nearer one.
class NearestSelector : public SphereTree::Selector
{
public:
  NearestSelector(const Bnd_HArray1OfSphere& theSpheres, const gp_XYZ& theP)
      : mySpheres(theSpheres), myP(theP), myBest(RealLast()), myIndex(-1), myNbRejected(0)
  {
  }
  Standard_Boolean Reject(const Bnd_Sphere& theSphere) override
  {
    const Standard_Boolean isOut = theSphere.IsOut(myP, myBest);
    myNbRejected += isOut ? 1 : 0;
    return isOut;
  }
  Standard_Boolean Accept(const Standard_Integer& theIndex) override
  {
    const double aD = mySpheres.Value(theIndex).Distance(myP);
    if (aD >= myBest)
      return Standard_False;
    myBest  = aD;
    myIndex = theIndex;
    return Standard_True;
  }
  const Bnd_HArray1OfSphere& mySpheres;
  gp_XYZ                     myP;
  double                     myBest;
  int                        myIndex;
  int                        myNbRejected;
};

// Farthest leaf: rejects the spheres whose farthest point is nearer than
// the best found.
class FarthestSelector : public SphereTree::Selector
{
public:
  FarthestSelector(const Bnd_HArray1OfSphere& theSpheres, const gp_XYZ& theP)
      : mySpheres(theSpheres), myP(theP), myBest(0.0), myIndex(-1)
  {
  }
  Standard_Boolean Reject(const Bnd_Sphere& theSphere) override
  {
    double aMin, aMax;
    theSphere.Distances(myP, aMin, aMax);
    return aMax < myBest;
  }
  Standard_Boolean Accept(const Standard_Integer& theIndex) override
  {
    const double aD = mySpheres.Value(theIndex).Distance(myP);
    if (aD <= myBest)
      return Standard_False;
    myBest  = aD;
    myIndex = theIndex;
    return Standard_True;
  }
  const Bnd_HArray1OfSphere& mySpheres;
  gp_XYZ                     myP;
  double                     myBest;
  int                        myIndex;
};

// Every leaf within a radius.
class WithinSelector : public SphereTree::Selector
{
public:
  WithinSelector(const Bnd_HArray1OfSphere& theSpheres, const gp_XYZ& theP, const double theRadius)
      : mySpheres(theSpheres), myP(theP), myRadius(theRadius)
  {
  }
  Standard_Boolean Reject(const Bnd_Sphere& theSphere) override { return theSphere.IsOut(myP, myRadius); }
  Standard_Boolean Accept(const Standard_Integer& theIndex) override
  {
    if (mySpheres.Value(theIndex).Distance(myP) > myRadius)
      return Standard_False;
    myFound.insert(theIndex);
    return Standard_True;
  }
  const Bnd_HArray1OfSphere& mySpheres;
  gp_XYZ                     myP;
  double                     myRadius;
  std::set<int>              myFound;
};

// Grid nodes of a wavy patch as spheres of radius 0, indexed 0..n*n-1,
// with one default sphere at the end that no leaf refers to.
Handle(Bnd_HArray1OfSphere) fillTree(SphereTree& theTree, const int theN)
{
  Handle(Bnd_HArray1OfSphere) aSpheres = new Bnd_HArray1OfSphere(0, theN * theN);
  NCollection_UBTreeFiller<Standard_Integer, Bnd_Sphere> aFiller(theTree);
  int k = 0;
  for (int i = 1; i <= theN; ++i)
    for (int j = 1; j <= theN; ++j, ++k)
    {
      const double     aU = i / double(theN), aV = j / double(theN);
      const Bnd_Sphere aS(gp_XYZ(aU, aV, 0.3 * std::sin(6 * aU) * std::cos(4 * aV)), 0.0, i, j);
      aSpheres->SetValue(k, aS);
      aFiller.Add(k, aS);
    }
  aFiller.Fill();
  return aSpheres;
}
} // namespace

TEST(BndSphere, TreeSearchesMatchBruteForce)
{
  SphereTree                        aTree;
  const int                         aN       = 30;
  const Handle(Bnd_HArray1OfSphere) aSpheres = fillTree(aTree, aN);
  EXPECT_EQ(aTree.NbLeaves(), aN * aN);
  EXPECT_EQ(aSpheres->Value(aN * aN).Radius(), 0.0); // the spare default sphere

  std::mt19937                           aGen(11);
  std::uniform_real_distribution<double> aCoord(-0.5, 1.5);
  for (int aTrial = 0; aTrial < 40; ++aTrial)
  {
    const gp_XYZ aP(aCoord(aGen), aCoord(aGen), aCoord(aGen) - 0.5);

    double aNear = RealLast(), aFar = 0.0;
    int    aNearIndex = -1, aFarIndex = -1;
    for (int k = 0; k < aN * aN; ++k)
    {
      const double aD = (aSpheres->Value(k).Center() - aP).Modulus();
      if (aD < aNear)
      {
        aNear      = aD;
        aNearIndex = k;
      }
      if (aD > aFar)
      {
        aFar      = aD;
        aFarIndex = k;
      }
    }

    NearestSelector aNearest(*aSpheres, aP);
    aTree.Select(aNearest);
    EXPECT_EQ(aNearest.myIndex, aNearIndex);
    EXPECT_DOUBLE_EQ(aNearest.myBest, aNear);
    EXPECT_GT(aNearest.myNbRejected, 0); // the tree did prune

    FarthestSelector aFarthest(*aSpheres, aP);
    aTree.Select(aFarthest);
    EXPECT_EQ(aFarthest.myIndex, aFarIndex);

    const double   aRadius = 0.2;
    WithinSelector aWithin(*aSpheres, aP, aRadius);
    const int      aNbAccepted = aTree.Select(aWithin);
    std::set<int>  anExpected;
    for (int k = 0; k < aN * aN; ++k)
      if ((aSpheres->Value(k).Center() - aP).Modulus() <= aRadius)
        anExpected.insert(k);
    EXPECT_EQ(aWithin.myFound, anExpected);
    EXPECT_EQ(aNbAccepted, static_cast<int>(anExpected.size()));
  }
}

TEST(BndSphere, TreeInnerSpheresEncloseTheirLeaves)
{
  SphereTree aTree;
  fillTree(aTree, 12);

  // Walk the tree: every leaf lies within every sphere above it.
  std::vector<const SphereTree::TreeNode*> aStack{&aTree.Root()};
  int                                      aNbLeaves = 0;
  while (!aStack.empty())
  {
    const SphereTree::TreeNode* aNode = aStack.back();
    aStack.pop_back();
    if (!aNode->IsLeaf())
    {
      aStack.push_back(&aNode->Child(0));
      aStack.push_back(&aNode->Child(1));
      continue;
    }
    ++aNbLeaves;
    for (const SphereTree::TreeNode* anUp = aNode; !anUp->IsRoot();)
    {
      anUp = &anUp->Parent();
      EXPECT_LE((aNode->Bnd().Center() - anUp->Bnd().Center()).Modulus(), anUp->Bnd().Radius());
    }
  }
  EXPECT_EQ(aNbLeaves, 144);
}
