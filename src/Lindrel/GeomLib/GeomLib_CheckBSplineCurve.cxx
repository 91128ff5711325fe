/*
 * Hands the 3D curve to the shared template base, which checks both ends during construction;
 * nothing is added here.
 */
#include <GeomLib_CheckBSplineCurve.hxx>

GeomLib_CheckBSplineCurve::GeomLib_CheckBSplineCurve(const Handle(Geom_BSplineCurve)& Curve,
                                                     const Standard_Real Tolerance,
                                                     const Standard_Real AngularTolerance)
    : GeomLib_GenCheckBSplineCurve(Curve, Tolerance, AngularTolerance)
{
}
