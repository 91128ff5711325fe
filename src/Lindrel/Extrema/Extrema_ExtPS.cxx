/*
 * Answers point-to-surface extremum queries for any surface type by handing each type to a
 * suitable solver and filtering what comes back. Initialize records the surface, a finite
 * parameter box and usable tolerances, and sets up the sampler for the types that need it. Perform
 * picks the solver by surface type and passes each result through TreatSolution, which shifts
 * periodic parameters and keeps the points inside the box. The queries read the two parallel lists
 * that it fills, so the order is Initialize, Perform, then queries. The surface is held by plain
 * pointer and must outlive the object's use of it.
 */
#include <Extrema_ExtPS.hxx>

#include <Adaptor3d_HSurfaceOfLinearExtrusion.hxx>
#include <Adaptor3d_HSurfaceOfRevolution.hxx>
#include <Adaptor3d_SurfaceOfLinearExtrusion.hxx>
#include <Adaptor3d_SurfaceOfRevolution.hxx>
#include <BndLib_FiniteData.hxx>
#include <ElCLib.hxx>
#include <GeomAbs_IsoType.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// True when the iso-line at Param (U = Param for GeomAbs_IsoU, varying V;
// V = Param for GeomAbs_IsoV, varying U) is degenerate: its derivative
// along the line stays within [TolMin, TolMax] at eleven samples over the
// surface's own range of the varying parameter.  A line over an infinite
// range counts as degenerate.
Standard_Boolean IsoLineIsDegenerate(const Adaptor3d_Surface& S, const Standard_Real Param,
                                     const GeomAbs_IsoType IsoType, const Standard_Real TolMin,
                                     const Standard_Real TolMax)
{
  const Standard_Boolean isU    = IsoType == GeomAbs_IsoU;
  const Standard_Real    aFirst = isU ? S.FirstVParameter() : S.FirstUParameter();
  const Standard_Real    aLast  = isU ? S.LastVParameter() : S.LastUParameter();
  // An infinite range cannot be sampled in steps, so this answer comes before any evaluation.
  // Callers that need a real collapse have to check the bounds themselves, as Initialize does with
  // isBounded.
  if (Precision::IsInfinite(aFirst) || Precision::IsInfinite(aLast))
    return Standard_True;

  const Standard_Real aStep = (aLast - aFirst) / 10.0;
  // A range this short would make any line look like a point, so it is not called degenerate.
  if (aStep < Precision::PConfusion())
    return Standard_False;

  Standard_Real aMax = 0.0;
  gp_Pnt        aP;
  gp_Vec        aDU, aDV;
  // Counted with an integer: far from 0 the step may not advance a real.
  for (Standard_Integer k = 0; k <= 10; ++k)
  {
    // The last sample uses the bound itself, so rounding can't push it past the end of the
    // surface.
    const Standard_Real T = k == 10 ? aLast : aFirst + k * aStep;
    if (isU)
      S.D1(Param, T, aP, aDU, aDV);
    else
      S.D1(T, Param, aP, aDU, aDV);
    aMax = std::max(aMax, isU ? aDV.Magnitude() : aDU.Magnitude());
  }
  // The largest derivative decides, so one sample that moves is enough to reject the line. With
  // limits of 0 and 1e-9, as used below, just the upper one has an effect.
  return !(aMax > TolMax) && !(aMax < TolMin);
}

// The finest parametric tolerance that the doubles resolve on [theMin,
// theMax]: a few units of the last place of its largest bound.  A smaller
// tolerance (0, or below 0) could never be met by the root finders.
Standard_Real finestTolerance(const Standard_Real theMin, const Standard_Real theMax) noexcept
{
  // For [0, 1000] this is about 3.6e-12. A bound of 1e10, which replaces an infinite one, raises
  // it to about 3.6e-5.
  return 16.0 * DBL_EPSILON * std::max(1.0, std::max(std::fabs(theMin), std::fabs(theMax)));
}

// Solvers step through and halve the range, which needs finite numbers. A value that is not a
// number passes unchanged and is caught separately in Initialize.
Standard_Real finiteLower(const Standard_Real theX) noexcept
{
  return Precision::IsNegativeInfinite(theX) ? -1.0e10 : theX;
}

Standard_Real finiteUpper(const Standard_Real theX) noexcept
{
  return Precision::IsPositiveInfinite(theX) ? 1.0e10 : theX;
}

