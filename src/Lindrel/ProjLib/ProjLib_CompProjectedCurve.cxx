/*
 * Projects a 3D curve along the surface normals onto a surface and keeps the result as parts, each
 * a sequence of triples (t, u, v) held in a gp_Pnt. Init, run by the constructors that take a
 * surface and a curve, searches for a start, walks along t to the part's end, then searches again
 * beyond it. D0 finds the stored part holding the parameter, interpolates a seed from its points
 * and refines it with ProjLib_PrjResolve; D1 and D2 add derivatives from the linear system of the
 * orthogonality conditions. BuildIntervals cuts the curve's range at part bounds, curve cuts and
 * crossings of surface cuts, and caches the result for NbIntervals and Intervals.
 */
#include <ProjLib_CompProjectedCurve.hxx>

#include <Extrema_ExtCS.hxx>
#include <Extrema_ExtPS.hxx>
#include <Extrema_POnCurv.hxx>
#include <Extrema_POnSurf.hxx>
#include <GeomLib.hxx>
#include <Precision.hxx>
#include <ProjLib_HCompProjectedCurve.hxx>
#include <ProjLib_PrjResolve.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NotImplemented.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <TColgp_HSequenceOfPnt.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace
{
// Step in t, in absolute units, at which the walk stops halving and accepts that the projection
// has ended. Starting from 0.1, ten halvings give about 9.8e-5, so the next failure closes the
// part.
const Standard_Real THE_FLOOR_STEP = 1.e-4;

// The symmetric system M of the projection at (u, v) and its inverse.
struct ProjSystem
{
  gp_Pnt        C, S;
  gp_Vec        DC, D2C;
  gp_Vec        Su, Sv, Suu, Svv, Suv, Suuu, Svvv, Suuv, Suvv;
  // Vector from the curve point C to the surface point S. It is zero where the curve touches the
  // surface, and M then reduces to the first fundamental form of the surface.
  gp_Vec        W;
  Standard_Real I11, I12, I22; // inverse of M

  void invert()
  {
    W                       = gp_Vec(C, S);
    const Standard_Real M11 = Su.Dot(Su) + W.Dot(Suu);
    const Standard_Real M12 = Su.Dot(Sv) + W.Dot(Suv);
    const Standard_Real M22 = Sv.Dot(Sv) + W.Dot(Svv);
    const Standard_Real det = M11 * M22 - M12 * M12;
    // Raised where u and v are not determined by t to first order, for instance where Su and Sv
    // are parallel and the curve lies on the surface. The derivative functions below pass this
    // exception on to their callers.
    if (std::fabs(det) < DBL_MIN)
      Standard_ConstructionError::Raise("");
    I11 = M22 / det;
    I12 = -M12 / det;
    I22 = M11 / det;
  }

  gp_Vec2d solve(const Standard_Real r1, const Standard_Real r2) const
  {
    return gp_Vec2d(I11 * r1 + I12 * r2, I12 * r1 + I22 * r2);
  }
};

// First derivative of (u(t), v(t)). The formula holds only if (u, v) is already the foot of the
// normal from C(t), since it comes from differentiating that condition; the function does not
// check this.
gp_Vec2d ProjectionD1(const Standard_Real t, const Standard_Real u, const Standard_Real v,
                      const Handle(Adaptor3d_HCurve)& theCurve, const Handle(Adaptor3d_HSurface)& theSurface)
{
  ProjSystem s;
  theCurve->Curve().D1(t, s.C, s.DC);
  theSurface->Surface().D2(u, v, s.S, s.Su, s.Sv, s.Suu, s.Svv, s.Suv);
  s.invert();
  return s.solve(s.DC.Dot(s.Su), s.DC.Dot(s.Sv));
}

// First and second derivatives of (u(t), v(t)); the system is kept in theSys.
void ProjectionD2(const Standard_Real t, const Standard_Real u, const Standard_Real v,
                  const Handle(Adaptor3d_HCurve)& theCurve, const Handle(Adaptor3d_HSurface)& theSurface,
                  gp_Vec2d& theD1, gp_Vec2d& theD2, ProjSystem& s)
{
  theCurve->Curve().D2(t, s.C, s.DC, s.D2C);
  theSurface->Surface().D3(u, v, s.S, s.Su, s.Sv, s.Suu, s.Svv, s.Suv, s.Suuu, s.Svvv, s.Suuv, s.Suvv);
  s.invert();
  theD1                  = s.solve(s.DC.Dot(s.Su), s.DC.Dot(s.Sv));
  const Standard_Real du = theD1.X(), dv = theD1.Y();
  const gp_Vec&       W  = s.W;

  // A1, B1, A2 and B2 are the t-derivatives of M11, M12, M12 and M22, without the terms that hold
  // C'. A2 equals B1 because M is symmetric. The factor 3 in A1 is 2 from (Su.Su)' plus 1 from W'
  // = Su * du + Sv * dv - C'.
  const Standard_Real A1 = (3. * s.Su.Dot(s.Suu) + W.Dot(s.Suuu)) * du
                         + (2. * s.Su.Dot(s.Suv) + s.Sv.Dot(s.Suu) + W.Dot(s.Suuv)) * dv;
  const Standard_Real B1 = (2. * s.Su.Dot(s.Suv) + s.Sv.Dot(s.Suu) + W.Dot(s.Suuv)) * du
                         + (s.Su.Dot(s.Svv) + 2. * s.Sv.Dot(s.Suv) + W.Dot(s.Suvv)) * dv;
  const Standard_Real A2 = (s.Suu.Dot(s.Sv) + 2. * s.Su.Dot(s.Suv) + W.Dot(s.Suuv)) * du
                         + (2. * s.Sv.Dot(s.Suv) + s.Su.Dot(s.Svv) + W.Dot(s.Suvv)) * dv;
  const Standard_Real B2 = (2. * s.Sv.Dot(s.Suv) + s.Su.Dot(s.Svv) + W.Dot(s.Suvv)) * du
                         + (3. * s.Sv.Dot(s.Svv) + W.Dot(s.Svvv)) * dv;

  // The factor 2 on the C' terms joins two sources: one from differentiating the right side C'.Su,
  // and one from the -C' inside W', moved over from the derivative of M.
  const Standard_Real R1 =
    s.D2C.Dot(s.Su) + 2. * s.DC.Dot(s.Suu * du + s.Suv * dv) - (A1 * du + B1 * dv);
  const Standard_Real R2 =
    s.D2C.Dot(s.Sv) + 2. * s.DC.Dot(s.Suv * du + s.Svv * dv) - (A2 * du + B2 * dv);
  // The second derivative solves the same system M as the first, with a new right side, so the
  // inverse computed above is used again.
  theD2 = s.solve(R1, R2);
}

// 3D first and second derivatives of the image S(u(t), v(t)).
void CurveOnSurfaceD2(const Standard_Real t, const Standard_Real u, const Standard_Real v,
                      const Handle(Adaptor3d_HCurve)& theCurve, const Handle(Adaptor3d_HSurface)& theSurface,
                      gp_Vec& theD1, gp_Vec& theD2)
{
  ProjSystem s;
  gp_Vec2d   d1, d2;
  ProjectionD2(t, u, v, theCurve, theSurface, d1, d2, s);
  const Standard_Real du = d1.X(), dv = d1.Y();
  theD1                  = s.Su * du + s.Sv * dv;
  // Chain rule for S(u(t), v(t)): the pure and mixed second derivatives weighted by the squared
  // speeds, plus Su and Sv weighted by u'' and v''.
  theD2 = s.Suu * (du * du) + s.Su * d2.X() + s.Suv * (2. * du * dv) + s.Svv * (dv * dv) + s.Sv * d2.Y();
}

// Tolerance on t matching the parameter tolerances where the image moves at
// speed D.  Where the image stands (nearly) still the quotient is
// meaningless: the minimum step bounds it.
Standard_Real PartBoundTolerance(const gp_Vec2d& D, const Standard_Real theTolU, const Standard_Real theTolV,
                                 const Standard_Real theMinStep)
{
  const Standard_Real aSpeed = std::max(std::fabs(D.X()), std::fabs(D.Y()));
  if (aSpeed < 1.e-12)
    return theMinStep;
  // With tolerances of 1e-5 and a speed of 100 the result is 1e-7. A slow image would give a large
  // quotient, which theMinStep cuts off.
  return std::min(std::min(theTolU, theTolV) / aSpeed, theMinStep);
}

// Parameter rectangle of the surface, read once at construction. It supplies the limits given to
// the solvers and the edges where a part may end.
struct SurfaceBox
{
  Standard_Real Uinf, Usup, Vinf, Vsup;
  explicit SurfaceBox(const Handle(Adaptor3d_HSurface)& S)
      : Uinf(S->FirstUParameter()), Usup(S->LastUParameter()), Vinf(S->FirstVParameter()),
        Vsup(S->LastVParameter())
  {
  }
  gp_Pnt2d Low() const { return gp_Pnt2d(Uinf, Vinf); }
  gp_Pnt2d High() const { return gp_Pnt2d(Usup, Vsup); }
};

// Looks for a foot of the normal from P with no seed, by taking the extrema of the distance to the
// whole surface. On failure it returns false and leaves theU and theV untouched.
Standard_Boolean GlobalStartPoint(const gp_Pnt& P, const Standard_Real t, const Handle(Adaptor3d_HCurve)& theCurve,
                                  const Handle(Adaptor3d_HSurface)& theSurface, const Standard_Real theTolU,
                                  const Standard_Real theTolV, Standard_Real& theU, Standard_Real& theV)
{
  const SurfaceBox aBox(theSurface);
  Extrema_ExtPS    anExt;
  anExt.Initialize(theSurface->Surface(), aBox.Uinf, aBox.Usup, aBox.Vinf, aBox.Vsup, theTolU, theTolV);
  anExt.Perform(P);
  if (!anExt.IsDone() || anExt.NbExt() < 1)
    return Standard_False;

  // In ProjLib_PrjResolve the last argument selects what is held fixed: 1 fixes t and solves for
  // (u, v), 2 fixes u and solves for (t, v), 3 fixes v and solves for (t, u). The solution's X and
  // Y follow that order.
  ProjLib_PrjResolve aPrj(theCurve->Curve(), theSurface->Surface(), 1);
  Standard_Integer   aBest = 0;
  Standard_Real      aBestDist = 0.0;
  for (Standard_Integer i = 1; i <= anExt.NbExt(); ++i)
  {
    Standard_Real u, v;
    anExt.Point(i).Parameter(u, v);
    aPrj.Perform(t, u, v, gp_Pnt2d(theTolU, theTolV), aBox.Low(), aBox.High(), 1.e-10, Standard_True);
    // A candidate counts only if the local solver also converges from it, since the walk will go
    // on from this point with the same solver. A nearer extremum that fails this test loses to a
    // farther one that passes.
    if (!aPrj.IsDone())
      continue;
    const Standard_Real d = anExt.SquareDistance(i);
    if (aBest == 0 || d < aBestDist)
    {
      aBest     = i;
      aBestDist = d;
    }
  }
  if (aBest == 0)
    return Standard_False;
  anExt.Point(aBest).Parameter(theU, theV);
  return Standard_True;
}

// Tries to place the bound of a part exactly on an edge of the parameter rectangle. Sol is a
// triple that projects and t0 a parameter on the far side of the bound; t is sought only between
// the two. On success Sol lies on the edge; on failure it is unchanged, and the callers then
// bisect.
Standard_Boolean BoundOnDomainEdge(gp_Pnt& Sol, const Standard_Real t0, const Standard_Real Tol,
                                   const Standard_Real theTolU, const Standard_Real theTolV,
                                   const Handle(Adaptor3d_HCurve)& theCurve,
                                   const Handle(Adaptor3d_HSurface)& theSurface)
{
  const Standard_Real u = Sol.Y(), v = Sol.Z();
  const gp_Vec2d      D = ProjectionD1(Sol.X(), u, v, theCurve, theSurface);
  const SurfaceBox    b(theSurface);
  const Standard_Real anInf = Precision::Infinite();

  Standard_Real dU1, dU2, dV1, dV2;
  // An image moving parallel to an edge never reaches it, so the edges of the coordinate that
  // stands still are put at infinite distance and tried last.
  if (std::fabs(D.X()) < DBL_MIN)
  {
    dU1 = dU2 = anInf;
    dV1       = v - b.Vinf;
    dV2       = b.Vsup - v;
  }
  else if (std::fabs(D.Y()) < DBL_MIN)
  {
    dU1 = u - b.Uinf;
    dU2 = b.Usup - u;
    dV1 = dV2 = anInf;
  }
  else
  {
    // Distances are measured along the tangent line in (u, v). In the unit square, from (0.9, 0.5)
    // with D = (1, 0.5), k is 0.5: the line meets u = 1 at distance 0.112 and v = 1 at 1.118, so u
    // = 1 is tried first.
    const Standard_Real k = D.Y() / D.X();
    dU1                   = gp_Pnt2d(u, v).Distance(gp_Pnt2d(b.Uinf, v + (b.Uinf - u) * k));
    dU2                   = gp_Pnt2d(u, v).Distance(gp_Pnt2d(b.Usup, v + (b.Usup - u) * k));
    dV1                   = gp_Pnt2d(u, v).Distance(gp_Pnt2d(u + (b.Vinf - v) / k, b.Vinf));
    dV2                   = gp_Pnt2d(u, v).Distance(gp_Pnt2d(u + (b.Vsup - v) / k, b.Vsup));
  }

  // Kind is the mode for ProjLib_PrjResolve: 2 for an edge of constant u, 3 for an edge of
  // constant v.
  struct Edge
  {
    Standard_Real    Value, Dist;
    Standard_Integer Kind;
  } anEdges[4] = {{b.Uinf, dU1, 2}, {b.Usup, dU2, 2}, {b.Vinf, dV1, 3}, {b.Vsup, dV2, 3}};
  // Bubble sort by decreasing distance; the loop below runs from the last entry down, so the
  // nearest edge comes first.
  for (Standard_Integer i = 1; i <= 3; ++i)
    for (Standard_Integer j = 0; j < 4 - i; ++j)
      if (anEdges[j + 1].Dist > anEdges[j].Dist)
        std::swap(anEdges[j], anEdges[j + 1]);

  // The solver needs ordered limits, while t0 lies before Sol at the start of a part and after it
  // at the end.
  const Standard_Real t1 = std::min(Sol.X(), t0), t2 = std::max(Sol.X(), t0);
  ProjLib_PrjResolve  aPrjU(theCurve->Curve(), theSurface->Surface(), 2);
  ProjLib_PrjResolve  aPrjV(theCurve->Curve(), theSurface->Surface(), 3);
  for (Standard_Integer i = 3; i >= 0; --i)
  {
    const Edge& e = anEdges[i];
    if (e.Kind == 2)
    {
      aPrjU.Perform(Sol.X(), e.Value, v, gp_Pnt2d(Tol, theTolV), gp_Pnt2d(t1, b.Vinf), gp_Pnt2d(t2, b.Vsup), 1.e-10,
                    Standard_False);
      if (aPrjU.IsDone())
      {
        Sol.SetCoord(aPrjU.Solution().X(), e.Value, aPrjU.Solution().Y());
        return Standard_True;
      }
    }
    else
    {
      aPrjV.Perform(Sol.X(), u, e.Value, gp_Pnt2d(Tol, theTolU), gp_Pnt2d(t1, b.Uinf), gp_Pnt2d(t2, b.Usup), 1.e-10,
                    Standard_False);
      if (aPrjV.IsDone())
      {
        Sol.SetCoord(aPrjV.Solution().X(), aPrjV.Solution().Y(), e.Value);
        return Standard_True;
      }
    }
  }
  return Standard_False;
}

// Bisection between the projecting Sol.X and the failing t0.  The bound is
// kept above a few spacings of doubles at t and the halving ends when the
// middle no longer differs from an end, so that it always terminates.
void BisectPartBound(gp_Pnt& Sol, Standard_Real t0, const Standard_Real Tol, const Standard_Real theTolU,
                     const Standard_Real theTolV, const Handle(Adaptor3d_HCurve)& theCurve,
                     const Handle(Adaptor3d_HSurface)& theSurface)
{
  // Sol holds a projecting triple throughout and t0 stays on the failing side. With Sol.X at 0.2
  // and t0 at 0.3 the middle is 0.25: if it projects, Sol moves there, otherwise t0 does, and the
  // gap halves either way.
  const SurfaceBox    b(theSurface);
  ProjLib_PrjResolve  aPrj(theCurve->Curve(), theSurface->Surface(), 1);
  const Standard_Real aTol = std::max(Tol, 4.0 * Epsilon(std::max(std::fabs(Sol.X()), std::fabs(t0))));
  Standard_Real       u = Sol.Y(), v = Sol.Z();
  for (Standard_Integer n = 0; n < 60 && std::fabs(Sol.X() - t0) > aTol; ++n)
  {
    const Standard_Real tm = 0.5 * (Sol.X() + t0);
    if (tm == Sol.X() || tm == t0)
      break;
    aPrj.Perform(tm, u, v, gp_Pnt2d(theTolU, theTolV), b.Low(), b.High(), 1.e-10, Standard_True);
    if (aPrj.IsDone())
    {
      Sol.SetCoord(tm, aPrj.Solution().X(), aPrj.Solution().Y());
      // The latest foot becomes the seed of the next try, so the seed stays close to the solution
      // as the bound is approached.
      u = Sol.Y();
      v = Sol.Z();
    }
    else
      t0 = tm;
  }
}

// Step from the bending of the 3D image: a tenth of |D1| / |D2|, kept within the two limits. With
// limits 0.01 and 0.1, |D1| = 2 and |D2| = 4 give 0.05, while |D2| = 100 would give 0.002 and is
// raised to 0.01.
Standard_Real WalkStep(const gp_Pnt& theTriple, const Handle(Adaptor3d_HCurve)& theCurve,
                       const Handle(Adaptor3d_HSurface)& theSurface, const Standard_Real theMinStep,
                       const Standard_Real theMaxStep)
{
  gp_Vec D1, D2;
  CurveOnSurfaceD2(theTriple.X(), theTriple.Y(), theTriple.Z(), theCurve, theSurface, D1, D2);
  const Standard_Real aD2 = D2.Magnitude();
  // A nearly straight, evenly run image has almost no second derivative; the longest step is taken
  // and a division by about zero is avoided.
  if (aD2 < Precision::Confusion())
    return theMaxStep;
  return std::min(theMaxStep, std::max(theMinStep, 0.1 * D1.Magnitude() / aD2));
}

// Part indices run from 1 to theNb. With no parts each index is refused, which also keeps the
// accessors away from the arrays that Init creates only when parts exist.
void CheckIndex(const Standard_Integer theIndex, const Standard_Integer theNb)
{
  if (theIndex < 1 || theIndex > theNb)
    Standard_NoSuchObject::Raise("");
}
} // namespace

