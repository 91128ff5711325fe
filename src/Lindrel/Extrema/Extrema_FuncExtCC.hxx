// The equations of an extremum of the distance between two curves, as
// functions of (u, v), with their derivatives, for the root finder of the
// local curve/curve solver.  Written once for the curves of space and of the
// plane: TheCurveTool is the curve tool of the dimension, ThePOnC its curve
// point and TheSeqPOnC the sequence the solutions are recorded in.
//
// With P1 = C1(u), P2 = C2(v), W = P2 - P1 and the tangents Du, Dv:
//   F(1) = W . Du / |Du|,  F(2) = W . Dv / |Dv|
// (signed lengths), both zero where W is perpendicular to both curves.
//
// On a free-form curve (Bezier, B-spline or other) a first derivative no
// longer than the curve's degeneracy tolerance is replaced by the second or
// third derivative, turned toward increasing parameter, or else by a
// one-sided three-point difference; the rows of the Jacobian of such a
// curve are then finite differences.  An evaluation fails when no tangent
// longer than 1e-20 is found.
//
// GetStateNumber records the last evaluated pair when both products
// |W . Du| and |W . Dv| (unit tangents) are within the tolerance; recorded
// solutions accumulate for the life of the object.
#ifndef Extrema_FuncExtCC_HeaderFile
#define Extrema_FuncExtCC_HeaderFile

#include <GeomAbs_CurveType.hxx>
#include <Precision.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <math_FunctionSetWithDerivatives.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <cfloat>
#include <cmath>

template <class TheCurveTool, class ThePOnC, class TheSeqPOnC>
class Extrema_FuncExtCC : public math_FunctionSetWithDerivatives
{
public:
  DEFINE_STANDARD_ALLOC

  typedef typename TheCurveTool::Curve Curve;
  typedef typename TheCurveTool::Pnt   Pnt;
  typedef typename TheCurveTool::Vec   Vec;

  // No curves: both must be given by SetCurve before any evaluation.
  explicit Extrema_FuncExtCC(const Standard_Real thetol = 1.0e-10)
      : myC1(nullptr),
        myC2(nullptr),
        myTol(thetol),
        myU(0.0),
        myV(0.0),
        myTolC1(1.0e-20),
        myTolC2(1.0e-20),
        myMaxDerivOrderC1(0),
        myMaxDerivOrderC2(0),
        myUinfium(0.0),
        myUsupremum(0.0),
        myVinfium(0.0),
        myVsupremum(0.0)
  {
  }

  Extrema_FuncExtCC(const Curve& C1, const Curve& C2, const Standard_Real thetol = 1.0e-10)
      : myC1(&C1),
        myC2(&C2),
        myTol(thetol),
        myU(0.0),
        myV(0.0),
        myTolC1(1.0e-20),
        myTolC2(1.0e-20),
        myMaxDerivOrderC1(0),
        myMaxDerivOrderC2(0),
        myUinfium(TheCurveTool::FirstParameter(C1)),
        myUsupremum(TheCurveTool::LastParameter(C1)),
        myVinfium(TheCurveTool::FirstParameter(C2)),
        myVsupremum(TheCurveTool::LastParameter(C2))
  {
    applyTypeRule(1);
    applyTypeRule(2);
  }

  // theRank 1 or 2 (Standard_OutOfRange otherwise).
  void SetCurve(const Standard_Integer theRank, const Curve& C)
  {
    if (theRank < 1 || theRank > 2)
      Standard_OutOfRange::Raise("Extrema_FuncExtCC::SetCurve()");
    if (theRank == 1)
      myC1 = &C;
    else
      myC2 = &C;
    applyTypeRule(theRank);
  }

  // The ranges of u and v used for the difference steps and for the
  // tolerance search.
  void SubIntervalInitialize(const math_Vector& theUfirst, const math_Vector& theUlast)
  {
    myUinfium   = theUfirst(theUfirst.Lower());
    myUsupremum = theUlast(theUlast.Lower());
    myVinfium   = theUfirst(theUfirst.Lower() + 1);
    myVsupremum = theUlast(theUlast.Lower() + 1);
  }

