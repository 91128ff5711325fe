// Approximation of a curve of the plane or of space by one non-rational,
// non-periodic B-spline curve through AdvApprox_ApproxAFunction, written once
// for both twins (GeomConvert_ApproxCurve, Geom2dConvert_ApproxCurve).
//
// The curve is cut preferably at its C3 breaks and by recommendation at its
// C2 breaks (weight 5).  The evaluator trims the adaptor only when the
// approximation moves to another interval; its error codes are 0, 1 (wrong
// dimension), 2 (parameter outside the interval, plane twin only) and 3
// (derivative order above 2, result zeroed).
//
// A result is kept whenever the approximation has one (HasResult), even when
// the tolerance was not met (IsDone false); without one, Curve() is null
// and MaxError() 0.
#ifndef GeomConvert_GenApproxCurve_HeaderFile
#define GeomConvert_GenApproxCurve_HeaderFile

#include <AdvApprox_ApproxAFunction.hxx>
#include <AdvApprox_EvaluatorFunction.hxx>
#include <AdvApprox_PrefAndRec.hxx>
#include <GeomAbs_Shape.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>

#include <ostream>

// Points and derivatives of a curve adaptor for the approximation.
template <class T>
class GeomConvert_GenApproxCurveEval : public AdvApprox_EvaluatorFunction
{
public:
  using HCurve = Standard_Handle<typename T::HCurve>;

  GeomConvert_GenApproxCurveEval(const HCurve& theC, const Standard_Real theFirst, const Standard_Real theLast)
      : myCurve(theC)
  {
    myFirst = theFirst;
    myLast  = theLast;
  }

  void Evaluate(Standard_Integer* theDimension, Standard_Real theStartEnd[2], Standard_Real* theParameter,
                Standard_Integer* theDerivativeRequest, Standard_Real* theResult,
                Standard_Integer* theErrorCode) override
  {
    *theErrorCode = 0;
    if (*theDimension != T::Dim)
      *theErrorCode = 1;
    const Standard_Real t = *theParameter;
    if (T::ReportsOutside && (t < theStartEnd[0] || t > theStartEnd[1]))
      *theErrorCode = 2;
    if (theStartEnd[0] != myFirst || theStartEnd[1] != myLast)
    {
      myCurve = myCurve->Trim(theStartEnd[0], theStartEnd[1], Precision::PConfusion());
      myFirst = theStartEnd[0];
      myLast  = theStartEnd[1];
    }
    typename T::Pnt aP;
    typename T::Vec aV1, aV2;
    switch (*theDerivativeRequest)
    {
      case 0:
        aP = myCurve->Value(t);
        write(aP, theResult);
        break;
      case 1:
        myCurve->D1(t, aP, aV1);
        write(aV1, theResult);
        break;
      case 2:
        myCurve->D2(t, aP, aV1, aV2);
        write(aV2, theResult);
        break;
      default:
        for (int i = 0; i < T::Dim; ++i)
          theResult[i] = 0.0;
        *theErrorCode = 3;
    }
  }

private:
  template <class V>
  static void write(const V& theV, Standard_Real* theResult)
  {
    theResult[0] = theV.X();
    theResult[1] = theV.Y();
    if constexpr (T::Dim == 3)
      theResult[2] = theV.Z();
  }

  HCurve        myCurve;
  Standard_Real myFirst;
  Standard_Real myLast;
};

template <class T>
class GeomConvert_GenApproxCurve
{
public:
  using HCurve   = Standard_Handle<typename T::HCurve>;
  using HBSpline = Standard_Handle<typename T::BSplineCurve>;

  const HBSpline&  Curve() const { return myCurve; }
  Standard_Boolean IsDone() const { return myIsDone; }
  Standard_Boolean HasResult() const { return myHasResult; }
  Standard_Real    MaxError() const { return myMaxError; }

  void Dump(std::ostream& theO) const
  {
    theO << "******* Dump of ApproxCurve *******" << std::endl;
    theO << T::ErrorLabel << MaxError() << std::endl;
  }

protected:
  GeomConvert_GenApproxCurve(const HCurve& theC, const Standard_Real theTol, const GeomAbs_Shape theOrder,
                             const Standard_Integer theMaxSegments, const Standard_Integer theMaxDegree)
  {
    Handle(TColStd_HArray1OfReal) aNull, aTol = new TColStd_HArray1OfReal(1, 1, theTol);
    const Standard_Real     aFirst = theC->FirstParameter(), aLast = theC->LastParameter();
    const Standard_Integer  aN2 = theC->NbIntervals(GeomAbs_C2), aN3 = theC->NbIntervals(GeomAbs_C3);
    TColStd_Array1OfReal    aCut2(1, aN2 + 1), aCut3(1, aN3 + 1);
    theC->Intervals(aCut2, GeomAbs_C2);
    theC->Intervals(aCut3, GeomAbs_C3);
    const AdvApprox_PrefAndRec aCutTool(aCut2, aCut3, 5.0);
    myMaxError = 0.0;
    GeomConvert_GenApproxCurveEval<T> anEval(theC, aFirst, aLast);
    const AdvApprox_ApproxAFunction   anApprox(0, T::Dim == 2 ? 1 : 0, T::Dim == 3 ? 1 : 0,
                                               aNull, T::Dim == 2 ? aTol : aNull, T::Dim == 3 ? aTol : aNull,
                                               aFirst, aLast, theOrder, theMaxDegree, theMaxSegments, anEval,
                                               aCutTool);
    myIsDone    = anApprox.IsDone();
    myHasResult = anApprox.HasResult();
    if (!myHasResult)
      return;
    typename T::Array1OfPnt aPoles(1, anApprox.NbPoles());
    T::ReadPoles(anApprox, aPoles);
    myCurve    = new typename T::BSplineCurve(aPoles, anApprox.Knots()->Array1(),
                                              anApprox.Multiplicities()->Array1(), anApprox.Degree());
    myMaxError = anApprox.MaxError(T::Dim, 1);
  }

private:
  Standard_Boolean myIsDone    = Standard_False;
  Standard_Boolean myHasResult = Standard_False;
  HBSpline         myCurve;
  Standard_Real    myMaxError = 0.0;
};

#endif
