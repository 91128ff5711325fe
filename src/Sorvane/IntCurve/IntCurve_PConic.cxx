/*
 * Reduces each gp conic to a frame, two lengths, a sample count and a type code through one
 * private constructor. Codes 3 and 4 are hyperbola and parabola, whatever the constructors' order.
 */
#include <IntCurve_PConic.hxx>

IntCurve_PConic::IntCurve_PConic(const gp_Lin2d& L)
    : IntCurve_PConic(gp_Ax22d(L.Position(), Standard_True), 0.0, 0.0, 20, 0)
{
}

IntCurve_PConic::IntCurve_PConic(const gp_Circ2d& C) : IntCurve_PConic(C.Axis(), C.Radius(), 0.0, 20, 1) {}

IntCurve_PConic::IntCurve_PConic(const gp_Elips2d& E)
    : IntCurve_PConic(E.Axis(), E.MajorRadius(), E.MinorRadius(), 20, 2)
{
}

IntCurve_PConic::IntCurve_PConic(const gp_Parab2d& P) : IntCurve_PConic(P.Axis(), P.Focal(), 0.0, 20, 4) {}

IntCurve_PConic::IntCurve_PConic(const gp_Hypr2d& H)
    : IntCurve_PConic(H.Axis(), H.MajorRadius(), H.MinorRadius(), 50, 3)
{
}
