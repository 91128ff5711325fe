/*
 * Samples a curve so that the chords between successive points stay close to it, within a given
 * deflection tested at chosen places on each chord. Every constructor and Initialize overload
 * leads to perform, which checks the input, sorts the curve into a kind and fills two parallel
 * sequences of parameters and points. Straight curves need two points and circles a computed step;
 * the rest go through Sampler, which halves chords until they are accepted. Results can be read
 * only after a computation has succeeded, and a failed one leaves both sequences empty.
 */
#include <GCPnts_QuasiUniformDeflection.hxx>

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor3d_Curve.hxx>
#include <BSplCLib.hxx>
#include <BndLib_FiniteData.hxx>
#include <CPnts_CurveTool.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_Real.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The kind decides how perform samples: two ends, equal angular steps, subdivision of one range,
// or subdivision interval by interval.
enum CurveKind
{
  CurveKind_Straight,
  CurveKind_Circle,
  CurveKind_General,
  CurveKind_Piecewise
};

// A depth of subdivision no chord needs: halving a range of 1e100 that
// many times brings it far below any resolution.
const Standard_Integer THE_MAX_DEPTH = 400;

template <class TheCurve>
CurveKind classifyCurve(const TheCurve& theC)
{
  // Breaks in the tangent are looked for before the type, so a B-spline in the shape of a polyline
  // is cut at its corners instead of being sampled across them.
  if (theC.NbIntervals(GeomAbs_C1) > 1)
    return CurveKind_Piecewise;
  switch (theC.GetType())
  {
    case GeomAbs_Line:
      return CurveKind_Straight;
    case GeomAbs_Circle:
      return CurveKind_Circle;
    case GeomAbs_BezierCurve:
    case GeomAbs_BSplineCurve:
      // Two poles always give a straight path, with or without weights, and only the shape matters
      // here, not the speed.
      return CPnts_CurveTool::NbPoles(theC) == 2 ? CurveKind_Straight : CurveKind_General;
    default:
      return CurveKind_General;
  }
}

// The points and tangents of one computation, and the subdivisions.
template <class TheCurve>
class Sampler
{
public:
  // Deflection and resolution are kept squared so that gaps and chords can be compared without
  // square roots: a deflection of 0.1 is tested as 0.01. The curve and both sequences are held by
  // reference and must outlive the sampler.
  Sampler(const TheCurve& theC, const Standard_Real theD, const Standard_Real thePresol,
          TColStd_SequenceOfReal& theParams, TColgp_SequenceOfPnt& thePoints)
      : myC(theC),
        myD2(theD * theD),
        myPresol(thePresol),
        myTol2(thePresol * thePresol),
        myFailed(Standard_False),
        myParams(theParams),
        myPoints(thePoints)
  {
    // Conics bend one way only: the quarters of their chords tell nothing
    // that the middle does not.
    switch (theC.GetType())
    {
      case GeomAbs_Ellipse:
      case GeomAbs_Hyperbola:
      case GeomAbs_Parabola:
        myQuarters = Standard_False;
        break;
      default:
        myQuarters = Standard_True;
        break;
    }
  }

  // The only place where results grow: parameter and point go in together, so the same index
  // addresses both sequences.
  void Append(const Standard_Real theU, const gp_Pnt& theP)
  {
    myParams.Append(theU);
    myPoints.Append(theP);
  }

  gp_Pnt Value(const Standard_Real theU) const { return CPnts_CurveTool::Value(myC, theU); }

