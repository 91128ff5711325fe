/*
 * Restricts a curve to a parameter interval by keeping two bounds beside a private basis curve.
 * The constructor prepares that basis and SetTrim settles the bounds; Reverse and Transform later
 * change basis and bounds together, working out the new bounds first. Evaluation passes the
 * parameter to the basis unchanged, with no test against the bounds.
 */
#include <Geom_TrimmedCurve.hxx>

#include <ElCLib.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NullObject.hxx>
#include <gp.hxx>

#include <algorithm>
#include <cmath>
#include <utility>

IMPLEMENT_STANDARD_RTTI(Geom_TrimmedCurve, Geom_BoundedCurve)

Geom_TrimmedCurve::Geom_TrimmedCurve(const Handle(Geom_Curve)& theC, const Standard_Real U1,
                                     const Standard_Real U2, const Standard_Boolean theSense,
                                     const Standard_Boolean theAdjustPeriodic)
    : myU1(U1), myU2(U2)
{
  if (theC.IsNull())
    Standard_NullObject::Raise("Geom_TrimmedCurve");
  // A trimmed basis bounds the parameters as well as its own basis does.
  if (!theC->IsPeriodic())
  {
    // The range tested is that of theC itself: a line trimmed to [0, 5] refuses a trim to [3, 8]
    // here, though the line beneath would accept it.
    const Standard_Real aTol = Precision::PConfusion();
    if (std::min(U1, U2) < theC->FirstParameter() - aTol || std::max(U1, U2) > theC->LastParameter() + aTol)
      Standard_ConstructionError::Raise("Geom_TrimmedCurve::parameter out of range");
  }
  // The cast gives a null handle when theC is not a trimmed curve. Unwrapping one level is enough,
  // because this step keeps any trimmed curve from having a trimmed basis.
  Handle(Geom_TrimmedCurve) aTrimmed = Handle(Geom_TrimmedCurve)::DownCast(theC);
  const Handle(Geom_Curve)& aBasis   = aTrimmed.IsNull() ? theC : aTrimmed->BasisCurve();
  // Reverse, Transform and SetTrim modify the basis in place; without the copy they would change
  // the caller's curve.
  myBasis                            = Handle(Geom_Curve)::DownCast(aBasis->Copy());
  SetTrim(U1, U2, theSense, theAdjustPeriodic);
}

void Geom_TrimmedCurve::SetTrim(const Standard_Real U1, const Standard_Real U2, const Standard_Boolean theSense,
                                const Standard_Boolean theAdjustPeriodic)
{
  // The comparison is exact. A whole turn of a circle is asked for with 0 and 2 pi, not with two
  // equal values.
  if (U1 == U2)
    Standard_ConstructionError::Raise("Geom_TrimmedCurve::U1 == U2");

  Standard_Real aU1 = U1, aU2 = U2;
  // Only the parameters are reversed here; the basis waits until the checks have passed. On a
  // circle, 0 and pi / 2 become 2 pi and 3 pi / 2, which the adjustment below turns into the range
  // [0, 3 pi / 2].
  if (!theSense)
  {
    aU1 = myBasis->ReversedParameter(U1);
    aU2 = myBasis->ReversedParameter(U2);
  }

  const Standard_Real aFirst = myBasis->FirstParameter(), aLast = myBasis->LastParameter();
  const Standard_Real aTol   = Precision::PConfusion();
  if (myBasis->IsPeriodic())
  {
    if (theAdjustPeriodic)
    {
      // A tolerance above half the arc would turn a tiny arc into a whole
      // turn.
      const Standard_Real aPeriod = myBasis->Period();
      // For an arc of 1e-10 the tolerance is 5e-11 instead of PConfusion.
      const Standard_Real aTolP   = std::min(0.5 * std::fabs(aU2 - aU1), Precision::PConfusion());
      // Both parameters are updated in place, and the second may pass the end of the basis range:
      // on a circle, 3 pi / 2 and pi / 2 become 3 pi / 2 and 5 pi / 2.
      ElCLib::AdjustPeriodic(aFirst, aFirst + aPeriod, aTolP, aU1, aU2);
    }
    else if (aU1 > aU2)
      Standard_ConstructionError::Raise("Geom_TrimmedCurve::U1 > U2");
  }
  else
  {
    // Reversal also makes an increasing pair decreasing: on a line, where U becomes -U, 1 and 3
    // turn into -1 and -3, and the swap gives [-3, -1].
    if (aU1 > aU2)
      std::swap(aU1, aU2);
    // A bound within the tolerance outside the range is kept as given, not moved to the end of the
    // basis.
    if (aU1 < aFirst - aTol || aU2 > aLast + aTol)
      Standard_ConstructionError::Raise("Geom_TrimmedCurve::parameter out of range");
  }

  // Reversing the basis any earlier would leave it changed when a check raises.
  if (!theSense)
    myBasis->Reverse();
  myU1 = aU1;
  myU2 = aU2;
}

