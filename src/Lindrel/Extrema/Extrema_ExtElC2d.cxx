/*
 * Solves for the extremal distances between two plane curves entirely in the constructors; the
 * accessors only read what was stored. Each construction clears the state through reset, then
 * fills mySqDist and myPoint side by side, with myNbExt counting the slots in use, so pair N sits
 * at index N - 1. Line/conic cases compute the conic parameter and leave the rest to
 * addLineConicPair, while circle/conic cases share circleConic. SquareDistance and Points go
 * through NbExt, which goes through IsParallel, so the state checks are made in one chain.
 */
#include <Extrema_ExtElC2d.hxx>

#include <ElCLib.hxx>
#include <Extrema_ExtPElC2d.hxx>
#include <Precision.hxx>
#include <StdFail_InfiniteSolutions.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_NotImplemented.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Vec2d.hxx>

#include <cfloat>
#include <cmath>

namespace
{
const Standard_Real THE_2PI = 2.0 * M_PI;
const Standard_Real THE_EPS = DBL_EPSILON;
} // namespace

// Must run before any pair is stored, because the members have no initialisers and myNbExt is the
// write index. myPoint is not cleared, so its entries mean something only below myNbExt.
void Extrema_ExtElC2d::reset() noexcept
{
  myDone  = Standard_False;
  myIsPar = Standard_False;
  myNbExt = 0;
  for (Standard_Real& aD : mySqDist)
    aD = 0.0;
}

Extrema_ExtElC2d::Extrema_ExtElC2d()
{
  reset();
}

// Projects the conic point at U2 orthogonally onto the line. The direction is a unit vector, so
// the dot product is directly the line parameter of the foot: for a line through the origin along
// (1, 0) and P2 = (3, 4), U1 = 3, P1 = (3, 0) and the squared distance is 16.
template <class Conic>
void Extrema_ExtElC2d::addLineConicPair(const gp_Lin2d& L, const Conic& C, const Standard_Real U2)
{
  // Keeps writes inside the eight-slot arrays; a further pair is dropped silently.
  if (myNbExt >= 8)
    return;
  const gp_Pnt2d      P2 = ElCLib::Value(U2, C);
  const Standard_Real U1 = (P2.XY() - L.Location().XY()).Dot(L.Direction().XY());
  const gp_Pnt2d      P1 = ElCLib::Value(U1, L);
  mySqDist[myNbExt]      = P1.SquareDistance(P2);
  myPoint[myNbExt][0].SetValues(U1, P1);
  myPoint[myNbExt][1].SetValues(U2, P2);
  ++myNbExt;
}

//=============================================================================
// Line / line
//=============================================================================
Extrema_ExtElC2d::Extrema_ExtElC2d(const gp_Lin2d& C1, const gp_Lin2d& C2, const Standard_Real)
{
  reset();
  myDone                     = Standard_True;
  const Standard_Real anAngle = std::fabs(C1.Direction().Angle(C2.Direction()));
  // The absolute angle lies in 0..pi, so the second test catches lines of opposite direction, such
  // as (1, 0) and (-1, 0), which are parallel too.
  if (anAngle <= Precision::Angular() || M_PI - anAngle <= Precision::Angular())
  {
    myIsPar                 = Standard_True;
    // The cross product with a unit direction is the signed distance from C1's origin to C2;
    // squaring removes the sign. With origins (0, 3) and (0, 0) and direction (1, 0) it is -3,
    // stored as 9.
    const Standard_Real aCr = (C1.Location().XY() - C2.Location().XY()).Crossed(C2.Direction().XY());
    mySqDist[0]             = aCr * aCr;
  }
}

