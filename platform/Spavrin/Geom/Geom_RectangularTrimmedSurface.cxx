/*
 * Restricts a private copy of a basis surface to a parameter rectangle, held as four bounds and a
 * flag per direction that tells a trimmed range from one taken over from the basis. Construction
 * goes through setBasis(), then checkInside(), then SetTrim(), which gets its ranges from
 * trimmed() before it changes anything. Evaluation goes straight to the basis and does not test
 * the parameters against the bounds. Reversal and transformation have to change the basis and the
 * bounds together, and the new bounds are worked out while the basis is still in its old state.
 */
#include <Geom_RectangularTrimmedSurface.hxx>

#include <ElCLib.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NullObject.hxx>

#include <algorithm>
#include <cmath>
#include <utility>

IMPLEMENT_STANDARD_RTTI(Geom_RectangularTrimmedSurface, Geom_BoundedSurface)

namespace
{
// A trimmed surface given as basis bounds the new parameters of its
// non-periodic directions as its own basis does.
void checkInside(const Handle(Geom_Surface)& theS, const Standard_Boolean theU, const Standard_Real theP1,
                 const Standard_Real theP2)
{
  // Needed because setBasis() drops the trimmed wrapper, after which trimmed() sees just the wider
  // basis. On a plane trimmed to U in [0, 1], a new range [-1, 0.5] would pass there but raises
  // here. A periodic direction is let through, since its parameters may be shifted by whole
  // periods.
  if (!theS->IsKind(STANDARD_TYPE(Geom_RectangularTrimmedSurface))
      || (theU ? theS->IsUPeriodic() : theS->IsVPeriodic()))
    return;
  Standard_Real aU1, aU2, aV1, aV2;
  theS->Bounds(aU1, aU2, aV1, aV2);
  const Standard_Real aTol = Precision::PConfusion();
  if (std::min(theP1, theP2) < (theU ? aU1 : aV1) - aTol || std::max(theP1, theP2) > (theU ? aU2 : aV2) + aTol)
    Standard_ConstructionError::Raise("Geom_RectangularTrimmedSurface: bounds out of range");
}
} // namespace

Geom_RectangularTrimmedSurface::Geom_RectangularTrimmedSurface(const Handle(Geom_Surface)& theS,
                                                               const Standard_Real U1, const Standard_Real U2,
                                                               const Standard_Real V1, const Standard_Real V2,
                                                               const Standard_Boolean theUSense,
                                                               const Standard_Boolean theVSense)
{
  // Goes first because it raises on a null handle, which checkInside() would dereference. The
  // checks then take theS and not myBasis, as the bounds of a trimmed theS are no longer known to
  // the unwrapped basis.
  setBasis(theS);
  checkInside(theS, Standard_True, U1, U2);
  checkInside(theS, Standard_False, V1, V2);
  SetTrim(U1, U2, V1, V2, theUSense, theVSense);
}

Geom_RectangularTrimmedSurface::Geom_RectangularTrimmedSurface(const Handle(Geom_Surface)& theS,
                                                               const Standard_Real theParam1,
                                                               const Standard_Real theParam2,
                                                               const Standard_Boolean theUTrim,
                                                               const Standard_Boolean theSense)
{
  setBasis(theS);
  // Just the direction being trimmed is checked; the other keeps the range and flag that
  // setBasis() took from theS.
  checkInside(theS, theUTrim, theParam1, theParam2);
  SetTrim(theParam1, theParam2, theUTrim, theSense);
}

