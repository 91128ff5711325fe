#include <IntCurveSurface_TheInterferenceOfHInter.hxx>

#include <Bnd_BoundSortBox.hxx>
#include <Bnd_Box.hxx>
#include <Extrema_ExtElC.hxx>
#include <Extrema_POnCurv.hxx>
#include <Intf.hxx>
#include <Intf_Tool.hxx>
#include <Precision.hxx>
#include <Standard_StdAllocator.hxx>
#include <gp.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
  #include <emmintrin.h>
#endif

namespace
{
// The gap from 1000 to the next double: the test of lying on a plane, a
// vertex or an edge, and the tolerance of objects without deflection.
const Standard_Real THE_EPS = 1.1368683772161603e-13;
// Four times its square: a squared length above it is clearly beyond it.
const Standard_Real THE_EPS2_WIDE = 4.0 * THE_EPS * THE_EPS;

// Two lines making an angle of sine at least THE_APART_SIN are apart when
// their distance exceeds THE_APART_RATIO times the tolerance: far beyond
// the rounding of either way of measuring it.
const Standard_Real THE_APART_SIN   = 1e-3;
const Standard_Real THE_APART_RATIO = 1.01;

Standard_Real tolerance(const Standard_Real theSum)
{
  return theSum == 0.0 ? THE_EPS : theSum;
}

Standard_Real clamp01(const Standard_Real theX)
{
  return theX < 0.0 ? 0.0 : (theX > 1.0 ? 1.0 : theX);
}

// theEnd moved away from theOther along their line, by theDist from a plane
// of normal theNormal; unchanged when that line is null or parallel to the
// plane.
void pushed(const gp_Pnt& theEnd, const gp_Pnt& theOther, const gp_XYZ& theNormal, const Standard_Real theDist,
            gp_Pnt& theResult)
{
  gp_XYZ anU = theEnd.XYZ() - theOther.XYZ();
  if (anU.Modulus() <= gp::Resolution())
    return;
  anU.Normalize();
  const Standard_Real c = Abs(anU.Dot(theNormal));
  if (c > gp::Resolution())
    theResult = gp_Pnt(theEnd.XYZ() + anU * (theDist / c));
}

// Lines whose directions make a sine above this are not parallel to the
// line/line extremum either (its angular test is far smaller).
const Standard_Real THE_CLEAR_SIN = 1e-6;

// Precision::IsInfinite without its branch: |x| and the test's
// (x < 0 ? -x : x) differ only at -0 (0 either way) and are both NaN for a
// NaN, so that both are false there and agree everywhere else.
inline Standard_Boolean isInfinite(const Standard_Real theX)
{
  return std::fabs(theX) >= 0.5 * Precision::Infinite();
}

// The nearest points of two lines through theLoc1 and theLoc2 along the
// unit vectors theDir1 and theDir2 (a gp_Dir's coordinates), theIsClear
// when the sine of their angle is at least THE_CLEAR_SIN; false when they
// are parallel.  Lines clearly apart in direction take the extremum's own
// arithmetic without building it (the same points to the bit); the others
// go through it, on the lines theLine1() and theLine2() make.
template <class MakeLine1, class MakeLine2>
Standard_Boolean nearestPoints(const gp_XYZ& theLoc1, const gp_XYZ& theDir1, const gp_XYZ& theLoc2,
                               const gp_XYZ& theDir2, const Standard_Boolean theIsClear, MakeLine1&& theLine1,
                               MakeLine2&& theLine2, gp_Pnt& theP1, gp_Pnt& theP2)
{
  if (!theIsClear)
  {
    const Extrema_ExtElC anExt(theLine1(), theLine2(), 1e-8);
    if (!anExt.IsDone() || anExt.IsParallel() || anExt.NbExt() < 1)
      return Standard_False;
    Extrema_POnCurv aQ1, aQ2;
    anExt.Points(1, aQ1, aQ2);
    theP1 = aQ1.Value();
    theP2 = aQ2.Value();
    return Standard_True;
  }
  // As on the lines: a point at U is Location + Direction * U.
  const Standard_Real c  = theDir1.Dot(theDir2);
  const Standard_Real s  = 1.0 - c * c;
  const gp_XYZ        W  = theLoc2 - theLoc1;
  Standard_Real       U2 = (W.Dot(theDir1) * theDir1 - W).Dot(theDir2);
  if (isInfinite(U2))
    return Standard_False;
  U2 /= s;
  if (isInfinite(U2))
    return Standard_False;
  theP2                  = gp_Pnt(theLoc2 + theDir2 * U2);
  const Standard_Real U1 = (theP2.XYZ() - theLoc1).Dot(theDir1);
  if (isInfinite(U1))
    return Standard_False;
  theP1 = gp_Pnt(theLoc1 + theDir1 * U1);
  return Standard_True;
}

// The plane of triangle theTri of points i1, i2, i3: its normal kept by the
// polyhedron, the same as the plane equation's (a thin triangle's own).
inline void trianglePlane(const IntCurveSurface_ThePolyhedronOfHInter& thePolyh, const Standard_Integer theTri,
                          const Standard_Integer i1, const Standard_Integer i2, const Standard_Integer i3,
                          gp_XYZ& theNormal, Standard_Real& theDist)
{
  theNormal = thePolyh.TriangleNormal(theTri);
  if (theNormal.SquareModulus() == 0.0)
    Intf::PlaneEquation(thePolyh.Point(i1), thePolyh.Point(i2), thePolyh.Point(i3), theNormal, theDist);
  else
    theDist = theNormal.Dot(thePolyh.Point(i1).XYZ());
}

// The same, the points taken from the triangle's number.
void trianglePlane(const IntCurveSurface_ThePolyhedronOfHInter& thePolyh, const Standard_Integer theTri,
                   gp_XYZ& theNormal, Standard_Real& theDist)
{
  Standard_Integer i1, i2, i3;
  thePolyh.Triangle(theTri, i1, i2, i3);
  trianglePlane(thePolyh, theTri, i1, i2, i3, theNormal, theDist);
}

// Where a segment whose ends lie at the signed distances dB and dE from a
// plane meets it: theParam, the fraction along the segment (0 or 1 for an
// end within THE_EPS of the plane, theType Intf_Vertex then, else
// Intf_Edge), and whether that point lies on the segment (always for a
// line).
inline Standard_Boolean planeCrossing(const Standard_Real dB, const Standard_Real dE, const Standard_Boolean isLine,
                                      Standard_Real& theParam, Intf_PIType& theType)
{
  const Standard_Real aDelta = dB - dE;
  theParam                   = (aDelta >= 1e-16 || aDelta <= -1e-16) ? dB / aDelta : dB;
  theType                    = Intf_Edge;
  if (isLine)
    return Standard_True;
  if (-THE_EPS <= dB && dB <= THE_EPS)
  {
    theParam = 0.0;
    theType  = Intf_Vertex;
  }
  else if (-THE_EPS <= dE && dE <= THE_EPS)
  {
    theParam = 1.0;
    theType  = Intf_Vertex;
  }
  return theParam >= 0.0 && theParam <= 1.0;
}

// Whether the segment theSeg and the edge from thePa of vector theEdge are
// left alone: a null edge, or lines clearly apart (well within the
// extremum's precision), which most edges are.  Told on the squares,
// without a division: with C = S x E, the sine of the angle is
// |C| / (|S| |E|) and the lines' distance |(Pa - B) . C| / |C|.  theLe2
// and theCross2 are the squares of E and C; theFar2 is the square of the
// distance beyond which the lines are apart.
template <class Segment>
inline Standard_Boolean edgeLeft(const Segment& theSeg, const gp_XYZ& thePa, const gp_XYZ& theEdge,
                                 const Standard_Real theFar2, Standard_Real& theLe2, Standard_Real& theCross2)
{
  theLe2 = theEdge.SquareModulus();
  // A square in the normal range has a root far above the resolution: the
  // root is taken once the edge is not told apart below.
  if (!(theLe2 >= DBL_MIN) && std::sqrt(theLe2) <= gp::Resolution())
    return Standard_True;
  const gp_XYZ        aRawCross = theSeg.Vec.Crossed(theEdge);
  theCross2                     = aRawCross.SquareModulus();
  const Standard_Real aTriple   = (thePa - theSeg.Beg.XYZ()).Dot(aRawCross);
  return theCross2 >= theSeg.ApartScale * theLe2 && aTriple * aTriple > theFar2 * theCross2
         && std::isfinite(aTriple * aTriple);
}

// Whether the point theX is clear of the vertices and sides of the triangle
// of points theP[0..2] and normal theNormal: no offset theX - theP[k] of
// square within THE_EPS2_WIDE, and every side k (theP[k] to the next)
// clearly apart from the point, by the side test of the plane point: its
// cross product C = side x offset with C . N beyond THE_EPS either way, a
// side's square above DBL_MIN and C's square above THE_EPS2_WIDE times it.
// The point then lies on no vertex nor edge, and inside when every C . N is
// positive (theIsInside).  False when the tests leave it open: the full
// tests tell.  With SSE2, sides 0 and 1 are side by side (one in each
// lane), by the same operations as the full tests' (the same values to
// the bit; a NaN fails every comparison either way); else always false.
inline Standard_Boolean clearOfSides(const gp_XYZ& theX, const gp_XYZ* const (&theP)[3], const gp_XYZ& theNormal,
                                     Standard_Boolean& theIsInside)
{
#if defined(__SSE2__)
  const __m128d aWide = _mm_set1_pd(THE_EPS2_WIDE);
  // Side 2 alone, first: a point it leaves open goes to the full tests
  // without the lanes.
  const gp_XYZ        aD2   = theX - *theP[2];
  const gp_XYZ        aS2   = *theP[0] - *theP[2];
  const gp_XYZ        aC2   = aS2.Crossed(aD2);
  const Standard_Real aCN2  = aC2.Dot(theNormal);
  const Standard_Real aSq2  = aS2.SquareModulus();
  if (!(aD2.SquareModulus() > THE_EPS2_WIDE) || !(aCN2 > THE_EPS || aCN2 < -THE_EPS) || !(aSq2 > DBL_MIN)
      || !(aC2.SquareModulus() > THE_EPS2_WIDE * aSq2))
    return Standard_False;
  // Sides 0 and 1: from [P0, P1] to [P1, P2].
  const __m128d Ax = _mm_set_pd(theP[1]->X(), theP[0]->X()), Ay = _mm_set_pd(theP[1]->Y(), theP[0]->Y()),
                Az = _mm_set_pd(theP[1]->Z(), theP[0]->Z());
  const __m128d Bx = _mm_set_pd(theP[2]->X(), theP[1]->X()), By = _mm_set_pd(theP[2]->Y(), theP[1]->Y()),
                Bz = _mm_set_pd(theP[2]->Z(), theP[1]->Z());
  const __m128d Dx = _mm_sub_pd(_mm_set1_pd(theX.X()), Ax), Dy = _mm_sub_pd(_mm_set1_pd(theX.Y()), Ay),
                Dz = _mm_sub_pd(_mm_set1_pd(theX.Z()), Az);
  const __m128d Sx = _mm_sub_pd(Bx, Ax), Sy = _mm_sub_pd(By, Ay), Sz = _mm_sub_pd(Bz, Az);
  const __m128d Cx = _mm_sub_pd(_mm_mul_pd(Sy, Dz), _mm_mul_pd(Sz, Dy));
  const __m128d Cy = _mm_sub_pd(_mm_mul_pd(Sz, Dx), _mm_mul_pd(Sx, Dz));
  const __m128d Cz = _mm_sub_pd(_mm_mul_pd(Sx, Dy), _mm_mul_pd(Sy, Dx));
  const auto    aSquare = [](const __m128d x, const __m128d y, const __m128d z) {
    return _mm_add_pd(_mm_add_pd(_mm_mul_pd(x, x), _mm_mul_pd(y, y)), _mm_mul_pd(z, z));
  };
  const __m128d CN = _mm_add_pd(_mm_add_pd(_mm_mul_pd(Cx, _mm_set1_pd(theNormal.X())),
                                           _mm_mul_pd(Cy, _mm_set1_pd(theNormal.Y()))),
                                _mm_mul_pd(Cz, _mm_set1_pd(theNormal.Z())));
  const __m128d aSq = aSquare(Sx, Sy, Sz);
  const __m128d isPositive = _mm_cmpgt_pd(CN, _mm_set1_pd(THE_EPS));
  const __m128d isClear    = _mm_and_pd(
      _mm_and_pd(_mm_cmpgt_pd(aSquare(Dx, Dy, Dz), aWide),
                 _mm_or_pd(isPositive, _mm_cmplt_pd(CN, _mm_set1_pd(-THE_EPS)))),
      _mm_and_pd(_mm_cmpgt_pd(aSq, _mm_set1_pd(DBL_MIN)), _mm_cmpgt_pd(aSquare(Cx, Cy, Cz), _mm_mul_pd(aWide, aSq))));
  if (_mm_movemask_pd(isClear) != 3)
    return Standard_False;
  theIsInside = _mm_movemask_pd(isPositive) == 3 && aCN2 > THE_EPS;
  return Standard_True;
#else
  (void)theX;
  (void)theP;
  (void)theNormal;
  (void)theIsInside;
  return Standard_False;
#endif
}

// The number of the lowest set bit of a word that is not zero.
inline int lowestBit(const uint64_t theWord)
{
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_ctzll(theWord);
#else
  int      aBit  = 0;
  uint64_t aWord = theWord;
  for (; (aWord & 1u) == 0; aWord >>= 1)
    ++aBit;
  return aBit;
#endif
}

// Sets of numbers from 0 as bits in words of 64, visited increasing; the
// words touched are tracked so that a visit reads and clears only those.
class BitSet
{
public:
  void Reserve(const size_t theNb) { myWords.assign((theNb + 63) / 64, 0); }

