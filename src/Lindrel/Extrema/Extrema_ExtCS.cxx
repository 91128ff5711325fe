/*
 * Finds the extrema of distance between a curve and a surface by sending the pair, according to
 * the two types, to a closed form or to a sampling search. Initialize has to come before Perform:
 * it records the surface and its bounds, which the searches and the filter read afterwards.
 * Whatever the route, candidate pairs end up in AddSolution, which fills three sequences in step,
 * so that index N means the same pair in all of them. The sampler, the projector and the box
 * depend on the surface alone, and ready flags let them serve several curves until the next
 * Initialize.
 */
#include <Extrema_ExtCS.hxx>

#include <Adaptor3d_Curve.hxx>
#include <Adaptor3d_Surface.hxx>
#include <BndLib_AddSurface.hxx>
#include <BndLib_FiniteData.hxx>
#include <Bnd_Box.hxx>
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <Extrema_CandidateFilter.hxx>
#include <Extrema_ResultChecks.hxx>
#include <StdFail_NotDone.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <cfloat>
#include <cmath>

namespace
{
// Sample counts of the sampling search.
const Standard_Integer THE_NB_SAMPLES        = 10;
// A floor for circles: generalSearch raises the usual 10 curve samples to 13.
const Standard_Integer THE_NB_CIRCLE_SAMPLES = 13;
// The stretch of a hyperbola that is searched.
const Standard_Real THE_HYPERBOLA_LIMIT = 20.0;
// The stretch of a line searched against a surface with an unbounded box.
const Standard_Real THE_LINE_LIMIT = 1.0e50;
} // namespace

