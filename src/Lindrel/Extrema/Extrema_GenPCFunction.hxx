// The point/curve distance function, written once for space and plane
// curves.  TheTool reads the curve (Extrema_CurveTool or
// Extrema_Curve2dTool), ThePOnC is the result item and TheSeqPOnC the
// sequence of result items.
//
//   f(u) = (C(u) - P) . T(u) / |T(u)|
//
// with T = C' where the curve's first derivative does not degenerate.  On a
// Bezier, B-spline or other curve a first derivative not longer than the
// degeneracy tolerance is replaced by the first higher derivative that is
// longer (oriented towards increasing parameter), else by a three-point
// difference.  The zeros of f are the extrema of the distance; f increases
// through a minimum.
//
// Each GetStateNumber call records the state of the last evaluation as one
// more extremum (squared distance, minimum flag, item, and f there); SetPoint
// and Initialize forget the recorded extrema, SubIntervalInitialize keeps
// them.  The records keep their storage from one point to the next, so that
// a search repeated for many points allocates nothing once warm.
// TheSeqPOnC names the sequence type of the items in the instances' names.
// Evaluating before a point and a curve are given raises
// Standard_TypeMismatch ("No init" from Value and Values).
#ifndef Extrema_GenPCFunction_HeaderFile
#define Extrema_GenPCFunction_HeaderFile

#include <BSplCLib_CacheKernel.hxx>
#include <Precision.hxx>
#include <Standard_TypeMismatch.hxx>
#include <Standard_OutOfRange.hxx>
#include <math_FunctionWithDerivative.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

template <class TheTool, class ThePOnC, class TheSeqPOnC>
class Extrema_GenPCFunction : public math_FunctionWithDerivative
{
public:
  typedef typename TheTool::Curve Curve;
  typedef typename TheTool::Pnt   Pnt;
  typedef typename TheTool::Vec   Vec;

  Extrema_GenPCFunction()
      : myC(nullptr),
        myU(0.0),
        myD1f(0.0),
        myPinit(Standard_False),
        myCinit(Standard_False),
        myD1Init(Standard_False),
        myFresh(Standard_False),
        myDirect(Standard_False),
        myF(0.0),
        myN(0.0),
        myTol(1.0e-20),
        myMaxDerivOrder(0),
        myUinf(0.0),
        myUsup(0.0)
  {
  }

  Extrema_GenPCFunction(const Pnt& P, const Curve& C) : Extrema_GenPCFunction()
  {
    myP     = P;
    myPinit = Standard_True;
    Initialize(C);
  }

  // A new curve: the sub-interval becomes the curve's range and the
  // recorded extrema are forgotten.
  void Initialize(const Curve& C)
  {
    myC      = &C;
    myDirect = isDirect<TheTool>(C, 0);
    myCinit  = Standard_True;
    myD1Init = Standard_False;
    clearResults();
    myUinf                       = TheTool::FirstParameter(C);
    myUsup                       = TheTool::LastParameter(C);
    const GeomAbs_CurveType aType = TheTool::GetType(C);
    if (aType == GeomAbs_BezierCurve || aType == GeomAbs_BSplineCurve || aType == GeomAbs_OtherCurve)
    {
      myMaxDerivOrder = 3;
      myTol           = SearchOfTolerance();
    }
    else
    {
      myMaxDerivOrder = 0;
      myTol           = 1.0e-20;
    }
  }

  // A new point: the recorded extrema are forgotten.
  void SetPoint(const Pnt& P)
  {
    myP     = P;
    myPinit = Standard_True;
    clearResults();
  }

  // The range searched next; nothing else changes.
  void SubIntervalInitialize(const Standard_Real theUinf, const Standard_Real theUsup) noexcept
  {
    myUinf = theUinf;
    myUsup = theUsup;
  }

  // 1e-12 times the largest first derivative at 11 even samples of the
  // sub-interval, at least 1e-20.
  Standard_Real SearchOfTolerance() const
  {
    const Standard_Real aStep = (myUsup - myUinf) / 10.0;
    Standard_Real       aMax  = -Precision::Infinite();
    Pnt                 aP;
    Vec                 aV;
    for (Standard_Integer i = 0; i <= 10; ++i)
    {
      const Standard_Real u = std::min(myUinf + i * aStep, myUsup);
      TheTool::D1(*myC, u, aP, aV);
      aMax = std::max(aMax, aV.Magnitude());
    }
    return std::max(1.0e-12 * aMax, 1.0e-20);
  }

