/*
 * Finds where a curve comes nearest to a surface by narrowing down from coarse to fine. Initialize
 * stores the surface, its bounds and a grid of surface points; Perform measures curve samples
 * against that grid, gives the closest pairs to a particle swarm as starting points, and passes
 * the swarm's best point to a root solver working on myFunc. The accessors read their answers from
 * myFunc, behind the myIsDone flag. Initialize has to run before Perform, which relies on the
 * grid, the bounds and the counts it left. One grid can serve several curves in turn.
 */
#include <Extrema_GenExtCS.hxx>

#include <Adaptor3d_Curve.hxx>
#include <Adaptor3d_Surface.hxx>
#include <Extrema_GlobOptFuncCS.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_PSO.hxx>
#include <math_PSOParticlesPool.hxx>
#include <math_Vector.hxx>

#include <climits>
#include <cmath>

namespace
{
const Standard_Integer THE_NB_PARTICLES = 32;
// Caps both the swarm and the root solver that follows it.
const Standard_Integer THE_NB_ITERATIONS = 100;
// Infinite surface bounds are searched on this stretch.
const Standard_Real THE_SURF_LIMIT = 1.0e10;

// The members keep the bounds as given, so Initialize and Perform each apply this replacement.
// They must agree, or the grid nodes would be paired with the wrong parameters.
Standard_Real workingLower(const Standard_Real theBound)
{
  return Precision::IsInfinite(theBound) ? -THE_SURF_LIMIT : theBound;
}

Standard_Real workingUpper(const Standard_Real theBound)
{
  return Precision::IsInfinite(theBound) ? THE_SURF_LIMIT : theBound;
}
} // namespace

Extrema_GenExtCS::Extrema_GenExtCS()
    : myIsDone(Standard_False),
      myTMin(0.0),
      myTMax(0.0),
      myUMin(0.0),
      myUMax(0.0),
      myVMin(0.0),
      myVMax(0.0),
      myNbT(0),
      myNbU(0),
      myNbV(0),
      myCurveTol(0.0),
      mySurfTol(0.0),
      mySurface(nullptr)
{
}

Extrema_GenExtCS::Extrema_GenExtCS(const Adaptor3d_Curve& C, const Adaptor3d_Surface& S,
                                   const Standard_Integer NbT, const Standard_Integer NbU,
                                   const Standard_Integer NbV, const Standard_Real Tol1, const Standard_Real Tol2)
    : Extrema_GenExtCS()
{
  // The surface comes first: Perform raises StdFail_NotDone while mySurface is null.
  Initialize(S, NbU, NbV, Tol2);
  Perform(C, NbT, Tol1);
}

Extrema_GenExtCS::Extrema_GenExtCS(const Adaptor3d_Curve& C, const Adaptor3d_Surface& S,
                                   const Standard_Integer NbT, const Standard_Integer NbU,
                                   const Standard_Integer NbV, const Standard_Real tmin, const Standard_Real tsup,
                                   const Standard_Real Umin, const Standard_Real Usup, const Standard_Real Vmin,
                                   const Standard_Real Vsup, const Standard_Real Tol1, const Standard_Real Tol2)
    : Extrema_GenExtCS()
{
  Initialize(S, NbU, NbV, Umin, Usup, Vmin, Vsup, Tol2);
  Perform(C, NbT, tmin, tsup, Tol1);
}

void Extrema_GenExtCS::Initialize(const Adaptor3d_Surface& S, const Standard_Integer NbU,
                                  const Standard_Integer NbV, const Standard_Real Tol2)
{
  Initialize(S, NbU, NbV, S.FirstUParameter(), S.LastUParameter(), S.FirstVParameter(), S.LastVParameter(),
             Tol2);
}

