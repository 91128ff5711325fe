/*
 * Scores a piecewise curve against the points of a multi-line and supplies the element equations
 * whose solution lowers that score. AssemblyTable numbers the unknowns, Hessian and Gradient fill
 * the matrix and right-hand side of one element at a time, and InputVector writes a solution back
 * into the same curve. Both fillers read the basis values that BuildCache keeps for the current
 * element, so calls grouped by element avoid recomputing them. QualityValues adjusts the
 * estimations that divide the energies in the next Hessian, while ErrorValues only measures
 * distances.
 */
#include <AppDef_LinearCriteria.hxx>

#include <AppDef_MyLineTool.hxx>
#include <FEmTool_LinearFlexion.hxx>
#include <FEmTool_LinearJerk.hxx>
#include <FEmTool_LinearTension.hxx>
#include <PLib_HermitJacobi.hxx>
#include <Standard_DomainError.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray2OfReal.hxx>

#include <algorithm>
#include <cmath>

IMPLEMENT_STANDARD_RTTI(AppDef_LinearCriteria, AppDef_SmoothCriterion)

namespace
{
// The derivative order imposed at both ends of an element. The curve's base must be a
// PLib_HermitJacobi, as only that basis carries the order.
Standard_Integer constraintOrder(const Handle(FEmTool_Curve)& theCurve)
{
  return Handle(PLib_HermitJacobi)::DownCast(theCurve->Base())->NivConstr();
}

// Orders 1 and 2 give C1 and C2; order 0, like any other value, gives C0.
GeomAbs_Shape continuityOf(const Standard_Integer theOrder)
{
  switch (theOrder)
  {
    case 1:
      return GeomAbs_C1;
    case 2:
      return GeomAbs_C2;
    default:
      return GeomAbs_C0;
  }
}

void requireCurve(const Handle(FEmTool_Curve)& theCurve, const char* theWhere)
{
  if (theCurve.IsNull())
    Standard_DomainError::Raise(theWhere);
}
} // namespace

// Both global weights start at 0, so Hessian and Gradient yield zeros until SetWeight is called.
// Elements count from 1, so cached element 0 with the point range 1..0 means an empty cache.
AppDef_LinearCriteria::AppDef_LinearCriteria(const AppDef_MultiLine& theLine, const Standard_Integer theFirstPoint,
                                             const Standard_Integer theLastPoint)
    : myLine(theLine),
      myEstimation{1.0, 1.0, 1.0},
      myQuadraticWeight(0.0),
      myQualityWeight(0.0),
      myShares{1.0 / 3.0, 1.0 / 3.0, 1.0 / 3.0},
      myPointWeights(theFirstPoint, theLastPoint),
      myLength(0.0),
      myCachedElement(0),
      myFirstCachedPoint(1),
      myLastCachedPoint(0),
      myFirstPoint(theFirstPoint),
      myNbP3d(AppDef_MyLineTool::NbP3d(theLine)),
      myNbP2d(AppDef_MyLineTool::NbP2d(theLine)),
      myWorkDegree(0),
      myOrder(0)
{
  myPointWeights.Init(1.0);
  // The extra entry keeps the buffer non-empty even for a line without points.
  myPoint.resize(static_cast<size_t>(3 * myNbP3d + 2 * myNbP2d) + 1);
}

void AppDef_LinearCriteria::SetParameters(const Handle(TColStd_HArray1OfReal)& theParameters)
{
  myParameters    = theParameters;
  // The cached basis values belong to the old parameters. The array is shared through its handle,
  // so values edited in place reach the cached element only after another call here.
  myCachedElement = 0;
}

