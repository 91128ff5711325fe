// Tabulated cylinder (type 122, form 0): a directrix curve swept along the
// straight line from its start to a terminate point.
#ifndef IGESGeom_TabulatedCylinder_HeaderFile
#define IGESGeom_TabulatedCylinder_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_TabulatedCylinder, IGESData_IGESEntity)

class IGESGeom_TabulatedCylinder : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_TabulatedCylinder();

  // Stores the values as given; sets type 122, form 0.
  Standard_EXPORT void Init(const Handle(IGESData_IGESEntity)& theDirectrix, const gp_XYZ& theEnd);

  const Handle(IGESData_IGESEntity)& Directrix() const noexcept { return myDirectrix; }
  gp_Pnt                             EndPoint() const { return gp_Pnt(myEnd); }
  // The terminate point moved by the entity's location; as stored without one.
  Standard_EXPORT gp_Pnt TransformedEndPoint() const;

  DEFINE_STANDARD_RTTI(IGESGeom_TabulatedCylinder)

private:
  Handle(IGESData_IGESEntity) myDirectrix;
  gp_XYZ                      myEnd;
};

#endif
