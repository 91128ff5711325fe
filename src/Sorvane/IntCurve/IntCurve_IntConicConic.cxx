/*
 * Finds the points and overlap segments shared by two conics, each limited to a parameter domain.
 * Line/line, line/circle and circle/circle are solved in closed form: the zone where the curves
 * are within tolerance is computed first, then cut to both domains, then turned into points or
 * segments. The other pairs put the first conic in implicit form and the second in parametric form
 * and pass them to the member inter. When the second curve is a parabola or hyperbola, analytic
 * crossings with offset curves first bound the part to search. Every Perform starts from
 * ResetFields, and done with no results means that no contact was found.
 */
#include <IntCurve_IntConicConic.hxx>

#include <ElCLib.hxx>
#include <IntAna2d_AnaIntersection.hxx>
#include <IntAna2d_Conic.hxx>
#include <IntImpParGen.hxx>
#include <Precision.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace
{
const Standard_Real THE_TWO_PI   = 6.283185307179586;
const Standard_Real THE_PI       = 3.141592653589793;
// A very large finite number rather than a floating-point infinity, so arithmetic on it stays
// finite.
const Standard_Real THE_INFINITE = Precision::Infinite();

// ---------------------------------------------------------------------------
// Whole-period shifts.  A run of many periods is taken in one step, so that a
// far parameter neither hangs the shift nor loses it to rounding.
// ---------------------------------------------------------------------------

// x + n 2pi for the least n >= 0 with x + n 2pi >= theLimit.
inline Standard_Real upTo(Standard_Real x, const Standard_Real theLimit) noexcept
{
  // More than 64 turns away, fmod leaves x less than one turn below the limit and the loop adds at
  // most one more. With limit 0, x = -1000 first becomes about -0.974 and then 5.310.
  if (x < theLimit - 64.0 * THE_TWO_PI)
    x = theLimit - std::fmod(theLimit - x, THE_TWO_PI);
  while (x < theLimit)
    x += THE_TWO_PI;
  return x;
}

// x - n 2pi for the least n >= 0 with x - n 2pi <= theLimit.
inline Standard_Real downTo(Standard_Real x, const Standard_Real theLimit) noexcept
{
  if (x > theLimit + 64.0 * THE_TWO_PI)
    x = theLimit + std::fmod(x - theLimit, THE_TWO_PI);
  while (x > theLimit)
    x -= THE_TWO_PI;
  return x;
}

// x - n 2pi for the least n >= 0 with x - n 2pi < theLimit.
inline Standard_Real downBelow(Standard_Real x, const Standard_Real theLimit) noexcept
{
  // downTo may stop exactly on the limit, and the loop then takes one more turn off. This makes
  // the bound strict: with limit 2pi, the value 2pi becomes 0.
  x = downTo(x, theLimit);
  while (x >= theLimit)
    x -= THE_TWO_PI;
  return x;
}

// Into [0, 2pi) by whole periods.
inline Standard_Real intoFirstTurn(const Standard_Real x) noexcept
{
  // The lower bound is inclusive and the upper one strict, so each angle has one representative:
  // -1 becomes 5.283, and 2pi becomes 0.
  return downBelow(upTo(x, 0.0), THE_TWO_PI);
}

// Into the bounds of a circle domain: up while below its first parameter,
// then down while above its last one.
inline Standard_Real intoDomain(const Standard_Real x, const IntRes2d_Domain& theDom)
{
  // When the domain is shorter than a turn, an x in the gap ends up below the first parameter: in
  // [1, 2], x = 4 goes down to -2.283. Callers that need a value inside the domain must check for
  // this, as startIntoDomain does.
  return downTo(upTo(x, theDom.FirstParameter()), theDom.LastParameter());
}

// ---------------------------------------------------------------------------
// Interval of angles on a circle.
// ---------------------------------------------------------------------------
class AngleInterval
{
public:
  // The null interval stands for "no common part". Its bounds are plain zeros, so isnull has to be
  // tested before they are read.
  AngleInterval() noexcept : Binf(0.0), Bsup(0.0), isnull(Standard_True) {}

  // Bounds less than a turn apart are normalised, even when u is below l: (5, 1) is read as the
  // arc from 5 up to 7.283. A length of a full turn or more is stored as given, because
  // normalising would reduce it to less than a turn.
  AngleInterval(const Standard_Real l, const Standard_Real u) noexcept : Binf(l), Bsup(u), isnull(Standard_False)
  {
    if (u - l < THE_TWO_PI)
      Normalize();
  }

  // With both ends absent the interval is [-1, 20], more than three turns long, which CommonPart
  // takes as the whole circle. These bounds are not normalised here; startInFirstTurn does that
  // for the callers.
  explicit AngleInterval(const IntRes2d_Domain& theDom)
      : Binf(theDom.HasFirstPoint() ? theDom.FirstParameter() : -1.0),
        Bsup(theDom.HasLastPoint() ? theDom.LastParameter() : 20.0), isnull(Standard_False)
  {
  }

  void SetValues(const Standard_Real l, const Standard_Real u) noexcept { *this = AngleInterval(l, u); }
  void SetNull() noexcept
  {
    isnull = Standard_True;
    Binf = Bsup = 0.0;
  }
  Standard_Boolean IsNull() const noexcept { return isnull; }
  // The negative length of a null interval keeps it from being taken for a full turn or for an arc
  // longer than half a turn.
  Standard_Real    Length() const noexcept { return isnull ? -100.0 : std::abs(Bsup - Binf); }

  void Normalize() noexcept
  {
    if (isnull)
      return;
    // Afterwards Binf lies in [0, 2pi] and Bsup in [Binf, Binf + 2pi), so Bsup may exceed 2pi when
    // the arc runs through the angle 0. For example (-0.5, 0.5) becomes [5.783, 6.783]. Binf has
    // to be placed first, since the range of Bsup is measured from it.
    Binf = upTo(downTo(Binf, THE_TWO_PI), 0.0);
    Bsup = downBelow(upTo(Bsup, Binf), Binf + THE_TWO_PI);
  }

  // Replaces the arc by the rest of the circle; it expects normalised bounds. [1, 5] becomes [5,
  // 7.283], and [5, 7.283] goes back to [1, 5]: the branch on 2pi picks the form whose start stays
  // in the first turn.
  void OtherArc() noexcept
  {
    if (isnull)
      return;
    const Standard_Real l = Binf;
    const Standard_Real u = Bsup;
    if (u > THE_TWO_PI)
    {
      Binf = u - THE_TWO_PI;
      Bsup = l + THE_TWO_PI - THE_TWO_PI;
    }
    else
    {
      Binf = u;
      Bsup = l + THE_TWO_PI;
    }
  }

  void Shift(const Standard_Real theDelta) noexcept
  {
    Binf += theDelta;
    Bsup += theDelta;
  }

  // The common part with theOther, which is shifted by whole periods to face
  // this interval first.
  AngleInterval CommonPart(AngleInterval& theOther) const noexcept
  {
    // theOther is moved in place, so the caller's interval is changed. ShiftedCommonPart relies on
    // that position and must be called after this method.
    if (isnull || theOther.isnull)
      return AngleInterval();
    // A whole turn holds any arc, so the other interval is the answer as it stands. Leaving here
    // also keeps full-turn intervals out of the shifting loops below.
    if (Length() >= THE_TWO_PI)
      return AngleInterval(theOther.Binf, theOther.Bsup);
    if (theOther.Length() >= THE_TWO_PI)
      return AngleInterval(Binf, Bsup);
    // The first loop lifts theOther while it lies wholly below this interval, the second lowers it
    // while it lies wholly above. For [1, 2] against [3, 4] the second loop gives [-2.283,
    // -1.283].
    while (theOther.Bsup <= Binf && theOther.Binf <= Binf)
      theOther.Shift(THE_TWO_PI);
    while (Bsup <= theOther.Binf && Bsup <= theOther.Bsup)
      theOther.Shift(-THE_TWO_PI);
    // A gap on either side gives the null interval, while intervals that just touch give one of
    // zero length, which later becomes a single point.
    if (theOther.Bsup < Binf || Bsup < theOther.Binf)
      return AngleInterval();
    // The constructor normalises the result again. [5, 7.283] and [0.5, 1.5] meet in [6.783,
    // 7.283], which is returned as [0.5, 1].
    return AngleInterval(std::max(Binf, theOther.Binf), std::min(Bsup, theOther.Bsup));
  }

  // The second common part, with theOther one period away.
  AngleInterval ShiftedCommonPart(const AngleInterval& theOther) const noexcept
  {
    // Two arcs of one circle can overlap at both ends. The domain [0, 6] and the arc [5, 7] share
    // [5, 6], found by CommonPart, and [0, 0.717], found here. With a full turn on either side
    // CommonPart has already returned everything, so nothing is left for this method.
    if (isnull || theOther.isnull || Length() >= THE_TWO_PI || theOther.Length() >= THE_TWO_PI)
      return AngleInterval();
    AngleInterval aShifted = theOther;
    aShifted.Shift(THE_TWO_PI);
    // One period up is tried first; when that lies above this interval, going back two periods
    // puts the copy one period below the original position.
    if (aShifted.Binf > Bsup)
      aShifted.Shift(-2.0 * THE_TWO_PI);
    if (aShifted.Bsup < Binf || aShifted.Binf > Bsup)
      return AngleInterval();
    return AngleInterval(std::max(Binf, aShifted.Binf), std::min(Bsup, aShifted.Bsup));
  }

  // Both bounds at the middle.
  void Collapse() noexcept { Binf = Bsup = 0.5 * (Binf + Bsup); }

  Standard_Real    Binf;
  Standard_Real    Bsup;
  Standard_Boolean isnull;
};

// Its piece of a band arc with the complement taken when longer than half a turn.
inline AngleInterval shortArc(const Standard_Real l, const Standard_Real u) noexcept
{
  // The constructor turns ends given in descending order into the long way round, and the
  // complement puts that right: (2, 1) is read as [2, 7.283], longer than pi, and comes back as
  // [1, 2].
  AngleInterval anArc(l, u);
  if (anArc.Length() > THE_PI)
    anArc.OtherArc();
  return anArc;
}

// ---------------------------------------------------------------------------
// Interval of a line parameter, each end possibly absent.
// ---------------------------------------------------------------------------
class ParamInterval
{
public:
  ParamInterval() noexcept
      : Binf(0.0), Bsup(0.0), HasFirstBound(Standard_False), HasLastBound(Standard_False), isnull(Standard_True)
  {
  }

  // The ends may come in either order. Projecting an arc onto a line gives them in descending
  // order when the two run in opposite senses.
  ParamInterval(const Standard_Real a, const Standard_Real b) noexcept
      : Binf(std::min(a, b)), Bsup(std::max(a, b)), HasFirstBound(Standard_True), HasLastBound(Standard_True),
        isnull(Standard_False)
  {
  }

  // The tolerances widen the interval, so that a contact just beyond an end is still found. An
  // absent end leaves its bound at 0, which has no meaning without the matching flag.
  explicit ParamInterval(const IntRes2d_Domain& theDom)
      : Binf(0.0), Bsup(0.0), HasFirstBound(theDom.HasFirstPoint()), HasLastBound(theDom.HasLastPoint()),
        isnull(Standard_False)
  {
    if (HasFirstBound)
      Binf = theDom.FirstParameter() - theDom.FirstTolerance();
    if (HasLastBound)
      Bsup = theDom.LastParameter() + theDom.LastTolerance();
  }

  Standard_Boolean IsNull() const noexcept { return isnull; }
  Standard_Real    Length() const noexcept { return isnull ? -1.0 : std::abs(Bsup - Binf); }

  // The common part with an interval bounded at both ends.
  ParamInterval CommonPart(const ParamInterval& theOther) const noexcept
  {
    // theOther must have both ends, because its flags are not read. The domain [0, ...) without a
    // last point and [-2, 3] give [0, 3].
    if (isnull || theOther.isnull)
      return ParamInterval();
    if (!HasFirstBound && !HasLastBound)
      return ParamInterval(theOther.Binf, theOther.Bsup);
    Standard_Real aLow = theOther.Binf;
    if (HasFirstBound)
    {
      // Disjoint intervals must be refused before the bounds are combined: the two-bound
      // constructor sorts its arguments and would turn crossed bounds into an ordinary non-empty
      // interval.
      if (Binf > theOther.Bsup)
        return ParamInterval();
      aLow = std::max(Binf, theOther.Binf);
    }
    Standard_Real anUp = theOther.Bsup;
    if (HasLastBound)
    {
      if (theOther.Binf > Bsup)
        return ParamInterval();
      anUp = std::min(Bsup, theOther.Bsup);
    }
    return ParamInterval(aLow, anUp);
  }

  void Collapse() noexcept { Binf = Bsup = 0.5 * (Binf + Bsup); }

  Standard_Real    Binf;
  Standard_Real    Bsup;
  Standard_Boolean HasFirstBound;
  Standard_Boolean HasLastBound;
  Standard_Boolean isnull;
};

// ---------------------------------------------------------------------------
// Transitions of two crossing or touching curves from their first and second
// derivatives (line and circle pairs).
// ---------------------------------------------------------------------------
void crossingTransitions(const IntRes2d_Position thePos1, const gp_Vec2d& V1, const gp_Vec2d& A1,
                         IntRes2d_Transition& T1, const IntRes2d_Position thePos2, const gp_Vec2d& V2,
                         const gp_Vec2d& A2, IntRes2d_Transition& T2)
{
  // The test against 1e-8 is relative to both tangent lengths, so it compares the sine of the
  // angle between the curves and does not depend on their speeds.
  const Standard_Real aM1    = V1.Magnitude();
  const Standard_Real aCross = V1.Crossed(V2);
  if (std::abs(aCross) > 1e-8 * aM1 * V2.Magnitude())
  {
    // The left side of a curve counts as its inside. With V1 = (1, 0) and V2 = (0, 1) the product
    // is +1: the first curve passes from the left of the second to its right and is Out, while the
    // second is In.
    T1.SetValue(Standard_False, thePos1, aCross < 0.0 ? IntRes2d_In : IntRes2d_Out);
    T2.SetValue(Standard_False, thePos2, aCross < 0.0 ? IntRes2d_Out : IntRes2d_In);
    return;
  }
  // The curves are tangent here, so they are compared by their accelerations along the left normal
  // of the first tangent. When the first tangent is null, both components stay 0 and the situation
  // remains Undetermined.
  const Standard_Boolean anOppos = V1.Dot(V2) < 0.0;
  Standard_Real          c1 = 0.0, c2 = 0.0;
  if (aM1 > 0.0)
  {
    const gp_Vec2d aN(-V1.Y() / aM1, V1.X() / aM1);
    c1 = aN.Dot(A1);
    c2 = aN.Dot(A2);
  }
  IntRes2d_Situation aS1 = IntRes2d_Undetermined, aS2 = IntRes2d_Undetermined;
  if (std::abs(c1 - c2) > DBL_MIN)
  {
    // For a direct circle of radius R as the first curve, c1 = R and a touching line gives c2 = 0,
    // so the line is Outside. The answer for the first curve depends on the direction of the
    // second: when the tangents are opposed, left and right are exchanged and both curves get the
    // same word.
    if (c2 > c1)
    {
      aS2 = IntRes2d_Inside;
      aS1 = anOppos ? IntRes2d_Inside : IntRes2d_Outside;
    }
    else
    {
      aS2 = IntRes2d_Outside;
      aS1 = anOppos ? IntRes2d_Outside : IntRes2d_Inside;
    }
  }
  T1.SetValue(Standard_True, thePos1, aS1, anOppos);
  T2.SetValue(Standard_True, thePos2, aS2, anOppos);
}

// ---------------------------------------------------------------------------
// Line/line.
// ---------------------------------------------------------------------------
inline Standard_Real distanceToLine(const gp_Pnt2d& P, const gp_Lin2d& L) noexcept
{
  // The direction is a unit vector, so the cross product is the perpendicular distance itself; the
  // sign, which tells the side, is dropped.
  const gp_XY& aD = L.Direction().XY();
  return std::abs((P.XY() - L.Location().XY()).Crossed(aD));
}

inline gp_Pnt2d lineValue(const gp_Lin2d& L, const Standard_Real U) noexcept
{
  return ElCLib::LineValue(U, L.Position());
}

inline Standard_Real lineParameter(const gp_Lin2d& L, const gp_Pnt2d& P) noexcept
{
  // P need not lie on the line: the result is the parameter of its perpendicular projection.
  return ElCLib::LineParameter(L.Position(), P);
}

// The bounds of a domain, an absent end at infinity with a null tolerance.
struct Bounds
{
  explicit Bounds(const IntRes2d_Domain& D)
      : first(D.HasFirstPoint() ? D.FirstParameter() : -THE_INFINITE),
        firstTol(D.HasFirstPoint() ? D.FirstTolerance() : 0.0),
        last(D.HasLastPoint() ? D.LastParameter() : THE_INFINITE),
        lastTol(D.HasLastPoint() ? D.LastTolerance() : 0.0)
  {
  }

  // The exact test, without tolerances. SinglePoint uses it to choose parameters, and uses
  // ContainsWithTol to decide whether there is a point at all.
  Standard_Boolean Contains(const Standard_Real t) const noexcept { return first <= t && t <= last; }
  Standard_Boolean ContainsWithTol(const Standard_Real t) const noexcept
  {
    return first - firstTol <= t && t <= last + lastTol;
  }

  Standard_Real first, firstTol, last, lastTol;
};

// Clips the zone [lo, hi] on a domain; false for an empty zone.
Standard_Boolean clipZone(const Standard_Real lo, const Standard_Real hi, const IntRes2d_Domain& D,
                          Standard_Real& A, Standard_Real& B, IntRes2d_Position& thePosA,
                          IntRes2d_Position& thePosB)
{
  // The positions returned tell the caller whether an end of the zone was set on a domain end
  // (Head or End) or left free (Middle).
  A        = lo;
  thePosA  = IntRes2d_Middle;
  B        = hi;
  thePosB  = IntRes2d_Middle;
  if (D.HasFirstPoint())
  {
    const Standard_Real f = D.FirstParameter(), tf = D.FirstTolerance();
    if (hi < f - tf)
    {
      // A = 1 and B = -1 mark an empty zone. The callers recognise it by B - A < 0 and do not look
      // at the returned value.
      A = 1.0;
      B = -1.0;
      return Standard_False;
    }
    // A lower end before the domain or within tolerance of its start is set on the start. With the
    // domain [0, 10] and tolerance 0.1, the zone [-0.5, 0.05] becomes [0, 0.05] with Head.
    if (!(lo > f + tf))
    {
      A       = f;
      thePosA = IntRes2d_Head;
    }
  }
  if (D.HasLastPoint())
  {
    const Standard_Real l = D.LastParameter(), tl = D.LastTolerance();
    if (lo > l + tl)
    {
      A = 1.0;
      B = -1.0;
      return Standard_False;
    }
    if (!(hi < l - tl))
    {
      B       = l;
      thePosB = IntRes2d_End;
    }
  }
  // Setting one end on the domain can carry it past the other, when the zone lies in the tolerance
  // margin outside the domain. With the same domain, [-0.5, -0.05] gives A = 0 and B = -0.05, and
  // B is raised to 0. The end that was set on the domain is the one that stays.
  if (A > B)
  {
    if (thePosB == IntRes2d_Middle)
      B = A;
    else
      A = B;
  }
  return Standard_True;
}

// Snaps t onto a domain end within that end's tolerance.
IntRes2d_Position snap(Standard_Real& t, const IntRes2d_Domain& D)
{
  IntRes2d_Position aPos = IntRes2d_Middle;
  // Both ends are compared with the incoming value, because t may already have been moved to the
  // first end.
  const Standard_Real t0   = t;
  Standard_Boolean    aHead = Standard_False;
  if (D.HasFirstPoint() && std::abs(t0 - D.FirstParameter()) <= D.FirstTolerance())
  {
    aPos  = IntRes2d_Head;
    t     = D.FirstParameter();
    aHead = Standard_True;
  }
  // On a domain so short that both ends are within tolerance, the nearer end wins, and a tie goes
  // to the first one.
  if (D.HasLastPoint() && std::abs(t0 - D.LastParameter()) <= D.LastTolerance()
      && (!aHead || std::abs(t0 - D.FirstParameter()) > std::abs(t0 - D.LastParameter())))
  {
    aPos = IntRes2d_End;
    t    = D.LastParameter();
  }
  return aPos;
}

// The common point of two line parameters merged from two candidates: Pa,
// completed on each curve where it lies inside the domain by Pb.
IntRes2d_IntersectionPoint mergePoints(const IntRes2d_IntersectionPoint& Pa, const IntRes2d_IntersectionPoint& Pb)
{
  const Standard_Boolean aMidA1 = Pa.TransitionOfFirst().PositionOnCurve() == IntRes2d_Middle;
  const Standard_Boolean aMidA2 = Pa.TransitionOfSecond().PositionOnCurve() == IntRes2d_Middle;
  // A candidate that lies inside both domains adds no information about their ends, so the other
  // one is returned whole.
  if (Pb.TransitionOfFirst().PositionOnCurve() == IntRes2d_Middle
      && Pb.TransitionOfSecond().PositionOnCurve() == IntRes2d_Middle)
    return Pa;
  if (aMidA1 && aMidA2)
    return Pb;
  // The result keeps the location and the kind of transition of Pa. A curve on which Pa lies
  // inside the domain gets its position and parameter from Pb, so that a domain end known to
  // either candidate is not lost.
  IntRes2d_Transition aT1 = Pa.TransitionOfFirst();
  IntRes2d_Transition aT2 = Pa.TransitionOfSecond();
  Standard_Real       u1 = Pa.ParamOnFirst(), u2 = Pa.ParamOnSecond();
  if (aMidA1)
  {
    aT1.SetPosition(Pb.TransitionOfFirst().PositionOnCurve());
    u1 = Pb.ParamOnFirst();
  }
  if (aMidA2)
  {
    aT2.SetPosition(Pb.TransitionOfSecond().PositionOnCurve());
    u2 = Pb.ParamOnSecond();
  }
  return IntRes2d_IntersectionPoint(Pa.Value(), u1, u2, aT1, aT2, Standard_False);
}

// The two crossing lines of one call, with the rules that build their points.
class LineLine
{
public:
  // The lines and domains are held by reference and must outlive this object. The dot product of
  // the unit directions is the cosine between the lines, and the cross product is the sine, whose
  // sign decides which line goes In and which Out.
  LineLine(const gp_Lin2d& L1, const IntRes2d_Domain& D1, const gp_Lin2d& L2, const IntRes2d_Domain& D2,
           const Standard_Real theTol)
      : myL1(L1), myD1(D1), myL2(L2), myD2(D2), myTol(theTol),
        myDot(L1.Direction().XY().Dot(L2.Direction().XY())), myCross(L1.Direction().XY().Crossed(L2.Direction().XY())),
        myOppos(myDot < 0.0)
  {
  }

  // The transitions of a crossing point with positions (q1, q2).
  void Transitions(const IntRes2d_Position q1, const IntRes2d_Position q2, IntRes2d_Transition& T1,
                   IntRes2d_Transition& T2) const
  {
    // For a first line along X and a second along Y the product is 1, which gives Out for the
    // first and In for the second, the same convention as in crossingTransitions.
    if (myCross >= 1e-15)
    {
      T1.SetValue(Standard_False, q1, IntRes2d_Out);
      T2.SetValue(Standard_False, q2, IntRes2d_In);
    }
    else if (myCross <= -1e-15)
    {
      T1.SetValue(Standard_False, q1, IntRes2d_In);
      T2.SetValue(Standard_False, q2, IntRes2d_Out);
    }
    else
    {
      T1.SetValue(Standard_False, q1, IntRes2d_Undetermined, myOppos);
      T2.SetValue(Standard_False, q2, IntRes2d_Undetermined, myOppos);
    }
  }

  IntRes2d_IntersectionPoint MakePoint(const gp_Pnt2d& P, const Standard_Real u1, const Standard_Real u2,
                                       const IntRes2d_Position q1, const IntRes2d_Position q2) const
  {
    IntRes2d_Transition aT1, aT2;
    Transitions(q1, q2, aT1, aT2);
    return IntRes2d_IntersectionPoint(P, u1, u2, aT1, aT2, Standard_False);
  }

  // One point for a zone [lo, hi] shorter than the tolerance, built from side
  // A (the first line when theFromFirst) with the crossing type k of A.
  Standard_Boolean SinglePoint(const Standard_Boolean theFromFirst, const Standard_Real UA, const Standard_Real UB,
                               const Standard_Real lo, const Standard_Real hi, const IntRes2d_TypeTrans k,
                               IntRes2d_IntersectionPoint& thePoint) const
  {
    const gp_Lin2d&        LA = theFromFirst ? myL1 : myL2;
    const gp_Lin2d&        LB = theFromFirst ? myL2 : myL1;
    const IntRes2d_Domain& DA = theFromFirst ? myD1 : myD2;
    const IntRes2d_Domain& DB = theFromFirst ? myD2 : myD1;
    const Bounds           aBA(DA), aBB(DB);

    // The end of the zone nearer to the crossing is used, the upper one on a tie.
    Standard_Real tA = std::abs(lo - UA) < std::abs(hi - UA) ? lo : hi;
    // A step along A advances its projection on B by the cosine of the angle, which myDot holds.
    // When the point reached on B lies outside that domain even with tolerance, there is no common
    // point.
    Standard_Real tB = UB + (tA - UA) * myDot;
    if (!aBB.ContainsWithTol(tB))
      return Standard_False;

    const IntRes2d_Position pA = snap(tA, DA);
    const IntRes2d_Position pB = snap(tB, DB);
    IntRes2d_Transition     aTA, aTB;
    if (k == IntRes2d_Undecided)
    {
      aTA.SetValue(Standard_False, pA, IntRes2d_Undetermined, myOppos);
      aTB.SetValue(Standard_False, pB, IntRes2d_Undetermined, myOppos);
    }
    else
    {
      aTA.SetValue(Standard_False, pA, k);
      // At a crossing one line enters where the other leaves, so B gets the opposite of the type
      // given for A.
      aTB.SetValue(Standard_False, pB, k == IntRes2d_In ? IntRes2d_Out : IntRes2d_In);
    }

    Standard_Real a = tA, b = tB;
    // The true crossing is preferred when both domains contain it. When one domain does, the point
    // at the zone end on the other line is projected onto that one, and the projection is used if
    // it stays inside. When neither does, the zone end is kept, provided the crossing is within
    // tolerance of both domains.
    const Standard_Boolean anInA = aBA.Contains(UA), anInB = aBB.Contains(UB);
    if (anInA && anInB)
    {
      a = UA;
      b = UB;
    }
    else if (anInA)
    {
      const Standard_Real aPar = lineParameter(LA, lineValue(LB, tB));
      if (aBA.Contains(aPar))
        a = aPar;
    }
    else if (anInB)
    {
      const Standard_Real aPar = lineParameter(LB, lineValue(LA, tA));
      if (aBB.Contains(aPar))
        b = aPar;
    }
    else if (!aBA.ContainsWithTol(UA) || !aBB.ContainsWithTol(UB))
      return Standard_False;

    // The two parameters need not give the same location, so the point is placed halfway between
    // them.
    const gp_Pnt2d P(0.5 * (lineValue(LA, a).XY() + lineValue(LB, b).XY()));
    thePoint = theFromFirst ? IntRes2d_IntersectionPoint(P, a, b, aTA, aTB, Standard_False)
                            : IntRes2d_IntersectionPoint(P, b, a, aTB, aTA, Standard_False);
    return Standard_True;
  }

  const gp_Lin2d&        myL1;
  const IntRes2d_Domain& myD1;
  const gp_Lin2d&        myL2;
  const IntRes2d_Domain& myD2;
  // The tolerance is stored with the pair, but the length of the zone is tested against it by the
  // caller, before SinglePoint is called.
  const Standard_Real    myTol;
  const Standard_Real    myDot;
  const Standard_Real    myCross;
  const Standard_Boolean myOppos;
};

// ---------------------------------------------------------------------------
// Band arcs of line/circle and circle/circle.
// ---------------------------------------------------------------------------

// Arcs of C within the band of L, on C's parameter; returns their number.
Standard_Integer lineCircleArcs(const gp_Lin2d& L, const gp_Circ2d& C, const Standard_Real a,
                                const Standard_Real b, AngleInterval theArcs[2])
{
  // a is the confusion tolerance and b the wider contact tolerance. An arc here may have no
  // length: it then stands for a single angle.
  const Standard_Real R = C.Radius();
  const gp_Pnt2d&     O = C.Location();
  const Standard_Real d = distanceToLine(O, L);

  Standard_Integer n = 0;
  Standard_Real    lo[2] = {0.0, 0.0}, hi[2] = {0.0, 0.0};
  if (d > R + a)
  {
    if (d > R + b)
      return 0;
    // The line passes outside the circle by more than a but at most b. The single angle 0, the
    // point of the circle nearest to the line, is kept.
    n = 1;
  }
  else
  {
    // A line closer to tangency than a still gives two crossings if it passes inside by more than
    // b and its chord is longer than a.
    const Standard_Boolean aLongChord = d + b < R && a * a < 4.0 * (R * R - d * d);
    if (d <= R - a || aLongChord)
    {
      // t is the angle from the foot of the perpendicular to either crossing. With R = 10 and d =
      // 6 the half chord is 8, and t = atan2(8, 6) = 0.927.
      const Standard_Real t = std::atan2(std::sqrt(std::max(R * R - d * d, 0.0)), d);
      if (std::max(a, b) > t * R)
      {
        // The half arc t * R is below the tolerance, so the two crossings cannot be told apart and
        // one arc covers both.
        n     = 1;
        lo[0] = -t;
        hi[0] = t;
      }
      else
      {
        n     = 2;
        lo[0] = hi[0] = -t;
        lo[1] = hi[1] = t;
      }
    }
    else
      n = 1;
  }

  // Angle 0 of the arcs is the foot of the perpendicular from the centre.
  const gp_Dir2d&     aD = L.Direction();
  const gp_Pnt2d&     aP = L.Location();
  // A, B and D form the line equation, which is negative when the centre is on the left of the
  // line. For a line along X with the centre above it, phi is -pi/2 and points down to the line.
  const Standard_Real A = aD.Y(), B = -aD.X(), D = -(A * aP.X() + B * aP.Y());
  Standard_Real       phi = C.Position().XDirection().Angle(aD);
  phi += (A * O.X() + B * O.Y() + D > 0.0) ? 0.5 * THE_PI : -0.5 * THE_PI;
  // The angle between directions is within [-pi, pi], so after the quarter turn a single period is
  // enough to bring phi into the first turn.
  if (phi < 0.0)
    phi += THE_TWO_PI;
  else if (phi > THE_TWO_PI)
    phi -= THE_TWO_PI;

  const Standard_Boolean aDirect = C.IsDirect();
  for (Standard_Integer i = 0; i < n; i++)
  {
    Standard_Real l = lo[i] + phi, u = hi[i] + phi;
    // The parameter of an indirect circle runs the other way. Negating the angles reverses their
    // order, so the bounds are exchanged as well.
    if (!aDirect)
    {
      const Standard_Real aL = l;
      l                      = -u;
      u                      = -aL;
    }
    theArcs[i] = shortArc(l, u);
  }

  // An arc running through the angle 0 is split there: [6, 6.5] becomes [0, 0.217] and [6, 2pi].
  // The ends 0 and 2pi are written as exact constants, and the line/circle Perform recognises the
  // split by them.
  if (n == 1 && theArcs[0].Bsup > THE_TWO_PI && theArcs[0].Binf < THE_TWO_PI)
  {
    const AngleInterval anArc = theArcs[0];
    theArcs[0]                = shortArc(0.0, anArc.Bsup - THE_TWO_PI);
    theArcs[1]                = shortArc(anArc.Binf, THE_TWO_PI);
    n                         = 2;
  }
  return n;
}

// Half-angle on C1 (radius r) of the points of the circle of radius r
// centred like C1 that lie on C2; y is the ordinate of the upper one.
inline Standard_Real halfAngle(const Standard_Real r, const Standard_Real g, const Standard_Real R2,
                               Standard_Real& y) noexcept
{
  // x is measured from the centre of C1 towards that of C2, so g must not be 0. With r = 5, g = 6
  // and R2 = 5, x is 3, y is 4 and the angle is 0.927. When the circles do not meet, the root is
  // clamped: y becomes 0 and the angle 0 or pi.
  const Standard_Real x = (r * r + g * g - R2 * R2) / (2.0 * g);
  y                     = std::sqrt(std::max(r * r - x * x, 0.0));
  return std::atan2(y, x);
}

// Arcs of C1 within the band of C2, on C1's parameter; returns their number,
// 0 with theCoincide when the circles are one.
Standard_Integer circleCircleArcs(const gp_Circ2d& C1, const gp_Circ2d& C2, const Standard_Real a,
                                  const Standard_Real b, AngleInterval theArcs[2], Standard_Boolean& theCoincide)
{
  // The distance g between the centres is compared with the sum and the difference of the radii.
  // For radii 5 and 3 and small tolerances, g = 9 gives nothing, 8 an outer contact, 6 two
  // crossings, 2 an inner contact and 1 nothing again, as the smaller circle lies within the
  // other.
  const Standard_Real R1 = C1.Radius(), R2 = C2.Radius();
  const gp_Vec2d      aV(C1.Location(), C2.Location());
  const Standard_Real g     = aV.Magnitude();
  const Standard_Real aDiff = std::abs(R1 - R2), aSum = R1 + R2;
  theCoincide               = Standard_False;

  Standard_Integer n = 0;
  Standard_Real    lo[2] = {0.0, 0.0}, hi[2] = {0.0, 0.0};
  if (g > aSum + a)
  {
    if (g > aSum + b)
      return 0;
    n = 1;
  }
  else if (g <= a && aDiff <= a)
  {
    // A result of 0 has two meanings, so the caller must read theCoincide before treating it as no
    // contact.
    theCoincide = Standard_True;
    return 0;
  }
  else if (g > aSum - a)
  {
    Standard_Real y;
    // Near outer contact the common arc is bounded by the points where the circle of radius R1 + a
    // meets the second one.
    const Standard_Real t = halfAngle(R1 + a, g, R2, y);
    n                     = 1;
    lo[0]                 = -t;
    hi[0]                 = t;
  }
  else if (g > aDiff - a)
  {
    Standard_Real       y1, y2;
    // Each crossing is widened to the stretch between the angles found for the radii R1 + a and R1
    // - a, and the second crossing mirrors the first about the line of centres.
    const Standard_Real t1 = halfAngle(R1 + a, g, R2, y1);
    const Standard_Real t2 = halfAngle(R1 - a, g, R2, y2);
    // The circle of radius R1 - a does not cross the second one, so nothing separates the two
    // stretches and a single arc from -t1 to t1 covers both.
    if (y2 == 0.0)
    {
      n     = 1;
      lo[0] = -t1;
      hi[0] = t1;
    }
    else
    {
      lo[0] = std::min(-t1, -t2);
      hi[0] = std::max(-t1, -t2);
      lo[1] = std::min(t1, t2);
      hi[1] = std::max(t1, t2);
      // Stretches that meet are joined, since keeping both would report the same contact twice.
      const auto anInSecond = [&](const Standard_Real x) { return lo[1] <= x && x <= hi[1]; };
      if (anInSecond(lo[0]) || anInSecond(hi[0]))
      {
        n     = 1;
        lo[0] = std::min(lo[0], lo[1]);
        hi[0] = std::max(hi[0], hi[1]);
      }
      else
        n = 2;
    }
  }
  else if (g > aDiff - b && aDiff - b > 0.0)
  {
    // Inner contact: on the side of the second centre when the first circle
    // is the larger, on the far side when it is the smaller.
    n     = 1;
    lo[0] = hi[0] = (R1 < R2) ? THE_PI : 0.0;
  }
  else
    return 0;

  Standard_Real phi;
  // A null vector between the centres has no angle, so the reference direction of the second
  // circle takes its place.
  if (g <= DBL_MIN)
    phi = C1.Position().XDirection().Angle(C2.Position().XDirection());
  else
    phi = gp_Vec2d(C1.Position().XDirection()).Angle(aV);
  // The angles are symmetrical about the line of centres, so for an indirect circle it is enough
  // to reverse phi; the bounds themselves need no exchange.
  if (!C1.IsDirect())
    phi = -phi;
  for (Standard_Integer i = 0; i < n; i++)
    theArcs[i] = shortArc(lo[i] + phi, hi[i] + phi);
  if (n < 2)
    theArcs[1].SetNull();
  return n;
}

// Parameter on C2 of the point of C1 at U.
inline Standard_Real mapParameter(const gp_Circ2d& C1, const gp_Circ2d& C2, const Standard_Real U) noexcept
{
  // The point is computed on C1 and its angle is taken about the centre of C2, so it may lie off
  // C2 by the tolerance.
  return ElCLib::CircleParameter(C2.Position(), ElCLib::CircleValue(U, C1.Position(), C1.Radius()));
}

// The arc of To covering the arc theArc of From.
AngleInterval mapArc(const gp_Circ2d& From, const gp_Circ2d& To, const AngleInterval& theArc,
                     const Standard_Boolean theSameCircle)
{
  // The constructor reads the mapped ends as an ascending arc. For circles that run against each
  // other at the contact the ends come out exchanged, and the arc goes the long way round until
  // OtherArc corrects it.
  AngleInterval aRes(mapParameter(From, To, theArc.Binf), mapParameter(From, To, theArc.Bsup));
  // On coincident circles an arc may cover up to a whole turn, so the shorter-arc rule cannot be
  // used. The upper end is set from the source length instead: a whole turn, whose ends map to one
  // angle, keeps its 2pi.
  if (theSameCircle)
  {
    if (!(aRes.Binf < aRes.Bsup))
      aRes.Bsup += THE_TWO_PI;
    if (aRes.Binf >= THE_TWO_PI)
      aRes.Shift(-THE_TWO_PI);
    aRes.Bsup = aRes.Binf + theArc.Length();
  }
  else if (aRes.Length() > THE_PI)
    aRes.OtherArc();
  return aRes;
}

// The interval starting at theStart brought into [0, 2pi), of the given
// length (added after the shift, so that a far start keeps the length).
AngleInterval startInFirstTurn(AngleInterval theDom, const Standard_Real theStart, const Standard_Real theLength)
{
  theDom.Binf = intoFirstTurn(theStart);
  // The bounds are assigned directly rather than through the constructor, which would normalise
  // them again.
  theDom.Bsup = theDom.Binf + theLength;
  return theDom;
}

AngleInterval startInFirstTurn(const AngleInterval& theDom)
{
  return startInFirstTurn(theDom, theDom.Binf, theDom.Bsup - theDom.Binf);
}

// A start of a circle/circle pair moved into the bounds of its domain; true
// when it had to be set on an end.
Standard_Boolean startIntoDomain(Standard_Real& s, const IntRes2d_Domain& D)
{
  // The incoming value is kept, because intoDomain can leave a start that lies in no copy of the
  // domain below its first parameter.
  const Standard_Real aRaw = s;
  const Standard_Real f = D.FirstParameter(), l = D.LastParameter();
  Standard_Boolean    anEnd = Standard_False;
  s                         = intoDomain(s, D);
  if (s < f)
  {
    // For the domain [1, 2] and s = 4, intoDomain gives -2.283, the incoming 4 is restored, and
    // the test against the last parameter then sets s to 2 and returns true. With s = 0 the start
    // is set to 1. The caller must check that a start moved in this way still lies on both
    // circles.
    if (aRaw >= f)
      s = aRaw;
    else
    {
      s     = f;
      anEnd = Standard_True;
    }
  }
  if (s > l)
  {
    if (aRaw <= l)
      s = aRaw;
    else
    {
      s     = l;
      anEnd = Standard_True;
    }
  }
  return anEnd;
}

// One end of a line/circle arc: the circle at Uc, the line at Ul.
struct LineCircleEnd
{
  gp_Pnt2d            point;
  Standard_Real       uc, ul;
  IntRes2d_Transition tc, tl;
};

void evaluateEnd(const gp_Lin2d& L, const IntRes2d_Domain& DL, const gp_Circ2d& C, const IntRes2d_Domain& DC,
                 const Standard_Real Uc, const Standard_Real Ul, const gp_Pnt2d* thePc, LineCircleEnd& theEnd)
{
  // The circle is the first curve for the transitions and the line the second, with a null
  // acceleration since it is straight. A given thePc replaces the computed point, both for the
  // position and in the result, while the tangent still comes from Uc.
  gp_Pnt2d aPc, aPl;
  gp_Vec2d aVc, aAc, aVl;
  ElCLib::CircleD2(Uc, C.Position(), C.Radius(), aPc, aVc, aAc);
  ElCLib::LineD1(Ul, L.Position(), aPl, aVl);
  if (thePc != nullptr)
    aPc = *thePc;
  IntRes2d_Position aPosC, aPosL;
  IntImpParGen::DeterminePosition(aPosC, DC, aPc, Uc);
  IntImpParGen::DeterminePosition(aPosL, DL, aPl, Ul);
  crossingTransitions(aPosC, aVc, aAc, theEnd.tc, aPosL, aVl, gp_Vec2d(0.0, 0.0), theEnd.tl);
  theEnd.point = aPc;
  theEnd.uc    = Uc;
  theEnd.ul    = Ul;
}

// The end of a line/circle arc at the circle parameter Uc and line parameter
// Ul, moved onto a circle domain end it lies at.
LineCircleEnd lineCircleEnd(const gp_Lin2d& L, const IntRes2d_Domain& DL, const gp_Circ2d& C,
                            const IntRes2d_Domain& DC, const Standard_Real Uc, const Standard_Real Ul)
{
  // The first evaluation tells whether the point lies at an end of the circle domain. If it does,
  // everything is computed again from the exact end: its stored point and parameter, and the
  // projection of that point on the line.
  LineCircleEnd anEnd;
  evaluateEnd(L, DL, C, DC, Uc, Ul, nullptr, anEnd);
  const IntRes2d_Position aPos = anEnd.tc.PositionOnCurve();
  if (aPos == IntRes2d_End || aPos == IntRes2d_Head)
  {
    const Standard_Boolean aLast = aPos == IntRes2d_End;
    const Standard_Real    u     = aLast ? DC.LastParameter() : DC.FirstParameter();
    const gp_Pnt2d         P     = aLast ? DC.LastPoint() : DC.FirstPoint();
    evaluateEnd(L, DL, C, DC, u, lineParameter(L, P), &P, anEnd);
  }
  else
    anEnd.uc = intoDomain(Uc, DC);
  return anEnd;
}

inline Standard_Boolean bothMiddle(const IntRes2d_IntersectionPoint& P) noexcept
{
  return P.TransitionOfFirst().PositionOnCurve() == IntRes2d_Middle
         && P.TransitionOfSecond().PositionOnCurve() == IntRes2d_Middle;
}
} // namespace

