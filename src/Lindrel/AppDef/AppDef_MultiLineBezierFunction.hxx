// The summed squared distance between the points FirstPoint..LastPoint of a
// multi-line and the Bezier multi-curve of degree Deg fitted to them by least
// squares, as a function of the point parameters, with its gradient.  When a
// couple constrains a point strictly inside the range, the fitted poles are
// corrected by the constraint resolution before the distances are measured.
// Written once over the multi-line type, its line tool, the least-squares
// engine and the constraint resolution.
//
// The end constraints of the fit are the kinds of the first couples naming
// the end points (none when no couple does); a constrained end point is not
// measured.  Value, Gradient and Values return false when the fit or the
// resolution fails.  The results (CurveValue, NewParameters, Error,
// MaxError3d, MaxError2d) describe the best successful evaluation so far, the
// one of the smallest value: a failed or worse trial of a minimiser never
// replaces it.  CurveValue raises StdFail_NotDone before any successful
// evaluation.  With inner constraints the gradient is formed by central
// differences of the corrected value.
#ifndef AppDef_MultiLineBezierFunction_HeaderFile
#define AppDef_MultiLineBezierFunction_HeaderFile

#include <AppDef_ConstraintLookup.hxx>
#include <AppDef_LineReader.hxx>
#include <AppDef_MultiLineFitFunction.hxx>
#include <AppParCurves_HArray1OfConstraintCouple.hxx>
#include <AppParCurves_MultiCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <math_Matrix.hxx>
#include <math_MultipleVarFunctionWithGradient.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <cmath>

template <class MultiLine, class LineTool, class LeastSquare, class Resolution>
class AppDef_MultiLineBezierFunction : public AppDef_MultiLineFitFunction<AppParCurves_MultiCurve>
{
public:
  DEFINE_STANDARD_ALLOC

  AppDef_MultiLineBezierFunction(const MultiLine& theLine, const Standard_Integer theFirstPoint,
                                 const Standard_Integer                                 theLastPoint,
                                 const Handle(AppParCurves_HArray1OfConstraintCouple)& theConstraints,
                                 const math_Vector& theParameters, const Standard_Integer theDeg)
      : AppDef_MultiLineFitFunction(theParameters, theFirstPoint, theLastPoint,
                                    LineTool::NbP3d(theLine) + LineTool::NbP2d(theLine)),
        myLine(theLine),
        myCurve(theDeg + 1),
        myDegree(theDeg),
        myDistances(theFirstPoint, theLastPoint, 1, LineTool::NbP3d(theLine) + LineTool::NbP2d(theLine), 0.0),
        myPoints(theFirstPoint, theLastPoint, 1, 3 * LineTool::NbP3d(theLine) + 2 * LineTool::NbP2d(theLine), 0.0),
        myLeastSquare(theLine, theFirstPoint, theLastPoint, FirstConstraint(theConstraints, theFirstPoint),
                      LastConstraint(theConstraints, theLastPoint), theDeg + 1),
        myHasInnerConstraints(AppDef_ConstraintLookup::HasInner(theConstraints, theFirstPoint, theLastPoint)),
        myNbVariables(theLastPoint - theFirstPoint + 1),
        myNbP3d(LineTool::NbP3d(theLine)),
        myNbP2d(LineTool::NbP2d(theLine)),
        myFirstEvaluated(theFirstPoint),
        myLastEvaluated(theLastPoint),
        myFirstPoint(theFirstPoint),
        myLastPoint(theLastPoint),
        myCouples(theConstraints),
        myProbing(Standard_False)
  {
    if (FirstConstraint(theConstraints, theFirstPoint) != AppParCurves_ConstraintNone)
      ++myFirstEvaluated;
    if (LastConstraint(theConstraints, theLastPoint) != AppParCurves_ConstraintNone)
      --myLastEvaluated;
    if (!myHasInnerConstraints)
      return;
    for (Standard_Integer i = theFirstPoint; i <= theLastPoint; ++i)
      AppDef_LineReader<MultiLine, LineTool>::PointRow(theLine, i, myNbP3d, myNbP2d, myPoints, i);
  }

  Standard_Integer NbVariables() const override { return myNbVariables; }

  Standard_Boolean Value(const math_Vector& theX, Standard_Real& theF) override
  {
    if (!evaluate(theX, Standard_False))
      return Standard_False;
    theF = myValue;
    return Standard_True;
  }

  // The curve of the best evaluation, with its own poles.
  const AppParCurves_MultiCurve& CurveValue()
  {
    if (hasBest())
      return bestCurve();
    if (!myHasInnerConstraints)
      myCurve = myLeastSquare.BezierValue();
    return myCurve;
  }

