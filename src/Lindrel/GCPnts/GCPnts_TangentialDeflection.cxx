/*
 * Samples a curve into increasing parameters and matching points, sized so that a chord's middle
 * stays near the curve and its two halves turn little against each other. The public Initialize
 * overloads feed one template, which checks the input, stores the ordered range and the limits,
 * and picks a method by curve type. Straight curves get equal steps, circles equal steps from a
 * closed formula, and other curves a walk that tries a chord, measures it and then keeps,
 * lengthens or shortens it. The two sequences run in parallel, so whatever adds, moves or removes
 * an entry in one must do the same in the other.
 */
#include <GCPnts_TangentialDeflection.hxx>

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor3d_Curve.hxx>
#include <BndLib_FiniteData.hxx>
#include <CPnts_CurveTool.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_Real.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// x / 3, as a product by the double nearest 1/3.
inline Standard_Real third(const Standard_Real x) { return x * 0.3333333333333333; }

// Serves two purposes here: the floor under the caller's shortest chord, and the length below
// which a vector counts as zero and is not divided by.
const Standard_Real THE_MIN_LENGTH = 1.e-7; // Precision::Confusion()

// The first interval from theFrom on that holds theU, or the upper bound.
Standard_Integer findInterval(const TColStd_Array1OfReal& theBounds, const Standard_Real theU,
                              const Standard_Integer theFrom)
{
  // A parameter on a shared bound belongs to the earlier interval. The search only runs forward,
  // which suits the walk because its chord start only increases, so the last answer can be passed
  // back as theFrom.
  for (Standard_Integer k = theFrom; k < theBounds.Upper(); ++k)
    if (theBounds(k) <= theU && theU <= theBounds(k + 1))
      return k;
  // This is the number of the last bound, one past the last interval, so theBounds(k + 1) must not
  // be read with it.
  return theBounds.Upper();
}
} // namespace

//=================================================================================================

GCPnts_TangentialDeflection::GCPnts_TangentialDeflection()
    : myAngularLimit(0.0),
      myChordalLimit(0.0),
      myParamTolerance(0.0),
      myMinCount(2),
      myShortestChord(THE_MIN_LENGTH),
      myLastParam(0.0),
      myFirstParam(0.0)
{
}

GCPnts_TangentialDeflection::GCPnts_TangentialDeflection(const Adaptor3d_Curve& C, const Standard_Real AngularLimit,
                                                         const Standard_Real    ChordalLimit,
                                                         const Standard_Integer MinCount,
                                                         const Standard_Real    ParamTolerance,
                                                         const Standard_Real    ShortestChord)
    : GCPnts_TangentialDeflection()
{
  Initialize(C, AngularLimit, ChordalLimit, MinCount, ParamTolerance, ShortestChord);
}

GCPnts_TangentialDeflection::GCPnts_TangentialDeflection(const Adaptor2d_Curve2d& C,
                                                         const Standard_Real      AngularLimit,
                                                         const Standard_Real      ChordalLimit,
                                                         const Standard_Integer   MinCount,
                                                         const Standard_Real      ParamTolerance,
                                                         const Standard_Real      ShortestChord)
    : GCPnts_TangentialDeflection()
{
  Initialize(C, AngularLimit, ChordalLimit, MinCount, ParamTolerance, ShortestChord);
}

GCPnts_TangentialDeflection::GCPnts_TangentialDeflection(const Adaptor3d_Curve& C, const Standard_Real First,
                                                         const Standard_Real Last, const Standard_Real AngularLimit,
                                                         const Standard_Real    ChordalLimit,
                                                         const Standard_Integer MinCount,
                                                         const Standard_Real    ParamTolerance,
                                                         const Standard_Real    ShortestChord)
    : GCPnts_TangentialDeflection()
{
  Initialize(C, First, Last, AngularLimit, ChordalLimit, MinCount, ParamTolerance, ShortestChord);
}