void Geom_RectangularTrimmedSurface::setBasis(const Handle(Geom_Surface)& theS)
{
  if (theS.IsNull())
    Standard_NullObject::Raise("Geom_RectangularTrimmedSurface");
  // One level of unwrapping is enough: the basis of aTrimmed came through this same method, so it
  // is not itself a trimmed surface.
  Handle(Geom_RectangularTrimmedSurface) aTrimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(theS);
  if (aTrimmed.IsNull())
  {
    // The copy matters because a false sense, UReverse(), VReverse() and Transform() all modify
    // myBasis, which must not reach the caller's surface.
    myBasis = Handle(Geom_Surface)::DownCast(theS->Copy());
    myBasis->Bounds(myU1, myU2, myV1, myV2);
    myIsUTrimmed = myIsVTrimmed = Standard_False;
    return;
  }
  myBasis = Handle(Geom_Surface)::DownCast(aTrimmed->BasisSurface()->Copy());
  // Takes the narrower range along with its flags. If theS is trimmed to U [0, 1] and V [0, 2] and
  // then just U is trimmed to [0.2, 0.8], V stays [0, 2] and still counts as trimmed.
  aTrimmed->Bounds(myU1, myU2, myV1, myV2);
  myIsUTrimmed = aTrimmed->myIsUTrimmed;
  myIsVTrimmed = aTrimmed->myIsVTrimmed;
}

void Geom_RectangularTrimmedSurface::trimmed(const Standard_Boolean theU, const Standard_Real theP1,
                                             const Standard_Real theP2, const Standard_Boolean theSense,
                                             Standard_Real& theOut1, Standard_Real& theOut2) const
{
  // The test is exact, so a very short range is accepted; the tolerance chosen for the periodic
  // case below relies on the two values being different.
  if (theP1 == theP2)
    Standard_ConstructionError::Raise("Geom_RectangularTrimmedSurface: equal bounds");
  Standard_Real aP1 = theP1, aP2 = theP2;
  if (!theSense)
  {
    // Asks the basis before it is reversed; SetTrim() does the reversal once both values are
    // known. Where the reversed parameter is -U, the pair 1, 3 becomes -1, -3 and is put in order
    // further down.
    aP1 = theU ? myBasis->UReversedParameter(theP1) : myBasis->VReversedParameter(theP1);
    aP2 = theU ? myBasis->UReversedParameter(theP2) : myBasis->VReversedParameter(theP2);
  }
  Standard_Real aU1, aU2, aV1, aV2;
  myBasis->Bounds(aU1, aU2, aV1, aV2);
  const Standard_Real aFirst = theU ? aU1 : aV1, aLast = theU ? aU2 : aV2;
  if (theU ? myBasis->IsUPeriodic() : myBasis->IsVPeriodic())
  {
    const Standard_Real aPeriod = theU ? myBasis->UPeriod() : myBasis->VPeriod();
    // AdjustPeriodic() takes a gap below its tolerance as empty and widens it to a whole period.
    // Capping the tolerance at half the gap keeps a range of 1e-10 at 1e-10.
    const Standard_Real aTol    = std::min(0.5 * std::fabs(aP2 - aP1), Precision::PConfusion());
    // The order of the pair selects the arc. With a period of 2 pi starting at 0, (pi/2, 3 pi/2)
    // stays as it is, while (3 pi/2, pi/2) becomes (3 pi/2, 5 pi/2) and runs across the seam.
    ElCLib::AdjustPeriodic(aFirst, aFirst + aPeriod, aTol, aP1, aP2);
  }
  else
  {
    if (aP1 > aP2)
      std::swap(aP1, aP2);
    const Standard_Real aTol = Precision::PConfusion();
    if (aP1 < aFirst - aTol || aP2 > aLast + aTol)
      Standard_ConstructionError::Raise("Geom_RectangularTrimmedSurface: bounds out of range");
  }
  theOut1 = aP1;
  theOut2 = aP2;
}

