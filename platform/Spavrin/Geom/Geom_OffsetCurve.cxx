/*
 * Evaluates a curve shifted sideways from a basis curve along the normalised cross product of the
 * basis tangent and a reference direction. D0 to D3 and DN call evaluate, which reads the basis
 * one order higher than requested, differentiates the unit normal and adds it, scaled by the
 * offset, to the basis. The parameter queries go straight to the basis, since the offset point at
 * U is built at the same U. Reverse and Transform modify the held basis in place and adjust the
 * offset with it.
 */
#include <Geom_OffsetCurve.hxx>

#include <Geom_UndefinedValue.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_RangeError.hxx>
#include <gp.hxx>

#include <cmath>
#include <vector>

IMPLEMENT_STANDARD_RTTI(Geom_OffsetCurve, Geom_Curve)

namespace
{
// Multiplying before dividing keeps each partial result a whole number: C(4, 2) runs 1, 3, 6. For
// theK = 0 the loop is skipped and the result is 1.
Standard_Real binomial(const Standard_Integer theN, const Standard_Integer theK)
{
  Standard_Real aRes = 1.0;
  for (Standard_Integer i = 1; i <= theK; ++i)
    aRes = aRes * (theN - theK + i) / i;
  return aRes;
}

// Derivatives 0 .. theOrder of n = W / |W| from those of W (theW[0 ..
// theOrder]), written into theN.  |W| is differentiated through
// (|W|^2)^(k) = sum C(k, i) W^(i) . W^(k - i), and n through
// W^(k) = sum C(k, i) n^(i) |W|^(k - i).
// theMag receives the derivatives of |W| (theOrder + 1 reals).
void normalisedDerivatives(const gp_Vec* theW, const Standard_Integer theOrder, gp_Vec* theN,
                           Standard_Real* theMag)
{
  Standard_Real* aMag = theMag;
  aMag[0] = theW[0].Magnitude();
  // The two end terms of the sum for (|W|^2)^(k) both equal |W| |W|^(k); taking away the middle
  // terms leaves 2 |W| |W|^(k). With W = (3, 4, 0) and W' = (1, 0, 0), aSq is 6 and aMag[1] = 6 /
  // 10 = 0.6. The caller must have ruled out a zero |W|, as both loops divide by it.
  for (Standard_Integer k = 1; k <= theOrder; ++k)
  {
    Standard_Real aSq = 0.0;
    for (Standard_Integer i = 0; i <= k; ++i)
      aSq += binomial(k, i) * theW[i].Dot(theW[k - i]);
    for (Standard_Integer i = 1; i < k; ++i)
      aSq -= binomial(k, i) * aMag[i] * aMag[k - i];
    aMag[k] = aSq / (2.0 * aMag[0]);
  }
  // Orders must rise, because theN[k] is solved from the lower ones. In the same example n' = ((1,
  // 0, 0) - 0.6 n) / 5 = (0.128, -0.096, 0), which is perpendicular to n = (0.6, 0.8, 0).
  for (Standard_Integer k = 0; k <= theOrder; ++k)
  {
    gp_Vec aV = theW[k];
    for (Standard_Integer i = 0; i < k; ++i)
      aV -= theN[i] * (binomial(k, i) * aMag[k - i]);
    theN[k] = aV / aMag[0];
  }
}

// Basis derivatives 0 .. theOrder at U into theB.
void basisDerivatives(const Handle(Geom_Curve)& theC, const Standard_Real U, const Standard_Integer theOrder,
                      gp_Vec* theB)
{
  gp_Pnt aP;
  switch (theOrder)
  {
    case 0: theC->D0(U, aP); break;
    case 1: theC->D1(U, aP, theB[1]); break;
    case 2: theC->D2(U, aP, theB[1], theB[2]); break;
    default:
      theC->D3(U, aP, theB[1], theB[2], theB[3]);
      for (Standard_Integer k = 4; k <= theOrder; ++k)
        theB[k] = theC->DN(U, k);
      break;
  }
  theB[0] = gp_Vec(aP.XYZ());
}
} // namespace

Geom_OffsetCurve::Geom_OffsetCurve(const Handle(Geom_Curve)& theC, const Standard_Real theOffset,
                                   const gp_Dir& theV, const Standard_Boolean)
    : myDirection(theV), myOffset(theOffset)
{
  SetBasisCurve(theC);
}

void Geom_OffsetCurve::SetBasisCurve(const Handle(Geom_Curve)& theC)
{
  if (theC.IsNull())
    Standard_NullObject::Raise("Geom_OffsetCurve");
  // The basis is copied because Reverse and Transform change it in place; a shared handle would
  // move the caller's curve too.
  myBasis = Handle(Geom_Curve)::DownCast(theC->Copy());
}