// The null surface pointer is what Perform tests to detect that Initialize has not run.
Extrema_ExtCS::Extrema_ExtCS()
    : mySurface(nullptr),
      myIsDone(Standard_False),
      myIsParallel(Standard_False),
      myUMin(0.0),
      myUMax(0.0),
      myVMin(0.0),
      myVMax(0.0),
      myCurveTol(0.0),
      mySurfTol(0.0),
      myTMin(0.0),
      myTMax(0.0),
      mySurfaceType(GeomAbs_OtherSurface),
      mySamplerReady(Standard_False),
      myProjectorReady(Standard_False),
      myBox{0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
      myBoxReady(Standard_False),
      mySurfaceFinite(Standard_False)
{
}

Extrema_ExtCS::Extrema_ExtCS(const Adaptor3d_Curve& C, const Adaptor3d_Surface& S, const Standard_Real TolC,
                             const Standard_Real TolS)
    : Extrema_ExtCS()
{
  Initialize(S, S.FirstUParameter(), S.LastUParameter(), S.FirstVParameter(), S.LastVParameter(), TolC, TolS);
  Perform(C, C.FirstParameter(), C.LastParameter());
}

Extrema_ExtCS::Extrema_ExtCS(const Adaptor3d_Curve& C, const Adaptor3d_Surface& S, const Standard_Real UCinf,
                             const Standard_Real UCsup, const Standard_Real Uinf, const Standard_Real Usup,
                             const Standard_Real Vinf, const Standard_Real Vsup, const Standard_Real TolC,
                             const Standard_Real TolS)
    : Extrema_ExtCS()
{
  Initialize(S, Uinf, Usup, Vinf, Vsup, TolC, TolS);
  Perform(C, UCinf, UCsup);
}

// Stores the address of S and drops the three ready flags, since a sampler, projector or box built
// for the previous surface or bounds would give results for the wrong patch.
void Extrema_ExtCS::Initialize(const Adaptor3d_Surface& S, const Standard_Real Uinf, const Standard_Real Usup,
                               const Standard_Real Vinf, const Standard_Real Vsup, const Standard_Real TolC,
                               const Standard_Real TolS)
{
  mySurface        = &S;
  myIsParallel     = Standard_False;
  myUMin           = Uinf;
  myUMax           = Usup;
  myVMin           = Vinf;
  myVMax           = Vsup;
  myCurveTol       = TolC;
  mySurfTol        = TolS;
  mySurfaceType    = S.GetType();
  mySamplerReady   = Standard_False;
  myProjectorReady = Standard_False;
  myBoxReady       = Standard_False;
  // The surface is checked once here, and Perform reads the flag for each curve. Infinite bounds
  // pass; among the bounds and tolerances it is NaN that is refused.
  mySurfaceFinite  = !std::isnan(Uinf) && !std::isnan(Usup) && !std::isnan(Vinf) && !std::isnan(Vsup)
                    && !std::isnan(TolC) && !std::isnan(TolS) && BndLib_FiniteData::IsFinite(S);
}

void Extrema_ExtCS::Perform(const Adaptor3d_Curve& C, const Standard_Real Uinf, const Standard_Real Usup)
{
  if (mySurface == nullptr)
    StdFail_NotDone::Raise("");
  myTMin = Uinf;
  myTMax = Usup;
  // The three sequences are emptied together, because a leftover entry in one would shift its
  // indexes against the others.
  mySurfSolutions.Clear();
  myCurveSolutions.Clear();
  myResultSqDist.Clear();
  myIsDone     = Standard_False;
  myIsParallel = Standard_False;
  // The done flag was lowered just above, so this return reports a failure and leaves the result
  // lists empty.
  if (!mySurfaceFinite || std::isnan(Uinf) || std::isnan(Usup) || !BndLib_FiniteData::IsFinite(C))
    return;
  const Standard_Integer NbT = THE_NB_SAMPLES;

  switch (C.GetType())
  {
    case GeomAbs_Line:
      switch (mySurfaceType)
      {
        case GeomAbs_Plane:
          myElementary.Perform(C.Line(), mySurface->Plane());
          // The closed form serves a plane only when the line runs parallel to it: a line at
          // height 3 above the plane gives the single squared distance 9. A line that meets the
          // plane, or a closed form that failed, goes to the search.
          if (myElementary.IsDone() && myElementary.IsParallel())
            collect(C);
          else
            lineSearch(C, NbT);
          return;
        case GeomAbs_Cylinder:
          myElementary.Perform(C.Line(), mySurface->Cylinder());
          collect(C);
          return;
        case GeomAbs_Sphere:
          myElementary.Perform(C.Line(), mySurface->Sphere());
          collect(C);
          return;
        default:
          lineSearch(C, NbT);
          return;
      }
    case GeomAbs_Circle:
      switch (mySurfaceType)
      {
        case GeomAbs_Cylinder:
          myElementary.Perform(C.Circle(), mySurface->Cylinder());
          collect(C);
          return;
        case GeomAbs_Plane:
          myElementary.Perform(C.Circle(), mySurface->Plane());
          collect(C);
          return;
        default:
          // A circle against a sphere also arrives here, unlike a line against a sphere.
          generalSearch(C, NbT);
          return;
      }
    case GeomAbs_Hyperbola:
      if (mySurfaceType == GeomAbs_Plane)
      {
        myElementary.Perform(C.Hyperbola(), mySurface->Plane());
        collect(C);
      }
      else
        generalSearch(C, NbT);
      return;
    default:
      generalSearch(C, NbT);
      return;
  }
}

// Takes over the outcome of the closed form. If that failed, the object stays not done; there is
// no fallback to the sampling search.
void Extrema_ExtCS::collect(const Adaptor3d_Curve& C)
{
  myIsDone = myElementary.IsDone();
  if (!myIsDone)
    return;
  myIsParallel = myElementary.IsParallel();
  if (myIsParallel)
  {
    // One distance is stored without any point. NbExt counts curve points and so gives 0, while
    // SquareDistance(1) still answers.
    myResultSqDist.Append(myElementary.SquareDistance(1));
    return;
  }
  const Standard_Integer n = myElementary.NbExt();
  Extrema_POnCurv        PC;
  Extrema_POnSurf        PS;
  for (Standard_Integer i = 1; i <= n; ++i)
  {
    myElementary.Points(i, PC, PS);
    Standard_Real U = 0.0, V = 0.0;
    PS.Parameters(U, V);
    AddSolution(C, PC.Parameter(), U, V, PC.Value(), PS.Value(), myElementary.SquareDistance(i));
  }

  // Against a plane, a curve whose extrema all lie outside its bounds gets
  // its end points instead.
  if (myResultSqDist.Length() == 0 && n > 0 && mySurfaceType == GeomAbs_Plane)
  {
    // The condition n > 0 restricts this to closed forms that found extrema which the filter then
    // dropped; with no extremum at all the result stays empty. For example, a hyperbola with its
    // one extremum at parameter 0, searched on [1, 2], gets candidates at 1 and 2.
    const gp_Pln aPlane = mySurface->Plane();
    for (const Standard_Real t : {myTMin, myTMax})
    {
      if (Precision::IsInfinite(t))
        continue;
      const gp_Pnt  aPC = C.Value(t);
      Standard_Real U = 0.0, V = 0.0;
      // Taking the plane parameters of the point and evaluating them again gives the foot of its
      // perpendicular on the plane.
      ElSLib::PlaneParameters(aPlane.Position(), aPC, U, V);
      const gp_Pnt aPS = ElSLib::PlaneValue(U, V, aPlane.Position());
      // The end points pass the same filter, so one whose foot lies outside the surface bounds is
      // still dropped.
      AddSolution(C, t, U, V, aPC, aPS, aPC.SquareDistance(aPS));
    }
  }
}

// A range with two finite bounds is searched as it stands. If either bound is infinite, both are
// clipped to the stretch facing the surface's box.
void Extrema_ExtCS::lineSearch(const Adaptor3d_Curve& C, const Standard_Integer NbT)
{
  Standard_Real t0 = myTMin, t1 = myTMax;
  if (Precision::IsInfinite(t0) || Precision::IsInfinite(t1))
  {
    // Only the stretch of the line whose points project into the box of the
    // surface can come near it.
    if (!myBoxReady)
    {
      Bnd_Box aBox;
      BndLib_AddSurface::Add(*mySurface, myUMin, myUMax, myVMin, myVMax, Precision::Confusion(), aBox);
      aBox.Get(myBox[0], myBox[1], myBox[2], myBox[3], myBox[4], myBox[5]);
      myBoxReady = Standard_True;
    }
    // One infinite face is enough to make the corners useless for cutting, and the line is then
    // limited to the fixed stretch instead.
    Standard_Boolean isOpen = Standard_False;
    for (const Standard_Real x : myBox)
      isOpen = isOpen || Precision::IsInfinite(x);
    Standard_Real tmin = -THE_LINE_LIMIT, tmax = THE_LINE_LIMIT;
    if (!isOpen)
    {
      const gp_Lin aLine = C.Line();
      // The interval starts inverted, so the first corner sets both ends.
      tmin               = Precision::Infinite();
      tmax               = -Precision::Infinite();
      for (Standard_Integer k = 0; k < 8; ++k)
      {
        // The three bits of k select the minimum or maximum on x, y and z: k = 5 gives xmax, ymin,
        // zmax. The parameter of a projection on a line varies linearly with the point, so its
        // extremes over the box lie at corners.
        const gp_Pnt aCorner(myBox[(k & 1) ? 3 : 0], myBox[(k & 2) ? 4 : 1], myBox[(k & 4) ? 5 : 2]);
        const Standard_Real t = ElCLib::Parameter(aLine, aCorner);
        tmin                  = std::fmin(tmin, t);
        tmax                  = std::fmax(tmax, t);
      }
    }
    // The intersection can be empty: a request from 10 to infinity against the stretch [0, 2]
    // gives t0 = 10 and t1 = 2, which sample accepts as done with no result.
    t0 = std::fmax(t0, tmin);
    t1 = std::fmin(t1, tmax);
  }
  sample(C, NbT, t0, t1);
}

// Limits a hyperbola's range before sampling, because its coordinates grow exponentially with the
// parameter: at 20 they are already about 2.4e8 times the radii.
void Extrema_ExtCS::generalSearch(const Adaptor3d_Curve& C, Standard_Integer NbT)
{
  Standard_Real t0 = myTMin, t1 = myTMax;
  const GeomAbs_CurveType aType = C.GetType();
  if (aType == GeomAbs_Hyperbola)
  {
    t0 = std::fmax(-THE_HYPERBOLA_LIMIT, t0);
    t1 = std::fmin(THE_HYPERBOLA_LIMIT, t1);
  }
  else if (aType == GeomAbs_Circle && NbT < THE_NB_CIRCLE_SAMPLES)
    NbT = THE_NB_CIRCLE_SAMPLES;
  sample(C, NbT, t0, t1);
  // Breaks are added only after a successful search, since they extend its list of results.
  if (myIsDone)
    addBreaks(C);
}

void Extrema_ExtCS::sample(const Adaptor3d_Curve& C, const Standard_Integer NbT, const Standard_Real t0,
                           const Standard_Real t1)
{
  if (t0 > t1)
  {
    // The requested stretch lies outside the part that is searched: it has
    // no extremum there.
    myIsDone = Standard_True;
    return;
  }
  if (!mySamplerReady)
  {
    // The surface grid is set up once with fixed counts, whereas the number of curve samples and
    // the curve range are given anew at each call below.
    mySampler.Initialize(*mySurface, THE_NB_SAMPLES, THE_NB_SAMPLES, myUMin, myUMax, myVMin, myVMax, mySurfTol);
    mySamplerReady = Standard_True;
  }
  mySampler.Perform(C, NbT, t0, t1, myCurveTol);
  myIsDone = mySampler.IsDone();
  if (!myIsDone)
    return;
  const Standard_Integer aNb = mySampler.NbExt();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Extrema_POnCurv& PC = mySampler.PointOnCurve(i);
    const Extrema_POnSurf& PS = mySampler.PointOnSurface(i);
    Standard_Real          U = 0.0, V = 0.0;
    PS.Parameters(U, V);
    AddSolution(C, PC.Parameter(), U, V, PC.Value(), PS.Value(), mySampler.SquareDistance(i));
  }
}

