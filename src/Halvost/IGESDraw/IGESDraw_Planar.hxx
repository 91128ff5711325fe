// Planar associativity (type 402, form 16): a set of entities that lie in
// one plane, placed by a transformation matrix (none: the identity).  The
// number of matrices is kept as given; the format allows only 1.  The
// entities are indexed from 1, absent when there are none.
#ifndef IGESDraw_Planar_HeaderFile
#define IGESDraw_Planar_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESGeom_TransformationMatrix.hxx>

DEFINE_STANDARD_HANDLE(IGESDraw_Planar, IGESData_IGESEntity)

class IGESDraw_Planar : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDraw_Planar();

  // Stores the values (the list shared; null matrix and null list allowed)
  // and sets type 402, form 16.  Standard_DimensionMismatch for a list not
  // indexed from 1, the entity unchanged.
  Standard_EXPORT void Init(const Standard_Integer                       theNbMatrices,
                            const Handle(IGESGeom_TransformationMatrix)& theMatrix,
                            const Handle(IGESData_HArray1OfIGESEntity)&  theEntities);

  Standard_Integer NbMatrices() const noexcept { return myNbMatrices; }
  // 0 without a list.
  Standard_EXPORT Standard_Integer NbEntities() const;
  Standard_Boolean                 IsIdentityMatrix() const { return myMatrix.IsNull(); }
  Handle(IGESGeom_TransformationMatrix) TransformMatrix() const { return myMatrix; }
  // Entity theIndex, 1..NbEntities() (else Standard_OutOfRange).
  Standard_EXPORT Handle(IGESData_IGESEntity) Entity(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESDraw_Planar)

private:
  friend class IGESDraw_ToolPlanar;

  Standard_Integer                      myNbMatrices;
  Handle(IGESGeom_TransformationMatrix) myMatrix;
  Handle(IGESData_HArray1OfIGESEntity)  myEntities;
};

#endif