  // The degeneracy tolerance of the curve at address C (one of the two
  // curves, the first tested first; 1e-20 for any other address): 1e-12 of
  // the longest first derivative at eleven samples of its range.
  Standard_Real SearchOfTolerance(const void* C) const
  {
    Standard_Real aStart = 0.0, anEnd = 0.0;
    const Curve*  aCurve = nullptr;
    if (C == myC1)
    {
      aCurve = myC1;
      aStart = myUinfium;
      anEnd  = myUsupremum;
    }
    else if (C == myC2)
    {
      aCurve = myC2;
      aStart = myVinfium;
      anEnd  = myVsupremum;
    }
    if (aCurve == nullptr)
      return 1.0e-20;
    Standard_Real aMax = -Precision::Infinite();
    Pnt           aP;
    Vec           aD;
    for (Standard_Integer i = 0; i <= 10; ++i)
    {
      const Standard_Real t = std::fmin(aStart + i * (anEnd - aStart) / 10.0, anEnd);
      TheCurveTool::D1(*aCurve, t, aP, aD);
      aMax = std::fmax(aMax, aD.Magnitude());
    }
    return std::fmax(aMax * 1.0e-12, 1.0e-20);
  }

  Standard_Integer NbVariables() const override { return 2; }
  Standard_Integer NbEquations() const override { return 2; }

  Standard_Boolean Value(const math_Vector& UV, math_Vector& F) override
  {
    myU = UV(UV.Lower());
    myV = UV(UV.Lower() + 1);
    TheCurveTool::D1(*myC1, myU, myP1, myDu);
    TheCurveTool::D1(*myC2, myV, myP2, myDv);
    const Vec W(myP1, myP2);

    if (myMaxDerivOrderC1 != 0 && myDu.Magnitude() <= myTolC1)
      substituteTangent(*myC1, myU, myUinfium, myUsupremum, myMaxDerivOrderC1, myTolC1, myDu);
    const Standard_Real aNu = myDu.Magnitude();
    if (aNu <= 1.0e-20)
      return Standard_False;

    if (myMaxDerivOrderC2 != 0 && myDv.Magnitude() <= myTolC2)
      substituteTangent(*myC2, myV, myVinfium, myVsupremum, myMaxDerivOrderC2, myTolC2, myDv);
    const Standard_Real aNv = myDv.Magnitude();
    if (aNv <= 1.0e-20)
      return Standard_False;

    F(F.Lower())     = W.Dot(myDu) / aNu;
    F(F.Lower() + 1) = W.Dot(myDv) / aNv;
    return Standard_True;
  }

  Standard_Boolean Derivatives(const math_Vector& UV, math_Matrix& D) override
  {
    math_Vector F(1, 2);
    return Values(UV, F, D);
  }

