/*
 * Finds where the segments of two planar polygons, or of one polygon and itself, cross or run
 * close together. Perform clears the former result and sets Tolerance, oClos and nbso before the
 * pair walk, because Intersect reads them. forSegmentPairs keeps the second polygon in a tree of
 * bounds and hands over the pairs whose boxes meet. Intersect turns a pair into nothing, one
 * section point or one tangent zone, which it merges with the zones already held. Clean comes
 * last, since it judges zones by their full merged extent.
 */
#include <Intf_InterferencePolygon2d.hxx>

#include <Precision.hxx>

#include <limits>
#include <vector>

namespace
{
// The angular precision, read once.
const Standard_Real THE_ANGULAR = Precision::Angular();

// The gap from theX (>= 0) to the next larger double.
Standard_Real spacing(const Standard_Real theX)
{
  // The gap grows with the argument: 1000 lies between 512 and 1024, so its gap is 2^-43, about
  // 1.14e-13.
  return NextAfter(theX, std::numeric_limits<Standard_Real>::max()) - theX;
}

// The tolerance of a pair of polygons: a null sum gets the spacing of 1000.
Standard_Real tolerance(const Standard_Real theSum)
{
  // Without this, two polygons of zero deflection would leave Intersect no margin for rounding.
  return theSum == 0.0 ? spacing(1000.0) : theSum;
}

// The box of a segment, enlarged by a deflection.
Bnd_Box2d segmentBox(const gp_Pnt2d& theBegin, const gp_Pnt2d& theEnd, const Standard_Real theDeflection)
{
  Bnd_Box2d aBox;
  // The box holds its gap apart from its corners, so a gap set before the points still widens the
  // final box.
  aBox.Enlarge(theDeflection);
  aBox.Add(theBegin);
  aBox.Add(theEnd);
  return aBox;
}

// The candidate points of one segment pair with their parameters along the
// two segments; a pair gives at most 8 end-point candidates and 2 more.
class Candidates
{
public:
  Candidates() : myNb(0) {}

  Standard_Integer Length() const { return myNb; }
  const Intf_SectionPoint& Point(const Standard_Integer k) const { return myPnt[k]; }
  Standard_Real ParO(const Standard_Integer k) const { return myParO[k]; }
  Standard_Real ParT(const Standard_Integer k) const { return myParT[k]; }

  // Appends without a bound check, so callers must stay within the 12 slots. Parameters run from 0
  // at the begin of a segment to 1 at its end, but those of band points can fall outside.
  void Add(const Intf_SectionPoint& theP, const Standard_Real theParO, const Standard_Real theParT)
  {
    myPnt[myNb]  = theP;
    myParO[myNb] = theParO;
    myParT[myNb] = theParT;
    ++myNb;
  }

  // Shifts the later entries down and so keeps their order, which the neighbour comparison in
  // Intersect relies on.
  void Remove(const Standard_Integer k)
  {
    for (Standard_Integer i = k + 1; i < myNb; ++i)
    {
      myPnt[i - 1]  = myPnt[i];
      myParO[i - 1] = myParO[i];
      myParT[i - 1] = myParT[i];
    }
    --myNb;
  }

  // Changes the point of slot 0 but not its parameters, so it suits only the moment when one
  // candidate is left and its parameters are no longer read.
  void Replace(const Intf_SectionPoint& theP) { myPnt[0] = theP; }

private:
  Intf_SectionPoint myPnt[12];
  Standard_Real     myParO[12];
  Standard_Real     myParT[12];
  Standard_Integer  myNb;
};

// Bounds of one segment or of a run of consecutive segments, widened by the
// deflection of their polygon.
struct SegmentBounds
{
  Standard_Real XMin, YMin, XMax, YMax;

  void Add(const SegmentBounds& theOther)
  {
    XMin = Min(XMin, theOther.XMin);
    YMin = Min(YMin, theOther.YMin);
    XMax = Max(XMax, theOther.XMax);
    YMax = Max(YMax, theOther.YMax);
  }