// One parameter brought into the rectangle's period starting at theMin.
// Values within theTol outside either end of the period go to that end; a
// value just below the end of the period stands for one just below theMin
// and goes to theMin.
Standard_Real intoPeriod(const Standard_Real theX, const Standard_Real theMin, const Standard_Real thePeriod,
                         const Standard_Real theTol) noexcept
{
  const Standard_Real anUpper = theMin + thePeriod;
  // These tests have to come before the general reduction, which would send a value just below
  // theMin to the far end of the period. With theMin = 0, a period of 2 pi and a tolerance of
  // 0.01, -0.005 and 6.28 both give 0, 6.29 gives 2 pi, and 7 gives about 0.717.
  if (theMin - theTol < theX && theX < theMin)
    return theMin;
  if (anUpper - theTol < theX && theX < anUpper)
    return theMin;
  if (anUpper < theX && theX < anUpper + theTol)
    return anUpper;
  return ElCLib::InPeriod(theX, theMin, anUpper);
}
} // namespace

Extrema_ExtPS::Extrema_ExtPS()
    : mySurface(nullptr), myIsDone(Standard_False), myUMin(0.0), myUMax(0.0), myVMin(0.0), myVMax(0.0),
      myParTolU(0.0), myParTolV(0.0), myCornerSqDist11(0.0), myCornerSqDist12(0.0), myCornerSqDist21(0.0),
      myCornerSqDist22(0.0), myCornerPnt11(0.0, 0.0, 0.0), myCornerPnt12(0.0, 0.0, 0.0),
      myCornerPnt21(0.0, 0.0, 0.0), myCornerPnt22(0.0, 0.0, 0.0), mySurfaceType(GeomAbs_OtherSurface),
      myIsFinite(Standard_False)
{
}

Extrema_ExtPS::Extrema_ExtPS(const gp_Pnt& P, const Adaptor3d_Surface& S, const Standard_Real TolU,
                             const Standard_Real TolV, const Extrema_ExtFlag F, const Extrema_ExtAlgo A)
    : Extrema_ExtPS()
{
  // The flag and the algorithm go to the sampler first, so that they are in place when Initialize
  // and Perform use it.
  mySampler.SetFlag(F);
  mySampler.SetAlgo(A);
  Initialize(S, S.FirstUParameter(), S.LastUParameter(), S.FirstVParameter(), S.LastVParameter(), TolU, TolV);
  Perform(P);
}

Extrema_ExtPS::Extrema_ExtPS(const gp_Pnt& P, const Adaptor3d_Surface& S, const Standard_Real Uinf,
                             const Standard_Real Usup, const Standard_Real Vinf, const Standard_Real Vsup,
                             const Standard_Real TolU, const Standard_Real TolV, const Extrema_ExtFlag F,
                             const Extrema_ExtAlgo A)
    : Extrema_ExtPS()
{
  mySampler.SetFlag(F);
  mySampler.SetAlgo(A);
  Initialize(S, Uinf, Usup, Vinf, Vsup, TolU, TolV);
  Perform(P);
}