  // The range [umin, umax] sampled as one smooth piece, umin included.
  void SampleCurve(const Standard_Real theUMin, const Standard_Real theUMax, const GeomAbs_Shape theContinuity)
  {
    // The first chords are fixed in advance, and each is then refined on its own. Only the first
    // point is appended here, since every accepted chord appends its own end.
    std::vector<Standard_Real> aU;
    startParameters(theUMin, theUMax, aU);
    // GeomAbs_G1 and anything below it selects the midpoint test, which needs no derivatives;
    // higher continuity selects the test on tangents.
    if (theContinuity > GeomAbs_G1)
    {
      gp_Pnt Pa;
      gp_Vec Ta;
      CPnts_CurveTool::D1(myC, aU.front(), Pa, Ta);
      Append(aU.front(), Pa);
      for (std::size_t i = 1; i < aU.size(); ++i)
      {
        gp_Pnt Pb;
        gp_Vec Tb;
        CPnts_CurveTool::D1(myC, aU[i], Pb, Tb);
        byTangents(aU[i - 1], Pa, Ta, aU[i], Pb, Tb, 2, 0);
        // The end of one chord is the start of the next, so each point and tangent is evaluated
        // once.
        Pa = Pb;
        Ta = Tb;
      }
    }
    else
    {
      gp_Pnt Pa = Value(aU.front());
      Append(aU.front(), Pa);
      for (std::size_t i = 1; i < aU.size(); ++i)
      {
        const gp_Pnt Pb = Value(aU[i]);
        byMidpoint(aU[i - 1], Pa, aU[i], Pb, 2, 0);
        Pa = Pb;
      }
    }
  }

private:
  // The ends of the first chords: the range itself, or degree + 1 equal
  // chords on every polynomial span of a Bezier or B-spline curve.
  void startParameters(const Standard_Real theUMin, const Standard_Real theUMax,
                       std::vector<Standard_Real>& theU) const
  {
    // aBreaks collects the strictly increasing limits of the spans inside the range, both ends
    // included.
    std::vector<Standard_Real> aBreaks{theUMin};
    Standard_Integer           aDegree = 0;
    if (myC.GetType() == GeomAbs_BezierCurve)
      aDegree = myC.Bezier()->Degree();
    else if (myC.GetType() == GeomAbs_BSplineCurve)
    {
      const auto&                 aBS = myC.BSpline();
      const TColStd_Array1OfReal& aK  = aBS->Knots();
      aDegree                         = aBS->Degree();
      const Standard_Real aPeriod     = aK(aK.Upper()) - aK(aK.Lower());
      Standard_Integer    m0 = 0, m1 = 0;
      if (aBS->IsPeriodic() && aPeriod > 0.0)
      {
        // The front has checked that the counts of periods are integers.
        m0 = static_cast<Standard_Integer>(std::floor((theUMin - aK(aK.Upper())) / aPeriod));
        m1 = static_cast<Standard_Integer>(std::ceil((theUMax - aK(aK.Lower())) / aPeriod));
      }
      // A curve that is not periodic makes a single pass with shift 0.
      for (Standard_Integer m = m0; m <= m1; ++m)
        for (Standard_Integer i = aK.Lower(); i <= aK.Upper(); ++i)
        {
          const Standard_Real k = aK(i) + m * aPeriod;
          // Keeps interior knots only, and each once: the last knot of one period equals the first
          // of the next, and the comparison with the last break drops the copy. In the example
          // above, 2.5 and 3 are kept.
          if (k > theUMin && k < theUMax && k > aBreaks.back())
            aBreaks.push_back(k);
        }
    }
    aBreaks.push_back(theUMax);
    // A polynomial span can bend back and forth more often as its degree rises, so the number of
    // first chords follows the degree: a cubic span from 0 to 1 is cut at 0.25, 0.5 and 0.75.
    // Other curves have degree 0 here and get one chord.
    const Standard_Integer aNbChords = std::max(aDegree + 1, 1);
    theU.clear();
    theU.push_back(theUMin);
    for (std::size_t s = 1; s < aBreaks.size(); ++s)
    {
      for (Standard_Integer j = 1; j < aNbChords; ++j)
        theU.push_back(aBreaks[s - 1] + (aBreaks[s] - aBreaks[s - 1]) * j / aNbChords);
      // The break itself is stored rather than computed, so chords meet exactly at the knots.
      theU.push_back(aBreaks[s]);
    }
  }

  static gp_Pnt middle(const gp_Pnt& theA, const gp_Pnt& theB) { return gp_Pnt(0.5 * (theA.XYZ() + theB.XYZ())); }