//=================================================================================================

void IntCurve_IntConicConic::Perform(const gp_Lin2d& L1, const IntRes2d_Domain& D1, const gp_Lin2d& L2,
                                     const IntRes2d_Domain& D2, const Standard_Real /*TolConf*/,
                                     const Standard_Real Tol)
{
  ResetFields();
  // The tolerance has a floor of 1e-10, so that a null argument still leaves a usable zone.
  const Standard_Real T = Tol < 1e-10 ? 1e-10 : Tol;
  const LineLine      aLL(L1, D1, L2, D2, T);
  const Standard_Boolean Oppos = aLL.myOppos;
  done                         = Standard_True;

  const Standard_Real X1 = L1.Direction().X(), Y1 = L1.Direction().Y();
  const Standard_Real X2 = L2.Direction().X(), Y2 = L2.Direction().Y();
  const Standard_Real dx = L2.Location().X() - L1.Location().X();
  const Standard_Real dy = L2.Location().Y() - L1.Location().Y();
  // This is the cross product of the directions with the sign reversed: the sine of the angle
  // between the lines, which is the determinant of the system solved below.
  const Standard_Real l  = Y1 * X2 - X1 * Y2;

  Standard_Boolean aParallel = Standard_False;
  Standard_Real    U1 = 0.0, U2 = 0.0, s = 0.0;
  if (std::abs(l) < 1e-15)
  {
    // The lines are parallel, so their distance is the same everywhere; beyond the tolerance the
    // search ends as done and empty.
    if (!(T >= std::abs(dx * Y1 - dy * X1)))
      return;
    aParallel = Standard_True;
  }
  else
  {
    // The parameters of the crossing come from taking the cross product of the offset between the
    // origins with each direction.
    U1 = (dy * X2 - dx * Y2) / l;
    U2 = (dy * X1 - dx * Y1) / l;
    // s is the sine of half the angle between the lines. Rounding can carry the sine of the full
    // angle slightly above 1, which asin does not accept, hence the limit.
    s  = std::sin(0.5 * std::asin(std::min(std::abs(l), 1.0)));
    // A domain lying along the other line makes the lines one.
    const auto alongOther = [T](const IntRes2d_Domain& D, const gp_Lin2d& L) {
      // The distance to a line varies linearly along a segment, so when both ends are within T the
      // whole segment is. Both ends must exist for this to hold.
      return D.HasFirstPoint() && D.HasLastPoint() && distanceToLine(D.FirstPoint(), L) < T
             && distanceToLine(D.LastPoint(), L) < T;
    };
    aParallel = alongOther(D1, L2) || alongOther(D2, L1);
  }

  if (aParallel)
  {
    // Lines lying on each other within the tolerance.
    const Standard_Real Uo   = lineParameter(L1, L2.Location());
    // Both directions are unit vectors, so the parameters differ by a shift and possibly a sign.
    // With Uo = 3 and opposed lines, 5 on the first line is -2 on the second, and toL1 takes -2
    // back to 5.
    const auto          toL2 = [&](const Standard_Real t) { return Oppos ? Uo - t : t - Uo; };
    const auto          toL1 = [&](const Standard_Real u) { return Oppos ? Uo - u : Uo + u; };
    // Low and up are meant along the first line. When the lines are opposed, the last point of the
    // second domain is its lower end.
    const Standard_Boolean aD2Low = Oppos ? D2.HasLastPoint() : D2.HasFirstPoint();
    const Standard_Boolean aD2Up  = Oppos ? D2.HasFirstPoint() : D2.HasLastPoint();
    // Each code tells which domains are bounded on that side: 0 for none, 1 for the first, 2 for
    // the second and 3 for both.
    const Standard_Integer aLowCode = (D1.HasFirstPoint() ? 1 : 0) + (aD2Low ? 2 : 0);
    const Standard_Integer anUpCode = (D1.HasLastPoint() ? 1 : 0) + (aD2Up ? 2 : 0);

    Standard_Real a1 = 0.0, a2 = 0.0, b1 = 0.0, b2 = 0.0;
    if (aLowCode == 1)
    {
      a1 = D1.FirstParameter();
      a2 = toL2(a1);
    }
    else if (aLowCode >= 2)
    {
      a2 = Oppos ? D2.LastParameter() : D2.FirstParameter();
      a1 = toL1(a2);
      // The common part starts at the greater of the two lower ends. The end of the second domain
      // is assumed first and gives way when the first domain starts later.
      if (aLowCode == 3 && a1 < D1.FirstParameter())
      {
        a1 = D1.FirstParameter();
        a2 = toL2(a1);
      }
    }
    if (anUpCode == 1)
    {
      b1 = D1.LastParameter();
      b2 = toL2(b1);
    }
    else if (anUpCode >= 2)
    {
      b2 = Oppos ? D2.FirstParameter() : D2.LastParameter();
      b1 = toL1(b2);
      // At the upper side the smaller end counts, so the comparison is reversed.
      if (anUpCode == 3 && b1 > D1.LastParameter())
      {
        b1 = D1.LastParameter();
        b2 = toL2(b1);
      }
    }

    const auto touchPoint = [&](Standard_Real& u1, Standard_Real& u2) {
      // snap writes back to the caller's variables, so the parameters used after a call are those
      // on the domain ends.
      const IntRes2d_Position q1 = snap(u1, D1);
      const IntRes2d_Position q2 = snap(u2, D2);
      IntRes2d_Transition     aT1, aT2;
      aT1.SetValue(Standard_True, q1, IntRes2d_Undetermined, Oppos);
      aT2.SetValue(Standard_True, q2, IntRes2d_Undetermined, Oppos);
      return IntRes2d_IntersectionPoint(lineValue(L1, u1), u1, u2, aT1, aT2, Standard_False);
    };

    // A side without any bound leaves the segment open there: both sides open give the whole line,
    // and one open side gives a half-line from the single end point.
    if (aLowCode == 0 && anUpCode == 0)
      Append(IntRes2d_IntersectionSegment(Oppos));
    else if (anUpCode == 0)
      Append(IntRes2d_IntersectionSegment(touchPoint(a1, a2), Standard_True, Oppos, Standard_False));
    else if (aLowCode == 0)
      Append(IntRes2d_IntersectionSegment(touchPoint(b1, b2), Standard_False, Oppos, Standard_False));
    else if (b1 >= a1 - T)
    {
      // The lower point is built first because it may move a1, which the next test reads. A common
      // part longer than T is a segment; one between -T and T is a single contact, as when [0, 5]
      // meets [5, 8].
      const IntRes2d_IntersectionPoint aLower = touchPoint(a1, a2);
      if (b1 > a1 + T)
        Append(IntRes2d_IntersectionSegment(aLower, touchPoint(b1, b2), Oppos, Standard_False));
      else
        Append(aLower);
    }
    return;
  }

  // Crossing lines: the tolerance zone around the crossing on the first line.
  const Standard_Real h  = 0.5 * T / s;
  Standard_Real       lo = U1 - h, hi = U1 + h;
  const auto          include = [&](const Standard_Real t) {
    lo = std::min(lo, t);
    hi = std::max(hi, t);
  };
  // A domain end whose own tolerance reaches the other line belongs to the contact, even if it
  // lies beyond h, so the zone is stretched to include it.
  if (D1.HasFirstPoint() && D1.FirstTolerance() > distanceToLine(D1.FirstPoint(), L2))
    include(D1.FirstParameter());
  if (D1.HasLastPoint() && D1.LastTolerance() > distanceToLine(D1.LastPoint(), L2))
    include(D1.LastParameter());
  if (D2.HasFirstPoint() && D2.FirstTolerance() > distanceToLine(D2.FirstPoint(), L1))
    include(lineParameter(L1, D2.FirstPoint()));
  if (D2.HasLastPoint() && D2.LastTolerance() > distanceToLine(D2.LastPoint(), L1))
    include(lineParameter(L1, D2.LastPoint()));

  Standard_Real     A1, B1, A2, B2;
  IntRes2d_Position p1i, p1s, p2i, p2s;
  clipZone(lo, hi, D1, A1, B1, p1i, p1s);
  if (B1 - A1 < 0.0)
    return;

  const Standard_Real aCross = aLL.myCross;
  IntRes2d_IntersectionPoint aPoint;
  // A zone no longer than the tolerance cannot make a segment, so at most one point is built, seen
  // from the first line.
  if (B1 - A1 <= T)
  {
    const IntRes2d_TypeTrans k =
      aCross >= 1e-15 ? IntRes2d_Out : (aCross <= -1e-15 ? IntRes2d_In : IntRes2d_Undecided);
    if (aLL.SinglePoint(Standard_True, U1, U2, A1, B1, k, aPoint))
      Append(aPoint);
    return;
  }

  // The zone carried over to the second line.
  const Standard_Real K1 = U1 - U2, K2 = U1 + U2;
  if (Oppos)
    clipZone(K2 - B1, K2 - A1, D2, A2, B2, p2i, p2s);
  else
    clipZone(A1 - K1, B1 - K1, D2, A2, B2, p2i, p2s);
  if (B2 - A2 < 0.0)
    return;
  if (B2 - A2 <= T)
  {
    // Seen from the second line the crossing has the opposite type, so the tests are the reverse
    // of those used for the first line.
    const IntRes2d_TypeTrans k =
      aCross >= 1e-15 ? IntRes2d_In : (aCross <= -1e-15 ? IntRes2d_Out : IntRes2d_Undecided);
    if (aLL.SinglePoint(Standard_False, U2, U1, A2, B2, k, aPoint))
      Append(aPoint);
    return;
  }

  // Back on the first line, the ends paired in order.
  if (Oppos)
  {
    A1 = K2 - B2;
    B1 = K2 - A2;
    // After the exchange A1 pairs with A2 and B1 with B2 as the same ends of the zone. For opposed
    // lines A2 is then the greater of the two, which is why later lengths on the second line are
    // taken as absolute values.
    std::swap(A2, B2);
    std::swap(p2i, p2s);
  }
  else
  {
    A1 = K1 + A2;
    B1 = K1 + B2;
  }
  // The cut by the second domain may have moved these ends, so their positions on the first domain
  // are determined again.
  p1i = snap(A1, D1);
  p1s = snap(B1, D1);

  // The crossing moved to a domain end the zone reaches.
  Standard_Boolean E = (B1 - A1 <= T) || (std::abs(B2 - A2) <= T);
  if (!E)
  {
    const auto moveTo = [&](const Standard_Real u1, const Standard_Real u2) {
      E  = Standard_True;
      U1 = u1;
      U2 = u2;
    };
    // The zone begins at the start of the first domain, above the crossing. The crossing itself is
    // therefore outside, and the start of the domain stands in for it; the tests that follow do
    // the same for the other ends.
    if (p1i == IntRes2d_Head && p1s != IntRes2d_End && A1 > U1)
      moveTo(A1, A2);
    if (p1s == IntRes2d_End && p1i != IntRes2d_Head && U1 > B1)
      moveTo(B1, B2);
    // For opposed lines A2 is the upper end, so it can be the last point of the second domain as
    // well as the first; hence the two forms of the test.
    if ((p2i == IntRes2d_Head && p2s != IntRes2d_End && A2 > U2)
        || (p2i == IntRes2d_End && p2s != IntRes2d_Head && U2 > A2))
      moveTo(A1, A2);
    if ((p2s == IntRes2d_Head && p2i != IntRes2d_End && B2 > U2)
        || (p2s == IntRes2d_End && p2i != IntRes2d_Head && U2 > B2))
      moveTo(B1, B2);
  }

  // The upper end of the zone, computed through the other line.
  const auto upperEnd = [&]() {
    gp_Pnt2d P;
    // The point is taken on the line whose parameter is fixed by a domain end, and the other
    // parameter is found by projection. B1 or B2 is changed, so this has to run before the
    // comparisons that use them.
    if (p1s == IntRes2d_Middle)
    {
      P  = lineValue(L2, B2);
      B1 = lineParameter(L1, P);
    }
    else
    {
      P  = lineValue(L1, B1);
      B2 = lineParameter(L2, P);
    }
    return aLL.MakePoint(P, B1, B2, p1s, p2s);
  };

  if (E || (p1i == IntRes2d_Middle && p2i == IntRes2d_Middle))
  {
    // A position at a domain end found at the lower side is carried over, so that the single point
    // below reports it.
    if (p1s == IntRes2d_Middle)
      p1s = p1i;
    if (p2s == IntRes2d_Middle)
      p2s = p2i;
    if (E && p1s == IntRes2d_Middle && p2s == IntRes2d_Middle)
    {
      // No domain end is involved, so the point is the crossing itself, with a last check whether
      // it lies within tolerance of an end.
      p1s = snap(U1, D1);
      p2s = snap(U2, D2);
      Append(aLL.MakePoint(lineValue(L2, U2), U1, U2, p1s, p2s));
    }
    else if (E)
    {
      gp_Pnt2d P;
      if (p1s == IntRes2d_Middle)
      {
        // Picks the zone end that holds the domain end. The first point of the second domain is at
        // A2 when the lines agree and at B2 when they are opposed, because the ends were
        // exchanged.
        const Standard_Real q =
          Oppos ? (p2s == IntRes2d_Head ? B2 : A2) : (p2s == IntRes2d_Head ? A2 : B2);
        P  = lineValue(L2, q);
        B1 = lineParameter(L1, P);
        B2 = q;
        p1s = snap(B1, D1);
      }
      else
      {
        // The first domain has an end here, so its parameter is kept and the one on the second
        // line follows by projection.
        const Standard_Real q = p1s == IntRes2d_Head ? A1 : B1;
        P  = lineValue(L1, q);
        B1 = q;
        B2 = lineParameter(L2, P);
        p2s = snap(B2, D2);
      }
      Append(aLL.MakePoint(P, B1, B2, p1s, p2s));
    }
    else
    {
      IntRes2d_Transition T1, T2;
      // The zone is free at its lower side, so the result starts at the crossing. It is a segment
      // only if the upper side reaches a domain end farther than T from the crossing on at least
      // one line; otherwise the two candidates are merged into one point.
      aLL.Transitions(p1i, p2i, T1, T2);
      const IntRes2d_IntersectionPoint aCrossing(lineValue(L2, U2), U1, U2, T1, T2, Standard_False);
      if (p1s == IntRes2d_Middle && p2s == IntRes2d_Middle)
        Append(aCrossing);
      else
      {
        const IntRes2d_IntersectionPoint anUpper = upperEnd();
        if (std::abs(U1 - B1) > T || std::abs(U2 - B2) > T)
          Append(IntRes2d_IntersectionSegment(aCrossing, anUpper, Oppos, Standard_False));
        else
          Append(mergePoints(aCrossing, anUpper));
      }
    }
    return;
  }

  // The zone reaches a domain end below the crossing.
  gp_Pnt2d P;
  if (p1i == IntRes2d_Middle)
  {
    P  = lineValue(L2, A2);
    A1 = lineParameter(L1, P);
  }
  else
  {
    // The domain end fixes the point on the first line, and the second parameter is found by
    // projecting it.
    P  = lineValue(L1, p1i == IntRes2d_Head ? A1 : B1);
    A2 = lineParameter(L2, P);
  }
  const IntRes2d_IntersectionPoint aLower = aLL.MakePoint(P, A1, A2, p1i, p2i);
  if (p1s == IntRes2d_Middle && p2s == IntRes2d_Middle)
  {
    // The upper side is free, so the segment runs from the domain end to the crossing. When the
    // two are within T of each other on either line, a single merged point is given instead.
    p1s = snap(U1, D1);
    p2s = snap(U2, D2);
    const IntRes2d_IntersectionPoint aSecond = aLL.MakePoint(lineValue(L2, U2), U1, U2, p1s, p2s);
    if (std::abs(A1 - U1) > T && std::abs(A2 - U2) > T)
      Append(IntRes2d_IntersectionSegment(aLower, aSecond, Oppos, Standard_False));
    else
      Append(mergePoints(aLower, aSecond));
  }
  else
    Append(IntRes2d_IntersectionSegment(aLower, upperEnd(), Oppos, Standard_False));
}

