// Every extremum of the distance between a point and a curve over the
// parameter range [Uinf, Usup], written once for space and plane curves.
//
// Lines and conics go to the closed forms of TheExtPElC.  A Bezier curve is
// searched in one piece by the sampling solver TheSampler; a B-spline curve
// is sampled at degree + 1 points per knot span for each quarter turn, or
// part of one, of the span's control polygon, and searched around each
// sampled local extremum of the distance and near both range ends (on a
// non-rational, non-periodic curve the spans where a bound of the poles
// proves the distance monotone are skipped: no sampled extremum lies
// there); any other curve is searched one C2 interval after the other.  For
// B-spline and other curves a range end lying on the point is added as a
// minimum.
//
// On a periodic curve (TheTool::IsPeriodic) every parameter found is brought
// into the period that starts at Uinf before it is tested against the range.
// Results come in the order in which they are found; they are neither sorted
// nor merged.  NbExt and the indexed accessors raise StdFail_NotDone when
// the last Perform did not succeed, and Standard_OutOfRange for an index
// outside 1..NbExt, both with an empty message.
//
// The solver keeps the address of the caller's curve, which must stay alive
// and unchanged while the solver is used.  Perform on a solver that no
// Initialize (or constructor with a curve) has bound raises StdFail_NotDone
// with an empty message.  A curve whose poles, weights, knots or defining
// frame hold a NaN or an infinity (BndLib_FiniteData), a NaN bound of the
// range, a NaN tolerance, or a point with a non-finite coordinate leave
// the solver not done with no result.
#ifndef Extrema_GenExtPC_HeaderFile
#define Extrema_GenExtPC_HeaderFile

#include <BSplCLib.hxx>
#include <BndLib_FiniteData.hxx>
#include <ElCLib.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_SequenceOfBoolean.hxx>
#include <TColStd_SequenceOfReal.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

template <class TheTool, class TheExtPElC, class ThePOnC, class TheSeqPOnC, class TheSampler>
class Extrema_GenExtPC
{
public:
  DEFINE_STANDARD_ALLOC

  typedef typename TheTool::Curve Curve;
  typedef typename TheTool::Pnt   Pnt;
  typedef typename TheTool::Vec   Vec;

  Extrema_GenExtPC()
      : myC(nullptr),
        mydone(Standard_False),
        mydist1(DBL_MAX),
        mydist2(DBL_MAX),
        mytolu(0.0),
        mytolf(0.0),
        mysample(17),
        myintuinf(Precision::Infinite()),
        myintusup(Precision::Infinite()),
        myuinf(Precision::Infinite()),
        myusup(Precision::Infinite()),
        type(GeomAbs_OtherCurve),
        myIsPeriodic(Standard_False),
        myPeriod(0.0),
        myIsFinite(Standard_False)
  {
  }

  Extrema_GenExtPC(const Pnt& P, const Curve& C, const Standard_Real Uinf, const Standard_Real Usup,
                   const Standard_Real TolF)
      : Extrema_GenExtPC()
  {
    Initialize(C, Uinf, Usup, TolF);
    Perform(P);
  }

  Extrema_GenExtPC(const Pnt& P, const Curve& C, const Standard_Real TolF) : Extrema_GenExtPC()
  {
    Initialize(C, TheTool::FirstParameter(C), TheTool::LastParameter(C), TolF);
    Perform(P);
  }

  // Binds the curve and the range; TolF is the tolerance on the value of
  // the distance function.
  void Initialize(const Curve& C, const Standard_Real Uinf, const Standard_Real Usup,
                  const Standard_Real TolF)
  {
    myC       = &C;
    myintuinf = myuinf = Uinf;
    myintusup = myusup = Usup;
    mytolf             = TolF;
    mytolu             = TheTool::Resolution(C, Precision::Confusion());
    type               = TheTool::GetType(C);
    mydone             = Standard_False;
    mydist1            = DBL_MAX;
    mydist2            = DBL_MAX;
    mysample           = 17;
    myIsPeriodic       = TheTool::IsPeriodic(C);
    myIsFinite         = BndLib_FiniteData::IsFinite(C) && !std::isnan(Uinf) && !std::isnan(Usup)
                 && !std::isnan(TolF);
    // The conics are parametrised by angle whatever their adaptor answers.
    myPeriod = !myIsPeriodic                                      ? 0.0
               : (type == GeomAbs_Circle || type == GeomAbs_Ellipse) ? 2.0 * M_PI
                                                                    : TheTool::Period(C);
    // The sampler's function reads the curve once here, not in every
    // Perform: the curve does not change while it is bound.
    if (type == GeomAbs_BezierCurve || type == GeomAbs_BSplineCurve || type == GeomAbs_OtherCurve)
      myExtPC.Initialize(C);
  }

