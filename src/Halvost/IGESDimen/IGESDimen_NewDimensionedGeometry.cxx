#include <IGESDimen_NewDimensionedGeometry.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_NewDimensionedGeometry, IGESData_IGESEntity)

IGESDimen_NewDimensionedGeometry::IGESDimen_NewDimensionedGeometry() {}

void IGESDimen_NewDimensionedGeometry::Init(const Standard_Integer                      theNbDimens,
                                            const Handle(IGESData_IGESEntity)&          theDimen,
                                            const Standard_Integer                      theOrientation,
                                            const Standard_Real                         theAngle,
                                            const Handle(IGESData_HArray1OfIGESEntity)& theEntities,
                                            const Handle(TColStd_HArray1OfInteger)&     theLocations,
                                            const Handle(TColgp_HArray1OfXYZ)&          thePoints)
{
  const Standard_Boolean aNone = theEntities.IsNull() && theLocations.IsNull() && thePoints.IsNull();
  if (!aNone)
  {
    if (theEntities.IsNull() || theEntities->Lower() != 1 || theLocations.IsNull() || theLocations->Lower() != 1
        || theLocations->Length() != theEntities->Length() || thePoints.IsNull() || thePoints->Lower() != 1
        || thePoints->Length() != theEntities->Length())
      throw Standard_DimensionMismatch("IGESDimen_NewDimensionedGeometry : Init");
  }
  myNbDimensions = theNbDimens;
  myDimension    = theDimen;
  myOrientation  = theOrientation;
  myAngle        = theAngle;
  myGeometries   = theEntities;
  myLocations    = theLocations;
  myPoints       = thePoints;
  InitTypeAndForm(402, 21);
}

Standard_Integer IGESDimen_NewDimensionedGeometry::NbGeometries() const
{
  return myGeometries.IsNull() ? 0 : myGeometries->Length();
}

void IGESDimen_NewDimensionedGeometry::checkIndex(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbGeometries())
    throw Standard_OutOfRange("IGESDimen_NewDimensionedGeometry");
}

Handle(IGESData_IGESEntity) IGESDimen_NewDimensionedGeometry::GeometryEntity(const Standard_Integer theIndex) const
{
  checkIndex(theIndex);
  return myGeometries->Value(theIndex);
}

Standard_Integer IGESDimen_NewDimensionedGeometry::DimensionLocationFlag(const Standard_Integer theIndex) const
{
  checkIndex(theIndex);
  return myLocations->Value(theIndex);
}

gp_Pnt IGESDimen_NewDimensionedGeometry::Point(const Standard_Integer theIndex) const
{
  checkIndex(theIndex);
  return gp_Pnt(myPoints->Value(theIndex));
}

gp_Pnt IGESDimen_NewDimensionedGeometry::TransformedPoint(const Standard_Integer theIndex) const
{
  gp_XYZ aP = Point(theIndex).XYZ();
  if (HasTransf())
    Location().Transforms(aP);
  return gp_Pnt(aP);
}
