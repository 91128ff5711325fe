/*
 * Samples a curve into a polygon, estimates how far the curve strays from it, and can cut the
 * polygon down to another box and densify it there. Points and parameters sit in storage slots
 * while an index map gives the vertex order, so inserting a vertex shifts indices and not points.
 * The constructor fills the tables and the deflection that ComputeWithBox starts from; the segment
 * and parameter queries then read whatever vertices the map currently holds.
 */
#include <Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter.hxx>

#include <Geom2dInt_Geom2dCurveTool.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{
const Standard_Real THE_MIN_CHORD = 1e-12;

// Distance from M to the line through A towards B, or -1 when A and B are
// too close (|dx| + |dy|) to give a direction.
inline Standard_Real chordDeviation(const gp_Pnt2d& A, const gp_Pnt2d& B, const gp_Pnt2d& M)
{
  const Standard_Real dx = B.X() - A.X();
  const Standard_Real dy = B.Y() - A.Y();
  // With a non-negative estimate, -1 never exceeds the callers' thresholds, so such a chord
  // neither raises the estimate nor gets refined.
  if (std::abs(dx) + std::abs(dy) <= THE_MIN_CHORD)
    return -1.0;
  // The cross product is the chord length times the distance sought: A (0,0), B (4,0), M (1,3)
  // give 12 / 4 = 3.
  const Standard_Real aCross = dx * (M.Y() - A.Y()) - dy * (M.X() - A.X());
  return std::abs(aCross) / std::sqrt(dx * dx + dy * dy);
}

// Bits 1/2: left/right of [x0, x1]; bits 4/8: below/above [y0, y1].  Two
// points sharing a bit lie beyond the same side.
inline Standard_Integer boxRegionCode(const gp_Pnt2d& P, const Standard_Real x0, const Standard_Real y0,
                                      const Standard_Real x1, const Standard_Real y1)
{
  // A point inside or on the border keeps 0; one both left and below gets 1 + 4 = 5. A segment
  // from left (1) to below (4) shares no bit and is kept, though it may still miss the box.
  Standard_Integer aCode = 0;
  if (P.X() < x0)
    aCode = 1;
  else if (P.X() > x1)
    aCode = 2;
  if (P.Y() < y0)
    aCode += 4;
  else if (P.Y() > y1)
    aCode += 8;
  return aCode;
}
} // namespace

// The array sizes depend on NbPntIn and TheMaxNbPoints, and members are initialised in declaration
// order, so those two must stay declared before the arrays.
Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter::Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter(
    const Adaptor2d_Curve2d& C, const Standard_Integer NbPnt, const IntRes2d_Domain& D, const Standard_Real Tol)
    : TheDeflection(0.0),
      NbPntIn(NbPnt < 3 ? 3 : NbPnt),
      TheMaxNbPoints(2 * NbPntIn),
      ThePnts(1, TheMaxNbPoints),
      TheParams(1, TheMaxNbPoints),
      TheIndex(1, TheMaxNbPoints)
{
  const Standard_Real u0 = D.FirstParameter();
  const Standard_Real u1 = D.LastParameter();
  const Standard_Real du = (u1 - u0) / static_cast<Standard_Real>(NbPntIn - 1);

  Standard_Real u = u0;
  for (Standard_Integer i = 1; i <= NbPntIn; i++, u += du)
  {
    const gp_Pnt2d P = Geom2dInt_Geom2dCurveTool::Value(C, u);
    myBox.Add(P);
    TheIndex.SetValue(i, i);
    ThePnts.SetValue(i, P);
    TheParams.SetValue(i, u);
  }

  // The floor is 1e-10 for a Tol of 1e-8, and 1e-9 for a Tol of 1e-7 or more.
  TheDeflection = std::min(1e-9, Tol / 100.0);
  // Starts half a step in: five samples on [0, 1] give du = 0.25 and chord checks at 0.125, 0.375,
  // 0.625 and 0.875.
  u             = u0 + du * 0.5;
  for (Standard_Integer i = 1; i < NbPntIn; i++, u += du)
  {
    const gp_Pnt2d      M = Geom2dInt_Geom2dCurveTool::Value(C, u);
    const Standard_Real t = chordDeviation(ThePnts.Value(i), ThePnts.Value(i + 1), M);
    if (t > TheDeflection)
      TheDeflection = t;
  }
  myBox.Enlarge(1.5 * TheDeflection);
}

void Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter::ComputeWithBox(const Adaptor2d_Curve2d& C,
                                                                       const Bnd_Box2d&         OtherBox)
{
  // A void box also counts as out, so Get below is not called on one.
  if (myBox.IsOut(OtherBox))
  {
    NbPntIn = 2;
    myBox.SetVoid();
    Dump();
    return;
  }

  Standard_Real x0, y0, x1, y1;
  OtherBox.Get(x0, y0, x1, y1);
  // The curve may lie off its polygon by the estimate, so a segment just outside the box can still
  // stand for a piece of curve inside it.
  x0 -= TheDeflection;
  y0 -= TheDeflection;
  x1 += TheDeflection;
  y1 += TheDeflection;
  const auto codeOf = [&](const Standard_Integer theSample) {
    return boxRegionCode(ThePnts.Value(theSample), x0, y0, x1, y1);
  };

  // Thinning in place: keep the segments whose ends are not beyond the same
  // side of the box.
  Standard_Integer MaxIndexUsed = 1;
  // NbNew never passes i, so writing does not overtake reading. If only segments 2-3 and 5-6 of
  // six samples are kept, the map becomes 2, 3, 5, 6, and 3-5 becomes a joining segment.
  Standard_Integer NbNew        = 0;
  Standard_Integer aPrevCode    = codeOf(TheIndex.Value(1));
  for (Standard_Integer i = 2; i <= NbPntIn; i++)
  {
    const Standard_Integer aCode = codeOf(TheIndex.Value(i));
    if ((aPrevCode & aCode) == 0)
    {
      const Standard_Integer aPrev = TheIndex.Value(i - 1);
      const Standard_Integer aCur  = TheIndex.Value(i);
      if (NbNew == 0 || TheIndex.Value(NbNew) != aPrev)
        TheIndex.SetValue(++NbNew, aPrev);
      TheIndex.SetValue(++NbNew, aCur);
      if (aCur > MaxIndexUsed)
        MaxIndexUsed = aCur;
    }
    aPrevCode = aCode;
  }

  myBox.SetVoid();
  if (NbNew > 0)
    myBox.Add(ThePnts.Value(TheIndex.Value(1)));

  // Refinement: a midpoint straying more than half the estimate from its
  // chord is inserted, and the first half is examined again at once.  A
  // deviation that the full tables leave unrefined raises the estimate, so
  // that the estimate still bounds the distance to the curve.
  Standard_Real    aUnrefined = 0.0;
  Standard_Integer aNbPass    = 0;
  do
  {
    aNbPass++;
    for (Standard_Integer i = 2; i <= NbNew; i++)
    {
      const Standard_Integer a  = TheIndex.Value(i);
      const Standard_Integer b  = TheIndex.Value(i - 1);
      const gp_Pnt2d&        Pa = ThePnts.Value(a);
      const gp_Pnt2d&        Pb = ThePnts.Value(b);
      myBox.Add(Pa);
      // Joining segments left by the thinning are tested here too, and are refined only if their
      // ends share no outer side.
      if ((codeOf(a) & codeOf(b)) != 0)
        continue;
      const Standard_Real um = (TheParams.Value(a) + TheParams.Value(b)) * 0.5;
      const gp_Pnt2d      M  = Geom2dInt_Geom2dCurveTool::Value(C, um);
      const Standard_Real t  = chordDeviation(Pb, Pa, M);
      if (!(t > TheDeflection * 0.5))
        continue;
      // With ten slots, insertion stops once slot 9 is filled.
      if (MaxIndexUsed < TheMaxNbPoints - 1)
      {
        NbNew++;
        for (Standard_Integer j = NbNew; j > i; j--)
          TheIndex.SetValue(j, TheIndex.Value(j - 1));
        MaxIndexUsed++;
        TheIndex.SetValue(i, MaxIndexUsed);
        ThePnts.SetValue(MaxIndexUsed, M);
        TheParams.SetValue(MaxIndexUsed, um);
        // Cancels the loop's increment, so the next turn tests the chord from the previous vertex
        // to M; the second half follows later.
        i--;
      }
      else if (t > aUnrefined)
      {
        aUnrefined = t;
      }
    }
    NbPntIn = NbNew;
  } while (aNbPass < 3 && TheDeflection != 0.0 && MaxIndexUsed < TheMaxNbPoints - 2);

  if (aUnrefined > TheDeflection)
    TheDeflection = aUnrefined;
  TheDeflection *= 1.5;
  myBox.Enlarge(TheDeflection);
  Dump();
}

void Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter::Segment(const Standard_Integer theIndex,
                                                                 gp_Pnt2d&              theBegin,
                                                                 gp_Pnt2d&              theEnd) const
{
  if (theIndex < 1 || theIndex >= NbPntIn)
  {
    theBegin = ThePnts.Value(TheIndex.Value(theIndex));
    Standard_OutOfRange::Raise("IntCurve_Polygon2dGen::Segment!");
  }
  // Read in every interference test: the index map and the samples are
  // within their tables here (kept vertices refer to stored samples).
  const Standard_Integer* anIndex = &TheIndex.First();
  const gp_Pnt2d*         aPnts   = &ThePnts.First();
  // The raw tables count from 0, hence each - 1: with the map 1, 9, 2, segment 2 runs from
  // aPnts[8] to aPnts[1].
  theBegin                        = aPnts[anIndex[theIndex - 1] - 1];
  theEnd                          = aPnts[anIndex[theIndex] - 1];
}

Standard_Real Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter::ApproxParamOnCurve(const Standard_Integer Index,
                                                                                     const Standard_Real    t) const
{
  Standard_Integer i   = Index;
  Standard_Real    aT  = t;
  if (i > NbPntIn)
    std::cout << "OutOfRange Polygon2d::ApproxParamOnCurve " << std::endl;
  // The last vertex starts no segment, so it is read as the end of the one before: with five
  // vertices, (5, 0) becomes (4, 1).
  if (i == NbPntIn && aT == 0.0)
  {
    i  = NbPntIn - 1;
    aT = 1.0;
  }
  if (i == 0)
  {
    i  = 1;
    aT = 0.0;
  }
  const Standard_Real u0 = TheParams.Value(TheIndex.Value(i));
  const Standard_Real u1 = TheParams.Value(TheIndex.Value(i + 1));
  // Parameters 2 and 2.5 with aT = 0.4 give 2.2.
  return u0 + aT * (u1 - u0);
}

Standard_Boolean Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter::AutoIntersectionIsPossible() const
{
  if (NbPntIn < 2)
    return Standard_False;
  const gp_XY aD1 = ThePnts.Value(TheIndex.Value(2)).XY() - ThePnts.Value(TheIndex.Value(1)).XY();
  for (Standard_Integer i = 3; i <= NbPntIn; i++)
  {
    const gp_XY aDi = ThePnts.Value(TheIndex.Value(i)).XY() - ThePnts.Value(TheIndex.Value(i - 1)).XY();
    // Only the sign counts, so no normalising is needed: (1, 0) against (-0.1, 1) gives -0.1, a
    // turn past a right angle.
    if (aDi * aD1 < 0.0)
      return Standard_True;
  }
  return Standard_False;
}
