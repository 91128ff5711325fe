/*
 * Samples a curve into paired sequences of parameters and points. Constructors and Initialize
 * overloads lead to one template, perform, which clears the old result, checks the input, sorts
 * the bounds and lets kindOf choose how to sample. The walking cases append through walk, and a
 * last step evens out the end of the sequence. Entry i of myParams belongs to entry i of myPoints,
 * so both must change together. The accessors read these sequences only while myDone is true.
 */
#include <GCPnts_UniformDeflection.hxx>

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor3d_Curve.hxx>
#include <BSplCLib.hxx>
#include <BndLib_FiniteData.hxx>
#include <CPnts_CurveTool.hxx>
#include <CPnts_UniformDeflection.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_Real.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <algorithm>
#include <cmath>

namespace
{
enum SamplingKind
{
  SamplingKind_TwoPoints,
  SamplingKind_Circle,
  SamplingKind_Walk,
  SamplingKind_Intervals
};

// The interval test comes before the type test, so a B-spline with breaks is split at them and
// each walk stays on a C2 stretch.
template <class TheCurve>
SamplingKind kindOf(const TheCurve& theC)
{
  if (theC.NbIntervals(GeomAbs_C2) > 1)
    return SamplingKind_Intervals;
  switch (theC.GetType())
  {
    case GeomAbs_Line:
      return SamplingKind_TwoPoints;
    case GeomAbs_Circle:
      return SamplingKind_Circle;
    case GeomAbs_BezierCurve:
    case GeomAbs_BSplineCurve:
      // Two poles give a straight segment whatever the weights, so the chord between the ends has
      // no deflection and needs no inner point.
      return CPnts_CurveTool::NbPoles(theC) == 2 ? SamplingKind_TwoPoints : SamplingKind_Walk;
    default:
      return SamplingKind_Walk;
  }
}

// Appends the points of one walk on [theU1, theU2].
template <class TheCurve>
Standard_Boolean walk(const TheCurve& theC, const Standard_Real theDeflection, const Standard_Real theU1,
                      const Standard_Real theU2, const Standard_Real theResolution,
                      const Standard_Boolean theCheckChords, TColStd_SequenceOfReal& theParams,
                      TColgp_SequenceOfPnt& thePoints)
{
  CPnts_UniformDeflection anIt(theC, theDeflection, theU1, theU2, theResolution, theCheckChords);
  for (; anIt.More(); anIt.Next())
  {
    theParams.Append(anIt.Value());
    thePoints.Append(anIt.Point());
  }
  // A walk that fails midway leaves the points it has already appended; perform clears them.
  return anIt.IsDone();
}
} // namespace

// Starts as not done, so the accessors raise until an Initialize succeeds. The other constructors
// delegate here first, which sets the fields before perform runs.
GCPnts_UniformDeflection::GCPnts_UniformDeflection() : myDone(Standard_False), myDeflection(0.0) {}

GCPnts_UniformDeflection::GCPnts_UniformDeflection(Adaptor3d_Curve& C, const Standard_Real Deflection,
                                                   const Standard_Boolean CheckChords)
    : GCPnts_UniformDeflection()
{
  Initialize(C, Deflection, CheckChords);
}

GCPnts_UniformDeflection::GCPnts_UniformDeflection(Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                                   const Standard_Boolean CheckChords)
    : GCPnts_UniformDeflection()
{
  Initialize(C, Deflection, CheckChords);
}

GCPnts_UniformDeflection::GCPnts_UniformDeflection(Adaptor3d_Curve& C, const Standard_Real Deflection,
                                                   const Standard_Real U1, const Standard_Real U2,
                                                   const Standard_Boolean CheckChords)
    : GCPnts_UniformDeflection()
{
  Initialize(C, Deflection, U1, U2, CheckChords);
}

GCPnts_UniformDeflection::GCPnts_UniformDeflection(Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                                   const Standard_Real U1, const Standard_Real U2,
                                                   const Standard_Boolean CheckChords)
    : GCPnts_UniformDeflection()
{
  Initialize(C, Deflection, U1, U2, CheckChords);
}

