// The element set (with its classification segments) and the hatching
// (sorted points, merging, domains, classification point).
#include <Geom2dHatch_Elements.hxx>
#include <Geom2dHatch_Hatchings.hxx>

#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NoSuchObject.hxx>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace
{
// A gp_Dir2d is normalised, so the line parameter is a length measured from theA and the range 0
// to Distance ends exactly on theB: (0, 1) to (2, 1) gives [0, 2]. The two points must differ,
// since a zero vector has no direction.
Geom2dAdaptor_Curve segment(const gp_Pnt2d& theA, const gp_Pnt2d& theB)
{
  const Handle(Geom2d_Line) aL = new Geom2d_Line(theA, gp_Dir2d(theB.X() - theA.X(), theB.Y() - theA.Y()));
  return Geom2dAdaptor_Curve(aL, 0.0, theA.Distance(theB));
}

// Only the index of the element record is set. Two records made for the same element are therefore
// alike, which the merging test relies on.
HatchGen_PointOnHatching pointAt(const double thePar, const int theElem)
{
  HatchGen_PointOnHatching aP;
  aP.SetParameter(thePar);
  HatchGen_PointOnElement anE;
  anE.SetIndex(theElem);
  aP.AddPoint(anE, 0.0);
  return aP;
}
} // namespace

TEST(Geom2dHatch_ElementsTest, ClassificationSegments)
{
  const gp_Pnt2d aP(0.0, 0.0);
  gp_Lin2d       aL;
  Standard_Real  aPar = 0.0;
  {
    Geom2dHatch_Elements anEmpty;
    EXPECT_FALSE(anEmpty.Segment(aP, aL, aPar));
  }
  {
    // One element neither forward nor reversed: a half-line along (1, 0).
    Geom2dHatch_Elements aSet;
    aSet.Bind(1, Geom2dHatch_Element(segment(gp_Pnt2d(0, 1), gp_Pnt2d(2, 1)), TopAbs_INTERNAL));
    ASSERT_TRUE(aSet.Segment(aP, aL, aPar));
    // The half-line has no end, so the parameter is the marker DBL_MAX itself and is compared
    // exactly.
    EXPECT_EQ(aPar, DBL_MAX);
    EXPECT_TRUE(aL.Direction().IsEqual(gp_Dir2d(1, 0), 1e-15));
    EXPECT_FALSE(aSet.OtherSegment(aP, aL, aPar));
    // With two elements that are neither forward nor reversed, even the first call gives no
    // segment.
    aSet.Bind(2, Geom2dHatch_Element(segment(gp_Pnt2d(0, 1), gp_Pnt2d(2, 1)), TopAbs_EXTERNAL));
    EXPECT_FALSE(aSet.Segment(aP, aL, aPar));
  }
  {
    // Two forward elements: towards each middle point, then nothing.
    Geom2dHatch_Elements aSet;
    aSet.Bind(1, Geom2dHatch_Element(segment(gp_Pnt2d(3, -1), gp_Pnt2d(3, 1)), TopAbs_FORWARD));
    aSet.Bind(2, Geom2dHatch_Element(segment(gp_Pnt2d(-1, 4), gp_Pnt2d(1, 4)), TopAbs_REVERSED));
    // The segments end at the middle points (3, 0) and (0, 4), in either order.
    gp_XY aSum(0.0, 0.0);
    ASSERT_TRUE(aSet.Segment(aP, aL, aPar));
    // The direction has unit length, so aPar is the distance to the end: (0, 0) + (1, 0) * 3 = (3,
    // 0). Adding both ends gives (3, 4) whichever element is served first.
    aSum += aL.Location().XY() + aL.Direction().XY() * aPar;
    ASSERT_TRUE(aSet.OtherSegment(aP, aL, aPar));
    aSum += aL.Location().XY() + aL.Direction().XY() * aPar;
    EXPECT_NEAR(aSum.X(), 3.0, 1e-15);
    EXPECT_NEAR(aSum.Y(), 4.0, 1e-15);
    EXPECT_FALSE(aSet.OtherSegment(aP, aL, aPar));

    // One wire holding both elements as edges.
    int aNbEdges = 0, aNbWires = 0;
    for (aSet.InitWires(); aSet.MoreWires(); aSet.NextWire(), ++aNbWires)
      for (aSet.InitEdges(); aSet.MoreEdges(); aSet.NextEdge(), ++aNbEdges)
      {
        Geom2dAdaptor_Curve anE;
        // Starts as EXTERNAL, which neither bound element has, so the check below shows that
        // CurrentEdge wrote the orientation.
        TopAbs_Orientation  anOr = TopAbs_EXTERNAL;
        aSet.CurrentEdge(anE, anOr);
        EXPECT_NE(anOr, TopAbs_EXTERNAL);
      }
    EXPECT_EQ(aNbWires, 1);
    EXPECT_EQ(aNbEdges, 2);

    // Copying a filled element set raises nothing but yields a set without its elements.
    const Geom2dHatch_Elements aCopy(aSet);
    EXPECT_FALSE(aCopy.IsBound(1) || aCopy.IsBound(2));
    // False means the key was already bound; the element is replaced all the same, as the new
    // orientation shows.
    EXPECT_FALSE(aSet.Bind(1, Geom2dHatch_Element(segment(aP, gp_Pnt2d(1, 0)), TopAbs_INTERNAL)));
    EXPECT_EQ(aSet.Find(1).Orientation(), TopAbs_INTERNAL);
    EXPECT_TRUE(aSet.UnBind(2));
    try
    {
      aSet.Find(2);
      ADD_FAILURE();
    }
    catch (const Standard_NoSuchObject& anE)
    {
      EXPECT_STREQ(anE.GetMessageString(), "TCollection_DataMap::Find");
    }
  }
}

