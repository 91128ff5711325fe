// Joins 3D Bezier curves into one B-spline curve; see
// Convert_CompBezierCurvesJoiner for the knots, multiplicities and poles.
#ifndef Convert_CompBezierCurvesToBSplineCurve_HeaderFile
#define Convert_CompBezierCurvesToBSplineCurve_HeaderFile

#include <Convert_CompBezierCurvesJoiner.hxx>
#include <TColgp_Array1OfPnt.hxx>

class Convert_CompBezierCurvesToBSplineCurve : public Convert_CompBezierCurvesJoiner<gp_Pnt, 3>
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit Convert_CompBezierCurvesToBSplineCurve(
    const Standard_Real theAngularTolerance = 1.0e-4);
};

#endif