GCPnts_TangentialDeflection::GCPnts_TangentialDeflection(const Adaptor2d_Curve2d& C, const Standard_Real First,
                                                         const Standard_Real Last, const Standard_Real AngularLimit,
                                                         const Standard_Real    ChordalLimit,
                                                         const Standard_Integer MinCount,
                                                         const Standard_Real    ParamTolerance,
                                                         const Standard_Real    ShortestChord)
    : GCPnts_TangentialDeflection()
{
  Initialize(C, First, Last, AngularLimit, ChordalLimit, MinCount, ParamTolerance, ShortestChord);
}

// The overloads without First and Last cover the range that the adaptor itself reports.
void GCPnts_TangentialDeflection::Initialize(const Adaptor3d_Curve& C, const Standard_Real AngularLimit,
                                             const Standard_Real ChordalLimit, const Standard_Integer MinCount,
                                             const Standard_Real ParamTolerance, const Standard_Real ShortestChord)
{
  initialize(C, C.FirstParameter(), C.LastParameter(), AngularLimit, ChordalLimit, MinCount, ParamTolerance,
             ShortestChord);
}

void GCPnts_TangentialDeflection::Initialize(const Adaptor2d_Curve2d& C, const Standard_Real AngularLimit,
                                             const Standard_Real ChordalLimit, const Standard_Integer MinCount,
                                             const Standard_Real ParamTolerance, const Standard_Real ShortestChord)
{
  initialize(C, C.FirstParameter(), C.LastParameter(), AngularLimit, ChordalLimit, MinCount, ParamTolerance,
             ShortestChord);
}

void GCPnts_TangentialDeflection::Initialize(const Adaptor3d_Curve& C, const Standard_Real First,
                                             const Standard_Real Last, const Standard_Real AngularLimit,
                                             const Standard_Real ChordalLimit, const Standard_Integer MinCount,
                                             const Standard_Real ParamTolerance, const Standard_Real ShortestChord)
{
  initialize(C, First, Last, AngularLimit, ChordalLimit, MinCount, ParamTolerance, ShortestChord);
}

void GCPnts_TangentialDeflection::Initialize(const Adaptor2d_Curve2d& C, const Standard_Real First,
                                             const Standard_Real Last, const Standard_Real AngularLimit,
                                             const Standard_Real ChordalLimit, const Standard_Integer MinCount,
                                             const Standard_Real ParamTolerance, const Standard_Real ShortestChord)
{
  initialize(C, First, Last, AngularLimit, ChordalLimit, MinCount, ParamTolerance, ShortestChord);
}

//=================================================================================================

