/*
 * Implements the space B-spline curve as a thin layer over a shared template body,
 * CurveCore_BSpline, instantiated here. Most virtual methods only forward to that body; the index
 * check of knot removal, the switch to periodic form, the change of origin and the parameter
 * normalization are written here. The two edits that rebuild the data fill a separate set of
 * arrays and hand it to setData at the end, so the old arrays stay readable meanwhile.
 */
#include <Geom_BSplineCurve.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <algorithm>
#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom_BSplineCurve, Geom_BoundedCurve)

template class CurveCore_BSpline<Geom_BSplineCurveTraits>;

Geom_BSplineCurve::Geom_BSplineCurve(const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal& theKnots,
                                     const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree,
                                     const Standard_Boolean thePeriodic)
{
  // The null pointer stands for a curve without weights, and the last argument is false because
  // there are none to compare.
  init(thePoles, nullptr, theKnots, theMults, theDegree, thePeriodic, Standard_False);
}

Geom_BSplineCurve::Geom_BSplineCurve(const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal& theWeights,
                                     const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                     const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                     const Standard_Boolean theCheckRational)
{
  init(thePoles, &theWeights, theKnots, theMults, theDegree, thePeriodic, theCheckRational);
}

// ---- editing ----------------------------------------------------------------

Standard_Boolean Geom_BSplineCurve::RemoveKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                                               const Standard_Real theTolerance)
{
  // A negative target counts as already reached: the answer is true before the index is checked,
  // and the curve is left alone.
  if (theM < 0)
    return Standard_True;
  // The index must lie strictly inside the range of a non-periodic curve.
  const Standard_Integer aFirst = FirstUKnotIndex(), aLast = LastUKnotIndex();
  if (myPeriodic ? (theIndex < aFirst || theIndex > aLast) : (theIndex <= aFirst || theIndex >= aLast))
    Standard_OutOfRange::Raise("Geom_BSplineCurve::RemoveKnot");
  return removeKnot(theIndex, theM, theTolerance);
}

void Geom_BSplineCurve::SetPeriodic()
{
  // The knots of the range, both ends taking the larger of their
  // multiplicities, and the poles the periodic form needs.
  const Standard_Integer aFirst = FirstUKnotIndex(), aLast = LastUKnotIndex();
  const Standard_Integer aNbKnots = aLast - aFirst + 1;
  Arrays                 aNew;
  aNew.Knots = new TColStd_HArray1OfReal(1, aNbKnots);
  aNew.Mults = new TColStd_HArray1OfInteger(1, aNbKnots);
  for (Standard_Integer i = aFirst; i <= aLast; ++i)
  {
    aNew.Knots->SetValue(i - aFirst + 1, myKnots->Value(i));
    aNew.Mults->SetValue(i - aFirst + 1, myMults->Value(i));
  }
  // Both ends become one knot in periodic form, so they need one multiplicity. Multiplicities 4,
  // 1, 4 stay as they are and need 4 + 1 = 5 poles, the last knot adding none.
  const Standard_Integer anEnd = std::max(aNew.Mults->Value(1), aNew.Mults->Value(aNbKnots));
  aNew.Mults->SetValue(1, anEnd);
  aNew.Mults->SetValue(aNbKnots, anEnd);
  const Standard_Integer aNbPoles = BSplCLib::NbPoles(myDeg, Standard_True, aNew.Mults->Array1());
  // This test comes before any member changes, so a refused call leaves the curve untouched; it
  // also keeps the copy below within the existing poles.
  if (aNbPoles < 2 || aNbPoles > NbPoles())
    Standard_ConstructionError::Raise("Geom_BSplineCurve::SetPeriodic");

  aNew.Poles = new TColgp_HArray1OfPnt(1, aNbPoles);
  if (IsRational())
    aNew.Weights = new TColStd_HArray1OfReal(1, aNbPoles);
  for (Standard_Integer i = 1; i <= aNbPoles; ++i)
  {
    aNew.Poles->SetValue(i, myPoles->Value(i));
    if (!aNew.Weights.IsNull())
      aNew.Weights->SetValue(i, myWeights->Value(i));
  }
  myPeriodic = Standard_True;
  setData(aNew);
}

