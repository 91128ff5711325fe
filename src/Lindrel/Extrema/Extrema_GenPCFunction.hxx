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
// more extremum (squared distance, minimum flag, item); SetPoint and
// Initialize forget the recorded extrema, SubIntervalInitialize keeps them.
// Evaluating before a point and a curve are given raises
// Standard_TypeMismatch ("No init" from Value and Values).
#ifndef Extrema_GenPCFunction_HeaderFile
#define Extrema_GenPCFunction_HeaderFile

#include <Precision.hxx>
#include <Standard_TypeMismatch.hxx>
#include <TColStd_SequenceOfInteger.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <math_FunctionWithDerivative.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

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
    myU = u;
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
    if (!myPinit || !myCinit)
      Standard_TypeMismatch::Raise("No init");
    {
      // A regular tangent: one evaluation gives both values.
      Pnt aPc;
      Vec D1, D2;
      TheTool::D2(*myC, u, aPc, D1, D2);
      const Standard_Real n = D1.Magnitude();
      if (n > myTol)
      {
        myU  = u;
        myPc = aPc;
        const Vec PPc(myP, myPc);
        F        = PPc.Dot(D1) / n;
        D        = n + PPc.Dot(D2) / n - F * D1.Dot(D2) / (n * n);
        myD1f    = D;
        myD1Init = Standard_True;
        return Standard_True;
      }
    }
    // The tangent degenerates at u: f from the substitute direction, f'
    // from differences of f; the state is that of u afterwards.
    if (!Value(u, F))
    {
      myD1Init = Standard_False;
      return Standard_False;
    }
    const Pnt           aPc    = myPc;
    const Standard_Real aDelta = step(0.01);
    Standard_Real       F1, F2, F3;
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

  // Records the state of the last evaluation as an extremum; answers 0.
  Standard_Integer GetStateNumber() override
  {
    if (!myPinit || !myCinit)
      Standard_TypeMismatch::Raise("");
    mySqDist.Append(myPc.SquareDistance(myP));
    myD1Init = Standard_True;
    Standard_Real F, D;
    Values(myU, F, D);
    myIsMin.Append(myD1f > 0.0 ? 1 : 0);
    myPoint.Append(ThePOnC(myU, myPc));
    return 0;
  }

  Standard_Integer NbExt() const noexcept { return mySqDist.Length(); }

  Standard_Real SquareDistance(const Standard_Integer N) const
  {
    checkInit();
    return mySqDist.Value(N);
  }

  Standard_Boolean IsMin(const Standard_Integer N) const
  {
    checkInit();
    return myIsMin.Value(N) == 1;
  }

  const ThePOnC& Point(const Standard_Integer N) const
  {
    checkInit();
    return myPoint.Value(N);
  }

private:
  void checkInit() const
  {
    if (!myPinit || !myCinit)
      Standard_TypeMismatch::Raise("");
  }

  void clearResults()
  {
    mySqDist.Clear();
    myIsMin.Clear();
    myPoint.Clear();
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
  TColStd_SequenceOfReal    mySqDist;
  TColStd_SequenceOfInteger myIsMin;
  TheSeqPOnC                myPoint;
  Standard_Boolean          myPinit;
  Standard_Boolean          myCinit;
  Standard_Boolean          myD1Init;
  Standard_Real             myTol;
  Standard_Integer          myMaxDerivOrder;
  Standard_Real             myUinf;
  Standard_Real             myUsup;
};

#endif