//=================================================================================================

void IntCurve_IntConicConic::Perform(const gp_Lin2d& L, const IntRes2d_Domain& DL, const gp_Circ2d& C,
                                     const IntRes2d_Domain& DC, const Standard_Real TolConf,
                                     const Standard_Real Tol)
{
  const Standard_Boolean aRev = ReversedParameters();
  ResetFields();
  AngleInterval    anArcs[2];
  Standard_Integer aNbArcs = lineCircleArcs(L, C, TolConf, Tol, anArcs);
  done                     = Standard_True;
  if (aNbArcs == 0)
    return;

  // An arc split at the angle 2pi: a piece wholly outside the domain goes.
  if (aNbArcs == 2 && anArcs[1].Bsup == anArcs[0].Binf + THE_TWO_PI)
  {
    // The split arcs carry 0 and 2pi as exact values, so they can be recognised by equality.
    // Without this step a piece beyond the domain would go through the pairing below.
    const Standard_Real f = DC.FirstParameter(), tf = DC.FirstTolerance();
    const Standard_Real l = DC.LastParameter(), tl = DC.LastTolerance();
    if (anArcs[0].Binf == 0.0 && anArcs[0].Bsup < f - tf)
    {
      anArcs[0] = anArcs[1];
      aNbArcs   = 1;
    }
    else if (anArcs[1].Bsup == THE_TWO_PI && anArcs[1].Binf > l + tl)
      aNbArcs = 1;
  }

  // The circle domain widened by its tolerances, at most one turn.
  const Standard_Real R    = C.Radius();
  AngleInterval       aDom = startInFirstTurn(AngleInterval(DC));
  // The domain tolerances are lengths, and dividing by the radius turns them into angles. A null
  // radius or an infinite tolerance gives no finite angle, and the whole turn is then taken.
  const Standard_Real aWf = DC.FirstTolerance() / R, aWl = DC.LastTolerance() / R;
  if (std::isfinite(aWf) && std::isfinite(aWl))
  {
    aDom.Binf -= aWf;
    aDom.Bsup += aWl;
    // Widening can carry the domain over a full turn. Half of the excess is taken off each side,
    // which keeps the middle in place: a full turn widened by 0.01 at both ends gets its original
    // start back.
    const Standard_Real anExcess = (aDom.Bsup - aDom.Binf) - THE_TWO_PI;
    if (anExcess > 0.0)
      aDom = startInFirstTurn(aDom, aDom.Binf + 0.5 * anExcess, THE_TWO_PI);
    else
      aDom = startInFirstTurn(aDom);
  }
  else
    aDom = startInFirstTurn(aDom, aDom.Binf, THE_TWO_PI);
  const ParamInterval aLineDom(DL);
  const Standard_Real aLineLo = DL.HasFirstPoint() ? DL.FirstParameter() : -THE_INFINITE;
  const Standard_Real aLineHi = DL.HasLastPoint() ? DL.LastParameter() : THE_INFINITE;

  // Pairs of an arc on the circle and an interval on the line.
  AngleInterval    anArcOf[4];
  // Two arcs with two pieces each give at most four pairs.
  ParamInterval    aLineOf[4];
  Standard_Integer aNbPairs = 0;
  for (Standard_Integer i = 0; i < aNbArcs; i++)
  {
    // The order matters: CommonPart shifts the arc in place, and ShiftedCommonPart starts from
    // that position. A braced list is evaluated from left to right, which guarantees it.
    const AngleInterval aPieces[2] = {aDom.CommonPart(anArcs[i]), aDom.ShiftedCommonPart(anArcs[i])};
    for (const AngleInterval& aPiece : aPieces)
    {
      if (aPiece.IsNull() || aNbPairs == 4)
        continue;
      const ParamInterval anOnLine(
        lineParameter(L, ElCLib::CircleValue(aPiece.Binf, C.Position(), R)),
        lineParameter(L, ElCLib::CircleValue(aPiece.Bsup, C.Position(), R)));
      ParamInterval aCommon = aLineDom.CommonPart(anOnLine);
      if (aCommon.IsNull())
        continue;
      // The common part was taken with the domain widened by its tolerances, and here it is
      // brought back to the real bounds. For the domain [0, 10] with tolerance 0.1, the piece
      // [10.02, 10.05] becomes the single value 10.
      aCommon.Binf         = std::min(std::max(aCommon.Binf, aLineLo), aLineHi);
      aCommon.Bsup         = std::min(std::max(aCommon.Bsup, aLineLo), aLineHi);
      anArcOf[aNbPairs]    = shortArc(aPiece.Binf, aPiece.Bsup);
      aLineOf[aNbPairs++] = aCommon;
    }
  }
  if (aNbPairs == 0)
    return;

  Standard_Real t = std::max(TolConf, Tol);
  if (t < 1e-10)
    t = 1e-10;
  for (Standard_Integer i = 0; i < aNbPairs; i++)
  {
    // Both the arc length on the circle and the length on the line must be below the tolerance.
    // The zero lengths made here are what the loop below recognises as a single point.
    if (anArcOf[i].Length() * R < t && aLineOf[i].Length() < t)
    {
      anArcOf[i].Collapse();
      aLineOf[i].Collapse();
    }
  }

  gp_Pnt2d aP;
  gp_Vec2d aTan;
  // The crossings lie symmetrically about the foot of the perpendicular, and the component of the
  // tangent along the line is the same at both, so one test serves all pairs.
  ElCLib::CircleD1(anArcOf[0].Binf, C.Position(), R, aP, aTan);
  const Standard_Boolean Oppos = aTan.XY().Dot(L.Direction().XY()) < 0.0;

  const Standard_Real f = DC.FirstParameter(), l = DC.LastParameter();
  for (Standard_Integer i = 0; i < aNbPairs; i++)
  {
    AngleInterval& anArc = anArcOf[i];
    if (anArc.Binf > l)
    {
      // The arc is moved as a whole by the shift of one of its ends, so its length is kept. For
      // the domain [5, 7] and the arc [0.2, 0.3], the upper end goes to 6.583 and the lower one to
      // 6.483.
      const Standard_Real aLow = downTo(anArc.Binf, l);
      anArc.Shift(aLow - anArc.Binf);
    }
    else
    {
      const Standard_Real anUp = upTo(anArc.Bsup, f);
      anArc.Shift(anUp - anArc.Bsup);
    }
    // An arc that still crosses a bound of the domain is cut there, so that its end falls exactly
    // on the domain end.
    if (anArc.Binf < f && f < anArc.Bsup)
      anArc.Binf = f;
    if (anArc.Binf < l && l < anArc.Bsup)
      anArc.Bsup = l;

    // The start of the arc goes with the upper line parameter when the senses are opposed. The
    // pairs are then exchanged if needed, so that the first point has the lower parameter on the
    // line.
    Standard_Real e1 = Oppos ? aLineOf[i].Bsup : aLineOf[i].Binf;
    Standard_Real e2 = Oppos ? aLineOf[i].Binf : aLineOf[i].Bsup;
    Standard_Real c1 = anArc.Binf, c2 = anArc.Bsup;
    if (e2 < e1)
    {
      std::swap(c1, c2);
      std::swap(e1, e2);
    }

    const LineCircleEnd        aFirst = lineCircleEnd(L, DL, C, DC, c1, e1);
    const IntRes2d_IntersectionPoint aP1(aFirst.point, aFirst.ul, aFirst.uc, aFirst.tl, aFirst.tc, aRev);
    if (aLineOf[i].Length() + anArc.Length() <= 0.0)
    {
      Insert(aP1);
      continue;
    }
    const LineCircleEnd        aSecond = lineCircleEnd(L, DL, C, DC, c2, e2);
    const IntRes2d_IntersectionPoint aP2(aSecond.point, aSecond.ul, aSecond.uc, aSecond.tl, aSecond.tc, aRev);
    // A crossing gives one curve In and the other Out, so equal types mean a tangent contact. When
    // the ends are also close to each other no segment is made, and just the ends lying at a
    // domain end are recorded.
    if ((std::abs(aFirst.uc - aSecond.uc) <= t / R || std::abs(aFirst.ul - aSecond.ul) <= t)
        && aFirst.tc.TransitionType() == aFirst.tl.TransitionType())
    {
      if (!bothMiddle(aP1))
        Insert(aP1);
      if (!bothMiddle(aP2))
        Insert(aP2);
    }
    else
      Append(IntRes2d_IntersectionSegment(aP1, aP2, Oppos, aRev));
  }
}

