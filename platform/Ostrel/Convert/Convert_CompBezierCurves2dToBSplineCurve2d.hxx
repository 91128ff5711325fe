// Joins 2D Bezier curves into one 2D B-spline curve; see
// Convert_CompBezierCurvesJoiner for the knots, multiplicities and poles.
#ifndef Convert_CompBezierCurves2dToBSplineCurve2d_HeaderFile
#define Convert_CompBezierCurves2dToBSplineCurve2d_HeaderFile

#include <Convert_CompBezierCurvesJoiner.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

class Convert_CompBezierCurves2dToBSplineCurve2d : public Convert_CompBezierCurvesJoiner<gp_Pnt2d, 2>
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit Convert_CompBezierCurves2dToBSplineCurve2d(
    const Standard_Real theAngularTolerance = 1.0e-4);
};

#endif
