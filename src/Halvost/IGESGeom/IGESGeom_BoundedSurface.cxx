/*
 * Ties a surface to the list of boundaries that trim it; Init stores both and Boundary looks one
 * up by index.
 */
#include <IGESGeom_BoundedSurface.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_BoundedSurface, IGESData_IGESEntity)

IGESGeom_BoundedSurface::IGESGeom_BoundedSurface() : myType(0) {}

void IGESGeom_BoundedSurface::Init(const Standard_Integer                    theType,
                                   const Handle(IGESData_IGESEntity)&        theSurface,
                                   const Handle(IGESGeom_HArray1OfBoundary)& theBoundaries)
{
  // The check precedes the assignments, so a refused list leaves the entity unchanged. theType is
  // not compared with the types of the boundaries.
  if (!theBoundaries.IsNull() && theBoundaries->Lower() != 1)
    throw Standard_DimensionMismatch("IGESGeom_BoundedSurface : Init");
  myType       = theType;
  mySurface    = theSurface;
  myBoundaries = theBoundaries;
  InitTypeAndForm(143, 0);
}

Handle(IGESGeom_Boundary) IGESGeom_BoundedSurface::Boundary(const Standard_Integer theIndex) const
{
  if (myBoundaries.IsNull())
    throw Standard_OutOfRange();
  return myBoundaries->Value(theIndex);
}