  Standard_Boolean Values(const math_Vector& UV, math_Vector& F, math_Matrix& D) override
  {
    if (!Value(UV, F))
      return Standard_False;
    Pnt P1, P2;
    Vec D1u, D2u, D1v, D2v;
    TheCurveTool::D2(*myC1, myU, P1, D1u, D2u);
    TheCurveTool::D2(*myC2, myV, P2, D1v, D2v);
    const Standard_Real aU = myU, aV = myV;
    const Pnt           aP1 = myP1, aP2 = myP2;
    const Vec           aDu = myDu, aDv = myDv;
    const Standard_Real hu  = std::fmax(rangeLength(myUinfium, myUsupremum) * 0.01, 1.0e-7);
    const Standard_Real hv  = std::fmax(rangeLength(myVinfium, myVsupremum) * 0.01, 1.0e-7);
    const Vec           W(P1, P2);
    const Standard_Real F1 = F(F.Lower()), F2 = F(F.Lower() + 1);
    const Standard_Integer r = D.LowerRow(), c = D.LowerCol();

    // First row.
    if (myMaxDerivOrderC1 != 0 && D1u.Magnitude() <= myTolC1)
    {
      Standard_Real aD11 = 0.0, aD12 = 0.0;
      const Standard_Boolean isOk = difference(0, 0, aU, aV, hu, F1, aD11)
                                    && difference(0, 1, aU, aV, hv, F1, aD12);
      restore(aU, aV, aP1, aP2, aDu, aDv);
      if (!isOk)
        return Standard_False;
      D(r, c)     = aD11;
      D(r, c + 1) = aD12;
    }
    else
    {
      const Standard_Real N = aDu.Magnitude();
      D(r, c)               = -N + W.Dot(D2u) / N - F1 * aDu.Dot(D2u) / (N * N);
      D(r, c + 1)           = aDv.Dot(aDu) / N;
    }

    // Second row.
    if (myMaxDerivOrderC2 != 0 && D1v.Magnitude() <= myTolC2)
    {
      Standard_Real aD22 = 0.0, aD21 = 0.0;
      const Standard_Boolean isOk = difference(1, 1, aU, aV, hv, F2, aD22)
                                    && difference(1, 0, aU, aV, hu, F2, aD21);
      restore(aU, aV, aP1, aP2, aDu, aDv);
      if (!isOk)
        return Standard_False;
      D(r + 1, c + 1) = aD22;
      D(r + 1, c)     = aD21;
    }
    else
    {
      const Standard_Real N = aDv.Magnitude();
      D(r + 1, c + 1)       = N + W.Dot(D2v) / N - F2 * aDv.Dot(D2v) / (N * N);
      D(r + 1, c)           = -aDu.Dot(aDv) / N;
    }
    return Standard_True;
  }

  Standard_Integer GetStateNumber() override
  {
    Vec aDu = myDu, aDv = myDv;
    const Standard_Real aNu = aDu.Magnitude(), aNv = aDv.Magnitude();
    if (aNu > myTolC1)
      aDu /= aNu;
    if (aNv > myTolC2)
      aDv /= aNv;
    const Vec W(myP1, myP2);
    if (std::fabs(W.Dot(aDu)) <= myTol && std::fabs(W.Dot(aDv)) <= myTol)
    {
      mySqDist.Append(myP1.SquareDistance(myP2));
      myPoints.Append(ThePOnC(myU, myP1));
      myPoints.Append(ThePOnC(myV, myP2));
    }
    return 0;
  }

  Standard_Integer NbExt() const { return mySqDist.Length(); }

  Standard_Real SquareDistance(const Standard_Integer N) const { return mySqDist.Value(N); }

  void Points(const Standard_Integer N, ThePOnC& P1, ThePOnC& P2) const
  {
    P1 = myPoints.Value(2 * N - 1);
    P2 = myPoints.Value(2 * N);
  }

private:
  // Length of a parameter range, 0 for an unbounded one.
  static Standard_Real rangeLength(const Standard_Real theInf, const Standard_Real theSup)
  {
    if (Precision::IsInfinite(theInf) || Precision::IsInfinite(theSup))
      return 0.0;
    return theSup - theInf;
  }

  void applyTypeRule(const Standard_Integer theRank)
  {
    const Curve&            aC    = theRank == 1 ? *myC1 : *myC2;
    const GeomAbs_CurveType aType = TheCurveTool::GetType(aC);
    const Standard_Boolean  isFree =
      aType == GeomAbs_BezierCurve || aType == GeomAbs_BSplineCurve || aType == GeomAbs_OtherCurve;
    const Standard_Integer anOrder = isFree ? 3 : 0;
    const Standard_Real    aTol    = isFree ? SearchOfTolerance(&aC) : 1.0e-20;
    if (theRank == 1)
    {
      myMaxDerivOrderC1 = anOrder;
      myTolC1           = aTol;
    }
    else
    {
      myMaxDerivOrderC2 = anOrder;
      myTolC2           = aTol;
    }
  }