//=================================================================================================

ProjLib_CompProjectedCurve::ProjLib_CompProjectedCurve()
    : myNbCurves(0), myTolU(0.0), myTolV(0.0), myMaxDist(0.0)
{
}

// The distance limit of -1 switches off both distance tests in Init, which apply only to a
// positive limit.
ProjLib_CompProjectedCurve::ProjLib_CompProjectedCurve(const Handle(Adaptor3d_HSurface)& S,
                                                       const Handle(Adaptor3d_HCurve)& C, const Standard_Real TolU,
                                                       const Standard_Real TolV)
    : ProjLib_CompProjectedCurve(S, C, TolU, TolV, -1.0)
{
}

ProjLib_CompProjectedCurve::ProjLib_CompProjectedCurve(const Handle(Adaptor3d_HSurface)& S,
                                                       const Handle(Adaptor3d_HCurve)& C, const Standard_Real TolU,
                                                       const Standard_Real TolV, const Standard_Real MaxDist)
    : mySurface(S), myCurve(C), myNbCurves(0), mySequence(new ProjLib_HSequenceOfHSequenceOfPnt()), myTolU(TolU),
      myTolV(TolV), myMaxDist(MaxDist)
{
  Init();
}

ProjLib_CompProjectedCurve::~ProjLib_CompProjectedCurve() {}

