#include <Extrema_ExtElCS.hxx>

#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <Extrema_ExtElC.hxx>
#include <Extrema_ExtPElC.hxx>
#include <Extrema_ExtPElS.hxx>
#include <Extrema_ResultChecks.hxx>
#include <IntAna_IntConicQuad.hxx>
#include <IntAna_Quadric.hxx>
#include <Precision.hxx>
#include <Standard_NotImplemented.hxx>
#include <gp_Vec.hxx>

#include <cfloat>
#include <cmath>

namespace
{
// Signed height of P above the plane, along its main direction.
Standard_Real heightOver(const gp_Pln& S, const gp_Pnt& P) noexcept
{
  return (P.XYZ() - S.Location().XYZ()).Dot(S.Axis().Direction().XYZ());
}

// The curve parameter of meeting point i: as the intersection gives it on
// a line, from the point itself on a circle.
Standard_Real meetingParameter(const gp_Lin&, const IntAna_IntConicQuad& theInter, const Standard_Integer i)
{
  return theInter.ConicParameter(i);
}

Standard_Real meetingParameter(const gp_Circ& C, const IntAna_IntConicQuad& theInter, const Standard_Integer i)
{
  return ElCLib::CircleParameter(C.Position(), theInter.Point(i));
}
} // namespace

Extrema_ExtElCS::Extrema_ExtElCS()
{
  reset();
}

void Extrema_ExtElCS::notImplemented()
{
  Standard_NotImplemented::Raise("");
}

void Extrema_ExtElCS::reset() noexcept
{
  myIsDone     = Standard_False;
  myNbResults  = 0;
  myIsParallel = Standard_False;
}

void Extrema_ExtElCS::setParallel(const Standard_Real theSqDist) noexcept
{
  myIsParallel      = Standard_True;
  myNbResults       = 0;
  myResultSqDist[0] = theSqDist;
}

Standard_Boolean Extrema_ExtElCS::setParallelPlanes(const gp_Dir& theNormal, const gp_Pnt& theLocation,
                                                     const gp_Pln& S)
{
  if (!theNormal.IsParallel(S.Axis().Direction(), Precision::Angular()))
    return Standard_False;
  setParallel(S.SquareDistance(theLocation));
  return Standard_True;
}

Standard_Boolean Extrema_ExtElCS::setParallelToAxis(const Extrema_ExtElC& theAxisExt, const Standard_Real R)
{
  if (!theAxisExt.IsParallel())
    return Standard_False;
  const Standard_Real d = std::sqrt(theAxisExt.SquareDistance(1)) - R;
  setParallel(d * d);
  myIsDone = Standard_True;
  return Standard_True;
}

void Extrema_ExtElCS::add(const Standard_Real theT, const gp_Pnt& theOnCurve, const Standard_Real theU,
                          const Standard_Real theV, const gp_Pnt& theOnSurf, const Standard_Real theSqDist) noexcept
{
  if (myNbResults >= MaxNbExt)
    return;
  myPointsOnCurve[myNbResults].SetValues(theT, theOnCurve);
  myPointsOnSurf[myNbResults].SetValues(theU, theV, theOnSurf);
  myResultSqDist[myNbResults] = theSqDist;
  ++myNbResults;
}

void Extrema_ExtElCS::addOverPlane(const gp_Pln& S, const Standard_Real theT, const gp_Pnt& theQ) noexcept
{
  Standard_Real U = 0.0, V = 0.0;
  ElSLib::PlaneParameters(S.Position(), theQ, U, V);
  const gp_Pnt aQp = ElSLib::PlaneValue(U, V, S.Position());
  add(theT, theQ, U, V, aQp, theQ.SquareDistance(aQp));
}

template <class Surface>
void Extrema_ExtElCS::addPointExtrema(const Surface& S, const Standard_Real theT, const gp_Pnt& theOnLine)
{
  const Extrema_ExtPElS anExt(theOnLine, S, Precision::Confusion());
  if (!anExt.IsDone())
    return;
  const Standard_Integer aNb = anExt.NbExt();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Extrema_POnSurf& aPS = anExt.Point(i);
    Standard_Real          U = 0.0, V = 0.0;
    aPS.Parameters(U, V);
    add(theT, theOnLine, U, V, aPS.Value(), theOnLine.SquareDistance(aPS.Value()));
  }
}

template <class Curve, class Surface>
void Extrema_ExtElCS::addMeetingPoints(const Curve& C, const Surface& S)
{
  const IntAna_IntConicQuad anInter(C, IntAna_Quadric(S));
  if (!anInter.IsDone() || anInter.LiesInQuadric())
    return;
  const Standard_Integer aNb = anInter.NbPoints();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const gp_Pnt& aP = anInter.Point(i);
    Standard_Real U = 0.0, V = 0.0;
    ElSLib::Parameters(S, aP, U, V);
    add(meetingParameter(C, anInter, i), aP, U, V, aP, 0.0);
  }
}