  // Distance of point IPoint to curve CurveIndex at the best evaluation (0
  // for a point that is not measured).
  Standard_Real Error(const Standard_Integer theIPoint, const Standard_Integer theCurveIndex) const
  {
    return hasBest() ? bestDistances()(theIPoint, theCurveIndex) : myDistances(theIPoint, theCurveIndex);
  }

protected:
  // Evaluation with gradient; false when the fit or the resolution fails.
  Standard_Boolean Perform(const math_Vector& theX) override
  {
    if (!myHasInnerConstraints)
      return evaluate(theX, Standard_True);
    if (!evaluate(theX, Standard_False))
      return Standard_False;
    // Central differences of the corrected value, then the evaluation at X
    // again so that the state is that of X.
    const Standard_Real aValue = myValue;
    math_Vector         aY(theX);
    myProbing = Standard_True;
    math_Vector         aGrad(myGradient.Lower(), myGradient.Upper(), 0.0);
    for (Standard_Integer k = 0; k < myNbVariables; ++k)
    {
      const Standard_Integer i  = aY.Lower() + k;
      const Standard_Real    u  = aY(i);
      const Standard_Real    h  = 1.0e-6 * std::max(1.0, std::fabs(u));
      Standard_Real          aF[2];
      for (Standard_Integer s = 0; s < 2; ++s)
      {
        aY(i) = s == 0 ? u + h : u - h;
        if (!evaluate(aY, Standard_False))
        {
          myProbing = Standard_False;
          evaluate(theX, Standard_False);
          return Standard_False;
        }
        aF[s] = myValue;
      }
      aY(i)                          = u;
      aGrad(myGradient.Lower() + k) = (aF[0] - aF[1]) / (2.0 * h);
    }
    myProbing = Standard_False;
    evaluate(theX, Standard_False);
    myValue    = aValue;
    myGradient = aGrad;
    return Standard_True;
  }

private:
  // Fits at theX, corrects the poles with inner constraints, measures; keeps
  // the evaluation when it is the best so far.
  Standard_Boolean evaluate(const math_Vector& theX, const Standard_Boolean theWithGradient)
  {
    setParameters(theX);
    myLeastSquare.Perform(myParameters);
    if (!myLeastSquare.IsDone())
      return Standard_False;
    if (!myHasInnerConstraints)
    {
      if (theWithGradient)
        myLeastSquare.ErrorGradient(myGradient, myValue, myMaxError3d, myMaxError2d);
      else
        myLeastSquare.Error(myValue, myMaxError3d, myMaxError2d);
      const math_Matrix& aD = myLeastSquare.Distance();
      for (Standard_Integer i = myFirstEvaluated; i <= myLastEvaluated; ++i)
        for (Standard_Integer c = 1; c <= myNbP3d + myNbP2d; ++c)
          myDistances(i, c) = aD(i, c);
      keepIfBest(myLeastSquare.BezierValue());
      return Standard_True;
    }
    myMaxError3d = myMaxError2d = 0.0;
    myCurve                     = CopyOf(myLeastSquare.BezierValue());
    const math_Matrix& aA       = myLeastSquare.FunctionMatrix();
    Resolution         aRes(myLine, myCurve, myFirstPoint, myLastPoint, myCouples, aA,
                            myLeastSquare.DerivativeFunctionMatrix(), 1.0e-10);
    if (!aRes.IsDone())
      return Standard_False;
    myValue                   = 0.0;
    const Standard_Integer aNbPol = myDegree + 1;
    for (Standard_Integer i = myFirstEvaluated; i <= myLastEvaluated; ++i)
    {
      Standard_Integer aCol = 1;
      for (Standard_Integer c = 1; c <= myNbP3d + myNbP2d; ++c)
      {
        const Standard_Integer aDim = c <= myNbP3d ? 3 : 2;
        Standard_Real          s    = 0.0;
        for (Standard_Integer q = 0; q < aDim; ++q, ++aCol)
        {
          Standard_Real aC = 0.0;
          for (Standard_Integer j = 1; j <= aNbPol; ++j)
          {
            const AppParCurves_MultiPoint& aPole = myCurve.Value(j);
            aC += aA(i, j) * (aDim == 3 ? aPole.Point(c).Coord(q + 1) : aPole.Point2d(c).Coord(q + 1));
          }
          s += (aC - myPoints(i, aCol)) * (aC - myPoints(i, aCol));
        }
        myDistances(i, c)  = std::sqrt(s);
        Standard_Real& aMax = aDim == 3 ? myMaxError3d : myMaxError2d;
        if (myDistances(i, c) > aMax || s != s)
          aMax = myDistances(i, c);
        myValue += s;
      }
    }
    keepIfBest(myCurve);
    return Standard_True;
  }

  // The evaluations of the difference quotients are not results.
  void keepIfBest(const AppParCurves_MultiCurve& theCurve)
  {
    if (!myProbing)
      AppDef_MultiLineFitFunction::keepIfBest(theCurve, myDistances);
  }

  MultiLine                                      myLine;
  AppParCurves_MultiCurve                        myCurve;
  Standard_Integer                               myDegree;
  math_Matrix                                    myDistances;
  math_Matrix                                    myPoints;
  LeastSquare                                    myLeastSquare;
  Standard_Boolean                               myHasInnerConstraints;
  Standard_Integer                               myNbVariables;
  Standard_Integer                               myNbP3d;
  Standard_Integer                               myNbP2d;
  Standard_Integer                               myFirstEvaluated;
  Standard_Integer                               myLastEvaluated;
  Standard_Integer                               myFirstPoint;
  Standard_Integer                               myLastPoint;
  Handle(AppParCurves_HArray1OfConstraintCouple) myCouples;
  Standard_Boolean                               myProbing;
};

#endif
