/*
 * Evaluates a surface made by turning a meridian curve about an axis: U is the angle and V the
 * meridian's own parameter. Points and derivatives share one path: the meridian is evaluated at V,
 * points are taken relative to the axis location, and turned() rotates the result or
 * differentiates it in U. U queries use the stored angular bounds, while V queries go to the
 * meridian, which must have been loaded. Trimming works on a copy, changing the angles for U and
 * the meridian for V.
 */
#include <Adaptor3d_SurfaceOfRevolution.hxx>

#include <Adaptor3d_HSurfaceOfRevolution.hxx>
#include <Precision.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// A full revolution in radians: the default U range, the reference for closedness, and the period.
constexpr Standard_Real THE_TURN = 2.0 * M_PI;
}

// The angular bounds are complete from the start, but the meridian is still null and has to come
// through Load before any evaluation.
Adaptor3d_SurfaceOfRevolution::Adaptor3d_SurfaceOfRevolution() : myUFirst(0.0), myULast(THE_TURN) {}

Adaptor3d_SurfaceOfRevolution::Adaptor3d_SurfaceOfRevolution(const Handle(Adaptor3d_HCurve)& theBasis,
                                                             const gp_Ax1&                   theAxis)
    : myBasis(theBasis), myAxis(theAxis), myUFirst(0.0), myULast(THE_TURN)
{
}

// The angular bounds are kept, so loading another meridian into a trimmed adaptor does not restore
// the full turn.
void Adaptor3d_SurfaceOfRevolution::Load(const Handle(Adaptor3d_HCurve)& theBasis)
{
  myBasis = theBasis;
}

void Adaptor3d_SurfaceOfRevolution::Load(const gp_Ax1& theAxis)
{
  myAxis = theAxis;
}

void Adaptor3d_SurfaceOfRevolution::check() const
{
  if (myBasis.IsNull())
    Standard_NullObject::Raise("Adaptor3d_SurfaceOfRevolution: no meridian");
}

// Gives the derivative of order theNu in U of the vector theW rotated about the axis direction;
// order 0 is the rotation itself. The angle comes as cosine and sine, so that D1 to D3 compute
// them once for several calls. The map is linear in theW, so V derivatives of the meridian can be
// passed in directly. With axis Z, theW = (2, 0, 5) and U = pi/2, order 0 gives (0, 2, 5) and
// order 1 gives (-2, 0, 0).
gp_XYZ Adaptor3d_SurfaceOfRevolution::turned(const Standard_Real theCos, const Standard_Real theSin,
                                             const Standard_Integer theNu, const gp_XYZ& theW) const
{
  const gp_XYZ  aD     = myAxis.Direction().XYZ();
  // The part along the axis, which the rotation leaves alone. The projection is valid because the
  // direction has unit length.
  const gp_XYZ  anAxal = aD * theW.Dot(aD);
  const gp_XYZ  aWp    = theW - anAxal;
  // The perpendicular part turned by a quarter in the right-hand sense about the axis; it has the
  // same length as aWp, so the two span the circle being travelled.
  const gp_XYZ  aWq    = aD.Crossed(aWp);
  // Each derivative turns a quarter further: the cosine and sine of
  // U + n pi / 2 are those of U exchanged and signed.
  Standard_Real c = theCos, s = theSin;
  // The remainder is enough because the pattern repeats after four derivatives: order 5 is handled
  // as order 1. theNu must not be negative, which DN ensures and the other callers meet with
  // constants from 0 to 3.
  switch (theNu % 4)
  {
    case 1: c = -theSin, s = theCos; break;
    case 2: c = -theCos, s = -theSin; break;
    case 3: c = theSin, s = -theCos; break;
    default: break;
  }
  const gp_XYZ aRound = aWp * c + aWq * s;
  // The axial part does not depend on U and vanishes on differentiation. The test is on theNu
  // itself and not on the remainder, since order 4 has the cosine and sine of order 0 but no axial
  // part.
  return theNu == 0 ? anAxal + aRound : aRound;
}

Standard_Real Adaptor3d_SurfaceOfRevolution::FirstUParameter() const
{
  return myUFirst;
}

Standard_Real Adaptor3d_SurfaceOfRevolution::LastUParameter() const
{
  return myULast;
}

Standard_Real Adaptor3d_SurfaceOfRevolution::FirstVParameter() const
{
  check();
  return myBasis->FirstParameter();
}

Standard_Real Adaptor3d_SurfaceOfRevolution::LastVParameter() const
{
  check();
  return myBasis->LastParameter();
}

// Rotation is smooth in the angle whatever the meridian is, hence also a single U interval for any
// requested continuity.
GeomAbs_Shape Adaptor3d_SurfaceOfRevolution::UContinuity() const
{
  return GeomAbs_CN;
}

GeomAbs_Shape Adaptor3d_SurfaceOfRevolution::VContinuity() const
{
  check();
  return myBasis->Continuity();
}

Standard_Integer Adaptor3d_SurfaceOfRevolution::NbUIntervals(const GeomAbs_Shape) const
{
  return 1;
}

