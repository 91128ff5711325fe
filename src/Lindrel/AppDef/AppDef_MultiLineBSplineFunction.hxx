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
#include <AppParCurves_HArray1OfConstraintCouple.hxx>
#include <AppParCurves_MultiBSpCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <math_IntegerVector.hxx>
#include <math_Matrix.hxx>
#include <math_MultipleVarFunctionWithGradient.hxx>
#include <math_Vector.hxx>

#include <cmath>

template <class MultiLine, class LineTool, class LeastSquare>
class AppDef_MultiLineBSplineFunction : public math_MultipleVarFunctionWithGradient
{
public:
  DEFINE_STANDARD_ALLOC

  AppDef_MultiLineBSplineFunction(const MultiLine& theML, const Standard_Integer theFirstPoint,
                                  const Standard_Integer                                 theLastPoint,
                                  const Handle(AppParCurves_HArray1OfConstraintCouple)& theConstraints,
                                  const math_Vector& theParameters, const TColStd_Array1OfReal& theKnots,
                                  const TColStd_Array1OfInteger& theMults, const Standard_Integer theNbPoles)
      : myCurveValue(theNbPoles),
        myParameters(theParameters),
        myValue(0.0),
        myGradient(theFirstPoint, theLastPoint, 0.0),
        myLeastSquare(theML, theKnots, theMults, theFirstPoint, theLastPoint,
                      FirstConstraint(theConstraints, theFirstPoint), LastConstraint(theConstraints, theLastPoint),
                      theNbPoles),
        myHasInnerConstraints(AppDef_ConstraintLookup::HasInner(theConstraints, theFirstPoint, theLastPoint)),
        myNbVariables(theLastPoint - theFirstPoint + 1),
        myMaxError3d(0.0),
        myMaxError2d(0.0),
        myFirstPoint(theFirstPoint),
        myLastPoint(theLastPoint),
        myFirstLambda(0.0),
        myLastLambda(0.0),
        myBestParameters(theParameters),
        myBestDistances(theFirstPoint, theLastPoint, 1, LineTool::NbP3d(theML) + LineTool::NbP2d(theML), 0.0),
        myBestValue(0.0),
        myBestMaxError3d(0.0),
        myBestMaxError2d(0.0),
        myHasBest(Standard_False)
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
      keepIfBest();
    }
    theF = myValue;
    return Standard_True;
  }

  Standard_Boolean Gradient(const math_Vector& theX, math_Vector& theG) override
  {
    if (!Perform(theX))
      return Standard_False;
    copyGradient(theG);
    return Standard_True;
  }

  Standard_Boolean Values(const math_Vector& theX, Standard_Real& theF, math_Vector& theG) override
  {
    if (!Perform(theX))
      return Standard_False;
    theF = myValue;
    copyGradient(theG);
    return Standard_True;
  }

  // Parameters of the best evaluation (the last ones given before any
  // successful evaluation).
  const math_Vector& NewParameters() const { return myHasBest ? myBestParameters : myParameters; }

  // The curve of the best evaluation, with its own poles.
  AppParCurves_MultiBSpCurve CurveValue()
  {
    if (!myHasInnerConstraints)
    {
      if (!myHasBest)
        myCurveValue = myLeastSquare.BSplineValue();
      else
        return myBestCurve;
    }
    return myCurveValue;
  }

  // Distance of point IPoint to curve CurveIndex at the best evaluation.
  Standard_Real Error(const Standard_Integer theIPoint, const Standard_Integer theCurveIndex)
  {
    if (myHasInnerConstraints)
      return 0.0;
    return myHasBest ? myBestDistances(theIPoint, theCurveIndex) : myLeastSquare.Distance()(theIPoint, theCurveIndex);
  }

  // Largest 3D and 2D distances at the best evaluation.
  Standard_Real MaxError3d() const { return myHasBest ? myBestMaxError3d : myMaxError3d; }
  Standard_Real MaxError2d() const { return myHasBest ? myBestMaxError2d : myMaxError2d; }

  const math_Matrix&        FunctionMatrix() const { return myLeastSquare.FunctionMatrix(); }
  const math_Matrix&        DerivativeFunctionMatrix() const { return myLeastSquare.DerivativeFunctionMatrix(); }
  const math_IntegerVector& Index() const { return myLeastSquare.KIndex(); }

  AppParCurves_Constraint FirstConstraint(const Handle(AppParCurves_HArray1OfConstraintCouple)& theConstraints,
                                          const Standard_Integer thePoint) const
  {
    return AppDef_ConstraintLookup::Find(theConstraints, thePoint);
  }

  AppParCurves_Constraint LastConstraint(const Handle(AppParCurves_HArray1OfConstraintCouple)& theConstraints,
                                         const Standard_Integer thePoint) const
  {
    return AppDef_ConstraintLookup::Find(theConstraints, thePoint);
  }

  void SetFirstLambda(const Standard_Real theL) { myFirstLambda = theL; }
  void SetLastLambda(const Standard_Real theL) { myLastLambda = theL; }