  // Numbers theLo to theHi may be added.
  void Cover(const size_t theLo, const size_t theHi)
  {
    const size_t aHi = theHi >> 6;
    if (aHi >= myWords.size())
      myWords.resize(aHi + 1, 0);
    myLo = std::min(myLo, theLo >> 6);
    myHi = std::max(myHi, aHi);
  }

  // A number covered.
  void Add(const size_t theN) { myWords[theN >> 6] |= uint64_t(1) << (theN & 63); }

  // theF(n) for each number n of the set, increasing; the set is left empty.
  template <class F>
  void Visit(F&& theF)
  {
    for (size_t w = myLo; w <= myHi && w < myWords.size(); ++w)
    {
      uint64_t aWord = myWords[w];
      if (aWord == 0)
        continue;
      myWords[w] = 0;
      do
      {
        theF(w * 64 + size_t(lowestBit(aWord)));
        aWord &= aWord - 1;
      } while (aWord != 0);
    }
    myLo = SIZE_MAX;
    myHi = 0;
  }

private:
  std::vector<uint64_t> myWords;
  size_t                myLo = SIZE_MAX, myHi = 0;
};

// The test of a box against a fixed box theOther, told without its flags'
// branches when both are plain (neither void nor open): two such boxes are
// apart on an axis where one's bound widened by its gap lies beyond the
// other's, or where either has no content (minimum above maximum), the
// axes in any order (the answer is the same).  The other's widened bounds
// are made once, by the same operations as the box's test.
class BoxTest
{
public:
  explicit BoxTest(const Bnd_Box& theOther)
      : myOther(theOther),
        myIsPlain(theOther.IsPlain())
  {
    if (!myIsPlain)
      return;
    const Standard_Real* aMin = theOther.AddedMin();
    const Standard_Real* aMax = theOther.AddedMax();
    const Standard_Real  aGap = theOther.GetGap();
    for (int c = 0; c < 3; ++c)
    {
      myLo[c] = aMin[c] - aGap;
      myHi[c] = aMax[c] + aGap;
      myIsEmpty |= aMin[c] > aMax[c];
    }
  }

