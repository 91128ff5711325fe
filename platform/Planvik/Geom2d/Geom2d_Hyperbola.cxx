/*
 * Evaluates one branch of a hyperbola through ElCLib from the inherited frame and two radii. The
 * constructors and setters check that neither radius is negative, but impose no order between
 * them, so the radii can be set in either order. The foci and the eccentricity are derived from
 * Focal. The parameter has no natural bounds, so the range ends are the conventional infinite
 * values of Precision.
 */
#include <Geom2d_Hyperbola.hxx>

#include <ElCLib.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_RangeError.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom2d_Hyperbola, Geom2d_Conic)

namespace
{
void checkRadii(const Standard_Real theMajor, const Standard_Real theMinor)
{
  // The negated form rejects NaN along with negative values. Zero is allowed here, which is why
  // Eccentricity has to guard its own division.
  if (!(theMajor >= 0.0) || !(theMinor >= 0.0))
    Standard_ConstructionError::Raise("Geom2d_Hyperbola: negative radius");
}
} // namespace

Geom2d_Hyperbola::Geom2d_Hyperbola(const gp_Hypr2d& theH)
    : Geom2d_Conic(theH.Position()), myMajorRadius(theH.MajorRadius()), myMinorRadius(theH.MinorRadius())
{
  checkRadii(myMajorRadius, myMinorRadius);
}

Geom2d_Hyperbola::Geom2d_Hyperbola(const gp_Ax2d& theMajorAxis, const Standard_Real theMajorRadius,
                                   const Standard_Real theMinorRadius, const Standard_Boolean theSense)
    : Geom2d_Conic(gp_Ax22d(theMajorAxis, theSense)), myMajorRadius(theMajorRadius), myMinorRadius(theMinorRadius)
{
  checkRadii(theMajorRadius, theMinorRadius);
}

Geom2d_Hyperbola::Geom2d_Hyperbola(const gp_Ax22d& theA, const Standard_Real theMajorRadius,
                                   const Standard_Real theMinorRadius)
    : Geom2d_Conic(theA), myMajorRadius(theMajorRadius), myMinorRadius(theMinorRadius)
{
  checkRadii(theMajorRadius, theMinorRadius);
}

void Geom2d_Hyperbola::SetHypr2d(const gp_Hypr2d& theH)
{
  // Both radii are checked before the frame is replaced, so a failure cannot leave a new frame
  // with old radii.
  checkRadii(theH.MajorRadius(), theH.MinorRadius());
  myPos         = theH.Position();
  myMajorRadius = theH.MajorRadius();
  myMinorRadius = theH.MinorRadius();
}

void Geom2d_Hyperbola::SetMajorRadius(const Standard_Real theMajorRadius)
{
  // The other radius is passed only to reuse the check; it puts no limit on the new value.
  checkRadii(theMajorRadius, myMinorRadius);
  myMajorRadius = theMajorRadius;
}

void Geom2d_Hyperbola::SetMinorRadius(const Standard_Real theMinorRadius)
{
  checkRadii(myMajorRadius, theMinorRadius);
  myMinorRadius = theMinorRadius;
}

Standard_Real Geom2d_Hyperbola::Focal() const
{
  // A sum of squares here, unlike the difference used for an ellipse, so the root exists for
  // either order of radii. Radii 3 and 4 give 2 * 5 = 10.
  return 2.0 * std::sqrt(myMajorRadius * myMajorRadius + myMinorRadius * myMinorRadius);
}

gp_Pnt2d Geom2d_Hyperbola::Focus1() const
{
  // Distance from centre to focus: 5 for radii 3 and 4. That is beyond the vertex, which lies at 3
  // along X.
  const Standard_Real aC = 0.5 * Focal();
  return gp_Pnt2d(myPos.Location().XY() + myPos.XDirection().XY() * aC);
}

gp_Pnt2d Geom2d_Hyperbola::Focus2() const
{
  // Same distance as for Focus1, taken against X, so this focus lies on the side the curve does
  // not reach.
  const Standard_Real aC = 0.5 * Focal();
  return gp_Pnt2d(myPos.Location().XY() - myPos.XDirection().XY() * aC);
}

Standard_Real Geom2d_Hyperbola::Eccentricity() const
{
  // The ratio has no finite value for a zero major radius, so this raises where the ellipse
  // returns 0. Radii 3 and 4 give 5 / 3, above 1 as for any proper hyperbola.
  if (myMajorRadius <= 0.0)
    Standard_DomainError::Raise("Geom2d_Hyperbola::Eccentricity");
  return 0.5 * Focal() / myMajorRadius;
}

Standard_Real Geom2d_Hyperbola::ReversedParameter(const Standard_Real U) const
{
  // cosh is even and sinh is odd, so negating U cancels the flipped Y direction and gives the same
  // point. U = 0, the vertex, maps to itself.
  return -U;
}

Standard_Real Geom2d_Hyperbola::FirstParameter() const
{
  // A marker for an unbounded end, not a parameter to evaluate: cosh and sinh overflow long before
  // it.
  return -Precision::Infinite();
}

Standard_Real Geom2d_Hyperbola::LastParameter() const
{
  return Precision::Infinite();
}

Standard_Boolean Geom2d_Hyperbola::IsClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom2d_Hyperbola::IsPeriodic() const
{
  return Standard_False;
}

void Geom2d_Hyperbola::D0(const Standard_Real U, gp_Pnt2d& theP) const
{
  theP = ElCLib::HyperbolaValue(U, myPos, myMajorRadius, myMinorRadius);
}

void Geom2d_Hyperbola::D1(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  ElCLib::HyperbolaD1(U, myPos, myMajorRadius, myMinorRadius, theP, theV1);
}

void Geom2d_Hyperbola::D2(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  ElCLib::HyperbolaD2(U, myPos, myMajorRadius, myMinorRadius, theP, theV1, theV2);
}

void Geom2d_Hyperbola::D3(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                          gp_Vec2d& theV3) const
{
  ElCLib::HyperbolaD3(U, myPos, myMajorRadius, myMinorRadius, theP, theV1, theV2, theV3);
}

gp_Vec2d Geom2d_Hyperbola::DN(const Standard_Real U, const Standard_Integer N) const
{
  // Raised before the call to ElCLib, so order 0 does not return a position disguised as a vector.
  if (N < 1)
    Standard_RangeError::Raise("Geom2d_Hyperbola::DN");
  return ElCLib::HyperbolaDN(U, myPos, myMajorRadius, myMinorRadius, N);
}

void Geom2d_Hyperbola::Transform(const gp_Trsf2d& theT)
{
  // Scaling both radii by the same magnitude keeps the shape, and with it the eccentricity, while
  // U still denotes the same point.
  const Standard_Real aS = std::abs(theT.ScaleFactor());
  myMajorRadius *= aS;
  myMinorRadius *= aS;
  myPos.Transform(theT);
}

Handle(Geom2d_Geometry) Geom2d_Hyperbola::Copy() const
{
  return new Geom2d_Hyperbola(myPos, myMajorRadius, myMinorRadius);
}
