/*
 * Passes the 2D curve and both tolerances to GeomLib_GenCheckBSplineCurve, whose constructor
 * examines the two ends at once.
 */
#include <GeomLib_Check2dBSplineCurve.hxx>

GeomLib_Check2dBSplineCurve::GeomLib_Check2dBSplineCurve(const Handle(Geom2d_BSplineCurve)& Curve,
                                                     const Standard_Real Tolerance,
                                                     const Standard_Real AngularTolerance)
    : GeomLib_GenCheckBSplineCurve(Curve, Tolerance, AngularTolerance)
{
}
