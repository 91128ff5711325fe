/*
 * Evaluates an ellipse through ElCLib from the inherited frame and two radii, and derives foci and
 * eccentricity from them. The rule major >= minor >= 0 is checked by the constructors and setters,
 * and the square root in Focal depends on it. Focus1, Focus2 and Eccentricity all go through
 * Focal, halving it to get the distance from centre to focus.
 */
#include <Geom2d_Ellipse.hxx>

#include <ElCLib.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_RangeError.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom2d_Ellipse, Geom2d_Conic)

namespace
{
void checkRadii(const Standard_Real theMajor, const Standard_Real theMinor)
{
  // The negated comparisons also reject NaN in either radius. Equal radii pass, as does a zero
  // minor radius, which flattens the ellipse to a segment.
  if (!(theMinor >= 0.0) || !(theMajor >= theMinor))
    Standard_ConstructionError::Raise("Geom2d_Ellipse: radii");
}
} // namespace

Geom2d_Ellipse::Geom2d_Ellipse(const gp_Elips2d& theE)
    : Geom2d_Conic(theE.Position()), myMajorRadius(theE.MajorRadius()), myMinorRadius(theE.MinorRadius())
{
  checkRadii(myMajorRadius, myMinorRadius);
}

Geom2d_Ellipse::Geom2d_Ellipse(const gp_Ax2d& theMajorAxis, const Standard_Real theMajorRadius,
                               const Standard_Real theMinorRadius, const Standard_Boolean theSense)
    : Geom2d_Conic(gp_Ax22d(theMajorAxis, theSense)), myMajorRadius(theMajorRadius), myMinorRadius(theMinorRadius)
{
  checkRadii(theMajorRadius, theMinorRadius);
}

Geom2d_Ellipse::Geom2d_Ellipse(const gp_Ax22d& theA, const Standard_Real theMajorRadius,
                               const Standard_Real theMinorRadius)
    : Geom2d_Conic(theA), myMajorRadius(theMajorRadius), myMinorRadius(theMinorRadius)
{
  checkRadii(theMajorRadius, theMinorRadius);
}

void Geom2d_Ellipse::SetElips2d(const gp_Elips2d& theE)
{
  // Both new radii are checked as a pair before anything is stored, so a failure leaves the
  // ellipse unchanged.
  checkRadii(theE.MajorRadius(), theE.MinorRadius());
  myPos         = theE.Position();
  myMajorRadius = theE.MajorRadius();
  myMinorRadius = theE.MinorRadius();
}

void Geom2d_Ellipse::SetMajorRadius(const Standard_Real theMajorRadius)
{
  // Checked against the current minor radius, so the order of calls matters. Going from (5, 3) to
  // (10, 8) needs the major radius set first, since a minor of 8 fails against 5.
  checkRadii(theMajorRadius, myMinorRadius);
  myMajorRadius = theMajorRadius;
}

void Geom2d_Ellipse::SetMinorRadius(const Standard_Real theMinorRadius)
{
  // When shrinking, set this one first: from (5, 3) to (2, 1), a major radius of 2 would fail
  // against the minor of 3.
  checkRadii(myMajorRadius, theMinorRadius);
  myMinorRadius = theMinorRadius;
}

Standard_Real Geom2d_Ellipse::Focal() const
{
  // The difference cannot be negative while major >= minor. Radii 5 and 3 give 2 * sqrt(16) = 8.
  return 2.0 * std::sqrt(myMajorRadius * myMajorRadius - myMinorRadius * myMinorRadius);
}

gp_Pnt2d Geom2d_Ellipse::Focus1() const
{
  // Half the focal distance, measured from the centre along X: 4 for radii 5 and 3. Focus1 lies on
  // the side of the point at U = 0.
  const Standard_Real aC = 0.5 * Focal();
  const gp_XY         aP = myPos.Location().XY() + myPos.XDirection().XY() * aC;
  return gp_Pnt2d(aP);
}

gp_Pnt2d Geom2d_Ellipse::Focus2() const
{
  const Standard_Real aC = 0.5 * Focal();
  const gp_XY         aP = myPos.Location().XY() - myPos.XDirection().XY() * aC;
  return gp_Pnt2d(aP);
}

Standard_Real Geom2d_Ellipse::Eccentricity() const
{
  // Avoids 0 / 0; the minor radius is then zero as well. Otherwise radii 5 and 3 give 4 / 5 = 0.8.
  if (myMajorRadius == 0.0)
    return 0.0;
  return 0.5 * Focal() / myMajorRadius;
}

Standard_Real Geom2d_Ellipse::ReversedParameter(const Standard_Real U) const
{
  // Undoes the sign change that Reverse puts on the Y term: cos(2 pi - U) = cos U and sin(2 pi -
  // U) = -sin U.
  return 2.0 * M_PI - U;
}

Standard_Real Geom2d_Ellipse::FirstParameter() const
{
  return 0.0;
}

Standard_Real Geom2d_Ellipse::LastParameter() const
{
  return 2.0 * M_PI;
}

Standard_Boolean Geom2d_Ellipse::IsClosed() const
{
  return Standard_True;
}

Standard_Boolean Geom2d_Ellipse::IsPeriodic() const
{
  return Standard_True;
}

void Geom2d_Ellipse::D0(const Standard_Real U, gp_Pnt2d& theP) const
{
  theP = ElCLib::EllipseValue(U, myPos, myMajorRadius, myMinorRadius);
}

void Geom2d_Ellipse::D1(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  ElCLib::EllipseD1(U, myPos, myMajorRadius, myMinorRadius, theP, theV1);
}

void Geom2d_Ellipse::D2(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  ElCLib::EllipseD2(U, myPos, myMajorRadius, myMinorRadius, theP, theV1, theV2);
}

void Geom2d_Ellipse::D3(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                        gp_Vec2d& theV3) const
{
  ElCLib::EllipseD3(U, myPos, myMajorRadius, myMinorRadius, theP, theV1, theV2, theV3);
}

gp_Vec2d Geom2d_Ellipse::DN(const Standard_Real U, const Standard_Integer N) const
{
  if (N < 1)
    Standard_RangeError::Raise("Geom2d_Ellipse::DN");
  return ElCLib::EllipseDN(U, myPos, myMajorRadius, myMinorRadius, N);
}

void Geom2d_Ellipse::Transform(const gp_Trsf2d& theT)
{
  // One magnitude scales both radii, which keeps them non-negative and in order even for a
  // negative scale factor.
  const Standard_Real aS = std::abs(theT.ScaleFactor());
  myMajorRadius *= aS;
  myMinorRadius *= aS;
  myPos.Transform(theT);
}

Handle(Geom2d_Geometry) Geom2d_Ellipse::Copy() const
{
  return new Geom2d_Ellipse(myPos, myMajorRadius, myMinorRadius);
}