protected:
  // Evaluation with gradient; false when the fit fails.
  Standard_Boolean Perform(const math_Vector& theX)
  {
    if (!run(theX))
      return Standard_False;
    for (Standard_Integer i = myParameters.Lower(); i <= myParameters.Upper(); ++i)
      if (i >= myGradient.Lower() && i <= myGradient.Upper())
        myGradient(i) = 0.0;
    if (!myHasInnerConstraints)
    {
      myLeastSquare.ErrorGradient(myGradient, myValue, myMaxError3d, myMaxError2d);
      keepIfBest();
    }
    return Standard_True;
  }

private:
  Standard_Boolean run(const math_Vector& theX)
  {
    for (Standard_Integer i = 0; i < myParameters.Length(); ++i)
      myParameters(myParameters.Lower() + i) = theX(theX.Lower() + i);
    myLeastSquare.Perform(myParameters, myFirstLambda, myLastLambda);
    return myLeastSquare.IsDone();
  }

  void copyGradient(math_Vector& theG) const
  {
    for (Standard_Integer i = 0; i < myGradient.Length(); ++i)
      theG(theG.Lower() + i) = myGradient(myGradient.Lower() + i);
  }

  // Keeps the evaluation just measured when it is the best so far (a NaN
  // value is worse than any other).
  void keepIfBest()
  {
    if (myHasBest && !(myValue < myBestValue) && !std::isnan(myBestValue))
      return;
    myHasBest        = Standard_True;
    myBestValue      = myValue;
    myBestMaxError3d = myMaxError3d;
    myBestMaxError2d = myMaxError2d;
    myBestParameters = myParameters;
    myBestDistances  = myLeastSquare.Distance();
    const AppParCurves_MultiBSpCurve& aC = myLeastSquare.BSplineValue();
    myBestCurve                          = AppParCurves_MultiBSpCurve(aC.NbPoles());
    for (Standard_Integer i = 1; i <= aC.NbPoles(); ++i)
      myBestCurve.SetValue(i, aC.Value(i));
    myBestCurve.SetKnots(aC.Knots());
    myBestCurve.SetMultiplicities(aC.Multiplicities());
  }

private:
  AppParCurves_MultiBSpCurve myCurveValue;
  math_Vector                myParameters;
  Standard_Real              myValue;
  math_Vector                myGradient;
  LeastSquare                myLeastSquare;
  Standard_Boolean           myHasInnerConstraints;
  Standard_Integer           myNbVariables;
  Standard_Real              myMaxError3d;
  Standard_Real              myMaxError2d;
  Standard_Integer           myFirstPoint;
  Standard_Integer           myLastPoint;
  Standard_Real              myFirstLambda;
  Standard_Real              myLastLambda;
  math_Vector                myBestParameters;
  math_Matrix                myBestDistances;
  AppParCurves_MultiBSpCurve myBestCurve;
  Standard_Real              myBestValue;
  Standard_Real              myBestMaxError3d;
  Standard_Real              myBestMaxError2d;
  Standard_Boolean           myHasBest;
};

#endif
