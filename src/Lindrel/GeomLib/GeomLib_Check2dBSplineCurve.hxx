// Reversed end tangents of a 2D B-spline curve: see
// GeomLib_GenCheckBSplineCurve.
#ifndef GeomLib_Check2dBSplineCurve_HeaderFile
#define GeomLib_Check2dBSplineCurve_HeaderFile

#include <GeomLib_GenCheckBSplineCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

class GeomLib_Check2dBSplineCurve : public GeomLib_GenCheckBSplineCurve<Geom2d_BSplineCurve, gp_Pnt2d, gp_Vec2d>
{
public:
  DEFINE_STANDARD_ALLOC

  // Distance tolerance first, then the angular tolerance.
  Standard_EXPORT GeomLib_Check2dBSplineCurve(const Handle(Geom2d_BSplineCurve)& Curve, const Standard_Real Tolerance,
                                            const Standard_Real AngularTolerance);
};

#endif