void Geom_RectangularTrimmedSurface::SetTrim(const Standard_Real U1, const Standard_Real U2,
                                             const Standard_Real V1, const Standard_Real V2,
                                             const Standard_Boolean theUSense, const Standard_Boolean theVSense)
{
  Standard_Real aU1, aU2, aV1, aV2;
  // Both ranges go into locals first, so a raise for V cannot leave U already changed. The
  // reversals follow, because trimmed() needs the basis in its old orientation.
  trimmed(Standard_True, U1, U2, theUSense, aU1, aU2);
  trimmed(Standard_False, V1, V2, theVSense, aV1, aV2);
  if (!theUSense)
    myBasis->UReverse();
  if (!theVSense)
    myBasis->VReverse();
  myU1 = aU1;
  myU2 = aU2;
  myV1 = aV1;
  myV2 = aV2;
  myIsUTrimmed = myIsVTrimmed = Standard_True;
}

// The new range is measured against the basis, not the current bounds, so it may be wider than the
// present one: a plane trimmed to [0, 1] can be trimmed again to [-5, 5]. The other direction
// keeps its bounds and flag.
void Geom_RectangularTrimmedSurface::SetTrim(const Standard_Real theParam1, const Standard_Real theParam2,
                                             const Standard_Boolean theUTrim, const Standard_Boolean theSense)
{
  Standard_Real aP1, aP2;
  trimmed(theUTrim, theParam1, theParam2, theSense, aP1, aP2);
  if (theUTrim)
  {
    if (!theSense)
      myBasis->UReverse();
    myU1         = aP1;
    myU2         = aP2;
    myIsUTrimmed = Standard_True;
  }
  else
  {
    if (!theSense)
      myBasis->VReverse();
    myV1         = aP1;
    myV2         = aP2;
    myIsVTrimmed = Standard_True;
  }
}

void Geom_RectangularTrimmedSurface::UReverse()
{
  // Reversal swaps the ends, so the new first bound comes from the old last one: where the
  // reversed parameter is -U, [1, 3] becomes [-3, -1]. Both are taken before the basis turns.
  const Standard_Real aU1 = myBasis->UReversedParameter(myU2);
  const Standard_Real aU2 = myBasis->UReversedParameter(myU1);
  myBasis->UReverse();
  if (myIsUTrimmed)
  {
    myU1 = aU1;
    myU2 = aU2;
  }
  else
  {
    Standard_Real aV1, aV2;
    // An untrimmed range is read again from the reversed basis, so it stays exactly equal to the
    // basis bounds. The V values read along with it are discarded.
    myBasis->Bounds(myU1, myU2, aV1, aV2);
  }
}

Standard_Real Geom_RectangularTrimmedSurface::UReversedParameter(const Standard_Real U) const
{
  return myBasis->UReversedParameter(U);
}

void Geom_RectangularTrimmedSurface::VReverse()
{
  // Same order as in UReverse(): reversed ends first, then the basis.
  const Standard_Real aV1 = myBasis->VReversedParameter(myV2);
  const Standard_Real aV2 = myBasis->VReversedParameter(myV1);
  myBasis->VReverse();
  if (myIsVTrimmed)
  {
    myV1 = aV1;
    myV2 = aV2;
  }
  else
  {
    Standard_Real aU1, aU2;
    myBasis->Bounds(aU1, aU2, myV1, myV2);
  }
}

Standard_Real Geom_RectangularTrimmedSurface::VReversedParameter(const Standard_Real V) const
{
  return myBasis->VReversedParameter(V);
}

void Geom_RectangularTrimmedSurface::TransformParameters(Standard_Real& U, Standard_Real& V,
                                                         const gp_Trsf& theT) const
{
  myBasis->TransformParameters(U, V, theT);
}

gp_GTrsf2d Geom_RectangularTrimmedSurface::ParametricTransformation(const gp_Trsf& theT) const
{
  return myBasis->ParametricTransformation(theT);
}

void Geom_RectangularTrimmedSurface::Bounds(Standard_Real& U1, Standard_Real& U2, Standard_Real& V1,
                                            Standard_Real& V2) const
{
  U1 = myU1;
  U2 = myU2;
  V1 = myV1;
  V2 = myV2;
}

