/*
 * Fills the cylindrical surface entity; point and directions are held by handle, and the form
 * number follows from whether a reference direction is present.
 */
#include <IGESSolid_CylindricalSurface.hxx>

#include <IGESSolid_Directions.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_CylindricalSurface, IGESData_IGESEntity)

IGESSolid_CylindricalSurface::IGESSolid_CylindricalSurface()
    : myRadius(0.0)
{}

void IGESSolid_CylindricalSurface::Init(const Handle(IGESGeom_Point)&     thePoint,
                                        const Handle(IGESGeom_Direction)& theAxis,
                                        const Standard_Real               theRadius,
                                        const Handle(IGESGeom_Direction)& theRefDir)
{
  myPoint  = thePoint;
  myAxis   = theAxis;
  myRadius = theRadius;
  myRefDir = theRefDir;
  // Reads the field assigned just above, so it must stay after that line: a null direction gives
  // form 0, a given one form 1.
  InitTypeAndForm(192, myRefDir.IsNull() ? 0 : 1);
}