// Builds the parts in alternating phases: a search with coarse steps finds a start, then a walk
// with adapted steps follows the projection until it fails or reaches Last. Afterwards one-point
// parts are dropped, overlaps are removed and the flags of each part are computed.
void ProjLib_CompProjectedCurve::Init()
{
  myIntervals.Nullify();

  const Adaptor3d_Curve&   aCurve = myCurve->Curve();
  const Adaptor3d_Surface& aSurf  = mySurface->Surface();
  const Standard_Real      First = myCurve->FirstParameter(), Last = myCurve->LastParameter();
  // Steps scale with the curve's range: for a range of 1 the walk moves by 0.01 to 0.1 and the
  // search by 0.1. Halving after a failed projection may go below the lower limit.
  const Standard_Real      aMinStep = 0.01 * (Last - First), aMaxStep = 0.1 * (Last - First);
  const Standard_Real      aSearchStep = 10.0 * aMinStep;
  const SurfaceBox         b(mySurface);
  const gp_Pnt2d           aTolUV(myTolU, myTolV);
  const Standard_Real      aPConf = Precision::PConfusion();

  // Extrema between the whole curve and the surface serve twice: for the early exit on distance
  // and as ready-made starts in the search below.
  Extrema_ExtCS    CExt(aCurve, aSurf, Precision::Confusion(), Precision::Confusion());
  Standard_Integer Nend = (CExt.IsDone() && CExt.NbExt() > 0) ? CExt.NbExt() : 0;

  if (Nend > 0 && myMaxDist > 0.0 && mySurface->GetType() != GeomAbs_SurfaceOfExtrusion)
  {
    // A parallel answer has one meaningful distance only.
    Standard_Real aMin = CExt.SquareDistance(1);
    if (!CExt.IsParallel())
      for (Standard_Integer i = 2; i <= Nend; ++i)
        aMin = std::min(aMin, CExt.SquareDistance(i));
    // Even the nearest extremum is beyond the limit, so there is nothing to walk and the object is
    // left with no parts.
    if (aMin > myMaxDist * myMaxDist)
      return;
  }

  ProjLib_PrjResolve aPrjPS(aCurve, aSurf, 1);

  Standard_Real    t = First, step = aSearchStep, aPrevStart = 0.0, aPrevStep = step;
  Standard_Boolean isLastReached = Standard_False, isSameStart = Standard_False;
  gp_Pnt           aTriple, aPrevTriple;
  Handle(TColgp_HSequenceOfPnt) aPart;

  // A seam matters only if the surface is periodic and its range covers a full period; on a
  // shorter range the two ends are different places.
  const Standard_Boolean isUPer =
    mySurface->IsUPeriodic() && std::fabs(b.Usup - b.Uinf - mySurface->UPeriod()) <= Precision::Confusion();
  const Standard_Boolean isVPer =
    mySurface->IsVPeriodic() && std::fabs(b.Vsup - b.Vinf - mySurface->VPeriod()) <= Precision::Confusion();

  // One turn builds at most one part. Setting t beyond Last is how the inner code ends this loop.
  while (t <= Last)
  {
    Standard_Boolean isNewPart = Standard_False;
    // A search resuming where the previous one began would find the same start again; the flag
    // stops the loop from repeating it endlessly.
    if (t > First && std::fabs(t - aPrevStart) <= aPConf)
      isSameStart = Standard_True;

    while (t <= Last && !isNewPart && !isLastReached && !isSameStart)
    {
      aPrevStart = t;
      if (t == Last)
        isLastReached = Standard_True;

      Standard_Boolean isFound = Standard_False;
      Standard_Real    u = 0.0, v = 0.0;
      gp_Pnt           CPoint;
      if (Nend > 0 && !CExt.IsParallel())
      {
        // Only extrema inside the interval just stepped over are taken. They reveal a short part
        // lying between two search points, which sampling at t alone would miss. In the first pass
        // at First this interval is empty.
        const Standard_Real aLow = std::max(First, t - step + aPConf);
        for (Standard_Integer i = 1; i <= Nend && !isFound; ++i)
        {
          Extrema_POnCurv P1;
          Extrema_POnSurf P2;
          CExt.Points(i, P1, P2);
          const Standard_Real tp = P1.Parameter();
          if (!(tp > aLow && tp <= t))
            continue;
          Standard_Real up, vp;
          P2.Parameter(up, vp);
          aPrjPS.Perform(tp, up, vp, aTolUV, b.Low(), b.High(), 1.e-10, Standard_True);
          if (aPrjPS.IsDone())
          {
            // t moves back to the extremum, so the start found lies inside the interval and not at
            // its end.
            t       = tp;
            u       = up;
            v       = vp;
            CPoint  = P1.Value();
            isFound = Standard_True;
          }
        }
      }
      if (!isFound)
      {
        CPoint  = aCurve.Value(t);
        isFound = GlobalStartPoint(CPoint, t, myCurve, mySurface, myTolU, myTolV, u, v);
      }
      if (!isFound)
      {
        // Nothing projects at the end of the curve either, so the search is over.
        if (t == Last)
          break;
        t += step;
        if (t > Last)
        {
          // The last step is shortened to land exactly on Last, because later tests compare t ==
          // Last. With Last = 1, t = 0.95 and step 0.1, t becomes 1.05, then step 0.05 and t = 1.
          step = step + Last - t;
          t    = Last;
        }
        continue;
      }

      // Start on the side of a seam towards which the image moves.
      if (isUPer || isVPer)
      {
        // The seam test is made in parameters, so the tolerance is converted by the surface's own
        // resolution.
        const Standard_Real ru = aSurf.UResolution(aPConf), rv = aSurf.VResolution(aPConf);
        if (isUPer && std::fabs(u - b.Uinf) < ru)
        {
          // On a u range of 0 to 2 pi, a start at u = 0 with u decreasing is moved to 2 pi. From 0
          // the walk would leave the rectangle at once and fail.
          if (ProjectionD1(t, u, v, myCurve, mySurface).X() < 0.0)
            u = b.Usup;
        }
        else if (isUPer && std::fabs(u - b.Usup) < ru)
        {
          if (ProjectionD1(t, u, v, myCurve, mySurface).X() > 0.0)
            u = b.Uinf;
        }
        if (isVPer && std::fabs(v - b.Vinf) < rv)
        {
          if (ProjectionD1(t, u, v, myCurve, mySurface).Y() < 0.0)
            v = b.Vsup;
        }
        else if (isVPer && std::fabs(v - b.Vsup) <= rv)
        {
          if (ProjectionD1(t, u, v, myCurve, mySurface).Y() > 0.0)
            v = b.Vinf;
        }
      }

      // The test is made at the start of a part only. One start beyond the limit discards all
      // parts, including those already finished.
      if (myMaxDist > 0.0 && CPoint.Distance(aSurf.Value(u, v)) > myMaxDist)
      {
        mySequence->Clear();
        myNbCurves = 0;
        return;
      }

      aTriple.SetCoord(t, u, v);
      // Past First the part may have begun anywhere since the previous try, so the start is pulled
      // back towards t - step, first onto an edge of the rectangle, otherwise by bisection.
      if (t != First)
      {
        const Standard_Real Tol =
          PartBoundTolerance(ProjectionD1(t, u, v, myCurve, mySurface), myTolU, myTolV, aMinStep);
        if (!BoundOnDomainEdge(aTriple, t - step, Tol, myTolU, myTolV, myCurve, mySurface))
          BisectPartBound(aTriple, t - step, Tol, myTolU, myTolV, myCurve, mySurface);
      }
      isNewPart = Standard_True;
    }

    if (!isNewPart)
      break;

    aPart = new TColgp_HSequenceOfPnt();
    // aPart is a handle to the sequence stored here, so points appended during the walk reach
    // mySequence without further copying.
    mySequence->Append(aPart);
    ++myNbCurves;
    aPart->Append(aTriple);
    aPrevTriple = aTriple;
    // A part that starts at Last cannot be walked; its single point is removed in the clean-up
    // below.
    if (aTriple.X() == Last)
      break;

    step = WalkStep(aTriple, myCurve, mySurface, aMinStep, aMaxStep);
    t    = aTriple.X() + step;
    if (t > Last)
      t = Last;
    // At the first step the previous and current triples are equal, so the extrapolation below
    // yields the start point itself as seed.
    aPrevStep = step;

    while (t <= Last && isNewPart)
    {
      // The seed extends the last move in proportion to the step. If u went from 0.2 to 0.3 over a
      // step of 0.1 and the next step is 0.05, k is 0.5 and the seed is 0.35.
      const Standard_Real k  = step / aPrevStep;
      Standard_Real       pu = aTriple.Y() + k * (aTriple.Y() - aPrevTriple.Y());
      Standard_Real       pv = aTriple.Z() + k * (aTriple.Z() - aPrevTriple.Z());
      // Extrapolation may overshoot the surface, so the seed is brought back into the limits given
      // to the solver.
      pu                     = std::min(std::max(pu, b.Uinf), b.Usup);
      pv                     = std::min(std::max(pv, b.Vinf), b.Vsup);

      aPrjPS.Perform(t, pu, pv, aTolUV, b.Low(), b.High(), 1.e-10, Standard_True);
      if (!aPrjPS.IsDone())
      {
        if (step <= THE_FLOOR_STEP)
        {
          // The part ends here.
          const Standard_Real Tol = PartBoundTolerance(
            ProjectionD1(aTriple.X(), aTriple.Y(), aTriple.Z(), myCurve, mySurface), myTolU, myTolV, aMinStep);
          if (!BoundOnDomainEdge(aTriple, t, Tol, myTolU, myTolV, myCurve, mySurface))
            BisectPartBound(aTriple, t, Tol, myTolU, myTolV, myCurve, mySurface);
          // A bound that coincides with the last stored point is not added again, which keeps t
          // strictly increasing inside the part.
          if (aTriple.X() - aPart->Value(aPart->Length()).X() > 1.e-10)
            aPart->Append(aTriple);
          if (Last - aTriple.X() < Tol)
          {
            // The break leaves the walk, and t beyond Last also ends the outer loop.
            t = Last + 1.0;
            break;
          }
          // The search resumes one coarse step after the end of this part; clearing isNewPart
          // below hands control back to the outer loop.
          step = aSearchStep;
          t    = aTriple.X() + step;
          // A remainder below half the minimum step is joined to the current one. For a range from
          // 0 to 1, t = 0.996 is over 0.995 and becomes 1, with step enlarged by 0.004.
          if (t > Last - aMinStep / 2.0)
          {
            step = step + Last - t;
            t    = Last;
          }
          isNewPart = Standard_False;
        }
        else
        {
          const Standard_Real anOldStep = step;
          // A failure may only mean that the seed was too far off, so the same point is left again
          // with half the step before the part is declared ended.
          step /= 2.0;
          t = aTriple.X() + step;
          if (t > Last - aMinStep / 4.0)
          {
            step = step + Last - t;
            // Snapping to Last can undo the halving: from 0.996 a step of 0.004 halves to 0.002, t
            // = 0.998 is snapped to 1 and the step is 0.004 again. Forcing the floor step makes
            // the next failure close the part instead of looping.
            if (std::fabs(step - anOldStep) <= aPConf)
              step = THE_FLOOR_STEP;
            t = Last;
          }
        }
        continue;
      }

      aPrevTriple = aTriple;
      aPrevStep   = step;
      aTriple.SetCoord(t, aPrjPS.Solution().X(), aPrjPS.Solution().Y());

      // At a v end of a surface of revolution the meridian may meet the axis, where u is
      // arbitrary. The foot is therefore searched again globally rather than trusted from its
      // neighbour.
      if (mySurface->GetType() == GeomAbs_SurfaceOfRevolution
          && (std::fabs(aTriple.Z() - b.Vinf) < Precision::Confusion()
              || std::fabs(aTriple.Z() - b.Vsup) < Precision::Confusion()))
      {
        Standard_Real u2, v2;
        if (GlobalStartPoint(aCurve.Value(t), t, myCurve, mySurface, myTolU, myTolV, u2, v2))
        {
          // A u one full period away is the same point on the surface; the walked value is kept so
          // that the stored u does not jump.
          if (std::fabs(std::fabs(u2 - aTriple.Y()) - mySurface->UPeriod()) < Precision::Confusion())
            u2 = aTriple.Y();
          aTriple.SetCoord(t, u2, v2);
        }
      }

      if (aTriple.X() - aPart->Value(aPart->Length()).X() > 1.e-10)
        aPart->Append(aTriple);
      if (t == Last)
      {
        t = Last + 1.0;
        break;
      }

      step = WalkStep(aTriple, myCurve, mySurface, aMinStep, aMaxStep);
      t += step;
      if (t > Last - aMinStep / 2.0)
      {
        step = step + Last - t;
        t    = Last;
      }
    }
  }

  // Parts of one point are dropped.
  for (Standard_Integer i = 1; i <= myNbCurves;)
  {
    if (mySequence->Value(i)->Length() < 2)
    {
      mySequence->Remove(i);
      --myNbCurves;
    }
    else
      ++i;
  }
  if (myNbCurves == 0)
    return;

  for (Standard_Integer i = 1; i < myNbCurves; ++i)
  {
    const Handle(TColgp_HSequenceOfPnt)& aCur  = mySequence->Value(i);
    const Handle(TColgp_HSequenceOfPnt)& aNext = mySequence->Value(i + 1);
    const Standard_Real                  aEnd  = aCur->Value(aCur->Length()).X();
    // Keeps the parts in order along t, as D0 takes the first one containing its parameter. If one
    // part ends at 0.5 and the next starts at 0.5, the latter starts at 0.5 + 1e-12; its u and v
    // stay.
    if (aEnd >= aNext->Value(1).X())
      aNext->ChangeValue(1).SetX(aEnd + 1.e-12);
  }

  // The flags start as true and are cleared by the first stored point that contradicts them.
  myMaxDistances = new TColStd_HArray1OfReal(1, myNbCurves, 0.0);
  mySinglePoints = new TColStd_HArray1OfBoolean(1, myNbCurves, Standard_True);
  myUIso         = new TColStd_HArray1OfBoolean(1, myNbCurves, Standard_True);
  myVIso         = new TColStd_HArray1OfBoolean(1, myNbCurves, Standard_True);
  for (Standard_Integer i = 1; i <= myNbCurves; ++i)
  {
    const TColgp_SequenceOfPnt& aPnts = mySequence->Value(i)->Sequence();
    const Standard_Integer      n     = aPnts.Length();
    Standard_Real               aMax = 0.0, aSumU = 0.0, aSumV = 0.0;
    for (Standard_Integer j = 1; j <= n; ++j)
    {
      const gp_Pnt& p = aPnts.Value(j);
      // The distance is taken at the stored points only, so the value is a sampled maximum, not a
      // bound for the points between them.
      aMax            = std::max(aMax, aCurve.Value(p.X()).Distance(aSurf.Value(p.Y(), p.Z())));
      aSumU += p.Y();
      aSumV += p.Z();
    }
    myMaxDistances->SetValue(i, aMax);

    const gp_Pnt2d      aMean(aSumU / n, aSumV / n);
    const Standard_Real aTolMax = std::max(myTolU, myTolV);
    // A part is a single point when all its (u, v) lie within the larger tolerance of their mean,
    // although t still runs over an interval.
    for (Standard_Integer j = 1; j <= n; ++j)
      if (gp_Pnt2d(aPnts.Value(j).Y(), aPnts.Value(j).Z()).Distance(aMean) > aTolMax)
      {
        mySinglePoints->SetValue(i, Standard_False);
        break;
      }

    // A single point would pass as constant in both u and v, and two points say too little about
    // the shape, so neither kind is reported as an isoline.
    if (mySinglePoints->Value(i) || n <= 2)
    {
      myUIso->SetValue(i, Standard_False);
      myVIso->SetValue(i, Standard_False);
      continue;
    }
    for (Standard_Integer j = 1; j <= n; ++j)
    {
      if (std::fabs(aPnts.Value(j).Y() - aMean.X()) > myTolU)
        myUIso->SetValue(i, Standard_False);
      if (std::fabs(aPnts.Value(j).Z() - aMean.Y()) > myTolV)
        myVIso->SetValue(i, Standard_False);
    }
  }
}