  // !theBox.IsVoid() && !theBox.IsOut(other).
  Standard_Boolean Meets(const Bnd_Box& theBox) const noexcept
  {
    if (!myIsPlain || !theBox.IsPlain())
      return !theBox.IsVoid() && !theBox.IsOut(myOther);
    if (myIsEmpty)
      return Standard_False;
    const Standard_Real* aMin = theBox.AddedMin();
    const Standard_Real* aMax = theBox.AddedMax();
    const Standard_Real  aGap = theBox.GetGap();
    for (int c = 0; c < 3; ++c)
      if (aMin[c] - aGap > myHi[c] || aMax[c] + aGap < myLo[c] || aMin[c] > aMax[c])
        return Standard_False;
    return Standard_True;
  }

private:
  const Bnd_Box&   myOther;
  Standard_Boolean myIsPlain;
  Standard_Boolean myIsEmpty = Standard_False;
  Standard_Real    myLo[3]   = {0.0, 0.0, 0.0};
  Standard_Real    myHi[3]   = {0.0, 0.0, 0.0};
};

// The triangle boxes of a polyhedron's grid gathered by blocks of about
// sqrt(N) x sqrt(N) cells, each block cut into tiles of 2 x 2 cells: a
// segment's box meets few blocks and few tiles of them, and only the boxes
// of those tiles are tested.  The bounds of a block (or a tile) are those
// of the grid points of its cells widened by the largest gap of the boxes:
// each triangle box is its points' box widened by its gap, so the bounds
// hold the boxes of the block's (or tile's) cells, without reading them.
// A row of blocks (along V) holds its blocks' bounds: a box out of them
// tests none of its blocks.  A tile's bounds are made when a box first
// meets its block.
class GridBlocks
{
public:
  explicit GridBlocks(const IntCurveSurface_ThePolyhedronOfHInter& thePolyh)
      : myPolyh(thePolyh),
        myBoxes(thePolyh.ComponentsBounding()->Array1()),
        myFirst(&myBoxes(myBoxes.Lower()))
  {
    thePolyh.Size(myNbU, myNbV);
    mySide  = std::max(2, int(std::lround(std::sqrt(double(std::max(myNbU, myNbV))))));
    myBlkU  = (myNbU + mySide - 1) / mySide;
    myBlkV  = (myNbV + mySide - 1) / mySide;
    myTileU = (myNbU + THE_TILE - 1) / THE_TILE;
    myTileV = (myNbV + THE_TILE - 1) / THE_TILE;
    if (thePolyh.NbTriangles() != myBoxes.Length() || myBoxes.Lower() != 1 || myNbU < 1 || myNbV < 1)
    {
      // Not the grid's boxes: one block holding them all.
      myBlkU = myBlkV = 0;
      return;
    }
    // The largest gap, on four running maxima: the same value whatever the
    // order (a NaN gap is never taken by std::max(aMax, NaN)).
    {
      const Standard_Integer aNb     = myBoxes.Length();
      Standard_Real          aMax[4] = {0.0, 0.0, 0.0, 0.0};
      Standard_Integer       k       = 0;
      for (; k + 4 <= aNb; k += 4)
        for (int c = 0; c < 4; ++c)
          aMax[c] = std::max(aMax[c], myFirst[k + c].GetGap());
      for (; k < aNb; ++k)
        aMax[0] = std::max(aMax[0], myFirst[k].GetGap());
      myGap = std::max(std::max(myGap, std::max(aMax[0], aMax[1])), std::max(aMax[2], aMax[3]));
    }
    myMarks.Reserve(size_t(myBoxes.Length()));
    myBounds.assign(size_t(myBlkU * myBlkV), Bounds());
    myTiles.assign(size_t(myTileU * myTileV), Bounds());
    myIsTileMade.assign(myTiles.size(), 0);
    myRows.assign(size_t(myBlkU), Bounds());
    for (Standard_Integer a = 0; a < myBlkU; ++a)
      for (Standard_Integer b = 0; b < myBlkV; ++b)
      {
        Bounds& aBlock = myBounds[size_t(a * myBlkV + b)];
        bound(a * mySide, std::min(myNbU, (a + 1) * mySide), b * mySide, std::min(myNbV, (b + 1) * mySide), aBlock);
        // The row's bounds hold its blocks' (a bound that is not a number
        // opens the row on its axis): a box out of them is out of each.
        Bounds& aRow = myRows[size_t(a)];
        for (int c = 0; c < 3; ++c)
        {
          aRow.Lo[c] = std::isnan(aBlock.Lo[c]) ? -HUGE_VAL : std::min(aRow.Lo[c], aBlock.Lo[c]);
          aRow.Hi[c] = std::isnan(aBlock.Hi[c]) ? HUGE_VAL : std::max(aRow.Hi[c], aBlock.Hi[c]);
        }
      }
  }