  // Whether the two bounds are apart by more than theSlack along an axis.
  Standard_Boolean IsApart(const SegmentBounds& theOther, const Standard_Real theSlack) const
  {
    // Bounds that just touch are not apart: XMax 2 here against XMin 2 there still goes on to the
    // finer box test.
    return XMin > theOther.XMax + theSlack || theOther.XMin > XMax + theSlack || YMin > theOther.YMax + theSlack
        || theOther.YMin > YMax + theSlack;
  }
};

// The segments of one polygon read once, and the bounds of runs of
// consecutive segments as a binary tree: level 0 holds runs of THE_RUN
// segments, each higher level the union of two runs below.  Segments close
// along a polygon are close in the plane, so that a box meets few runs.
class SegmentTree
{
public:
  // myNb is declared before the vectors and so is initialised first, which their sizes need. A
  // polygon without segments leaves one empty level, and Walk returns before reading it.
  explicit SegmentTree(const Intf_Polygon2d& thePoly)
      : myNb(thePoly.NbSegments()),
        myBeg(static_cast<size_t>(Max(myNb, 0))),
        myEnd(static_cast<size_t>(Max(myNb, 0)))
  {
    const Standard_Real aDef   = thePoly.DeflectionOverEstimation();
    Standard_Real       aScale = 0.0;
    std::vector<SegmentBounds> aLevel;
    for (Standard_Integer j = 0; j < myNb; ++j)
    {
      thePoly.Segment(j + 1, myBeg[j], myEnd[j]);
      const SegmentBounds aB = bounds(myBeg[j], myEnd[j], aDef);
      aScale                 = Max(aScale, Max(Max(Abs(aB.XMin), Abs(aB.XMax)), Max(Abs(aB.YMin), Abs(aB.YMax))));
      // Ten segments give three runs: 1 to 4, 5 to 8 and 9 to 10.
      if (j % THE_RUN == 0)
        aLevel.push_back(aB);
      else
        aLevel.back().Add(aB);
    }
    // Room for the rounding of the bounds of boxes the walk compares: a run
    // is skipped only when it is clearly apart.
    mySlack = 1e-12 * (1.0 + aScale + aDef);
    myLevels.push_back(aLevel);
    while (myLevels.back().size() > 1)
    {
      // Each pass halves the count, rounding up: 3 runs give 2, then the root. A last run without
      // a partner is copied up alone, so the children of node k are 2k and, if it exists, 2k + 1.
      const std::vector<SegmentBounds>& aBelow = myLevels.back();
      std::vector<SegmentBounds>        anUpper((aBelow.size() + 1) / 2);
      for (size_t k = 0; k < anUpper.size(); ++k)
      {
        anUpper[k] = aBelow[2 * k];
        if (2 * k + 1 < aBelow.size())
          anUpper[k].Add(aBelow[2 * k + 1]);
      }
      // This push may move the elements of myLevels, so aBelow must not be used after it.
      myLevels.push_back(anUpper);
    }
  }

  static SegmentBounds bounds(const gp_Pnt2d& theBegin, const gp_Pnt2d& theEnd, const Standard_Real theDef)
  {
    return {Min(theBegin.X(), theEnd.X()) - theDef, Min(theBegin.Y(), theEnd.Y()) - theDef,
            Max(theBegin.X(), theEnd.X()) + theDef, Max(theBegin.Y(), theEnd.Y()) + theDef};
  }

  const gp_Pnt2d& Begin(const Standard_Integer j) const { return myBeg[j - 1]; }
  const gp_Pnt2d& End(const Standard_Integer j) const { return myEnd[j - 1]; }