// Replaces the surface only. Init is not run, so the stored parts stay those of the previous
// surface; the overload for the curve behaves likewise.
void ProjLib_CompProjectedCurve::Load(const Handle(Adaptor3d_HSurface)& S)
{
  mySurface = S;
}

void ProjLib_CompProjectedCurve::Load(const Handle(Adaptor3d_HCurve)& C)
{
  myCurve = C;
}

// Range in t of one part. Between parts the curve has no stored projection, so these ranges need
// not cover the range given by FirstParameter and LastParameter.
void ProjLib_CompProjectedCurve::Bounds(const Standard_Integer Index, Standard_Real& Udeb,
                                        Standard_Real& Ufin) const
{
  CheckIndex(Index, myNbCurves);
  const Handle(TColgp_HSequenceOfPnt)& aPart = mySequence->Value(Index);
  Udeb                                       = aPart->Value(1).X();
  Ufin                                       = aPart->Value(aPart->Length()).X();
}

// P receives the first stored point of the part even when the answer is false. IsUIso and IsVIso
// treat their output in the same way.
Standard_Boolean ProjLib_CompProjectedCurve::IsSinglePnt(const Standard_Integer Index, gp_Pnt2d& P) const
{
  CheckIndex(Index, myNbCurves);
  const gp_Pnt& p = mySequence->Value(Index)->Value(1);
  P.SetCoord(p.Y(), p.Z());
  return mySinglePoints->Value(Index);
}