//=================================================================================================

void IntCurve_IntConicConic::Perform(const gp_Circ2d& C1, const IntRes2d_Domain& D1, const gp_Circ2d& theC2,
                                     const IntRes2d_Domain& theD2, const Standard_Real TolConf,
                                     const Standard_Real Tol)
{
  // Opposite senses: the second circle is taken in the sense of the first,
  // its domain read backwards.
  const Standard_Boolean aRevCase = C1.IsDirect() != theC2.IsDirect();
  gp_Circ2d              C2       = theC2;
  IntRes2d_Domain        D2       = theD2;
  if (aRevCase)
  {
    C2 = theC2.Reversed();
    // Reversing a circle turns the parameter u into 2pi - u, so the ends change places: [1, 2]
    // becomes [4.283, 5.283]. Each tolerance moves with its own end.
    D2 = IntRes2d_Domain(theD2.LastPoint(), THE_TWO_PI - theD2.LastParameter(), theD2.LastTolerance(),
                         theD2.FirstPoint(), THE_TWO_PI - theD2.FirstParameter(), theD2.FirstTolerance());
    D2.SetEquivalentParameters(0.0, THE_TWO_PI);
  }

  ResetFields();
  AngleInterval    anArcs[2];
  Standard_Boolean aSame   = Standard_False;
  Standard_Integer aNbArcs = circleCircleArcs(C1, C2, TolConf, Tol, anArcs, aSame);
  done                     = Standard_True;
  if (aNbArcs == 0 && !aSame)
    return;

  const auto aDomainInterval = [](const IntRes2d_Domain& D) {
    const AngleInterval aDom(D);
    // A full domain is made shorter than a turn by the smallest possible step. CommonPart and
    // ShiftedCommonPart then take their general path, and an arc running over the start of the
    // domain is given in two pieces.
    return startInFirstTurn(aDom, aDom.Binf,
                            aDom.Length() >= THE_TWO_PI ? std::nextafter(THE_TWO_PI, 0.0) : aDom.Bsup - aDom.Binf);
  };
  const AngleInterval aDom1 = aDomainInterval(D1);
  const AngleInterval aDom2 = aDomainInterval(D2);
  if (aSame)
  {
    // Coincident circles have the whole turn in common, so the result depends on the two domains
    // alone.
    anArcs[0] = AngleInterval(0.0, THE_TWO_PI);
    anArcs[1].SetNull();
    aNbArcs = 1;
  }

  // Pairs of an arc on the first circle and an arc on the second.
  AngleInterval    anArcOn1[8], anArcOn2[8];
  Standard_Integer aNbPairs = 0;
  for (Standard_Integer i = 0; i < aNbArcs; i++)
  {
    const AngleInterval aPieces1[2] = {aDom1.CommonPart(anArcs[i]), aDom1.ShiftedCommonPart(anArcs[i])};
    for (const AngleInterval& aPiece1 : aPieces1)
    {
      if (aPiece1.IsNull())
        continue;
      // The piece allowed by the first domain is carried to the second circle, cut there, and then
      // carried back. Both arcs of a pair therefore describe the part that lies in both domains.
      AngleInterval       anOn2       = mapArc(C1, C2, aPiece1, aSame);
      const AngleInterval aPieces2[2] = {aDom2.CommonPart(anOn2), aDom2.ShiftedCommonPart(anOn2)};
      for (const AngleInterval& aPiece2 : aPieces2)
      {
        if (aPiece2.IsNull() || aNbPairs == 8)
          continue;
        anArcOn1[aNbPairs]   = mapArc(C2, C1, aPiece2, aSame);
        anArcOn2[aNbPairs++] = aPiece2;
      }
    }
  }

  const Standard_Real R1 = C1.Radius(), R2 = C2.Radius();
  const Standard_Real t  = Tol < 1e-10 ? 1e-10 : 2.0 * Tol;
  for (Standard_Integer i = 0; i < aNbPairs; i++)
  {
    if (anArcOn1[i].Length() * R1 <= t && anArcOn2[i].Length() * R2 <= t)
    {
      anArcOn1[i].Collapse();
      anArcOn2[i].Collapse();
    }
  }

  // At a crossing the tangents oppose each other when the angle between the radii is obtuse, which
  // is the case when the squared distance exceeds the sum of the squared radii. For radii 3 and 4,
  // centres 6 apart give 36 > 25 and opposed senses, while 4 apart gives 16 and equal senses. This
  // holds because C2 already has the sense of C1.
  const Standard_Boolean Oppos =
    C1.Location().SquareDistance(C2.Location()) > R1 * R1 + R2 * R2;

  // A point of the two circles at their parameters u1 and u2.
  const auto makePoint = [&](const Standard_Real u1, const Standard_Real u2) {
    gp_Pnt2d aP1, aP2;
    gp_Vec2d aV1, anA1, aV2, anA2;
    ElCLib::CircleD2(u1, C1.Position(), R1, aP1, aV1, anA1);
    ElCLib::CircleD2(u2, C2.Position(), R2, aP2, aV2, anA2);
    // The computation runs on the reversed circle, but the result must refer to the caller's one.
    // The parameter is turned back, the position is taken on the original domain and the tangent
    // is reversed; the acceleration does not depend on the sense.
    const Standard_Real u2Own = aRevCase ? THE_TWO_PI - u2 : u2;
    if (aRevCase)
      aV2.Reverse();
    IntRes2d_Position aPos1, aPos2;
    IntImpParGen::DeterminePosition(aPos1, D1, aP1, u1);
    IntImpParGen::DeterminePosition(aPos2, theD2, aP2, u2Own);
    IntRes2d_Transition aT1, aT2;
    crossingTransitions(aPos1, aV1, anA1, aT1, aPos2, aV2, anA2, aT2);
    return IntRes2d_IntersectionPoint(aP1, u1, u2Own, aT1, aT2, Standard_False);
  };

  for (Standard_Integer i = 0; i < aNbPairs; i++)
  {
    Standard_Real          s1 = anArcOn1[i].Binf;
    // When the senses are opposed, the start of the first arc meets the upper end of the second.
    Standard_Real          s2 = Oppos ? anArcOn2[i].Bsup : anArcOn2[i].Binf;
    const Standard_Boolean anEnd1 = startIntoDomain(s1, D1);
    const Standard_Boolean anEnd2 = startIntoDomain(s2, D2);
    // A start set on a domain end may no longer match the start on the other circle. If the two
    // points are farther apart than t, the pair has no contact inside both domains and is dropped.
    if ((anEnd1 || anEnd2)
        && ElCLib::CircleValue(s1, C1.Position(), R1).Distance(ElCLib::CircleValue(s2, C2.Position(), R2)) > t)
      continue;

    const IntRes2d_IntersectionPoint aFirst = makePoint(s1, s2);
    if (anArcOn1[i].Length() == 0.0 && anArcOn2[i].Length() == 0.0)
    {
      Append(aFirst);
      continue;
    }
    // Bringing the end into the domain can place it before the start; one turn is added so that
    // the parameters increase along the segment.
    Standard_Real e1 = intoDomain(anArcOn1[i].Bsup, D1);
    if (e1 < s1)
      e1 += THE_TWO_PI;
    Standard_Real e2 = intoDomain(Oppos ? anArcOn2[i].Binf : anArcOn2[i].Bsup, D2);
    IntRes2d_IntersectionPoint aSecond = makePoint(e1, e2);
    if (!Oppos && e2 < s2 && !(aRevCase && aSame))
    {
      // The second point is rebuilt with its parameter one turn further on, so a segment from 6 to
      // 0.2 ends at 6.483. Its transitions are kept from the first evaluation, where the parameter
      // was still in the domain.
      e2 += THE_TWO_PI;
      aSecond = IntRes2d_IntersectionPoint(aSecond.Value(), e1, aRevCase ? THE_TWO_PI - e2 : e2,
                                           aSecond.TransitionOfFirst(), aSecond.TransitionOfSecond(),
                                           Standard_False);
    }
    // The flag describes the caller's circles, so it is reversed when the second one was taken
    // backwards.
    Append(IntRes2d_IntersectionSegment(aFirst, aSecond, aRevCase ? !Oppos : Oppos, Standard_False));
  }
}