// The order tension, flexion, jerk is also the index order of myShares and myEstimation.
void AppDef_LinearCriteria::makeCriteria(const Standard_Integer theDimension)
{
  const GeomAbs_Shape aShape = continuityOf(myOrder);
  myCriteria[0]              = new FEmTool_LinearTension(myWorkDegree, aShape);
  myCriteria[1]              = new FEmTool_LinearFlexion(myWorkDegree, aShape);
  myCriteria[2]              = new FEmTool_LinearJerk(myWorkDegree, aShape);
  // This one-row table, its entries unset, only conveys the dimension; QualityValues replaces it
  // with real coefficients before asking for an energy.
  Handle(TColStd_HArray2OfReal) aCoeff = new TColStd_HArray2OfReal(0, 0, 1, theDimension);
  for (const Handle(FEmTool_ElementaryCriterion)& aCrit : myCriteria)
    aCrit->Set(aCoeff);
}

void AppDef_LinearCriteria::SetCurve(const Handle(FEmTool_Curve)& theCurve)
{
  if (theCurve == myCurve)
    return;
  const Standard_Boolean aFirst    = myCurve.IsNull();
  const Standard_Integer anOldW    = myWorkDegree;
  const Standard_Integer anOldQ    = myOrder;
  const Standard_Integer anOldDim  = aFirst ? 0 : myCurve->Dimension();
  myCurve                          = theCurve;
  myWorkDegree                     = myCurve->Base()->WorkDegree();
  myOrder                          = constraintOrder(myCurve);
  const Standard_Integer aDim      = myCurve->Dimension();
  // The criteria are built for a working degree and a constraint order, so a curve that differs
  // only in dimension keeps them and gets a table of the new width.
  if (aFirst || anOldW != myWorkDegree || anOldQ != myOrder)
    makeCriteria(aDim);
  else if (anOldDim != aDim)
  {
    Handle(TColStd_HArray2OfReal) aCoeff = new TColStd_HArray2OfReal(0, 0, 1, aDim);
    for (const Handle(FEmTool_ElementaryCriterion)& aCrit : myCriteria)
      aCrit->Set(aCoeff);
  }
  myValue.resize(static_cast<size_t>(aDim));
  myScale.resize(static_cast<size_t>(myWorkDegree) + 1);
}

void AppDef_LinearCriteria::GetCurve(Handle(FEmTool_Curve)& theCurve) const
{
  theCurve = myCurve;
}

void AppDef_LinearCriteria::SetEstimation(const Standard_Real theE1, const Standard_Real theE2,
                                          const Standard_Real theE3)
{
  myEstimation[0] = theE1;
  myEstimation[1] = theE2;
  myEstimation[2] = theE3;
}

Standard_Real& AppDef_LinearCriteria::EstLength()
{
  return myLength;
}

void AppDef_LinearCriteria::GetEstimation(Standard_Real& theE1, Standard_Real& theE2, Standard_Real& theE3) const
{
  theE1 = myEstimation[0];
  theE2 = myEstimation[1];
  theE3 = myEstimation[2];
}