template <class TheCurve>
void GCPnts_TangentialDeflection::initialize(const TheCurve& C, const Standard_Real First, const Standard_Real Last,
                                             const Standard_Real AngularLimit, const Standard_Real ChordalLimit,
                                             const Standard_Integer MinCount, const Standard_Real ParamTolerance,
                                             const Standard_Real ShortestChord)
{
  // Written as a negated comparison so that a NaN limit is rejected along with one that is too
  // small.
  if (!(ChordalLimit > Precision::Confusion()) || !(AngularLimit > Precision::Angular()))
    Standard_ConstructionError::Raise("GCPnts_TangentialDeflection::Initialize - Zero Deflection");
  // The walk ends only through steps and remainders below the parametric
  // tolerance: it must be positive.
  if (!(ParamTolerance > 0.0))
    Standard_ConstructionError::Raise("");
  // A NaN bound would make First < Last false and slip into the stored range, and std::max would
  // let a NaN ShortestChord through, so both are stopped here.
  if (!std::isfinite(ChordalLimit) || !std::isfinite(AngularLimit) || !std::isfinite(ParamTolerance)
      || std::isnan(ShortestChord) || std::isnan(First) || std::isnan(Last) || !BndLib_FiniteData::IsFinite(C))
    Standard_ConstructionError::Raise("GCPnts_TangentialDeflection::Initialize - Non-finite data");
  const GeomAbs_CurveType aType = C.GetType();
  // The pole count is asked only after the type is known to be Bezier or B-spline. The condition
  // must agree with the switch below: it is true exactly for the curves that reach PerformCurve.
  const Standard_Boolean  isWalked =
    aType != GeomAbs_Line && aType != GeomAbs_Circle
    && !((aType == GeomAbs_BezierCurve || aType == GeomAbs_BSplineCurve) && CPnts_CurveTool::NbPoles(C) == 2);
  if (isWalked)
  {
    // The walk steps by at least the parametric tolerance: the doubles of
    // the range must resolve it.
    const Standard_Real m = std::max(std::fabs(First), std::fabs(Last));
    // The gap from m to the next double is the coarsest spacing in the range. Near 1e6 it is about
    // 1.2e-10, which resolves a tolerance of 1e-9; near 1e9 it is about 1.2e-7 and the call
    // raises, since adding so small a step could leave the parameter unchanged.
    if (!(NextAfter(m, RealLast()) - m <= ParamTolerance))
      Standard_ConstructionError::Raise("GCPnts_TangentialDeflection::Initialize - Unresolved parametric tolerance");
  }

  // The checks above come before this point, so input they refuse leaves an earlier result in
  // place. The point count of a circle is checked later, when the old result is already gone.
  myParameters.Clear();
  myPoints.Clear();
  // A reversed range is swapped, so parameters come out increasing whichever end the caller names
  // first.
  if (First < Last)
  {
    myFirstParam = First;
    myLastParam  = Last;
  }
  else
  {
    myLastParam  = First;
    myFirstParam = Last;
  }
  myParamTolerance = ParamTolerance;
  myAngularLimit   = AngularLimit;
  myChordalLimit   = ChordalLimit;
  myMinCount       = std::max(MinCount, 2);
  myShortestChord  = std::max(ShortestChord, THE_MIN_LENGTH);

  switch (C.GetType())
  {
    case GeomAbs_Line:
      PerformLinear(C);
      break;
    case GeomAbs_Circle:
      PerformCircular(C);
      break;
    case GeomAbs_BezierCurve:
    case GeomAbs_BSplineCurve:
      if (CPnts_CurveTool::NbPoles(C) == 2)
        PerformLinear(C);
      else
        PerformCurve(C);
      break;
    default:
      PerformCurve(C);
      break;
  }
}

//=================================================================================================

Standard_Real GCPnts_TangentialDeflection::ArcAngularStep(const Standard_Real Radius,
                                                          const Standard_Real ChordalLimit,
                                                          const Standard_Real AngularLimit,
                                                          const Standard_Real ShortestChord)
{
  // An arc of angle a on radius R has the sagitta R(1 - cos(a/2)), so the widest allowed step is 2
  // acos(1 - ChordalLimit / R). With R = 10 and a limit of 0.1 the cosine is 0.99 and the step
  // about 0.283 radians, unless AngularLimit is smaller.
  if (Radius < 0.0)
    Standard_ConstructionError::Raise("Negative radius");
  Standard_Real c = 0.0, aMinAngle = 0.0;
  // For a radius too small to divide by, c stays 0 and the chordal step is pi, leaving
  // AngularLimit to decide. A chordal limit at or above the radius gives the same through the
  // clamp to 0.
  if (Radius > THE_MIN_LENGTH)
  {
    c = std::max(1.0 - ChordalLimit / Radius, 0.0);
    if (ShortestChord > THE_MIN_LENGTH)
      aMinAngle = std::min(ShortestChord / Radius, 1.5707963267948966);
  }
  // The shortest chord has the last word: its angle, capped at a quarter turn, overrides both
  // limits. With R = 10 and a ShortestChord of 2 the step is at least 0.2 radians even if
  // AngularLimit is 0.1.
  return std::max(std::min(2.0 * ACos(c), AngularLimit), aMinAngle);
}

