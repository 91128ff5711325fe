/*
 * Evaluates a curve at a signed distance from its basis by adding a term along the unit normal to
 * the basis's point and derivatives. D0 normalises one tangent directly; D1, D2, D3 and DN collect
 * the basis's derivatives up to one order beyond the one asked for, refuse a vanishing first
 * derivative, and pass them to offsetDerivatives. Parameter and range queries go straight to the
 * basis. Reverse and Transform change basis and offset together, because the sign of the offset is
 * relative to the basis's direction.
 */
#include <Geom2d_OffsetCurve.hxx>

#include <Standard_NullObject.hxx>
#include <Standard_NullValue.hxx>
#include <Standard_RangeError.hxx>
#include <gp.hxx>

#include <cmath>
#include <vector>

IMPLEMENT_STANDARD_RTTI(Geom2d_OffsetCurve, Geom2d_Curve)

namespace
{
// The vector turned by -90 degrees.
inline gp_Vec2d turned(const gp_Vec2d& theV)
{
  return gp_Vec2d(theV.Y(), -theV.X());
}

// The running product is itself a binomial coefficient after each step, so the division leaves no
// fraction: for n = 4, k = 2 it goes 1, 3, 6. With k = 0 the loop is skipped and the result is 1.
inline Standard_Real binomial(const Standard_Integer n, const Standard_Integer k)
{
  Standard_Real aB = 1.0;
  for (Standard_Integer i = 1; i <= k; ++i)
    aB = aB * (n - k + i) / i;
  return aB;
}

// Orders handled with buffers on the stack.
constexpr Standard_Integer THE_STACK_ORDER = 8;
} // namespace

Geom2d_OffsetCurve::Geom2d_OffsetCurve(const Handle(Geom2d_Curve)& theC, const Standard_Real theOffset,
                                       const Standard_Boolean theIsNotCheckC0)
    : myOffset(theOffset)
{
  SetBasisCurve(theC, theIsNotCheckC0);
}

// The null test comes before the assignment, so a refused call keeps the former basis. Copy
// returns a Geom2d_Geometry handle, hence the DownCast.
void Geom2d_OffsetCurve::SetBasisCurve(const Handle(Geom2d_Curve)& theC, const Standard_Boolean)
{
  if (theC.IsNull())
    Standard_NullObject::Raise("Geom2d_OffsetCurve: null basis curve");
  myBasis = Handle(Geom2d_Curve)::DownCast(theC->Copy());
}

// Example: theD = {(1, 0), (0, 1)}, theN = 1 and offset 2 give S = 1, S' = 0, f = 1, f' = 0, so
// theR[0] = (0, -2) and theR[1] = (2, 0). D1 then returns (1, 0) + (2, 0) = (3, 0).
void Geom2d_OffsetCurve::offsetDerivatives(const gp_Vec2d* theD, const Standard_Integer theN,
                                           gp_Vec2d* theR) const
{
  // With V = P', S = V.V and f = S^(-1/2), the offset term is d J(V) f.
  // S^(m) follows from Leibniz; q = f^2 = 1/S from q S = 1; and f from
  // f^2 = q, both differentiated term by term.
  Standard_Real aBufS[THE_STACK_ORDER + 1] = {}, aBufQ[THE_STACK_ORDER + 1] = {}, aBufF[THE_STACK_ORDER + 1] = {};
  std::vector<Standard_Real> aHeap;
  Standard_Real *aS = aBufS, *aQ = aBufQ, *aF = aBufF;
  // Above order 8 one heap block is cut into three runs of theN + 1 values, 30 in all for order 9.
  // The vector owns the block until return.
  if (theN > THE_STACK_ORDER)
  {
    aHeap.resize(3 * static_cast<std::size_t>(theN + 1));
    aS = aHeap.data();
    aQ = aS + theN + 1;
    aF = aQ + theN + 1;
  }
  for (Standard_Integer m = 0; m <= theN; ++m)
  {
    Standard_Real aSum = 0.0;
    for (Standard_Integer k = 0; k <= m; ++k)
      aSum += binomial(m, k) * theD[k].Dot(theD[m - k]);
    aS[m] = aSum;
  }
  // S(0) is the squared length of the first derivative. Callers must have refused a vanishing one,
  // since this line and the recurrences below divide by values derived from it.
  aQ[0] = 1.0 / aS[0];
  aF[0] = std::sqrt(aQ[0]);
  // Order n uses the lower orders of q and f, so the loop must run upwards. For V = (2, 0), V' =
  // (1, 0): S = 4, S' = 4, q = 0.25, q' = -0.25, f = 0.5, f' = -0.25.
  for (Standard_Integer n = 1; n <= theN; ++n)
  {
    Standard_Real aSum = 0.0;
    for (Standard_Integer k = 0; k < n; ++k)
      aSum += binomial(n, k) * aQ[k] * aS[n - k];
    aQ[n] = -aSum / aS[0];
    Standard_Real aCross = 0.0;
    // The terms j = 0 and j = n both contain the unknown f^(n); they are left out here and make up
    // the divisor 2 f(0).
    for (Standard_Integer j = 1; j < n; ++j)
      aCross += binomial(n, j) * aF[j] * aF[n - j];
    aF[n] = (aQ[n] - aCross) / (2.0 * aF[0]);
  }
  for (Standard_Integer n = 0; n <= theN; ++n)
  {
    gp_Vec2d aV(0.0, 0.0);
    for (Standard_Integer k = 0; k <= n; ++k)
      aV += turned(theD[k]) * (binomial(n, k) * aF[n - k]);
    theR[n] = aV * myOffset;
  }
}