// Projects the points where the curve loses C1 continuity, since the distance can have an extremum
// there without its derivative vanishing. NbSol remembers where the search results end, so that
// the pruning below leaves them alone.
void Extrema_ExtCS::addBreaks(const Adaptor3d_Curve& C)
{
  const Standard_Integer k = C.NbIntervals(GeomAbs_C1);
  if (k < 2)
    return;
  const Standard_Integer NbSol = myResultSqDist.Length();
  TColStd_Array1OfReal   aBreaks(1, k + 1);
  C.Intervals(aBreaks, GeomAbs_C1);
  const Standard_Boolean isPeriodic = C.IsPeriodic();
  // The array holds k + 1 bounds, the first and last being the ends of the curve. With k = 3 the
  // loop projects breaks 2 and 3.
  for (Standard_Integer i = 2; i <= k; ++i)
  {
    const Standard_Real t = aBreaks(i);
    // On a periodic curve a break outside the range is kept for now, because AddSolution may shift
    // it inside by a period.
    if (!isPeriodic && (t < myTMin - myCurveTol || t > myTMax + myCurveTol))
      continue; // the filter would drop it
    if (!myProjectorReady)
    {
      myProjector.Initialize(*mySurface, myUMin, myUMax, myVMin, myVMax, mySurfTol, mySurfTol);
      myProjectorReady = Standard_True;
    }
    const gp_Pnt P = C.Value(t);
    myProjector.Perform(P);
    if (!myProjector.IsDone())
      continue;
    Standard_Integer aNearest = 0;
    Standard_Real    aMinDist = DBL_MAX;
    const Standard_Integer aNbExt = myProjector.NbExt();
    for (Standard_Integer j = 1; j <= aNbExt; ++j)
    {
      const Standard_Real d = myProjector.SquareDistance(j);
      if (d < aMinDist)
      {
        aMinDist = d;
        aNearest = j;
      }
    }
    // A projection that is done but found no point contributes nothing.
    if (aNearest == 0)
      continue;
    const Extrema_POnSurf& PS = myProjector.Point(aNearest);
    Standard_Real          U = 0.0, V = 0.0;
    PS.Parameters(U, V);
    AddSolution(C, t, U, V, P, PS.Value(), aMinDist);
  }

  // More than two break candidates: only the nearest and the farthest stay.
  const Standard_Integer aLength = myResultSqDist.Length();
  if (aLength <= NbSol + 2)
    return;
  // Starting from opposite ends keeps the two indexes different even when all distances are equal.
  // With NbSol = 3 and break distances 4, 1, 9, 2 at indexes 4 to 7, aMin ends at 5 and aMax at 6.
  Standard_Integer aMin = NbSol + 1, aMax = aLength;
  for (Standard_Integer i = NbSol + 1; i <= aLength; ++i)
  {
    if (myResultSqDist.Value(i) < myResultSqDist.Value(aMin))
      aMin = i;
    if (myResultSqDist.Value(i) > myResultSqDist.Value(aMax))
      aMax = i;
  }
  const Standard_Real   aSqMin = myResultSqDist.Value(aMin), aSqMax = myResultSqDist.Value(aMax);
  // The chosen pairs are copied by value before Remove destroys the entries they come from.
  const Extrema_POnCurv aCMin = myCurveSolutions.Value(aMin), aCMax = myCurveSolutions.Value(aMax);
  const Extrema_POnSurf aSMin = mySurfSolutions.Value(aMin), aSMax = mySurfSolutions.Value(aMax);
  myResultSqDist.Remove(NbSol + 1, aLength);
  myCurveSolutions.Remove(NbSol + 1, aLength);
  mySurfSolutions.Remove(NbSol + 1, aLength);
  myResultSqDist.Append(aSqMin);
  myCurveSolutions.Append(aCMin);
  mySurfSolutions.Append(aSMin);
  myResultSqDist.Append(aSqMax);
  myCurveSolutions.Append(aCMax);
  mySurfSolutions.Append(aSMax);
}