  // Calls theVisit(j) for the segments j >= theFrom, in increasing order,
  // of the runs whose bounds are not clearly apart from theBox.
  template <class Visitor>
  void Walk(const SegmentBounds& theBox, const Standard_Integer theFrom, const Visitor& theVisit) const
  {
    if (myNb <= 0)
      return;
    // Depth-first from the root, the lower half first.
    struct Node
    {
      size_t Level, Index;
    };
    // Each step takes one node and puts back at most two from the level below, so the stack never
    // holds more entries than the tree has levels.
    Node   aStack[64];
    size_t aTop     = 0;
    aStack[aTop++]  = {myLevels.size() - 1, 0};
    while (aTop > 0)
    {
      const Node aNode = aStack[--aTop];
      if (myLevels[aNode.Level][aNode.Index].IsApart(theBox, mySlack))
        continue;
      // Last segment (from 1) under the node.
      const Standard_Integer aSpan = THE_RUN << aNode.Level;
      // A node that ends before theFrom has nothing to visit. With theFrom 6, run 0 (segments 1 to
      // 4) is dropped here and run 1 is walked from 6 instead of 5.
      if (static_cast<Standard_Integer>(aNode.Index + 1) * aSpan < theFrom)
        continue;
      if (aNode.Level == 0)
      {
        // The last run may be short, hence the cut to myNb. When theFrom is past the last segment,
        // the range is empty.
        const Standard_Integer j0 = Max(static_cast<Standard_Integer>(aNode.Index) * THE_RUN + 1, theFrom);
        const Standard_Integer j1 = Min(static_cast<Standard_Integer>(aNode.Index + 1) * THE_RUN, myNb);
        for (Standard_Integer j = j0; j <= j1; ++j)
          theVisit(j);
        continue;
      }
      const std::vector<SegmentBounds>& aBelow = myLevels[aNode.Level - 1];
      const size_t                      aHigh  = 2 * aNode.Index + 1;
      // The last entry pushed is taken first, so the upper half goes in before the lower; the
      // other way round, j would no longer increase.
      if (aHigh < aBelow.size())
        aStack[aTop++] = {aNode.Level - 1, aHigh};
      aStack[aTop++] = {aNode.Level - 1, 2 * aNode.Index};
    }
  }

private:
  static const Standard_Integer THE_RUN = 4;

  Standard_Integer                         myNb;
  std::vector<gp_Pnt2d>                    myBeg;
  std::vector<gp_Pnt2d>                    myEnd;
  std::vector<std::vector<SegmentBounds>>  myLevels;
  Standard_Real                            mySlack;
};

// Calls theIntersect on the pairs of segments (i of theObj, j of theTool)
// whose boxes, enlarged by their polygon's deflection, meet (the first
// segment's box first against the whole of theTool), i increasing and, for
// each i, j increasing; in self-interference (theTool is theObj) j runs
// above i only.  The runs of theTool's segments far from a segment of
// theObj are skipped whole.
template <class Intersector>
void forSegmentPairs(const Intf_Polygon2d& theObj, const Intf_Polygon2d& theTool, const Standard_Boolean isSelf,
                     const Intersector& theIntersect)
{
  const Standard_Real    aDefO = theObj.DeflectionOverEstimation();
  const Standard_Real    aDefT = theTool.DeflectionOverEstimation();
  const Standard_Integer aNbO  = theObj.NbSegments();
  const SegmentTree      aTool(theTool);
  gp_Pnt2d               aBegO, anEndO;
  for (Standard_Integer i = 1; i <= aNbO; ++i)
  {
    theObj.Segment(i, aBegO, anEndO);
    const Bnd_Box2d aBox1 = segmentBox(aBegO, anEndO, aDefO);
    if (theTool.Bounding().IsOut(aBox1))
      continue;
    // The walk drops whole runs only, so the visitor still tests the box of each single segment.
    aTool.Walk(SegmentTree::bounds(aBegO, anEndO, aDefO), isSelf ? i + 1 : 1, [&](const Standard_Integer j) {
      const gp_Pnt2d& aBegT  = aTool.Begin(j);
      const gp_Pnt2d& anEndT = aTool.End(j);
      if (!aBox1.IsOut(segmentBox(aBegT, anEndT, aDefT)))
        theIntersect(i, j, aBegO, anEndO, aBegT, anEndT);
    });
  }
}

Standard_Real clamp01(const Standard_Real theX)
{
  return theX < 0.0 ? 0.0 : (theX > 1.0 ? 1.0 : theX);
}
} // namespace

Intf_InterferencePolygon2d::Intf_InterferencePolygon2d()
    : Intf_Interference(Standard_False), oClos(Standard_False), tClos(Standard_False), nbso(0)
{
}

Intf_InterferencePolygon2d::Intf_InterferencePolygon2d(const Intf_Polygon2d& theObj, const Intf_Polygon2d& theTool)
    : Intf_Interference(Standard_False), oClos(Standard_False), tClos(Standard_False), nbso(0)
{
  Perform(theObj, theTool);
}

Intf_InterferencePolygon2d::Intf_InterferencePolygon2d(const Intf_Polygon2d& theObj)
    : Intf_Interference(Standard_True), oClos(Standard_False), tClos(Standard_False), nbso(0)
{
  Perform(theObj);
}

