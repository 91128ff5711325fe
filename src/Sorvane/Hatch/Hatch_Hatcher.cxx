/*
 * Cuts hatching lines by the sides of a domain and reads the pieces back as numbered intervals.
 * Lines must be added before trimming, since Trim visits only the lines present at that moment.
 * Each Trim records signed crossings on the lines, and the interval queries pair consecutive
 * crossings, so they describe the domain only once its sides have all been given. Lines and
 * intervals are numbered from 1, and an unbounded end is reported as -DBL_MAX or DBL_MAX.
 */
#include <Hatch_Hatcher.hxx>

#include <IntAna2d_AnaIntersection.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Dir2d.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

void Hatch_Hatcher::AddLine(const gp_Dir2d& D, const Standard_Real Dist)
{
  // The origin lies at Dist along the normal to the left of D: D = (1, 0) and Dist = 2 give the
  // point (0, 2).
  AddLine(gp_Lin2d(gp_Pnt2d(-D.Y() * Dist, D.X() * Dist), D), Hatch_ANYLINE);
}

void Hatch_Hatcher::AddXLine(const Standard_Real X)
{
  // The line runs along +Y from Y = 0, so parameters on it are Y coordinates.
  AddLine(gp_Lin2d(gp_Pnt2d(X, 0.0), gp_Dir2d(0.0, 1.0)), Hatch_XLINE);
}

void Hatch_Hatcher::AddYLine(const Standard_Real Y)
{
  // Here parameters on the line are X coordinates.
  AddLine(gp_Lin2d(gp_Pnt2d(0.0, Y), gp_Dir2d(1.0, 0.0)), Hatch_YLINE);
}

void Hatch_Hatcher::Trim(const gp_Lin2d& L, const Standard_Integer Index)
{
  Trim(L, -DBL_MAX, DBL_MAX, Index);
}

void Hatch_Hatcher::Trim(const gp_Lin2d& L, const Standard_Real Start, const Standard_Real End,
                         const Standard_Integer Index)
{
  IntAna2d_AnaIntersection anInter;
  const gp_Dir2d&          aDL = L.Direction();
  for (Hatch_Line& aLine : myLines)
  {
    anInter.Perform(aLine.myLin, L);
    // A side parallel to the hatching line records nothing, even when it lies on it.
    if (!anInter.IsDone() || anInter.IsIdentical() || anInter.IsParallel() || anInter.NbPoints() == 0)
      continue;
    const IntAna2d_IntPoint& aPnt = anInter.Point(1);
    const Standard_Real      u1   = aPnt.ParameterOnFirst();
    const Standard_Real      u2   = aPnt.ParameterOnSecond();
    if (u2 - Start < -myToler || u2 - End > myToler)
      continue;
    const gp_Dir2d&     aDH = aLine.myLin.Direction();
    // This cross product is positive when the hatching line passes from the right of L to its
    // left. A side along (1, 0) and a line along (0, 1) give 1, recorded as a start, so the inside
    // is on the left of a side.
    const Standard_Real c   = aDL.X() * aDH.Y() - aDL.Y() * aDH.X();
    // At the start of the piece only an entering crossing counts, at its end
    // only a leaving one: a vertex crossed is recorded by one side only.
    if (u2 - Start < myToler && c < 0.0)
      continue;
    if (u2 - End > -myToler && c > 0.0)
      continue;
    aLine.AddIntersection(u1, c > 0.0, Index, u2, myToler);
  }
}

void Hatch_Hatcher::Trim(const gp_Pnt2d& P1, const gp_Pnt2d& P2, const Standard_Integer Index)
{
  // Halves first, so that points of huge coordinates give a finite vector.
  const Standard_Real aHX = P2.X() * 0.5 - P1.X() * 0.5;
  const Standard_Real aHY = P2.Y() * 0.5 - P1.Y() * 0.5;
  const Standard_Real aHalf = std::hypot(aHX, aHY);
  // Written as a negated comparison so that a NaN length is rejected too, along with sides no
  // longer than the tolerance.
  if (!(2.0 * aHalf > myToler) || !std::isfinite(aHalf))
    return;
  // Doubling a half above DBL_MAX / 2 would overflow, so the length is capped. From (0, 0) to (3,
  // 4) the half is 2.5, the direction (0.6, 0.8) and the length 5.
  const Standard_Real aLength = aHalf > DBL_MAX * 0.5 ? DBL_MAX : 2.0 * aHalf;
  Trim(gp_Lin2d(P1, gp_Dir2d(aHX / aHalf, aHY / aHalf)), 0.0, aLength, Index);
}