void GCPnts_UniformDeflection::Initialize(Adaptor3d_Curve& C, const Standard_Real Deflection,
                                          const Standard_Boolean CheckChords)
{
  perform(C, Deflection, C.FirstParameter(), C.LastParameter(), CheckChords);
}

void GCPnts_UniformDeflection::Initialize(Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                          const Standard_Boolean CheckChords)
{
  perform(C, Deflection, C.FirstParameter(), C.LastParameter(), CheckChords);
}

void GCPnts_UniformDeflection::Initialize(Adaptor3d_Curve& C, const Standard_Real Deflection,
                                          const Standard_Real U1, const Standard_Real U2,
                                          const Standard_Boolean CheckChords)
{
  perform(C, Deflection, U1, U2, CheckChords);
}

void GCPnts_UniformDeflection::Initialize(Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                          const Standard_Real U1, const Standard_Real U2,
                                          const Standard_Boolean CheckChords)
{
  perform(C, Deflection, U1, U2, CheckChords);
}

// Serves 3D and plane curves with the same code, since CPnts_CurveTool::Value returns a point that
// fits myPoints for both. Every early return leaves myDone false and the sequences empty, because
// they are reset before the first check.
template <class TheCurve>
void GCPnts_UniformDeflection::perform(const TheCurve& C, const Standard_Real Deflection, const Standard_Real U1,
                                       const Standard_Real U2, const Standard_Boolean CheckChords)
{
  // The parameter step that corresponds to a distance of Precision::Confusion() on this curve; it
  // is the resolution given to the walks.
  const Standard_Real aRes = C.Resolution(Precision::Confusion());
  myDeflection             = Deflection;
  myDone                   = Standard_False;
  myParams.Clear();
  myPoints.Clear();
  // No chord is within a deflection of 0 or less; non-finite data would
  // only give NaN points.
  if (!(Deflection > 0.0) || !std::isfinite(Deflection) || std::isnan(U1) || std::isnan(U2)
      || !BndLib_FiniteData::IsFinite(C))
    return;
  // The bounds may come in either order; everything below relies on Ua <= Ub.
  const Standard_Real Ua = std::min(U1, U2);
  const Standard_Real Ub = std::max(U1, U2);

  const SamplingKind      aKind = kindOf(C);
  const GeomAbs_CurveType aType = C.GetType();
  if ((aKind == SamplingKind_Walk || aKind == SamplingKind_Intervals)
      && (aType == GeomAbs_BSplineCurve || aType == GeomAbs_BezierCurve))
  {
    // Parameters so large that neighbouring doubles lie further apart than
    // the resolution: the walk cannot step there.
    const Standard_Real m = std::max(std::fabs(C.FirstParameter()), std::fabs(C.LastParameter()));
    // With m = 1e10 neighbouring doubles are about 1.9e-6 apart, so a resolution of 1e-7 is
    // refused; with m = 1e8 the gap is about 1.5e-8 and the walk goes ahead.
    if (NextAfter(m, RealLast()) - m > aRes)
      return;
  }
  switch (aKind)
  {
    case SamplingKind_TwoPoints:
      myParams.Append(Ua);
      myPoints.Append(CPnts_CurveTool::Value(C, Ua));
      myParams.Append(Ub);
      myPoints.Append(CPnts_CurveTool::Value(C, Ub));
      myDone = Standard_True;
      break;
    case SamplingKind_Circle: {
      // The arc whose chord has a sagitta of the deflection, then equal
      // steps no longer than it.
      const Standard_Real R   = CPnts_CurveTool::Radius(C);
      // The sagitta is R * (1 - cos(aDu / 2)), solved here for aDu. For R = 10 and a deflection of
      // 0.1 the step is 2 * acos(0.99), about 0.283. A deflection of R or more is clamped to a
      // step of half a turn.
      Standard_Real       aDu = 2.0 * ACos(std::max(1.0 - Deflection / R, 0.0));
      // A step that rounds to 0, or more steps than an int counts, cannot
      // be sampled: not done.
      const Standard_Real aCount = (Ub - Ua) / aDu;
      // The negated test also catches the NaN of 0 / 0, when both range and step are 0. The margin
      // of 2 keeps the sum on the next line within an int.
      if (!(aCount < static_cast<Standard_Real>(IntegerLast() - 2)))
        return;
      // One is added to round the step count up and one because points outnumber steps by one. A
      // full turn at 0.283 gives 22.2, hence 24 points and 23 steps of about 0.273.
      const Standard_Integer n = static_cast<Standard_Integer>(aCount) + 2;
      aDu                      = (Ub - Ua) / (n - 1);
      Standard_Real U          = Ua;
      for (Standard_Integer i = 1; i < n; ++i)
      {
        myParams.Append(U);
        myPoints.Append(CPnts_CurveTool::Value(C, U));
        U += aDu;
      }
      // The end is appended as Ub itself, not as the running sum, which carries rounding errors.
      myParams.Append(Ub);
      myPoints.Append(CPnts_CurveTool::Value(C, Ub));
      myDone = Standard_True;
      break;
    }
    case SamplingKind_Walk:
      myDone = walk(C, Deflection, Ua, Ub, aRes, CheckChords, myParams, myPoints);
      break;
    case SamplingKind_Intervals: {
      const Standard_Integer N = C.NbIntervals(GeomAbs_C2);
      TColStd_Array1OfReal   T(1, N + 1);
      C.Intervals(T, GeomAbs_C2);
      Standard_Integer k = 1;
      BSplCLib::Hunt(T, Ua, k);
      // Keeps T(k) and T(k + 1) inside the array when Ua lies outside the intervals or on their
      // last bound.
      k                = std::min(std::max(k, 1), N);
      Standard_Real Uc = Ua;
      for (;;)
      {
        const Standard_Real Ud = std::min(Ub, T(k + 1));
        if (!walk(C, Deflection, Uc, Ud, aRes, CheckChords, myParams, myPoints))
          break;
        ++k;
        // T(k) is now the upper bound of the interval just walked. With bounds 0, 1, 2, 3 and a
        // range of 0.5 to 1.5, the walks cover 0.5 to 1 and 1 to 1.5, then stop because T(3) = 2
        // exceeds 1.5.
        if (k > N || T(k) > Ub)
        {
          myDone = Standard_True;
          break;
        }
        // The next walk starts again at Ud.
        myParams.Remove(myParams.Length());
        myPoints.Remove(myPoints.Length());
        Uc = Ud;
      }
      break;
    }
  }

  // When a later interval fails, the points of the earlier ones are still stored, so they are
  // dropped here.
  if (!myDone)
  {
    myParams.Clear();
    myPoints.Clear();
    return;
  }
  // A point just before the end moves to the middle of the last two
  // intervals.
  const Standard_Integer n = myParams.Length();
  if (n >= 3)
  {
    const Standard_Real a = myParams(n - 2);
    const Standard_Real b = myParams(n - 1);
    // For last parameters 0, 0.9 and 1, 0.33 exceeds 0.1 and the middle one moves to 0.5. Equal
    // steps never qualify, as the last step is then half of the two.
    if (0.33 * (Ub - a) > Ub - b)
    {
      const Standard_Real m = (Ub + a) * 0.5;
      myParams(n - 1)       = m;
      myPoints(n - 1)       = CPnts_CurveTool::Value(C, m);
    }
  }
}

Standard_Integer GCPnts_UniformDeflection::NbPoints() const
{
  if (!myDone)
    StdFail_NotDone::Raise("GCPnts_UniformDeflection::NbPoints()");
  return myParams.Length();
}

// Index counts from 1 to NbPoints(), as in the sequence it is passed to.
Standard_Real GCPnts_UniformDeflection::Parameter(const Standard_Integer Index) const
{
  if (!myDone)
    StdFail_NotDone::Raise("GCPnts_UniformDeflection::Parameter()");
  return myParams(Index);
}

// Returns the point stored during sampling, so the curve is not evaluated again and need not exist
// any more.
gp_Pnt GCPnts_UniformDeflection::Value(const Standard_Integer Index) const
{
  if (!myDone)
    StdFail_NotDone::Raise("GCPnts_UniformAbscissa::Parameter()");
  return myPoints(Index);
}