//=================================================================================================
// Pairs through the implicit/parametric intersector.
//=================================================================================================

namespace
{
// A circle or ellipse domain as a periodic one; one that is closed already
// is kept.
IntRes2d_Domain periodic(const IntRes2d_Domain& D)
{
  if (D.IsClosed())
    return D;
  // The copy gets a period of one turn starting at its own first parameter; the bounds given by
  // the caller are not changed.
  IntRes2d_Domain aD = D;
  aD.SetEquivalentParameters(D.FirstParameter(), D.FirstParameter() + THE_PI + THE_PI);
  return aD;
}

// One name for both curve types lets the template ScanRange::Scan evaluate either of them.
inline void curveD1(const gp_Parab2d& C, const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V) noexcept
{
  ElCLib::ParabolaD1(U, C.Axis(), C.Focal(), P, V);
}

inline void curveD1(const gp_Hypr2d& C, const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V) noexcept
{
  ElCLib::HyperbolaD1(U, C.Axis(), C.MajorRadius(), C.MinorRadius(), P, V);
}

// Beyond this parameter an analytic crossing is not taken into the range.
inline Standard_Real scanLimit(const gp_Parab2d&) noexcept
{
  return 1e8;
}

inline Standard_Real scanLimit(const gp_Hypr2d&) noexcept
{
  return 1e4;
}

// How the bounds of a second domain restrict the scanned range.
enum RangeTests
{
  THE_TEST_EACH_BOUND,      // empty when a bound passes the other end of the range
  THE_TEST_EACH_AND_LENGTH, // that, and empty when the range ends without length
  THE_TEST_LENGTH           // only the final length test
};

// The range of a parabola or hyperbola parameter that holds every crossing
// found against the offset curves, widened by a margin on each side.
struct ScanRange
{
  // The range starts inverted, so the first accepted crossing sets both ends, and a range that is
  // still inverted tells Restrict that none was found.
  Standard_Real lower = THE_INFINITE;
  Standard_Real upper = -THE_INFINITE;
  gp_Pnt2d      lowerPoint{0.0, 0.0};
  gp_Pnt2d      upperPoint{0.0, 0.0};

