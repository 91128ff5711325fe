/*
 * Returns inverses, products and copies as new objects, leaving the operands unchanged.
 */
#include <Geom2d_Transformation.hxx>

IMPLEMENT_STANDARD_RTTI(Geom2d_Transformation, MMgt_TShared)

Handle(Geom2d_Transformation) Geom2d_Transformation::Inverted() const
{
  return new Geom2d_Transformation(myTrsf.Inverted());
}

// theOther acts first, as in Multiply, and must not be null.
Handle(Geom2d_Transformation) Geom2d_Transformation::Multiplied(
  const Handle(Geom2d_Transformation)& theOther) const
{
  return new Geom2d_Transformation(myTrsf.Multiplied(theOther->myTrsf));
}

Handle(Geom2d_Transformation) Geom2d_Transformation::Copy() const
{
  return new Geom2d_Transformation(myTrsf);
}