// Normalises the parameters, tests the bounds, looks for a duplicate and only then stores the
// pair, so a rejected candidate leaves the sequences untouched.
Standard_Boolean Extrema_ExtCS::AddSolution(const Adaptor3d_Curve& C, const Standard_Real theT,
                                            const Standard_Real theU, const Standard_Real theV, const gp_Pnt& PC,
                                            const gp_Pnt& PS, const Standard_Real SqDist)
{
  Standard_Real T = theT, U = theU, V = theV;
  // The shift must precede the range test: on a circle restricted to [6, 7], a solution at 0.5 is
  // the same point as 6.783 and belongs to the range.
  if (C.IsPeriodic())
    T = Extrema_CandidateFilter::IntoPeriod(T, myTMin, myTMax, C.Period(), myCurveTol);
  Extrema_CandidateFilter::IntoPeriods(*mySurface, myUMin, myUMax, myVMin, myVMax, mySurfTol, U, V);
  if (!Extrema_CandidateFilter::InRange(T, myTMin, myTMax, myCurveTol)
      || !Extrema_CandidateFilter::InBox(U, V, myUMin, myUMax, myVMin, myVMax, mySurfTol))
    return Standard_False;

  const Standard_Integer aNb = myCurveSolutions.Length();
  for (Standard_Integer j = 1; j <= aNb; ++j)
  {
    Standard_Real Uj = 0.0, Vj = 0.0;
    mySurfSolutions.Value(j).Parameters(Uj, Vj);
    // All three parameters must agree for a duplicate, so two surface points facing the same curve
    // point are both kept. The earlier entry wins.
    if (std::fabs(T - myCurveSolutions.Value(j).Parameter()) <= myCurveTol && std::fabs(U - Uj) <= mySurfTol
        && std::fabs(V - Vj) <= mySurfTol)
      return Standard_False;
  }

  myResultSqDist.Append(SqDist);
  myCurveSolutions.Append(Extrema_POnCurv(T, PC));
  mySurfSolutions.Append(Extrema_POnSurf(U, V, PS));
  return Standard_True;
}

Standard_Integer Extrema_ExtCS::NbExt() const
{
  Extrema_ResultChecks::Done(myIsDone);
  return myCurveSolutions.Length();
}

Standard_Real Extrema_ExtCS::SquareDistance(const Standard_Integer N) const
{
  Extrema_ResultChecks::Done(myIsDone);
  Extrema_ResultChecks::DistanceIndex(myIsParallel, N, myResultSqDist.Length());
  return myResultSqDist.Value(N);
}

void Extrema_ExtCS::Points(const Standard_Integer N, Extrema_POnCurv& P1, Extrema_POnSurf& P2) const
{
  Extrema_ResultChecks::Done(myIsDone);
  // In the parallel state both point sequences are empty, so no N is valid here.
  P1 = myCurveSolutions.Value(N);
  P2 = mySurfSolutions.Value(N);
}
