// The region restriction (IGES type 406, form 2): the restrictions on
// electrical vias, components and circuitry in a region (each 0, 1 or 2),
// after the number of property values (3 in a well-formed entity).
#ifndef IGESAppli_RegionRestriction_HeaderFile
#define IGESAppli_RegionRestriction_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_RegionRestriction, IGESData_IGESEntity)

class IGESAppli_RegionRestriction : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESAppli_RegionRestriction();

  // Stores the four values without test; type 406, form 2.
  Standard_EXPORT void Init(const Standard_Integer theNbPropVal,
                            const Standard_Integer theViasRest,
                            const Standard_Integer theCompoRest,
                            const Standard_Integer theCktRest);

  Standard_Integer NbPropertyValues() const noexcept { return myNbPropertyValues; }
  Standard_Integer ElectricalViasRestriction() const noexcept { return myElectViasRestrict; }
  Standard_Integer ElectricalComponentRestriction() const noexcept { return myElectCompRestrict; }
  Standard_Integer ElectricalCktRestriction() const noexcept { return myElectCktRestrict; }

  DEFINE_STANDARD_RTTI(IGESAppli_RegionRestriction)

private:
  Standard_Integer myNbPropertyValues  = 0;
  Standard_Integer myElectViasRestrict = 0;
  Standard_Integer myElectCompRestrict = 0;
  Standard_Integer myElectCktRestrict  = 0;
};

#endif