template <class TheCurve>
void GCPnts_TangentialDeflection::PerformLinear(const TheCurve& C)
{
  // Appends to the sequences without clearing them, so they must be empty on entry. A minimum
  // count of 2 yields the two ends alone; a minimum of 5 over the range 0 to 10 yields steps of 2
  // and six points.
  gp_Pnt P;
  CPnts_CurveTool::D0(C, myFirstParam, P);
  myParameters.Append(myFirstParam);
  myPoints.Append(P);
  if (myMinCount > 2)
  {
    const Standard_Real aStep = (myLastParam - myFirstParam) / myMinCount;
    Standard_Real       u     = myFirstParam;
    for (Standard_Integer i = 2; i <= myMinCount; ++i)
    {
      u += aStep;
      CPnts_CurveTool::D0(C, u, P);
      myParameters.Append(u);
      myPoints.Append(P);
    }
  }
  // The end is evaluated at the stored bound and not at the running sum, so rounding in the
  // additions does not shift it.
  CPnts_CurveTool::D0(C, myLastParam, P);
  myParameters.Append(myLastParam);
  myPoints.Append(P);
}

template <class TheCurve>
void GCPnts_TangentialDeflection::PerformCircular(const TheCurve& C)
{
  const Standard_Real R     = CPnts_CurveTool::Radius(C);
  Standard_Real       aStep = ArcAngularStep(R, myChordalLimit, myAngularLimit, myShortestChord);
  // Enough equal steps for neither to be longer than the limits allow.
  const Standard_Real aRange = myLastParam - myFirstParam;
  // A full turn at 0.283 radians a step needs 22.2 steps, rounded up to 23, and each then shrinks
  // to fit the range exactly.
  const Standard_Real aCount = std::ceil(aRange / aStep);
  // The count is compared as a double first, because converting a value beyond the int range is
  // undefined.
  if (!(aCount < static_cast<Standard_Real>(IntegerLast())))
    Standard_ConstructionError::Raise("GCPnts_TangentialDeflection::Initialize - Too many points");
  // n steps make n + 1 points, hence the minimum count less one. As that minimum is at least 2, n
  // is at least 1 and the division below is sound even for an empty range, which gives its single
  // position twice.
  const Standard_Integer n = std::max(static_cast<Standard_Integer>(aCount), myMinCount - 1);
  aStep                         = aRange / n;
  Standard_Real u               = myFirstParam;
  gp_Pnt        P;
  for (Standard_Integer i = 1; i <= n; ++i)
  {
    CPnts_CurveTool::D0(C, u, P);
    myParameters.Append(u);
    myPoints.Append(P);
    u += aStep;
  }
  CPnts_CurveTool::D0(C, myLastParam, P);
  myParameters.Append(myLastParam);
  myPoints.Append(P);
}

template <class TheCurve>
void GCPnts_TangentialDeflection::EvaluateDu(const TheCurve& C, const Standard_Real U, gp_Pnt& P,
                                             Standard_Real& theStep, Standard_Boolean& theNoStep) const
{
  // P is set in every case, but theStep and theNoStep change only when the curvature is usable.
  // The caller must therefore preset both, and finds its own step untouched where the curve is
  // locally straight or its derivatives vanish.
  gp_Vec T, N;
  CPnts_CurveTool::D2(C, U, P, T, N);
  const Standard_Real aLT = T.Magnitude();
  if (aLT > THE_MIN_LENGTH && N.Magnitude() > THE_MIN_LENGTH)
  {
    // A step h makes a chord of sagitta about h^2 k / 8, k being the part
    // of C'' normal to the tangent.
    const Standard_Real k = N.Crossed(T).Magnitude() / aLT;
    if (k > THE_MIN_LENGTH)
    {
      // Solves h^2 k / 8 = limit for h. With k = 2 and a limit of 0.01 the step is sqrt(0.08 / 2)
      // = 0.2.
      theStep   = std::sqrt(8.0 * std::max(myChordalLimit, myShortestChord) / k);
      theNoStep = Standard_False;
    }
  }
}

