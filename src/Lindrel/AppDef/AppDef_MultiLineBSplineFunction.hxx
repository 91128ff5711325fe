// The summed squared distance between the points FirstPoint..LastPoint of a
// multi-line and the B-spline multi-curve (fixed knots and multiplicities)
// fitted to them by least squares, as a function of the point parameters,
// with its gradient.  Every evaluation re-runs one least-squares engine with
// the end scales set by SetFirstLambda and SetLastLambda.
//
// Value, Gradient and Values return false when the fit fails at the asked
// parameters.  The results (CurveValue, NewParameters, Error, MaxError3d,
// MaxError2d) describe the best successful evaluation so far, the one of
// the smallest value: a failed or worse trial of a minimiser never replaces
// it.  CurveValue raises StdFail_NotDone before any successful evaluation.
//
// Constraints at inner points are not imposed: with such a couple the fit
// runs with its end constraints only, and no value, gradient or distance is
// measured (Error answers 0).
#ifndef AppDef_MultiLineBSplineFunction_HeaderFile
#define AppDef_MultiLineBSplineFunction_HeaderFile

#include <AppDef_ConstraintLookup.hxx>
#include <AppDef_MultiLineFitFunction.hxx>
#include <AppParCurves_HArray1OfConstraintCouple.hxx>
#include <AppParCurves_MultiBSpCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <math_IntegerVector.hxx>

template <class MultiLine, class LineTool, class LeastSquare>
class AppDef_MultiLineBSplineFunction : public AppDef_MultiLineFitFunction<AppParCurves_MultiBSpCurve>
{
public:
  DEFINE_STANDARD_ALLOC

  AppDef_MultiLineBSplineFunction(const MultiLine& theML, const Standard_Integer theFirstPoint,
                                  const Standard_Integer                                 theLastPoint,
                                  const Handle(AppParCurves_HArray1OfConstraintCouple)& theConstraints,
                                  const math_Vector& theParameters, const TColStd_Array1OfReal& theKnots,
                                  const TColStd_Array1OfInteger& theMults, const Standard_Integer theNbPoles)
      : AppDef_MultiLineFitFunction(theParameters, theFirstPoint, theLastPoint,
                                    LineTool::NbP3d(theML) + LineTool::NbP2d(theML)),
        myCurveValue(theNbPoles),
        myLeastSquare(theML, theKnots, theMults, theFirstPoint, theLastPoint,
                      FirstConstraint(theConstraints, theFirstPoint), LastConstraint(theConstraints, theLastPoint),
                      theNbPoles),
        myHasInnerConstraints(AppDef_ConstraintLookup::HasInner(theConstraints, theFirstPoint, theLastPoint)),
        myNbVariables(theLastPoint - theFirstPoint + 1),
        myFirstPoint(theFirstPoint),
        myLastPoint(theLastPoint),
        myFirstLambda(0.0),
        myLastLambda(0.0)
  {
    myCurveValue.SetKnots(theKnots);
    myCurveValue.SetMultiplicities(theMults);
  }

  Standard_Integer NbVariables() const override { return myNbVariables; }

  Standard_Boolean Value(const math_Vector& theX, Standard_Real& theF) override
  {
    if (!run(theX))
      return Standard_False;
    if (!myHasInnerConstraints)
    {
      myLeastSquare.Error(myValue, myMaxError3d, myMaxError2d);
      keepIfBest(myLeastSquare.BSplineValue(), myLeastSquare.Distance());
    }
    theF = myValue;
    return Standard_True;
  }

  // The curve of the best evaluation, with its own poles.
  AppParCurves_MultiBSpCurve CurveValue()
  {
    if (myHasInnerConstraints)
      return myCurveValue;
    if (hasBest())
      return bestCurve();
    return myLeastSquare.BSplineValue();
  }

  // Distance of point IPoint to curve CurveIndex at the best evaluation.
  Standard_Real Error(const Standard_Integer theIPoint, const Standard_Integer theCurveIndex)
  {
    if (myHasInnerConstraints)
      return 0.0;
    return hasBest() ? bestDistances()(theIPoint, theCurveIndex)
                     : myLeastSquare.Distance()(theIPoint, theCurveIndex);
  }

  const math_Matrix&        FunctionMatrix() const { return myLeastSquare.FunctionMatrix(); }
  const math_Matrix&        DerivativeFunctionMatrix() const { return myLeastSquare.DerivativeFunctionMatrix(); }
  const math_IntegerVector& Index() const { return myLeastSquare.KIndex(); }

  void SetFirstLambda(const Standard_Real theL) { myFirstLambda = theL; }
  void SetLastLambda(const Standard_Real theL) { myLastLambda = theL; }

protected:
  Standard_Boolean Perform(const math_Vector& theX) override
  {
    if (!run(theX))
      return Standard_False;
    myGradient.Init(0.0);
    if (!myHasInnerConstraints)
    {
      myLeastSquare.ErrorGradient(myGradient, myValue, myMaxError3d, myMaxError2d);
      keepIfBest(myLeastSquare.BSplineValue(), myLeastSquare.Distance());
    }
    return Standard_True;
  }

private:
  Standard_Boolean run(const math_Vector& theX)
  {
    setParameters(theX);
    myLeastSquare.Perform(myParameters, myFirstLambda, myLastLambda);
    return myLeastSquare.IsDone();
  }

  AppParCurves_MultiBSpCurve myCurveValue;
  LeastSquare                myLeastSquare;
  Standard_Boolean           myHasInnerConstraints;
  Standard_Integer           myNbVariables;
  Standard_Integer           myFirstPoint;
  Standard_Integer           myLastPoint;
  Standard_Real              myFirstLambda;
  Standard_Real              myLastLambda;
};

#endif