// ---- Line -----------------------------------------------------------------

void Extrema_ExtElCS::Perform(const gp_Lin& C, const gp_Pln& S)
{
  reset();
  myIsDone = Standard_True;
  if (C.Direction().IsNormal(S.Axis().Direction(), Precision::Angular()))
  {
    // The height of the line's location, also when the line is only
    // parallel within the angular tolerance.
    const Standard_Real h = heightOver(S, C.Location());
    setParallel(h * h);
  }
}

void Extrema_ExtElCS::Perform(const gp_Lin& C, const gp_Cylinder& S)
{
  reset();
  const Standard_Real  R = S.Radius();
  const gp_Lin         anAxis(S.Axis());
  const Extrema_ExtElC anExtLL(anAxis, C, Precision::Angular());
  if (setParallelToAxis(anExtLL, R))
    return;

  Extrema_POnCurv aPA, aPL;
  anExtLL.Points(1, aPA, aPL);
  // The line passes inside: its meeting points with the cylinder.
  if (R - aPA.Value().Distance(aPL.Value()) > Precision::PConfusion())
    addMeetingPoints(C, S);
  // A line through the axis leaves this solver not done: only the meeting
  // points remain.
  addPointExtrema(S, aPL.Parameter(), aPL.Value());
  myIsDone = Standard_True;
}

void Extrema_ExtElCS::Perform(const gp_Lin& C, const gp_Sphere& S)
{
  reset();
  const gp_Pnt&         aCentre = S.Location();
  const Standard_Real   R       = S.Radius();
  const Extrema_ExtPElC anExtPL(aCentre, C, Precision::Angular(), -DBL_MAX, DBL_MAX);
  if (anExtPL.IsDone() && anExtPL.NbExt() > 0)
  {
    const Extrema_POnCurv& aPC = anExtPL.Point(1);
    if (R >= aPC.Value().Distance(aCentre))
      addMeetingPoints(C, S);
    // Not done when the line passes through the centre.
    addPointExtrema(S, aPC.Parameter(), aPC.Value());
  }
  myIsDone = Standard_True;
}

// ---- Circle ---------------------------------------------------------------

void Extrema_ExtElCS::Perform(const gp_Circ& C, const gp_Pln& S)
{
  reset();
  myIsDone          = Standard_True;
  const gp_Dir& aDc = C.Axis().Direction();
  const gp_Dir& aN  = S.Axis().Direction();
  if (setParallelPlanes(aDc, C.Location(), S))
    return;

  // The direction of steepest slope in the circle's plane points to its
  // highest point over the plane; a and a + pi are the highest and lowest
  // points in some order.
  const gp_Dir  aSlope = aDc.Crossed(aN).Crossed(aDc);
  Standard_Real a      = C.Position().XDirection().AngleWithRef(aSlope, aDc);
  if (a < 0.0)
    a += M_PI;
  for (const Standard_Real t : {a, a + M_PI})
    addOverPlane(S, t, ElCLib::CircleValue(t, C.Position(), C.Radius()));

  const IntAna_IntConicQuad anInter(C, S, Precision::Angular(), Precision::Confusion());
  if (anInter.IsDone() && !anInter.IsParallel() && !anInter.LiesInQuadric() && anInter.NbPoints() > 1)
  {
    const Standard_Integer aNb = anInter.NbPoints();
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      const Standard_Real t = anInter.ConicParameter(i);
      addOverPlane(S, t, ElCLib::CircleValue(t, C.Position(), C.Radius()));
    }
  }
}

void Extrema_ExtElCS::Perform(const gp_Circ& C, const gp_Cylinder& S)
{
  reset();
  const Standard_Real  R = S.Radius();
  const gp_Lin         anAxis(S.Axis());
  const Extrema_ExtElC anExtLC(anAxis, C, 0.0);
  if (!anExtLC.IsDone() || setParallelToAxis(anExtLC, R))
    return;

  const Standard_Integer aNbAxis = anExtLC.NbExt();
  for (Standard_Integer i = 1; i <= aNbAxis; ++i)
  {
    const Standard_Real aSqDist = anExtLC.SquareDistance(i);
    if (aSqDist <= Precision::SquareConfusion())
      continue; // the circle point lies on the axis: no direction to the surface
    const Standard_Real d = std::sqrt(aSqDist);
    Extrema_POnCurv     aPA, aPC;
    anExtLC.Points(i, aPA, aPC);
    const gp_Vec E(aPC.Value(), aPA.Value());
    const gp_Vec aUnit = E / d;
    // The far side, then the near side of the cylinder along that direction.
    for (const Standard_Real aShift : {d + R, d - R})
    {
      const gp_Pnt  aP = aPC.Value().Translated(aShift * aUnit);
      Standard_Real U = 0.0, V = 0.0;
      ElSLib::CylinderParameters(S.Position(), R, aP, U, V);
      add(aPC.Parameter(), aPC.Value(), U, V, aP, aShift * aShift);
    }
  }

  addMeetingPoints(C, S);
  myIsDone = Standard_True;
}

