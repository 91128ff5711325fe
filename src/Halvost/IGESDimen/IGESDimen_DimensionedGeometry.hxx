// Dimensioned geometry (type 402, form 13): ties one dimension entity to
// the geometry entities it measures.
#ifndef IGESDimen_DimensionedGeometry_HeaderFile
#define IGESDimen_DimensionedGeometry_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_DimensionedGeometry, IGESData_IGESEntity)

class IGESDimen_DimensionedGeometry : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDimen_DimensionedGeometry();

  // Stores the values (handles shared; a null list for no geometry) and
  // sets type 402, form 13.  Raises Standard_DimensionMismatch for a list
  // not numbered from 1.
  Standard_EXPORT void Init(const Standard_Integer                      theNbDims,
                            const Handle(IGESData_IGESEntity)&          theDimension,
                            const Handle(IGESData_HArray1OfIGESEntity)& theEntities);

  Standard_Integer                   NbDimensions() const noexcept { return myNbDimensions; }
  const Handle(IGESData_IGESEntity)& DimensionEntity() const noexcept { return myDimension; }
  // 0 without a list.
  Standard_EXPORT Standard_Integer NbGeometryEntities() const;
  // Entity theIndex, 1 to NbGeometryEntities() (else Standard_OutOfRange).
  Standard_EXPORT Handle(IGESData_IGESEntity) GeometryEntity(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESDimen_DimensionedGeometry)

private:
  Standard_Integer                     myNbDimensions = 0;
  Handle(IGESData_IGESEntity)          myDimension;
  Handle(IGESData_HArray1OfIGESEntity) myGeometries;
};

#endif