  // The larger squared distance of the curve at the quarters of the chord
  // from the chord line.
  Standard_Real quarterGap2(const Standard_Real theUa, const Standard_Real theDu, const gp_Pnt& thePa,
                            const gp_Pnt& thePc) const
  {
    // The cross product divided by the chord length is the distance to the chord line, here
    // squared. For V = (4, 0, 0) and W = (1, 2, 0) it gives 64 / 16 = 4, a distance of 2. A closed
    // chord has no line, so the distance to its start is used instead.
    const gp_Vec        V(thePa, thePc);
    const Standard_Real L2   = V.SquareMagnitude();
    Standard_Real       aMax = 0.0;
    for (const Standard_Real q : {0.25, 0.75})
    {
      const gp_Vec W(thePa, Value(theUa + q * theDu));
      aMax = std::max(aMax, L2 > 0.0 ? W.Crossed(V).SquareMagnitude() / L2 : W.SquareMagnitude());
    }
    return aMax;
  }

  // A gap that is not a number (a curve whose evaluation overflows) ends
  // the subdivision there and fails the whole sampling.
  Standard_Boolean accepted(const Standard_Real theF, const Standard_Real theDu, const Standard_Integer theDepth)
  {
    if (std::isnan(theF))
      myFailed = Standard_True;
    // Besides a gap below the deflection, a parameter range down to the resolution or the depth
    // limit ends the halving, so the recursion finishes even where the gap stays large. After a
    // failure everything is accepted, which unwinds the recursion quickly.
    return myFailed || theF < myD2 || std::fabs(theDu) <= myPresol || theDepth >= THE_MAX_DEPTH;
  }

public:
  Standard_Boolean Failed() const noexcept { return myFailed; }

private:

  // Tests a chord by the distance between its middle and the curve at the middle parameter, and
  // halves it when refused. Points are appended in ascending order because the left half is
  // finished before the right one.
  void byMidpoint(const Standard_Real theUa, const gp_Pnt& thePa, const Standard_Real theUb, const gp_Pnt& thePb,
                  const Standard_Integer theCount, const Standard_Integer theDepth)
  {
    const Standard_Integer nStart = myParams.Length();
    Standard_Real          du     = theUb - theUa;
    Standard_Real          Uc     = theUb;
    gp_Pnt                 Pc     = thePb;
    if (theCount > 2)
    {
      du /= (theCount - 1);
      Uc = theUa + du;
      Pc = Value(Uc);
    }
    const gp_Pnt  Qm = Value(theUa + du * 0.5);
    Standard_Real f  = middle(thePa, Pc).SquareDistance(Qm);
    // An S-shaped arc can cross its chord at the middle and show no gap there, so the quarters are
    // looked at too, but only when the middle alone would pass. The negated comparison lets a NaN
    // through, and std::max with f first keeps it for accepted.
    if (myQuarters && !(f >= myD2))
      f = std::max(f, quarterGap2(theUa, du, thePa, Pc));
    if (accepted(f, du, theDepth))
      Append(Uc, Pc);
    else
    {
      // The point already computed at the middle becomes the end of one half and the start of the
      // other, so it is not evaluated again.
      byMidpoint(theUa, thePa, theUa + du * 0.5, Qm, 2, theDepth + 1);
      byMidpoint(theUa + du * 0.5, Qm, Uc, Pc, 2, theDepth + 1);
    }
    if (theCount > 2)
      byMidpoint(Uc, Pc, theUb, thePb, theCount - (myParams.Length() - nStart), theDepth);
  }