Standard_Real Hatch_Hatcher::Coordinate(const Standard_Integer I) const
{
  const Hatch_Line& aLine = myLines.Value(I);
  switch (aLine.myForm)
  {
    case Hatch_XLINE:
      return aLine.myLin.Location().X();
    case Hatch_YLINE:
      return aLine.myLin.Location().Y();
    case Hatch_ANYLINE:
      break;
  }
  Standard_OutOfRange::Raise("Hatcher : not an X or Y line");
  return 0.0;
}

Standard_Integer Hatch_Hatcher::NbIntervals() const
{
  Standard_Integer aNb = 0;
  for (Standard_Integer i = 1; i <= myLines.Length(); ++i)
    aNb += NbIntervals(i);
  return aNb;
}

Standard_Integer Hatch_Hatcher::NbIntervals(const Standard_Integer I) const
{
  const Hatch_Line&      aLine = myLines.Value(I);
  const Standard_Integer n     = aLine.myInters.Length();
  // In oriented mode an uncut line counts as one interval over its whole length.
  if (n == 0)
    return myOrient ? 1 : 0;
  // A first crossing that is an end means the line is inside from its very start, which adds one
  // interval: crossings end, start, end give 3 / 2 + 1 = 2.
  const Standard_Boolean isShifted = myOrient && !aLine.myInters.First().myStart;
  return n / 2 + (isShifted ? 1 : 0);
}

void Hatch_Hatcher::interval(const Hatch_Line& L, const Standard_Integer J, Standard_Integer& theStart,
                             Standard_Integer& theEnd) const noexcept
{
  // The crossings must not be empty, since First may be read here. Unshifted, J = 2 pairs
  // crossings 3 and 4; shifted, J = 1 pairs 0 and 1, and J = 2 pairs 2 and 3.
  const Standard_Boolean isShifted = myOrient && !L.myInters.First().myStart;
  theStart                         = isShifted ? 2 * J - 2 : 2 * J - 1;
  theEnd                           = theStart + 1;
}

// A null result stands for an unbounded end, which each caller turns into its own default value.
const Hatch_Parameter* Hatch_Hatcher::entry(const Hatch_Line& L, const Standard_Integer J,
                                            const Standard_Boolean isStart) const
{
  if (L.myInters.IsEmpty())
  {
    if (J != 1)
      Standard_OutOfRange::Raise("");
    return nullptr;
  }
  Standard_Integer aStart = 0, anEnd = 0;
  interval(L, J, aStart, anEnd);
  // Entry 0 is the start of the line, only in the shifted pairing (where
  // the first interval begins at the start of the line); an end entry
  // beyond the crossings is the end of the line.
  if (isStart ? (aStart == 0 && J == 1) : anEnd > L.myInters.Length())
    return nullptr;
  return &L.myInters.Value(isStart ? aStart : anEnd);
}

Standard_Real Hatch_Hatcher::Start(const Standard_Integer I, const Standard_Integer J) const
{
  const Hatch_Line& aLine = myLines.Value(I);
  // For J = 1 entry answers null on an uncut line in either mode, so an unoriented one, which has
  // no interval, must be refused before the call.
  if (aLine.myInters.IsEmpty() && !myOrient)
    Standard_OutOfRange::Raise("");
  const Hatch_Parameter* aPar = entry(aLine, J, Standard_True);
  return aPar != nullptr ? aPar->myPar1 : -DBL_MAX;
}

void Hatch_Hatcher::StartIndex(const Standard_Integer I, const Standard_Integer J, Standard_Integer& Index,
                               Standard_Real& Par2) const
{
  const Hatch_Parameter* aPar = entry(myLines.Value(I), J, Standard_True);
  // An interval that begins at the start of the line has no crossing there, and gives index 0 and
  // parameter 0.0.
  Index                       = aPar != nullptr ? aPar->myIndex : 0;
  Par2                        = aPar != nullptr ? aPar->myPar2 : 0.0;
}

Standard_Real Hatch_Hatcher::End(const Standard_Integer I, const Standard_Integer J) const
{
  const Hatch_Line& aLine = myLines.Value(I);
  // Without this test an uncut, unoriented line would report DBL_MAX as the end of an interval it
  // does not have.
  if (aLine.myInters.IsEmpty() && !myOrient)
    Standard_OutOfRange::Raise("");
  const Hatch_Parameter* aPar = entry(aLine, J, Standard_False);
  return aPar != nullptr ? aPar->myPar1 : DBL_MAX;
}

void Hatch_Hatcher::EndIndex(const Standard_Integer I, const Standard_Integer J, Standard_Integer& Index,
                             Standard_Real& Par2) const
{
  const Hatch_Parameter* aPar = entry(myLines.Value(I), J, Standard_False);
  Index                       = aPar != nullptr ? aPar->myIndex : 0;
  Par2                        = aPar != nullptr ? aPar->myPar2 : 0.0;
}
