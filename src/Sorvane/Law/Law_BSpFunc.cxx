/*
 * Evaluates a scalar law from a shared B-spline over the range first to last, and cuts that range
 * into intervals of a wanted continuity. Value, D1 and D2 ask boundSpan whether the parameter is a
 * bound; if so they evaluate on the knot span it picks, otherwise on the whole B-spline.
 * NbIntervals and Intervals both go through splitKnots, so the count and the bounds agree for the
 * same continuity.
 */
#include <Law_BSpFunc.hxx>

#include <BSplCLib.hxx>
#include <Law_BSplineKnotSplitting.hxx>
#include <Precision.hxx>
#include <Standard_DomainError.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(Law_BSpFunc, Law_Function)

Law_BSpFunc::Law_BSpFunc(const Handle(Law_BSpline)& C, const Standard_Real First, const Standard_Real Last)
    : curv(C),
      first(First),
      last(Last)
{
}

void Law_BSpFunc::SetCurve(const Handle(Law_BSpline)& C)
{
  curv  = C;
  first = C->FirstParameter();
  last  = C->LastParameter();
}

GeomAbs_Shape Law_BSpFunc::Continuity()
{
  return curv->Continuity();
}

// Knots of the intervals: theKnots(1 .. theNb + 1) receives the knot at which
// the range starts, the split knots inside it and the knot that ends it.
// theNb = 1 with nothing written when one interval covers the range.
void Law_BSpFunc::splitKnots(const GeomAbs_Shape S, const char* theWhere, TColStd_Array1OfReal& theKnots,
                             Standard_Integer& theNb) const
{
  theNb = 1;
  // The test relies on the order of the GeomAbs_Shape values and looks at the whole B-spline. A
  // weak knot outside the range therefore still leads to the search below, which may then find a
  // single interval.
  if (curv->Continuity() >= S)
    return;
  Standard_Integer anOrder = 0;
  switch (S)
  {
    case GeomAbs_C0:
      return;
    case GeomAbs_G1:
    case GeomAbs_G2:
      Standard_DomainError::Raise(theWhere);
    case GeomAbs_C1:
      anOrder = 1;
      break;
    case GeomAbs_C2:
      anOrder = 2;
      break;
    case GeomAbs_C3:
      anOrder = 3;
      break;
    case GeomAbs_CN:
      anOrder = curv->Degree();
      break;
    default:
      return;
  }

  const Law_BSplineKnotSplitting aSplit(curv, anOrder);
  const Standard_Integer         aNbSplit = aSplit.NbSplits();
  TColStd_Array1OfInteger        anInter(1, aNbSplit);
  aSplit.Splitting(anInter);

  const Standard_Integer  aNbK = curv->NbKnots();
  TColStd_Array1OfReal    aTK(1, aNbK);
  TColStd_Array1OfInteger aTM(1, aNbK);
  curv->Knots(aTK);
  curv->Multiplicities(aTM);

  Standard_Integer anIndex1 = 0, anIndex2 = 0;
  Standard_Real    aNewFirst = first, aNewLast = last;
  BSplCLib::LocateParameter(curv->Degree(), aTK, aTM, first, curv->IsPeriodic(), 1, aNbK, anIndex1, aNewFirst);
  BSplCLib::LocateParameter(curv->Degree(), aTK, aTM, last, curv->IsPeriodic(), 1, aNbK, anIndex2, aNewLast);
  // LocateParameter names the knot that opens the span holding the bound. A start lying just under
  // the next knot counts as that knot, which avoids a sliver interval.
  if (std::fabs(aNewFirst - aTK(anIndex1 + 1)) < Precision::PConfusion())
    ++anIndex1;
  if (aNewLast - aTK(anIndex2) > Precision::PConfusion())
    ++anIndex2;

  Standard_Integer k = 1;
  theKnots(k)        = aTK(anIndex1);
  for (Standard_Integer i = 1; i < aNbSplit; ++i)
    if (anIndex1 < anInter(i) && anInter(i) < anIndex2)
      theKnots(++k) = aTK(anInter(i));
  theKnots(++k) = aTK(anIndex2);
  theNb         = k - 1;
}

Standard_Integer Law_BSpFunc::NbIntervals(const GeomAbs_Shape S) const
{
  TColStd_Array1OfReal aKnots(1, curv->NbKnots() + 2);
  Standard_Integer     aNb = 1;
  splitKnots(S, "Law_BSpFunc::NbIntervals", aKnots, aNb);
  return aNb;
}

void Law_BSpFunc::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  TColStd_Array1OfReal aKnots(1, curv->NbKnots() + 2);
  Standard_Integer     aNb = 1;
  splitKnots(S, "Law_BSpFunc_Curve::Intervals", aKnots, aNb);
  // The knots supply just the inner cuts; the two ends are the exact bounds, so T needs aNb + 1
  // entries. A cubic on knots 0, 1, 2, 3 with simple inner knots and range 0.5 to 3, asked for C3,
  // gives aNb = 3 and T receives 0.5, 1, 2, 3.
  for (Standard_Integer i = 2; i <= aNb; ++i)
    T(T.Lower() + i - 1) = aKnots(i);
  T(T.Lower())       = first;
  T(T.Lower() + aNb) = last;
}

Standard_Boolean Law_BSpFunc::boundSpan(const Standard_Real X, Standard_Integer& theI1,
                                        Standard_Integer& theI2) const
{
  if (X != first && X != last)
    return Standard_False;
  theI1 = theI2 = 0;
  // LocateU returns two equal indices on a knot. With knots 0, 1, 2, a first bound of 1 gives 2, 2
  // and becomes 2, 3, the span after it; a last bound of 1 becomes 1, 2, the span before it.
  if (X == first)
  {
    curv->LocateU(first, Precision::PConfusion() / 2, theI1, theI2, Standard_False);
    if (theI1 < 1)
      theI1 = 1;
    if (theI1 >= theI2)
      theI2 = theI1 + 1;
  }
  if (X == last)
  {
    curv->LocateU(last, Precision::PConfusion() / 2, theI1, theI2, Standard_False);
    if (theI2 > curv->NbKnots())
      theI2 = curv->NbKnots();
    if (theI1 >= theI2)
      theI1 = theI2 - 1;
  }
  return Standard_True;
}

Standard_Real Law_BSpFunc::Value(const Standard_Real X)
{
  Standard_Integer anI1, anI2;
  if (boundSpan(X, anI1, anI2))
    return curv->LocalValue(X, anI1, anI2);
  return curv->Value(X);
}

void Law_BSpFunc::D1(const Standard_Real X, Standard_Real& F, Standard_Real& D)
{
  Standard_Integer anI1, anI2;
  if (boundSpan(X, anI1, anI2))
    curv->LocalD1(X, anI1, anI2, F, D);
  else
    curv->D1(X, F, D);
}

void Law_BSpFunc::D2(const Standard_Real X, Standard_Real& F, Standard_Real& D, Standard_Real& D2)
{
  Standard_Integer anI1, anI2;
  if (boundSpan(X, anI1, anI2))
    curv->LocalD2(X, anI1, anI2, F, D, D2);
  else
    curv->D2(X, F, D, D2);
}

Handle(Law_Function) Law_BSpFunc::Trim(const Standard_Real PFirst, const Standard_Real PLast, const Standard_Real)
{
  return new Law_BSpFunc(curv, PFirst, PLast);
}

void Law_BSpFunc::Bounds(Standard_Real& PFirst, Standard_Real& PLast)
{
  PFirst = first;
  PLast  = last;
}