template <class TheCurve>
void GCPnts_TangentialDeflection::PerformCurve(const TheCurve& C)
{
  // Works in three stages: a first step from the curvature at the start, with shortcuts for
  // straight and point-like curves; the walk, which stores tested chords; and a finish that evens
  // out the last two chords and adds midpoints if there are too few points.
  const Standard_Real first = myFirstParam;
  const Standard_Real last  = myLastParam;
  gp_Pnt              Pz, Pb, Pm;
  CPnts_CurveTool::D0(C, last, Pz);
  Standard_Boolean noStep   = Standard_True;
  Standard_Real    step     = third(last - first);
  Standard_Real    prevStep = step;
  EvaluateDu(C, first, Pb, step, noStep);
  myParameters.Append(first);
  myPoints.Append(Pb);

  const Standard_Integer n = C.NbIntervals(GeomAbs_CN);
  TColStd_Array1OfReal   aBounds(1, n + 1);
  C.Intervals(aBounds, GeomAbs_CN);

  if (noStep)
  {
    // No usable curvature at the start: the curve may be straight.
    const gp_Vec        V1(Pb, Pz);
    const Standard_Real L1 = V1.Magnitude();
    if (L1 > THE_MIN_LENGTH)
    {
      // Takes m samples in each CN interval and requires each to lie in the direction from the
      // first point to the last, within Precision::Angular(). Samples that coincide with the first
      // point have no direction and are passed over.
      Standard_Boolean       aStraight = Standard_True;
      const Standard_Integer m         = std::max(myMinCount, 3);
      Standard_Real          u         = 0.0;
      for (Standard_Integer i = 1; i <= n && aStraight; ++i)
      {
        if (first > aBounds(i + 1) || aBounds(i) > last)
          continue;
        // Trims the interval to the requested range. This alters aBounds itself, so the walk later
        // sees the trimmed bounds too.
        if (aBounds(i) < first && first < aBounds(i + 1))
          aBounds(i) = first;
        if (aBounds(i) < last && last < aBounds(i + 1))
          aBounds(i + 1) = last;
        const Standard_Real aDelta = (aBounds(i + 1) - aBounds(i)) / m;
        for (Standard_Integer j = 1; j <= m && aStraight; ++j)
        {
          u = aBounds(i) + j * aDelta;
          CPnts_CurveTool::D0(C, u, Pm);
          const gp_Vec        V2(Pb, Pm);
          const Standard_Real L2 = V2.Magnitude();
          if (L2 > THE_MIN_LENGTH)
            aStraight = V2.Crossed(V1).Magnitude() / (L1 * L2) < Precision::Angular();
        }
      }
      if (aStraight)
      {
        // PerformLinear appends the first point again, so the one stored above has to go.
        myParameters.Clear();
        myPoints.Clear();
        PerformLinear(C);
        return;
      }
      // Here u is the sample that left the line, a place where the curve does bend, so its
      // curvature is tried for the first step.
      EvaluateDu(C, u, Pm, step, noStep);
    }
    else
    {
      // The curve ends where it starts: is it a point?
      step = (last - first) / 2.1;
      CPnts_CurveTool::D0(C, first + step, Pm);
      if (Pm.Distance(Pb) < THE_MIN_LENGTH)
      {
        myParameters.Append(last);
        myPoints.Append(Pz);
        return;
      }
    }
  }

  // prevStep still holds a third of the range, so the first step is no longer than that, whatever
  // the curvature suggested.
  step = prevStep = std::min(step, prevStep);
  if (step < myParamTolerance)
  {
    step = last - first;
    if (step < myParamTolerance)
    {
      myParameters.Append(last);
      myPoints.Append(Pz);
      return;
    }
  }

  // The walk.
  Standard_Real       ua = first, ub = first;
  gp_Pnt              Pa        = myPoints.Last();
  const Standard_Real halfAngle = myAngularLimit * 0.5;
  Standard_Integer    k1 = aBounds.Lower(), k2 = aBounds.Lower();
  Standard_Boolean    justStored = Standard_False, walking = Standard_True, noStepReset = Standard_False;
  while (walking)
  {
    k1 = findInterval(aBounds, ua, k1);
    ub += step;
    if (ub >= last)
    {
      ub   = last;
      Pb   = Pz;
      step = prevStep = ub - ua;
    }
    else
      CPnts_CurveTool::D0(C, ub, Pb);

    // shrunk and grown belong to one candidate: once either is set, the next chord within the
    // limits is accepted, which prevents growing and shrinking in turn without end.
    Standard_Real    ra = 0.0, rc = 0.0;
    Standard_Boolean shrunk = Standard_False, grown = Standard_False, testing = Standard_True;
    auto             moveEnd = [&](const Standard_Real theU) {
      ub = std::min(theU, last);
      CPnts_CurveTool::D0(C, ub, Pb);
    };
    while (testing)
    {
      if (justStored)
      {
        // A candidate in a later interval: no longer than a third of this
        // one.
        k2 = findInterval(aBounds, ub, k1);
        if (k2 > k1 && step > third(aBounds(k1 + 1) - aBounds(k1)))
        {
          step = third(aBounds(k1 + 1) - aBounds(k1));
          moveEnd(ua + step);
        }
      }
      const Standard_Real um = (ua + ub) * 0.5;
      CPnts_CurveTool::D0(C, um, Pm);

      // Chordal ratio: the middle's distance from the chord line over the
      // limit.  Angular ratio: the sine of the turn between the half-chords
      // over half the angular limit.
      gp_Vec              V1(Pa, Pb);
      const gp_Vec        V2(Pa, Pm);
      const Standard_Real L1 = V1.Magnitude();
      // A chord no longer than the shortest chord gets the ratio 0. That avoids dividing by zero
      // and keeps such chords from being split further. With a limit of 0.1, a middle 0.06 off the
      // chord gives 0.6.
      rc = L1 > myShortestChord ? V1.Crossed(V2).Magnitude() / (L1 * myChordalLimit) : 0.0;
      V1                     = gp_Vec(Pm, Pb);
      const Standard_Real L3 = V1.Magnitude(), L2 = V2.Magnitude();
      ra = (L3 > myShortestChord && L2 > myShortestChord) ? (V1.Crossed(V2).Magnitude() / (L3 * L2)) / halfAngle
                                                         : 0.0;
      const Standard_Real r = std::max(ra, rc);

      // Right after a stored point a loose chord is first retried at the full predicted step,
      // since the interval cap above may have shortened it. Clearing justStored also lifts that
      // cap for the passes that follow.
      if (justStored && r < 0.55)
      {
        justStored = Standard_False;
        step       = prevStep;
        moveEnd(ua + prevStep);
      }
      else if (r <= 1.0 && std::fabs(last - ub) < myParamTolerance)
      {
        myParameters.Append(last);
        myPoints.Append(Pz);
        walking = testing = Standard_False;
      }
      else if (r <= 1.0 && (r >= 0.55 || shrunk || grown))
      {
        // Within both limits: stored, a grown candidate as well as a
        // shrunk one, so that every stored chord is one that was tested.
        myParameters.Append(ub);
        myPoints.Append(Pb);
        Pa         = Pb;
        testing    = Standard_False;
        justStored = Standard_True;
      }
      else if (r <= 1.0)
      {
        // The chord is too short for the limits, so it is lengthened once, by at most a third. A
        // step of 0.3 with r = 0.2 could gain 0.24 but gains 0.1 and becomes 0.4.
        grown = Standard_True;
        step += std::min((ub - ua) * (1.0 - r), third(step));
        moveEnd(ua + step);
      }
      else if (r >= 1.5)
      {
        if (Pa.Distance(myPoints.Last()) > THE_MIN_LENGTH)
        {
          myParameters.Append(ua);
          myPoints.Append(Pa);
        }
        // Far beyond the limits, the chord is halved, and the middle point already evaluated
        // becomes its new end.
        ub   = um;
        step = um - ua;
        Pb   = Pm;
      }
      else
      {
        // Only slightly too long, between 1 and 1.5 times a limit: cut by a tenth at a time, as
        // 0.4, 0.36, 0.324, until it fits.
        step *= 0.9;
        ub = ua + step;
        CPnts_CurveTool::D0(C, ub, Pb);
        shrunk = Standard_True;
      }
    }

    // Taken from the ends because moveEnd may have stopped at last, leaving step longer than the
    // chord really is.
    step = ub - ua;
    if (!walking)
      break;

    // Predict the next step: from the curvature at ub when the chord
    // decided, otherwise by extrapolating the last two.
    if (ua > first)
    {
      // The first chord has no predecessor to extrapolate from, so its own length is simply tried
      // again.
      Standard_Boolean anExtrapolate = Standard_True;
      if (rc > ra)
      {
        if (!noStepReset)
        {
          noStep      = Standard_True;
          noStepReset = Standard_True;
        }
        gp_Pnt aP;
        EvaluateDu(C, ub, aP, step, noStep);
        anExtrapolate = noStep;
      }
      if (anExtrapolate)
      {
        // The trend is held between 0.75 and 1.5 times prevStep. With prevStep 0.4 and a chord of
        // 0.2 the formula gives 0.1, which is raised to 0.3.
        step += (step - prevStep) * (step / prevStep);
        step = std::min(step, 1.5 * prevStep);
        step = std::max(step, 0.75 * prevStep);
      }
    }
    if (step < myParamTolerance)
    {
      // A step too small to advance by is replaced with a third of what remains, or with all of it
      // when that third is no more than the tolerance. If the remainder is itself below the
      // tolerance, the end is stored and the walk stops.
      step = last - ub;
      if (step < myParamTolerance)
      {
        myParameters.Append(last);
        myPoints.Append(Pz);
        walking = Standard_False;
      }
      else if (third(step) > myParamTolerance)
        step = third(step);
    }
    ua       = ub;
    prevStep = step;
  }

  // Finish: the last-but-one point moves to the middle between its
  // predecessor and the end.
  const Standard_Integer k = myParameters.Length() - 1;
  // This avoids a tiny last chord: 0, 0.4, 0.95, 1 becomes 0, 0.4, 0.7, 1. With only two points k
  // is 1 and the start stays where it is.
  if (k >= 2)
  {
    const Standard_Real u = (myParameters(k - 1) + last) * 0.5;
    myParameters(k)       = u;
    CPnts_CurveTool::D0(C, u, myPoints(k));
  }

  // At least nine tenths of the minimum count, by midpoints in every
  // interval.
  Standard_Integer       N    = myParameters.Length();
  const Standard_Integer Nmin = (myMinCount * 9) / 10;
  while (N < Nmin)
  {
    // An inserted midpoint takes index i and pushes the old point to i + 1, so the next interval
    // ends at i + 2. Each pass halves every interval: for a minimum count of 10, two points grow
    // to 3, 5 and then 9.
    for (Standard_Integer i = 2; i <= N; i += 2)
    {
      const Standard_Real u = (myParameters(i - 1) + myParameters(i)) * 0.5;
      gp_Pnt              P;
      CPnts_CurveTool::D0(C, u, P);
      myParameters.InsertBefore(i, u);
      myPoints.InsertBefore(i, P);
      ++N;
    }
  }
}