//=============================================================================
// Line / circle and line / ellipse: the two points of the conic whose
// tangent is parallel to the line.
//=============================================================================
Extrema_ExtElC2d::Extrema_ExtElC2d(const gp_Lin2d& C1, const gp_Circ2d& C2, const Standard_Real)
{
  reset();
  const gp_Dir2d&     D  = C1.Direction();
  const Standard_Real Dx = D.Dot(C2.XAxis().Direction());
  const Standard_Real Dy = D.Dot(C2.YAxis().Direction());
  // The radius at the angle must be perpendicular to D: Dx cos + Dy sin = 0, hence tan = -Dx / Dy.
  // A line along the conic's X axis has Dy near zero and takes pi/2 directly, avoiding the
  // division.
  Standard_Real       aTeta1 = std::fabs(Dy) <= THE_EPS ? M_PI / 2.0 : std::atan(-Dx / Dy);
  // Taken before aTeta1 is wrapped, so both angles end in 0..2 pi. For Dx = 0.6, Dy = 0.8, aTeta1
  // is -0.644, aTeta2 becomes 2.498 and aTeta1 then becomes 5.640.
  const Standard_Real aTeta2 = aTeta1 + M_PI;
  if (aTeta1 < 0.0)
    aTeta1 += THE_2PI;
  addLineConicPair(C1, C2, aTeta1);
  addLineConicPair(C1, C2, aTeta2);
  myDone = Standard_True;
}

Extrema_ExtElC2d::Extrema_ExtElC2d(const gp_Lin2d& C1, const gp_Elips2d& C2)
{
  reset();
  const gp_Dir2d&     D  = C1.Direction();
  const Standard_Real Dx = D.Dot(C2.XAxis().Direction());
  const Standard_Real Dy = D.Dot(C2.YAxis().Direction());
  const Standard_Real A = C2.MajorRadius(), B = C2.MinorRadius();
  // The ellipse tangent is (-A sin, B cos); making it parallel to D gives tan = -B Dx / (A Dy).
  // The result is the ellipse's parameter, not the polar angle of the point.
  Standard_Real       aTeta1 = std::fabs(Dy) <= THE_EPS ? M_PI / 2.0 : std::atan(-Dx * B / (Dy * A));
  const Standard_Real aTeta2 = aTeta1 + M_PI;
  if (aTeta1 < 0.0)
    aTeta1 += THE_2PI;
  addLineConicPair(C1, C2, aTeta1);
  addLineConicPair(C1, C2, aTeta2);
  myDone = Standard_True;
}

//=============================================================================
// Line / hyperbola: tanh U = B Dx / (A Dy), a point of the branch only when
// |B Dx / Dy| < A.
//=============================================================================
Extrema_ExtElC2d::Extrema_ExtElC2d(const gp_Lin2d& C1, const gp_Hypr2d& C2)
{
  reset();
  const gp_Dir2d&     D  = C1.Direction();
  const Standard_Real Dx = D.Dot(C2.XAxis().Direction());
  const Standard_Real Dy = D.Dot(C2.YAxis().Direction());
  const Standard_Real A = C2.MajorRadius(), B = C2.MinorRadius();
  // A line along the major axis is parallel to no tangent of the branch; the result stays not done
  // and the division by Dy is avoided.
  if (std::fabs(Dy) < THE_EPS)
    return;
  const Standard_Real r = B * Dx / Dy;
  // r = A means the line is parallel to an asymptote, and v would divide by zero.
  if (std::fabs(A - r) < THE_EPS)
    return;
  myDone                = Standard_True;
  // Uses atanh(r / A) = ln(sqrt((A + r) / (A - r))). With A = 2, B = 1, Dx = 0.6, Dy = 0.8: r =
  // 0.75, v = 2.2 and U = 0.394, whose tanh is 0.375 = r / A.
  const Standard_Real v = (A + r) / (A - r);
  // v <= 0: no tangent of the branch is parallel to the line.
  if (v > 0.0)
    addLineConicPair(C1, C2, std::log(std::sqrt(v)));
}