void Intf_InterferencePolygon2d::Perform(const Intf_Polygon2d& theObj, const Intf_Polygon2d& theTool)
{
  // Clearing comes before the early return, so polygons whose boxes are apart give an empty
  // result, not the former one.
  SelfInterference(Standard_False);
  if (theObj.Bounding().IsOut(theTool.Bounding()))
    return;
  Tolerance = tolerance(theObj.DeflectionOverEstimation() + theTool.DeflectionOverEstimation());
  nbso      = theObj.NbSegments();
  oClos     = theObj.Closed();
  tClos     = theTool.Closed();
  Interference(theObj, theTool);
  Clean();
}

void Intf_InterferencePolygon2d::Perform(const Intf_Polygon2d& theObj)
{
  SelfInterference(Standard_True);
  // The polygon plays both parts, so its deflection counts twice, like the sum for two polygons.
  Tolerance = tolerance(2.0 * theObj.DeflectionOverEstimation());
  nbso      = theObj.NbSegments();
  oClos = tClos = theObj.Closed();
  Interference(theObj);
  Clean();
}

gp_Pnt2d Intf_InterferencePolygon2d::Pnt2dValue(const Standard_Integer theIndex) const
{
  const gp_Pnt& aP = mySPoins.Value(theIndex).Pnt();
  return gp_Pnt2d(aP.X(), aP.Y());
}

void Intf_InterferencePolygon2d::Interference(const Intf_Polygon2d& theObj, const Intf_Polygon2d& theTool)
{
  // The end points read for the box tests are passed along, so Intersect need not ask the polygons
  // again.
  forSegmentPairs(theObj, theTool, Standard_False,
                  [this](const Standard_Integer i, const Standard_Integer j, const gp_Pnt2d& theBegO,
                         const gp_Pnt2d& theEndO, const gp_Pnt2d& theBegT,
                         const gp_Pnt2d& theEndT) { Intersect(i, j, theBegO, theEndO, theBegT, theEndT); });
}

void Intf_InterferencePolygon2d::Interference(const Intf_Polygon2d& theObj)
{
  forSegmentPairs(theObj, theObj, Standard_True,
                  [this](const Standard_Integer i, const Standard_Integer j, const gp_Pnt2d& theBegO,
                         const gp_Pnt2d& theEndO, const gp_Pnt2d& theBegT,
                         const gp_Pnt2d& theEndT) { Intersect(i, j, theBegO, theEndO, theBegT, theEndT); });
}

