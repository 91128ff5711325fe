// Fits one Bezier multi-curve of degree Deg to the points
// FirstPoint..LastPoint of a multi-line and improves the point parameters
// until the fit meets a 3D and a 2D tolerance; all the work runs in the
// constructor, and the refined parameters are written back into the
// caller's vector.
//
// When the first fit misses a tolerance, each inner parameter takes one
// Gauss-Newton step towards the nearest point of the fitted curves (clipped
// to 0.05, evaluated on the polynomial form of the first fit) and the curves
// are fitted again; if a tolerance is still missed and NbIterations is not 0,
// a BFGS minimisation of the summed squared distances follows, or, above
// 1000 points (a BFGS matrix grows as the square of the points), up to
// NbIterations more rounds of those steps and fits while each lowers the
// summed squared distances.  The result is the best fit met on the way.  IsDone tells that both largest distances
// are within their tolerances (a NaN never is).  When the first fit fails,
// IsDone is false and Value() is the empty multi-curve.
#ifndef AppDef_MultiLineGradient_HeaderFile
#define AppDef_MultiLineGradient_HeaderFile

#include <AppDef_GradientTools.hxx>
#include <AppDef_LineReader.hxx>
#include <AppParCurves_HArray1OfConstraintCouple.hxx>
#include <AppParCurves_MultiCurve.hxx>
#include <BSplCLib.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

template <class MultiLine, class LineTool, class Function, class BFGS>
class AppDef_MultiLineGradient
{
public:
  DEFINE_STANDARD_ALLOC

  AppDef_MultiLineGradient(const MultiLine& theLine, const Standard_Integer theFirstPoint,
                           const Standard_Integer                                 theLastPoint,
                           const Handle(AppParCurves_HArray1OfConstraintCouple)& theConstraints,
                           math_Vector& theParameters, const Standard_Integer theDeg, const Standard_Real theTol3d,
                           const Standard_Real theTol2d, const Standard_Integer theNbIterations)
      : myPointErrors(theFirstPoint, theLastPoint, 0.0),
        myAverageError(0.0),
        myMaxError3d(0.0),
        myMaxError2d(0.0),
        myIsDone(Standard_False)
  {
    const Standard_Integer aN3 = LineTool::NbP3d(theLine), aN2 = LineTool::NbP2d(theLine);
    Function               aF(theLine, theFirstPoint, theLastPoint, theConstraints, theParameters, theDeg);
    Standard_Real          aValue = 0.0;
    if (!aF.Value(theParameters, aValue))
      return;
    myMaxError3d = aF.MaxError3d();
    myMaxError2d = aF.MaxError2d();
    if (!(theTol3d >= myMaxError3d && theTol2d >= myMaxError2d))
    {
      correctParameters(theLine, theFirstPoint, theLastPoint, aF.CurveValue(), theParameters, aN3, aN2);
      // A failed second fit leaves the first one as the result.
      const Standard_Real aFirstValue = aValue;
      if (aF.Value(theParameters, aValue) && theNbIterations != 0)
      {
        myMaxError3d = aF.MaxError3d();
        myMaxError2d = aF.MaxError2d();
        const Standard_Boolean aWithin = theTol3d >= myMaxError3d && theTol2d >= myMaxError2d;
        if (!aWithin && AppDef_GradientTools::FitsDenseMinimisation(aF.NbVariables()))
          BFGS aMin(aF, theParameters, theTol3d, theTol2d, 1.0e-7, theNbIterations);
        else if (!aWithin && aValue < aFirstValue)
          AppDef_GradientTools::PointSteps(aF, theParameters, aValue, theTol3d, theTol2d, theNbIterations, [&]() {
            correctParameters(theLine, theFirstPoint, theLastPoint, aF.CurveValue(), theParameters, aN3, aN2);
          });
      }
    }
    myMultiCurve   = aF.CurveValue();
    myAverageError = AppDef_GradientTools::Results(aF, aN3 + aN2, theParameters, myPointErrors);
    myMaxError3d = aF.MaxError3d();
    myMaxError2d = aF.MaxError2d();
    myIsDone     = theTol3d >= myMaxError3d && theTol2d >= myMaxError2d;
  }

