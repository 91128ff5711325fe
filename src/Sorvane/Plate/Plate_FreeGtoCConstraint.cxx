/*
 * Turns the derivatives of S and T at one point into pinpoint and scalar constraints on F. The
 * constructors all lead to compute, where null pointers mark the orders not given and so decide
 * where it stops. At a load other than 1 contactRotation first turns the target; a
 * Plate_ContactGeometry then carries the corrections from one order to the next, so its calls must
 * keep that sequence. Each count is set once its slots are filled, so an early return leaves a
 * shorter but readable constraint.
 */
#include <Plate_FreeGtoCConstraint.hxx>

#include <Plate_ContactGeometry.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include <cmath>

namespace
{
// The contact rotation: turns the target normal theNT (unit), by the
// fraction 1 - theLoad of its angle to theN0 (unit), towards theN0.  False
// when the prescribed side makes the normals nearly opposite; theTrsf is
// the identity when they already agree.
Standard_Boolean contactRotation(const gp_XYZ& theN0, const gp_XYZ& theNT, const Standard_Real theLoad,
                                 const Standard_Integer theOrientation, gp_Trsf& theTrsf)
{
  gp_XYZ aN1 = theNT;
  // A positive orientation keeps the normal as given and a negative one reverses it; only 0 lets
  // the sign of the cosine choose the side.
  if (theOrientation < 0)
    aN1.Reverse();
  Standard_Real aC = theN0.Dot(aN1);
  if (theOrientation == 0 && aC < 0.0)
  {
    // The cosine changes sign with the normal, so aC and aN1 still agree when the angle is taken
    // below.
    aC = -aC;
    aN1.Reverse();
  }
  const gp_XYZ        anAxis = theN0.Crossed(aN1);
  const Standard_Real aS     = anAxis.Modulus();
  // The angle is close to 180 degrees here and the cross product gives no reliable axis. With
  // orientation 0 the cosine is no longer negative, so this exit is not taken.
  if (aS < Plate_ContactGeometry::THE_COSINE_TOL && aC < 0.0)
    return Standard_False;
  // gp_Dir raises on a null vector, so parallel normals must leave before the axis is built.
  if (aS <= gp::Resolution())
    return Standard_True;
  // About N0 x N1 a positive angle leads away from N0, hence the factor theLoad - 1. For normals
  // 60 degrees apart and a load of 0.25 the turn is -45 degrees, which leaves 15 between them. It
  // also suits an unreversed theNT, since opposite vectors turn together.
  theTrsf.SetRotation(gp_Ax1(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(anAxis)), std::atan2(aS, aC) * (theLoad - 1.0));
  return Standard_True;
}
} // namespace

Plate_FreeGtoCConstraint::Plate_FreeGtoCConstraint(const gp_XY& thePoint, const Plate_D1& theD1S,
                                                   const Plate_D1& theD1T, const Standard_Real theLoad,
                                                   const Standard_Integer theOrientation)
    : point(thePoint), nbPinpoints(0), nbScalar(0)
{
  compute(theD1S, theD1T, nullptr, nullptr, nullptr, nullptr, theLoad, theOrientation);
}

Plate_FreeGtoCConstraint::Plate_FreeGtoCConstraint(const gp_XY& thePoint, const Plate_D1& theD1S,
                                                   const Plate_D1& theD1T, const Plate_D2& theD2S,
                                                   const Plate_D2& theD2T, const Standard_Real theLoad,
                                                   const Standard_Integer theOrientation)
    : point(thePoint), nbPinpoints(0), nbScalar(0)
{
  compute(theD1S, theD1T, &theD2S, &theD2T, nullptr, nullptr, theLoad, theOrientation);
}

Plate_FreeGtoCConstraint::Plate_FreeGtoCConstraint(const gp_XY& thePoint, const Plate_D1& theD1S,
                                                   const Plate_D1& theD1T, const Plate_D2& theD2S,
                                                   const Plate_D2& theD2T, const Plate_D3& theD3S,
                                                   const Plate_D3& theD3T, const Standard_Real theLoad,
                                                   const Standard_Integer theOrientation)
    : point(thePoint), nbPinpoints(0), nbScalar(0)
{
  compute(theD1S, theD1T, &theD2S, &theD2T, &theD3S, &theD3T, theLoad, theOrientation);
}

const Plate_PinpointConstraint& Plate_FreeGtoCConstraint::PinpointAt(const Standard_Integer theIndex) const
{
  if (theIndex < 0 || theIndex >= nbPinpoints)
    Standard_OutOfRange::Raise("");
  return pinpointSlots[theIndex];
}

const Plate_LinearScalarConstraint& Plate_FreeGtoCConstraint::ScalarConstraintAt(
  const Standard_Integer theIndex) const
{
  if (theIndex < 0 || theIndex >= nbScalar)
    Standard_OutOfRange::Raise("");
  return scalarSlots[theIndex];
}

// Asks n_T . F_u = -n_T . S_u, and likewise for v, which makes the deformed first derivatives
// perpendicular to n_T. It divides by no cosine, so compute can fall back on it when n_T and N0
// are nearly perpendicular. The load acts here only through the turned normal.
void Plate_FreeGtoCConstraint::firstOrderPair(const Plate_D1& theD1S, const gp_XYZ& theNT)
{
  scalarSlots[0] = Plate_LinearScalarConstraint(Plate_PinpointConstraint(point, -theD1S.Du, 1, 0), theNT);
  scalarSlots[1] = Plate_LinearScalarConstraint(Plate_PinpointConstraint(point, -theD1S.Dv, 0, 1), theNT);
  nbScalar       = 2;
}