  // theF(k) for the numbers k, increasing, of the triangles whose boxes
  // meet theBox.
  template <class F>
  void ForEach(const Bnd_Box& theBox, F&& theF) const
  {
    if (theBox.IsVoid())
      return;
    if (myBlkU == 0)
    {
      for (Standard_Integer k = myBoxes.Lower(); k <= myBoxes.Upper(); ++k)
        if (!myBoxes(k).IsVoid() && !myBoxes(k).IsOut(theBox))
          theF(k);
      return;
    }
    Standard_Real aLo[3], aHi[3];
    theBox.Get(aLo[0], aLo[1], aLo[2], aHi[0], aHi[1], aHi[2]);
    const BoxTest aTest(theBox);
    for (Standard_Integer a = 0; a < myBlkU; ++a)
    {
      if (myRows[size_t(a)].IsOut(aLo, aHi))
        continue;
      for (Standard_Integer b = 0; b < myBlkV; ++b)
      {
        if (myBounds[size_t(a * myBlkV + b)].IsOut(aLo, aHi))
          continue;
        const Standard_Integer i1 = a * mySide, i2 = std::min(myNbU, (a + 1) * mySide);
        const Standard_Integer j1 = b * mySide, j2 = std::min(myNbV, (b + 1) * mySide);
        // The tiles that hold a cell of the block; a tile across the
        // block's side gives only the cells of this block.
        for (Standard_Integer ti = i1 / THE_TILE; ti * THE_TILE < i2; ++ti)
          for (Standard_Integer tj = j1 / THE_TILE; tj * THE_TILE < j2; ++tj)
          {
            if (tile(ti, tj).IsOut(aLo, aHi))
              continue;
            const Standard_Integer ci1 = std::max(i1, ti * THE_TILE), ci2 = std::min(i2, (ti + 1) * THE_TILE);
            const Standard_Integer cj1 = std::max(j1, tj * THE_TILE), cj2 = std::min(j2, (tj + 1) * THE_TILE);
            // The marks of the boxes of cells (i, j) are 2 (i NbV + j) and
            // the next, within the grid's.
            myMarks.Cover(size_t(2 * (ci1 * myNbV + cj1)), size_t(2 * ((ci2 - 1) * myNbV + cj2 - 1) + 1));
            for (Standard_Integer i = ci1; i < ci2; ++i)
              for (Standard_Integer j = cj1; j < cj2; ++j)
              {
                const Standard_Integer k = 2 * (i * myNbV + j);
                for (Standard_Integer t = 0; t < 2; ++t)
                  if (aTest.Meets(myFirst[k + t]))
                    myMarks.Add(size_t(k + t));
              }
          }
      }
    }
    // In increasing order: the marks, from 0, are the numbers less one.
    myMarks.Visit([&](const size_t theK) { theF(Standard_Integer(theK) + 1); });
  }

private:
  // The side of a tile in cells.
  static constexpr Standard_Integer THE_TILE = 2;

  // Bounds that hold nothing until a box is added: out of every box.
  struct Bounds
  {
    Standard_Real Lo[3] = {DBL_MAX, DBL_MAX, DBL_MAX};
    Standard_Real Hi[3] = {-DBL_MAX, -DBL_MAX, -DBL_MAX};

    void Add(const gp_XYZ& theP)
    {
      Lo[0] = std::min(Lo[0], theP.X());
      Lo[1] = std::min(Lo[1], theP.Y());
      Lo[2] = std::min(Lo[2], theP.Z());
      Hi[0] = std::max(Hi[0], theP.X());
      Hi[1] = std::max(Hi[1], theP.Y());
      Hi[2] = std::max(Hi[2], theP.Z());
    }
    // Conservative: bounds that might hold a box meeting [theLo, theHi]
    // are not out.
    Standard_Boolean IsOut(const Standard_Real* theLo, const Standard_Real* theHi) const
    {
      return theHi[0] < Lo[0] || theLo[0] > Hi[0] || theHi[1] < Lo[1] || theLo[1] > Hi[1] || theHi[2] < Lo[2]
             || theLo[2] > Hi[2];
    }
  };

  // The bounds of the points of cells [theI1, theI2) x [theJ1, theJ2)
  // widened by the gap.  The points are folded in as Bounds::Add does, in
  // the same order, the running bounds kept in registers; with SSE2, x and
  // y side by side: _mm_min_pd (p, lo) is p < lo ? p : lo and
  // _mm_max_pd (p, hi) is p > hi ? p : hi lane by lane, std::min (lo, p)
  // and std::max (hi, p) to the bit (NaN and signed zeros included).
  void bound(const Standard_Integer theI1, const Standard_Integer theI2, const Standard_Integer theJ1,
             const Standard_Integer theJ2, Bounds& theBounds) const
  {
#if defined(__SSE2__)
    __m128d       aLoXY = _mm_set_pd(theBounds.Lo[1], theBounds.Lo[0]);
    __m128d       aHiXY = _mm_set_pd(theBounds.Hi[1], theBounds.Hi[0]);
    Standard_Real aLoZ = theBounds.Lo[2], aHiZ = theBounds.Hi[2];
    for (Standard_Integer i = theI1; i <= theI2; ++i)
    {
      const Standard_Integer aRow = i * (myNbV + 1) + 1;
      for (Standard_Integer j = theJ1; j <= theJ2; ++j)
      {
        const gp_XYZ& aP   = myPolyh.Point(aRow + j).XYZ();
        const __m128d aPXY = _mm_set_pd(aP.Y(), aP.X());
        aLoXY              = _mm_min_pd(aPXY, aLoXY);
        aHiXY              = _mm_max_pd(aPXY, aHiXY);
        aLoZ               = std::min(aLoZ, aP.Z());
        aHiZ               = std::max(aHiZ, aP.Z());
      }
    }
    _mm_storel_pd(&theBounds.Lo[0], aLoXY);
    _mm_storeh_pd(&theBounds.Lo[1], aLoXY);
    _mm_storel_pd(&theBounds.Hi[0], aHiXY);
    _mm_storeh_pd(&theBounds.Hi[1], aHiXY);
    theBounds.Lo[2] = aLoZ;
    theBounds.Hi[2] = aHiZ;
#else
    for (Standard_Integer i = theI1; i <= theI2; ++i)
      for (Standard_Integer j = theJ1; j <= theJ2; ++j)
        theBounds.Add(myPolyh.Point(i * (myNbV + 1) + j + 1).XYZ());
#endif
    for (int c = 0; c < 3; ++c)
    {
      theBounds.Lo[c] -= myGap;
      theBounds.Hi[c] += myGap;
    }
  }