Standard_Boolean ProjLib_CompProjectedCurve::IsUIso(const Standard_Integer Index, Standard_Real& U) const
{
  CheckIndex(Index, myNbCurves);
  U = mySequence->Value(Index)->Value(1).Y();
  return myUIso->Value(Index);
}

Standard_Boolean ProjLib_CompProjectedCurve::IsVIso(const Standard_Integer Index, Standard_Real& V) const
{
  CheckIndex(Index, myNbCurves);
  V = mySequence->Value(Index)->Value(1).Z();
  return myVIso->Value(Index);
}

Standard_Real ProjLib_CompProjectedCurve::MaxDistance(const Standard_Integer Index) const
{
  CheckIndex(Index, myNbCurves);
  return myMaxDistances->Value(Index);
}

//=================================================================================================

Standard_Real ProjLib_CompProjectedCurve::FirstParameter() const
{
  return myCurve->FirstParameter();
}

Standard_Real ProjLib_CompProjectedCurve::LastParameter() const
{
  return myCurve->LastParameter();
}

gp_Pnt2d ProjLib_CompProjectedCurve::Value(const Standard_Real U) const
{
  gp_Pnt2d P;
  D0(U, P);
  return P;
}

// Works in three stages: choose the part and segment around U, make a seed from stored points,
// then refine it. If refinement fails, the nearest extremum over the surface is used, and failing
// that the seed itself.
void ProjLib_CompProjectedCurve::D0(const Standard_Real U, gp_Pnt2d& P) const
{
  Standard_Integer i = 1;
  for (; i <= myNbCurves; ++i)
  {
    Standard_Real a, z;
    Bounds(i, a, z);
    if (a <= U && U <= z)
      break;
  }
  if (i > myNbCurves)
    Standard_DomainError::Raise("ProjLib_CompProjectedCurve::D0");

  const TColgp_SequenceOfPnt& aPnts = mySequence->Value(i)->Sequence();
  const Standard_Integer      n     = aPnts.Length();
  Standard_Integer            j     = 1;
  // The search stops at n - 1 at the latest, so that point j + 1 exists.
  while (j < n - 1 && !(aPnts.Value(j).X() <= U && U <= aPnts.Value(j + 1).X()))
    ++j;

  const SurfaceBox b(mySurface);
  Standard_Real    su, sv;
  // With fewer than four points no cubic can be formed, and the segment's first point serves as
  // seed. Close to a stored point that point is taken directly.
  if (n < 4 || std::fabs(U - aPnts.Value(j).X()) <= Precision::PConfusion())
  {
    su = aPnts.Value(j).Y();
    sv = aPnts.Value(j).Z();
  }
  else if (std::fabs(U - aPnts.Value(j + 1).X()) <= Precision::PConfusion())
  {
    su = aPnts.Value(j + 1).Y();
    sv = aPnts.Value(j + 1).Z();
  }
  else
  {
    // The cubic needs one point before the segment and two after its start. With n = 10 and j = 9,
    // j becomes 8 and points 7 to 10 are used.
    j = std::min(std::max(j, 2), n - 2);
    const gp_Pnt &p1 = aPnts.Value(j - 1), &p2 = aPnts.Value(j), &p3 = aPnts.Value(j + 1), &p4 = aPnts.Value(j + 2);
    const Standard_Real T1 = p1.X(), T2 = p2.X(), T3 = p3.X(), T4 = p4.X();
    const gp_XY Y1(p1.Y(), p1.Z()), Y2(p2.Y(), p2.Z()), Y3(p3.Y(), p3.Z()), Y4(p4.Y(), p4.Z());
    // Newton's divided differences on four points with uneven spacing in t, computed for u and v
    // together. Res is the resulting cubic at U, evaluated by nested products.
    const gp_XY I1  = (Y1 - Y2) / (T1 - T2);
    const gp_XY I2  = (Y2 - Y3) / (T2 - T3);
    const gp_XY I3  = (Y3 - Y4) / (T3 - T4);
    const gp_XY I21 = (I1 - I2) / (T1 - T3);
    const gp_XY I22 = (I2 - I3) / (T2 - T4);
    const gp_XY I31 = (I21 - I22) / (T1 - T4);
    const gp_XY Res = Y1 + (I1 + (I21 + I31 * (U - T3)) * (U - T2)) * (U - T1);
    su              = std::min(std::max(Res.X(), b.Uinf), b.Usup);
    sv              = std::min(std::max(Res.Y(), b.Vinf), b.Vsup);
  }

  ProjLib_PrjResolve aPrj(myCurve->Curve(), mySurface->Surface(), 1);
  aPrj.Perform(U, su, sv, gp_Pnt2d(myTolU, myTolV), b.Low(), b.High(), -1.0, Standard_False);
  if (aPrj.IsDone())
  {
    P = aPrj.Solution();
    return;
  }

  // Last resort when the local solver fails: the closest of all extrema is taken without a check
  // that it continues the part's neighbouring points.
  Extrema_ExtPS anExt(myCurve->Value(U), mySurface->Surface(), myTolU, myTolV, Extrema_SeekBoth, Extrema_SampleGrid);
  if (anExt.IsDone() && anExt.NbExt() > 0)
  {
    Standard_Integer aBest = 1;
    for (Standard_Integer k = 2; k <= anExt.NbExt(); ++k)
      if (anExt.SquareDistance(k) < anExt.SquareDistance(aBest))
        aBest = k;
    Standard_Real u, v;
    anExt.Point(aBest).Parameter(u, v);
    P.SetCoord(u, v);
    return;
  }
  P.SetCoord(su, sv);
}

