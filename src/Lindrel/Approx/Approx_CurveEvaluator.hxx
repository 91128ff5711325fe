// The evaluator that the curve approximations (Approx_Curve2d,
// Approx_Curve3d, Approx_CurveOnSurface) hand to AdvApprox_ApproxAFunction:
// the u, v of a 2D curve and/or the x, y, z of a 3D curve, in that order.
//
// It re-trims its adaptors (to Precision::PConfusion()) only when the
// service asks for another interval than the previous call.  Error codes: 1
// for a dimension other than its own (evaluation goes on), 2 for a parameter
// outside the interval when ReportsOutside (evaluation goes on), 3 for a
// derivative order above 2 (zeros written).
#ifndef Approx_CurveEvaluator_HeaderFile
#define Approx_CurveEvaluator_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <AdvApprox_ApproxAFunction.hxx>
#include <AdvApprox_EvaluatorFunction.hxx>
#include <AdvApprox_PrefAndRec.hxx>
#include <Precision.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfReal.hxx>

template <bool Has2d, bool Has3d, bool ReportsOutside>
class Approx_CurveEvaluator : public AdvApprox_EvaluatorFunction
{
public:
  static constexpr Standard_Integer Dimension = (Has2d ? 2 : 0) + (Has3d ? 3 : 0);

  Approx_CurveEvaluator(const Handle(Adaptor2d_HCurve2d)& theC2d, const Handle(Adaptor3d_HCurve)& theC3d,
                        const Standard_Real theFirst, const Standard_Real theLast)
      : myC2d(theC2d), myC3d(theC3d), myFirst(theFirst), myLast(theLast)
  {
  }

  void Evaluate(Standard_Integer* theDimension, Standard_Real theStartEnd[2], Standard_Real* theParameter,
                Standard_Integer* theDerivativeRequest, Standard_Real* theResult,
                Standard_Integer* theErrorCode) override
  {
    *theErrorCode = 0;
    if (*theDimension != Dimension)
      *theErrorCode = 1;
    const Standard_Real t = *theParameter;
    if (ReportsOutside && (t < theStartEnd[0] || t > theStartEnd[1]))
      *theErrorCode = 2;
    if (theStartEnd[0] != myFirst || theStartEnd[1] != myLast)
    {
      if constexpr (Has3d)
        myC3d = myC3d->Trim(theStartEnd[0], theStartEnd[1], Precision::PConfusion());
      if constexpr (Has2d)
        myC2d = myC2d->Trim(theStartEnd[0], theStartEnd[1], Precision::PConfusion());
      myFirst = theStartEnd[0];
      myLast  = theStartEnd[1];
    }
    const Standard_Integer anOrder = *theDerivativeRequest;
    if (anOrder < 0 || anOrder > 2)
    {
      for (Standard_Integer i = 0; i < Dimension; ++i)
        theResult[i] = 0.0;
      *theErrorCode = 3;
      return;
    }
    Standard_Real* aRes = theResult;
    if constexpr (Has2d)
    {
      gp_Pnt2d P;
      gp_Vec2d V1, V2;
      const gp_XY* aV = &P.XY();
      switch (anOrder)
      {
        case 0: P = myC2d->Value(t); break;
        case 1: myC2d->D1(t, P, V1), aV = &V1.XY(); break;
        default: myC2d->D2(t, P, V1, V2), aV = &V2.XY();
      }
      *aRes++ = aV->X();
      *aRes++ = aV->Y();
    }
    if constexpr (Has3d)
    {
      gp_Pnt        P;
      gp_Vec        V1, V2;
      const gp_XYZ* aV = &P.XYZ();
      switch (anOrder)
      {
        case 0: P = myC3d->Value(t); break;
        case 1: myC3d->D1(t, P, V1), aV = &V1.XYZ(); break;
        default: myC3d->D2(t, P, V1, V2), aV = &V2.XYZ();
      }
      aRes[0] = aV->X();
      aRes[1] = aV->Y();
      aRes[2] = aV->Z();
    }
  }

  // The cutting tool of the service for theCurve: its C2 breaks recommended,
  // its C3 breaks preferred, weight 5.
  template <class HCurve>
  static AdvApprox_PrefAndRec CutTool(const HCurve& theCurve)
  {
    const Standard_Integer aN2 = theCurve->NbIntervals(GeomAbs_C2), aN3 = theCurve->NbIntervals(GeomAbs_C3);
    TColStd_Array1OfReal   aCut2(1, aN2 + 1), aCut3(1, aN3 + 1);
    theCurve->Intervals(aCut2, GeomAbs_C2);
    theCurve->Intervals(aCut3, GeomAbs_C3);
    return AdvApprox_PrefAndRec(aCut2, aCut3, 5.0);
  }

  // The 2D curve whose u and v are the first two 1D sub-spaces of a result.
  static Handle(Geom2d_BSplineCurve) Curve2d(const AdvApprox_ApproxAFunction& theA)
  {
    const Standard_Integer aNb = theA.NbPoles();
    TColStd_Array1OfReal   aU(1, aNb), aV(1, aNb);
    theA.Poles1d(1, aU);
    theA.Poles1d(2, aV);
    TColgp_Array1OfPnt2d aPoles(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
      aPoles(i) = gp_Pnt2d(aU(i), aV(i));
    return new Geom2d_BSplineCurve(aPoles, theA.Knots()->Array1(), theA.Multiplicities()->Array1(),
                                   theA.Degree());
  }

  // The 3D curve of the first 3D sub-space of a result.
  static Handle(Geom_BSplineCurve) Curve3d(const AdvApprox_ApproxAFunction& theA)
  {
    TColgp_Array1OfPnt aPoles(1, theA.NbPoles());
    theA.Poles(1, aPoles);
    return new Geom_BSplineCurve(aPoles, theA.Knots()->Array1(), theA.Multiplicities()->Array1(), theA.Degree());
  }

private:
  Handle(Adaptor2d_HCurve2d) myC2d;
  Handle(Adaptor3d_HCurve)   myC3d;
  Standard_Real              myFirst;
  Standard_Real              myLast;
};

#endif
