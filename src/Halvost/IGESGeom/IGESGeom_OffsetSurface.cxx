/*
 * Keeps a base surface, a distance and a side vector as the definition of an offset surface,
 * without building its geometry.
 */
#include <IGESGeom_OffsetSurface.hxx>

#include <IGESGeom_ToolHelpers.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_OffsetSurface, IGESData_IGESEntity)

IGESGeom_OffsetSurface::IGESGeom_OffsetSurface() : myIndicator(0.0, 0.0, 0.0), myDistance(0.0) {}

void IGESGeom_OffsetSurface::Init(const gp_XYZ&                      theIndicator,
                                  const Standard_Real                theDistance,
                                  const Handle(IGESData_IGESEntity)& theSurface)
{
  // The vector keeps its length: (0, 0, 2) is neither reduced to a unit vector nor combined with
  // the distance.
  myIndicator = theIndicator;
  myDistance  = theDistance;
  mySurface   = theSurface;
  InitTypeAndForm(140, 0);
}

gp_Vec IGESGeom_OffsetSurface::TransformedOffsetIndicator() const
{
  return gp_Vec(IGESGeom_ToolHelpers::TransformedVector(*this, myIndicator));
}
