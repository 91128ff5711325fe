/*
 * Computes the corrections that bring S into contact with T and stores them as pinpoint
 * constraints, lowest order first. The constructors that take derivatives keep those of S in
 * surfaceD1 and pass the rest to compute, with null for what was not given. There a direction w is
 * chosen, and every correction is a multiple of it, sized so that its component along n_T closes
 * the gap. Each order uses the results of the one before, so the sequence of calls is fixed.
 */
#include <Plate_GtoCConstraint.hxx>

#include <Plate_ContactGeometry.hxx>
#include <Standard_OutOfRange.hxx>

#include <cmath>

Plate_GtoCConstraint::Plate_GtoCConstraint(const Plate_GtoCConstraint& theOther)
    : surfaceD1(theOther.surfaceD1), point(theOther.point), nbPinpoints(theOther.nbPinpoints)
{
  for (Standard_Integer i = 0; i < nbPinpoints; ++i)
    pinpointSlots[i] = theOther.pinpointSlots[i];
}

Plate_GtoCConstraint& Plate_GtoCConstraint::operator=(const Plate_GtoCConstraint& theOther)
{
  if (this == &theOther)
    return *this;
  surfaceD1   = theOther.surfaceD1;
  point       = theOther.point;
  nbPinpoints = theOther.nbPinpoints;
  // The count has already been replaced, so the test uses the new one. Assigning a constraint of 2
  // pinpoints over one of 9 resets slots 2 to 8 instead of leaving the old values there.
  for (Standard_Integer i = 0; i < 9; ++i)
    pinpointSlots[i] = i < nbPinpoints ? theOther.pinpointSlots[i] : Plate_PinpointConstraint();
  return *this;
}

Plate_GtoCConstraint::Plate_GtoCConstraint(const gp_XY& thePoint, const Plate_D1& theD1S,
                                           const Plate_D1& theD1T)
    : surfaceD1(theD1S), point(thePoint), nbPinpoints(0)
{
  compute(theD1T, nullptr, nullptr, nullptr, nullptr, nullptr);
}

Plate_GtoCConstraint::Plate_GtoCConstraint(const gp_XY& thePoint, const Plate_D1& theD1S,
                                           const Plate_D1& theD1T, const gp_XYZ& theNP)
    : surfaceD1(theD1S), point(thePoint), nbPinpoints(0)
{
  compute(theD1T, &theNP, nullptr, nullptr, nullptr, nullptr);
}

Plate_GtoCConstraint::Plate_GtoCConstraint(const gp_XY& thePoint, const Plate_D1& theD1S,
                                           const Plate_D1& theD1T, const Plate_D2& theD2S,
                                           const Plate_D2& theD2T)
    : surfaceD1(theD1S), point(thePoint), nbPinpoints(0)
{
  compute(theD1T, nullptr, &theD2S, &theD2T, nullptr, nullptr);
}

Plate_GtoCConstraint::Plate_GtoCConstraint(const gp_XY& thePoint, const Plate_D1& theD1S,
                                           const Plate_D1& theD1T, const Plate_D2& theD2S,
                                           const Plate_D2& theD2T, const gp_XYZ& theNP)
    : surfaceD1(theD1S), point(thePoint), nbPinpoints(0)
{
  compute(theD1T, &theNP, &theD2S, &theD2T, nullptr, nullptr);
}

Plate_GtoCConstraint::Plate_GtoCConstraint(const gp_XY& thePoint, const Plate_D1& theD1S,
                                           const Plate_D1& theD1T, const Plate_D2& theD2S,
                                           const Plate_D2& theD2T, const Plate_D3& theD3S,
                                           const Plate_D3& theD3T)
    : surfaceD1(theD1S), point(thePoint), nbPinpoints(0)
{
  compute(theD1T, nullptr, &theD2S, &theD2T, &theD3S, &theD3T);
}

Plate_GtoCConstraint::Plate_GtoCConstraint(const gp_XY& thePoint, const Plate_D1& theD1S,
                                           const Plate_D1& theD1T, const Plate_D2& theD2S,
                                           const Plate_D2& theD2T, const Plate_D3& theD3S,
                                           const Plate_D3& theD3T, const gp_XYZ& theNP)
    : surfaceD1(theD1S), point(thePoint), nbPinpoints(0)
{
  compute(theD1T, &theNP, &theD2S, &theD2T, &theD3S, &theD3T);
}