Standard_Integer Adaptor3d_SurfaceOfRevolution::NbVIntervals(const GeomAbs_Shape S) const
{
  check();
  return myBasis->NbIntervals(S);
}

void Adaptor3d_SurfaceOfRevolution::UIntervals(TColStd_Array1OfReal& T, const GeomAbs_Shape) const
{
  // Both bounds need a place, so a shorter array is refused before anything is written.
  if (T.Length() < 2)
    Standard_OutOfRange::Raise("Adaptor3d_SurfaceOfRevolution::UIntervals: array too short");
  T(T.Lower())     = myUFirst;
  T(T.Lower() + 1) = myULast;
}

void Adaptor3d_SurfaceOfRevolution::VIntervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  check();
  myBasis->Intervals(T, S);
}

Handle(Adaptor3d_HSurface) Adaptor3d_SurfaceOfRevolution::UTrim(const Standard_Real First, const Standard_Real Last,
                                                                 const Standard_Real) const
{
  // The meridian is shared with the copy. The angles are stored as given and not reduced to [0, 2
  // pi], so [1, 1 + 2 pi] keeps its own origin.
  Adaptor3d_SurfaceOfRevolution aS(*this);
  aS.myUFirst = First;
  aS.myULast  = Last;
  return new Adaptor3d_HSurfaceOfRevolution(aS);
}

Handle(Adaptor3d_HSurface) Adaptor3d_SurfaceOfRevolution::VTrim(const Standard_Real First, const Standard_Real Last,
                                                                 const Standard_Real Tol) const
{
  check();
  Adaptor3d_SurfaceOfRevolution aS(*this);
  // The axis and the angular bounds stay those of this adaptor; only the meridian is replaced, by
  // its trimmed form.
  aS.myBasis = myBasis->Trim(First, Last, Tol);
  return new Adaptor3d_HSurfaceOfRevolution(aS);
}

Standard_Boolean Adaptor3d_SurfaceOfRevolution::IsUClosed() const
{
  // Depends on the width of the range and not on where it starts: [1, 1 + 2 pi] is closed, [0, pi]
  // is not. The tolerance absorbs rounding in the subtraction.
  return std::abs(myULast - myUFirst - THE_TURN) <= Precision::PConfusion();
}

Standard_Boolean Adaptor3d_SurfaceOfRevolution::IsVClosed() const
{
  check();
  return myBasis->IsClosed();
}

Standard_Boolean Adaptor3d_SurfaceOfRevolution::IsUPeriodic() const
{
  return IsUClosed();
}

// A range trimmed below a full turn loses its period, so callers ask IsUPeriodic first or expect
// the exception.
Standard_Real Adaptor3d_SurfaceOfRevolution::UPeriod() const
{
  if (!IsUPeriodic())
    Standard_NoSuchObject::Raise("Adaptor3d_SurfaceOfRevolution::UPeriod: not periodic");
  return THE_TURN;
}

Standard_Boolean Adaptor3d_SurfaceOfRevolution::IsVPeriodic() const
{
  check();
  return myBasis->IsPeriodic();
}

Standard_Real Adaptor3d_SurfaceOfRevolution::VPeriod() const
{
  check();
  return myBasis->Period();
}

gp_Pnt Adaptor3d_SurfaceOfRevolution::Value(const Standard_Real U, const Standard_Real V) const
{
  gp_Pnt aP;
  D0(U, V, aP);
  return aP;
}

void Adaptor3d_SurfaceOfRevolution::D0(const Standard_Real U, const Standard_Real V, gp_Pnt& P) const
{
  check();
  const gp_XYZ        anO = myAxis.Location().XYZ();
  const Standard_Real c = std::cos(U), s = std::sin(U);
  // The axis location is subtracted before the rotation and added back after it, because turned()
  // rotates about a line through the origin.
  P.SetXYZ(anO + turned(c, s, 0, myBasis->Value(V).XYZ() - anO));
}

void Adaptor3d_SurfaceOfRevolution::D1(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U,
                                       gp_Vec& D1V) const
{
  check();
  gp_Pnt aC;
  gp_Vec aC1;
  myBasis->D1(V, aC, aC1);
  // Only the meridian point is made relative to the axis location; its derivatives are vectors,
  // which a shift of origin does not change.
  const gp_XYZ anO = myAxis.Location().XYZ(), aW = aC.XYZ() - anO;
  const Standard_Real c = std::cos(U), s = std::sin(U);
  P.SetXYZ(anO + turned(c, s, 0, aW));
  // Differentiating in U uses the relative point, so the result is zero where the meridian meets
  // the axis.
  D1U.SetXYZ(turned(c, s, 1, aW));
  D1V.SetXYZ(turned(c, s, 0, aC1.XYZ()));
}

