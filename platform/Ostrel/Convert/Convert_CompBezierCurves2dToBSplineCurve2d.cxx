/*
 * Instantiates the joiner template for 2D points and hands the angular tolerance to its
 * constructor.
 */
#include <Convert_CompBezierCurves2dToBSplineCurve2d.hxx>

template class Convert_CompBezierCurvesJoiner<gp_Pnt2d, 2>;

Convert_CompBezierCurves2dToBSplineCurve2d::Convert_CompBezierCurves2dToBSplineCurve2d(
  const Standard_Real theAngularTolerance)
    : Convert_CompBezierCurvesJoiner<gp_Pnt2d, 2>(theAngularTolerance)
{
}