  Standard_Boolean Value(const Standard_Real u, Standard_Real& F) override
  {
    if (!myPinit || !myCinit)
      Standard_TypeMismatch::Raise("No init");
    myFresh = Standard_False;
    myU     = u;
    Vec D;
    TheTool::D1(*myC, u, myPc, D);
    Standard_Real n = D.Magnitude();
    if (myMaxDerivOrder != 0 && n <= myTol)
    {
      const Standard_Real aDelta = step(0.001);
      Standard_Boolean    isFound = Standard_False;
      Vec                 V;
      for (Standard_Integer k = 2; k <= myMaxDerivOrder && !isFound; ++k)
      {
        V       = TheTool::DN(*myC, u, k);
        isFound = V.Magnitude() > myTol;
      }
      if (isFound)
      {
        const Standard_Real u2 = aDelta > u - myUinf ? u + aDelta : u - aDelta;
        Pnt                 A, B;
        TheTool::D0(*myC, std::min(u, u2), A);
        TheTool::D0(*myC, std::max(u, u2), B);
        D = V.Dot(Vec(A, B)) >= 0.0 ? V : V.Reversed();
      }
      else
      {
        Pnt Q0, Q1, Q2;
        if (2.0 * aDelta > u - myUinf)
        {
          // -3 Q0 + 4 Q1 - Q2, forward.
          TheTool::D0(*myC, u, Q0);
          TheTool::D0(*myC, u + aDelta, Q1);
          TheTool::D0(*myC, u + 2.0 * aDelta, Q2);
          D = Vec(Q0, Q1) * 4.0 - Vec(Q0, Q2);
        }
        else
        {
          // Q0 - 4 Q1 + 3 Q2, backward.
          TheTool::D0(*myC, u - 2.0 * aDelta, Q0);
          TheTool::D0(*myC, u - aDelta, Q1);
          TheTool::D0(*myC, u, Q2);
          D = Vec(Q2, Q0) - Vec(Q2, Q1) * 4.0;
        }
      }
      n = D.Magnitude();
    }
    if (n <= 1.0e-20)
      return Standard_False;
    F = Vec(myP, myPc).Dot(D) / n;
    return Standard_True;
  }

  Standard_Boolean Derivative(const Standard_Real u, Standard_Real& D) override
  {
    if (!myPinit || !myCinit)
      Standard_TypeMismatch::Raise("");
    Standard_Real F;
    return Values(u, F, D);
  }

  Standard_Boolean Values(const Standard_Real u, Standard_Real& F, Standard_Real& D) override
  {
    return DirectValues(u, F, D);
  }

  // Values without the virtual call, for a root solve that calls it in its
  // inner loop: the road of a regular tangent (one evaluation gives both
  // values) inline, the degenerate one out of line.
  BSPLCLIB_ALWAYS_INLINE Standard_Boolean DirectValues(const Standard_Real u, Standard_Real& F, Standard_Real& D)
  {
    if (!myPinit || !myCinit)
      Standard_TypeMismatch::Raise("No init");
    return regularValues(u, F, D) || degenerateValues(u, F, D);
  }

  // The state of the last evaluation, a regular one of Values, carried to
  // the parameter theU by Taylor's formula: the curve point to the second
  // order, f to the first (F), f' kept (D).  Only when theU is so near (the
  // step times the second derivative at most 1e-7 of the first) that the
  // terms left out are below rounding, and f' is far from zero (at least
  // 1e-2 of the speed) so that it keeps its sign; otherwise false and
  // nothing changes.  For a root finder whose last step is that small: the
  // record then costs no evaluation.
  Standard_Boolean CarryTo(const Standard_Real theU, Standard_Real& F, Standard_Real& D) noexcept
  {
    const Standard_Real s = theU - myU;
    if (!myFresh || !(std::fabs(s) * myD2.Magnitude() <= 1.0e-7 * myN) || !(std::fabs(myD1f) >= 1.0e-2 * myN))
      return Standard_False;
    myPc.Translate(myD1 * s + myD2 * (0.5 * s * s));
    myU  = theU;
    myF += s * myD1f;
    F    = myF;
    D    = myD1f;
    return Standard_True;
  }