namespace
{
// Whether the trimmed range [theP1, theP2] of one direction closes the
// surface.
Standard_Boolean closedRange(const Standard_Boolean theTrimmed, const Standard_Boolean theBasisClosed,
                             const Standard_Boolean thePeriodic, const Standard_Real thePeriod,
                             const Standard_Real theFirst, const Standard_Real theLast, const Standard_Real theP1,
                             const Standard_Real theP2)
{
  const Standard_Real aTol = Precision::PConfusion();
  if (!theTrimmed)
    return theBasisClosed;
  // On a periodic basis just the length counts, not the start: with period 2 pi, [1, 1 + 2 pi] is
  // closed and [0, pi] is not. Without a period both ends must lie on the bounds of a closed
  // basis.
  if (thePeriodic)
    return std::fabs(theP2 - theP1 - thePeriod) <= aTol;
  return theBasisClosed && std::fabs(theP1 - theFirst) <= aTol && std::fabs(theP2 - theLast) <= aTol;
}
} // namespace

Standard_Boolean Geom_RectangularTrimmedSurface::IsUClosed() const
{
  Standard_Real aU1, aU2, aV1, aV2;
  myBasis->Bounds(aU1, aU2, aV1, aV2);
  const Standard_Boolean aPeriodic = myBasis->IsUPeriodic();
  // The period is asked for just when there is one; closedRange() does not read the 0.0 passed
  // otherwise.
  return closedRange(myIsUTrimmed, myBasis->IsUClosed(), aPeriodic, aPeriodic ? myBasis->UPeriod() : 0.0, aU1,
                     aU2, myU1, myU2);
}

Standard_Boolean Geom_RectangularTrimmedSurface::IsVClosed() const
{
  Standard_Real aU1, aU2, aV1, aV2;
  myBasis->Bounds(aU1, aU2, aV1, aV2);
  const Standard_Boolean aPeriodic = myBasis->IsVPeriodic();
  return closedRange(myIsVTrimmed, myBasis->IsVClosed(), aPeriodic, aPeriodic ? myBasis->VPeriod() : 0.0, aV1,
                     aV2, myV1, myV2);
}

Standard_Boolean Geom_RectangularTrimmedSurface::IsUPeriodic() const
{
  // The answer ignores the trim, so a cylinder cut to half a turn is periodic in U and yet not
  // closed. Use IsUClosed() to learn whether the trimmed piece joins up.
  return myBasis->IsUPeriodic();
}

Standard_Real Geom_RectangularTrimmedSurface::UPeriod() const
{
  return myBasis->UPeriod();
}

Standard_Boolean Geom_RectangularTrimmedSurface::IsVPeriodic() const
{
  return myBasis->IsVPeriodic();
}

Standard_Real Geom_RectangularTrimmedSurface::VPeriod() const
{
  return myBasis->VPeriod();
}

Handle(Geom_Curve) Geom_RectangularTrimmedSurface::UIso(const Standard_Real U) const
{
  Handle(Geom_Curve) anIso = myBasis->UIso(U);
  // The basis may have no iso curve to give, as with an offset surface that has no equivalent
  // surface; the null handle is passed on to the caller.
  if (anIso.IsNull() || !myIsVTrimmed)
    return anIso;
  // The last argument turns off the periodic adjustment, so the curve keeps exactly the V bounds
  // of this surface, even where they run past the basis period.
  return new Geom_TrimmedCurve(anIso, myV1, myV2, Standard_True, Standard_False);
}

Handle(Geom_Curve) Geom_RectangularTrimmedSurface::VIso(const Standard_Real V) const
{
  Handle(Geom_Curve) anIso = myBasis->VIso(V);
  if (anIso.IsNull() || !myIsUTrimmed)
    return anIso;
  return new Geom_TrimmedCurve(anIso, myU1, myU2, Standard_True, Standard_False);
}

GeomAbs_Shape Geom_RectangularTrimmedSurface::Continuity() const
{
  return myBasis->Continuity();
}

