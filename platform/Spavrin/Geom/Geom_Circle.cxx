/*
 * Evaluates a circle from two pieces of state, the frame myPos inherited from Geom_Conic and
 * myRadius. Points and derivatives are delegated to ElCLib with both values, so an edit shows in
 * the next evaluation. The radius and the frame must be scaled together, which Transform does.
 */
#include <Geom_Circle.hxx>

#include <ElCLib.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom_Circle, Geom_Conic)

Geom_Circle::Geom_Circle(const gp_Ax2& theA2, const Standard_Real theRadius)
    : Geom_Conic(theA2), myRadius(theRadius)
{
  // Written as a negated comparison so that a NaN radius is refused too; radius < 0.0 would let it
  // through.
  if (!(theRadius >= 0.0))
    Standard_ConstructionError::Raise("Geom_Circle");
}

void Geom_Circle::SetCirc(const gp_Circ& theC)
{
  myPos    = theC.Position();
  myRadius = theC.Radius();
}

void Geom_Circle::SetRadius(const Standard_Real theRadius)
{
  // Tested before the assignment, so a refused radius leaves the circle as it was.
  if (!(theRadius >= 0.0))
    Standard_ConstructionError::Raise("Geom_Circle::SetRadius");
  myRadius = theRadius;
}

Standard_Real Geom_Circle::ReversedParameter(const Standard_Real U) const
{
  // Pairs with Geom_Conic::Reverse, which turns Y: the point at pi/2 is found at 3 pi/2
  // afterwards, where sine and Y have both changed sign.
  return 2.0 * M_PI - U;
}

Standard_Real Geom_Circle::FirstParameter() const
{
  return 0.0;
}

Standard_Real Geom_Circle::LastParameter() const
{
  return 2.0 * M_PI;
}

Standard_Boolean Geom_Circle::IsClosed() const
{
  return Standard_True;
}

Standard_Boolean Geom_Circle::IsPeriodic() const
{
  return Standard_True;
}

void Geom_Circle::D0(const Standard_Real U, gp_Pnt& theP) const
{
  theP = ElCLib::CircleValue(U, myPos, myRadius);
}

void Geom_Circle::D1(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1) const
{
  ElCLib::CircleD1(U, myPos, myRadius, theP, theV1);
}

void Geom_Circle::D2(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  ElCLib::CircleD2(U, myPos, myRadius, theP, theV1, theV2);
}

void Geom_Circle::D3(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  ElCLib::CircleD3(U, myPos, myRadius, theP, theV1, theV2, theV3);
}

gp_Vec Geom_Circle::DN(const Standard_Real U, const Standard_Integer N) const
{
  return ElCLib::CircleDN(U, myPos, myRadius, N);
}

void Geom_Circle::Transform(const gp_Trsf& theT)
{
  // The absolute value keeps the radius non-negative under a negative scale: radius 3 scaled by -2
  // gives 6.
  myRadius *= std::fabs(theT.ScaleFactor());
  myPos.Transform(theT);
}

Handle(Geom_Geometry) Geom_Circle::Copy() const
{
  return new Geom_Circle(myPos, myRadius);
}
