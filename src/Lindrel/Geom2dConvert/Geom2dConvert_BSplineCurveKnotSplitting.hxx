// The knot indices at which a B-spline curve of the plane is less than
// C^ContinuityRange (see GeomConvert_GenCurveKnotSplitting).
#ifndef Geom2dConvert_BSplineCurveKnotSplitting_HeaderFile
#define Geom2dConvert_BSplineCurveKnotSplitting_HeaderFile

#include <Geom2dConvert_CurveTraits.hxx>
#include <GeomConvert_GenCurveKnotSplitting.hxx>

extern template class GeomConvert_GenCurveKnotSplitting<Geom2dConvert_CurveTraits>;

class Geom2dConvert_BSplineCurveKnotSplitting
    : public GeomConvert_GenCurveKnotSplitting<Geom2dConvert_CurveTraits>
{
public:
  DEFINE_STANDARD_ALLOC

  using GeomConvert_GenCurveKnotSplitting::GeomConvert_GenCurveKnotSplitting;
};

#endif