  void Perform(const Pnt& P)
  {
    if (myC == nullptr)
      StdFail_NotDone::Raise("");
    mySqDist.Clear();
    myismin.Clear();
    mypoint.Clear();
    mydone = Standard_False;
    if (!myIsFinite || !BndLib_FiniteData::IsFinite(P))
      return;
    mysample                 = 17;
    const Standard_Real aTol = Precision::Confusion();
    const Curve&        C    = *myC;

    if (Precision::IsInfinite(myuinf))
      mydist1 = DBL_MAX;
    else
    {
      myStartPoint = TheTool::Value(C, myuinf);
      mydist1      = P.SquareDistance(myStartPoint);
    }
    if (Precision::IsInfinite(myusup))
      mydist2 = DBL_MAX;
    else
    {
      myEndPoint = TheTool::Value(C, myusup);
      mydist2    = P.SquareDistance(myEndPoint);
    }

    switch (type)
    {
      case GeomAbs_Line:
        myExtPElC.Perform(P, TheTool::Line(C), aTol, myuinf, myusup);
        break;
      case GeomAbs_Circle:
        myExtPElC.Perform(P, TheTool::Circle(C), aTol, myuinf, myusup);
        break;
      case GeomAbs_Ellipse:
        myExtPElC.Perform(P, TheTool::Ellipse(C), aTol, myuinf, myusup);
        break;
      case GeomAbs_Hyperbola:
        myExtPElC.Perform(P, TheTool::Hyperbola(C), aTol, myuinf, myusup);
        break;
      case GeomAbs_Parabola:
        myExtPElC.Perform(P, TheTool::Parabola(C), aTol, myuinf, myusup);
        break;
      case GeomAbs_BezierCurve:
        myintuinf = myuinf;
        myintusup = myusup;
        mysample  = 2 * TheTool::Bezier(C)->NbPoles();
            IntervalPerform(P);
        return;
      case GeomAbs_BSplineCurve:
        performBSpline(P);
        addRangeEnds();
        return;
      default:
        performOther(P);
        addRangeEnds();
        return;
    }

    mydone = myExtPElC.IsDone();
    if (!mydone)
      return;
    const Standard_Integer aNbExt = myExtPElC.NbExt();
    for (Standard_Integer i = 1; i <= aNbExt; ++i)
    {
      ThePOnC       anItem = myExtPElC.Point(i);
      Standard_Real U      = anItem.Parameter();
      if (myIsPeriodic)
        U = ElCLib::InPeriod(U, myuinf, myuinf + myPeriod);
      if (myuinf - mytolu <= U && U <= myusup + mytolu)
      {
        anItem.SetValues(U, anItem.Value());
        addResult(myExtPElC.SquareDistance(i), myExtPElC.IsMin(i), anItem);
      }
    }
  }

  Standard_Boolean IsDone() const noexcept { return mydone; }

  Standard_Integer NbExt() const
  {
    if (!mydone)
      StdFail_NotDone::Raise("");
    return mySqDist.Length();
  }

  Standard_Real SquareDistance(const Standard_Integer N) const
  {
    check(N);
    return mySqDist.Value(N);
  }

  Standard_Boolean IsMin(const Standard_Integer N) const
  {
    check(N);
    return myismin.Value(N);
  }

  const ThePOnC& Point(const Standard_Integer N) const
  {
    check(N);
    return mypoint.Value(N);
  }