  // Records the state of the last evaluation as an extremum; answers 0.
  // f and f' are evaluated again at that parameter unless the last
  // evaluation was the regular one of Values there (which gave them).
  Standard_Integer GetStateNumber() override
  {
    if (!myPinit || !myCinit)
      Standard_TypeMismatch::Raise("");
    Record aRecord;
    aRecord.SqDist = myPc.SquareDistance(myP);
    myD1Init       = Standard_True;
    if (myFresh)
    {
      aRecord.F    = myF;
      aRecord.HasF = Standard_True;
    }
    else
    {
      Standard_Real F, D;
      Values(myU, F, D);
      aRecord.HasF = Value(myU, aRecord.F);
    }
    aRecord.IsMin = myD1f > 0.0;
    aRecord.Point   = ThePOnC(myU, myPc);
    myRecords.push_back(aRecord);
    return 0;
  }

  Standard_Integer NbExt() const noexcept { return static_cast<Standard_Integer>(myRecords.size()); }

  Standard_Real SquareDistance(const Standard_Integer N) const { return record(N).SqDist; }

  Standard_Boolean IsMin(const Standard_Integer N) const { return record(N).IsMin; }

  const ThePOnC& Point(const Standard_Integer N) const { return record(N).Point; }

  // f at the N-th recorded extremum, as Value gives it there; false when it
  // could not be evaluated.
  Standard_Boolean RecordedValue(const Standard_Integer N, Standard_Real& F) const
  {
    const Record& aRecord = record(N);
    F                     = aRecord.F;
    return aRecord.HasF;
  }

private:
  void checkInit() const
  {
    if (!myPinit || !myCinit)
      Standard_TypeMismatch::Raise("");
  }

  // f and f' at u where the tangent is regular (longer than the degeneracy
  // tolerance), with the state of u; false, nothing changed, elsewhere.
  BSPLCLIB_ALWAYS_INLINE Standard_Boolean regularValues(const Standard_Real u, Standard_Real& F, Standard_Real& D)
  {
    Pnt aPc;
    Vec D1, D2;
    if (myDirect)
      directD2<TheTool>(*myC, u, aPc, D1, D2, 0);
    else
      TheTool::D2(*myC, u, aPc, D1, D2);
    // The square root of the speed's square and the inverse of that square
    // run side by side (their product is the inverse speed): no division
    // waits for the root on the root solve's critical path.
    const Standard_Real n2 = D1.SquareMagnitude();
    if (!(n2 >= DBL_MIN && n2 <= DBL_MAX))
      return scaledValues(u, aPc, D1, D2, F, D);
    const Standard_Real n = std::sqrt(n2);
    if (!(n > myTol))
      return Standard_False;
    myU  = u;
    myPc = aPc;
    const Vec           PPc(myP, myPc);
    const Standard_Real anInv2 = 1.0 / n2;
    const Standard_Real anInv  = n * anInv2;
    F                          = PPc.Dot(D1) * anInv;
    D                          = n + PPc.Dot(D2) * anInv - F * D1.Dot(D2) * anInv2;
    record(D1, D2, n, F, D);
    return Standard_True;
  }

  // regularValues at a speed whose square is beyond the doubles' normal
  // range: the speed measured by scaling.
  Standard_Boolean scaledValues(const Standard_Real u, const Pnt& thePc, const Vec& D1, const Vec& D2,
                                Standard_Real& F, Standard_Real& D)
  {
    const Standard_Real n = D1.Magnitude();
    if (!(n > myTol))
      return Standard_False;
    myU  = u;
    myPc = thePc;
    const Vec PPc(myP, myPc);
    F = PPc.Dot(D1) / n;
    D = n + PPc.Dot(D2) / n - F * D1.Dot(D2) / (n * n);
    record(D1, D2, n, F, D);
    return Standard_True;
  }

  // The state of a regular evaluation (myU and myPc set before).
  void record(const Vec& D1, const Vec& D2, const Standard_Real n, const Standard_Real F, const Standard_Real D)
  {
    myD1f    = D;
    myD1Init = Standard_True;
    myF      = F;
    myFresh  = Standard_True;
    myD1     = D1;
    myD2     = D2;
    myN      = n;
  }

  // The tangent degenerates at u: f from the substitute direction, f' from
  // differences of f; the state is that of u afterwards.
  Standard_Boolean degenerateValues(const Standard_Real u, Standard_Real& F, Standard_Real& D);

