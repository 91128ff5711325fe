// Translation of the IGES surfaces without topology of their own into
// surfaces: the rational B-spline surface (128), the parametric spline
// surface (114) and the plane, cylinder, cone, sphere and torus of the
// solid entities (190 to 198).  Problems are recorded as keyed fails (null
// result) and warnings on the entity.
//
// TransferBasicSurface dispatches on the kind, absorbs any Standard_Failure
// of the kernel (null result, no message) and scales the result about the
// origin by the unit factor; other kinds give null without a message.  The
// individual operations give surfaces in file units and let kernel
// failures pass.
//
// The elementary surfaces are placed in their own frame (location point
// and axis, the reference direction fixing the X direction when given),
// without the entity's transformation; radii or angles out of range give
// null without a message.  The B-spline surface is read with the same
// knot corrections as the curves (near-equal knots merged, multiplicities
// clamped with the poles they carry, knots made strictly increasing); with
// a continuity of 2 or more its inner knots are lowered where the surface
// allows, and a surface closed in a direction becomes periodic there.
#ifndef IGESToBRep_BasicSurface_HeaderFile
#define IGESToBRep_BasicSurface_HeaderFile

#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <IGESGeom_BSplineSurface.hxx>
#include <IGESGeom_SplineSurface.hxx>
#include <IGESSolid_ConicalSurface.hxx>
#include <IGESSolid_CylindricalSurface.hxx>
#include <IGESSolid_PlaneSurface.hxx>
#include <IGESSolid_SphericalSurface.hxx>
#include <IGESSolid_ToroidalSurface.hxx>
#include <IGESToBRep_CurveAndSurface.hxx>

class IGESToBRep_BasicSurface : public IGESToBRep_CurveAndSurface
{
public:
  DEFINE_STANDARD_ALLOC

  // The base's defaults with the transfer mode off.
  Standard_EXPORT IGESToBRep_BasicSurface();
  Standard_EXPORT explicit IGESToBRep_BasicSurface(const IGESToBRep_CurveAndSurface& theCS);
  Standard_EXPORT IGESToBRep_BasicSurface(const Standard_Real    theEps,
                                          const Standard_Real    theEpsCoeff,
                                          const Standard_Real    theEpsGeom,
                                          const Standard_Boolean theModeTransfer,
                                          const Standard_Boolean theModeApprox,
                                          const Standard_Boolean theOptimized);

  Standard_EXPORT Handle(Geom_Surface) TransferBasicSurface(const Handle(IGESData_IGESEntity)& theStart);

  Standard_EXPORT Handle(Geom_Plane) TransferPlaneSurface(const Handle(IGESSolid_PlaneSurface)& theStart);
  Standard_EXPORT Handle(Geom_CylindricalSurface)
    TransferRigthCylindricalSurface(const Handle(IGESSolid_CylindricalSurface)& theStart);
  Standard_EXPORT Handle(Geom_ConicalSurface)
    TransferRigthConicalSurface(const Handle(IGESSolid_ConicalSurface)& theStart);
  Standard_EXPORT Handle(Geom_SphericalSurface)
    TransferSphericalSurface(const Handle(IGESSolid_SphericalSurface)& theStart);
  Standard_EXPORT Handle(Geom_ToroidalSurface)
    TransferToroidalSurface(const Handle(IGESSolid_ToroidalSurface)& theStart);
  Standard_EXPORT Handle(Geom_BSplineSurface) TransferSplineSurface(const Handle(IGESGeom_SplineSurface)& theStart);
  Standard_EXPORT Handle(Geom_BSplineSurface)
    TransferBSplineSurface(const Handle(IGESGeom_BSplineSurface)& theStart);

private:
  // Fails "XSTEP_174" (no location point) or "IGES_1280" (no axis) and
  // answers false; true when both are given.
  Standard_Boolean hasFrame(const Handle(IGESData_IGESEntity)& theStart, const Handle(IGESGeom_Point)& thePoint,
                            const Handle(IGESGeom_Direction)& theAxis);
};

#endif
