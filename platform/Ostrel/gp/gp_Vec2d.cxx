/*
 * Measures the signed angle between plane vectors, builds the angular comparisons on it, and
 * reflects a vector about a direction. The comparisons pass through Angle, which reduces both
 * vectors to unit length first and so is where a null vector raises. IsEqual settles the short
 * vectors before it gets that far.
 */
#include <gp_Vec2d.hxx>

#include <gp_Ax2d.hxx>
#include <gp_VectorWithNullMagnitude.hxx>

namespace
{
gp_XY unitForAngle(const gp_XY& theV)
{
  const Standard_Real aM = theV.Modulus();
  if (aM <= gp::Resolution())
    gp_VectorWithNullMagnitude::Raise(" ");
  return theV.Divided(aM);
}
} // namespace

Standard_Boolean gp_Vec2d::IsEqual(const gp_Vec2d& theOther, const Standard_Real theLinearTolerance,
                                   const Standard_Real theAngularTolerance) const
{
  const Standard_Real aM1 = Magnitude();
  const Standard_Real aM2 = theOther.Magnitude();
  if (std::fabs(aM1 - aM2) > theLinearTolerance)
    return Standard_False;
  // Directions of two near-null vectors carry no meaning, so they are not compared.
  if (aM1 <= theLinearTolerance && aM2 <= theLinearTolerance)
    return Standard_True;
  // Reached when just one vector is null and the linear tolerance is tiny; Angle would raise here.
  if (aM1 <= gp::Resolution() || aM2 <= gp::Resolution())
    return Standard_False;
  return std::fabs(Angle(theOther)) <= theAngularTolerance;
}

Standard_Boolean gp_Vec2d::IsNormal(const gp_Vec2d& theOther, const Standard_Real theAngularTolerance) const
{
  return std::fabs(M_PI / 2.0 - std::fabs(Angle(theOther))) <= theAngularTolerance;
}

Standard_Boolean gp_Vec2d::IsOpposite(const gp_Vec2d& theOther, const Standard_Real theAngularTolerance) const
{
  // Angle never exceeds pi in magnitude, so the difference needs no absolute value.
  return M_PI - std::fabs(Angle(theOther)) <= theAngularTolerance;
}

Standard_Boolean gp_Vec2d::IsParallel(const gp_Vec2d& theOther, const Standard_Real theAngularTolerance) const
{
  const Standard_Real anAngle = std::fabs(Angle(theOther));
  return anAngle <= theAngularTolerance || M_PI - anAngle <= theAngularTolerance;
}

Standard_Real gp_Vec2d::Angle(const gp_Vec2d& theOther) const
{
  const gp_XY         aA = unitForAngle(coord);
  const gp_XY         aB = unitForAngle(theOther.coord);
  const Standard_Real anAngle = std::atan2(aA.Crossed(aB), aA.Dot(aB));
  // atan2 can return -pi for opposite vectors when the cross product is a negative zero; folding
  // it onto pi keeps the range half-open.
  return anAngle <= -M_PI ? M_PI : anAngle;
}

void gp_Vec2d::Mirror(const gp_Vec2d& theV)
{
  const gp_XY aD = theV.coord.Normalized();
  // The reflection is 2 (d . v) d - v with d of unit length: (3, 4) about (1, 0) gives (6, 0) -
  // (3, 4) = (3, -4).
  coord          = aD.Multiplied(2.0 * aD.Dot(coord)).Subtracted(coord);
}

void gp_Vec2d::Mirror(const gp_Ax2d& theA)
{
  const gp_XY& aD = theA.Direction().XY();
  coord           = aD.Multiplied(2.0 * aD.Dot(coord)).Subtracted(coord);
}
