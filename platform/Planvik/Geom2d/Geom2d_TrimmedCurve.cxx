/*
 * Restricts a privately held basis curve to the bounds myU1 and myU2, which are parameters of that
 * basis. The constructor copies the basis and hands over to SetTrim, which checks and orders the
 * bounds before storing them. Evaluation and most queries are forwarded unchanged, while Reverse
 * and Transform alter the basis and recompute the bounds to match.
 */
#include <Geom2d_TrimmedCurve.hxx>

#include <ElCLib.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NullObject.hxx>

#include <algorithm>
#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom2d_TrimmedCurve, Geom2d_BoundedCurve)

Geom2d_TrimmedCurve::Geom2d_TrimmedCurve(const Handle(Geom2d_Curve)& theC, const Standard_Real theU1,
                                         const Standard_Real theU2, const Standard_Boolean theSense,
                                         const Standard_Boolean theAdjustPeriodic)
    : myU1(theU1), myU2(theU2)
{
  if (theC.IsNull())
    Standard_NullObject::Raise("Geom2d_TrimmedCurve: null basis curve");
  // One level of unwrapping is enough, because a trimmed curve's own basis was unwrapped when it
  // was built. The new bounds are therefore checked against the full basis, not against the former
  // trim, and may reach beyond it.
  Handle(Geom2d_TrimmedCurve) aTrimmed = Handle(Geom2d_TrimmedCurve)::DownCast(theC);
  const Handle(Geom2d_Curve)& aBasis   = aTrimmed.IsNull() ? theC : aTrimmed->BasisCurve();
  myBasis                              = Handle(Geom2d_Curve)::DownCast(aBasis->Copy());
  SetTrim(theU1, theU2, theSense, theAdjustPeriodic);
}

void Geom2d_TrimmedCurve::SetTrim(const Standard_Real U1, const Standard_Real U2, const Standard_Boolean theSense,
                                  const Standard_Boolean theAdjustPeriodic)
{
  if (U1 == U2)
    Standard_ConstructionError::Raise("Geom2d_TrimmedCurve: equal parameters");
  Standard_Real aU1 = U1, aU2 = U2;
  // Checks come before any change, so that a refused trim leaves the curve
  // as it was.
  const Standard_Boolean isPeriodic = myBasis->IsPeriodic();
  // On a parabola, where U reverses to -U, the bounds 2 and 5 become -2 and -5; the swap further
  // down orders them as -5 and -2.
  if (!theSense)
  {
    aU1 = myBasis->ReversedParameter(U1);
    aU2 = myBasis->ReversedParameter(U2);
  }
  // The range of the basis after the optional reversal.
  const Standard_Real aF0 = myBasis->FirstParameter(), aL0 = myBasis->LastParameter();
  // Reversal exchanges the ends of the range, so min and max pick them out again. The basis itself
  // is not yet reversed here.
  const Standard_Real aFirst = theSense ? aF0 : std::min(myBasis->ReversedParameter(aF0), myBasis->ReversedParameter(aL0));
  const Standard_Real aLast  = theSense ? aL0 : std::max(myBasis->ReversedParameter(aF0), myBasis->ReversedParameter(aL0));
  if (isPeriodic)
  {
    // Capping the tolerance at half the span keeps a very short arc from being taken for an empty
    // one and widened by a period. With period 2 Pi, the bounds 7 and 8 become about 0.717 and
    // 1.717.
    if (theAdjustPeriodic)
      ElCLib::AdjustPeriodic(aFirst, aLast, std::min(std::abs(aU2 - aU1) / 2.0, Precision::PConfusion()), aU1,
                             aU2);
    else if (aU1 > aU2)
      Standard_ConstructionError::Raise("Geom2d_TrimmedCurve: U1 > U2");
  }
  else
  {
    if (aU1 > aU2)
      std::swap(aU1, aU2);
    // Accepts bounds that overshoot the range by rounding.
    const Standard_Real aTol = Precision::PConfusion();
    if (aU1 < aFirst - aTol || aU2 > aLast + aTol)
      Standard_ConstructionError::Raise("Geom2d_TrimmedCurve: parameters out of range");
  }
  // Nothing below raises on the bounds, so the basis is reversed together with storing them.
  if (!theSense)
    myBasis->Reverse();
  myU1 = aU1;
  myU2 = aU2;
}