void Extrema_GenExtCS::Initialize(const Adaptor3d_Surface& S, const Standard_Integer NbU,
                                  const Standard_Integer NbV, const Standard_Real Umin, const Standard_Real Usup,
                                  const Standard_Real Vmin, const Standard_Real Vsup, const Standard_Real Tol2)
{
  mySurface = &S;
  myNbU     = NbU;
  myNbV     = NbV;
  myUMin    = Umin;
  myUMax    = Usup;
  myVMin    = Vmin;
  myVMax    = Vsup;
  mySurfTol = Tol2;

  const Standard_Real aUMin = workingLower(myUMin), aUMax = workingUpper(myUMax);
  const Standard_Real aVMin = workingLower(myVMin), aVMax = workingUpper(myVMax);
  // The grid stays one ten-thousandth of the range inside each bound. For U in [0, 10] with NbU =
  // 4, dU is 0.001, the step is 2.4995 and the nodes lie at 0.001, 2.5005, 5, 7.4995 and 9.999.
  // Perform rebuilds these parameters with the same formula instead of storing them, so a change
  // here must be made there too.
  const Standard_Real dU = (aUMax - aUMin) / 10000.0, dV = (aVMax - aVMin) / 10000.0;
  const Standard_Real U0 = aUMin + dU, U1 = aUMax - dU;
  const Standard_Real V0 = aVMin + dV, V1 = aVMax - dV;
  const Standard_Real aStepU = (U1 - U0) / myNbU, aStepV = (V1 - V0) / myNbV;

  // The array is reused only when its size fits and no other handle shares it. A copy of this
  // object holds the same array, and refilling it in place would change the copy's grid as well.
  if (mySurfPnts.IsNull() || mySurfPnts->UpperRow() != myNbU || mySurfPnts->UpperCol() != myNbV
      || mySurfPnts->GetRefCount() > 1)
    mySurfPnts = new TColgp_HArray2OfPnt(0, myNbU, 0, myNbV);
  TColgp_Array2OfPnt& aGrid = mySurfPnts->ChangeArray2();
  Standard_Real       u     = U0;
  for (Standard_Integer i = 0; i <= myNbU; ++i, u += aStepU)
  {
    Standard_Real v = V0;
    for (Standard_Integer j = 0; j <= myNbV; ++j, v += aStepV)
      aGrid(i, j) = S.Value(u, v);
  }
}

void Extrema_GenExtCS::Perform(const Adaptor3d_Curve& C, const Standard_Integer NbT, const Standard_Real Tol1)
{
  Perform(C, NbT, C.FirstParameter(), C.LastParameter(), Tol1);
}