void Intf_InterferencePolygon2d::Intersect(const Standard_Integer iO, const Standard_Integer iT,
                                           const gp_Pnt2d& BegO, const gp_Pnt2d& EndO, const gp_Pnt2d& BegT,
                                           const gp_Pnt2d& EndT)
{
  // Neighbouring segments share a point and would otherwise meet at each vertex. The first and
  // last segments of a closed polygon also share one; that pair is handled in step 4.
  if (SelfIntf && Abs(iO - iT) <= 1)
    return;

  const gp_XY         segO = EndO.XY() - BegO.XY();
  const gp_XY         segT = EndT.XY() - BegT.XY();
  const Standard_Real lgO  = Sqrt(segO.Dot(segO));
  const Standard_Real lgT  = Sqrt(segT.Dot(segT));
  // The divisions below need both lengths positive.
  if (lgT <= 0.0 || lgO <= 0.0)
    return;

  const Standard_Real Tol   = Tolerance;
  // +1 when the segments run the same way, -1 when they run against each other or are
  // perpendicular.
  const Standard_Real sign  = segO.Dot(segT) > 0.0 ? 1.0 : -1.0;
  const Standard_Real eps   = spacing(lgO + lgT);
  const Standard_Real sinus = Abs(segO.Crossed(segT)) / lgO / lgT;
  // Distance along a line from the crossing to where the other line is Tol away: Tol 0.01 and
  // sinus 0.1 give 0.1.
  const Standard_Real band  = sinus > 0.0 ? Tol / sinus : 0.0;

  // Signed distances of the ends from the line of the other segment; opposite signs at both ends
  // mean that the segment reaches across that line.
  const Standard_Real dBegO = (BegO.XY() - BegT.XY()).Crossed(segT) / lgT;
  const Standard_Real dEndO = (EndO.XY() - BegT.XY()).Crossed(segT) / lgT;
  const Standard_Real dBegT = (BegT.XY() - BegO.XY()).Crossed(segO) / lgO;
  const Standard_Real dEndT = (EndT.XY() - BegO.XY()).Crossed(segO) / lgO;

  const Standard_Real dBOBT = BegO.Distance(BegT);
  const Standard_Real dBOET = BegO.Distance(EndT);
  const Standard_Real dEOBT = EndO.Distance(BegT);
  const Standard_Real dEOET = EndO.Distance(EndT);

  // 1. End points lying on the other segment.
  Candidates aCand;
  // An end near the line may still lie beyond the segment, so the distances to both its ends
  // decide. With length 10 and Tol 0.01, distances 4 and 6 pass and give parameter 0.4, while 1
  // and 11 fail.
  if (Abs(dBegO) <= Tol)
  {
    if (dBOBT <= Tol)
      aCand.Add(Intf_SectionPoint(BegO, Intf_Vertex, iO, 0.0, Intf_Vertex, iT, 0.0, sinus), 0.0, 0.0);
    if (dBOET <= Tol)
      aCand.Add(Intf_SectionPoint(BegO, Intf_Vertex, iO, 0.0, Intf_Vertex, iT + 1, 0.0, sinus), 0.0, 1.0);
    if (dBOBT > Tol && dBOET > Tol && lgT + Tol >= dBOBT + dBOET)
      aCand.Add(Intf_SectionPoint(BegO, Intf_Vertex, iO, 0.0, Intf_Edge, iT, dBOBT / lgT, sinus), 0.0,
                dBOBT / lgT);
  }
  // Point iO + 1 with parameter 0 is also how the next segment names its begin, so a vertex met
  // from both segments carries the same number.
  if (Abs(dEndO) <= Tol)
  {
    if (dEOBT <= Tol)
      aCand.Add(Intf_SectionPoint(EndO, Intf_Vertex, iO + 1, 0.0, Intf_Vertex, iT, 0.0, sinus), 1.0, 0.0);
    if (dEOET <= Tol)
      aCand.Add(Intf_SectionPoint(EndO, Intf_Vertex, iO + 1, 0.0, Intf_Vertex, iT + 1, 0.0, sinus), 1.0, 1.0);
    if (dEOBT > Tol && dEOET > Tol && lgT + Tol >= dEOBT + dEOET)
      aCand.Add(Intf_SectionPoint(EndO, Intf_Vertex, iO + 1, 0.0, Intf_Edge, iT, dEOBT / lgT, sinus), 1.0,
                dEOBT / lgT);
  }
  // Only edge hits are left for the ends of the second segment: one within Tol of an end of the
  // first was recorded above as a vertex pair.
  if (Abs(dBegT) <= Tol && dBOBT > Tol && dEOBT > Tol && lgO + Tol >= dBOBT + dEOBT)
    aCand.Add(Intf_SectionPoint(BegT, Intf_Edge, iO, dBOBT / lgO, Intf_Vertex, iT, 0.0, sinus), dBOBT / lgO,
              0.0);
  if (Abs(dEndT) <= Tol && dBOET > Tol && dEOET > Tol && lgO + Tol >= dBOET + dEOET)
    aCand.Add(Intf_SectionPoint(EndT, Intf_Edge, iO, dBOET / lgO, Intf_Vertex, iT + 1, 0.0, sinus), dBOET / lgO,
              1.0);

  // 2. The crossing of the two lines, and the band where they run within
  // tolerance of each other.
  Standard_Boolean isCross = Standard_False;
  Standard_Real    pO = 0.0, pT = 0.0;
  // Nearly parallel lines would give divisors close to zero. They skip this step, so isCross stays
  // false and the end points alone decide.
  if (Abs(dBegO - dEndO) > eps && Abs(dBegT - dEndT) > eps)
  {
    // The signed distance changes evenly along a segment: 1 at the begin and -3 at the end put the
    // crossing at 1 / 4 = 0.25.
    pO      = dBegO / (dBegO - dEndO);
    pT      = dBegT / (dBegT - dEndT);
    // A zero product counts too, so an end exactly on the other line can make a crossing.
    isCross = dBegO * dEndO <= 0.0 && dBegT * dEndT <= 0.0;
    if (!isCross && aCand.Length() == 0)
      return;

    const auto aBandPoint = [&](const Standard_Real theParO, const Standard_Real theParT) {
      return Intf_SectionPoint(gp_Pnt2d(BegO.XY() + theParO * segO), Intf_External, iO, theParO, Intf_External,
                               iT, theParT, sinus);
    };

    // An empty list here implies a true crossing, as the other case has returned. A clear angle
    // gives one point; a nearly flat one goes on to the band.
    if (aCand.Length() == 0 && sinus > THE_ANGULAR)
    {
      aCand.Add(Intf_SectionPoint(gp_Pnt2d(BegO.XY() + pO * segO), Intf_Edge, iO, pO, Intf_Edge, iT, pT, sinus),
                pO, pT);
    }
    else if (band >= Tol)
    {
      const Standard_Real deltaO = band / lgO;
      const Standard_Real deltaT = band / lgT;
      // loT is the partner of loO, not the smaller value: with sign -1, pT 0.5 and deltaT 0.2, loT
      // is 0.7 and hiT 0.3.
      Standard_Real       loO = pO - deltaO, hiO = pO + deltaO;
      Standard_Real       loT = pT - sign * deltaT, hiT = pT + sign * deltaT;
      if (aCand.Length() == 0)
      {
        aCand.Add(aBandPoint(loO, loT), loO, loT);
        aCand.Add(aBandPoint(hiO, hiT), hiO, hiT);
      }
      else if (aCand.Length() == 1)
      {
        // A zone needs a second end: the first band end strictly inside both segments, lo before
        // hi. If there is none, or it is closer than Tol / 4 to the candidate, the candidate stays
        // alone.
        Standard_Boolean isTaken = Standard_True;
        Standard_Real    aParO = 0.0, aParT = 0.0;
        if (loO > 0.0 && loO < 1.0 && loT > 0.0 && loT < 1.0)
        {
          aParO = loO;
          aParT = loT;
        }
        else if (hiO > 0.0 && hiO < 1.0 && hiT > 0.0 && hiT < 1.0)
        {
          aParO = hiO;
          aParT = hiT;
        }
        else
          isTaken = Standard_False;
        if (isTaken)
        {
          const Intf_SectionPoint aP = aBandPoint(aParO, aParT);
          if (aP.Pnt().Distance(aCand.Point(0).Pnt()) >= Tol / 4.0)
            aCand.Add(aP, aParO, aParT);
        }
      }
      else
      {
        // The extents the candidates already cover; the band may only prolong them.
        Standard_Real minO = aCand.ParO(0), maxO = minO, minT = aCand.ParT(0), maxT = minT;
        for (Standard_Integer k = 1; k < aCand.Length(); ++k)
        {
          minO = Min(minO, aCand.ParO(k));
          maxO = Max(maxO, aCand.ParO(k));
          minT = Min(minT, aCand.ParT(k));
          maxT = Max(maxT, aCand.ParT(k));
        }
        // Cutting one parameter moves its partner in proportion, so both keep naming the same
        // place on the band. With loO -0.1, loT 0.3, deltaO 0.2, deltaT 0.4 and sign 1, loO
        // becomes 0 and loT 0.5.
        if (loO < 0.0)
        {
          loT += sign * (-loO) * deltaT / deltaO;
          loO = 0.0;
        }
        if (hiO > 1.0)
        {
          hiT -= sign * (hiO - 1.0) * deltaT / deltaO;
          hiO = 1.0;
        }
        // The lo end leaves the second segment below 0 when both run the same way, above 1 when
        // they run against each other.
        if (sign > 0.0)
        {
          if (loT < 0.0)
          {
            loO += (-loT) * deltaO / deltaT;
            loT = 0.0;
          }
          if (hiT > 1.0)
          {
            hiO -= (hiT - 1.0) * deltaO / deltaT;
            hiT = 1.0;
          }
        }
        else
        {
          if (loT > 1.0)
          {
            loO += (loT - 1.0) * deltaO / deltaT;
            loT = 1.0;
          }
          if (hiT < 0.0)
          {
            hiO -= (-hiT) * deltaO / deltaT;
            hiT = 0.0;
          }
        }
        // A band end is added where it reaches past the candidates and they stop short of the
        // segment's end: loO 0.1 against a minO of 0.3 adds a point. The clamp is needed because a
        // cut on the second segment moves loO after its own check.
        if ((minO > loO && minO > 0.0) || (sign > 0.0 && minT > loT && minT > 0.0)
            || (sign < 0.0 && loT > maxT && maxT < 1.0))
          aCand.Add(aBandPoint(clamp01(loO), clamp01(loT)), clamp01(loO), clamp01(loT));
        if ((hiO > maxO && maxO < 1.0) || (sign < 0.0 && minT > hiT && minT > 0.0)
            || (sign > 0.0 && hiT > maxT && maxT < 1.0))
          aCand.Add(aBandPoint(clamp01(hiO), clamp01(hiT)), clamp01(hiO), clamp01(hiT));
      }
    }
  }

  // 3. Near duplicates.
  for (Standard_Boolean isRemoved = Standard_True; isRemoved;)
  {
    // A candidate goes when its distance to the one before is under a fiftieth of both lengths:
    // under 0.1 for lengths 10 and 5. The scan restarts after each removal, as the neighbours have
    // changed. A list reduced to one entry gives a point, not a zone.
    isRemoved = Standard_False;
    for (Standard_Integer k = 1; k < aCand.Length(); ++k)
    {
      const Standard_Real aD = 50.0 * aCand.Point(k).Pnt().Distance(aCand.Point(k - 1).Pnt());
      if (aD < lgT && aD < lgO)
      {
        aCand.Remove(k);
        isRemoved = Standard_True;
        break;
      }
    }
  }

  // Has a meaning only when isCross holds, which both uses below test first.
  const gp_Pnt2d aCrossPnt(BegO.XY() + pO * segO);
  // A true crossing replaces the lone candidate, even one found from an end point.
  if (aCand.Length() == 1)
  {
    // 4. One point.
    if (isCross)
      aCand.Replace(Intf_SectionPoint(aCrossPnt, Intf_Edge, iO, pO, Intf_Edge, iT, pT, sinus));
    const Intf_SectionPoint& aP = aCand.Point(0);
    if (SelfIntf)
    {
      // These two segments meet at the closing point of the polygon, which is no
      // self-intersection.
      if (oClos && iO == 1 && iT == nbso)
        return;
    }
    else
    {
      // Neighbouring segments can report the same point, so one equal to a held point is dropped.
      for (const Intf_SectionPoint& aHeld : mySPoins)
        if (aHeld.IsEqual(aP))
          return;
    }
    mySPoins.Append(aP);
  }
  else if (aCand.Length() > 1)
  {
    // 5. A tangent zone, merged with the held zones whose ranges it meets.
    Intf_TangentZone aZone;
    if (aCand.Length() == 2)
    {
      aZone.PolygonInsert(aCand.Point(0));
      aZone.PolygonInsert(aCand.Point(1));
    }
    else
    {
      // Only candidates at an extreme of either segment bound the zone. On equal parameters the
      // earlier one wins, and one taken for the first segment is not inserted again for the
      // second.
      Standard_Integer aMinO = 0, aMaxO = 0, aMinT = 0, aMaxT = 0;
      for (Standard_Integer k = 1; k < aCand.Length(); ++k)
      {
        if (aCand.ParO(k) < aCand.ParO(aMinO))
          aMinO = k;
        if (aCand.ParO(k) > aCand.ParO(aMaxO))
          aMaxO = k;
        if (aCand.ParT(k) < aCand.ParT(aMinT))
          aMinT = k;
        if (aCand.ParT(k) > aCand.ParT(aMaxT))
          aMaxT = k;
      }
      aZone.PolygonInsert(aCand.Point(aMinO));
      aZone.PolygonInsert(aCand.Point(aMaxO));
      if (aMinT != aMinO && aMinT != aMaxO)
        aZone.PolygonInsert(aCand.Point(aMinT));
      if (aMaxT != aMinO && aMaxT != aMaxO)
        aZone.PolygonInsert(aCand.Point(aMaxT));
    }
    // Clean looks for this edge-edge point when it turns a zone that is just a flat crossing back
    // into a point.
    if (isCross)
      aZone.PolygonInsert(Intf_SectionPoint(aCrossPnt, Intf_Edge, iO, pO, Intf_Edge, iT, pT, sinus));

    // The first held zone that meets the new one absorbs it, then absorbs and removes the later
    // ones that meet it too. If the new zone meets held zones 1 and 3, zone 1 takes in both and
    // two zones remain. After a removal k stays, as the next zone has moved into its place.
    Standard_Integer aFirst = 0;
    for (Standard_Integer k = 1; k <= myTZones.Length();)
    {
      if (!myTZones.Value(k).HasCommonRange(aZone))
      {
        ++k;
        continue;
      }
      if (aFirst == 0)
      {
        aFirst = k;
        myTZones.ChangeValue(k).Append(aZone);
        ++k;
      }
      else
      {
        const Intf_TangentZone anOther(myTZones.Value(k));
        myTZones.ChangeValue(aFirst).Append(anOther);
        myTZones.Remove(k);
      }
    }
    if (aFirst == 0)
      myTZones.Append(aZone);
  }
}

