// The subfigure definition: IGES type 308 form 0, the depth of nesting, the
// name (may be null) and the associated entities (numbered from 1; a null
// list when there are none).
#ifndef IGESBasic_SubfigureDef_HeaderFile
#define IGESBasic_SubfigureDef_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_SubfigureDef, IGESData_IGESEntity)

class IGESBasic_SubfigureDef : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESBasic_SubfigureDef();

  // Standard_DimensionMismatch "IGESBasic_SubfigureDef : Init" for a list
  // that does not start at 1 (nothing changed); sets type 308 form 0.
  Standard_EXPORT void Init(const Standard_Integer                      theDepth,
                            const Handle(TCollection_HAsciiString)&     theName,
                            const Handle(IGESData_HArray1OfIGESEntity)& theEntities);

  Standard_Integer                 Depth() const noexcept { return myDepth; }
  Handle(TCollection_HAsciiString) Name() const { return myName; }
  Standard_EXPORT Standard_Integer NbEntities() const;
  // Entity theNum, 1..NbEntities (else Standard_OutOfRange).
  Standard_EXPORT Handle(IGESData_IGESEntity) AssociatedEntity(const Standard_Integer theNum) const;
  Standard_EXPORT Handle(Standard_Transient)  Value(const Standard_Integer theNum) const;

  DEFINE_STANDARD_RTTI(IGESBasic_SubfigureDef)

private:
  Standard_Integer                     myDepth;
  Handle(TCollection_HAsciiString)     myName;
  Handle(IGESData_HArray1OfIGESEntity) myEntities;
};

#endif
