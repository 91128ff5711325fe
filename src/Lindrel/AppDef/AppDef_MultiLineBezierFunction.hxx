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
// evaluation.
//
// With inner constraints the corrected poles are P = L - D C^T lambda: L the
// least-squares poles, C and lambda the constraint matrix and dual vector of
// the resolution, D the poles it corrects.  The gradient is exact: the direct
// term of each measured point, the change of the resolution's rows with the
// parameter of their point, and the change of L, reached through one adjoint
// solve of the least-squares normal equations (free poles and end-tangent
// scales as the fit solves them).
#ifndef AppDef_MultiLineBezierFunction_HeaderFile
#define AppDef_MultiLineBezierFunction_HeaderFile

#include <AppDef_ConstraintLookup.hxx>
#include <AppDef_LineReader.hxx>
#include <AppDef_MultiLineFitFunction.hxx>
#include <AppParCurves_HArray1OfConstraintCouple.hxx>
#include <AppParCurves_MultiCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <math_Gauss.hxx>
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
        myCouples(theConstraints)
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
  Standard_Boolean Perform(const math_Vector& theX) override { return evaluate(theX, Standard_True); }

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
      keepIfBest(myLeastSquare.BezierValue(), myDistances);
      return Standard_True;
    }
    myMaxError3d = myMaxError2d = 0.0;
    myCurve                     = CopyOf(myLeastSquare.BezierValue());
    const math_Matrix& aA       = myLeastSquare.FunctionMatrix();
    const math_Matrix& aDA      = myLeastSquare.DerivativeFunctionMatrix();
    Resolution         aRes(myLine, myCurve, myFirstPoint, myLastPoint, myCouples, aA, aDA, 1.0e-10);
    if (!aRes.IsDone())
      return Standard_False;
    const Standard_Integer q   = myDegree + 1;
    const Standard_Integer aNC = 3 * myNbP3d + 2 * myNbP2d;
    // The corrected poles, and the gradient of the value with respect to them.
    math_Vector aP(1, aNC * q), aR(1, aNC * q, 0.0);
    for (Standard_Integer j = 1; j <= q; ++j)
    {
      Standard_Integer aCol = 0;
      for (Standard_Integer c = 1; c <= myNbP3d + myNbP2d; ++c)
        for (Standard_Integer k = 1; k <= (c <= myNbP3d ? 3 : 2); ++k, ++aCol)
          aP(aCol * q + j) = c <= myNbP3d ? myCurve.Value(j).Point(c).Coord(k) : myCurve.Value(j).Point2d(c).Coord(k);
    }
    if (theWithGradient)
      myGradient.Init(0.0);
    myValue = 0.0;
    for (Standard_Integer i = myFirstEvaluated; i <= myLastEvaluated; ++i)
    {
      Standard_Integer aCol = 0;
      for (Standard_Integer c = 1; c <= myNbP3d + myNbP2d; ++c)
      {
        const Standard_Integer aDim = c <= myNbP3d ? 3 : 2;
        Standard_Real          s    = 0.0;
        for (Standard_Integer k = 0; k < aDim; ++k, ++aCol)
        {
          Standard_Real aC = 0.0, aD = 0.0;
          for (Standard_Integer j = 1; j <= q; ++j)
          {
            aC += aA(i, j) * aP(aCol * q + j);
            aD += aDA(i, j) * aP(aCol * q + j);
          }
          const Standard_Real r = aC - myPoints(i, aCol + 1);
          s += r * r;
          if (theWithGradient)
          {
            myGradient(i) += 2.0 * aD * r;
            for (Standard_Integer j = 1; j <= q; ++j)
              aR(aCol * q + j) += 2.0 * aA(i, j) * r;
          }
        }
        myDistances(i, c)   = std::sqrt(s);
        Standard_Real& aMax = aDim == 3 ? myMaxError3d : myMaxError2d;
        if (myDistances(i, c) > aMax || s != s)
          aMax = myDistances(i, c);
        myValue += s;
      }
    }
    if (theWithGradient && !addCorrectionTerms(aRes, aR))
      return Standard_False;
    keepIfBest(myCurve, myDistances);
    return Standard_True;
  }

  // Adds to the direct terms in myGradient the terms of the correction,
  // theR being the gradient of the value with respect to the corrected poles
  // (layout of the resolution: coordinate by coordinate, pole by pole).
  // False when the normal equations of the fit are singular.
  Standard_Boolean addCorrectionTerms(Resolution& theRes, const math_Vector& theR)
  {
    const Standard_Integer         q    = myDegree + 1;
    const Standard_Integer         aNC  = 3 * myNbP3d + 2 * myNbP2d;
    const Standard_Integer         aN   = aNC * q;
    const math_Matrix&             aA   = myLeastSquare.FunctionMatrix();
    const math_Matrix&             aDA  = myLeastSquare.DerivativeFunctionMatrix();
    const math_Matrix&             aL   = myLeastSquare.Poles();
    const math_Matrix&             aC   = theRes.ConstraintMatrix();
    const math_Matrix&             aM   = theRes.InverseMatrix();
    const math_Vector&             aLam = theRes.Duale();
    const TColStd_Array1OfInteger& aRowPoints = theRes.RowPoints();
    const math_Matrix&             aCd  = theRes.ConstraintDerivative(myLine, myParameters, myDegree, aDA);
    const Standard_Integer         m    = aC.RowNumber();
    const Standard_Integer         aC0 = aC.LowerCol() - 1, aR0 = aC.LowerRow() - 1;

    // X = L - C^T lambda, the solution before the end poles are restored;
    // Rc the part of theR on the corrected poles.
    math_Vector aX(1, aN), aRc(1, aN, 0.0);
    for (Standard_Integer g = 0; g < aNC; ++g)
      for (Standard_Integer j = 1; j <= q; ++j)
      {
        aX(g * q + j) = aL(aL.LowerRow() + j - 1, aL.LowerCol() + g);
        if (j >= theRes.FirstCorrectedPole() && j <= theRes.LastCorrectedPole())
          aRc(g * q + j) = theR(g * q + j);
      }
    // mu = (C C^T)^-1 C Rc; Rp = Rc - C^T mu, the projection of Rc on the
    // kernel of C.
    math_Vector aCR(1, m, 0.0), aMu(1, m, 0.0), aRp(aRc);
    for (Standard_Integer r = 1; r <= m; ++r)
    {
      const Standard_Real aLr = aLam(aLam.Lower() + r - 1);
      for (Standard_Integer k = 1; k <= aN; ++k)
      {
        aX(k) -= aC(aR0 + r, aC0 + k) * aLr;
        aCR(r) += aC(aR0 + r, aC0 + k) * aRc(k);
      }
    }
    for (Standard_Integer r = 1; r <= m; ++r)
      for (Standard_Integer s = 1; s <= m; ++s)
        aMu(r) += aM(aM.LowerRow() + r - 1, aM.LowerCol() + s - 1) * aCR(s);
    for (Standard_Integer r = 1; r <= m; ++r)
      for (Standard_Integer k = 1; k <= aN; ++k)
        aRp(k) -= aC(aR0 + r, aC0 + k) * aMu(r);

    // Rows of C moving with the parameter of their point:
    // dX = -Pi C'^T lambda - C^T M C' X along them.
    for (Standard_Integer r = 1; r <= m; ++r)
    {
      const Standard_Integer y = aRowPoints(aRowPoints.Lower() + r - 1);
      if (y < myFirstPoint || y > myLastPoint)
        continue;
      Standard_Real aDRp = 0.0, aDX = 0.0;
      for (Standard_Integer k = 1; k <= aN; ++k)
      {
        aDRp += aCd(aR0 + r, aC0 + k) * aRp(k);
        aDX += aCd(aR0 + r, aC0 + k) * aX(k);
      }
      myGradient(y) -= aLam(aLam.Lower() + r - 1) * aDRp + aMu(r) * aDX;
    }

    // The least-squares poles move with the parameters of the fitted points:
    // the value changes by W . dL, W the gradient on the uncorrected poles
    // plus the projected one on the corrected poles.
    math_Vector aW(1, aN);
    for (Standard_Integer k = 1; k <= aN; ++k)
      aW(k) = theR(k) - aRc(k) + aRp(k);
    if (!leastSquareAdjoint(aW))
      return Standard_False;
    // dL/du(i) = -G^-1 B^T e(i), e(i)(g, j) = A'(i, j) rho(g) + A(i, j) delta(g)
    // with rho the residual and delta the derivative of the fitted curve.
    const Standard_Integer aFirstFit = myFirstPoint + (myLeastSquare.FirstConstraint() >= 1 ? 1 : 0);
    const Standard_Integer aLastFit  = myLastPoint - (myLeastSquare.LastConstraint() >= 1 ? 1 : 0);
    for (Standard_Integer i = aFirstFit; i <= aLastFit; ++i)
      for (Standard_Integer g = 0; g < aNC; ++g)
      {
        Standard_Real aRho = -myPoints(i, g + 1), aDelta = 0.0, aWv = 0.0, aWd = 0.0;
        for (Standard_Integer j = 1; j <= q; ++j)
        {
          const Standard_Real aLj = aL(aL.LowerRow() + j - 1, aL.LowerCol() + g);
          aRho += aA(i, j) * aLj;
          aDelta += aDA(i, j) * aLj;
          aWv += aA(i, j) * aW(g * q + j);
          aWd += aDA(i, j) * aW(g * q + j);
        }
        myGradient(i) -= aWd * aRho + aWv * aDelta;
      }
    return Standard_True;
  }

  // theW := B G^-1 B^T theW, B the directions in which the fit moves the
  // poles (free poles of each coordinate; the pole after a tangency end along
  // the end tangent) and G = B^T A^T A B its normal matrix on the fitted
  // points.  False when G is singular.
  Standard_Boolean leastSquareAdjoint(math_Vector& theW) const
  {
    const Standard_Integer q     = myDegree + 1;
    const Standard_Integer aNC   = 3 * myNbP3d + 2 * myNbP2d;
    const Standard_Integer aCF   = std::min<Standard_Integer>(myLeastSquare.FirstConstraint(), 2);
    const Standard_Integer aCL   = std::min<Standard_Integer>(myLeastSquare.LastConstraint(), 2);
    const Standard_Integer aR0   = 1 + aCF, aNF = q - aCL - aR0 + 1;
    const Standard_Boolean hasS1 = aCF == 2, hasS2 = aCL == 2;
    const Standard_Integer n     = aNC * aNF + (hasS1 ? 1 : 0) + (hasS2 ? 1 : 0);
    const Standard_Integer aS1 = aNC * aNF + 1, aS2 = aNC * aNF + (hasS1 ? 2 : 1);
    const math_Matrix&     aA  = myLeastSquare.FunctionMatrix();
    const math_Vector&     aT1 = myLeastSquare.FirstTangents();
    const math_Vector&     aT2 = myLeastSquare.LastTangents();
    // Gram matrix of the basis on the fitted points.
    math_Matrix aGram(1, q, 1, q, 0.0);
    for (Standard_Integer i = myFirstPoint + (aCF >= 1 ? 1 : 0); i <= myLastPoint - (aCL >= 1 ? 1 : 0); ++i)
      for (Standard_Integer j = 1; j <= q; ++j)
        for (Standard_Integer l = 1; l <= j; ++l)
          aGram(j, l) += aA(i, j) * aA(i, l);
    for (Standard_Integer j = 1; j <= q; ++j)
      for (Standard_Integer l = j + 1; l <= q; ++l)
        aGram(j, l) = aGram(l, j);
    auto aT = [&](const math_Vector& theT, const Standard_Integer g) { return theT(theT.Lower() + g); };

    math_Matrix aG(1, n, 1, n, 0.0);
    math_Vector aB(1, n, 0.0);
    for (Standard_Integer g = 0; g < aNC; ++g)
      for (Standard_Integer a = 0; a < aNF; ++a)
      {
        const Standard_Integer aRow = g * aNF + a + 1, j = aR0 + a;
        for (Standard_Integer b = 0; b < aNF; ++b)
          aG(aRow, g * aNF + b + 1) = aGram(j, aR0 + b);
        aB(aRow) = theW(g * q + j);
        if (hasS1)
          aG(aRow, aS1) = aG(aS1, aRow) = aGram(j, 2) * aT(aT1, g);
        if (hasS2)
          aG(aRow, aS2) = aG(aS2, aRow) = -aGram(j, q - 1) * aT(aT2, g);
      }
    for (Standard_Integer g = 0; g < aNC; ++g)
    {
      if (hasS1)
      {
        aG(aS1, aS1) += aGram(2, 2) * aT(aT1, g) * aT(aT1, g);
        aB(aS1) += aT(aT1, g) * theW(g * q + 2);
      }
      if (hasS2)
      {
        aG(aS2, aS2) += aGram(q - 1, q - 1) * aT(aT2, g) * aT(aT2, g);
        aB(aS2) -= aT(aT2, g) * theW(g * q + q - 1);
      }
      if (hasS1 && hasS2)
        aG(aS1, aS2) = aG(aS2, aS1) = aG(aS1, aS2) - aGram(2, q - 1) * aT(aT1, g) * aT(aT2, g);
    }
    const math_Gauss aLU(aG);
    if (!aLU.IsDone())
      return Standard_False;
    aLU.Solve(aB);
    theW.Init(0.0);
    for (Standard_Integer g = 0; g < aNC; ++g)
    {
      for (Standard_Integer a = 0; a < aNF; ++a)
        theW(g * q + aR0 + a) = aB(g * aNF + a + 1);
      if (hasS1)
        theW(g * q + 2) += aB(aS1) * aT(aT1, g);
      if (hasS2)
        theW(g * q + q - 1) -= aB(aS2) * aT(aT2, g);
    }
    return Standard_True;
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
};

#endif