void Geom_BSplineCurve::SetOrigin(const Standard_Integer theIndex)
{
  if (!myPeriodic)
    Standard_NoSuchObject::Raise("Geom_BSplineCurve::SetOrigin");
  const Standard_Integer aNbKnots = NbKnots();
  if (theIndex < 1 || theIndex > aNbKnots)
    Standard_DomainError::Raise("Geom_BSplineCurve::SetOrigin");
  // The first and last knots are one knot of the period, so choosing either changes nothing.
  if (theIndex == 1 || theIndex == aNbKnots)
    return;

  const Standard_Real aPeriod = myKnots->Value(aNbKnots) - myKnots->Value(1);
  Arrays              aNew;
  aNew.Knots         = new TColStd_HArray1OfReal(1, aNbKnots);
  aNew.Mults         = new TColStd_HArray1OfInteger(1, aNbKnots);
  Standard_Integer k = 1;
  for (Standard_Integer i = theIndex; i <= aNbKnots; ++i, ++k)
  {
    aNew.Knots->SetValue(k, myKnots->Value(i));
    aNew.Mults->SetValue(k, myMults->Value(i));
  }
  // Starts at 2 because the last knot, just copied, already stands for knot 1. Knots 0, 1, 2, 3
  // with origin 3 become 2, 3, then 1 + 3 = 4 and 2 + 3 = 5, still increasing over one period.
  for (Standard_Integer i = 2; i <= theIndex; ++i, ++k)
  {
    aNew.Knots->SetValue(k, myKnots->Value(i) + aPeriod);
    aNew.Mults->SetValue(k, myMults->Value(i));
  }

  // The span that starts at knot theIndex begins with the pole after the
  // multiplicities of knots 2 .. theIndex.
  const Standard_Integer aNbPoles = NbPoles();
  Standard_Integer       aStart   = 0;
  for (Standard_Integer i = 2; i <= theIndex; ++i)
    aStart += myMults->Value(i);
  aNew.Poles = new TColgp_HArray1OfPnt(1, aNbPoles);
  if (IsRational())
    aNew.Weights = new TColStd_HArray1OfReal(1, aNbPoles);
  for (Standard_Integer i = 1; i <= aNbPoles; ++i)
  {
    // Rotates the poles with the knots. In that example, with simple knots, aStart is 2 and there
    // are 3 poles, so new poles 1, 2, 3 come from old poles 3, 1, 2.
    const Standard_Integer anOld = (aStart + i - 1) % aNbPoles + 1;
    aNew.Poles->SetValue(i, myPoles->Value(anOld));
    if (!aNew.Weights.IsNull())
      aNew.Weights->SetValue(i, myWeights->Value(anOld));
  }
  setData(aNew);
}

// ---- queries ----------------------------------------------------------------

void Geom_BSplineCurve::PeriodicNormalization(Standard_Real& U) const
{
  if (!myPeriodic)
    return;
  const Standard_Real aFirst = FirstParameter(), aLast = LastParameter();
  const Standard_Real aPeriod = aLast - aFirst;
  // Removes whole periods from either side: on [0, 2], 5 loses two and gives 1, and -0.5 gains one
  // and gives 1.5. The next test turns the end itself into the start, and the last one catches a
  // result that rounding put just below the start.
  if (U > aLast || U < aFirst)
    U -= std::floor((U - aFirst) / aPeriod) * aPeriod;
  if (U >= aLast)
    U -= aPeriod;
  if (U < aFirst)
    U = aFirst;
}

// ---- Geom_Curve, from the shared body -----------------------------------------

void Geom_BSplineCurve::Reverse()
{
  // The qualified name is what reaches the shared body; an unqualified call would find this
  // override again and recurse without end. The same holds for the forwarding methods below.
  Core::Reverse();
}

Standard_Real Geom_BSplineCurve::ReversedParameter(const Standard_Real U) const
{
  return Core::ReversedParameter(U);
}

Standard_Real Geom_BSplineCurve::FirstParameter() const
{
  return Core::FirstParameter();
}

Standard_Real Geom_BSplineCurve::LastParameter() const
{
  return Core::LastParameter();
}

Standard_Boolean Geom_BSplineCurve::IsClosed() const
{
  return Core::IsClosed();
}

Standard_Boolean Geom_BSplineCurve::IsPeriodic() const
{
  return myPeriodic;
}

GeomAbs_Shape Geom_BSplineCurve::Continuity() const
{
  return Core::Continuity();
}

Standard_Boolean Geom_BSplineCurve::IsCN(const Standard_Integer N) const
{
  if (N < 0)
    Standard_RangeError::Raise("Geom_BSplineCurve::IsCN");
  return Core::IsCN(N);
}

void Geom_BSplineCurve::D0(const Standard_Real U, gp_Pnt& theP) const
{
  Core::D0(U, theP);
}

void Geom_BSplineCurve::D1(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1) const
{
  Core::D1(U, theP, theV1);
}

void Geom_BSplineCurve::D2(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  Core::D2(U, theP, theV1, theV2);
}

void Geom_BSplineCurve::D3(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  Core::D3(U, theP, theV1, theV2, theV3);
}

gp_Vec Geom_BSplineCurve::DN(const Standard_Real U, const Standard_Integer N) const
{
  return Core::DN(U, N);
}

gp_Pnt Geom_BSplineCurve::StartPoint() const
{
  return Core::StartPoint();
}

gp_Pnt Geom_BSplineCurve::EndPoint() const
{
  return Core::EndPoint();
}

void Geom_BSplineCurve::Transform(const gp_Trsf& theT)
{
  Core::Transform(theT);
}

Handle(Geom_Geometry) Geom_BSplineCurve::Copy() const
{
  // Starts from the private default constructor and fills the object through copyData, instead of
  // passing the arrays to a public constructor.
  Handle(Geom_BSplineCurve) aC = new Geom_BSplineCurve();
  aC->copyData(*this);
  return aC;
}