  // The bounds of tile (theA, theB): rows theA T .. (theA + 1) T, columns
  // theB T .. (theB + 1) T, within the grid.
  const Bounds& tile(const Standard_Integer theA, const Standard_Integer theB) const
  {
    const size_t k = size_t(theA * myTileV + theB);
    if (!myIsTileMade[k])
    {
      bound(theA * THE_TILE, std::min(myNbU, (theA + 1) * THE_TILE), theB * THE_TILE,
            std::min(myNbV, (theB + 1) * THE_TILE), myTiles[k]);
      myIsTileMade[k] = 1;
    }
    return myTiles[k];
  }

  const IntCurveSurface_ThePolyhedronOfHInter& myPolyh;
  const Bnd_Array1OfBox&                       myBoxes;
  const Bnd_Box*                               myFirst;
  Standard_Integer    myNbU = 0, myNbV = 0, mySide = 1, myBlkU = 0, myBlkV = 0, myTileU = 0, myTileV = 0;
  Standard_Real       myGap = 0.0;
  Standard_Vector<Bounds>         myBounds;
  // The bounds of each row of blocks (blocks a NbBlkV to a NbBlkV + NbBlkV - 1).
  Standard_Vector<Bounds>         myRows;
  mutable Standard_Vector<Bounds> myTiles;
  mutable Standard_Vector<char>   myIsTileMade;
  mutable BitSet                  myMarks;
};
} // namespace

struct IntCurveSurface_TheInterferenceOfHInter::Segment
{
  Segment(const gp_Pnt& theBeg, const gp_Pnt& theEnd)
      : Beg(theBeg),
        Vec(theEnd.XYZ() - theBeg.XYZ()),
        Length(Vec.Modulus()),
        ApartScale(THE_APART_SIN * THE_APART_SIN * (Length * Length)),
        ClearScale(THE_CLEAR_SIN * THE_CLEAR_SIN * (Length * Length))
  {
    // The direction as gp_Dir makes it: each coordinate divided by the
    // modulus.
    if (Length > gp::Resolution())
      Dir = Vec.Divided(Length);
  }

  gp_Pnt        Beg;
  gp_XYZ        Vec;
  Standard_Real Length;
  // The squared sines of the tests times the squared length: times the
  // square of an edge, the bounds of the square of their cross product.
  Standard_Real ApartScale;
  Standard_Real ClearScale;
  // The unit vector along it, when it is not null.
  gp_XYZ        Dir;
};

IntCurveSurface_TheInterferenceOfHInter::IntCurveSurface_TheInterferenceOfHInter()
    : Intf_Interference(Standard_False), iObje1(0)
{
}

IntCurveSurface_TheInterferenceOfHInter::IntCurveSurface_TheInterferenceOfHInter(const Polygon&    thePolyg,
                                                                                 const Polyhedron& thePolyh)
    : Intf_Interference(Standard_False), iObje1(0)
{
  Perform(thePolyg, thePolyh);
}

IntCurveSurface_TheInterferenceOfHInter::IntCurveSurface_TheInterferenceOfHInter(const Polygon&    thePolyg,
                                                                                 const Polyhedron& thePolyh,
                                                                                 Bnd_BoundSortBox& theBoundSB)
    : Intf_Interference(Standard_False), iObje1(0)
{
  Perform(thePolyg, thePolyh, theBoundSB);
}

IntCurveSurface_TheInterferenceOfHInter::IntCurveSurface_TheInterferenceOfHInter(const gp_Lin&     theLin,
                                                                                 const Polyhedron& thePolyh)
    : Intf_Interference(Standard_False), iObje1(0)
{
  Perform(theLin, thePolyh);
}

IntCurveSurface_TheInterferenceOfHInter::IntCurveSurface_TheInterferenceOfHInter(const gp_Lin&     theLin,
                                                                                 const Polyhedron& thePolyh,
                                                                                 Bnd_BoundSortBox& theBoundSB)
    : Intf_Interference(Standard_False), iObje1(0)
{
  Perform(theLin, thePolyh, theBoundSB);
}

IntCurveSurface_TheInterferenceOfHInter::IntCurveSurface_TheInterferenceOfHInter(const Intf_Array1OfLin& theLins,
                                                                                 const Polyhedron&       thePolyh)
    : Intf_Interference(Standard_False), iObje1(0)
{
  Perform(theLins, thePolyh);
}

IntCurveSurface_TheInterferenceOfHInter::IntCurveSurface_TheInterferenceOfHInter(const Intf_Array1OfLin& theLins,
                                                                                 const Polyhedron&       thePolyh,
                                                                                 Bnd_BoundSortBox& theBoundSB)
    : Intf_Interference(Standard_False), iObje1(0)
{
  Perform(theLins, thePolyh, theBoundSB);
}

void IntCurveSurface_TheInterferenceOfHInter::polygonTolerance(const Polygon& thePolyg, const Polyhedron& thePolyh)
{
  SelfInterference(Standard_False);
  Tolerance = tolerance(thePolyg.DeflectionOverEstimation() + thePolyh.DeflectionOverEstimation());
}

void IntCurveSurface_TheInterferenceOfHInter::Perform(const Polygon& thePolyg, const Polyhedron& thePolyh)
{
  polygonTolerance(thePolyg, thePolyh);
  if (!thePolyg.Bounding().IsOut(thePolyh.Bounding()))
    Interference(thePolyg, thePolyh);
}

void IntCurveSurface_TheInterferenceOfHInter::Perform(const Polygon& thePolyg, const Polyhedron& thePolyh,
                                                      Bnd_BoundSortBox& theBoundSB)
{
  polygonTolerance(thePolyg, thePolyh);
  if (!thePolyg.Bounding().IsOut(thePolyh.Bounding()))
    Interference(thePolyg, thePolyh, theBoundSB);
}

void IntCurveSurface_TheInterferenceOfHInter::Perform(const gp_Lin& theLin, const Polyhedron& thePolyh)
{
  Bnd_BoundSortBox aSorter;
  aSorter.Initialize(thePolyh.Bounding(), thePolyh.ComponentsBounding());
  Perform(theLin, thePolyh, aSorter);
}

void IntCurveSurface_TheInterferenceOfHInter::Perform(const gp_Lin& theLin, const Polyhedron& thePolyh,
                                                      Bnd_BoundSortBox& theBoundSB)
{
  SelfInterference(Standard_False);
  Tolerance = tolerance(thePolyh.DeflectionOverEstimation());
  lines(&theLin, 1, Standard_False, thePolyh, theBoundSB);
}