// Numbers dimension 1 element by element, then shifts the result for the others. With degree 5 and
// order 1, nc1 is 2 and aGap, the count of interior coefficients, is 2: element 1 gets 1 2 | 5 6 |
// 3 4 for its start, end and interior coefficients, and element 2 gets 5 6 | 9 10 | 7 8.
Handle(FEmTool_HAssemblyTable) AppDef_LinearCriteria::AssemblyTable() const
{
  requireCurve(myCurve, "AppDef_LinearCriteria::AssemblyTable");
  const Standard_Integer aDim = myCurve->Dimension(), aNbElem = myCurve->NbElements();
  const Standard_Integer n = myWorkDegree, nc1 = myOrder + 1, aGap = n - 2 * nc1 + 1;
  Handle(FEmTool_HAssemblyTable) aTable = new FEmTool_HAssemblyTable(1, aDim, 1, aNbElem);
  Standard_Integer aNbGlobVar = 0, aStart = 0;
  for (Standard_Integer e = 1; e <= aNbElem; ++e)
  {
    Handle(TColStd_HArray1OfInteger) anIndex = new TColStd_HArray1OfInteger(0, n);
    Standard_Integer                 k       = 0;
    for (; k < nc1; ++k)
    {
      // Reusing the end numbers of the previous element makes both elements share the value and
      // derivatives at their common knot, which keeps the curve continuous up to the constraint
      // order.
      if (e == 1)
        anIndex->SetValue(k, ++aNbGlobVar);
      else
        anIndex->SetValue(k, aStart + k);
    }
    // End coefficients come before the interior ones in the basis but are numbered after them: the
    // counter is pushed up by aGap here and pulled back by nc1 in the next loop.
    for (; k < 2 * nc1; ++k)
      anIndex->SetValue(k, ++aNbGlobVar + aGap);
    for (; k <= n; ++k)
      anIndex->SetValue(k, ++aNbGlobVar - nc1);
    // First of the nc1 end numbers just given: 6 - 2 + 1 = 5 in the example.
    aStart = aNbGlobVar - nc1 + 1;
    aTable->SetValue(1, e, anIndex);
  }
  for (Standard_Integer d = 2; d <= aDim; ++d)
    for (Standard_Integer e = 1; e <= aNbElem; ++e)
    {
      const Handle(TColStd_HArray1OfInteger)& aRef    = aTable->Value(1, e);
      Handle(TColStd_HArray1OfInteger)        anIndex = new TColStd_HArray1OfInteger(0, n);
      // The example has 10 variables per dimension, so number 5 becomes 15 in dimension 2 and 25
      // in dimension 3.
      for (Standard_Integer k = 0; k <= n; ++k)
        anIndex->SetValue(k, aRef->Value(k) + (d - 1) * aNbGlobVar);
      aTable->SetValue(d, e, anIndex);
    }
  return aTable;
}

Handle(TColStd_HArray2OfInteger) AppDef_LinearCriteria::DependenceTable() const
{
  requireCurve(myCurve, "AppDef_LinearCriteria::DependenceTable");
  const Standard_Integer           aDim   = myCurve->Dimension();
  Handle(TColStd_HArray2OfInteger) aTable = new TColStd_HArray2OfInteger(1, aDim, 1, aDim, 0);
  for (Standard_Integer d = 1; d <= aDim; ++d)
    aTable->SetValue(d, d, 1);
  return aTable;
}

// Sums each energy over the elements at their actual degrees, then compares the sums with the
// estimations. An estimation lowered here ends at 1.05 times its energy or more, so the raising
// loop does not move it again in the same call.
Standard_Integer AppDef_LinearCriteria::QualityValues(const Standard_Real theJ1min, const Standard_Real theJ2min,
                                                      const Standard_Real theJ3min, Standard_Real& theJ1,
                                                      Standard_Real& theJ2, Standard_Real& theJ3)
{
  requireCurve(myCurve, "AppDef_LinearCriteria::QualityValues");
  const Standard_Integer        aDim = myCurve->Dimension();
  Standard_Real                 aJ[3] = {0.0, 0.0, 0.0};
  Handle(TColStd_HArray2OfReal) aCoeff;
  Standard_Integer              aDegree = 0;
  const TColStd_Array1OfReal&   aKnots  = myCurve->Knots();
  for (Standard_Integer e = 1; e <= myCurve->NbElements(); ++e)
  {
    // The table is reallocated only when the degree changes from one element to the next.
    if (aCoeff.IsNull() || myCurve->Degree(e) != aDegree)
    {
      aDegree = myCurve->Degree(e);
      aCoeff  = new TColStd_HArray2OfReal(0, aDegree, 1, aDim);
    }
    myCurve->GetElement(e, aCoeff->ChangeArray2());
    for (Standard_Integer i = 0; i < 3; ++i)
    {
      myCriteria[i]->Set(aCoeff);
      myCriteria[i]->Set(aKnots(e), aKnots(e + 1));
      aJ[i] += myCriteria[i]->Value();
    }
  }
  theJ1 = aJ[0];
  theJ2 = aJ[1];
  theJ3 = aJ[2];

  // Lowered estimations first, each not below its minimum.
  const Standard_Real aMin[3] = {theJ1min, theJ2min, theJ3min};
  Standard_Integer    anAnswer = 0;
  // With an estimation of 1 and a minimum of 0.1, an energy of 0.5 lowers it to 0.525 and answers
  // 1; an energy of 0.05 lowers it to 0.1 and answers 2.
  for (Standard_Integer i = 0; i < 3; ++i)
    if (aJ[i] < 0.8 * myEstimation[i] && myEstimation[i] > aMin[i])
    {
      anAnswer = std::max(anAnswer, 1);
      if (aJ[i] < 0.1 * myEstimation[i])
        anAnswer = 2;
      myEstimation[i] = std::max(1.05 * aJ[i], aMin[i]);
    }
  // Raised estimations; a large move is measured against the estimation
  // before its raise.
  const Standard_Real aRaiseAbove[3] = {2.0, 20.0, 20.0};
  const Standard_Real aRaiseBy[3]    = {0.1, 0.1, 0.05};
  const Standard_Real aLargeMove[3]  = {10.0, 100.0, 100.0};
  // With an estimation of 1, an energy of 30 raises the first one to 4 and answers 2, since 30
  // exceeds 10; the same energy raises the third one to 2.5 and by itself answers 1.
  for (Standard_Integer i = 0; i < 3; ++i)
    if (aJ[i] > aRaiseAbove[i] * myEstimation[i])
    {
      const Standard_Real anOld = myEstimation[i];
      myEstimation[i] += aRaiseBy[i] * aJ[i];
      // A raise that follows another move in this call counts as large, whereas several moderate
      // lowerings together still answer 1.
      anAnswer = anAnswer != 0 ? 2 : 1;
      if (aJ[i] > aLargeMove[i] * anOld)
        anAnswer = 2;
    }
  return anAnswer;
}

