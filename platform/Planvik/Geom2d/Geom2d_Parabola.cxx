/*
 * Evaluates a parabola from the frame myPos, inherited from the conic base, and a focal length,
 * leaving points and derivatives to ElCLib. Constructors and setters pass the focal length through
 * checkFocal, and Transform scales it by an absolute value, so it stays non-negative. Parameters
 * scale with the curve, which the two parameter methods and Transform must agree on.
 */
#include <Geom2d_Parabola.hxx>

#include <ElCLib.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_RangeError.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom2d_Parabola, Geom2d_Conic)

namespace
{
// Written as a negated comparison so that NaN is refused as well; zero passes.
void checkFocal(const Standard_Real theFocal)
{
  if (!(theFocal >= 0.0))
    Standard_ConstructionError::Raise("Geom2d_Parabola: negative focal length");
}
} // namespace

Geom2d_Parabola::Geom2d_Parabola(const gp_Parab2d& theP) : Geom2d_Conic(theP.Position()), myFocal(theP.Focal())
{
  checkFocal(myFocal);
}

// theSense true makes the frame direct, with Y at +90 degrees from the axis; false puts Y on the
// other side.
Geom2d_Parabola::Geom2d_Parabola(const gp_Ax2d& theMirrorAxis, const Standard_Real theFocal,
                                 const Standard_Boolean theSense)
    : Geom2d_Conic(gp_Ax22d(theMirrorAxis, theSense)), myFocal(theFocal)
{
  checkFocal(theFocal);
}

Geom2d_Parabola::Geom2d_Parabola(const gp_Ax22d& theA, const Standard_Real theFocal)
    : Geom2d_Conic(theA), myFocal(theFocal)
{
  checkFocal(theFocal);
}

// Checked first, so a refused parabola leaves both position and focal length as they were.
void Geom2d_Parabola::SetParab2d(const gp_Parab2d& theP)
{
  checkFocal(theP.Focal());
  myPos   = theP.Position();
  myFocal = theP.Focal();
}

void Geom2d_Parabola::SetFocal(const Standard_Real theFocal)
{
  checkFocal(theFocal);
  myFocal = theFocal;
}

gp_Pnt2d Geom2d_Parabola::Focus() const
{
  return gp_Pnt2d(myPos.Location().XY() + myPos.XDirection().XY() * myFocal);
}

gp_Ax2d Geom2d_Parabola::Directrix() const
{
  return gp_Ax2d(gp_Pnt2d(myPos.Location().XY() - myPos.XDirection().XY() * myFocal), myPos.YDirection());
}

Standard_Real Geom2d_Parabola::Eccentricity() const
{
  return 1.0;
}

// U^2 is equal for U and -U, so the two points mirror each other across the X axis.
Standard_Real Geom2d_Parabola::ReversedParameter(const Standard_Real U) const
{
  return -U;
}

Standard_Real Geom2d_Parabola::TransformedParameter(const Standard_Real U, const gp_Trsf2d& theT) const
{
  // Scaling by 0.1, say, would bring an infinite bound down to a value no longer recognised as
  // infinite.
  if (Precision::IsInfinite(U))
    return U;
  return U * std::abs(theT.ScaleFactor());
}

Standard_Real Geom2d_Parabola::ParametricTransformation(const gp_Trsf2d& theT) const
{
  return std::abs(theT.ScaleFactor());
}

Standard_Real Geom2d_Parabola::FirstParameter() const
{
  return -Precision::Infinite();
}

Standard_Real Geom2d_Parabola::LastParameter() const
{
  return Precision::Infinite();
}

Standard_Boolean Geom2d_Parabola::IsClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom2d_Parabola::IsPeriodic() const
{
  return Standard_False;
}

void Geom2d_Parabola::D0(const Standard_Real U, gp_Pnt2d& theP) const
{
  theP = ElCLib::ParabolaValue(U, myPos, myFocal);
}

void Geom2d_Parabola::D1(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  ElCLib::ParabolaD1(U, myPos, myFocal, theP, theV1);
}

void Geom2d_Parabola::D2(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  ElCLib::ParabolaD2(U, myPos, myFocal, theP, theV1, theV2);
}

// The coordinates are at most quadratic in U, so the third derivative is null.
void Geom2d_Parabola::D3(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                         gp_Vec2d& theV3) const
{
  ElCLib::ParabolaD2(U, myPos, myFocal, theP, theV1, theV2);
  theV3.SetCoord(0.0, 0.0);
}

gp_Vec2d Geom2d_Parabola::DN(const Standard_Real U, const Standard_Integer N) const
{
  if (N < 1)
    Standard_RangeError::Raise("Geom2d_Parabola::DN");
  return ElCLib::ParabolaDN(U, myPos, myFocal, N);
}

// With F = 1 the point at U = 4 is (4, 4). Scale 2 takes it to (8, 8), which is the point at U = 8
// for F = 2.
void Geom2d_Parabola::Transform(const gp_Trsf2d& theT)
{
  myFocal *= std::abs(theT.ScaleFactor());
  myPos.Transform(theT);
}

Handle(Geom2d_Geometry) Geom2d_Parabola::Copy() const
{
  return new Geom2d_Parabola(myPos, myFocal);
}
