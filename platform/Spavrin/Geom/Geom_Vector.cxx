/*
 * Gives vectors of either kind their reversed copy and scalar product.
 */
#include <Geom_Vector.hxx>

IMPLEMENT_STANDARD_RTTI(Geom_Vector, Geom_Geometry)

Handle(Geom_Vector) Geom_Vector::Reversed() const
{
  // Copy is virtual, so the result keeps this vector's concrete class.
  Handle(Geom_Vector) aCopy = Handle(Geom_Vector)::DownCast(Copy());
  aCopy->Reverse();
  return aCopy;
}

Standard_Real Geom_Vector::Dot(const Handle(Geom_Vector)& theOther) const
{
  return myVec.Dot(theOther->Vec());
}