  // The squared distances from the point to the curve points at Uinf and
  // Usup (the largest double for an infinite end), and those points.
  void TrimmedSquareDistances(Standard_Real& dist1, Standard_Real& dist2, Pnt& P1, Pnt& P2) const
  {
    dist1 = mydist1;
    dist2 = mydist2;
    P1    = myStartPoint;
    P2    = myEndPoint;
  }

protected:
  // Searches [myintuinf, myintusup] with the sampler and keeps the roots
  // that lie in the range.
  void IntervalPerform(const Pnt& P)
  {
    myExtPC.Initialize(mysample, myintuinf, myintusup, mytolu, mytolf);
    myExtPC.Perform(P);
    mydone = myExtPC.IsDone();
    if (!mydone)
      return;
    const Standard_Integer aNbExt = myExtPC.NbExt();
    for (Standard_Integer i = 1; i <= aNbExt; ++i)
    {
      ThePOnC       anItem = myExtPC.Point(i);
      Standard_Real U      = anItem.Parameter();
      if (myIsPeriodic)
        U = ElCLib::InPeriod(U, myuinf, myuinf + myPeriod);
      if (myuinf - mytolu <= U && U <= myusup + mytolu)
      {
        anItem.SetValues(U, anItem.Value());
        addResult(myExtPC.SquareDistance(i), myExtPC.IsMin(i), anItem);
      }
    }
  }

private:
  void check(const Standard_Integer N) const
  {
    if (!mydone)
      StdFail_NotDone::Raise("");
    if (N < 1 || N > mySqDist.Length())
      Standard_OutOfRange::Raise("");
  }

  void addResult(const Standard_Real theSqDist, const Standard_Boolean theIsMin, const ThePOnC& theItem)
  {
    mySqDist.Append(theSqDist);
    myismin.Append(theIsMin);
    mypoint.Append(theItem);
  }

  // (C(u) - P) . C'(u) and the point C(u).
  Standard_Real slope(const Pnt& P, const Standard_Real u, Pnt& theQ) const
  {
    Vec V;
    TheTool::D1(*myC, u, theQ, V);
    return Vec(P, theQ).Dot(V);
  }

  // The window [u1, u2] next to a range end is searched when the distance
  // may have an extremum inside it.
  void searchEndWindow(const Pnt& P, const Standard_Real u1, const Standard_Real u2)
  {
    Pnt                 P1, P2;
    Vec                 V1, V2;
    TheTool::D1(*myC, u1, P1, V1);
    TheTool::D1(*myC, u2, P2, V2);
    const Vec W1(P, P1), W2(P, P2);
    if (V1.Dot(W1) * V2.Dot(W2) <= 0.0 || W1.Dot(W2) <= 0.0)
    {
      myintuinf = u1;
      myintusup = u2;
      IntervalPerform(P);
    }
  }