// D0 must come first, as the derivative formula needs the foot of the normal at U. D2 follows the
// same order.
void ProjLib_CompProjectedCurve::D1(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V) const
{
  D0(U, P);
  V = ProjectionD1(U, P.X(), P.Y(), myCurve, mySurface);
}

void ProjLib_CompProjectedCurve::D2(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2) const
{
  D0(U, P);
  ProjSystem s;
  ProjectionD2(U, P.X(), P.Y(), myCurve, mySurface, V1, V2, s);
}

gp_Vec2d ProjLib_CompProjectedCurve::DN(const Standard_Real U, const Standard_Integer N) const
{
  if (N < 1)
    Standard_OutOfRange::Raise("ProjLib_CompProjectedCurve : N must be greater than 0");
  if (N > 2)
    Standard_NotImplemented::Raise("ProjLib_CompProjectedCurve::DN");
  gp_Pnt2d P;
  gp_Vec2d V1, V2;
  if (N == 1)
  {
    D1(U, P, V1);
    return V1;
  }
  D2(U, P, V1, V2);
  return V2;
}

GeomAbs_CurveType ProjLib_CompProjectedCurve::GetType() const
{
  return GeomAbs_OtherCurve;
}

//=================================================================================================

Standard_Integer ProjLib_CompProjectedCurve::NbIntervals(const GeomAbs_Shape S) const
{
  myIntervals.Nullify();
  BuildIntervals(S);
  return myIntervals->Length() - 1;
}