// Reversing the basis flips its normal, so the offset must change sign for the curve to stay on
// the same side.
void Geom2d_OffsetCurve::Reverse()
{
  myBasis->Reverse();
  myOffset = -myOffset;
}

Standard_Real Geom2d_OffsetCurve::ReversedParameter(const Standard_Real U) const
{
  return myBasis->ReversedParameter(U);
}

Standard_Real Geom2d_OffsetCurve::TransformedParameter(const Standard_Real U, const gp_Trsf2d& theT) const
{
  return myBasis->TransformedParameter(U, theT);
}

Standard_Real Geom2d_OffsetCurve::ParametricTransformation(const gp_Trsf2d& theT) const
{
  return myBasis->ParametricTransformation(theT);
}

Standard_Real Geom2d_OffsetCurve::FirstParameter() const
{
  return myBasis->FirstParameter();
}

Standard_Real Geom2d_OffsetCurve::LastParameter() const
{
  return myBasis->LastParameter();
}

Standard_Boolean Geom2d_OffsetCurve::IsClosed() const
{
  return myBasis->IsClosed();
}

Standard_Boolean Geom2d_OffsetCurve::IsPeriodic() const
{
  return myBasis->IsPeriodic();
}

Standard_Real Geom2d_OffsetCurve::Period() const
{
  return myBasis->Period();
}

// The normal is built from the first derivative, which costs one order. C1, G1 and C0 bases fall
// to the default.
GeomAbs_Shape Geom2d_OffsetCurve::Continuity() const
{
  switch (myBasis->Continuity())
  {
    case GeomAbs_CN:
      return GeomAbs_CN;
    case GeomAbs_C3:
      return GeomAbs_C2;
    case GeomAbs_C2:
      return GeomAbs_C1;
    case GeomAbs_G2:
      return GeomAbs_G1;
    default:
      return GeomAbs_C0;
  }
}

// C2 of the offset, for example, asks the basis for C3.
Standard_Boolean Geom2d_OffsetCurve::IsCN(const Standard_Integer N) const
{
  return myBasis->IsCN(N + 1);
}

// Needs just a direction, so unlike D1 to DN it can go on with a higher derivative, up to order 9,
// where the first one vanishes.
void Geom2d_OffsetCurve::D0(const Standard_Real U, gp_Pnt2d& theP) const
{
  gp_Vec2d aV;
  myBasis->D1(U, theP, aV);
  // A vanishing derivative: the tangent is that of the first derivative
  // that does not vanish.
  for (Standard_Integer k = 2; aV.Magnitude() <= gp::Resolution() && k <= 9; ++k)
    aV = myBasis->DN(U, k);
  const Standard_Real aNorm = aV.Magnitude();
  if (aNorm <= gp::Resolution())
    Standard_NullValue::Raise("Geom2d_OffsetCurve: undefined normal");
  // theP still holds the basis's point here. Dividing by aNorm makes the shift as long as the
  // offset, whatever the speed of the basis.
  theP.SetXY(theP.XY() + turned(aV).XY() * (myOffset / aNorm));
}

