/*
 * Instantiates the joiner template for 3D points and hands it the angular tolerance.
 */
#include <Convert_CompBezierCurvesToBSplineCurve.hxx>

template class Convert_CompBezierCurvesJoiner<gp_Pnt, 3>;

Convert_CompBezierCurvesToBSplineCurve::Convert_CompBezierCurvesToBSplineCurve(
  const Standard_Real theAngularTolerance)
    : Convert_CompBezierCurvesJoiner<gp_Pnt, 3>(theAngularTolerance)
{
}
