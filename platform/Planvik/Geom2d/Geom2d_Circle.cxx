/*
 * Evaluates a circle through ElCLib from two pieces of state: the frame inherited from
 * Geom2d_Conic and a radius. The constructors and setters pass the radius through one check, so
 * the evaluators use it without testing it again. Reversal happens in the base class by flipping
 * the frame, and ReversedParameter supplies the parameter map that goes with it.
 */
#include <Geom2d_Circle.hxx>

#include <ElCLib.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_RangeError.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom2d_Circle, Geom2d_Conic)

namespace
{
void checkRadius(const Standard_Real theR)
{
  // Written as a negated comparison so that NaN is rejected too; theR < 0.0 would let it through.
  // Zero passes and gives a circle reduced to its centre.
  if (!(theR >= 0.0))
    Standard_ConstructionError::Raise("Geom2d_Circle: negative radius");
}
} // namespace

Geom2d_Circle::Geom2d_Circle(const gp_Circ2d& theC) : Geom2d_Conic(theC.Position()), myRadius(theC.Radius())
{
  checkRadius(myRadius);
}

Geom2d_Circle::Geom2d_Circle(const gp_Ax2d& theA, const Standard_Real theRadius, const Standard_Boolean theSense)
    : Geom2d_Conic(gp_Ax22d(theA, theSense)), myRadius(theRadius)
{
  checkRadius(theRadius);
}

Geom2d_Circle::Geom2d_Circle(const gp_Ax22d& theA, const Standard_Real theRadius)
    : Geom2d_Conic(theA), myRadius(theRadius)
{
  checkRadius(theRadius);
}

void Geom2d_Circle::SetCirc2d(const gp_Circ2d& theC)
{
  // Checked before the first assignment, so a rejected radius leaves both frame and radius
  // unchanged.
  checkRadius(theC.Radius());
  myPos    = theC.Position();
  myRadius = theC.Radius();
}

void Geom2d_Circle::SetRadius(const Standard_Real theRadius)
{
  checkRadius(theRadius);
  myRadius = theRadius;
}

Standard_Real Geom2d_Circle::Eccentricity() const
{
  return 0.0;
}

Standard_Real Geom2d_Circle::ReversedParameter(const Standard_Real U) const
{
  // Reverse negates Y, so sin U must change sign while cos U stays. U = pi/2 maps to 3 pi/2, where
  // sin = -1 times the flipped Y gives the old point.
  return 2.0 * M_PI - U;
}

Standard_Real Geom2d_Circle::FirstParameter() const
{
  return 0.0;
}

Standard_Real Geom2d_Circle::LastParameter() const
{
  return 2.0 * M_PI;
}

Standard_Boolean Geom2d_Circle::IsClosed() const
{
  return Standard_True;
}

Standard_Boolean Geom2d_Circle::IsPeriodic() const
{
  return Standard_True;
}

void Geom2d_Circle::D0(const Standard_Real U, gp_Pnt2d& theP) const
{
  theP = ElCLib::CircleValue(U, myPos, myRadius);
}

void Geom2d_Circle::D1(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  ElCLib::CircleD1(U, myPos, myRadius, theP, theV1);
}

void Geom2d_Circle::D2(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  ElCLib::CircleD2(U, myPos, myRadius, theP, theV1, theV2);
}

void Geom2d_Circle::D3(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                       gp_Vec2d& theV3) const
{
  ElCLib::CircleD3(U, myPos, myRadius, theP, theV1, theV2, theV3);
}

gp_Vec2d Geom2d_Circle::DN(const Standard_Real U, const Standard_Integer N) const
{
  // Order 0 is refused as well: it would be the point itself, which D0 returns.
  if (N < 1)
    Standard_RangeError::Raise("Geom2d_Circle::DN");
  return ElCLib::CircleDN(U, myPos, myRadius, N);
}

void Geom2d_Circle::Transform(const gp_Trsf2d& theT)
{
  // A negative scale factor must not make the radius negative; its effect on orientation is left
  // to the frame.
  myRadius *= std::abs(theT.ScaleFactor());
  myPos.Transform(theT);
}

Handle(Geom2d_Geometry) Geom2d_Circle::Copy() const
{
  return new Geom2d_Circle(myPos, myRadius);
}