// ---- Hyperbola ------------------------------------------------------------

void Extrema_ExtElCS::Perform(const gp_Hypr& C, const gp_Pln& S)
{
  reset();
  myIsDone           = Standard_True;
  const gp_Ax2& aPos = C.Position();
  const gp_Dir& aN   = S.Axis().Direction();
  if (setParallelPlanes(aPos.Direction(), C.Location(), S))
    return;

  // The signed height of H(u) over the plane is h0 + B cosh(u) + A sinh(u).
  const Standard_Real Ra = C.MajorRadius(), Rb = C.MinorRadius();
  const Standard_Real A  = Rb * aN.Dot(aPos.YDirection());
  const Standard_Real B  = Ra * aN.Dot(aPos.XDirection());
  const Standard_Real h0 = heightOver(S, C.Location());

  // Stationary height where B sinh(u) + A cosh(u) = 0.
  const Standard_Boolean hasExtremum = std::fabs(A) < std::fabs(B);
  if (hasExtremum)
  {
    const Standard_Real u = -0.5 * std::log((A + B) / (B - A));
    addOverPlane(S, u, ElCLib::HyperbolaValue(u, aPos, Ra, Rb));
  }

  // Crossings: with w = exp(u), (B + A) w^2 + 2 h0 w + (B - A) = 0, w > 0.
  const Standard_Real a = B + A, c = B - A;
  Standard_Real       w[2];
  Standard_Integer    aNbW = 0;
  if (a == 0.0)
  {
    if (h0 != 0.0)
      w[aNbW++] = -c / (2.0 * h0);
  }
  else
  {
    const Standard_Real aDisc = h0 * h0 - a * c;
    // A double root is the tangent point, which is the stationary one.
    if (aDisc > 0.0)
    {
      const Standard_Real q = -(h0 + std::copysign(std::sqrt(aDisc), h0));
      w[aNbW++]             = q / a;
      if (q != 0.0)
        w[aNbW++] = c / q;
    }
  }
  Standard_Real    aT[2];
  gp_Pnt           aQ[2];
  Standard_Integer aNbCross = 0;
  for (Standard_Integer k = 0; k < aNbW; ++k)
  {
    if (!(w[k] > 0.0) || !std::isfinite(w[k]))
      continue;
    const Standard_Real u = std::log(w[k]);
    aT[aNbCross]          = u;
    aQ[aNbCross]          = ElCLib::HyperbolaValue(u, aPos, Ra, Rb);
    if (std::isfinite(aQ[aNbCross].X()) && std::isfinite(aQ[aNbCross].Y()) && std::isfinite(aQ[aNbCross].Z()))
      ++aNbCross;
  }
  // Two crossings at one point are a tangency met by rounding: the
  // stationary point already stands for it.
  if (hasExtremum && aNbCross == 2 && aQ[0].Distance(aQ[1]) <= Precision::Confusion())
    aNbCross = 0;
  for (Standard_Integer k = 0; k < aNbCross; ++k)
    addOverPlane(S, aT[k], aQ[k]);
}

// ---- Queries --------------------------------------------------------------

Standard_Integer Extrema_ExtElCS::NbExt() const
{
  Extrema_ResultChecks::NotParallel(myIsParallel);
  return myNbResults;
}

Standard_Real Extrema_ExtElCS::SquareDistance(const Standard_Integer N) const
{
  // The parallel state keeps its one distance first.
  Extrema_ResultChecks::DistanceIndex(myIsParallel, N, myIsParallel ? 1 : myNbResults);
  return myResultSqDist[N - 1];
}

void Extrema_ExtElCS::Points(const Standard_Integer N, Extrema_POnCurv& P1, Extrema_POnSurf& P2) const
{
  Extrema_ResultChecks::NotParallel(myIsParallel);
  Extrema_ResultChecks::Index(N, myNbResults);
  P1 = myPointsOnCurve[N - 1];
  P2 = myPointsOnSurf[N - 1];
}