// Zones are reduced before points are dropped, so a point made from a zone is also checked against
// the zones that remain.
void Intf_InterferencePolygon2d::Clean()
{
  // 1. Zones that are a crossing or a small corner become one point.
  for (Standard_Integer z = 1; z <= myTZones.Length();)
  {
    const Intf_TangentZone& aZone = myTZones.Value(z);
    Standard_Real           aMin1, aMax1, aMin2, aMax2;
    aZone.ParamOnFirst(aMin1, aMax1);
    aZone.ParamOnSecond(aMin2, aMax2);
    const Standard_Real rangeO  = aMax1 - aMin1;
    const Standard_Real rangeT  = aMax2 - aMin2;
    // A zero range on one polygon is enough, however long the range on the other.
    Standard_Boolean    isSmall = (rangeO < 1.0 && rangeT < 1.0) || rangeO == 0.0 || rangeT == 0.0;
    Standard_Boolean    isKept  = Standard_False;
    Standard_Integer    anEdgePnt = 0, aVertexPnt = 0;
    for (Standard_Integer p = 1; p <= aZone.NumberOfPoints(); ++p)
    {
      const Intf_SectionPoint& aP = aZone.GetPoint(p);
      // Parallel segments mean a real overlap, so one such point keeps the whole zone.
      if (aP.Incidence() <= THE_ANGULAR)
      {
        isKept = Standard_True;
        break;
      }
      Intf_PIType      aType1, aType2;
      Standard_Integer anIndex;
      Standard_Real    aParam;
      aP.InfoFirst(aType1, anIndex, aParam);
      aP.InfoSecond(aType2, anIndex, aParam);
      if (aType1 == Intf_Edge && aType2 == Intf_Edge)
      {
        // Two edge-edge points mean more than one crossing, which a single point could not stand
        // for.
        if (anEdgePnt != 0)
        {
          isSmall = Standard_False;
          isKept  = Standard_True;
          break;
        }
        anEdgePnt  = p;
        aVertexPnt = 0;
      }
      else if (aType1 != Intf_External && aType2 != Intf_External)
        aVertexPnt = p;
    }
    Standard_Integer aReplacing = 0;
    if (!isKept)
    {
      // An edge-edge point replaces the zone whatever its size; a point without an external side
      // does so only when the zone is small, and the last one found is used.
      if (anEdgePnt != 0)
        aReplacing = anEdgePnt;
      else if (isSmall && aVertexPnt != 0)
        aReplacing = aVertexPnt;
    }
    if (aReplacing == 0)
    {
      ++z;
      continue;
    }
    // The point is appended before the removal, because aZone refers to the element that Remove
    // takes out.
    mySPoins.Append(aZone.GetPoint(aReplacing));
    myTZones.Remove(z);
  }

  // 2. Points a remaining zone covers.
  for (Standard_Integer i = 1; i <= mySPoins.Length();)
  {
    // i advances only when nothing is removed, so the point that moves into the gap is tested as
    // well.
    Standard_Boolean isCovered = Standard_False;
    for (const Intf_TangentZone& aZone : myTZones)
      if (aZone.RangeContains(mySPoins.Value(i)))
      {
        isCovered = Standard_True;
        break;
      }
    if (isCovered)
      mySPoins.Remove(i);
    else
      ++i;
  }
}
