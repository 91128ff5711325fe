// The single parent associativity: IGES type 402 form 9, one parent entity
// and its children (numbered from 1; a null list when there are none).
#ifndef IGESBasic_SingleParent_HeaderFile
#define IGESBasic_SingleParent_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_SingleParentEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_SingleParent, IGESData_SingleParentEntity)

class IGESBasic_SingleParent : public IGESData_SingleParentEntity
{
public:
  Standard_EXPORT IGESBasic_SingleParent();

  // Standard_DimensionMismatch "IGESBasic_SingleParent : Init" for a list
  // that does not start at 1 (nothing changed); sets type 402 form 9.
  Standard_EXPORT void Init(const Standard_Integer                      theNbParentEntities,
                            const Handle(IGESData_IGESEntity)&          theParent,
                            const Handle(IGESData_HArray1OfIGESEntity)& theChildren);

  Standard_Integer NbParentEntities() const noexcept { return myNbParentEntities; }

  Standard_EXPORT Handle(IGESData_IGESEntity) SingleParent() const override;
  Standard_EXPORT Standard_Integer            NbChildren() const override;
  // Child theNum, 1..NbChildren (else Standard_OutOfRange).
  Standard_EXPORT Handle(IGESData_IGESEntity) Child(const Standard_Integer theNum) const override;

  DEFINE_STANDARD_RTTI(IGESBasic_SingleParent)

private:
  Standard_Integer                     myNbParentEntities;
  Handle(IGESData_IGESEntity)          myParent;
  Handle(IGESData_HArray1OfIGESEntity) myChildren;
};

#endif