  // Takes in the crossings of an analytic run whose first curve is C (or C
  // translated); d is the offset of the run.
  template <class Curve>
  void Scan(const IntAna2d_AnaIntersection& theInt, const Curve& C, const Standard_Real d)
  {
    if (!theInt.IsDone() || theInt.IsEmpty())
      return;
    const Standard_Real aLimit = scanLimit(C);
    for (Standard_Integer i = 1; i <= theInt.NbPoints(); i++)
    {
      const Standard_Real u = theInt.Point(i).ParameterOnFirst();
      // Written as a negation, the test also skips a parameter that is not a number.
      if (!(std::abs(u) < aLimit))
        continue;
      gp_Pnt2d P;
      gp_Vec2d V1;
      curveD1(C, u, P, V1);
      // The margin is a hundred offsets, turned into a parameter step by the speed of the curve,
      // and at least 0.001. An offset of 0.1 at speed 2 gives 5, while 1e-5 gives 5e-5 and is
      // raised to the minimum.
      Standard_Real e = 100.0 * d / V1.Magnitude();
      if (!(e >= 0.001))
        e = 0.001;
      if (u - e < lower)
      {
        lower = u - e;
        // The end points are evaluated together with the bounds, because Restrict needs both to
        // build a domain.
        curveD1(C, lower, lowerPoint, V1);
      }
      if (u + e > upper)
      {
        upper = u + e;
        curveD1(C, upper, upperPoint, V1);
      }
    }
  }