//=============================================================================
// Line / parabola
//=============================================================================
Extrema_ExtElC2d::Extrema_ExtElC2d(const gp_Lin2d& C1, const gp_Parab2d& C2)
{
  reset();
  const gp_Dir2d&     D  = C1.Direction();
  const Standard_Real Dx = D.Dot(C2.XAxis().Direction());
  const Standard_Real Dy = D.Dot(C2.YAxis().Direction());
  if (std::fabs(Dy) < THE_EPS)
    return;
  // The tangent at U is (U / p, 1) with p = Parameter(), so U = p Dx / Dy; p = 2 with direction
  // (0.6, 0.8) gives 1.5. A line along the axis has returned above, still not done.
  addLineConicPair(C1, C2, Dx * C2.Parameter() / Dy);
  myDone = Standard_True;
}

//=============================================================================
// Circle / circle: the four points on the line of centres.
//=============================================================================
Extrema_ExtElC2d::Extrema_ExtElC2d(const gp_Circ2d& C1, const gp_Circ2d& C2)
{
  reset();
  myDone                 = Standard_True;
  const gp_Pnt2d&     O1 = C1.Location();
  const gp_Pnt2d&     O2 = C2.Location();
  const Standard_Real r1 = C1.Radius(), r2 = C2.Radius();
  const Standard_Real aDist = O1.Distance(O2);
  // Has to come before the division by aDist, since coincident centres define no direction.
  if (aDist < Precision::Confusion())
  {
    myIsPar     = Standard_True;
    mySqDist[0] = (r1 - r2) * (r1 - r2) + aDist * aDist;
    return;
  }
  const gp_XY    d = (O2.XY() - O1.XY()) / aDist;
  // Index 0 is the point on the side of increasing d, from O1 towards O2, and index 1 the opposite
  // one. Pairs are not sorted by distance: radii 1 and 2 with centres (0, 0) and (5, 0) give
  // squares 36, 4, 64, 16.
  const gp_Pnt2d aQ1[2] = {gp_Pnt2d(O1.XY() + r1 * d), gp_Pnt2d(O1.XY() - r1 * d)};
  const gp_Pnt2d aQ2[2] = {gp_Pnt2d(O2.XY() + r2 * d), gp_Pnt2d(O2.XY() - r2 * d)};
  for (Standard_Integer i = 0; i < 2; ++i)
  {
    const Standard_Real aU1 = ElCLib::Parameter(C1, aQ1[i]);
    for (Standard_Integer j = 0; j < 2; ++j)
    {
      mySqDist[myNbExt] = aQ1[i].SquareDistance(aQ2[j]);
      myPoint[myNbExt][0].SetValues(aU1, aQ1[i]);
      myPoint[myNbExt][1].SetValues(ElCLib::Parameter(C2, aQ2[j]), aQ2[j]);
      ++myNbExt;
    }
  }
}

//=============================================================================
// Circle / conic: from the circle's centre to the conic, then from each
// conic point found back to the circle.
//=============================================================================
template <class Conic>
void Extrema_ExtElC2d::circleConic(const gp_Circ2d& C1, const Conic& C2, const Standard_Real Uinf,
                                   const Standard_Real Usup)
{
  // Every normal of a circle passes through its centre, so a segment normal to both curves meets
  // the conic at an extremum seen from that centre. This is why the search starts there.
  reset();
  const Extrema_ExtPElC2d aFromCentre(C1.Location(), C2, Precision::Confusion(), Uinf, Usup);
  if (!aFromCentre.IsDone())
    return;
  const Standard_Integer aNbOnConic = aFromCentre.NbExt();
  for (Standard_Integer i = 1; i <= aNbOnConic; ++i)
  {
    const Extrema_POnCurv2d& aOnConic = aFromCentre.Point(i);
    const Extrema_ExtPElC2d  aBack(aOnConic.Value(), C1, Precision::Confusion(), 0.0, THE_2PI);
    if (aBack.IsDone())
    {
      const Standard_Integer aNbOnCircle = aBack.NbExt();
      for (Standard_Integer j = 1; j <= aNbOnCircle && myNbExt < 8; ++j)
      {
        mySqDist[myNbExt]   = aBack.SquareDistance(j);
        // aBack was built from the conic point, so its own points lie on the circle and go in slot
        // 0, keeping the first curve first.
        myPoint[myNbExt][0] = aBack.Point(j);
        myPoint[myNbExt][1] = aOnConic;
        ++myNbExt;
      }
    }
    myDone = Standard_True;
  }
}

