/*
 * Does vector algebra on the gp_Vec inherited from Geom_Vector. The operations come in pairs, one
 * changing this vector in place and one returning a new object. Operands are read through Vec(),
 * so a unit direction serves as well as a vector with magnitude.
 */
#include <Geom_VectorWithMagnitude.hxx>

#include <Standard_ConstructionError.hxx>
#include <gp.hxx>

IMPLEMENT_STANDARD_RTTI(Geom_VectorWithMagnitude, Geom_Vector)

Standard_Real Geom_VectorWithMagnitude::Magnitude() const
{
  return myVec.Magnitude();
}

Standard_Real Geom_VectorWithMagnitude::SquareMagnitude() const
{
  return myVec.SquareMagnitude();
}

void Geom_VectorWithMagnitude::Add(const Handle(Geom_Vector)& theOther)
{
  myVec.Add(theOther->Vec());
}

Handle(Geom_VectorWithMagnitude) Geom_VectorWithMagnitude::Added(const Handle(Geom_Vector)& theOther) const
{
  return new Geom_VectorWithMagnitude(myVec.Added(theOther->Vec()));
}

void Geom_VectorWithMagnitude::Subtract(const Handle(Geom_Vector)& theOther)
{
  myVec.Subtract(theOther->Vec());
}

Handle(Geom_VectorWithMagnitude) Geom_VectorWithMagnitude::Subtracted(const Handle(Geom_Vector)& theOther) const
{
  return new Geom_VectorWithMagnitude(myVec.Subtracted(theOther->Vec()));
}

void Geom_VectorWithMagnitude::Multiply(const Standard_Real theScalar)
{
  myVec.Multiply(theScalar);
}

Handle(Geom_VectorWithMagnitude) Geom_VectorWithMagnitude::Multiplied(const Standard_Real theScalar) const
{
  return new Geom_VectorWithMagnitude(myVec.Multiplied(theScalar));
}

void Geom_VectorWithMagnitude::Normalize()
{
  // A vector of almost no length has no direction to keep. Testing first means a raise leaves it
  // unchanged; otherwise (3, 0, 4), of length 5, becomes (0.6, 0, 0.8).
  if (myVec.Magnitude() <= gp::Resolution())
    Standard_ConstructionError::Raise("Geom_VectorWithMagnitude::Normalize");
  myVec.Normalize();
}

Handle(Geom_VectorWithMagnitude) Geom_VectorWithMagnitude::Normalized() const
{
  Handle(Geom_VectorWithMagnitude) aRes = new Geom_VectorWithMagnitude(myVec);
  // Raises for a vector too short to normalize, just as the in-place form does.
  aRes->Normalize();
  return aRes;
}

void Geom_VectorWithMagnitude::Cross(const Handle(Geom_Vector)& theOther)
{
  // Order matters: X ^ Y is Z but Y ^ X is -Z. Parallel vectors give the zero vector without
  // raising.
  myVec.Cross(theOther->Vec());
}

Handle(Geom_Vector) Geom_VectorWithMagnitude::Crossed(const Handle(Geom_Vector)& theOther) const
{
  return new Geom_VectorWithMagnitude(myVec.Crossed(theOther->Vec()));
}

void Geom_VectorWithMagnitude::Transform(const gp_Trsf& theT)
{
  // A gp_Vec ignores the translation part: a pure translation changes nothing, while a scale of 2
  // doubles the length.
  myVec.Transform(theT);
}

Handle(Geom_Geometry) Geom_VectorWithMagnitude::Copy() const
{
  return new Geom_VectorWithMagnitude(myVec);
}