  // Runs the analytic intersection of C translated by V and by -V with the
  // first conic.
  template <class Curve>
  void ScanTranslated(IntAna2d_AnaIntersection& theInt, const Curve& C, const gp_Vec2d& V,
                      const IntAna2d_Conic& theFirst, const Standard_Real d)
  {
    // A translation keeps the parameters, so those found on the moved curve can be used on C
    // itself. Using both directions brackets the contact from either side, and the range grows
    // over the two runs.
    theInt.Perform(C.Translated(V), theFirst);
    Scan(theInt, C, d);
    theInt.Perform(C.Translated(-V), theFirst);
    Scan(theInt, C, d);
  }

  // The second domain cut down to the range; false when nothing is left.
  Standard_Boolean Restrict(const IntRes2d_Domain& D2, const RangeTests theTests, IntRes2d_Domain& theDomain) const
  {
    if (upper < lower)
      return Standard_False;
    // Ends that come from the scan are not real ends of the curve and carry no tolerance. Those
    // taken from the domain keep their own.
    Standard_Real lo = lower, hi = upper, aTolLo = 0.0, aTolHi = 0.0;
    gp_Pnt2d      aPLo = lowerPoint, aPHi = upperPoint;
    const auto    takeFirst = [&]() {
      lo     = D2.FirstParameter();
      aPLo   = D2.FirstPoint();
      aTolLo = D2.FirstTolerance();
    };
    const auto takeLast = [&]() {
      hi     = D2.LastParameter();
      aPHi   = D2.LastPoint();
      aTolHi = D2.LastTolerance();
    };
    if (D2.HasFirstPoint() && D2.HasLastPoint())
    {
      // A domain bound is used only where it lies inside the scanned range. For the range [1, 4]
      // and the domain [5, 6], the lower end becomes 5, which is above 4, and nothing is left.
      if (D2.FirstParameter() > lo)
      {
        takeFirst();
        if (theTests != THE_TEST_LENGTH && lo > hi)
          return Standard_False;
      }
      if (D2.LastParameter() < hi)
      {
        takeLast();
        if (theTests != THE_TEST_LENGTH && hi < lo)
          return Standard_False;
      }
      if (theTests != THE_TEST_EACH_BOUND && lo >= hi)
        return Standard_False;
    }
    else
    {
      // With an end missing, theTests is not consulted: the bound that exists is applied and the
      // result must have a length.
      if (D2.HasFirstPoint() && D2.FirstParameter() > lo)
        takeFirst();
      if (D2.HasLastPoint() && D2.LastParameter() < hi)
        takeLast();
      if (lo >= hi)
        return Standard_False;
    }
    theDomain.SetValues(aPLo, lo, aTolLo, aPHi, hi, aTolHi);
    return Standard_True;
  }
};

// Offset distance from the tolerances, for the pairs offset by a fixed amount.
inline Standard_Real offsetOfTolerances(const Standard_Real TolConf, const Standard_Real Tol) noexcept
{
  // A tolerance of 1e-7 gives an offset of 1e-5, and null tolerances still give 1e-6, so the
  // offset curves differ from the original.
  return std::max(100.0 * std::max(TolConf, Tol), 1e-6);
}
} // namespace

void IntCurve_IntConicConic::performImpPar(const IntCurve_IConicTool& ITool, const IntRes2d_Domain& D1,
                                           const IntCurve_PConic& PCon, const IntRes2d_Domain& D2,
                                           const Standard_Real TolConf, const Standard_Real Tol)
{
  // The intersector has to know the order of the parameters before it runs, because its results
  // are taken over as they are.
  inter.SetReversedParameters(ReversedParameters());
  inter.Perform(ITool, D1, PCon, D2, TolConf, Tol);
  SetValues(inter);
}

