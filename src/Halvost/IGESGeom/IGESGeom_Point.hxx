// Point (type 116, form 0): a point of the definition space, with an
// optional display symbol (a subfigure definition shared with the model).
#ifndef IGESGeom_Point_HeaderFile
#define IGESGeom_Point_HeaderFile

#include <IGESBasic_SubfigureDef.hxx>
#include <IGESData_IGESEntity.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_Point, IGESData_IGESEntity)

class IGESGeom_Point : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_Point();

  // Stores the point and the symbol (null for none); sets type 116, form 0.
  Standard_EXPORT void Init(const gp_XYZ& thePoint, const Handle(IGESBasic_SubfigureDef)& theSymbol);

  gp_Pnt Value() const { return gp_Pnt(myPoint); }
  // The point moved by the entity's location; as stored without one.
  Standard_EXPORT gp_Pnt TransformedValue() const;

  Standard_Boolean                      HasDisplaySymbol() const noexcept { return !mySymbol.IsNull(); }
  const Handle(IGESBasic_SubfigureDef)& DisplaySymbol() const noexcept { return mySymbol; }

  DEFINE_STANDARD_RTTI(IGESGeom_Point)

private:
  gp_XYZ                         myPoint;
  Handle(IGESBasic_SubfigureDef) mySymbol;
};

#endif
