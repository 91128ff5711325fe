// Fits one B-spline multi-curve (given degree, knots and multiplicities) to
// the points FirstPoint..LastPoint of a multi-line and improves the point
// parameters until the fit meets a 3D and a 2D tolerance; all the work runs
// in the constructor, and the refined parameters are written back into the
// caller's vector.
//
// The end constraints come from the couples (kind of the first couple naming
// the end point, none otherwise).  The tangent scales of tangency and
// curvature ends are given, or taken from a preliminary fit with unknown
// scales.  When the first fit misses a tolerance, each inner parameter takes
// one Newton step towards the nearest point of the fitted curves (clipped to
// 0.05) and the curves are fitted again; if a tolerance is still missed and
// NbIterations is not 0, a BFGS minimisation of the summed squared distances
// follows, or, above 1000 points (a BFGS matrix grows as the square of the
// points), up to NbIterations more rounds of those steps and fits while
// each lowers the summed squared distances.  The result is the best fit met
// on the way.  IsDone tells that
// both largest distances are within their tolerances (a NaN never is).  A
// first fit that fails raises StdFail_NotDone.
#ifndef AppDef_MultiLineBSplineGradient_HeaderFile
#define AppDef_MultiLineBSplineGradient_HeaderFile

#include <AppDef_ConstraintLookup.hxx>
#include <AppDef_GradientTools.hxx>
#include <AppDef_LineReader.hxx>
#include <AppParCurves_HArray1OfConstraintCouple.hxx>
#include <AppParCurves_MultiBSpCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <math_IntegerVector.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

template <class MultiLine, class LineTool, class LeastSquare, class Function, class BFGS>
class AppDef_MultiLineBSplineGradient
{
public:
  DEFINE_STANDARD_ALLOC

  AppDef_MultiLineBSplineGradient(const MultiLine& theML, const Standard_Integer theFirstPoint,
                                  const Standard_Integer                                 theLastPoint,
                                  const Handle(AppParCurves_HArray1OfConstraintCouple)& theConstraints,
                                  math_Vector& theParameters, const TColStd_Array1OfReal& theKnots,
                                  const TColStd_Array1OfInteger& theMults, const Standard_Integer theDeg,
                                  const Standard_Real theTol3d, const Standard_Real theTol2d,
                                  const Standard_Integer theNbIterations)
      : AppDef_MultiLineBSplineGradient(theFirstPoint, theLastPoint, 0.0, 0.0, Standard_False)
  {
    Perform(theML, theFirstPoint, theLastPoint, theConstraints, theParameters, theKnots, theMults, theDeg, theTol3d,
            theTol2d, theNbIterations);
  }

  // The same with the tangent scales of the two ends given.
  AppDef_MultiLineBSplineGradient(const MultiLine& theML, const Standard_Integer theFirstPoint,
                                  const Standard_Integer                                 theLastPoint,
                                  const Handle(AppParCurves_HArray1OfConstraintCouple)& theConstraints,
                                  math_Vector& theParameters, const TColStd_Array1OfReal& theKnots,
                                  const TColStd_Array1OfInteger& theMults, const Standard_Integer theDeg,
                                  const Standard_Real theTol3d, const Standard_Real theTol2d,
                                  const Standard_Integer theNbIterations, const Standard_Real theLambda1,
                                  const Standard_Real theLambda2)
      : AppDef_MultiLineBSplineGradient(theFirstPoint, theLastPoint, theLambda1, theLambda2, Standard_True)
  {
    Perform(theML, theFirstPoint, theLastPoint, theConstraints, theParameters, theKnots, theMults, theDeg, theTol3d,
            theTol2d, theNbIterations);
  }