void Geom2d_OffsetCurve::D1(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  gp_Vec2d aD[2];
  myBasis->D2(U, theP, aD[0], aD[1]);
  // Tested before offsetDerivatives, which would divide by the squared length. theP has already
  // received the basis's point when this raises.
  if (aD[0].Magnitude() <= gp::Resolution())
    Standard_NullValue::Raise("Geom2d_OffsetCurve: undefined normal");
  gp_Vec2d aR[2];
  offsetDerivatives(aD, 1, aR);
  theP.SetXY(theP.XY() + aR[0].XY());
  theV1 = aD[0] + aR[1];
}

void Geom2d_OffsetCurve::D2(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  gp_Vec2d aD[3];
  myBasis->D3(U, theP, aD[0], aD[1], aD[2]);
  if (aD[0].Magnitude() <= gp::Resolution())
    Standard_NullValue::Raise("Geom2d_OffsetCurve: undefined normal");
  gp_Vec2d aR[3];
  offsetDerivatives(aD, 2, aR);
  theP.SetXY(theP.XY() + aR[0].XY());
  theV1 = aD[0] + aR[1];
  theV2 = aD[1] + aR[2];
}

void Geom2d_OffsetCurve::D3(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                            gp_Vec2d& theV3) const
{
  gp_Vec2d aD[4];
  myBasis->D3(U, theP, aD[0], aD[1], aD[2]);
  if (aD[0].Magnitude() <= gp::Resolution())
    Standard_NullValue::Raise("Geom2d_OffsetCurve: undefined normal");
  // The third derivative of the normal involves the basis's fourth, which D3 does not deliver.
  aD[3] = myBasis->DN(U, 4);
  gp_Vec2d aR[4];
  offsetDerivatives(aD, 3, aR);
  theP.SetXY(theP.XY() + aR[0].XY());
  theV1 = aD[0] + aR[1];
  theV2 = aD[1] + aR[2];
  theV3 = aD[2] + aR[3];
}

// Order 0 is refused: it would be a point, not a vector. The result is the basis's derivative of
// order N plus that of the offset term.
gp_Vec2d Geom2d_OffsetCurve::DN(const Standard_Real U, const Standard_Integer N) const
{
  if (N < 1)
    Standard_RangeError::Raise("Geom2d_OffsetCurve::DN");
  gp_Vec2d              aBufD[THE_STACK_ORDER + 1], aBufR[THE_STACK_ORDER + 1];
  std::vector<gp_Vec2d> aHeap;
  gp_Vec2d *            aD = aBufD, *aR = aBufR;
  if (N > THE_STACK_ORDER)
  {
    aHeap.resize(2 * static_cast<std::size_t>(N + 1));
    aD = aHeap.data();
    aR = aD + N + 1;
  }
  // Index k holds order k + 1, so N + 1 entries are filled and aD[N - 1] below is the basis's
  // order N.
  for (Standard_Integer k = 0; k <= N; ++k)
    aD[k] = myBasis->DN(U, k + 1);
  if (aD[0].Magnitude() <= gp::Resolution())
    Standard_NullValue::Raise("Geom2d_OffsetCurve: undefined normal");
  offsetDerivatives(aD, N, aR);
  return aD[N - 1] + aR[N];
}

// The distance grows with the absolute scale: an offset of 2 under scale 3 becomes 6, or -6 if
// orientation is reversed.
void Geom2d_OffsetCurve::Transform(const gp_Trsf2d& theT)
{
  // A transformation that reverses orientation puts the right side on the
  // left: the offset changes sign.
  myOffset *= std::abs(theT.ScaleFactor()) * (theT.IsNegative() ? -1.0 : 1.0);
  myBasis->Transform(theT);
}

// The constructor copies the basis through SetBasisCurve, so the two curves share nothing.
Handle(Geom2d_Geometry) Geom2d_OffsetCurve::Copy() const
{
  return new Geom2d_OffsetCurve(myBasis, myOffset);
}
