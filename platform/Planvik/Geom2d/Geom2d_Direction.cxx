/*
 * Keeps the vector inherited from Geom2d_Vector at unit length by normalising coordinates on entry
 * and transforming through gp_Dir2d.
 */
#include <Geom2d_Direction.hxx>

#include <Standard_ConstructionError.hxx>
#include <gp.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom2d_Direction, Geom2d_Vector)

Geom2d_Direction::Geom2d_Direction(const Standard_Real theX, const Standard_Real theY)
{
  SetCoord(theX, theY);
}

void Geom2d_Direction::SetCoord(const Standard_Real theX, const Standard_Real theY)
{
  const Standard_Real aNorm = std::sqrt(theX * theX + theY * theY);
  // Tested before dividing, so myVec is untouched on failure. For example (3, 4) has norm 5 and is
  // stored as (0.6, 0.8).
  if (aNorm <= gp::Resolution())
    Standard_ConstructionError::Raise("Geom2d_Direction");
  myVec.SetCoord(theX / aNorm, theY / aNorm);
}

void Geom2d_Direction::Transform(const gp_Trsf2d& theT)
{
  gp_Dir2d aD = Dir2d();
  aD.Transform(theT);
  myVec = gp_Vec2d(aD);
}

Handle(Geom2d_Geometry) Geom2d_Direction::Copy() const
{
  return new Geom2d_Direction(Dir2d());
}
