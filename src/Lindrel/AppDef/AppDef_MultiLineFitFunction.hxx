// What the objective functions of the gradient refinements keep of their
// evaluations: the parameters, value, gradient and largest 3D and 2D
// distances of the last one, and the best successful evaluation so far (the
// one of the smallest value; a NaN value is worse than any other) with its
// own copy of the curve and of the point distances.  NewParameters,
// MaxError3d and MaxError2d answer for the best evaluation once there is one.
// Gradient and Values run the derived class's Perform and return false when
// it fails, leaving their outputs as they were.
#ifndef AppDef_MultiLineFitFunction_HeaderFile
#define AppDef_MultiLineFitFunction_HeaderFile

#include <AppDef_ConstraintLookup.hxx>
#include <AppParCurves_MultiBSpCurve.hxx>
#include <AppParCurves_MultiCurve.hxx>
#include <math_Matrix.hxx>
#include <math_MultipleVarFunctionWithGradient.hxx>
#include <math_Vector.hxx>

#include <cmath>

template <class Curve>
class AppDef_MultiLineFitFunction : public math_MultipleVarFunctionWithGradient
{
public:
  DEFINE_STANDARD_ALLOC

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

  Standard_Real MaxError3d() const { return myHasBest ? myBestMaxError3d : myMaxError3d; }
  Standard_Real MaxError2d() const { return myHasBest ? myBestMaxError2d : myMaxError2d; }

  // The end constraint at a point: the kind of the first couple naming it,
  // none when no couple does.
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

protected:
  AppDef_MultiLineFitFunction(const math_Vector& theParameters, const Standard_Integer theFirstPoint,
                              const Standard_Integer theLastPoint, const Standard_Integer theNbCurves)
      : myParameters(theParameters),
        myValue(0.0),
        myGradient(theFirstPoint, theLastPoint, 0.0),
        myMaxError3d(0.0),
        myMaxError2d(0.0),
        myBestParameters(theParameters),
        myBestDistances(theFirstPoint, theLastPoint, 1, theNbCurves, 0.0),
        myBestValue(0.0),
        myBestMaxError3d(0.0),
        myBestMaxError2d(0.0),
        myHasBest(Standard_False)
  {
  }

  // Evaluation with gradient; false when it fails.
  virtual Standard_Boolean Perform(const math_Vector& theX) = 0;

  // The parameters to evaluate, copied position by position.
  void setParameters(const math_Vector& theX)
  {
    for (Standard_Integer i = 0; i < myParameters.Length(); ++i)
      myParameters(myParameters.Lower() + i) = theX(theX.Lower() + i);
  }

  // Keeps the evaluation just measured (myValue, the maxima, myParameters,
  // theCurve, theDistances) when it is the best so far.
  void keepIfBest(const Curve& theCurve, const math_Matrix& theDistances)
  {
    if (myHasBest && !(myValue < myBestValue) && !std::isnan(myBestValue))
      return;
    myHasBest        = Standard_True;
    myBestValue      = myValue;
    myBestMaxError3d = myMaxError3d;
    myBestMaxError2d = myMaxError2d;
    myBestParameters = myParameters;
    for (Standard_Integer i = myBestDistances.LowerRow(); i <= myBestDistances.UpperRow(); ++i)
      for (Standard_Integer j = myBestDistances.LowerCol(); j <= myBestDistances.UpperCol(); ++j)
        myBestDistances(i, j) = theDistances(i, j);
    myBestCurve = CopyOf(theCurve);
  }

  Standard_Boolean   hasBest() const noexcept { return myHasBest; }
  const Curve&       bestCurve() const noexcept { return myBestCurve; }
  const math_Matrix& bestDistances() const noexcept { return myBestDistances; }

public:
  // A multi-curve with its own array of poles (copies share theirs).
  static AppParCurves_MultiCurve CopyOf(const AppParCurves_MultiCurve& theC)
  {
    AppParCurves_MultiCurve aCopy(theC.NbPoles());
    copyPoles(theC, aCopy);
    return aCopy;
  }

  static AppParCurves_MultiBSpCurve CopyOf(const AppParCurves_MultiBSpCurve& theC)
  {
    AppParCurves_MultiBSpCurve aCopy(theC.NbPoles());
    copyPoles(theC, aCopy);
    aCopy.SetKnots(theC.Knots());
    aCopy.SetMultiplicities(theC.Multiplicities());
    return aCopy;
  }

private:
  static void copyPoles(const AppParCurves_MultiCurve& theFrom, AppParCurves_MultiCurve& theTo)
  {
    for (Standard_Integer j = 1; j <= theFrom.NbPoles(); ++j)
      theTo.SetValue(j, theFrom.Value(j));
  }

  void copyGradient(math_Vector& theG) const
  {
    for (Standard_Integer i = 0; i < myGradient.Length(); ++i)
      theG(theG.Lower() + i) = myGradient(myGradient.Lower() + i);
  }

protected:
  math_Vector   myParameters;
  Standard_Real myValue;
  math_Vector   myGradient;
  Standard_Real myMaxError3d;
  Standard_Real myMaxError2d;

private:
  math_Vector      myBestParameters;
  math_Matrix      myBestDistances;
  Curve            myBestCurve;
  Standard_Real    myBestValue;
  Standard_Real    myBestMaxError3d;
  Standard_Real    myBestMaxError2d;
  Standard_Boolean myHasBest;
};

extern template class AppDef_MultiLineFitFunction<AppParCurves_MultiCurve>;
extern template class AppDef_MultiLineFitFunction<AppParCurves_MultiBSpCurve>;

#endif