  // Tests a chord by how much the tangent turns between its ends, which saves evaluating the
  // middle. theCount is 2 for a single chord; 3 means that the first half is tested now and the
  // rest follows at the end.
  void byTangents(const Standard_Real theUa, const gp_Pnt& thePa, const gp_Vec& theTa, const Standard_Real theUb,
                  const gp_Pnt& thePb, const gp_Vec& theTb, const Standard_Integer theCount,
                  const Standard_Integer theDepth)
  {
    // Remembers the length of the sequence, so that the points added for the first part can be
    // counted below.
    const Standard_Integer nStart = myParams.Length();
    Standard_Real          du     = theUb - theUa;
    Standard_Real          Uc     = theUb;
    gp_Pnt                 Pc     = thePb;
    gp_Vec                 Tc     = theTb;
    if (theCount > 2)
    {
      du /= (theCount - 1);
      Uc = theUa + du;
      CPnts_CurveTool::D1(myC, Uc, Pc, Tc);
    }
    const Standard_Real aChord2    = thePa.SquareDistance(Pc);
    Standard_Real       f          = 0.0;
    Standard_Boolean    anEstimate = Standard_False;
    // Very short chords or tangents cannot be compared by direction, and normalizing a null vector
    // would fail; such cases fall back on the middle point.
    if (aChord2 > myTol2 && theTa.SquareMagnitude() > myTol2 && Tc.SquareMagnitude() > myTol2)
    {
      // The sagitta of a circular arc of that chord whose tangent turns by
      // the angle between the unit tangents, squared.
      const Standard_Real aTurn2 = (theTa.Normalized() - Tc.Normalized()).SquareMagnitude();
      // With tangents practically parallel the estimate would be near zero whatever the curve does
      // in between, so the middle is measured instead.
      if (aTurn2 > myTol2)
      {
        // A chord of 2 with unit tangents differing by 0.4 gives 0.16 * 4 / 64 = 0.01, a sagitta
        // of 0.1.
        f          = aTurn2 * aChord2 / 64.0;
        anEstimate = Standard_True;
      }
    }
    if (!anEstimate)
      f = middle(thePa, Pc).SquareDistance(Value(theUa + du * 0.5));
    if (myQuarters && !(f >= myD2))
      f = std::max(f, quarterGap2(theUa, du, thePa, Pc));
    if (accepted(f, du, theDepth))
      Append(Uc, Pc);
    else
      byTangents(theUa, thePa, theTa, Uc, Pc, Tc, 3, theDepth + 1);
    if (theCount > 2)
      byTangents(Uc, Pc, Tc, theUb, thePb, theTb, theCount - (myParams.Length() - nStart), theDepth);
  }

  // The curve is only referenced, and the sequences belong to the GCPnts_QuasiUniformDeflection
  // object being filled.
  const TheCurve&         myC;
  Standard_Real           myD2;
  Standard_Real           myPresol;
  Standard_Real           myTol2;
  Standard_Boolean        myFailed;
  Standard_Boolean        myQuarters;
  TColStd_SequenceOfReal& myParams;
  TColgp_SequenceOfPnt&   myPoints;
};
} // namespace

//=================================================================================================

GCPnts_QuasiUniformDeflection::GCPnts_QuasiUniformDeflection()
    : myDone(Standard_False), myDeflection(0.0), myContinuity(GeomAbs_C1)
{
}

GCPnts_QuasiUniformDeflection::GCPnts_QuasiUniformDeflection(Adaptor3d_Curve& C, const Standard_Real Deflection,
                                                             const GeomAbs_Shape Continuity)
    : GCPnts_QuasiUniformDeflection()
{
  Initialize(C, Deflection, Continuity);
}

GCPnts_QuasiUniformDeflection::GCPnts_QuasiUniformDeflection(Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                                             const GeomAbs_Shape Continuity)
    : GCPnts_QuasiUniformDeflection()
{
  Initialize(C, Deflection, Continuity);
}

GCPnts_QuasiUniformDeflection::GCPnts_QuasiUniformDeflection(Adaptor3d_Curve& C, const Standard_Real Deflection,
                                                             const Standard_Real U1, const Standard_Real U2,
                                                             const GeomAbs_Shape Continuity)
    : GCPnts_QuasiUniformDeflection()
{
  Initialize(C, Deflection, U1, U2, Continuity);
}

GCPnts_QuasiUniformDeflection::GCPnts_QuasiUniformDeflection(Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                                             const Standard_Real U1, const Standard_Real U2,
                                                             const GeomAbs_Shape Continuity)
    : GCPnts_QuasiUniformDeflection()
{
  Initialize(C, Deflection, U1, U2, Continuity);
}

void GCPnts_QuasiUniformDeflection::Initialize(Adaptor3d_Curve& C, const Standard_Real Deflection,
                                               const GeomAbs_Shape Continuity)
{
  perform(C, Deflection, C.FirstParameter(), C.LastParameter(), Continuity);
}

