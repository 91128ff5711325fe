/*
 * Fills a plane surface from handles kept as passed and derives the form from the reference
 * direction alone, so a null point or normal does not affect it.
 */
#include <IGESSolid_PlaneSurface.hxx>

#include <IGESSolid_Directions.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_PlaneSurface, IGESData_IGESEntity)

IGESSolid_PlaneSurface::IGESSolid_PlaneSurface() {}

void IGESSolid_PlaneSurface::Init(const Handle(IGESGeom_Point)&     thePoint,
                                  const Handle(IGESGeom_Direction)& theNormal,
                                  const Handle(IGESGeom_Direction)& theRefDir)
{
  myPoint  = thePoint;
  myNormal = theNormal;
  myRefDir = theRefDir;
  InitTypeAndForm(190, myRefDir.IsNull() ? 0 : 1);
}