  void performBSpline(const Pnt& P)
  {
    const Curve&                        C     = *myC;
    const typename TheTool::BSplineHandle aBS   = TheTool::BSpline(C);
    const Standard_Integer              first = aBS->FirstUKnotIndex();
    const Standard_Integer              last  = aBS->LastUKnotIndex();
    const TColStd_Array1OfReal&         aKnot = aBS->Knots();

    // Knot t of the sampling, from 0.  On a periodic curve the knots are
    // first shifted by whole periods so that the range starts in their
    // period, then repeated period after period, so that a range across
    // the end of the knot vector still gets every span; only the first
    // period of the range is sampled, since everything found is brought
    // into it.
    const Standard_Integer aNbSpans = last - first;
    Standard_Real          s        = 0.0;
    Standard_Real          aSup     = myusup;
    if (myIsPeriodic)
    {
      s    = myPeriod * std::floor((myuinf - aKnot(first)) / myPeriod);
      aSup = std::min(myusup, myuinf + myPeriod);
    }
    const auto aK = [&](const Standard_Integer t) -> Standard_Real {
      if (!myIsPeriodic)
        return aKnot(first + t);
      return aKnot(first + t % aNbSpans) + s + (t / aNbSpans) * myPeriod;
    };

    // t0: the last knot not above Uinf; t1: the first knot not below the
    // end of the range (the last knot when there is none).
    // The range starts within one period of the shifted knots, so t0 is at
    // most one period of spans on and t1 one more: the bounds only bind
    // where a period is lost in the spacing of the reals at the range.
    Standard_Integer t0 = 0;
    for (Standard_Integer t = 0; t <= (myIsPeriodic ? 2 * aNbSpans : aNbSpans) && aK(t) <= myuinf; ++t)
      t0 = t;
    Standard_Integer t1 = aNbSpans;
    if (myIsPeriodic)
    {
      t1 = t0 + 1;
      while (t1 <= t0 + aNbSpans && aK(t1) < aSup)
        ++t1;
    }
    else
    {
      for (Standard_Integer t = aNbSpans; t >= 0 && aK(t) >= aSup; --t)
        t1 = t;
    }
    if (t1 <= t0)
    {
      // The range touches no whole span: it is sampled as one span.
      t0 = 0;
      t1 = 1;
    }

    const Standard_Integer n = aBS->Degree() + 1;
    mysample                 = n;

    // A polyline (degree 1) is searched span by span: on a straight span
    // the distance has at most one extremum, a minimum, inside it, where
    // the slope of the distance turns from falling to rising; at an inner
    // knot where the curve has a corner, the distance turns on the slopes
    // of its two sides.  Each slope is the span's own, taken a hair inside
    // it (at a knot the derivative is the next span's).  Sampled, a foot
    // between a span's middle and a corner where the distance turns back
    // down was missed.
    if (aBS->Degree() == 1)
    {
      const Standard_Integer* const aMults1 = &aBS->Multiplicities()(aBS->Multiplicities().Lower());
      const auto aEnd = [&](const Standard_Integer t) -> Standard_Real {
        return t == t0 ? myuinf : (t == t1 ? aSup : aK(t));
      };
      Pnt           Q;
      Standard_Real aPrevOut = 0.0; // the slope at the end of the span before
      for (Standard_Integer t = t0; t < t1; ++t)
      {
        const Standard_Real a = aEnd(t), b = aEnd(t + 1);
        if (!(b > a))
          continue;
        const Standard_Real aHair = 1.0e-9 * (b - a);
        const Standard_Real aIn = slope(P, a + aHair, Q), anOut = slope(P, b - aHair, Q);
        if (t > t0)
        {
          const Standard_Integer j = first + (myIsPeriodic ? t % aNbSpans : t); // from 1
          const Pnt              A = TheTool::Value(C, a);
          const Standard_Real    aD2 = P.SquareDistance(A);
          if (aMults1[j - 1] == 1)
          {
            if (aD2 <= Precision::SquareConfusion() || (aPrevOut < 0.0 && aIn > 0.0))
              addResult(aD2, Standard_True, ThePOnC(a, A));
            else if (aPrevOut > 0.0 && aIn < 0.0)
              addResult(aD2, Standard_False, ThePOnC(a, A));
          }
          else if (aIn > 0.0 || aD2 <= Precision::SquareConfusion())
            addResult(aD2, Standard_True, ThePOnC(a, A)); // a piece starting at a break
        }
        if (aIn < 0.0 && anOut > 0.0)
        {
          myintuinf = a + aHair;
          myintusup = b - aHair;
          mysample  = 2;
          IntervalPerform(P);
        }
        aPrevOut = anOut;
      }
      mydone = Standard_True;
      return;
    }

    // The samples, from 1, span after span: span aSpan has aCount samples
    // evenly spaced from its start, the first of them numbered aFirst; the
    // sample after them is the span's end (the next span's first sample, or
    // the end of the range), the one before them the previous span's last.
    // The counts follow the spans' turning (SpanSamples); the parameters
    // are only worked out for the samples read: most spans of a long curve
    // are proved monotone below and never sampled.
    Standard_Integer aSpan = t0, aFirst = 1, aCount = 0, aPrevCount = 1;
    const auto       aStart = [&](const Standard_Integer s) { return s == t0 ? myuinf : aK(s); };
    const auto       aEnd   = [&](const Standard_Integer s) { return s + 1 == t1 ? aSup : aK(s + 1); };
    const auto       aSampleU = [&](const Standard_Integer k) -> Standard_Real {
      if (k >= aFirst + aCount)
        return aEnd(aSpan);
      const Standard_Integer s = k < aFirst ? aSpan - 1 : aSpan;
      const Standard_Integer m = k < aFirst ? aPrevCount - 1 : k - aFirst;
      const Standard_Real    a = aStart(s);
      return a + (aEnd(s) - a) / (k < aFirst ? aPrevCount : aCount) * m;
    };
    // Squared distances, evaluated when first asked for; the search asks
    // for them in increasing order, three at a time.
    Standard_Real    aDist[4] = {0.0, 0.0, 0.0, 0.0};
    Standard_Integer aDistK[4] = {0, 0, 0, 0};
    const auto       aSampleD = [&](const Standard_Integer k) -> Standard_Real {
      if (aDistK[k & 3] != k)
      {
        aDistK[k & 3] = k;
        aDist[k & 3]  = P.SquareDistance(TheTool::Value(C, aSampleU(k)));
      }
      return aDist[k & 3];
    };

    // The sign of (C - P) . C' over each span where the bound of the poles
    // proves it (0 where it does not): the distance is monotone there, with
    // no extremum, and no sample inside two such spans of one sign can be a
    // sampled extremum.  The bound serves non-rational, non-periodic curves
    // whose sampled spans lie inside their knots.
    const Standard_Boolean isBounded =
      !myIsPeriodic && !aBS->IsRational() && aK(t0) <= myuinf && aSup <= aK(t1);
    const Standard_Integer aDeg = aBS->Degree();
    PoleWindow             aWindow(P, &aBS->Poles()(aBS->Poles().Lower()),
                       &aBS->KnotSequence()(aBS->KnotSequence().Lower()), aDeg,
                       std::max(mytolf, Precision::Confusion()));
    const Standard_Integer* const aMults    = &aBS->Multiplicities()(aBS->Multiplicities().Lower());
    Standard_Integer              aFlatLast = 0; // the flat index, from 1, of the last copy of knot t
    Standard_Integer              aFlatT    = -1;
    const auto                    aSpanSign = [&](const Standard_Integer t) -> Standard_Integer {
      if (!isBounded || aDeg > PoleWindow::THE_MAX_DEGREE)
        return 0;
      if (aFlatT < 0)
      {
        aFlatT = 0;
        for (Standard_Integer r = 0; r < first; ++r)
          aFlatLast += aMults[r];
      }
      for (; aFlatT < t; ++aFlatT)
        aFlatLast += aMults[first + aFlatT];
      // Where the curve breaks at the end of the span the distance may jump
      // there: a sample next to the break may be a sampled extremum.
      const Standard_Integer anEnd = first + t + 1; // from 1
      if (anEnd < last && aMults[anEnd - 1] > aDeg)
        return 0;
      // The span's poles from flat index aFlatLast - degree (from 1) on.
      return aWindow.Sign(aFlatLast - aDeg - 1);
    };
    // Sample i is tested when the spans on its two sides are not proved
    // monotone in the same sense: samples from 2 to the last but one, span
    // after span.  A span proved monotone keeps degree + 1 samples: only
    // those next to its ends are ever read.
    const auto aTest = [&](const Standard_Integer i) {
      const Standard_Real dPrev = aSampleD(i - 1), d = aSampleD(i), dNext = aSampleD(i + 1);
      if (d <= Precision::SquareConfusion())
      {
        const Standard_Real u = aSampleU(i);
        addResult(d, Standard_True, ThePOnC(u, TheTool::Value(C, u)));
      }
      if ((d >= dNext && d >= dPrev) || (d <= dNext && d <= dPrev))
      {
        // The window is searched as finely as its span is sampled: in a
        // span that turns back on itself, two minima and the maximum
        // between them may lie within two of its steps.
        myintuinf = aSampleU(i - 1);
        myintusup = aSampleU(i + 1);
        mysample  = i == aFirst ? std::max(aCount, aPrevCount) : aCount;
        IntervalPerform(P);
        mysample = n;
      }
    };
    SpanSamples      aCounts(aBS, first, aNbSpans, myIsPeriodic);
    Standard_Real    aSecond   = aSup; // the second sample of the range
    Standard_Integer aPrevSign = 0;
    for (; aSpan < t1; ++aSpan)
    {
      const Standard_Integer aSign = aSpanSign(aSpan);
      aFirst += aCount;
      aPrevCount = std::max(aCount, 1);
      aCount     = aSign != 0 ? n : aCounts.Count(aSpan);
      if (aSpan == t0)
        aSecond = aSampleU(2);
      if (aSpan > t0 && !(aSign != 0 && aSign == aPrevSign))
        aTest(aFirst);
      if (aSign == 0)
        for (Standard_Integer i = aFirst + 1; i < aFirst + aCount; ++i)
          aTest(i);
      aPrevSign = aSign;
    }
    --aSpan; // the last span, whose end is the last sample
    const Standard_Integer aN = aFirst + aCount;
    if (mydist1 > Precision::SquareConfusion())
      searchEndWindow(P, myuinf, aSecond);
    if (mydist2 > Precision::SquareConfusion())
      searchEndWindow(P, aSampleU(aN - 1), aSampleU(aN));
    mydone = Standard_True;
  }

