/*
 * Keeps a directrix and a terminate point; Init stores them untransformed, and TransformedEndPoint
 * applies the entity's location on each call.
 */
#include <IGESGeom_TabulatedCylinder.hxx>

#include <IGESGeom_ToolHelpers.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_TabulatedCylinder, IGESData_IGESEntity)

IGESGeom_TabulatedCylinder::IGESGeom_TabulatedCylinder() : myEnd(0.0, 0.0, 0.0) {}

// Until this runs, the directrix is null and the point is the origin.
void IGESGeom_TabulatedCylinder::Init(const Handle(IGESData_IGESEntity)& theDirectrix, const gp_XYZ& theEnd)
{
  myDirectrix = theDirectrix;
  myEnd       = theEnd;
  InitTypeAndForm(122, 0);
}

gp_Pnt IGESGeom_TabulatedCylinder::TransformedEndPoint() const
{
  return gp_Pnt(IGESGeom_ToolHelpers::TransformedPoint(*this, myEnd));
}