void Adaptor3d_SurfaceOfRevolution::D2(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U,
                                       gp_Vec& D1V, gp_Vec& D2U, gp_Vec& D2V, gp_Vec& D2UV) const
{
  check();
  gp_Pnt aC;
  gp_Vec aC1, aC2;
  myBasis->D2(V, aC, aC1, aC2);
  const gp_XYZ anO = myAxis.Location().XYZ(), aW = aC.XYZ() - anO;
  const Standard_Real c = std::cos(U), s = std::sin(U);
  P.SetXYZ(anO + turned(c, s, 0, aW));
  D1U.SetXYZ(turned(c, s, 1, aW));
  D1V.SetXYZ(turned(c, s, 0, aC1.XYZ()));
  D2U.SetXYZ(turned(c, s, 2, aW));
  D2V.SetXYZ(turned(c, s, 0, aC2.XYZ()));
  // Mixed derivatives combine both orders: the meridian's V derivative goes in as the vector, and
  // the U order is the third argument.
  D2UV.SetXYZ(turned(c, s, 1, aC1.XYZ()));
}

void Adaptor3d_SurfaceOfRevolution::D3(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U,
                                       gp_Vec& D1V, gp_Vec& D2U, gp_Vec& D2V, gp_Vec& D2UV, gp_Vec& D3U,
                                       gp_Vec& D3V, gp_Vec& D3UUV, gp_Vec& D3UVV) const
{
  check();
  gp_Pnt aC;
  gp_Vec aC1, aC2, aC3;
  myBasis->D3(V, aC, aC1, aC2, aC3);
  const gp_XYZ anO = myAxis.Location().XYZ(), aW = aC.XYZ() - anO;
  const Standard_Real c = std::cos(U), s = std::sin(U);
  P.SetXYZ(anO + turned(c, s, 0, aW));
  D1U.SetXYZ(turned(c, s, 1, aW));
  D1V.SetXYZ(turned(c, s, 0, aC1.XYZ()));
  D2U.SetXYZ(turned(c, s, 2, aW));
  D2V.SetXYZ(turned(c, s, 0, aC2.XYZ()));
  D2UV.SetXYZ(turned(c, s, 1, aC1.XYZ()));
  D3U.SetXYZ(turned(c, s, 3, aW));
  D3V.SetXYZ(turned(c, s, 0, aC3.XYZ()));
  // Two orders in U on the first V derivative; D3UVV below is one order in U on the second.
  D3UUV.SetXYZ(turned(c, s, 2, aC1.XYZ()));
  D3UVV.SetXYZ(turned(c, s, 1, aC2.XYZ()));
}

gp_Vec Adaptor3d_SurfaceOfRevolution::DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                                         const Standard_Integer Nv) const
{
  check();
  if (Nu < 0 || Nv < 0 || Nu + Nv < 1)
    Standard_RangeError::Raise("Adaptor3d_SurfaceOfRevolution::DN");
  // With no V derivative the vector is the point relative to the axis location; otherwise it is
  // the meridian's derivative, with no location to subtract.
  const gp_XYZ aW = Nv == 0 ? myBasis->Value(V).XYZ() - myAxis.Location().XYZ() : myBasis->DN(V, Nv).XYZ();
  return gp_Vec(turned(std::cos(U), std::sin(U), Nu, aW));
}

Standard_Real Adaptor3d_SurfaceOfRevolution::UResolution(const Standard_Real R3d) const
{
  check();
  // The largest distance of the meridian from the axis, sampled.
  Standard_Real aV1 = myBasis->FirstParameter(), aV2 = myBasis->LastParameter();
  // An unbounded meridian cannot be sampled to its end, so a finite parameter stands in for the
  // infinite bound.
  if (Precision::IsInfinite(aV1))
    aV1 = -100.0;
  if (Precision::IsInfinite(aV2))
    aV2 = 100.0;
  const gp_XYZ  anO = myAxis.Location().XYZ(), aD = myAxis.Direction().XYZ();
  Standard_Real aMax = 0.0;
  // Thirty-three evenly spaced parameters, both ends included.
  for (Standard_Integer i = 0; i <= 32; ++i)
  {
    const gp_XYZ aW = myBasis->Value(aV1 + (aV2 - aV1) * i / 32.0).XYZ() - anO;
    // Removing the axial component leaves the distance from the axis, which is the radius of the
    // circle this point describes.
    aMax            = std::max(aMax, (aW - aD * aW.Dot(aD)).Modulus());
  }
  // A step a on a circle of radius r spans a chord of 2 r sin(a / 2), and this solves for a. With
  // aMax = 10 and R3d = 1 the step is 2 asin(0.05), about 0.1. The test keeps the asin argument
  // below 1 and avoids dividing by zero for a meridian lying on the axis; in those cases even a
  // full turn moves no sampled point further than R3d.
  return aMax > R3d / 2.0 ? 2.0 * std::asin(R3d / (2.0 * aMax)) : THE_TURN;
}

Standard_Real Adaptor3d_SurfaceOfRevolution::VResolution(const Standard_Real R3d) const
{
  check();
  // Rotation preserves distances, so a step in V moves the surface point exactly as far as the
  // meridian point.
  return myBasis->Resolution(R3d);
}

gp_Ax1 Adaptor3d_SurfaceOfRevolution::AxeOfRevolution() const
{
  return myAxis;
}

// The stored handle is returned unchecked and is null while no meridian is loaded.
Handle(Adaptor3d_HCurve) Adaptor3d_SurfaceOfRevolution::BasisCurve() const
{
  return myBasis;
}