// theX must have room for 3 * myNbP3d + 2 * myNbP2d values.
void AppDef_LinearCriteria::pointCoordinates(const Standard_Integer theIndex, Standard_Real* theX) const
{
  const AppDef_MultiPointConstraint& aMP = myLine.Point(theIndex);
  Standard_Integer                   c   = 0;
  for (Standard_Integer k = 1; k <= myNbP3d; ++k)
  {
    const gp_Pnt& aP = aMP.Point(k);
    theX[c++]        = aP.X();
    theX[c++]        = aP.Y();
    theX[c++]        = aP.Z();
  }
  for (Standard_Integer k = 1; k <= myNbP2d; ++k)
  {
    // Within a multi-point the 2D points are numbered after the 3D ones.
    const gp_Pnt2d& aP = aMP.Point2d(myNbP3d + k);
    theX[c++]          = aP.X();
    theX[c++]          = aP.Y();
  }
}

void AppDef_LinearCriteria::ErrorValues(Standard_Real& theMaxError, Standard_Real& theQuadraticError,
                                        Standard_Real& theAverageError)
{
  // The distances are taken coordinate by coordinate, so the curve must have exactly the dimension
  // of the point layout.
  if (myCurve.IsNull() || myCurve->Dimension() != 3 * myNbP3d + 2 * myNbP2d)
    Standard_DomainError::Raise("AppDef_LinearCriteria::ErrorValues");
  theMaxError = theQuadraticError = theAverageError = 0.0;
  const TColStd_Array1OfReal& aParams = myParameters->Array1();
  // Wraps the storage of myValue without copying, so D0 writes directly into the buffer read
  // below.
  TColStd_Array1OfReal        aValue(myValue[0], 1, myCurve->Dimension());
  for (Standard_Integer p = aParams.Lower(); p <= aParams.Upper(); ++p)
  {
    myCurve->D0(aParams(p), aValue);
    pointCoordinates(myFirstPoint + p - aParams.Lower(), myPoint.data());
    Standard_Integer c = 0;
    // One 3D and one 2D point use coordinates 0..2 and 3..4; each yields a distance of its own.
    for (Standard_Integer k = 0; k < myNbP3d + myNbP2d; ++k)
    {
      const Standard_Integer aSize = k < myNbP3d ? 3 : 2;
      Standard_Real          aD2   = 0.0;
      for (Standard_Integer i = 0; i < aSize; ++i, ++c)
        aD2 += (myValue[c] - myPoint[c]) * (myValue[c] - myPoint[c]);
      const Standard_Real aD = std::sqrt(aD2);
      theMaxError            = std::max(theMaxError, aD);
      theQuadraticError += aD2;
      theAverageError += aD;
    }
  }
}

