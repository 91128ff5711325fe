// Reversed end tangents of a 3D B-spline curve: see
// GeomLib_GenCheckBSplineCurve.
#ifndef GeomLib_CheckBSplineCurve_HeaderFile
#define GeomLib_CheckBSplineCurve_HeaderFile

#include <GeomLib_GenCheckBSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

class GeomLib_CheckBSplineCurve : public GeomLib_GenCheckBSplineCurve<Geom_BSplineCurve, gp_Pnt, gp_Vec>
{
public:
  DEFINE_STANDARD_ALLOC

  // Distance tolerance first, then the angular tolerance.
  Standard_EXPORT GeomLib_CheckBSplineCurve(const Handle(Geom_BSplineCurve)& Curve, const Standard_Real Tolerance,
                                            const Standard_Real AngularTolerance);
};

#endif