void Geom_OffsetCurve::evaluate(const Standard_Real U, const Standard_Integer theOrder, gp_Vec* theD) const
{
  // Orders up to 3 (D0 .. D3) work in local buffers; DN of a higher order
  // takes its room from the heap.
  constexpr Standard_Integer THE_LOCAL = 4;
  gp_Vec                     aLocalVecs[3 * THE_LOCAL + 1];
  Standard_Real              aLocalMags[THE_LOCAL];
  std::vector<gp_Vec>        aHeapVecs;
  std::vector<Standard_Real> aHeapMags;
  gp_Vec*                    aB   = aLocalVecs;
  Standard_Real*             aMag = aLocalMags;
  if (theOrder >= THE_LOCAL)
  {
    aHeapVecs.resize(3 * (theOrder + 1) + 1);
    aHeapMags.resize(theOrder + 1);
    aB   = aHeapVecs.data();
    aMag = aHeapMags.data();
  }
  // One buffer holds three runs: theOrder + 2 basis vectors, then theOrder + 1 each for W and n.
  // For order 3 that is 5 + 4 + 4 = 13, the size of aLocalVecs.
  gp_Vec* aW = aB + theOrder + 2;
  gp_Vec* aN = aW + theOrder + 1;
  basisDerivatives(myBasis, U, theOrder + 1, aB);
  const gp_Vec aRef(myDirection);
  // D is constant, so differentiating B' ^ D touches B alone: W^(k) is B^(k + 1) ^ D. This is why
  // the basis is read one order higher.
  for (Standard_Integer k = 0; k <= theOrder; ++k)
    aW[k] = aB[k + 1].Crossed(aRef);

  if (aW[0].Magnitude() <= gp::Resolution())
  {
    if (theOrder > 0)
      Geom_UndefinedValue::Raise("Geom_OffsetCurve: the normal is not defined");
    // The point alone: the limit normal, from the first higher derivative
    // of the basis that is not parallel to the reference direction.
    for (Standard_Integer k = 2; k <= 4; ++k)
    {
      // Just past U, B' ^ D points along the first of these products that is not zero, so the
      // result is the normal on the side of increasing parameter.
      const gp_Vec aW2 = myBasis->DN(U, k).Crossed(aRef);
      if (aW2.Magnitude() > gp::Resolution())
      {
        theD[0] = aB[0] + aW2.Normalized() * myOffset;
        return;
      }
    }
    Geom_UndefinedValue::Raise("Geom_OffsetCurve: the normal is not defined");
  }

  normalisedDerivatives(aW, theOrder, aN, aMag);
  for (Standard_Integer k = 0; k <= theOrder; ++k)
    theD[k] = aB[k] + aN[k] * myOffset;
}

void Geom_OffsetCurve::Reverse()
{
  // Reversing the basis flips B' and so the normal; the offset must change sign in the same step,
  // or the curve would jump to the other side of the basis.
  myBasis->Reverse();
  myOffset = -myOffset;
}

Standard_Real Geom_OffsetCurve::ReversedParameter(const Standard_Real U) const
{
  return myBasis->ReversedParameter(U);
}

Standard_Real Geom_OffsetCurve::TransformedParameter(const Standard_Real U, const gp_Trsf& theT) const
{
  return myBasis->TransformedParameter(U, theT);
}

Standard_Real Geom_OffsetCurve::ParametricTransformation(const gp_Trsf& theT) const
{
  return myBasis->ParametricTransformation(theT);
}

Standard_Real Geom_OffsetCurve::FirstParameter() const
{
  return myBasis->FirstParameter();
}

Standard_Real Geom_OffsetCurve::LastParameter() const
{
  return myBasis->LastParameter();
}

Standard_Boolean Geom_OffsetCurve::IsClosed() const
{
  return myBasis->IsClosed();
}

Standard_Boolean Geom_OffsetCurve::IsPeriodic() const
{
  return myBasis->IsPeriodic();
}

Standard_Real Geom_OffsetCurve::Period() const
{
  return myBasis->Period();
}

GeomAbs_Shape Geom_OffsetCurve::Continuity() const
{
  switch (myBasis->Continuity())
  {
    case GeomAbs_CN: return GeomAbs_CN;
    case GeomAbs_C3: return GeomAbs_C2;
    case GeomAbs_C2: return GeomAbs_C1;
    default:         return GeomAbs_C0;
  }
}

// The normal already uses B', so N continuous derivatives of the offset need N + 1 of the basis.
Standard_Boolean Geom_OffsetCurve::IsCN(const Standard_Integer N) const
{
  return myBasis->IsCN(N + 1);
}

void Geom_OffsetCurve::D0(const Standard_Real U, gp_Pnt& theP) const
{
  gp_Vec aD[1];
  evaluate(U, 0, aD);
  theP = gp_Pnt(aD[0].XYZ());
}

void Geom_OffsetCurve::D1(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1) const
{
  gp_Vec aD[2];
  evaluate(U, 1, aD);
  theP  = gp_Pnt(aD[0].XYZ());
  theV1 = aD[1];
}

void Geom_OffsetCurve::D2(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  gp_Vec aD[3];
  evaluate(U, 2, aD);
  theP  = gp_Pnt(aD[0].XYZ());
  theV1 = aD[1];
  theV2 = aD[2];
}

void Geom_OffsetCurve::D3(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  gp_Vec aD[4];
  evaluate(U, 3, aD);
  theP  = gp_Pnt(aD[0].XYZ());
  theV1 = aD[1];
  theV2 = aD[2];
  theV3 = aD[3];
}

gp_Vec Geom_OffsetCurve::DN(const Standard_Real U, const Standard_Integer N) const
{
  if (N < 1)
    Standard_RangeError::Raise("Geom_OffsetCurve::DN");
  std::vector<gp_Vec> aD(N + 1);
  evaluate(U, N, aD.data());
  return aD[N];
}

void Geom_OffsetCurve::Transform(const gp_Trsf& theT)
{
  myBasis->Transform(theT);
  // gp_Dir::Transform flips a direction under a negative scale; the extra Reverse undoes that,
  // leaving D with the rotation alone. B' still takes the negative sign and passes it to the
  // normal, so the offset takes just the size of the factor: 3 under a scale of -2 becomes 6.
  myDirection.Transform(theT);
  if (theT.IsNegative())
    myDirection.Reverse();
  myOffset *= std::fabs(theT.ScaleFactor());
}

Handle(Geom_Geometry) Geom_OffsetCurve::Copy() const
{
  return new Geom_OffsetCurve(myBasis, myOffset, myDirection, Standard_True);
}