Standard_Boolean Geom_RectangularTrimmedSurface::IsCNu(const Standard_Integer N) const
{
  return myBasis->IsCNu(N);
}

Standard_Boolean Geom_RectangularTrimmedSurface::IsCNv(const Standard_Integer N) const
{
  return myBasis->IsCNv(N);
}

void Geom_RectangularTrimmedSurface::D0(const Standard_Real U, const Standard_Real V, gp_Pnt& theP) const
{
  myBasis->D0(U, V, theP);
}

void Geom_RectangularTrimmedSurface::D1(const Standard_Real U, const Standard_Real V, gp_Pnt& theP,
                                        gp_Vec& theD1U, gp_Vec& theD1V) const
{
  myBasis->D1(U, V, theP, theD1U, theD1V);
}

void Geom_RectangularTrimmedSurface::D2(const Standard_Real U, const Standard_Real V, gp_Pnt& theP,
                                        gp_Vec& theD1U, gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V,
                                        gp_Vec& theD2UV) const
{
  myBasis->D2(U, V, theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
}

void Geom_RectangularTrimmedSurface::D3(const Standard_Real U, const Standard_Real V, gp_Pnt& theP,
                                        gp_Vec& theD1U, gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V,
                                        gp_Vec& theD2UV, gp_Vec& theD3U, gp_Vec& theD3V, gp_Vec& theD3UUV,
                                        gp_Vec& theD3UVV) const
{
  myBasis->D3(U, V, theP, theD1U, theD1V, theD2U, theD2V, theD2UV, theD3U, theD3V, theD3UUV, theD3UVV);
}

gp_Vec Geom_RectangularTrimmedSurface::DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                                          const Standard_Integer Nv) const
{
  return myBasis->DN(U, V, Nu, Nv);
}

void Geom_RectangularTrimmedSurface::Transform(const gp_Trsf& theT)
{
  Standard_Real aU1 = myU1, aV1 = myV1, aU2 = myU2, aV2 = myV2;
  // Parameters are converted in pairs, one corner of the rectangle at a time, and before the basis
  // moves. On a plane scaled by 2, U [1, 3] becomes [2, 6].
  myBasis->TransformParameters(aU1, aV1, theT);
  myBasis->TransformParameters(aU2, aV2, theT);
  myBasis->Transform(theT);
  // Puts the ends back in increasing order should the conversion have swapped them.
  myU1 = std::min(aU1, aU2);
  myU2 = std::max(aU1, aU2);
  myV1 = std::min(aV1, aV2);
  myV2 = std::max(aV1, aV2);
  // An untrimmed direction keeps the bounds of the moved basis.
  Standard_Real aBU1, aBU2, aBV1, aBV2;
  myBasis->Bounds(aBU1, aBU2, aBV1, aBV2);
  // The converted values will not do here: a scale of 2 would turn an infinite bound into twice
  // Precision::Infinite().
  if (!myIsUTrimmed)
  {
    myU1 = aBU1;
    myU2 = aBU2;
  }
  if (!myIsVTrimmed)
  {
    myV1 = aBV1;
    myV2 = aBV2;
  }
}

Handle(Geom_Geometry) Geom_RectangularTrimmedSurface::Copy() const
{
  // Fills the members directly because the public constructors go through SetTrim(), which would
  // mark an untrimmed direction as trimmed and could shift a periodic range by a period. The basis
  // is copied as well, so the two surfaces can be changed independently.
  Handle(Geom_RectangularTrimmedSurface) aCopy = new Geom_RectangularTrimmedSurface();
  aCopy->myBasis      = Handle(Geom_Surface)::DownCast(myBasis->Copy());
  aCopy->myU1         = myU1;
  aCopy->myU2         = myU2;
  aCopy->myV1         = myV1;
  aCopy->myV2         = myV2;
  aCopy->myIsUTrimmed = myIsUTrimmed;
  aCopy->myIsVTrimmed = myIsVTrimmed;
  return aCopy;
}
