/*
 * Builds the inverse, the product and the copy as new objects, leaving this one unchanged.
 */
#include <Geom_Transformation.hxx>

IMPLEMENT_STANDARD_RTTI(Geom_Transformation, MMgt_TShared)

Handle(Geom_Transformation) Geom_Transformation::Inverted() const
{
  return new Geom_Transformation(myTrsf.Inverted());
}

Handle(Geom_Transformation) Geom_Transformation::Multiplied(const Handle(Geom_Transformation)& theOther) const
{
  // theOther is dereferenced without a null test, so it must be set.
  return new Geom_Transformation(myTrsf.Multiplied(theOther->Trsf()));
}

Handle(Geom_Transformation) Geom_Transformation::Copy() const
{
  return new Geom_Transformation(myTrsf);
}