template <class Second>
void IntCurve_IntConicConic::performTranslated(const IntCurve_IConicTool& ITool, const IntAna2d_Conic& theFirst,
                                               const IntRes2d_Domain& D1, const Second& S, const IntRes2d_Domain& D2,
                                               const gp_Dir2d& theDir, const Standard_Real d,
                                               const Standard_Integer theTests, const Standard_Boolean theSparse,
                                               const Standard_Real TolConf, const Standard_Real Tol)
{
  // The first conic comes in two forms: ITool for the search itself and theFirst for the analytic
  // runs that bound it. theTests carries a RangeTests value as an integer.
  IntCurve_PConic aPCon(S);
  if (theSparse)
    aPCon.SetAccuracy(20);
  IntAna2d_AnaIntersection anInt;
  ScanRange                aRange;
  aRange.ScanTranslated(anInt, S, gp_Vec2d(theDir) * d, theFirst, d);
  IntRes2d_Domain aD2;
  // An empty range means that no contact is possible within the domain, so the search is skipped
  // and the result is done without points.
  if (aRange.Restrict(D2, RangeTests(theTests), aD2))
    performImpPar(ITool, D1, aPCon, aD2, TolConf, Tol);
  else
    done = Standard_True;
}

void IntCurve_IntConicConic::Perform(const gp_Lin2d& L, const IntRes2d_Domain& DL, const gp_Elips2d& E,
                                     const IntRes2d_Domain& DE, const Standard_Real TolConf,
                                     const Standard_Real Tol)
{
  // An ellipse is bounded, so no range has to be found beforehand. Its domain just needs a period,
  // so that parameters a turn apart count as equal.
  ResetFields();
  IntCurve_PConic aPCon(E);
  aPCon.SetAccuracy(20);
  performImpPar(IntCurve_IConicTool(L), DL, aPCon, periodic(DE), TolConf, Tol);
}

void IntCurve_IntConicConic::Perform(const gp_Circ2d& C, const IntRes2d_Domain& DC, const gp_Elips2d& E,
                                     const IntRes2d_Domain& DE, const Standard_Real TolConf,
                                     const Standard_Real Tol)
{
  ResetFields();
  IntCurve_PConic aPCon(E);
  aPCon.SetAccuracy(20);
  // Both curves are closed here, so both domains are made periodic.
  performImpPar(IntCurve_IConicTool(C), periodic(DC), aPCon, periodic(DE), TolConf, Tol);
}

void IntCurve_IntConicConic::Perform(const gp_Elips2d& E1, const IntRes2d_Domain& D1, const gp_Elips2d& E2,
                                     const IntRes2d_Domain& D2, const Standard_Real TolConf,
                                     const Standard_Real Tol)
{
  ResetFields();
  IntCurve_PConic aPCon(E2);
  aPCon.SetAccuracy(20);
  performImpPar(IntCurve_IConicTool(E1), periodic(D1), aPCon, periodic(D2), TolConf, Tol);
}

void IntCurve_IntConicConic::Perform(const gp_Lin2d& L, const IntRes2d_Domain& DL, const gp_Parab2d& P,
                                     const IntRes2d_Domain& DP, const Standard_Real TolConf,
                                     const Standard_Real Tol)
{
  ResetFields();
  const IntCurve_IConicTool anITool(L);
  IntCurve_PConic           aPCon(P);
  aPCon.SetAccuracy(20);

  // The line offset on both sides along its normal.
  const Standard_Real      d = 100.0 * std::max(std::max(TolConf, Tol), 1e-7);
  const gp_Vec2d           V(-d * L.Direction().Y(), d * L.Direction().X());
  IntAna2d_AnaIntersection anInt;
  ScanRange                aRange;
  anInt.Perform(P, IntAna2d_Conic(L.Translated(V)));
  aRange.Scan(anInt, P, d);
  anInt.Perform(P, IntAna2d_Conic(L.Translated(-V)));
  aRange.Scan(anInt, P, d);

  IntRes2d_Domain aDP;
  if (!aRange.Restrict(DP, THE_TEST_EACH_BOUND, aDP))
  {
    done = Standard_True;
    return;
  }
  // The condition covers the strict pass alone; a domain with a missing end goes straight to the
  // caller's tolerances.
  if (DP.HasFirstPoint() && DP.HasLastPoint())
  {
    // A strict pass first; the caller's tolerances when it finds no point.
    performImpPar(anITool, DL, aPCon, aDP, 1e-7, 1e-7);
    if (!IsDone() || NbPoints() != 0)
      return;
    // The result of the strict pass is cleared, as the second pass has to start from nothing.
    ResetFields();
  }
  performImpPar(anITool, DL, aPCon, aDP, TolConf, Tol);
}

void IntCurve_IntConicConic::Perform(const gp_Circ2d& C, const IntRes2d_Domain& DC, const gp_Parab2d& P,
                                     const IntRes2d_Domain& DP, const Standard_Real TolConf,
                                     const Standard_Real Tol)
{
  ResetFields();
  const IntRes2d_Domain aDC = periodic(DC);
  IntCurve_PConic       aPCon(P);
  aPCon.SetAccuracy(20);

  // The circles of radius R + d and R - d about the same centre.
  const Standard_Real      R = C.Radius(), d = R / 10.0;
  IntAna2d_AnaIntersection anInt;
  ScanRange                aRange;
  gp_Circ2d                anOffset = C;
  anOffset.SetRadius(R + d);
  anInt.Perform(P, IntAna2d_Conic(anOffset));
  aRange.Scan(anInt, P, d);
  // A null radius would leave no inner circle, so that run is skipped.
  if (R > d)
  {
    anOffset.SetRadius(R - d);
    anInt.Perform(P, IntAna2d_Conic(anOffset));
    aRange.Scan(anInt, P, d);
  }
  IntRes2d_Domain aDP;
  if (aRange.Restrict(DP, THE_TEST_EACH_BOUND, aDP))
    performImpPar(IntCurve_IConicTool(C), aDC, aPCon, aDP, TolConf, Tol);
  else
    done = Standard_True;
}

void IntCurve_IntConicConic::Perform(const gp_Elips2d& E, const IntRes2d_Domain& DE, const gp_Parab2d& P,
                                     const IntRes2d_Domain& DP, const Standard_Real TolConf,
                                     const Standard_Real Tol)
{
  ResetFields();
  const IntRes2d_Domain aDE = periodic(DE);
  IntCurve_PConic       aPCon(P);
  aPCon.SetAccuracy(20);

  // The ellipses with both radii grown by d, then shrunk by d.
  const Standard_Real      a = E.MajorRadius(), r = E.MinorRadius(), d = r / 10.0;
  IntAna2d_AnaIntersection anInt;
  ScanRange                aRange;
  gp_Elips2d               anOffset = E;
  // The major radius of a gp_Elips2d may not be less than the minor one. The major radius is
  // therefore raised first here, and the minor one lowered first below. With radii 5 and 4.9,
  // raising the minor one first would give 5.39 against 5.
  anOffset.SetMajorRadius(a + d);
  anOffset.SetMinorRadius(r + d);
  anInt.Perform(P, IntAna2d_Conic(anOffset));
  aRange.Scan(anInt, P, d);
  if (r > d)
  {
    anOffset.SetMinorRadius(r - d);
    anOffset.SetMajorRadius(a - d);
    anInt.Perform(P, IntAna2d_Conic(anOffset));
    aRange.Scan(anInt, P, d);
  }
  IntRes2d_Domain aDP;
  if (aRange.Restrict(DP, THE_TEST_EACH_BOUND, aDP))
    performImpPar(IntCurve_IConicTool(E), aDE, aPCon, aDP, TolConf, Tol);
  else
    done = Standard_True;
}

// The hyperbola second curves, and parabola/parabola: the second curve is
// offset along its axis of symmetry.

void IntCurve_IntConicConic::Perform(const gp_Lin2d& L, const IntRes2d_Domain& DL, const gp_Hypr2d& H,
                                     const IntRes2d_Domain& DH, const Standard_Real TolConf,
                                     const Standard_Real Tol)
{
  ResetFields();
  // The offset comes from the tolerances, since a line has no size to scale it by.
  performTranslated(IntCurve_IConicTool(L), IntAna2d_Conic(L), DL, H, DH, H.XAxis().Direction(),
                    offsetOfTolerances(TolConf, Tol), THE_TEST_EACH_BOUND, Standard_True, TolConf, Tol);
}

void IntCurve_IntConicConic::Perform(const gp_Circ2d& C, const IntRes2d_Domain& DC, const gp_Hypr2d& H,
                                     const IntRes2d_Domain& DH, const Standard_Real TolConf,
                                     const Standard_Real Tol)
{
  ResetFields();
  // The circle gives the scale here: the hyperbola is moved by a tenth of the radius along its own
  // X axis, in both directions.
  performTranslated(IntCurve_IConicTool(C), IntAna2d_Conic(C), periodic(DC), H, DH, H.XAxis().Direction(),
                    C.Radius() / 10.0, THE_TEST_EACH_BOUND, Standard_True, TolConf, Tol);
}

void IntCurve_IntConicConic::Perform(const gp_Elips2d& E, const IntRes2d_Domain& DE, const gp_Hypr2d& H,
                                     const IntRes2d_Domain& DH, const Standard_Real TolConf,
                                     const Standard_Real Tol)
{
  ResetFields();
  // The minor radius sets the offset, so the shift stays small against the narrower width of the
  // ellipse. Unlike the circle pair, a range whose two ends coincide is refused here even when
  // both domain ends exist.
  performTranslated(IntCurve_IConicTool(E), IntAna2d_Conic(E), periodic(DE), H, DH, H.XAxis().Direction(),
                    E.MinorRadius() / 10.0, THE_TEST_EACH_AND_LENGTH, Standard_True, TolConf, Tol);
}

void IntCurve_IntConicConic::Perform(const gp_Parab2d& P1, const IntRes2d_Domain& D1, const gp_Parab2d& P2,
                                     const IntRes2d_Domain& D2, const Standard_Real TolConf,
                                     const Standard_Real Tol)
{
  ResetFields();
  // The second parabola is the curve that is moved and scanned, and the first stays fixed in
  // implicit form.
  performTranslated(IntCurve_IConicTool(P1), IntAna2d_Conic(P1), D1, P2, D2, P2.Axis().XDirection(),
                    offsetOfTolerances(TolConf, Tol), THE_TEST_EACH_BOUND, Standard_True, TolConf, Tol);
}

void IntCurve_IntConicConic::Perform(const gp_Parab2d& P, const IntRes2d_Domain& DP, const gp_Hypr2d& H,
                                     const IntRes2d_Domain& DH, const Standard_Real TolConf,
                                     const Standard_Real Tol)
{
  ResetFields();
  // The hyperbola keeps the finer sampling it starts with.
  performTranslated(IntCurve_IConicTool(P), IntAna2d_Conic(P), DP, H, DH, H.XAxis().Direction(),
                    offsetOfTolerances(TolConf, Tol), THE_TEST_EACH_BOUND, Standard_False, TolConf, Tol);
}

void IntCurve_IntConicConic::Perform(const gp_Hypr2d& H1, const IntRes2d_Domain& D1, const gp_Hypr2d& H2,
                                     const IntRes2d_Domain& D2, const Standard_Real TolConf,
                                     const Standard_Real Tol)
{
  ResetFields();
  // The length test alone is enough to refuse a domain outside the scanned range, because the
  // bounds then cross and lo >= hi. It also refuses a range reduced to one parameter.
  performTranslated(IntCurve_IConicTool(H1), IntAna2d_Conic(H1), D1, H2, D2, H2.XAxis().Direction(),
                    offsetOfTolerances(TolConf, Tol), THE_TEST_LENGTH, Standard_True, TolConf, Tol);
}
