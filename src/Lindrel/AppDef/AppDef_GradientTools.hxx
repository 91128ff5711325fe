// Steps shared by the Bezier and B-spline gradient refinements.
#ifndef AppDef_GradientTools_HeaderFile
#define AppDef_GradientTools_HeaderFile

#include <math_Vector.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

class AppDef_GradientTools
{
public:
  DEFINE_STANDARD_ALLOC

  // The Gauss-Newton step F1 / F2 of a parameter, clipped to 0.05 in
  // magnitude; 0 when F2 (the summed squared derivative lengths) is below the
  // machine epsilon.
  static Standard_Real Step(const Standard_Real theF1, const Standard_Real theF2)
  {
    if (!(theF2 >= DBL_EPSILON))
      return 0.0;
    const Standard_Real aDU = theF1 / theF2;
    return std::copysign(std::min(0.05, std::fabs(aDU)), aDU);
  }

  // Whether the parameters are few enough for a BFGS minimisation, whose
  // matrix holds the square of their number: above 1000 the refinements take
  // repeated per-point steps instead (PointSteps).
  static Standard_Boolean FitsDenseMinimisation(const Standard_Integer theNbVariables)
  {
    return theNbVariables <= 1000;
  }

  // Up to theNbIterations rounds of theStep (one Gauss-Newton step per
  // point from the last fit of theF, which must be its best) and a new fit,
  // while a tolerance is missed and each round lowers the summed squared
  // distances (theValue, that of the last fit).  theF keeps its best fit.
  template <class Function, class StepFunction>
  static void PointSteps(Function& theF, math_Vector& theParameters, Standard_Real theValue,
                         const Standard_Real theTol3d, const Standard_Real theTol2d,
                         const Standard_Integer theNbIterations, StepFunction theStep)
  {
    for (Standard_Integer i = 0; i < theNbIterations; ++i)
    {
      if (theF.MaxError3d() <= theTol3d && theF.MaxError2d() <= theTol2d)
        return;
      theStep();
      Standard_Real aValue = 0.0;
      if (!theF.Value(theParameters, aValue) || !(aValue < theValue))
        return;
      theValue = aValue;
    }
  }

  // The parameters of the function's result into theParameters, the largest
  // distance of each point to its curves into theErrors (a NaN distance
  // wins), and their mean, the end points included.
  template <class Function>
  static Standard_Real Results(Function& theF, const Standard_Integer theNbCurves, math_Vector& theParameters,
                               math_Vector& theErrors)
  {
    const math_Vector& aNew = theF.NewParameters();
    Standard_Real      aSum = 0.0;
    for (Standard_Integer k = theErrors.Lower(); k <= theErrors.Upper(); ++k)
    {
      theParameters(k) = aNew(k);
      for (Standard_Integer c = 1; c <= theNbCurves; ++c)
      {
        const Standard_Real e = theF.Error(k, c);
        if (e > theErrors(k) || e != e)
          theErrors(k) = e;
      }
      aSum += theErrors(k);
    }
    return aSum / theErrors.Length();
  }
};

#endif
