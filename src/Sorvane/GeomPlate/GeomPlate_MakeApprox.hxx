// The B-spline approximation of a plate surface within a 3D tolerance, by
// two-variable approximation over the plate's parameter box widened about
// its centre by the enlargement factor.  Optionally every patch is checked
// against the plate's point constraints with a distance (G0) or normal-angle
// (G1) criterion, and patches that miss it are refined.
//
// Everything is computed in the constructor; the result does not refer to
// the plate surface.  A null plate surface raises Standard_NullObject;
// exceptions of the approximation pass out unchanged.
#ifndef GeomPlate_MakeApprox_HeaderFile
#define GeomPlate_MakeApprox_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <GeomPlate_Surface.hxx>
#include <Geom_BSplineSurface.hxx>

class AdvApp2Var_Criterion;

class GeomPlate_MakeApprox
{
public:
  DEFINE_STANDARD_ALLOC

  // With the caller's criterion (used only while constructing).
  Standard_EXPORT GeomPlate_MakeApprox(const Handle(GeomPlate_Surface)& theSurfPlate,
                                       const AdvApp2Var_Criterion& thePlateCrit, const Standard_Real theTol3d,
                                       const Standard_Integer theNbMax, const Standard_Integer theDgMax,
                                       const GeomAbs_Shape theContinuity = GeomAbs_C1,
                                       const Standard_Real theEnlargeCoeff = 1.1);

  // With a criterion order: -1 none, 0 distance, 1 normal angle, each with
  // the threshold max(3D tolerance, 10 d); any other order makes no
  // approximation (Surface() null).
  Standard_EXPORT GeomPlate_MakeApprox(const Handle(GeomPlate_Surface)& theSurfPlate,
                                       const Standard_Real theTol3d, const Standard_Integer theNbMax,
                                       const Standard_Integer theDgMax, const Standard_Real theDmax,
                                       const Standard_Integer theCritOrder = 0,
                                       const GeomAbs_Shape    theContinuity = GeomAbs_C1,
                                       const Standard_Real    theEnlargeCoeff = 1.1);

  const Handle(Geom_BSplineSurface)& Surface() const noexcept { return approxSurface; }
  // 0.0 when no approximation was made.
  Standard_Real ApproxError() const noexcept { return approxError; }
  // 0.0 when no criterion was used.
  Standard_Real CriterionError() const noexcept { return criterionError; }

private:
  void approximate(const Standard_Real theTol3d, const Standard_Integer theNbMax,
                   const Standard_Integer theDgMax, const GeomAbs_Shape theContinuity,
                   const Standard_Real theEnlargeCoeff, const AdvApp2Var_Criterion* theCrit,
                   const Standard_Integer thePrecisCode);

  Handle(GeomPlate_Surface)   plateSurface;
  Handle(Geom_BSplineSurface) approxSurface;
  Standard_Real               approxError    = 0.0;
  Standard_Real               criterionError = 0.0;
};

#endif