void IntCurveSurface_TheInterferenceOfHInter::Perform(const Intf_Array1OfLin& theLins, const Polyhedron& thePolyh)
{
  Bnd_BoundSortBox aSorter;
  aSorter.Initialize(thePolyh.Bounding(), thePolyh.ComponentsBounding());
  Perform(theLins, thePolyh, aSorter);
}

void IntCurveSurface_TheInterferenceOfHInter::Perform(const Intf_Array1OfLin& theLins, const Polyhedron& thePolyh,
                                                      Bnd_BoundSortBox& theBoundSB)
{
  SelfInterference(Standard_False);
  Tolerance = tolerance(thePolyh.DeflectionOverEstimation());
  if (theLins.Length() > 0)
    lines(&theLins(theLins.Lower()), theLins.Length(), Standard_True, thePolyh, theBoundSB);
}

void IntCurveSurface_TheInterferenceOfHInter::lines(const gp_Lin* theLins, const Standard_Integer theNb,
                                                    const Standard_Boolean isNumbered, const Polyhedron& thePolyh,
                                                    Bnd_BoundSortBox& theBoundSB)
{
  Intf_Tool aTool;
  for (Standard_Integer l = 0; l < theNb; ++l)
  {
    iObje1            = isNumbered ? l + 1 : 0;
    const gp_Lin& aL  = theLins[l];
    Bnd_Box       aBox;
    aTool.LinBox(aL, thePolyh.Bounding(), aBox);
    const gp_Pnt aBeg = aL.Location();
    const gp_Pnt anEnd(aBeg.XYZ() + aL.Direction().XYZ());
    for (const Standard_Integer aTri : theBoundSB.Compare(aBox))
      Intersect(aBeg, anEnd, Standard_True, aTri, thePolyh);
  }
}

void IntCurveSurface_TheInterferenceOfHInter::Interference(const Polygon& thePolyg, const Polyhedron& thePolyh)
{
  const GridBlocks aBlocks(thePolyh);
  // A segment's edges as 3 (a - 1) + t, a the smaller point number and the
  // larger a + 1, a + NV + 1 or a + NV + 2 for t = 0, 1 or 2 (the only
  // edges of the grid's triangles): increasing as the pairs of point
  // numbers.
  Standard_Integer aNbU = 0, aNbV = 0;
  thePolyh.Size(aNbU, aNbV);
  BitSet anEdges;
  anEdges.Reserve(3 * size_t(std::max(thePolyh.NbPoints(), 0)));
  const Standard_Real    dP    = thePolyh.DeflectionOverEstimation();
  const Standard_Real    aDefl = thePolyg.DeflectionOverEstimation();
  // The surface lies within dP of the triangles and the curve within aDefl
  // of its segments: a crossing can lie where a segment passes within both
  // of a triangle's plane.  (Within dP alone, a curve passing through the
  // surface and back between two points of its polygon, by less than the
  // polygon's deflection, gave no start.)
  const Standard_Real    aBand  = dP + aDefl;
  const Standard_Integer aNbSeg = thePolyg.NbSegments();
  const Standard_Real    anEdgeTol = Tolerance + dP;
  const Standard_Real    aFar      = THE_APART_RATIO * anEdgeTol;
  const Standard_Real    aFar2     = aFar * aFar;
  // The triangles' boxes lie within the polyhedron's box grown once more by
  // its deflection: a run of segments whose box misses that has none to
  // meet.
  Bnd_Box aReach = thePolyh.Bounding();
  aReach.Enlarge(dP);
  for (Standard_Integer i = 1; i <= aNbSeg; ++i)
  {
    if ((i - 1) % Polygon::THE_RUN == 0 && (i - 1) / Polygon::THE_RUN < thePolyg.NbRuns()
        && thePolyg.RunBox((i - 1) / Polygon::THE_RUN + 1).IsOut(aReach))
    {
      i += Polygon::THE_RUN - 1;
      continue;
    }
    iObje1            = i;
    const gp_Pnt& aB  = thePolyg.SegmentStart(i);
    const gp_Pnt& anE = thePolyg.SegmentEnd(i);
    aBlocks.ForEach(thePolyg.SegmentBox(i), [&](const Standard_Integer aTri) {
      // Triangle 2 c + t + 1 lies in cell c = i NV + j, whose corner
      // (i, j) is point c + i + 1: (A, B, C) for t = 0, (A, C, D) for 1.
      const Standard_Integer c = (aTri - 1) >> 1, t = (aTri - 1) & 1;
      const Standard_Integer i1 = c + c / aNbV + 1;
      const Standard_Integer i2 = i1 + aNbV + 1 + t, i3 = t == 0 ? i1 + aNbV + 2 : i1 + 1;
      const gp_XYZ& P1 = thePolyh.Point(i1).XYZ();
      gp_XYZ        n  = (thePolyh.Point(i2).XYZ() - P1).Crossed(thePolyh.Point(i3).XYZ() - P1);
      const Standard_Real aLength = n.Modulus();
      if (aLength < 1e-14)
        return;
      n *= aBand / aLength;
      // Two diagonals through the band around the triangle.
      gp_XYZ        aNormal;
      Standard_Real aDist;
      trianglePlane(thePolyh, aTri, i1, i2, i3, aNormal, aDist);
      const Standard_Integer aPnt[4] = {i1, i2, i3, i1};
      const gp_Pnt           aB1(aB.XYZ() - n), anE1(anE.XYZ() + n), aB2(aB.XYZ() + n), anE2(anE.XYZ() - n);
      Standard_Real          aParam;
      Intf_PIType            aType;
      if (planeCrossing(aNormal.Dot(aB1.XYZ()) - aDist, aNormal.Dot(anE1.XYZ()) - aDist, Standard_False, aParam,
                        aType))
        onPlane(aB1, anE1, aParam, aType, aTri, aPnt, thePolyh, aNormal);
      if (planeCrossing(aNormal.Dot(aB2.XYZ()) - aDist, aNormal.Dot(anE2.XYZ()) - aDist, Standard_False, aParam,
                        aType))
        onPlane(aB2, anE2, aParam, aType, aTri, aPnt, thePolyh, aNormal);
      // Its edges: A-C (3 (A - 1) + 2) and, for t = 0, A-B (3 (A - 1) + 1)
      // and B-C (3 (B - 1), B = A + NV + 1); for t = 1, A-D (3 (A - 1)) and
      // D-C (3 A + 1, D = A + 1).
      const size_t anA = 3 * size_t(i1 - 1);
      if (t == 0)
      {
        const size_t aBC = anA + 3 * size_t(aNbV + 1);
        anEdges.Cover(anA + 1, aBC);
        anEdges.Add(anA + 1);
        anEdges.Add(anA + 2);
        anEdges.Add(aBC);
      }
      else
      {
        anEdges.Cover(anA, anA + 4);
        anEdges.Add(anA);
        anEdges.Add(anA + 2);
        anEdges.Add(anA + 4);
      }
    });
    // The edges of those triangles near the segment, each once (an inner
    // edge has two triangles).  A diagonal lies within the polyhedron's
    // deflection of the segment: an edge within the tolerance of either
    // diagonal of either triangle lies within the tolerance and that
    // deflection of the segment itself.
    const Segment aSeg(aB, anE);
    if (aSeg.Length <= gp::Resolution())
    {
      anEdges.Visit([](const size_t) {});
      continue;
    }
    anEdges.Visit([&](const size_t theEdge) {
      const Standard_Integer t = Standard_Integer(theEdge % 3), na = Standard_Integer(theEdge / 3) + 1;
      const Standard_Integer nb = na + (t == 0 ? 1 : aNbV + t);
      const gp_XYZ&          Pa = thePolyh.Point(na).XYZ();
      const gp_XYZ           anEdge = thePolyh.Point(nb).XYZ() - Pa;
      Standard_Real          aLe2 = 0.0, aCross2 = 0.0;
      if (!edgeLeft(aSeg, Pa, anEdge, aFar2, aLe2, aCross2))
        nearEdgeClose(aSeg, Intf_Edge, na, nb, anEdge, aLe2, aCross2, anEdgeTol, thePolyh);
    });
  }
}