void Plate_FreeGtoCConstraint::compute(const Plate_D1& theD1S, const Plate_D1& theD1T, const Plate_D2* theD2S,
                                       const Plate_D2* theD2T, const Plate_D3* theD3S, const Plate_D3* theD3T,
                                       const Standard_Real theLoad, const Standard_Integer theOrientation)
{
  typedef Plate_ContactGeometry Tool;
  // Private copies of the target records: the rotation turns them.
  Plate_D1 aT1(theD1T);
  // Zero records fill in for absent orders: they are rotated with the rest, but compute returns
  // before using them.
  Plate_D2 aT2(theD2T != nullptr ? *theD2T : Plate_D2(gp_XYZ(), gp_XYZ(), gp_XYZ()));
  Plate_D3 aT3(theD3T != nullptr ? *theD3T : Plate_D3(gp_XYZ(), gp_XYZ(), gp_XYZ(), gp_XYZ()));

  gp_XYZ aNT;
  if (!Tool::UnitCross(aT1.Du, aT1.Dv, aNT))
    return;
  const Standard_Boolean isFullLoad = theLoad == 1.0;
  gp_XYZ                 aN0;
  const Standard_Boolean hasN0 = Tool::UnitCross(theD1S.Du, theD1S.Dv, aN0);
  if (!hasN0)
  {
    // The first-order pair needs no normal of S; the rotation does.
    if (isFullLoad)
      firstOrderPair(theD1S, aNT);
    return;
  }
  if (!isFullLoad)
  {
    gp_Trsf aRot;
    if (!contactRotation(aN0, aNT, theLoad, theOrientation, aRot))
      return;
    // The normal must take the same turn as the derivatives, or it would no longer be
    // perpendicular to T_u and T_v.
    aRot.Transforms(aNT);
    for (gp_XYZ* aV : {&aT1.Du, &aT1.Dv, &aT2.Duu, &aT2.Duv, &aT2.Dvv, &aT3.Duuu, &aT3.Duuv, &aT3.Duvv, &aT3.Dvvv})
      aRot.Transforms(*aV);
  }
  if (theD2S == nullptr)
  {
    firstOrderPair(theD1S, aNT);
    return;
  }
  const Standard_Real aK = aNT.Dot(aN0);
  if (std::fabs(aK) < Tool::THE_COSINE_TOL)
  {
    firstOrderPair(theD1S, aNT);
    return;
  }
  const Standard_Real aQ = 1.0 / aK;
  Tool                aGeom;
  aGeom.FirstOrder(theD1S, aNT, aN0, aQ);
  aGeom.PutFirstOrder(point, pinpointSlots);
  nbPinpoints = 2;
  if (!aGeom.SecondOrder(theD1S, aT1, aT2))
    return;
  const Plate_D2& aS2 = *theD2S;
  if (theD3S == nullptr)
  {
    // The row keeps only the part of the vector along n_T. If R_uu and S_uu have normal components
    // 5 and 3, a load of 0.5 asks for F_uu . n_T = 1.
    scalarSlots[0] = Plate_LinearScalarConstraint(Plate_PinpointConstraint(point, (aGeom.Ruu - aS2.Duu) * theLoad, 2, 0), aNT);
    scalarSlots[1] = Plate_LinearScalarConstraint(Plate_PinpointConstraint(point, (aGeom.Ruv - aS2.Duv) * theLoad, 1, 1), aNT);
    scalarSlots[2] = Plate_LinearScalarConstraint(Plate_PinpointConstraint(point, (aGeom.Rvv - aS2.Dvv) * theLoad, 0, 2), aNT);
    nbScalar       = 3;
    return;
  }
  const Plate_D2 aV = aGeom.SecondOrderCorrections(aS2, aNT, aN0, aQ);
  Tool::PutSecondOrder(point, aV, pinpointSlots + 2);
  nbPinpoints = 5;
  // The third order builds on the second derivatives S will have once corrected, not on those it
  // has now.
  aGeom.ThirdOrder(Plate_D2(aS2.Duu + aV.Duu, aS2.Duv + aV.Duv, aS2.Dvv + aV.Dvv), aT2, aT3);
  const Plate_D3& aS3 = *theD3S;
  scalarSlots[0] = Plate_LinearScalarConstraint(Plate_PinpointConstraint(point, (aGeom.Ruuu - aS3.Duuu) * theLoad, 3, 0), aNT);
  scalarSlots[1] = Plate_LinearScalarConstraint(Plate_PinpointConstraint(point, (aGeom.Ruuv - aS3.Duuv) * theLoad, 2, 1), aNT);
  scalarSlots[2] = Plate_LinearScalarConstraint(Plate_PinpointConstraint(point, (aGeom.Ruvv - aS3.Duvv) * theLoad, 1, 2), aNT);
  scalarSlots[3] = Plate_LinearScalarConstraint(Plate_PinpointConstraint(point, (aGeom.Rvvv - aS3.Dvvv) * theLoad, 0, 3), aNT);
  nbScalar       = 4;
}