// Returns the cached cuts if there are any, whatever S they were built for. Call NbIntervals with
// the same S first; T needs one entry more than the count it returns.
void ProjLib_CompProjectedCurve::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  if (myIntervals.IsNull())
    BuildIntervals(S);
  T = myIntervals->Array1();
}

namespace
{
// Parameters t where the image of the parts crosses the interior cuts of
// the surface in u (theFix 2) or in v (theFix 3), increasing, with values
// closer than PConfusion merged.
std::vector<Standard_Real> CutCrossings(const ProjLib_HSequenceOfHSequenceOfPnt& theParts,
                                        const TColStd_Array1OfReal& theCuts, const Standard_Integer theFix,
                                        const Standard_Real theTol, const Standard_Real theOtherTol,
                                        const Handle(Adaptor3d_HCurve)&   theCurve,
                                        const Handle(Adaptor3d_HSurface)& theSurface)
{
  std::vector<Standard_Real> aDisc;
  const SurfaceBox           b(theSurface);
  ProjLib_PrjResolve         aPrj(theCurve->Curve(), theSurface->Surface(), theFix);
  // The first and last values are the borders of the surface's range, not breaks in continuity, so
  // only the interior ones are examined.
  for (Standard_Integer k = theCuts.Lower() + 1; k < theCuts.Upper(); ++k)
  {
    const Standard_Real c = theCuts(k);
    for (Standard_Integer i = 1; i <= theParts.Length(); ++i)
    {
      const TColgp_SequenceOfPnt& aPnts = theParts.Value(i)->Sequence();
      for (Standard_Integer j = 1; j < aPnts.Length(); ++j)
      {
        const gp_Pnt &      pa = aPnts.Value(j), &pb = aPnts.Value(j + 1);
        const Standard_Real a = theFix == 2 ? pa.Y() : pa.Z(), z = theFix == 2 ? pb.Y() : pb.Z();
        // An end of the segment lying on the cut is taken as it is; the strict test further down
        // would miss it or leave the solver a solution at its limit.
        if (std::fabs(a - c) <= theTol)
          aDisc.push_back(pa.X());
        else if (std::fabs(z - c) <= theTol)
          aDisc.push_back(pb.X());
        else if ((a < c && c < z) || (z < c && c < a))
        {
          // The tolerance on the cut is turned into one on t by dividing by the image's speed
          // across it, and never exceeds theTol. With theTol = 1e-5, a speed of 10 gives 1e-6 and
          // a speed of 0.1 still gives 1e-5.
          const gp_Vec2d      D     = ProjectionD1(pa.X(), pa.Y(), pa.Z(), theCurve, theSurface);
          const Standard_Real aSpd  = std::fabs(theFix == 2 ? D.X() : D.Y());
          const Standard_Real aTolT = aSpd < Precision::Confusion() ? theTol : std::min(theTol, theTol / aSpd);
          const Standard_Real tm    = 0.5 * (pa.X() + pb.X());
          // The cut value is held fixed and t is solved together with the other parameter,
          // starting from the middle of the segment and limited to its range in t.
          if (theFix == 2)
            aPrj.Perform(tm, c, 0.5 * (pa.Z() + pb.Z()), gp_Pnt2d(aTolT, theOtherTol), gp_Pnt2d(pa.X(), b.Vinf),
                         gp_Pnt2d(pb.X(), b.Vsup), -1.0, Standard_False);
          else
            aPrj.Perform(tm, 0.5 * (pa.Y() + pb.Y()), c, gp_Pnt2d(aTolT, theOtherTol), gp_Pnt2d(pa.X(), b.Uinf),
                         gp_Pnt2d(pb.X(), b.Usup), -1.0, Standard_False);
          if (aPrj.IsDone())
            aDisc.push_back(aPrj.Solution().X());
        }
      }
    }
  }
  // Filled cut by cut and part by part: sorted before thinning, so that no
  // crossing is lost to the order of filling.
  std::sort(aDisc.begin(), aDisc.end());
  std::vector<Standard_Real> aKept;
  // Each value is compared with the last one kept, so 0.2, 0.2 + 1e-12 and 0.5 leave 0.2 and 0.5.
  // A crossing at a shared point of two segments is thus counted once.
  for (const Standard_Real x : aDisc)
    if (aKept.empty() || x - aKept.back() >= Precision::PConfusion())
      aKept.push_back(x);
  return aKept;
}

// theArr merged with theOther into a fresh sequence.
void FuseInto(TColStd_SequenceOfReal& theArr, const TColStd_Array1OfReal& theOther)
{
  // The current values are copied first because theArr is also the sequence that receives the
  // merged result.
  TColStd_Array1OfReal aCur(1, theArr.Length());
  for (Standard_Integer i = 1; i <= theArr.Length(); ++i)
    aCur(i) = theArr(i);
  theArr.Clear();
  GeomLib::FuseIntervals(aCur, theOther, theArr, Precision::PConfusion());
}

void FuseInto(TColStd_SequenceOfReal& theArr, const std::vector<Standard_Real>& theOther)
{
  if (theOther.empty())
    return;
  TColStd_Array1OfReal anArr(1, static_cast<Standard_Integer>(theOther.size()));
  for (Standard_Integer i = 1; i <= anArr.Length(); ++i)
    anArr(i) = theOther[i - 1];
  FuseInto(theArr, anArr);
}
} // namespace