void IntCurveSurface_TheInterferenceOfHInter::Interference(const Polygon& thePolyg, const Polyhedron& thePolyh,
                                                           Bnd_BoundSortBox& theBoundSB)
{
  const Standard_Real    dP     = thePolyh.DeflectionOverEstimation();
  const Standard_Integer aNbSeg = thePolyg.NbSegments();
  for (Standard_Integer i = 1; i <= aNbSeg; ++i)
  {
    iObje1                             = i;
    const gp_Pnt&                aB    = thePolyg.SegmentStart(i);
    const gp_Pnt&                anE   = thePolyg.SegmentEnd(i);
    const TColStd_ListOfInteger& aList = theBoundSB.Compare(thePolyg.SegmentBox(i));
    if (aList.IsEmpty())
      continue;
    gp_Pnt aBeg = aB, anEnd = anE;
    for (const Standard_Integer aTri : aList)
    {
      Standard_Integer i1, i2, i3;
      thePolyh.Triangle(aTri, i1, i2, i3);
      gp_XYZ        aNormal;
      Standard_Real aDist;
      Intf::PlaneEquation(thePolyh.Point(i1), thePolyh.Point(i2), thePolyh.Point(i3), aNormal, aDist);
      // The polygon's ends pushed out by the polyhedron's deflection, away
      // from the triangle's plane.
      if (i == 1)
        pushed(aB, anE, aNormal, dP, aBeg);
      if (i == aNbSeg && i != 1)
        pushed(anE, aB, aNormal, dP, anEnd);
      Intersect(aBeg, anEnd, Standard_False, aTri, thePolyh, aNormal, aDist, aNormal.Dot(aBeg.XYZ()) - aDist,
                aNormal.Dot(anEnd.XYZ()) - aDist);
    }
  }
}

void IntCurveSurface_TheInterferenceOfHInter::Intersect(const gp_Pnt& theBeg, const gp_Pnt& theEnd,
                                                        const Standard_Boolean isLine, const Standard_Integer theTri,
                                                        const Polyhedron& thePolyh, const Standard_Boolean withEdges)
{
  gp_XYZ        aNormal;
  Standard_Real aDist;
  trianglePlane(thePolyh, theTri, aNormal, aDist);
  Intersect(theBeg, theEnd, isLine, theTri, thePolyh, aNormal, aDist, aNormal.Dot(theBeg.XYZ()) - aDist,
            aNormal.Dot(theEnd.XYZ()) - aDist, withEdges);
}

void IntCurveSurface_TheInterferenceOfHInter::Intersect(const gp_Pnt& theBeg, const gp_Pnt& theEnd,
                                                        const Standard_Boolean isLine, const Standard_Integer theTri,
                                                        const Polyhedron& thePolyh, const gp_XYZ& theNormal,
                                                        const Standard_Real, const Standard_Real dB,
                                                        const Standard_Real dE, const Standard_Boolean withEdges)
{
  // 1. Where the segment meets the triangle's plane.
  Standard_Real aParam;
  Intf_PIType   aType;
  if (planeCrossing(dB, dE, isLine, aParam, aType))
  {
    Standard_Integer aPnt[4];
    thePolyh.Triangle(theTri, aPnt[0], aPnt[1], aPnt[2]);
    aPnt[3] = aPnt[0];
    onPlane(theBeg, theEnd, aParam, aType, theTri, aPnt, thePolyh, theNormal);
  }

  // 3. The segment passing near the triangle's edges.
  if (withEdges)
    edgeProximity(theBeg, theEnd, aType, theTri, thePolyh);
}