  Standard_Boolean           IsDone() const noexcept { return myIsDone; }
  AppParCurves_MultiBSpCurve Value() const { return myMultiBSpCurve; }
  Standard_Real              Error(const Standard_Integer theIPoint) const { return myPointErrors(theIPoint); }
  Standard_Real              MaxError3d() const noexcept { return myMaxError3d; }
  Standard_Real              MaxError2d() const noexcept { return myMaxError2d; }
  Standard_Real              AverageError() const noexcept { return myAverageError; }

protected:
  void Perform(const MultiLine& theML, const Standard_Integer theFirstPoint, const Standard_Integer theLastPoint,
               const Handle(AppParCurves_HArray1OfConstraintCouple)& theConstraints, math_Vector& theParameters,
               const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
               const Standard_Integer theDeg, const Standard_Real theTol3d, const Standard_Real theTol2d,
               const Standard_Integer theNbIterations)
  {
    myIsDone                   = Standard_False;
    const Standard_Integer aN3 = LineTool::NbP3d(theML), aN2 = LineTool::NbP2d(theML);
    Standard_Integer       aNbPoles = -theDeg - 1;
    for (Standard_Integer i = theMults.Lower(); i <= theMults.Upper(); ++i)
      aNbPoles += theMults(i);
    const AppParCurves_Constraint aFC = AppDef_ConstraintLookup::Find(theConstraints, theFirstPoint);
    const AppParCurves_Constraint aLC = AppDef_ConstraintLookup::Find(theConstraints, theLastPoint);

    Function aF(theML, theFirstPoint, theLastPoint, theConstraints, theParameters, theKnots, theMults, aNbPoles);
    if (aFC >= AppParCurves_ConstraintTangency || aLC >= AppParCurves_ConstraintTangency)
    {
      if (!myHasLambdas)
      {
        LeastSquare aLS(theML, theKnots, theMults, theFirstPoint, theLastPoint, aFC, aLC, theParameters, aNbPoles);
        if (aFC >= AppParCurves_ConstraintTangency)
          myFirstLambda = aLS.FirstLambda();
        if (aLC >= AppParCurves_ConstraintTangency)
          myLastLambda = aLS.LastLambda();
      }
      aF.SetFirstLambda(myFirstLambda);
      aF.SetLastLambda(myLastLambda);
    }

    Standard_Real aValue = 0.0;
    aF.Value(theParameters, aValue);
    myMaxError3d    = aF.MaxError3d();
    myMaxError2d    = aF.MaxError2d();
    myMultiBSpCurve = aF.CurveValue();

    // The last fit is the best one so far when the corrected parameters
    // fit better than the first ones.
    Standard_Boolean aLastIsBest = Standard_True;
    if (myMaxError3d > theTol3d || myMaxError2d > theTol2d)
    {
      const Standard_Real aFirstValue = aValue;
      correctParameters(theML, theFirstPoint, theLastPoint, aF, theParameters, theDeg, aN3, aN2);
      aLastIsBest  = aF.Value(theParameters, aValue) && aValue < aFirstValue;
      myMaxError3d = aF.MaxError3d();
      myMaxError2d = aF.MaxError2d();
    }
    if (theTol3d >= myMaxError3d && theTol2d >= myMaxError2d)
      myIsDone = Standard_True;
    else if (theNbIterations != 0 && AppDef_GradientTools::FitsDenseMinimisation(aF.NbVariables()))
      BFGS aMin(aF, theParameters, theTol3d, theTol2d, 1.0e-7, theNbIterations);
    else if (aLastIsBest)
      AppDef_GradientTools::PointSteps(aF, theParameters, aValue, theTol3d, theTol2d, theNbIterations, [&]() {
        myMultiBSpCurve = aF.CurveValue();
        correctParameters(theML, theFirstPoint, theLastPoint, aF, theParameters, theDeg, aN3, aN2);
      });

    myMultiBSpCurve = aF.CurveValue();
    myAverageError  = AppDef_GradientTools::Results(aF, aN3 + aN2, theParameters, myPointErrors);
    myMaxError3d = aF.MaxError3d();
    myMaxError2d = aF.MaxError2d();
    if (theTol3d >= myMaxError3d && theTol2d >= myMaxError2d)
      myIsDone = Standard_True;
  }

private:
  AppDef_MultiLineBSplineGradient(const Standard_Integer theFirstPoint, const Standard_Integer theLastPoint,
                                  const Standard_Real theLambda1, const Standard_Real theLambda2,
                                  const Standard_Boolean theHasLambdas)
      : myPointErrors(theFirstPoint, theLastPoint, 0.0),
        myAverageError(0.0),
        myMaxError3d(0.0),
        myMaxError2d(0.0),
        myFirstLambda(theLambda1),
        myLastLambda(theLambda2),
        myHasLambdas(theHasLambdas),
        myIsDone(Standard_False)
  {
  }

  // One Newton step per inner parameter towards the nearest point of the
  // first fit, evaluated from the basis the fit holds; at most 0.05.
  void correctParameters(const MultiLine& theML, const Standard_Integer theFirstPoint,
                         const Standard_Integer theLastPoint, Function& theF, math_Vector& theParameters,
                         const Standard_Integer theDeg, const Standard_Integer theN3, const Standard_Integer theN2)
  {
    const math_Matrix&        aA = theF.FunctionMatrix();
    const math_Matrix&        aD = theF.DerivativeFunctionMatrix();
    const math_IntegerVector& aS = theF.Index();
    TColgp_Array1OfPnt        aP3(1, std::max(theN3, 1));
    TColgp_Array1OfPnt2d      aP2(1, std::max(theN2, 1));
    for (Standard_Integer k = theFirstPoint + 1; k < theLastPoint; ++k)
    {
      AppDef_LineReader<MultiLine, LineTool>::Points(theML, k, theN3, theN2, aP3, aP2);
      Standard_Real aF1 = 0.0, aF2 = 0.0;
      for (Standard_Integer c = 1; c <= theN3 + theN2; ++c)
      {
        const Standard_Integer aDim = c <= theN3 ? 3 : 2;
        Standard_Real          aC[3] = {0.0, 0.0, 0.0}, aT[3] = {0.0, 0.0, 0.0};
        for (Standard_Integer l = aS(k) + 1; l <= aS(k) + theDeg + 1; ++l)
        {
          const AppParCurves_MultiPoint& aPole = myMultiBSpCurve.Value(l);
          Standard_Real                  aX[3];
          if (aDim == 3)
            aPole.Point(c).Coord(aX[0], aX[1], aX[2]);
          else
            aPole.Point2d(c).Coord(aX[0], aX[1]);
          for (Standard_Integer q = 0; q < aDim; ++q)
          {
            aC[q] += aA(k, l - aS(k)) * aX[q];
            aT[q] += aD(k, l - aS(k)) * aX[q];
          }
        }
        Standard_Real aQ[3] = {0.0, 0.0, 0.0};
        if (aDim == 3)
          aP3(c).Coord(aQ[0], aQ[1], aQ[2]);
        else
          aP2(c - theN3).Coord(aQ[0], aQ[1]);
        for (Standard_Integer q = 0; q < aDim; ++q)
        {
          aF1 += (aQ[q] - aC[q]) * aT[q];
          aF2 += aT[q] * aT[q];
        }
      }
      theParameters(k) += AppDef_GradientTools::Step(aF1, aF2);
    }
  }

  AppParCurves_MultiBSpCurve myMultiBSpCurve;
  math_Vector                myPointErrors;
  Standard_Real              myAverageError;
  Standard_Real              myMaxError3d;
  Standard_Real              myMaxError2d;
  Standard_Real              myFirstLambda;
  Standard_Real              myLastLambda;
  Standard_Boolean           myHasLambdas;
  Standard_Boolean           myIsDone;
};

#endif
