#include <IGESGeom_Point.hxx>

#include <IGESGeom_ToolHelpers.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_Point, IGESData_IGESEntity)

IGESGeom_Point::IGESGeom_Point()
    : myPoint(0.0, 0.0, 0.0)
{}

void IGESGeom_Point::Init(const gp_XYZ& thePoint, const Handle(IGESBasic_SubfigureDef)& theSymbol)
{
  myPoint  = thePoint;
  mySymbol = theSymbol;
  InitTypeAndForm(116, 0);
}

gp_Pnt IGESGeom_Point::TransformedValue() const
{
  return gp_Pnt(IGESGeom_ToolHelpers::TransformedPoint(*this, myPoint));
}