  Standard_Boolean        IsDone() const noexcept { return myIsDone; }
  AppParCurves_MultiCurve Value() const { return myMultiCurve; }
  Standard_Real           Error(const Standard_Integer theIndex) const { return myPointErrors(theIndex); }
  Standard_Real           MaxError3d() const noexcept { return myMaxError3d; }
  Standard_Real           MaxError2d() const noexcept { return myMaxError2d; }
  Standard_Real           AverageError() const noexcept { return myAverageError; }

private:
  // One Gauss-Newton step per inner parameter on the polynomial form of the
  // first fit, at most 0.05.
  static void correctParameters(const MultiLine& theLine, const Standard_Integer theFirstPoint,
                                const Standard_Integer theLastPoint, const AppParCurves_MultiCurve& theCurve,
                                math_Vector& theParameters, const Standard_Integer theN3,
                                const Standard_Integer theN2)
  {
    const Standard_Integer            aDeg = theCurve.NbPoles() - 1;
    std::vector<TColgp_Array1OfPnt>   aCoef3;
    std::vector<TColgp_Array1OfPnt2d> aCoef2;
    for (Standard_Integer i = 1; i <= theN3; ++i)
    {
      TColgp_Array1OfPnt aPoles(1, aDeg + 1);
      theCurve.Curve(i, aPoles);
      aCoef3.emplace_back(1, aDeg + 1);
      BSplCLib::PolesCoefficients(aPoles, nullptr, aCoef3.back(), nullptr);
    }
    for (Standard_Integer k = 1; k <= theN2; ++k)
    {
      TColgp_Array1OfPnt2d aPoles(1, aDeg + 1);
      theCurve.Curve(theN3 + k, aPoles);
      aCoef2.emplace_back(1, aDeg + 1);
      BSplCLib::PolesCoefficients(aPoles, nullptr, aCoef2.back(), nullptr);
    }
    TColgp_Array1OfPnt   aP3(1, std::max(theN3, 1));
    TColgp_Array1OfPnt2d aP2(1, std::max(theN2, 1));
    for (Standard_Integer j = theFirstPoint + 1; j < theLastPoint; ++j)
    {
      const Standard_Real aU0 = theParameters(j);
      AppDef_LineReader<MultiLine, LineTool>::Points(theLine, j, theN3, theN2, aP3, aP2);
      Standard_Real aF1 = 0.0, aF2 = 0.0;
      for (Standard_Integer i = 0; i < theN3; ++i)
      {
        gp_Pnt aC;
        gp_Vec aD;
        BSplCLib::CacheD1(aU0, aDeg, 0.0, 1.0, aCoef3[i], nullptr, aC, aD);
        aF1 += gp_Vec(aC, aP3(i + 1)).Dot(aD);
        aF2 += aD.SquareMagnitude();
      }
      for (Standard_Integer k = 0; k < theN2; ++k)
      {
        gp_Pnt2d aC;
        gp_Vec2d aD;
        BSplCLib::CacheD1(aU0, aDeg, 0.0, 1.0, aCoef2[k], nullptr, aC, aD);
        aF1 += gp_Vec2d(aC, aP2(k + 1)).Dot(aD);
        aF2 += aD.SquareMagnitude();
      }
      theParameters(j) = aU0 + AppDef_GradientTools::Step(aF1, aF2);
    }
  }

  AppParCurves_MultiCurve myMultiCurve;
  math_Vector             myPointErrors;
  Standard_Real           myAverageError;
  Standard_Real           myMaxError3d;
  Standard_Real           myMaxError2d;
  Standard_Boolean        myIsDone;
};

#endif