void Extrema_GenExtCS::Perform(const Adaptor3d_Curve& C, const Standard_Integer NbT, const Standard_Real tmin,
                               const Standard_Real tsup, const Standard_Real Tol1)
{
  if (mySurface == nullptr)
    StdFail_NotDone::Raise("");
  // Cleared before any evaluation, so an exception on the way leaves the object not done.
  myIsDone = Standard_False;
  myFunc.Initialize(C, *mySurface);
  myTMin     = tmin;
  myTMax     = tsup;
  myCurveTol = Tol1;
  myNbT      = NbT;

  // The unknowns are ordered t, u, v throughout: from 1 in these vectors, from 0 in A, B and the
  // particle positions.
  math_Vector aTol(1, 3), aLow(1, 3), anUpp(1, 3);
  aTol(1)  = myCurveTol;
  aTol(2)  = mySurfTol;
  aTol(3)  = mySurfTol;
  aLow(1)  = myTMin;
  aLow(2)  = workingLower(myUMin);
  aLow(3)  = workingLower(myVMin);
  anUpp(1) = myTMax;
  anUpp(2) = workingUpper(myUMax);
  anUpp(3) = workingUpper(myVMax);

  // The sampled box, a little inside the search box.
  Standard_Real A[3], B[3];
  for (Standard_Integer k = 0; k < 3; ++k)
  {
    const Standard_Real aMargin = (anUpp(k + 1) - aLow(k + 1)) / 10000.0;
    A[k]                        = aLow(k + 1) + aMargin;
    B[k]                        = anUpp(k + 1) - aMargin;
  }
  Standard_Real       sT = (B[0] - A[0]) / myNbT;
  const Standard_Real sU = (B[1] - A[1]) / myNbU;
  const Standard_Real sV = (B[2] - A[2]) / myNbV;

  // A curve step much longer than the finer surface step gets more samples.
  const Standard_Real cLen   = sT / C.Resolution(1.0);
  // Resolution(1.0) gives the parameter step for a unit length in space, so dividing a step by it
  // estimates that step's length.
  const Standard_Real sLen   = std::fmin(sU / mySurface->UResolution(1.0), sV / mySurface->VResolution(1.0));
  const Standard_Real maxLen = 5.0 * std::fmin(cLen, sLen);
  // Holds only when the curve step is over five times the finer surface step. With 10 curve steps
  // of length 10 and a surface step of length 1, maxLen is 5 and the count becomes 10 * 10 / 5 =
  // 20.
  if (maxLen > 2.220446049250313e-16 && cLen > maxLen)
  {
    const Standard_Real aNb = std::trunc(myNbT * cLen / maxLen);
    if (!std::isnan(aNb))
    {
      // Clamped before the cast, because converting a double outside the int range is undefined.
      // The count used is at most 50, which bounds the cost of the triple loop below.
      const Standard_Integer aCount =
        aNb >= static_cast<Standard_Real>(INT_MAX)
          ? INT_MAX
          : (aNb <= static_cast<Standard_Real>(INT_MIN) ? INT_MIN : static_cast<Standard_Integer>(aNb));
      myNbT = aCount < 50 ? aCount : 50;
      // The step must follow the new count, so that the last sample still falls at B[0].
      sT    = (B[0] - A[0]) / myNbT;
    }
  }

  myCurvePnts.resize(static_cast<std::size_t>(myNbT) + 1);
  {
    Standard_Real t = A[0];
    for (Standard_Integer k = 0; k <= myNbT; ++k, t += sT)
      myCurvePnts[static_cast<std::size_t>(k)] = C.Value(t);
  }

  // The swarm starts from the nearest pairs of samples.
  math_PSOParticlesPool     aPool(THE_NB_PARTICLES, 3);
  math_PSOParticle*         aWorst = aPool.GetWorstParticle();
  const TColgp_Array2OfPnt& aGrid  = mySurfPnts->Array2();
  Standard_Real             u      = A[1];
  // u, v and t advance by the same additions as when the points were sampled, so each triple names
  // the parameters of the pair being measured.
  for (Standard_Integer i = 0; i <= myNbU; ++i, u += sU)
  {
    Standard_Real v = A[2];
    for (Standard_Integer j = 0; j <= myNbV; ++j, v += sV)
    {
      const gp_Pnt& aNode = aGrid(i, j);
      Standard_Real t     = A[0];
      for (Standard_Integer k = 0; k <= myNbT; ++k, t += sT)
      {
        const Standard_Real d = myCurvePnts[static_cast<std::size_t>(k)].SquareDistance(aNode);
        // Replacing the worst particle each time keeps the nearest pairs met so far. The worst
        // must be fetched again after a replacement, or the next hit could overwrite a better
        // pair. With one step in each direction there are only 2 * 2 * 2 = 8 pairs, so at least 24
        // particles keep the state the pool gave them.
        if (d < aWorst->Distance)
        {
          aWorst->Position[0] = aWorst->BestPosition[0] = t;
          aWorst->Position[1] = aWorst->BestPosition[1] = u;
          aWorst->Position[2] = aWorst->BestPosition[2] = v;
          aWorst->Distance = aWorst->BestDistance = d;
          aWorst                                  = aPool.GetWorstParticle();
        }
      }
    }
  }

  Extrema_GlobOptFuncCS aFunc(&C, mySurface);
  math_Vector           aSteps(1, 3), aBest(1, 3);
  aSteps(1) = sT;
  aSteps(2) = sU;
  aSteps(3) = sV;
  math_PSO      aPSO(aFunc, aLow, anUpp, aSteps, THE_NB_PARTICLES, THE_NB_ITERATIONS);
  Standard_Real aBestValue = 0.0;
  aPSO.Perform(aPool, THE_NB_PARTICLES, aBestValue, aBest, THE_NB_ITERATIONS);

  math_FunctionSetRoot aSolver(myFunc, aTol, THE_NB_ITERATIONS);
  // The solver gets the full box, not the slightly smaller sampled one, so it can reach a solution
  // lying in the margins.
  aSolver.Perform(myFunc, aBest, aLow, anUpp, Standard_False);

  // Set whatever the solver's outcome: done means that the search ran, and NbExt tells whether a
  // point was found.
  myIsDone = Standard_True;
}

void Extrema_GenExtCS::checkDone() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
}

Standard_Integer Extrema_GenExtCS::NbExt() const
{
  checkDone();
  return myFunc.NbExt();
}

Standard_Real Extrema_GenExtCS::SquareDistance(const Standard_Integer N) const
{
  checkDone();
  return myFunc.SquareDistance(N);
}

// The reference comes from myFunc, which the next Perform initialises again; copy the point to
// keep it longer.
const Extrema_POnCurv& Extrema_GenExtCS::PointOnCurve(const Standard_Integer N) const
{
  checkDone();
  return myFunc.PointOnCurve(N);
}

const Extrema_POnSurf& Extrema_GenExtCS::PointOnSurface(const Standard_Integer N) const
{
  checkDone();
  return myFunc.PointOnSurface(N);
}