  // The number of samples of each span of a B-spline, spans taken in
  // increasing order: degree + 1 for every quarter turn, or part of one, of
  // the span's control polygon (the angles between its successive legs
  // added up, legs of no length left out).  A span turns about as much as
  // its polygon, and two extrema of the distance lie close together only
  // where the curve turns back on the point: a long span that winds or
  // hooks is sampled as finely as it turns, a plain one as before.  At most 2 (degree - 1) quarter turns, so at most
  // 2 (degree + 1) (degree - 1) samples a span.
  class SpanSamples
  {
  public:
    // The spans from knot theFirst (from 1) on, theNbSpans a period.
    SpanSamples(const typename TheTool::BSplineHandle& theBS, const Standard_Integer theFirst,
                const Standard_Integer theNbSpans, const Standard_Boolean thePeriodic)
        : myPoles(&theBS->Poles()(theBS->Poles().Lower())),
          myMults(&theBS->Multiplicities()(theBS->Multiplicities().Lower())),
          myNbPoles(theBS->NbPoles()),
          myDeg(theBS->Degree()),
          myFirst(theFirst),
          myNbSpans(theNbSpans),
          myIsPeriodic(thePeriodic),
          myPole0(BSplCLib::PoleIndex(theBS->Degree(), theFirst, thePeriodic, theBS->Multiplicities())),
          myT(0),
          myPole(myPole0)
    {
      const Standard_Real aCos = std::cos(0.5 * M_PI / std::max(myDeg - 1, 1));
      myShareCos2              = aCos * aCos;
    }