  // TheTool::IsDirect and DirectD2 for the tools that have them; the other
  // tools evaluate through the curve's virtual interface.
  template <class T>
  static auto isDirect(const Curve& C, int) -> decltype(T::IsDirect(C))
  {
    return T::IsDirect(C);
  }
  template <class T>
  static Standard_Boolean isDirect(const Curve&, long)
  {
    return Standard_False;
  }
  template <class T>
  static auto directD2(const Curve& C, const Standard_Real u, Pnt& P, Vec& V1, Vec& V2, int)
    -> decltype(T::DirectD2(C, u, P, V1, V2))
  {
    T::DirectD2(C, u, P, V1, V2);
  }
  template <class T>
  static void directD2(const Curve& C, const Standard_Real u, Pnt& P, Vec& V1, Vec& V2, long)
  {
    T::D2(C, u, P, V1, V2);
  }

  // One recorded extremum.
  struct Record
  {
    Standard_Real    SqDist = 0.0;
    Standard_Real    F      = 0.0;
    Standard_Boolean HasF   = Standard_False;
    Standard_Boolean IsMin  = Standard_False;
    ThePOnC          Point;
  };

  const Record& record(const Standard_Integer N) const
  {
    checkInit();
    if (N < 1 || N > NbExt())
      Standard_OutOfRange::Raise("");
    return myRecords[static_cast<std::size_t>(N - 1)];
  }

  void clearResults()
  {
    myRecords.clear();
    myFresh = Standard_False;
  }

  // The step of the degenerate cases: a fraction of the sub-interval, at
  // least 1e-7.
  Standard_Real step(const Standard_Real theFraction) const noexcept
  {
    const Standard_Real aLength =
      (myUsup >= DBL_MAX || myUinf <= -DBL_MAX) ? 0.0 : myUsup - myUinf;
    return std::max(theFraction * aLength, 1.0e-7);
  }

  Pnt                       myP;
  const Curve*              myC;
  Standard_Real             myU;
  Pnt                       myPc;
  Standard_Real             myD1f;
  std::vector<Record>       myRecords;
  Standard_Boolean          myPinit;
  Standard_Boolean          myCinit;
  Standard_Boolean          myD1Init;
  // True when the last evaluation was the regular one of Values at myU,
  // whose f is myF.
  Standard_Boolean          myFresh;
  // The curve is evaluated without the virtual call (see TheTool::IsDirect).
  Standard_Boolean          myDirect;
  Standard_Real             myF;
  // The first and second derivatives and the speed of the last regular
  // evaluation of Values (valid while myFresh).
  Vec                       myD1;
  Vec                       myD2;
  Standard_Real             myN;
  Standard_Real             myTol;
  Standard_Integer          myMaxDerivOrder;
  Standard_Real             myUinf;
  Standard_Real             myUsup;
};

template <class TheTool, class ThePOnC, class TheSeqPOnC>
Standard_Boolean Extrema_GenPCFunction<TheTool, ThePOnC, TheSeqPOnC>::degenerateValues(const Standard_Real u,
                                                                                      Standard_Real&      F,
                                                                                      Standard_Real&      D)
{
  if (!Value(u, F))
  {
    myD1Init = Standard_False;
    return Standard_False;
  }
  const Pnt           aPc    = myPc;
  const Standard_Real aDelta = step(0.01);
  Standard_Real       F1 = 0.0, F2 = 0.0, F3 = 0.0;
  Standard_Boolean    isOk;
  if (2.0 * aDelta > u - myUinf)
  {
    F1   = F;
    isOk = Value(u + aDelta, F2) && Value(u + 2.0 * aDelta, F3);
    D    = (-3.0 * F1 + 4.0 * F2 - F3) / (2.0 * aDelta);
  }
  else
  {
    F3   = F;
    isOk = Value(u - aDelta, F2) && Value(u - 2.0 * aDelta, F1);
    D    = (F1 - 4.0 * F2 + 3.0 * F3) / (2.0 * aDelta);
  }
  myU  = u;
  myPc = aPc;
  if (!isOk)
  {
    myD1Init = Standard_False;
    return Standard_False;
  }
  myD1f    = D;
  myD1Init = Standard_True;
  return Standard_True;
}

#endif
