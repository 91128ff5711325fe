// New dimensioned geometry (type 402, form 21): ties one dimension entity
// to the geometry entities it measures, with an orientation flag, an angle
// and, per geometry, a location flag and a point.
#ifndef IGESDimen_NewDimensionedGeometry_HeaderFile
#define IGESDimen_NewDimensionedGeometry_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESEntity.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColgp_HArray1OfXYZ.hxx>
#include <gp_Pnt.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_NewDimensionedGeometry, IGESData_IGESEntity)

class IGESDimen_NewDimensionedGeometry : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDimen_NewDimensionedGeometry();

  // Stores the values (handles shared) and sets type 402, form 21.  The
  // three lists are either all null (no geometry) or all numbered from 1
  // with one length; otherwise Standard_DimensionMismatch and nothing is
  // stored.
  Standard_EXPORT void Init(const Standard_Integer                      theNbDimens,
                            const Handle(IGESData_IGESEntity)&          theDimen,
                            const Standard_Integer                      theOrientation,
                            const Standard_Real                         theAngle,
                            const Handle(IGESData_HArray1OfIGESEntity)& theEntities,
                            const Handle(TColStd_HArray1OfInteger)&     theLocations,
                            const Handle(TColgp_HArray1OfXYZ)&          thePoints);

  Standard_Integer                   NbDimensions() const noexcept { return myNbDimensions; }
  const Handle(IGESData_IGESEntity)& DimensionEntity() const noexcept { return myDimension; }
  Standard_Integer                   DimensionOrientationFlag() const noexcept { return myOrientation; }
  Standard_Real                      AngleValue() const noexcept { return myAngle; }

  // 0 without lists.
  Standard_EXPORT Standard_Integer NbGeometries() const;
  // Values of geometry theIndex, 1 to NbGeometries() (else
  // Standard_OutOfRange).
  Standard_EXPORT Handle(IGESData_IGESEntity) GeometryEntity(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer            DimensionLocationFlag(const Standard_Integer theIndex) const;
  Standard_EXPORT gp_Pnt                      Point(const Standard_Integer theIndex) const;
  // Point(theIndex) moved by the whole location when the entity has a
  // transformation.
  Standard_EXPORT gp_Pnt TransformedPoint(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESDimen_NewDimensionedGeometry)

private:
  // The correction removes the transformation.
  friend class IGESDimen_ToolNewDimensionedGeometry;

  void checkIndex(const Standard_Integer theIndex) const;

  Standard_Integer                     myNbDimensions = 0;
  Handle(IGESData_IGESEntity)          myDimension;
  Standard_Integer                     myOrientation = 0;
  Standard_Real                        myAngle       = 0.0;
  Handle(IGESData_HArray1OfIGESEntity) myGeometries;
  Handle(TColStd_HArray1OfInteger)     myLocations;
  Handle(TColgp_HArray1OfXYZ)          myPoints;
};

#endif