// The bounds are mapped before the basis is reversed, and crossed, because reversal inverts their
// order: [2, 5] on a parabola becomes [-5, -2].
void Geom2d_TrimmedCurve::Reverse()
{
  const Standard_Real aU1 = myBasis->ReversedParameter(myU2);
  const Standard_Real aU2 = myBasis->ReversedParameter(myU1);
  myBasis->Reverse();
  myU1 = aU1;
  myU2 = aU2;
}

Standard_Real Geom2d_TrimmedCurve::ReversedParameter(const Standard_Real U) const
{
  return myBasis->ReversedParameter(U);
}

Standard_Real Geom2d_TrimmedCurve::TransformedParameter(const Standard_Real U, const gp_Trsf2d& theT) const
{
  return myBasis->TransformedParameter(U, theT);
}

Standard_Real Geom2d_TrimmedCurve::ParametricTransformation(const gp_Trsf2d& theT) const
{
  return myBasis->ParametricTransformation(theT);
}

Standard_Real Geom2d_TrimmedCurve::FirstParameter() const
{
  return myU1;
}

Standard_Real Geom2d_TrimmedCurve::LastParameter() const
{
  return myU2;
}

// Judged by the end points alone, so an open basis that crosses itself exactly at both bounds also
// answers true.
Standard_Boolean Geom2d_TrimmedCurve::IsClosed() const
{
  return StartPoint().Distance(EndPoint()) <= Precision::Confusion();
}

Standard_Boolean Geom2d_TrimmedCurve::IsPeriodic() const
{
  return myBasis->IsPeriodic();
}

Standard_Real Geom2d_TrimmedCurve::Period() const
{
  return myBasis->Period();
}

// Describes the whole basis: a break outside the bounds still lowers the answer.
GeomAbs_Shape Geom2d_TrimmedCurve::Continuity() const
{
  return myBasis->Continuity();
}

Standard_Boolean Geom2d_TrimmedCurve::IsCN(const Standard_Integer N) const
{
  return myBasis->IsCN(N);
}

// U is not compared with the bounds here or in the derivatives below; outside them the basis is
// evaluated as it stands.
void Geom2d_TrimmedCurve::D0(const Standard_Real U, gp_Pnt2d& theP) const
{
  myBasis->D0(U, theP);
}

void Geom2d_TrimmedCurve::D1(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  myBasis->D1(U, theP, theV1);
}

void Geom2d_TrimmedCurve::D2(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  myBasis->D2(U, theP, theV1, theV2);
}

void Geom2d_TrimmedCurve::D3(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                             gp_Vec2d& theV3) const
{
  myBasis->D3(U, theP, theV1, theV2, theV3);
}

gp_Vec2d Geom2d_TrimmedCurve::DN(const Standard_Real U, const Standard_Integer N) const
{
  return myBasis->DN(U, N);
}

gp_Pnt2d Geom2d_TrimmedCurve::EndPoint() const
{
  return myBasis->Value(myU2);
}

gp_Pnt2d Geom2d_TrimmedCurve::StartPoint() const
{
  return myBasis->Value(myU1);
}

// The new bounds are asked of the basis before it is transformed, while they still refer to its
// present shape.
void Geom2d_TrimmedCurve::Transform(const gp_Trsf2d& theT)
{
  const Standard_Real aU1 = myBasis->TransformedParameter(myU1, theT);
  const Standard_Real aU2 = myBasis->TransformedParameter(myU2, theT);
  myBasis->Transform(theT);
  myU1 = aU1;
  myU2 = aU2;
}

// The constructor copies the basis, so later changes to either curve do not reach the other.
Handle(Geom2d_Geometry) Geom2d_TrimmedCurve::Copy() const
{
  // The bounds are already in place: no adjustment.
  Handle(Geom2d_TrimmedCurve) aC = new Geom2d_TrimmedCurve(myBasis, myU1, myU2, Standard_True, Standard_False);
  return aC;
}