void Extrema_ExtPS::Initialize(const Adaptor3d_Surface& S, const Standard_Real Uinf, const Standard_Real Usup,
                               const Standard_Real Vinf, const Standard_Real Vsup, const Standard_Real TolU,
                               const Standard_Real TolV)
{
  mySurface     = &S;
  myUMin        = finiteLower(Uinf);
  myUMax        = finiteUpper(Usup);
  myVMin        = finiteLower(Vinf);
  myVMax        = finiteUpper(Vsup);
  // Computed from the bounds already made finite, so the order of these assignments matters. A
  // larger tolerance from the caller is kept as it is.
  myParTolU     = std::max(TolU, finestTolerance(myUMin, myUMax));
  myParTolV     = std::max(TolV, finestTolerance(myVMin, myVMax));
  mySurfaceType = S.GetType();
  // The arguments are tested as passed in. When one is not a number or the surface data is not
  // finite, Perform gives no result instead of running a solver on them.
  myIsFinite    = !std::isnan(Uinf) && !std::isnan(Usup) && !std::isnan(Vinf) && !std::isnan(Vsup)
               && !std::isnan(TolU) && !std::isnan(TolV) && BndLib_FiniteData::IsFinite(S);
  // Both solvers keep the surface and box they were built with; dropping them makes the next
  // Perform build new ones.
  myExtrusionSolver.Nullify();
  myRevolutionSolver.Nullify();
  if (!myIsFinite)
    return;

  // The sampling solver is prepared only for the surfaces that reach it:
  // the quadrics, extrusions and revolutions have their own solvers.
  switch (mySurfaceType)
  {
    case GeomAbs_Plane:
    case GeomAbs_Cylinder:
    case GeomAbs_Cone:
    case GeomAbs_Sphere:
    case GeomAbs_Torus:
    case GeomAbs_SurfaceOfRevolution:
    case GeomAbs_SurfaceOfExtrusion:
      break;
    default: {
      const Standard_Boolean isPoles =
        mySurfaceType == GeomAbs_BezierSurface || mySurfaceType == GeomAbs_BSplineSurface;
      Standard_Integer aNbU = isPoles ? 44 : 32;
      Standard_Integer aNbV = aNbU;
      // More samples across an iso-line that collapses to a point, unless
      // the middle iso-lines collapse too: the whole surface is then a
      // point, and more samples would only find it again.
      const Standard_Real    aTolMin = 0.0, aTolMax = 1.0e-9;
      // A collapsed line at either U bound asks for more samples in U, and likewise for V. A
      // B-spline patch closing to a pole at one V bound is sampled 44 by 300.
      const Standard_Boolean isUDegenerate = IsoLineIsDegenerate(S, myUMin, GeomAbs_IsoU, aTolMin, aTolMax)
                                          || IsoLineIsDegenerate(S, myUMax, GeomAbs_IsoU, aTolMin, aTolMax);
      const Standard_Boolean isVDegenerate = IsoLineIsDegenerate(S, myVMin, GeomAbs_IsoV, aTolMin, aTolMax)
                                          || IsoLineIsDegenerate(S, myVMax, GeomAbs_IsoV, aTolMin, aTolMax);
      // Lines over an infinite range count as degenerate, so without this condition an unbounded
      // surface could be taken for a single point and lose its extra samples.
      const Standard_Boolean isBounded =
        !Precision::IsInfinite(S.FirstUParameter()) && !Precision::IsInfinite(S.LastUParameter())
        && !Precision::IsInfinite(S.FirstVParameter()) && !Precision::IsInfinite(S.LastVParameter());
      const Standard_Boolean isPoint =
        (isUDegenerate || isVDegenerate) && isBounded
        && IsoLineIsDegenerate(S, 0.5 * (myUMin + myUMax), GeomAbs_IsoU, aTolMin, aTolMax)
        && IsoLineIsDegenerate(S, 0.5 * (myVMin + myVMax), GeomAbs_IsoV, aTolMin, aTolMax);
      if (isUDegenerate && !isPoint)
        aNbU = 300;
      if (isVDegenerate && !isPoint)
        aNbV = 300;
      mySampler.Initialize(S, aNbU, aNbV, myUMin, myUMax, myVMin, myVMax, myParTolU, myParTolV);
      break;
    }
  }
}

void Extrema_ExtPS::Perform(const gp_Pnt& P)
{
  if (mySurface == nullptr)
    StdFail_NotDone::Raise("");
  // Old results are cleared before any early return, so a rejected point leaves the object not
  // done rather than showing the previous answer.
  myIsDone = Standard_False;
  mySolutions.clear();
  mySolSqDist.clear();
  if (!myIsFinite || !BndLib_FiniteData::IsFinite(P))
    return;

  const Standard_Real aTol = Precision::Confusion();
  // The quadrics leave the switch and share the collecting loop after it; the other cases collect
  // their own results and return.
  switch (mySurfaceType)
  {
    case GeomAbs_Plane:
      myElementary.Perform(P, mySurface->Plane(), aTol);
      break;
    case GeomAbs_Cylinder:
      myElementary.Perform(P, mySurface->Cylinder(), aTol);
      break;
    case GeomAbs_Cone:
      myElementary.Perform(P, mySurface->Cone(), aTol);
      break;
    case GeomAbs_Sphere:
      myElementary.Perform(P, mySurface->Sphere(), aTol);
      break;
    case GeomAbs_Torus:
      myElementary.Perform(P, mySurface->Torus(), aTol);
      break;
    case GeomAbs_SurfaceOfRevolution: {
      // The solver is built at the first point and kept for later ones. Its constructor already
      // performs P, which is why Perform is called just in the other branch.
      if (myRevolutionSolver.IsNull())
      {
        const Adaptor3d_SurfaceOfRevolution          aRev(mySurface->BasisCurve(), mySurface->AxeOfRevolution());
        const Handle(Adaptor3d_HSurfaceOfRevolution) aHRev = new Adaptor3d_HSurfaceOfRevolution(aRev);
        myRevolutionSolver =
          new Extrema_ExtPRevS(P, aHRev, myUMin, myUMax, myVMin, myVMax, myParTolU, myParTolV);
      }
      else
        myRevolutionSolver->Perform(P);
      myIsDone = myRevolutionSolver->IsDone();
      if (myIsDone)
      {
        const Standard_Integer aNb = myRevolutionSolver->NbExt();
        // The closed form of this solver does not bring U into the range; TreatSolution does so
        // here.
        for (Standard_Integer i = 1; i <= aNb; ++i)
          TreatSolution(myRevolutionSolver->Point(i), myRevolutionSolver->SquareDistance(i));
      }
      return;
    }
    case GeomAbs_SurfaceOfExtrusion: {
      // Kept between points in the same way as the revolution solver, until Initialize drops it.
      if (myExtrusionSolver.IsNull())
      {
        const Adaptor3d_SurfaceOfLinearExtrusion          anExt(mySurface->BasisCurve(), mySurface->Direction());
        const Handle(Adaptor3d_HSurfaceOfLinearExtrusion) aHExt = new Adaptor3d_HSurfaceOfLinearExtrusion(anExt);
        myExtrusionSolver =
          new Extrema_ExtPExtS(P, aHExt, myUMin, myUMax, myVMin, myVMax, myParTolU, myParTolV);
      }
      else
        myExtrusionSolver->Perform(P);
      myIsDone = myExtrusionSolver->IsDone();
      if (myIsDone)
      {
        const Standard_Integer aNb = myExtrusionSolver->NbExt();
        for (Standard_Integer i = 1; i <= aNb; ++i)
          TreatSolution(myExtrusionSolver->Point(i), myExtrusionSolver->SquareDistance(i));
      }
      return;
    }
    default: {
      mySampler.Perform(P);
      myIsDone = mySampler.IsDone();
      if (myIsDone)
      {
        const Standard_Integer aNb = mySampler.NbExt();
        for (Standard_Integer i = 1; i <= aNb; ++i)
          TreatSolution(mySampler.Point(i), mySampler.SquareDistance(i));
      }
      return;
    }
  }

  myIsDone = myElementary.IsDone();
  if (myIsDone)
  {
    const Standard_Integer aNb = myElementary.NbExt();
    for (Standard_Integer i = 1; i <= aNb; ++i)
      TreatSolution(myElementary.Point(i), myElementary.SquareDistance(i));
  }
}

