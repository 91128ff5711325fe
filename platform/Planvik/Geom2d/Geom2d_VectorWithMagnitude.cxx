/*
 * Changes a plane vector in place or derives a new one from it. The methods ending in -ed leave
 * this vector alone and return a new object, while the others write to myVec. Divided and
 * Normalized run the in-place form on a fresh copy, so both forms share one check.
 */
#include <Geom2d_VectorWithMagnitude.hxx>

#include <Standard_ConstructionError.hxx>
#include <gp.hxx>

IMPLEMENT_STANDARD_RTTI(Geom2d_VectorWithMagnitude, Geom2d_Vector)

void Geom2d_VectorWithMagnitude::Divide(const Standard_Real theScalar)
{
  // The test comes before myVec is touched, so a refused divisor leaves the vector as it was.
  if (std::abs(theScalar) <= gp::Resolution())
    Standard_ConstructionError::Raise("Geom2d_VectorWithMagnitude::Divide");
  myVec.Divide(theScalar);
}

void Geom2d_VectorWithMagnitude::Normalize()
{
  // A vector this short gives no usable direction to scale to length 1.
  if (myVec.Magnitude() <= gp::Resolution())
    Standard_ConstructionError::Raise("Geom2d_VectorWithMagnitude::Normalize");
  myVec.Normalize();
}

Handle(Geom2d_VectorWithMagnitude) Geom2d_VectorWithMagnitude::Added(const Handle(Geom2d_Vector)& theOther) const
{
  return new Geom2d_VectorWithMagnitude(myVec.Added(theOther->Vec2d()));
}

Handle(Geom2d_VectorWithMagnitude) Geom2d_VectorWithMagnitude::Subtracted(
  const Handle(Geom2d_Vector)& theOther) const
{
  return new Geom2d_VectorWithMagnitude(myVec.Subtracted(theOther->Vec2d()));
}

Handle(Geom2d_VectorWithMagnitude) Geom2d_VectorWithMagnitude::Multiplied(const Standard_Real theScalar) const
{
  return new Geom2d_VectorWithMagnitude(myVec.Multiplied(theScalar));
}

Handle(Geom2d_VectorWithMagnitude) Geom2d_VectorWithMagnitude::Divided(const Standard_Real theScalar) const
{
  Handle(Geom2d_VectorWithMagnitude) aV = new Geom2d_VectorWithMagnitude(myVec);
  aV->Divide(theScalar);
  return aV;
}

Handle(Geom2d_VectorWithMagnitude) Geom2d_VectorWithMagnitude::Normalized() const
{
  Handle(Geom2d_VectorWithMagnitude) aV = new Geom2d_VectorWithMagnitude(myVec);
  aV->Normalize();
  return aV;
}

void Geom2d_VectorWithMagnitude::Transform(const gp_Trsf2d& theT)
{
  // A vector has no position, so the translation part of theT does not affect it.
  myVec.Transform(theT);
}

Handle(Geom2d_Geometry) Geom2d_VectorWithMagnitude::Copy() const
{
  return new Geom2d_VectorWithMagnitude(myVec);
}