void GCPnts_QuasiUniformDeflection::Initialize(Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                               const GeomAbs_Shape Continuity)
{
  perform(C, Deflection, C.FirstParameter(), C.LastParameter(), Continuity);
}

void GCPnts_QuasiUniformDeflection::Initialize(Adaptor3d_Curve& C, const Standard_Real Deflection,
                                               const Standard_Real U1, const Standard_Real U2,
                                               const GeomAbs_Shape Continuity)
{
  perform(C, Deflection, U1, U2, Continuity);
}

void GCPnts_QuasiUniformDeflection::Initialize(Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                               const Standard_Real U1, const Standard_Real U2,
                                               const GeomAbs_Shape Continuity)
{
  perform(C, Deflection, U1, U2, Continuity);
}

// Common body of all the overloads. It resets the previous result before checking anything, so
// each early return leaves the object not done and empty.
template <class TheCurve>
void GCPnts_QuasiUniformDeflection::perform(const TheCurve& C, const Standard_Real Deflection,
                                            const Standard_Real U1, const Standard_Real U2,
                                            const GeomAbs_Shape Continuity)
{
  // Only two levels are kept, and they choose between the two tests of Sampler.
  myContinuity                = Continuity > GeomAbs_G1 ? GeomAbs_C1 : GeomAbs_C0;
  // The cap keeps the square of the resolution, taken by Sampler, at 1e100 at most and so finite.
  const Standard_Real aPresol = std::min(C.Resolution(Precision::Confusion()), 1.e50);
  myDeflection                = Deflection;
  myDone                      = Standard_False;
  myParams.Clear();
  myPoints.Clear();
  // No chord is within a deflection of 0 or less: the subdivision would
  // never end.  Non-finite data would only give NaN points.
  if (!(Deflection > 0.0) || !std::isfinite(Deflection) || std::isnan(U1) || std::isnan(U2)
      || !BndLib_FiniteData::IsFinite(C))
    return;

  const CurveKind     aKind = classifyCurve(C);
  // The bounds may come in either order; the points run from the smaller parameter to the larger.
  const Standard_Real umin  = std::min(U1, U2);
  const Standard_Real umax  = std::max(U1, U2);

  const GeomAbs_CurveType aType = C.GetType();
  if ((aKind == CurveKind_General || aKind == CurveKind_Piecewise)
      && (aType == GeomAbs_BSplineCurve || aType == GeomAbs_BezierCurve))
  {
    // Parameters so large that neighbouring doubles lie further apart than
    // the resolution cannot be subdivided to it.
    const Standard_Real m = std::max(std::fabs(C.FirstParameter()), std::fabs(C.LastParameter()));
    // Near 1e10 neighbouring doubles are about 1.9e-6 apart, so a resolution of 1e-7 is refused
    // there.
    if (NextAfter(m, RealLast()) - m > aPresol)
      return;
    // The periods of a periodic B-spline that the range covers are counted
    // with integers.
    if (aType == GeomAbs_BSplineCurve && C.BSpline()->IsPeriodic())
    {
      const TColStd_Array1OfReal& aK      = C.BSpline()->Knots();
      const Standard_Real         aPeriod = aK(aK.Upper()) - aK(aK.Lower());
      // Half the integer range leaves room for the rounding of the period counts in
      // startParameters. The negated comparisons below refuse a NaN as well.
      const Standard_Real         aLimit  = 0.5 * static_cast<Standard_Real>(IntegerLast());
      if (aPeriod > 0.0
          && (!(std::fabs(umin - aK(aK.Lower())) / aPeriod < aLimit)
              || !(std::fabs(umax - aK(aK.Lower())) / aPeriod < aLimit)))
        return;
    }
  }

  Sampler<TheCurve> aSampler(C, Deflection, aPresol, myParams, myPoints);
  switch (aKind)
  {
    case CurveKind_Straight:
      aSampler.Append(umin, aSampler.Value(umin));
      aSampler.Append(umax, aSampler.Value(umax));
      break;
    case CurveKind_Circle: {
      const Standard_Real R       = CPnts_CurveTool::Radius(C);
      // An arc of angle a has a sagitta of R * (1 - cos(a / 2)); setting it equal to the
      // deflection gives this step. A deflection larger than the radius would leave the domain of
      // the arc cosine, so the step is limited to half a turn.
      const Standard_Real anAngle = 2.0 * ACos(std::max(1.0 - Deflection / R, 0.0));
      // A step that rounds to 0, or more steps than an int counts, cannot
      // be sampled: not done.
      const Standard_Real aCount = (umax - umin) / anAngle;
      // The negated form also catches a NaN from 0 / 0, and the margin of 2 keeps n below from
      // overflowing.
      if (!(aCount < static_cast<Standard_Real>(IntegerLast() - 2)))
        return;
      // Rounding the number of steps up keeps each within the computed angle. For R = 10 and a
      // deflection of 1 the angle is about 0.902, so a full turn counts 6.97 and gets 8 points,
      // with 7 steps of about 0.898.
      const Standard_Integer n  = static_cast<Standard_Integer>(aCount) + 2;
      const Standard_Real    du = (umax - umin) / (n - 1);
      Standard_Real          u       = umin;
      for (Standard_Integer i = 1; i < n; ++i)
      {
        aSampler.Append(u, aSampler.Value(u));
        u += du;
      }
      // The last point is taken at umax itself, not at the sum of the steps, which may be slightly
      // off.
      aSampler.Append(umax, aSampler.Value(umax));
      break;
    }
    case CurveKind_General:
      aSampler.SampleCurve(umin, umax, myContinuity);
      break;
    case CurveKind_Piecewise: {
      // The pieces are cut at breaks of the second derivative, which is finer than the C1 test
      // that led here.
      const Standard_Integer n = C.NbIntervals(GeomAbs_C2);
      TColStd_Array1OfReal   aBounds(1, n + 1);
      C.Intervals(aBounds, GeomAbs_C2);
      Standard_Integer i = 1;
      BSplCLib::Hunt(aBounds, umin, i);
      // A start outside the table is given the nearest interval, so that aBounds(i + 1) stays a
      // valid access.
      i                 = std::min(std::max(i, 1), n);
      Standard_Real aLo = umin;
      for (;;)
      {
        // With bounds 0, 1, 2, 3 and a range from 0.5 to 2.5, the pieces are 0.5 to 1, 1 to 2 and
        // 2 to 2.5.
        const Standard_Real aHi = std::min(umax, aBounds(i + 1));
        aSampler.SampleCurve(aLo, aHi, myContinuity);
        ++i;
        if (i > n || aBounds(i) >= umax)
          break;
        // The end of this piece starts the next one.
        myParams.Remove(myParams.Length());
        // Removed together with its parameter, so the two sequences keep the same length.
        myPoints.Remove(myPoints.Length());
        aLo = aHi;
      }
      break;
    }
  }
  // One gap that is not a number spoils the whole result, so the points gathered so far are
  // dropped.
  if (aSampler.Failed())
  {
    myParams.Clear();
    myPoints.Clear();
    return;
  }
  myDone = Standard_True;
}

// Raises instead of returning 0 when there is no result; Parameter and Value guard their access in
// the same way.
Standard_Integer GCPnts_QuasiUniformDeflection::NbPoints() const
{
  if (!myDone)
    StdFail_NotDone::Raise("GCPnts_QuasiUniformDeflection::NbPoints()");
  return myParams.Length();
}

// Indices run from 1 to NbPoints() and ascend with the parameter; the same index in Value gives
// the point there.
Standard_Real GCPnts_QuasiUniformDeflection::Parameter(const Standard_Integer Index) const
{
  if (!myDone)
    StdFail_NotDone::Raise("GCPnts_QuasiUniformDeflection::Parameter()");
  return myParams(Index);
}

gp_Pnt GCPnts_QuasiUniformDeflection::Value(const Standard_Integer Index) const
{
  if (!myDone)
    StdFail_NotDone::Raise("GCPnts_QuasiUniformAbscissa::Parameter()");
  return myPoints(Index);
}