void Extrema_ExtPS::TreatSolution(const Extrema_POnSurf& PS, const Standard_Real Val)
{
  Standard_Real U = 0.0, V = 0.0;
  PS.Parameters(U, V);
  // The period is laid from the lower bound of the box, not from 0, so that a solution found one
  // turn away can still fall inside.
  if (mySurface->IsUPeriodic())
    U = intoPeriod(U, myUMin, mySurface->UPeriod(), myParTolU);
  if (mySurface->IsVPeriodic())
    V = intoPeriod(V, myVMin, mySurface->VPeriod(), myParTolV);

  // A parameter outside the box by no more than the tolerance is accepted and stored as it stands,
  // not moved to the bound. Results are not compared with earlier ones here.
  if (myUMin - U <= myParTolU && U - myUMax <= myParTolU && myVMin - V <= myParTolV && V - myVMax <= myParTolV)
  {
    // The point itself is kept, since a shift by whole periods does not move it. Both lists grow
    // together, so one index serves for both.
    mySolutions.emplace_back(U, V, PS.Pnt());
    mySolSqDist.push_back(Val);
  }
}

Standard_Integer Extrema_ExtPS::NbExt() const
{
  // Zero is a valid answer after a finished search; a search that did not finish raises instead.
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  return static_cast<Standard_Integer>(mySolutions.size());
}

Standard_Real Extrema_ExtPS::SquareDistance(const Standard_Integer N) const
{
  // An N below 1 raises Standard_OutOfRange even before a search. A larger one goes through NbExt
  // first, which raises StdFail_NotDone when there is no result.
  if (N < 1 || N > NbExt())
    Standard_OutOfRange::Raise("");
  return mySolSqDist[N - 1];
}

// The reference points into the stored list, so it must not be used after the next Perform, which
// clears that list.
const Extrema_POnSurf& Extrema_ExtPS::Point(const Standard_Integer N) const
{
  if (N < 1 || N > NbExt())
    Standard_OutOfRange::Raise("");
  return mySolutions[N - 1];
}

void Extrema_ExtPS::TrimmedSquareDistances(Standard_Real& dUfVf, Standard_Real& dUfVl, Standard_Real& dUlVf,
                                           Standard_Real& dUlVl, gp_Pnt& PUfVf, gp_Pnt& PUfVl, gp_Pnt& PUlVf,
                                           gp_Pnt& PUlVl) const
{
  dUfVf = myCornerSqDist11;
  dUfVl = myCornerSqDist12;
  dUlVf = myCornerSqDist21;
  dUlVl = myCornerSqDist22;
  PUfVf = myCornerPnt11;
  PUfVl = myCornerPnt12;
  PUlVf = myCornerPnt21;
  PUlVl = myCornerPnt22;
}

void Extrema_ExtPS::SetFlag(const Extrema_ExtFlag F)
{
  // Just the sampler receives this; for quadrics, extrusions and revolutions Perform uses solvers
  // that are not given the flag.
  mySampler.SetFlag(F);
}

void Extrema_ExtPS::SetAlgo(const Extrema_ExtAlgo A)
{
  // Reaches the sampler alone, like the flag.
  mySampler.SetAlgo(A);
}
