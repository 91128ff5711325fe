/*
 * Turns the points of an intersection line into a 2D polygon on one surface. Setting a line
 * records its kind, handle and side, then runs Prepare, which copies the points into an array and
 * derives the error and the box from them. Later reads of points come from that array, while the
 * point count still comes from the line.
 */
#include <IntPatch_PolyLine.hxx>

#include <Precision.hxx>
#include <Standard_DomainError.hxx>

#include <algorithm>

IntPatch_PolyLine::IntPatch_PolyLine() noexcept
    : IntPatch_PolyLine(100.0 * Precision::PConfusion())
{
}

IntPatch_PolyLine::IntPatch_PolyLine(const Standard_Real theDefl) noexcept
    : IntPatch_Polygo(theDefl), myKind(IntPatch_KindWalking), myOnFirst(Standard_True)
{
}

void IntPatch_PolyLine::SetWLine(const Standard_Boolean theOnFirst, const Handle(IntPatch_WLine)& theLine)
{
  myKind    = IntPatch_KindWalking;
  myWLine   = theLine;
  myOnFirst = theOnFirst;
  // Kind, handle and side must be set before this call, since Prepare reads through line(). A null
  // line raises there, after the box and the points have been emptied.
  Prepare();
}

void IntPatch_PolyLine::SetRLine(const Standard_Boolean theOnFirst, const Handle(IntPatch_RLine)& theLine)
{
  myKind    = IntPatch_KindRestriction;
  myRLine   = theLine;
  myOnFirst = theOnFirst;
  Prepare();
}

void IntPatch_PolyLine::ResetError() noexcept
{
  // Prepare starts from this value, so the reset must come before a line is set if that line is
  // not to inherit the error of earlier ones.
  myError = 100.0 * Precision::PConfusion();
}

const IntPatch_PointLine& IntPatch_PolyLine::line() const
{
  const IntPatch_PointLine* aL = myKind == IntPatch_KindWalking ? static_cast<const IntPatch_PointLine*>(myWLine.get())
                                                                : myRLine.get();
  if (aL == nullptr)
    Standard_DomainError::Raise("");
  return *aL;
}

Standard_Integer IntPatch_PolyLine::NbPoints() const
{
  // Asks the line and not the array, because Prepare calls this just after emptying the array.
  return line().PointCount();
}

gp_Pnt2d IntPatch_PolyLine::Point(const Standard_Integer theIndex) const
{
  if (theIndex >= 1 && static_cast<std::size_t>(theIndex) <= myPoints.size())
    return myPoints[static_cast<std::size_t>(theIndex - 1)];
  return readPoint(theIndex);
}

gp_Pnt2d IntPatch_PolyLine::readPoint(const Standard_Integer theIndex) const
{
  gp_Pnt2d aP = uv(theIndex);
  if (myKind != IntPatch_KindWalking)
    return aP;
  // The ends of a walking line go a little beyond its end points, along the
  // end segment; a single point has no segment to follow.
  const Standard_Integer n = myWLine->PointCount();
  if (n < 2)
    return aP;
  // A two-point line from (0, 0) to (2, 0) gets the ends (-2e-7, 0) and (2 + 2e-7, 0). The
  // neighbour is read with uv, unmoved, so one push does not affect the other.
  if (theIndex == 1)
    aP.ChangeCoord() += 1e-7 * (aP.XY() - uv(2).XY());
  else if (theIndex == n)
    aP.ChangeCoord() += 1e-7 * (aP.XY() - uv(n - 1).XY());
  return aP;
}

void IntPatch_PolyLine::Prepare()
{
  myBox.SetVoid();
  myPoints.clear();
  const Standard_Integer n = NbPoints();
  myPoints.reserve(static_cast<std::size_t>(std::max(n, 0)));
  for (Standard_Integer i = 1; i <= n; ++i)
    myPoints.push_back(readPoint(i));
  // The error grows in a local, the points are read from the array just
  // made: the same values as through the members and Point.
  Standard_Real       anError = myError;
  const Standard_Real e0      = anError * anError;
  gp_Pnt2d            P1, P2;
  if (n >= 3)
  {
    P1 = myPoints[0];
    P2 = myPoints[1];
  }
  for (Standard_Integer i = 1; i <= n; ++i)
  {
    const gp_Pnt2d P3 = myPoints[static_cast<std::size_t>(i - 1)];
    if (i >= 3)
    {
      const gp_XY         V13 = P3.XY() - P1.XY();
      const gp_XY         V12 = P2.XY() - P1.XY();
      const Standard_Real a   = V13.SquareModulus();
      Standard_Real       d   = e0;
      // d is the squared distance of P2 from the chord P1 P3. A chord no longer than the starting
      // error leaves d at e0, which cannot raise the error and avoids dividing by a tiny or zero
      // a.
      if (a > e0)
      {
        const Standard_Real aCross = V13 ^ V12;
        d                          = aCross * aCross / a;
      }
      if (d > anError * anError)
      {
        // Where the middle point splits the chord near its middle, the line
        // is taken as the parabola through the three points: its deviation
        // from the two segments bounds the error.
        const gp_XY         V23 = P3.XY() - P2.XY();
        // d is above zero here, so the three points are not in line and the divisors below are not
        // zero. For (0, 0), (1, 1), (2, 0) d is 1 and t is 0.5.
        const Standard_Real d12 = V12.Modulus(), d23 = V23.Modulus();
        Standard_Real       t = d12 / (d12 + d23);
        if (t > 0.1 && t < 0.9)
        {
          // Pulls t towards the middle: 0.8 becomes 0.62.
          t -= (t - 0.5) * 0.6;
          const Standard_Real k = t * (1.0 - t);
          const gp_XY         A = (t * V13 - V12) / k;
          const gp_XY         B = (V12 - t * t * V13) / k;
          const gp_XY         w1(V12.Y() / d12, -V12.X() / d12);
          const Standard_Real c1 = (P2.X() * P1.Y() - P1.X() * P2.Y()) / d12;
          const gp_XY         w2(V23.Y() / d23, -V23.X() / d23);
          const Standard_Real c2 = (P3.X() * P2.Y() - P2.X() * P3.Y()) / d23;
          // s1 and s2 are where the parabola runs parallel to each segment and so lies farthest
          // from it. In the example they are 0.25 and 0.75, both about 0.177 away, which lowers d
          // from 1 to 0.03125.
          const Standard_Real s1 = -0.5 * (w1 * B) / (w1 * A);
          const Standard_Real s2 = -0.5 * (w2 * B) / (w2 * A);
          auto                Q  = [&](const Standard_Real s) { return A * (s * s) + B * s + P1.XY(); };
          const Standard_Real e  = Max(Abs(w1 * Q(s1) + c1), Abs(w2 * Q(s2) + c2));
          if (d > e * e)
            d = e * e;
        }
      }
      if (d > anError * anError)
        anError = Sqrt(d);
      P1 = P2;
      P2 = P3;
    }
    myBox.Add(P3);
  }
  myError = anError;
  myBox.Enlarge(myError);
}
