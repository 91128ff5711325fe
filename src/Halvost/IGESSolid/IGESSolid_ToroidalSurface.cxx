/*
 * Stores the geometry of a torus entity and derives its form number from the presence of a
 * reference direction; until Init runs, the handles are null and the radii zero.
 */
#include <IGESSolid_ToroidalSurface.hxx>

#include <IGESSolid_Directions.hxx>
#include <Standard_NullObject.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_ToroidalSurface, IGESData_IGESEntity)

IGESSolid_ToroidalSurface::IGESSolid_ToroidalSurface()
    : myMajorRadius(0.0)
    , myMinorRadius(0.0)
{}

void IGESSolid_ToroidalSurface::Init(const Handle(IGESGeom_Point)&     theCenter,
                                     const Handle(IGESGeom_Direction)& theAxis,
                                     const Standard_Real               theMajorRadius,
                                     const Standard_Real               theMinorRadius,
                                     const Handle(IGESGeom_Direction)& theRefDir)
{
  myCenter      = theCenter;
  myAxis        = theAxis;
  myMajorRadius = theMajorRadius;
  myMinorRadius = theMinorRadius;
  myRefDir      = theRefDir;
  // Reads the member assigned just above, so it must stay after that assignment.
  InitTypeAndForm(198, myRefDir.IsNull() ? 0 : 1);
}

gp_Pnt IGESSolid_ToroidalSurface::TransformedCenter() const
{
  // The point is dereferenced below, so an entity before Init stops here.
  if (myCenter.IsNull())
    throw Standard_NullObject("IGESSolid_ToroidalSurface : TransformedCenter");
  return IGESSolid_Directions::TransformedPoint(*this, myCenter->Value().XYZ());
}