//=================================================================================================

Standard_Integer GCPnts_TangentialDeflection::AddPoint(const gp_Pnt& Point, const Standard_Real U,
                                                       const Standard_Boolean Replace)
{
  // Keeps the parameters increasing and returns the 1-based index of the point.
  // Precision::Parametric turns 1e-7 into 1e-9, within which two parameters count as the same.
  // Then the stored point stays unless Replace is set, and nothing is inserted either way.
  const Standard_Real    aTol   = Precision::Parametric(Precision::Confusion());
  Standard_Integer       anIndex = -1;
  const Standard_Integer N       = myParameters.Length();
  for (Standard_Integer i = 1; i <= N && anIndex == -1; ++i)
  {
    const Standard_Real d = myParameters(i) - U;
    if (std::fabs(d) <= aTol)
    {
      anIndex = i;
      if (Replace)
      {
        myPoints(i)     = Point;
        myParameters(i) = U;
      }
    }
    else if (d > aTol)
    {
      myPoints.InsertBefore(i, Point);
      myParameters.InsertBefore(i, U);
      anIndex = i;
    }
  }
  // No stored parameter equals or exceeds U, or the sequence is empty, so the point goes to the
  // end.
  if (anIndex == -1)
  {
    myPoints.Append(Point);
    myParameters.Append(U);
    anIndex = myParameters.Length();
  }
  return anIndex;
}