    // The samples of span t (from 0), t not below that of the previous call.
    Standard_Integer Count(const Standard_Integer t) noexcept
    {
      for (; myT < t; ++myT)
      {
        const Standard_Integer aNext = myIsPeriodic ? (myT + 1) % myNbSpans : myT + 1;
        myPole                       = aNext == 0 ? myPole0 : myPole + myMults[myFirst + aNext - 1];
      }
      return (myDeg + 1) * quarterTurns();
    }

  private:
    // The quarter turns, or parts of one, of the polygon of the poles
    // myPole .. myPole + degree, at least one.  The angles are measured
    // only when one of them may exceed its share of one quarter turn (a
    // test of their cosines), which most spans of common curves do not.
    Standard_Integer quarterTurns() const noexcept
    {
      Standard_Boolean isOne = Standard_True;
      forEachTurn([&](const Standard_Real theDot, const Standard_Real theLegs2) {
        isOne = isOne && theDot > 0.0 && theDot * theDot >= myShareCos2 * theLegs2;
      });
      if (isOne)
        return 1;
      Standard_Real aSum = 0.0;
      forEachTurn([&](const Standard_Real theDot, const Standard_Real theLegs2) {
        aSum += std::atan2(std::sqrt(std::max(0.0, theLegs2 - theDot * theDot)), theDot);
      });
      return std::max(1, static_cast<Standard_Integer>(std::ceil(aSum / (0.5 * M_PI))));
    }

    // theTurn(dot, product of the squared lengths) for each two successive
    // legs of the polygon, legs of no length left out.
    template <class TheTurn>
    void forEachTurn(TheTurn theTurn) const noexcept
    {
      Vec           aPrev;
      Standard_Real aPrev2 = 0.0;
      for (Standard_Integer r = 0; r < myDeg; ++r)
      {
        const Vec           aLeg(pole(r), pole(r + 1));
        const Standard_Real aLeg2 = aLeg.SquareMagnitude();
        if (!(aLeg2 > 0.0))
          continue;
        if (aPrev2 > 0.0)
          theTurn(aPrev.Dot(aLeg), aPrev2 * aLeg2);
        aPrev  = aLeg;
        aPrev2 = aLeg2;
      }
    }

    const Pnt& pole(const Standard_Integer r) const noexcept
    {
      const Standard_Integer i = myPole + r;
      return myPoles[myIsPeriodic ? i % myNbPoles : i];
    }

    const Pnt*              myPoles;
    const Standard_Integer* myMults;
    Standard_Integer        myNbPoles;
    Standard_Integer        myDeg;
    Standard_Integer        myFirst;
    Standard_Integer        myNbSpans;
    Standard_Boolean        myIsPeriodic;
    Standard_Integer        myPole0;
    Standard_Integer        myT;
    Standard_Integer        myPole;
    Standard_Real           myShareCos2; // the squared cosine of a quarter turn over degree - 1
  };