// Finds the run of parameters lying in the element and stores one row of myWorkDegree + 1 basis
// values for each. The parameters must be in ascending order, because the scan stops at the first
// one past the end knot.
void AppDef_LinearCriteria::BuildCache(const Standard_Integer theElement)
{
  const TColStd_Array1OfReal& aKnots = myCurve->Knots();
  const Standard_Real         t0 = aKnots(theElement), t1 = aKnots(theElement + 1);
  const TColStd_Array1OfReal& aParams = myParameters->Array1();
  Standard_Integer            aFirst = 0, aLast = 0;
  for (Standard_Integer p = aParams.Lower(); p <= aParams.Upper(); ++p)
  {
    const Standard_Real t = aParams(p);
    if (t > t1)
      break;
    // The interval is open at its start except for the first element, so a point on an inner knot
    // counts once. With knots 0, 0.5, 1 and parameters 0, 0.5, 1, element 1 takes the first two
    // and element 2 the last.
    if (t > t0 || (theElement == 1 && t == t0))
    {
      if (aFirst == 0)
        aFirst = p;
      aLast = p;
    }
  }
  if (aFirst != 0)
  {
    myFirstCachedPoint = aFirst;
    myLastCachedPoint  = aLast;
    const Standard_Integer n1 = myWorkDegree + 1;
    myCache.resize(static_cast<size_t>((aLast - aFirst + 1) * n1));
    const Handle(PLib_Base)& aBase = myCurve->Base();
    // The basis is defined on [-1, 1]: on the element 0.5..1, parameter 0.625 maps to (0.625 -
    // 0.75) * 4 = -0.5.
    const Standard_Real      aMid = 0.5 * (t0 + t1), aScale = 2.0 / (t1 - t0);
    for (Standard_Integer p = aFirst; p <= aLast; ++p)
    {
      TColStd_Array1OfReal aBasis(myCache[static_cast<size_t>((p - aFirst) * n1)], 0, myWorkDegree);
      aBase->D0((aParams(p) - aMid) * aScale, aBasis);
    }
  }
  else
  {
    // An element without points gets a range whose last index is below its first, so the point
    // loops of Hessian and Gradient do not run. It is still recorded as cached, which avoids a new
    // scan.
    myFirstCachedPoint = myLastCachedPoint;
    myLastCachedPoint  = myFirstCachedPoint - 1;
  }
  myCachedElement = theElement;
}

// The basis works on [-1, 1] while the unknown derivatives are relative to the curve parameter, so
// a coefficient of derivative order r needs the factor h^r.
void AppDef_LinearCriteria::scaleFactors(const Standard_Real theH)
{
  const Standard_Integer q = myOrder;
  for (Standard_Integer k = 0; k <= myWorkDegree; ++k)
  {
    // Start coefficients come first, then end ones, then interior ones with factor 1. For order 1,
    // degree 5 and h = 0.25 the factors are 1, 0.25, 1, 0.25, 1, 1.
    const Standard_Integer r = k <= q ? k : (k <= 2 * q + 1 ? k - q - 1 : 0);
    myScale[static_cast<size_t>(k)] = std::pow(theH, r);
  }
}

