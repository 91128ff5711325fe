/*
 * Ties a dimension entity to a list of geometry entities and guards access to that list. Init
 * checks the list before storing it, and the accessors treat a null list as empty.
 */
#include <IGESDimen_DimensionedGeometry.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_DimensionedGeometry, IGESData_IGESEntity)

IGESDimen_DimensionedGeometry::IGESDimen_DimensionedGeometry() {}

void IGESDimen_DimensionedGeometry::Init(const Standard_Integer                      theNbDims,
                                         const Handle(IGESData_IGESEntity)&          theDimension,
                                         const Handle(IGESData_HArray1OfIGESEntity)& theEntities)
{
  // Tested before the first assignment, so a refused list leaves the entity as it was.
  if (!theEntities.IsNull() && theEntities->Lower() != 1)
    throw Standard_DimensionMismatch("IGESDimen_DimensionedGeometry : Init");
  myNbDimensions = theNbDims;
  myDimension    = theDimension;
  myGeometries   = theEntities;
  InitTypeAndForm(402, 13);
}

Standard_Integer IGESDimen_DimensionedGeometry::NbGeometryEntities() const
{
  return myGeometries.IsNull() ? 0 : myGeometries->Length();
}

Handle(IGESData_IGESEntity) IGESDimen_DimensionedGeometry::GeometryEntity(const Standard_Integer theIndex) const
{
  // With a null list the count is 0, so every index is refused here and Value is not reached
  // through a null handle.
  if (theIndex < 1 || theIndex > NbGeometryEntities())
    throw Standard_OutOfRange("IGESDimen_DimensionedGeometry : GeometryEntity");
  return myGeometries->Value(theIndex);
}