void Geom_TrimmedCurve::Reverse()
{
  // The old end becomes the new start, so the bounds trade places. Both are computed before the
  // basis is reversed: on a line, [1, 3] becomes [-3, -1].
  const Standard_Real aU1 = myBasis->ReversedParameter(myU2);
  const Standard_Real aU2 = myBasis->ReversedParameter(myU1);
  myBasis->Reverse();
  myU1 = aU1;
  myU2 = aU2;
}

Standard_Real Geom_TrimmedCurve::ReversedParameter(const Standard_Real U) const
{
  return myBasis->ReversedParameter(U);
}

Standard_Real Geom_TrimmedCurve::TransformedParameter(const Standard_Real U, const gp_Trsf& theT) const
{
  return myBasis->TransformedParameter(U, theT);
}

Standard_Real Geom_TrimmedCurve::ParametricTransformation(const gp_Trsf& theT) const
{
  return myBasis->ParametricTransformation(theT);
}

Standard_Real Geom_TrimmedCurve::FirstParameter() const
{
  return myU1;
}

Standard_Real Geom_TrimmedCurve::LastParameter() const
{
  return myU2;
}

Standard_Boolean Geom_TrimmedCurve::IsClosed() const
{
  // Compares points, not parameters: half a circle is not closed, although IsPeriodic answers true
  // for it.
  return StartPoint().Distance(EndPoint()) <= Precision::Confusion();
}

Standard_Boolean Geom_TrimmedCurve::IsPeriodic() const
{
  return myBasis->IsPeriodic();
}

Standard_Real Geom_TrimmedCurve::Period() const
{
  return myBasis->Period();
}

GeomAbs_Shape Geom_TrimmedCurve::Continuity() const
{
  return myBasis->Continuity();
}

Standard_Boolean Geom_TrimmedCurve::IsCN(const Standard_Integer N) const
{
  return myBasis->IsCN(N);
}

void Geom_TrimmedCurve::D0(const Standard_Real U, gp_Pnt& theP) const
{
  // U is a parameter of the basis, not an offset from myU1; beyond the bounds the result is still
  // a point of the basis.
  myBasis->D0(U, theP);
}

void Geom_TrimmedCurve::D1(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1) const
{
  myBasis->D1(U, theP, theV1);
}

void Geom_TrimmedCurve::D2(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  myBasis->D2(U, theP, theV1, theV2);
}

void Geom_TrimmedCurve::D3(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2,
                           gp_Vec& theV3) const
{
  myBasis->D3(U, theP, theV1, theV2, theV3);
}

gp_Vec Geom_TrimmedCurve::DN(const Standard_Real U, const Standard_Integer N) const
{
  return myBasis->DN(U, N);
}

gp_Pnt Geom_TrimmedCurve::StartPoint() const
{
  return myBasis->Value(myU1);
}

gp_Pnt Geom_TrimmedCurve::EndPoint() const
{
  return myBasis->Value(myU2);
}

void Geom_TrimmedCurve::Transform(const gp_Trsf& theT)
{
  // The new bounds are asked of the basis before it is transformed: on a line scaled by 2, [1, 3]
  // becomes [2, 6].
  const Standard_Real aU1 = myBasis->TransformedParameter(myU1, theT);
  const Standard_Real aU2 = myBasis->TransformedParameter(myU2, theT);
  myBasis->Transform(theT);
  myU1 = aU1;
  myU2 = aU2;
}

Handle(Geom_Geometry) Geom_TrimmedCurve::Copy() const
{
  // Turning the adjustment off keeps the bounds exactly: with it, a circle's range [2 pi, 3 pi]
  // would come back as [0, pi].
  return new Geom_TrimmedCurve(myBasis, myU1, myU2, Standard_True, Standard_False);
}