const Plate_PinpointConstraint& Plate_GtoCConstraint::PinpointAt(const Standard_Integer theIndex) const
{
  if (theIndex < 0 || theIndex >= nbPinpoints)
    Standard_OutOfRange::Raise("");
  return pinpointSlots[theIndex];
}

void Plate_GtoCConstraint::compute(const Plate_D1& theD1T, const gp_XYZ* theNP, const Plate_D2* theD2S,
                                   const Plate_D2* theD2T, const Plate_D3* theD3S, const Plate_D3* theD3T)
{
  typedef Plate_ContactGeometry Tool;
  gp_XYZ aNT, aW;
  if (!Tool::UnitCross(theD1T.Du, theD1T.Dv, aNT) || !Tool::UnitCross(surfaceD1.Du, surfaceD1.Dv, aW))
    return;
  if (theNP != nullptr)
  {
    // A normal too short to give a direction leaves w the normal of S.
    const Standard_Real aModP = theNP->Modulus();
    if (aModP > Tool::THE_LENGTH_TOL)
    {
      const gp_XYZ aNP = *theNP / aModP;
      // Taking off the part along n_P keeps the corrections perpendicular to it. With w = (0, 0,
      // 1) and n_P = (0, 2, 2), w becomes (0, -0.5, 0.5), which is shorter than 1 and must be
      // normalised again below.
      aW               = aW - aNP * aNP.Dot(aW);
      const Standard_Real aModW = aW.Modulus();
      // The normal of S is parallel to n_P, so no direction is left to correct along and the count
      // stays 0.
      if (aModW < Tool::THE_LENGTH_TOL)
        return;
      aW /= aModW;
    }
  }
  const Standard_Real aK = aNT.Dot(aW);
  // This bounds the factor q to 100 in size. The test is on the absolute value, so normals on
  // opposite sides are accepted and give a negative q.
  if (std::fabs(aK) < Tool::THE_COSINE_TOL)
    return;
  const Standard_Real aQ = 1.0 / aK;
  Tool                aGeom;
  aGeom.FirstOrder(surfaceD1, aNT, aW, aQ);
  aGeom.PutFirstOrder(point, pinpointSlots);
  // The count moves up only after a group of slots is filled, so the returns below keep the lower
  // orders.
  nbPinpoints = 2;
  // The null test must come first: it guards the dereference of theD2T, which the constructors
  // supply together with theD2S.
  if (theD2S == nullptr || !aGeom.SecondOrder(surfaceD1, theD1T, *theD2T))
    return;
  const Plate_D2 aV = aGeom.SecondOrderCorrections(*theD2S, aNT, aW, aQ);
  Tool::PutSecondOrder(point, aV, pinpointSlots + 2);
  nbPinpoints = 5;
  if (theD3S == nullptr)
    return;
  // S_uu + V_uu and its companions are the second derivatives after correction, which the
  // third-order terms depend on.
  aGeom.ThirdOrder(Plate_D2(theD2S->Duu + aV.Duu, theD2S->Duv + aV.Duv, theD2S->Dvv + aV.Dvv), *theD2T, *theD3T);
  // Since q (n_T . w) = 1, the correction has exactly the missing normal component. A gap of 2
  // along n_T with n_T . w = 0.5 gives q = 2 and a step of 4 along w, whose part along n_T is 2.
  pinpointSlots[5] = Plate_PinpointConstraint(point, aW * (aNT.Dot(aGeom.Ruuu - theD3S->Duuu) * aQ), 3, 0);
  pinpointSlots[6] = Plate_PinpointConstraint(point, aW * (aNT.Dot(aGeom.Ruuv - theD3S->Duuv) * aQ), 2, 1);
  pinpointSlots[7] = Plate_PinpointConstraint(point, aW * (aNT.Dot(aGeom.Ruvv - theD3S->Duvv) * aQ), 1, 2);
  pinpointSlots[8] = Plate_PinpointConstraint(point, aW * (aNT.Dot(aGeom.Rvvv - theD3S->Dvvv) * aQ), 0, 3);
  nbPinpoints      = 9;
}