Extrema_ExtElC2d::Extrema_ExtElC2d(const gp_Circ2d& C1, const gp_Elips2d& C2)
{
  circleConic(C1, C2, 0.0, THE_2PI);
}

Extrema_ExtElC2d::Extrema_ExtElC2d(const gp_Circ2d& C1, const gp_Hypr2d& C2)
{
  // The branch is unbounded, so the widest finite range is passed rather than one turn as for the
  // ellipse.
  circleConic(C1, C2, -DBL_MAX, DBL_MAX);
}

Extrema_ExtElC2d::Extrema_ExtElC2d(const gp_Circ2d& C1, const gp_Parab2d& C2)
{
  circleConic(C1, C2, -DBL_MAX, DBL_MAX);
}

//=============================================================================
// Pairs without a closed form
//=============================================================================
Extrema_ExtElC2d::Extrema_ExtElC2d(const gp_Elips2d&, const gp_Elips2d&)
{
  reset();
  // The exception leaves the constructor, so the caller gets no object to query.
  Standard_NotImplemented::Raise("");
}

Extrema_ExtElC2d::Extrema_ExtElC2d(const gp_Elips2d&, const gp_Hypr2d&)
{
  reset();
  Standard_NotImplemented::Raise("");
}

Extrema_ExtElC2d::Extrema_ExtElC2d(const gp_Elips2d&, const gp_Parab2d&)
{
  reset();
  Standard_NotImplemented::Raise("");
}

Extrema_ExtElC2d::Extrema_ExtElC2d(const gp_Hypr2d&, const gp_Hypr2d&)
{
  reset();
  Standard_NotImplemented::Raise("");
}

Extrema_ExtElC2d::Extrema_ExtElC2d(const gp_Hypr2d&, const gp_Parab2d&)
{
  reset();
  Standard_NotImplemented::Raise("");
}

Extrema_ExtElC2d::Extrema_ExtElC2d(const gp_Parab2d&, const gp_Parab2d&)
{
  reset();
  Standard_NotImplemented::Raise("");
}

//=============================================================================
// Results
//=============================================================================
Standard_Boolean Extrema_ExtElC2d::IsParallel() const
{
  if (!myDone)
    StdFail_NotDone::Raise("");
  return myIsPar;
}

Standard_Integer Extrema_ExtElC2d::NbExt() const
{
  if (IsParallel())
    StdFail_InfiniteSolutions::Raise("");
  return myNbExt;
}

Standard_Real Extrema_ExtElC2d::SquareDistance(const Standard_Integer N) const
{
  // The parallel state must be answered before NbExt is called, because NbExt raises there. Any
  // other N of at least 1 on a parallel result therefore ends in StdFail_InfiniteSolutions.
  if (myDone && myIsPar && N == 1)
    return mySqDist[0];
  // Tested first, so N = 0 raises Standard_OutOfRange even on a result that is not done.
  if (N < 1)
    Standard_OutOfRange::Raise("");
  if (N > NbExt())
    Standard_OutOfRange::Raise("");
  return mySqDist[N - 1];
}

void Extrema_ExtElC2d::Points(const Standard_Integer N, Extrema_POnCurv2d& P1, Extrema_POnCurv2d& P2) const
{
  if (N < 1)
    Standard_OutOfRange::Raise("");
  if (N > NbExt())
    Standard_OutOfRange::Raise("");
  // Reached only after both checks pass, so P1 and P2 keep their previous values when an exception
  // is raised.
  P1 = myPoint[N - 1][0];
  P2 = myPoint[N - 1][1];
}