  // The sign of (C(u) - P) . C'(u) over the spans of a non-rational
  // B-spline taken in increasing order, where a bound proves it: on the
  // span acted on by the poles P_f .. P_f+p, (C - P) . C' is a weighted mean
  // (weights of sum one) of the products (P_i - P) . D_j of the poles by the
  // derivative's poles D_j = p (P_j+1 - P_j) / (t_j+p+1 - t_j+1), j = f ..
  // f + p - 1, and the speed is at most the longest D_j.  Sign answers +1
  // (-1) when every product exceeds (stays below the opposite of) the
  // tolerance times the longest D_j, with a margin for rounding, so that
  // (C - P) . C' / |C'| keeps away from zero; else 0.  The window keeps the
  // vectors and products from span to span: a next span costs only the
  // products of its new poles.
  class PoleWindow
  {
  public:
    static constexpr Standard_Integer THE_MAX_DEGREE = 9;

    // thePoles and theFlat from index 0; theTol the least value proved.
    PoleWindow(const Pnt& P, const Pnt* thePoles, const Standard_Real* theFlat, const Standard_Integer p,
               const Standard_Real theTol) noexcept
        : myP(P), myPoles(thePoles), myFlat(theFlat), myDeg(p), myTol(theTol), myFirst(-1)
    {
    }

    // The window on the poles theFirst .. theFirst + p (from 0), theFirst
    // not below that of the previous call.
    Standard_Integer Sign(const Standard_Integer theFirst) noexcept
    {
      const Standard_Integer p = myDeg;
      // The poles not yet in the window are added in order.
      const Standard_Integer aFrom = (myFirst < 0 || theFirst - myFirst > p) ? theFirst : myFirst + p + 1;
      for (Standard_Integer k = aFrom; k <= theFirst + p; ++k)
        add(k, theFirst);
      myFirst = theFirst;
      Standard_Real aMin = DBL_MAX, aMax = -DBL_MAX, aReach2 = 0.0, aSpeed2 = 0.0;
      for (Standard_Integer i = 0; i <= p; ++i)
      {
        aReach2 = std::max(aReach2, myW2[i]);
        for (Standard_Integer j = 0; j < p; ++j)
        {
          aMin = std::min(aMin, myDot[i][j]);
          aMax = std::max(aMax, myDot[i][j]);
        }
      }
      if (aMin < 0.0 && aMax > 0.0)
        return 0;
      for (Standard_Integer j = 0; j < p; ++j)
        aSpeed2 = std::max(aSpeed2, myD2[j]);
      const Standard_Real aMargin = (myTol + 1.0e-12 * std::sqrt(aReach2)) * std::sqrt(aSpeed2);
      if (aMin > aMargin)
        return 1;
      if (aMax < -aMargin)
        return -1;
      return 0;
    }

  private:
    // Pole k joins the window of the poles from theLow on: its vector from
    // P, the derivative's pole k - 1 and their products with the others.
    void add(const Standard_Integer k, const Standard_Integer theLow) noexcept
    {
      const Standard_Integer p  = myDeg;
      const Standard_Integer iw = k % (p + 1);
      myW[iw]                   = Vec(myP, myPoles[k]);
      myW2[iw]                  = myW[iw].SquareMagnitude();
      const Standard_Integer aLow = std::max(theLow, k - p);
      for (Standard_Integer j = aLow; j < k - 1; ++j)
        myDot[iw][j % p] = myW[iw].Dot(myD[j % p]);
      if (k - 1 < aLow)
        return;
      const Standard_Integer id = (k - 1) % p;
      myD[id]  = Vec(myPoles[k - 1], myPoles[k]) * (p / (myFlat[k + p] - myFlat[k]));
      myD2[id] = myD[id].SquareMagnitude();
      for (Standard_Integer i = aLow; i <= k; ++i)
        myDot[i % (p + 1)][id] = myW[i % (p + 1)].Dot(myD[id]);
    }

    Pnt                  myP;
    const Pnt*           myPoles;
    const Standard_Real* myFlat;
    Standard_Integer     myDeg;
    Standard_Real        myTol;
    Standard_Integer     myFirst;
    // By pole index modulo p + 1 (vectors from P) and p (derivative's poles).
    Vec                  myW[THE_MAX_DEGREE + 1];
    Vec                  myD[THE_MAX_DEGREE];
    Standard_Real        myW2[THE_MAX_DEGREE + 1];
    Standard_Real        myD2[THE_MAX_DEGREE];
    Standard_Real        myDot[THE_MAX_DEGREE + 1][THE_MAX_DEGREE];
  };