// Adds the weighted energy matrices and the second derivatives of the squared distances. Unequal
// dimensions are refused, in line with the identity given by DependenceTable.
void AppDef_LinearCriteria::Hessian(const Standard_Integer theElement, const Standard_Integer theDimension1,
                                    const Standard_Integer theDimension2, math_Matrix& theH)
{
  requireCurve(myCurve, "AppDef_LinearCriteria::Hessian");
  if (theDimension1 != theDimension2 || theDimension1 < 1 || theDimension1 > myCurve->Dimension())
    Standard_DomainError::Raise("AppDef_LinearCriteria::Hessian");
  const Standard_Integer aRows = theH.RowNumber(), aCols = theH.ColNumber();
  const Standard_Integer r0 = theH.LowerRow(), c0 = theH.LowerCol();
  math_Matrix            anAux(0, aRows - 1, 0, aCols - 1, 0.0);
  const TColStd_Array1OfReal& aKnots = myCurve->Knots();
  const Standard_Real         t0 = aKnots(theElement), t1 = aKnots(theElement + 1);
  theH.Init(0.0);
  for (Standard_Integer i = 0; i < 3; ++i)
  {
    myCriteria[i]->Set(t0, t1);
    myCriteria[i]->Hessian(theDimension1, theDimension2, anAux);
    // Dividing by the estimation brings the three energies to a comparable size; the estimations
    // must therefore not be zero.
    const Standard_Real aCoef = myQualityWeight * myShares[i] / myEstimation[i];
    for (Standard_Integer r = 0; r < aRows; ++r)
      for (Standard_Integer c = 0; c < aCols; ++c)
        theH(r0 + r, c0 + c) += aCoef * anAux(r, c);
  }

  // The work matrix still holds the last energy matrix, and the point sums below accumulate into
  // it.
  anAux.Init(0.0);
  if (theElement != myCachedElement)
    BuildCache(theElement);
  scaleFactors(0.5 * (t1 - t0));
  const Standard_Integer n  = std::min(myWorkDegree, std::min(aRows, aCols) - 1);
  const Standard_Integer n1 = myWorkDegree + 1;
  // Weights are indexed by multi-point number and parameters by table position: for points 3..7
  // and a table from 1 the shift is 2.
  const Standard_Integer aWShift = myPointWeights.Lower() - myParameters->Lower();
  for (Standard_Integer p = myFirstCachedPoint; p <= myLastCachedPoint; ++p)
  {
    const Standard_Real* aB = &myCache[static_cast<size_t>((p - myFirstCachedPoint) * n1)];
    // The 2 comes from differentiating the squared distance twice; Gradient applies the same
    // factor, so the two sides of the equations agree.
    const Standard_Real  w  = 2.0 * myPointWeights(p + aWShift);
    for (Standard_Integer i = 0; i <= n; ++i)
    {
      const Standard_Real aBi = w * myScale[static_cast<size_t>(i)] * aB[i];
      // The product is symmetric in i and j, so summing the upper triangle is enough.
      for (Standard_Integer j = i; j <= n; ++j)
        anAux(i, j) += aBi * myScale[static_cast<size_t>(j)] * aB[j];
    }
  }
  for (Standard_Integer i = 0; i <= n; ++i)
    for (Standard_Integer j = i; j <= n; ++j)
    {
      theH(r0 + i, c0 + j) += myQuadraticWeight * anAux(i, j);
      theH(c0 + j, r0 + i) = theH(r0 + i, c0 + j);
    }
}

