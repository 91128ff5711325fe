/*
 * Holds two representations of one curve on a surface side by side, without testing that they
 * agree; Init replaces all five values together.
 */
#include <IGESGeom_CurveOnSurface.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_CurveOnSurface, IGESData_IGESEntity)

IGESGeom_CurveOnSurface::IGESGeom_CurveOnSurface() : myMode(0), myPreference(0) {}

void IGESGeom_CurveOnSurface::Init(const Standard_Integer             theMode,
                                   const Handle(IGESData_IGESEntity)& theSurface,
                                   const Handle(IGESData_IGESEntity)& theCurveUV,
                                   const Handle(IGESData_IGESEntity)& theCurve3D,
                                   const Standard_Integer             thePreference)
{
  myMode       = theMode;
  // The handles share their entities with the caller, so later changes to those entities show here
  // too.
  mySurface    = theSurface;
  myCurveUV    = theCurveUV;
  myCurve3D    = theCurve3D;
  myPreference = thePreference;
  InitTypeAndForm(142, 0);
}