  // A tangent at a point where the first derivative vanishes.
  static void substituteTangent(const Curve& theC, const Standard_Real theU, const Standard_Real theInf,
                                const Standard_Real theSup, const Standard_Integer theMaxOrder,
                                const Standard_Real theTol, Vec& theD)
  {
    const Standard_Real h = std::fmax(rangeLength(theInf, theSup) * 0.001, 1.0e-7);
    for (Standard_Integer n = 2; n <= theMaxOrder; ++n)
    {
      const Vec aV = TheCurveTool::DN(theC, theU, n);
      if (aV.Magnitude() > theTol)
      {
        // Turned toward increasing parameter along the chord.
        const Standard_Real aU2 = h > theU - theInf ? theU + h : theU - h;
        const Vec           aK(TheCurveTool::Value(theC, std::fmin(theU, aU2)),
                     TheCurveTool::Value(theC, std::fmax(theU, aU2)));
        theD = aV.Dot(aK) >= 0.0 ? aV : aV.Reversed();
        return;
      }
    }
    // A one-sided difference of three points (not divided by 2h):
    // -3 Q0 + 4 Q1 - Q2 forward, Q0 - 4 Q1 + 3 Q2 backward.
    if (2.0 * h > theU - theInf)
    {
      const Pnt aQ0 = TheCurveTool::Value(theC, theU);
      theD          = 4.0 * Vec(aQ0, TheCurveTool::Value(theC, theU + h))
             - Vec(aQ0, TheCurveTool::Value(theC, theU + 2.0 * h));
    }
    else
    {
      const Pnt aQ2 = TheCurveTool::Value(theC, theU);
      theD          = Vec(aQ2, TheCurveTool::Value(theC, theU - 2.0 * h))
             - 4.0 * Vec(aQ2, TheCurveTool::Value(theC, theU - h));
    }
  }

  // Derivative of equation theEq (0 or 1) in variable theVar (0: u, 1: v)
  // by a one-sided three-point difference of step theH, forward near the
  // lower end of the range.  theF0 is the value at (theU, theV).
  Standard_Boolean difference(const Standard_Integer theEq, const Standard_Integer theVar,
                              const Standard_Real theU, const Standard_Real theV, const Standard_Real theH,
                              const Standard_Real theF0, Standard_Real& theD)
  {
    const Standard_Real aX   = theVar == 0 ? theU : theV;
    const Standard_Real aInf = theVar == 0 ? myUinfium : myVinfium;
    const Standard_Real aDir = 2.0 * theH > aX - aInf ? 1.0 : -1.0;
    math_Vector         aUV(1, 2), aF(1, 2);
    Standard_Real       aValues[2];
    for (Standard_Integer k = 1; k <= 2; ++k)
    {
      aUV(1)                      = theU;
      aUV(2)                      = theV;
      aUV(theVar + 1)             = aX + aDir * k * theH;
      if (!Value(aUV, aF))
        return Standard_False;
      aValues[k - 1] = aF(theEq + 1);
    }
    // Forward: (-3 f0 + 4 f1 - f2) / 2h; backward: (f(-2h) - 4 f(-h) + 3 f0) / 2h.
    theD = aDir * (-3.0 * theF0 + 4.0 * aValues[0] - aValues[1]) / (2.0 * theH);
    return Standard_True;
  }

  void restore(const Standard_Real theU, const Standard_Real theV, const Pnt& theP1, const Pnt& theP2,
               const Vec& theDu, const Vec& theDv)
  {
    myU  = theU;
    myV  = theV;
    myP1 = theP1;
    myP2 = theP2;
    myDu = theDu;
    myDv = theDv;
  }

  const Curve*           myC1;
  const Curve*           myC2;
  Standard_Real          myTol;
  Standard_Real          myU;
  Standard_Real          myV;
  Pnt                    myP1;
  Pnt                    myP2;
  Vec                    myDu;
  Vec                    myDv;
  TColStd_SequenceOfReal mySqDist;
  TheSeqPOnC             myPoints;
  Standard_Real          myTolC1;
  Standard_Real          myTolC2;
  Standard_Integer       myMaxDerivOrderC1;
  Standard_Integer       myMaxDerivOrderC2;
  Standard_Real          myUinfium;
  Standard_Real          myUsupremum;
  Standard_Real          myVinfium;
  Standard_Real          myVsupremum;
};

#endif