// Only the points contribute: the energies are purely quadratic in the coefficients and leave
// nothing on the right-hand side. The estimations and shares thus have no effect here.
void AppDef_LinearCriteria::Gradient(const Standard_Integer theElement, const Standard_Integer theDimension,
                                     math_Vector& theG)
{
  requireCurve(myCurve, "AppDef_LinearCriteria::Gradient");
  // The dimension selects a coordinate of the multi-point layout, hence the bound taken from the
  // points.
  if (theDimension < 1 || theDimension > 3 * myNbP3d + 2 * myNbP2d)
    Standard_DomainError::Raise("AppDef_LinearCriteria::Gradient");
  const TColStd_Array1OfReal& aKnots = myCurve->Knots();
  const Standard_Real         t0 = aKnots(theElement), t1 = aKnots(theElement + 1);
  const Standard_Integer      g0 = theG.Lower();
  if (theElement != myCachedElement)
    BuildCache(theElement);
  theG.Init(0.0);
  const Standard_Integer n  = std::min(myWorkDegree, theG.Length() - 1);
  const Standard_Integer n1 = myWorkDegree + 1;
  const Standard_Integer aWShift = myPointWeights.Lower() - myParameters->Lower();
  // Turns a position in the parameter table into a multi-point number.
  const Standard_Integer aPShift = myFirstPoint - myParameters->Lower();
  for (Standard_Integer p = myFirstCachedPoint; p <= myLastCachedPoint; ++p)
  {
    pointCoordinates(p + aPShift, myPoint.data());
    const Standard_Real  x  = myPoint[static_cast<size_t>(theDimension - 1)] * myPointWeights(p + aWShift);
    const Standard_Real* aB = &myCache[static_cast<size_t>((p - myFirstCachedPoint) * n1)];
    for (Standard_Integer k = 0; k <= n; ++k)
      theG(g0 + k) += aB[k] * x;
  }
  // These factors do not depend on the point, so they are applied once after the sum.
  scaleFactors(0.5 * (t1 - t0));
  for (Standard_Integer k = 0; k <= n; ++k)
    theG(g0 + k) *= 2.0 * myQuadraticWeight * myScale[static_cast<size_t>(k)];
}

// A curve must be set, and the table must have been made for its present elements and working
// degree. Neighbouring elements read the same variables at their common knot, so they receive
// equal values there.
void AppDef_LinearCriteria::InputVector(const math_Vector& theX, const Handle(FEmTool_HAssemblyTable)& theAssTable)
{
  const Standard_Integer aDim = myCurve->Dimension(), n = myWorkDegree;
  TColStd_Array2OfReal   aCoeffEl(0, n, 1, aDim);
  for (Standard_Integer e = 1; e <= myCurve->NbElements(); ++e)
  {
    for (Standard_Integer d = 1; d <= aDim; ++d)
    {
      const TColStd_Array1OfInteger& anIndex = theAssTable->Value(d, e)->Array1();
      for (Standard_Integer k = 0; k <= n; ++k)
        aCoeffEl(k, d) = theX(theX.Lower() - 1 + anIndex(k));
    }
    // The table holds n + 1 rows, so the element takes degree n before its coefficients are
    // stored.
    myCurve->SetDegree(e, n);
    myCurve->SetElement(e, aCoeffEl);
  }
}

void AppDef_LinearCriteria::SetWeight(const Standard_Real theQuadraticWeight, const Standard_Real theQualityWeight,
                                      const Standard_Real thePercentJ1, const Standard_Real thePercentJ2,
                                      const Standard_Real thePercentJ3)
{
  if (theQuadraticWeight < 0.0 || theQualityWeight < 0.0 || thePercentJ1 < 0.0 || thePercentJ2 < 0.0
      || thePercentJ3 < 0.0)
    Standard_DomainError::Raise("AppDef_LinearCriteria::SetWeight");
  myQuadraticWeight        = theQuadraticWeight;
  myQualityWeight          = theQualityWeight;
  const Standard_Real aSum = thePercentJ1 + thePercentJ2 + thePercentJ3;
  // Shares 1, 1, 2 become 0.25, 0.25, 0.5; a zero sum cannot be divided by and takes the equal
  // split.
  if (aSum > 0.0)
  {
    myShares[0] = thePercentJ1 / aSum;
    myShares[1] = thePercentJ2 / aSum;
    myShares[2] = thePercentJ3 / aSum;
  }
  else
    myShares[0] = myShares[1] = myShares[2] = 1.0 / 3.0;
}

void AppDef_LinearCriteria::GetWeight(Standard_Real& theQuadraticWeight, Standard_Real& theQualityWeight) const
{
  theQuadraticWeight = myQuadraticWeight;
  theQualityWeight   = myQualityWeight;
}

void AppDef_LinearCriteria::SetWeight(const TColStd_Array1OfReal& theWeight)
{
  myPointWeights = theWeight;
}