TEST(Geom2dHatch_HatchingTest, PointsSortedAndMerged)
{
  // The curve lies on the x axis from the origin, so a parameter on it is simply x.
  Geom2dHatch_Hatching aH(segment(gp_Pnt2d(0, 0), gp_Pnt2d(10, 0)));
  aH.AddPoint(pointAt(5.0, 1), 0.5);
  aH.AddPoint(pointAt(2.0, 1), 0.5); // before all: first
  aH.AddPoint(pointAt(8.0, 2), 0.5); // beyond all: last
  // 5.0, 5.5 and 0.5 are exact in binary, so this tests the limit itself: a gap equal to the
  // confusion still merges.
  aH.AddPoint(pointAt(5.5, 3), 0.5); // exactly Confusion off: merged
  aH.AddPoint(pointAt(5.5, 1), 0.5); // merged, its record already held (parameter 0 both)
  ASSERT_EQ(aH.NbPoints(), 3);
  EXPECT_EQ(aH.Point(1).Parameter(), 2.0);
  // The merged point keeps the parameter of the point added first, 5.0, not 5.5 or a mean.
  EXPECT_EQ(aH.Point(2).Parameter(), 5.0);
  EXPECT_EQ(aH.Point(3).Parameter(), 8.0);
  ASSERT_EQ(aH.Point(2).NbPoints(), 2);
  EXPECT_EQ(aH.Point(2).Point(2).Index(), 3);

  // A domain and the done flag are set first so that the next AddPoint can be seen to drop both.
  aH.AddDomain(HatchGen_Domain());
  aH.IsDone(Standard_True);
  aH.AddPoint(pointAt(9.0, 1), 0.5);
  EXPECT_FALSE(aH.IsDone());
  EXPECT_EQ(aH.NbDomains(), 0);

  aH.TrimDone(Standard_True);
  aH.TrimFailed(Standard_False);
  EXPECT_EQ(aH.Status(), HatchGen_NoProblem);
  aH.TrimFailed(Standard_True);
  EXPECT_EQ(aH.Status(), HatchGen_TrimFailure);
  aH.ClrPoints();
  EXPECT_EQ(aH.NbPoints(), 0);
  EXPECT_FALSE(aH.TrimDone() || aH.TrimFailed());
  EXPECT_EQ(aH.Status(), HatchGen_TrimFailure); // kept until trimmed again
}

TEST(Geom2dHatch_HatchingTest, ClassificationPoint)
{
  // The point at parameter u is (1, 2 + u), so the parameter chosen is y - 2.
  const Handle(Geom2d_Line) aL = new Geom2d_Line(gp_Pnt2d(1, 2), gp_Dir2d(0, 1));
  struct Case
  {
    double first, last;
    double y;
  };
  // Bounds of 2e100 count as infinite. The last parameter is taken if finite (3 gives y = 5, -3
  // gives y = -1), otherwise the first (-1 gives y = 1), otherwise 0 (y = 2).
  const Case aCases[] = {{-1.0, 3.0, 5.0}, {-1.0, 2e100, 1.0}, {-2e100, 2e100, 2.0}, {-2e100, -3.0, -1.0}};
  for (const Case& c : aCases)
  {
    const Geom2dHatch_Hatching aH(Geom2dAdaptor_Curve(aL, c.first, c.last));
    const gp_Pnt2d             aP = aH.ClassificationPoint();
    EXPECT_EQ(aP.X(), 1.0);
    EXPECT_EQ(aP.Y(), c.y) << c.first << " " << c.last;
  }
}

TEST(Geom2dHatch_HatchingsTest, MapReplacesAndRefusesNonEmptyCopies)
{
  Geom2dHatch_Hatchings aMap;
  EXPECT_TRUE(aMap.Bind(3, Geom2dHatch_Hatching(segment(gp_Pnt2d(0, 0), gp_Pnt2d(1, 0)))));
  EXPECT_FALSE(aMap.Bind(3, Geom2dHatch_Hatching(segment(gp_Pnt2d(0, 0), gp_Pnt2d(2, 0)))));
  // The length 2 belongs to the second segment, so Bind replaced the hatching although it returned
  // false.
  EXPECT_EQ(aMap.Find(3).Curve().LastParameter(), 2.0);
  try
  {
    Geom2dHatch_Hatchings aCopy(aMap);
    ADD_FAILURE();
  }
  catch (const Standard_DomainError& anE)
  {
    EXPECT_STREQ(anE.GetMessageString(), "TCollection:Copy of DataMap");
  }
  EXPECT_STREQ(Geom2dHatch_DataMapNodeOfHatchings_Type_()->Name(), "Geom2dHatch_DataMapNodeOfHatchings");
  EXPECT_STREQ(Geom2dHatch_DataMapNodeOfMapOfElements_Type_()->Name(), "Geom2dHatch_DataMapNodeOfMapOfElements");
}
