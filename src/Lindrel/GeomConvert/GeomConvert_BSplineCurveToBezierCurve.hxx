// A B-spline curve of space cut into its Bezier arcs (see
// GeomConvert_GenCurveToBezier); a range shorter than the tolerance raises
// Standard_DomainError "GeomConvert_BSplineCurveToBezierSurface".
#ifndef GeomConvert_BSplineCurveToBezierCurve_HeaderFile
#define GeomConvert_BSplineCurveToBezierCurve_HeaderFile

#include <GeomConvert_CurveTraits.hxx>
#include <GeomConvert_GenCurveToBezier.hxx>
#include <TColGeom_Array1OfBezierCurve.hxx>

extern template class GeomConvert_GenCurveToBezier<GeomConvert_CurveTraits, TColGeom_Array1OfBezierCurve>;

class GeomConvert_BSplineCurveToBezierCurve
    : public GeomConvert_GenCurveToBezier<GeomConvert_CurveTraits, TColGeom_Array1OfBezierCurve>
{
public:
  DEFINE_STANDARD_ALLOC

  using GeomConvert_GenCurveToBezier::GeomConvert_GenCurveToBezier;
};

#endif
