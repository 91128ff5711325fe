// A B-spline curve of the plane cut into its Bezier arcs (see
// GeomConvert_GenCurveToBezier); a range shorter than the tolerance raises
// Standard_DomainError "Geom2dConvert_BSplineCurveToBezierCurve".
#ifndef Geom2dConvert_BSplineCurveToBezierCurve_HeaderFile
#define Geom2dConvert_BSplineCurveToBezierCurve_HeaderFile

#include <Geom2dConvert_CurveTraits.hxx>
#include <GeomConvert_GenCurveToBezier.hxx>
#include <TColGeom2d_Array1OfBezierCurve.hxx>

extern template class GeomConvert_GenCurveToBezier<Geom2dConvert_CurveTraits, TColGeom2d_Array1OfBezierCurve>;

class Geom2dConvert_BSplineCurveToBezierCurve
    : public GeomConvert_GenCurveToBezier<Geom2dConvert_CurveTraits, TColGeom2d_Array1OfBezierCurve>
{
public:
  DEFINE_STANDARD_ALLOC

  using GeomConvert_GenCurveToBezier::GeomConvert_GenCurveToBezier;
};

#endif