  void performOther(const Pnt& P)
  {
    const Curve&           C   = *myC;
    const Standard_Integer aNb = TheTool::NbIntervals(C, GeomAbs_C2);
    TColStd_Array1OfReal   T(1, aNb + 1);
    TheTool::Intervals(C, T, GeomAbs_C2);
    mysample = std::max(mysample / aNb, 17);

    Standard_Real    s1 = 0.0, s2 = 0.0;
    Standard_Boolean isFound = Standard_False;
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      myintuinf = T(i);
      myintusup = T(i + 1);
      if (!overlapsRange(T(i), T(i + 1)))
        continue;

      Pnt PP;
      if (i != 1)
      {
        s1 = slope(P, T(i), PP);
        if (s1 * s2 < 0.0)
        {
          // An extremum at the junction of two searched intervals: a
          // minimum when the distance grows into this interval.
          Standard_Real U = T(i);
          if (myIsPeriodic)
            U = ElCLib::InPeriod(U, myuinf, myuinf + myPeriod);
          addResult(P.SquareDistance(PP), s1 > 0.0, ThePOnC(U, PP));
        }
      }
      if (i != aNb)
        s2 = slope(P, T(i + 1), PP);
      myintuinf = T(i);
      myintusup = T(i + 1);
      IntervalPerform(P);
      isFound = isFound || mydone;
    }
    mydone = isFound;
  }

  // True when [a, b], or on a periodic curve one of its copies a whole
  // number of periods away, meets the range over more than the parameter
  // tolerance.
  Standard_Boolean overlapsRange(const Standard_Real a, const Standard_Real b) const
  {
    if (!myIsPeriodic || !(myPeriod > 0.0))
      return std::min(b, myusup) - std::max(a, myuinf) > mytolu;
    // Only the first period of the range matters: everything found is
    // brought into it.
    const Standard_Real aSup   = std::min(myusup, myuinf + myPeriod);
    // The copies are counted with an integer: far from 0 a real counter
    // stops advancing.  An interval within a few periods of the range has
    // a handful of copies that meet it; a longer one meets it anyway.
    const Standard_Real kFirst = std::ceil((myuinf - b) / myPeriod);
    const Standard_Real kLast  = std::floor((aSup - a) / myPeriod);
    if (!(kLast - kFirst <= 8.0))
      return kLast >= kFirst;
    for (Standard_Integer i = 0; i <= static_cast<Standard_Integer>(kLast - kFirst); ++i)
    {
      const Standard_Real k = kFirst + i;
      if (std::min(b + k * myPeriod, aSup) - std::max(a + k * myPeriod, myuinf) > mytolu)
        return Standard_True;
    }
    return Standard_False;
  }

  // A range end lying on the point is a minimum, unless a result is there
  // already.
  void addRangeEnds()
  {
    const Standard_Real aSqConf = Precision::SquareConfusion();
    if (!(mydist1 < aSqConf) && !(mydist2 < aSqConf))
      return;
    Standard_Boolean isStartFound = Standard_False, isEndFound = Standard_False;
    for (Standard_Integer i = 1; i <= mypoint.Length(); ++i)
    {
      const Standard_Real U = mypoint.Value(i).Parameter();
      if (std::fabs(U - myuinf) < mytolu)
        isStartFound = Standard_True;
      else if (std::fabs(myusup - U) < mytolu)
        isEndFound = Standard_True;
    }
    if (!isStartFound && mydist1 < aSqConf)
    {
      mySqDist.Prepend(mydist1);
      myismin.Prepend(Standard_True);
      mypoint.Prepend(ThePOnC(myuinf, myStartPoint));
    }
    if (!isEndFound && mydist2 < aSqConf)
      addResult(mydist2, Standard_True, ThePOnC(myusup, myEndPoint));
    mydone = Standard_True;
  }

  const Curve*              myC;
  Pnt                       myStartPoint;
  Pnt                       myEndPoint;
  TheExtPElC                myExtPElC;
  TheSeqPOnC                mypoint;
  Standard_Boolean          mydone;
  Standard_Real             mydist1;
  Standard_Real             mydist2;
  TheSampler                myExtPC;
  Standard_Real             mytolu;
  Standard_Real             mytolf;
  Standard_Integer          mysample;
  Standard_Real             myintuinf;
  Standard_Real             myintusup;
  Standard_Real             myuinf;
  Standard_Real             myusup;
  GeomAbs_CurveType         type;
  TColStd_SequenceOfBoolean myismin;
  TColStd_SequenceOfReal    mySqDist;
  Standard_Boolean          myIsPeriodic;
  Standard_Real             myPeriod;
  Standard_Boolean          myIsFinite;
};

#endif
