/*
 * Compares, measures and moves vectors of space. The angle tests all go through Angle, which
 * scales both vectors to unit length first and raises for a null one; IsEqual screens out such
 * magnitudes beforehand. Mirrors and rotations use directions only, since a vector has no
 * position.
 */
#include <gp_Vec.hxx>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_VectorWithNullMagnitude.hxx>

namespace
{
// The unit vector of theV; a null vector raises gp_VectorWithNullMagnitude.
gp_XYZ unitForAngle(const gp_XYZ& theV)
{
  const Standard_Real aM = theV.Modulus();
  if (aM <= gp::Resolution())
    gp_VectorWithNullMagnitude::Raise(" ");
  return theV.Divided(aM);
}

// The unsigned angle between two unit vectors, in [0, pi].
Standard_Real unitAngle(const gp_XYZ& theA, const gp_XYZ& theB, gp_XYZ& theCross)
{
  theCross = theA.Crossed(theB);
  // Unlike an arc cosine of the dot product, this stays accurate near 0 and pi and needs no
  // clamping when rounding pushes the dot product past 1.
  return std::atan2(theCross.Modulus(), theA.Dot(theB));
}
} // namespace

Standard_Boolean gp_Vec::IsEqual(const gp_Vec& theOther, const Standard_Real theLinearTolerance,
                                 const Standard_Real theAngularTolerance) const
{
  const Standard_Real aM1 = Magnitude();
  const Standard_Real aM2 = theOther.Magnitude();
  if (std::fabs(aM1 - aM2) > theLinearTolerance)
    return Standard_False;
  if (aM1 <= theLinearTolerance && aM2 <= theLinearTolerance)
    return Standard_True;
  // Angle would raise for such a magnitude, so the answer is false instead.
  if (aM1 <= gp::Resolution() || aM2 <= gp::Resolution())
    return Standard_False;
  return Angle(theOther) <= theAngularTolerance;
}

Standard_Boolean gp_Vec::IsNormal(const gp_Vec& theOther, const Standard_Real theAngularTolerance) const
{
  return std::fabs(M_PI / 2.0 - Angle(theOther)) <= theAngularTolerance;
}

Standard_Boolean gp_Vec::IsOpposite(const gp_Vec& theOther, const Standard_Real theAngularTolerance) const
{
  return M_PI - Angle(theOther) <= theAngularTolerance;
}

Standard_Boolean gp_Vec::IsParallel(const gp_Vec& theOther, const Standard_Real theAngularTolerance) const
{
  const Standard_Real anAngle = Angle(theOther);
  return anAngle <= theAngularTolerance || M_PI - anAngle <= theAngularTolerance;
}

Standard_Real gp_Vec::Angle(const gp_Vec& theOther) const
{
  gp_XYZ aCross;
  return unitAngle(unitForAngle(coord), unitForAngle(theOther.coord), aCross);
}

Standard_Real gp_Vec::AngleWithRef(const gp_Vec& theOther, const gp_Vec& theRef) const
{
  gp_XYZ        aCross;
  Standard_Real anAngle = unitAngle(unitForAngle(coord), unitForAngle(theOther.coord), aCross);
  // A zero product, as when theRef lies in the plane of the two vectors, keeps the angle positive.
  if (aCross.Dot(theRef.coord) < 0.0)
    anAngle = -anAngle;
  // For nearly opposite vectors the angle can round to pi and then be negated; folding -pi onto pi
  // keeps the range half-open.
  return anAngle <= -M_PI ? M_PI : anAngle;
}

void gp_Vec::Mirror(const gp_Vec& theV)
{
  const gp_XYZ aD = theV.coord.Normalized();
  // Twice the projection on the axis minus the vector: (1, 2, 0) about the X direction gives (2,
  // 0, 0) - (1, 2, 0) = (1, -2, 0).
  coord           = aD.Multiplied(2.0 * aD.Dot(coord)).Subtracted(coord);
}

void gp_Vec::Mirror(const gp_Ax1& theA1)
{
  const gp_XYZ& aD = theA1.Direction().XYZ();
  coord            = aD.Multiplied(2.0 * aD.Dot(coord)).Subtracted(coord);
}

void gp_Vec::Mirror(const gp_Ax2& theA2)
{
  const gp_XYZ& aN = theA2.Direction().XYZ();
  // Removing the normal component twice reverses it: with N = (0, 0, 1), (1, 2, 3) becomes (1, 2,
  // -3).
  coord.Subtract(aN.Multiplied(2.0 * aN.Dot(coord)));
}

void gp_Vec::Rotate(const gp_Ax1& theA1, const Standard_Real theAngle)
{
  gp_Mat aR;
  aR.SetRotation(theA1.Direction().XYZ(), theAngle);
  coord = aR.Multiplied(coord);
}
