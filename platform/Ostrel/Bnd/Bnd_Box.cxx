/*
 * Passes 3D directions and transformations to the dimension-independent core.
 */
#include <Bnd_Box.hxx>

#include <gp_Dir.hxx>
#include <gp_Mat.hxx>
#include <gp_Trsf.hxx>

void Bnd_Box::Set(const gp_Pnt& theP, const gp_Dir& theD)
{
  // Must come first: it voids the box, which would erase sides opened by theD.
  Set(theP);
  Add(theD);
}

void Bnd_Box::Add(const gp_Dir& theD)
{
  addDirection({theD.X(), theD.Y(), theD.Z()});
}

Bnd_Box Bnd_Box::Transformed(const gp_Trsf& theT) const
{
  Bnd_Box aRes(*this);
  transform(theT, aRes);
  return aRes;
}