void IntCurveSurface_TheInterferenceOfHInter::onPlane(const gp_Pnt& theBeg, const gp_Pnt& theEnd,
                                                      const Standard_Real aParam, const Intf_PIType aType,
                                                      const Standard_Integer theTri, const Standard_Integer (&aPnt)[4],
                                                      const Polyhedron& thePolyh, const gp_XYZ& theNormal)
{
  // 2. The crossing point against the vertices and edges of the triangle.
  const gp_XYZ     aX  = theBeg.XYZ() + aParam * (theEnd.XYZ() - theBeg.XYZ());
  Standard_Real    aLambda[3] = {0.0, 0.0, 0.0};
  Standard_Integer aVertex = 0, anEdge = 0;
  // A vertex wins over the edges through it, whatever its place in the
  // triangle.  The distances and the ratios to the sides are only
  // computed where the squares leave the comparison with THE_EPS open:
  // above four times its square they are clearly beyond it.
  // The point's offsets from the vertices, read by both.
  const gp_XYZ* P[3] = {&thePolyh.Point(aPnt[0]).XYZ(), &thePolyh.Point(aPnt[1]).XYZ(),
                        &thePolyh.Point(aPnt[2]).XYZ()};
  Standard_Boolean isInside = Standard_False;
  if (!clearOfSides(aX, P, theNormal, isInside))
  {
    const gp_XYZ aD[3] = {aX - *P[0], aX - *P[1], aX - *P[2]};
    for (Standard_Integer k = 0; k < 3 && aVertex == 0; ++k)
      if (aD[k].SquareModulus() <= THE_EPS2_WIDE && aD[k].Modulus() <= THE_EPS)
        aVertex = k + 1;
    for (Standard_Integer k = 0; k < 3 && aVertex == 0 && anEdge == 0; ++k)
    {
      const gp_XYZ        aSide = *P[k == 2 ? 0 : k + 1] - *P[k];
      const gp_XYZ        aC    = aSide.Crossed(aD[k]);
      const Standard_Real aCN   = aC.Dot(theNormal);
      const Standard_Real aSign = aCN > THE_EPS ? 1.0 : (aCN < -THE_EPS ? -1.0 : 0.0);
      // The signed distance to the side's line, |aC| / |aSide|, matters by
      // its sign and by whether it is within THE_EPS.
      const Standard_Real aSide2 = aSide.SquareModulus();
      if (aSign != 0.0 && aSide2 > DBL_MIN && aC.SquareModulus() > THE_EPS2_WIDE * aSide2)
        aLambda[k] = aSign;
      else
      {
        const Standard_Real aLength = aSide.Modulus();
        aLambda[k]                  = aLength > 0.0 ? aSign * aC.Modulus() / aLength : 0.0;
      }
      if (-THE_EPS <= aLambda[k] && aLambda[k] <= THE_EPS)
        anEdge = k + 1;
    }
    isInside = aLambda[0] > 0.0 && aLambda[1] > 0.0 && aLambda[2] > 0.0;
  }

  const gp_Pnt aXP(aX);
  if (aVertex != 0)
    mySPoins.Append(Intf_SectionPoint(aXP, aType, 0, iObje1, aParam, Intf_Vertex, aPnt[aVertex - 1], 0, 0.0, 1.0));
  else if (anEdge != 0)
  {
    const Standard_Integer a = aPnt[anEdge - 1], b = aPnt[anEdge];
    mySPoins.Append(Intf_SectionPoint(aXP, aType, 0, iObje1, aParam, Intf_Edge, Min(a, b), Max(a, b), 0.0, 1.0));
  }
  else if (isInside)
    mySPoins.Append(Intf_SectionPoint(aXP, aType, 0, iObje1, aParam, Intf_Face, theTri, 0, 0.0, 1.0));
  else
  {
    // Outside: kept when it lies along a border edge within the border
    // deflection.
    for (Standard_Integer k = 0; k < 3; ++k)
    {
      const Standard_Integer na = aPnt[k + 1], nb = aPnt[k];
      if (!thePolyh.IsOnBound(na, nb))
        continue;
      const gp_XYZ&       A    = thePolyh.Point(na).XYZ();
      const gp_XYZ        D    = thePolyh.Point(nb).XYZ() - A;
      const Standard_Real aLen = D.Modulus();
      if (aLen <= 0.0)
        continue;
      const gp_XYZ        AX    = aX - A;
      const Standard_Real aFoot = AX.Dot(D) / aLen;
      if (AX.Crossed(D).Modulus() / aLen <= thePolyh.BorderDeflection() && aFoot >= 0.0 && aFoot <= aLen)
        mySPoins.Append(Intf_SectionPoint(aXP, aType, 0, iObje1, aParam, Intf_Face, theTri, 0, 0.0, 1.0));
    }
  }
}

void IntCurveSurface_TheInterferenceOfHInter::edgeProximity(const gp_Pnt& theBeg, const gp_Pnt& theEnd,
                                                            const Intf_PIType theType, const Standard_Integer theTri,
                                                            const Polyhedron& thePolyh)
{
  Standard_Integer aPnt[4];
  thePolyh.Triangle(theTri, aPnt[0], aPnt[1], aPnt[2]);
  aPnt[3] = aPnt[0];
  const Segment aSeg(theBeg, theEnd);
  for (Standard_Integer k = 0; k < 3; ++k)
    nearEdge(aSeg, theType, aPnt[k + 1], aPnt[k], Tolerance, thePolyh);
}

void IntCurveSurface_TheInterferenceOfHInter::nearEdge(const Segment& theSeg, const Intf_PIType theType,
                                                       const Standard_Integer na, const Standard_Integer nb,
                                                       const Standard_Real theTol, const Polyhedron& thePolyh)
{
  if (theSeg.Length <= gp::Resolution())
    return;
  const gp_XYZ&       Pa     = thePolyh.Point(na).XYZ();
  const gp_XYZ        anEdge = thePolyh.Point(nb).XYZ() - Pa;
  const Standard_Real aFar   = THE_APART_RATIO * theTol;
  Standard_Real       aLe2 = 0.0, aCross2 = 0.0;
  if (!edgeLeft(theSeg, Pa, anEdge, aFar * aFar, aLe2, aCross2))
    nearEdgeClose(theSeg, theType, na, nb, anEdge, aLe2, aCross2, theTol, thePolyh);
}

void IntCurveSurface_TheInterferenceOfHInter::nearEdgeClose(const Segment& theSeg, const Intf_PIType theType,
                                                            const Standard_Integer na, const Standard_Integer nb,
                                                            const gp_XYZ& anEdge, const Standard_Real aLe2,
                                                            const Standard_Real aCross2, const Standard_Real theTol,
                                                            const Polyhedron& thePolyh)
{
  const gp_Pnt&       aBeg = theSeg.Beg;
  const gp_XYZ&       aSeg = theSeg.Vec;
  const Standard_Real L    = theSeg.Length;
  const gp_Pnt&       Pa   = thePolyh.Point(na);
  // The sine's test on the squares as well: either side of it gives the
  // same points but where the extremum finds the lines parallel, far
  // below it.
  const Standard_Boolean isClear = aCross2 >= theSeg.ClearScale * aLe2;
  const Standard_Real    aLe     = std::sqrt(aLe2);
  // The edge's direction as gp_Dir makes it: each coordinate divided by
  // the modulus, which is aLe when the square is in the normal range.
  const gp_XYZ aDir = aLe2 >= DBL_MIN && aLe2 <= DBL_MAX ? anEdge.Divided(aLe) : gp_Dir(anEdge).XYZ();
  gp_Pnt       aQ1, aQ2;
  if (!nearestPoints(
          aBeg.XYZ(), theSeg.Dir, Pa.XYZ(), aDir, isClear, [&] { return gp_Lin(aBeg, gp_Dir(aSeg)); },
          [&] { return gp_Lin(Pa, gp_Dir(anEdge)); }, aQ1, aQ2)
      || aQ1.SquareDistance(aQ2) > theTol * theTol)
    return;
  const Standard_Real aProj = aSeg.Dot(aQ1.XYZ() - aBeg.XYZ()) / L;
  if (aProj < -theTol || aProj > L + theTol)
    return;
  const Standard_Real aProjE = anEdge.Dot(aQ2.XYZ() - Pa.XYZ()) / aLe;
  if (aProjE < -theTol || aProjE > aLe + theTol)
    return;
  const Standard_Real anEdgeFrac = clamp01(aProjE / aLe);
  mySPoins.Append(Intf_SectionPoint(gp_Pnt(Pa.XYZ() + anEdgeFrac * anEdge), theType, 0, iObje1, clamp01(aProj / L),
                                    Intf_Edge, Min(na, nb), Max(na, nb), 0.0, 1.0));
}