// Fills myIntervals with increasing parameters between which the projection has continuity S. Only
// NbIntervals and Intervals call it, and it relies on the parts found by Init.
void ProjLib_CompProjectedCurve::BuildIntervals(const GeomAbs_Shape S) const
{
  // The surface must be one order smoother than the result, since each derivative of (u, v) uses
  // surface derivatives one order higher: D1 needs second derivatives and D2 needs third. Shapes
  // outside the C0 to CN cases listed are refused.
  GeomAbs_Shape aHigher = GeomAbs_CN;
  switch (S)
  {
    case GeomAbs_C0: aHigher = GeomAbs_C1; break;
    case GeomAbs_C1: aHigher = GeomAbs_C2; break;
    case GeomAbs_C2: aHigher = GeomAbs_C3; break;
    case GeomAbs_C3:
    case GeomAbs_CN: aHigher = GeomAbs_CN; break;
    default: Standard_OutOfRange::Raise("");
  }

  const Standard_Integer nT = myCurve->NbIntervals(S);
  const Standard_Integer nU = mySurface->NbUIntervals(aHigher);
  const Standard_Integer nV = mySurface->NbVIntervals(aHigher);
  TColStd_Array1OfReal   CutPntsT(1, nT + 1), CutPntsU(1, nU + 1), CutPntsV(1, nV + 1);
  myCurve->Intervals(CutPntsT, S);
  mySurface->UIntervals(CutPntsU, aHigher);
  mySurface->VIntervals(CutPntsV, aHigher);

  TColStd_SequenceOfReal aBounds;
  for (Standard_Integer i = 1; i <= myNbCurves; ++i)
  {
    Standard_Real a, z;
    Bounds(i, a, z);
    aBounds.Append(a);
    aBounds.Append(z);
  }

  if (nT > 1)
  {
    TColStd_Array1OfReal CArr(1, nT - 1);
    // Takes the curve's interior cuts only; the ends of its range are added at the end of the
    // method.
    for (Standard_Integer i = 1; i < nT; ++i)
      CArr(i) = CutPntsT(i + 1);
    FuseInto(aBounds, CArr);
  }
  if (myNbCurves > 0)
  {
    FuseInto(aBounds, CutCrossings(*mySequence, CutPntsU, 2, myTolU, myTolV, myCurve, mySurface));
    // For v cuts the tolerances change places: the first belongs to the cut parameter, the second
    // to the one being solved for.
    FuseInto(aBounds, CutCrossings(*mySequence, CutPntsV, 3, myTolV, myTolU, myCurve, mySurface));
  }

  // The bounds run over the curve's range, with both of its ends.
  const Standard_Real       aFirst = FirstParameter(), aLast = LastParameter();
  std::vector<Standard_Real> aRes(1, aFirst);
  for (Standard_Integer i = 1; i <= aBounds.Length(); ++i)
  {
    const Standard_Real x = aBounds(i);
    // Keeps values strictly inside the range and strictly increasing. On a range from 0 to 1,
    // bounds 0, 0.3, 0.3 and 1 give 0, 0.3 and 1, hence two intervals. A gap between two parts
    // also forms an interval.
    if (x > aRes.back() + Precision::PConfusion() && x < aLast - Precision::PConfusion())
      aRes.push_back(x);
  }
  aRes.push_back(aLast);

  myIntervals = new TColStd_HArray1OfReal(1, static_cast<Standard_Integer>(aRes.size()));
  for (Standard_Integer i = 1; i <= myIntervals->Length(); ++i)
    myIntervals->SetValue(i, aRes[i - 1]);
}

// Works on a copy, so this object keeps its full curve. Load only swaps the handles in that copy
// and does not start a new projection.
Handle(Adaptor2d_HCurve2d) ProjLib_CompProjectedCurve::Trim(const Standard_Real First, const Standard_Real Last,
                                                            const Standard_Real Tol) const
{
  Handle(ProjLib_HCompProjectedCurve) aRes = new ProjLib_HCompProjectedCurve(*this);
  aRes->ChangeCurve2d().Load(mySurface);
  aRes->ChangeCurve2d().Load(myCurve->Trim(First, Last, Tol));
  return aRes;
}
