// The knot indices at which a B-spline curve of space is less than
// C^ContinuityRange (see GeomConvert_GenCurveKnotSplitting).
#ifndef GeomConvert_BSplineCurveKnotSplitting_HeaderFile
#define GeomConvert_BSplineCurveKnotSplitting_HeaderFile

#include <GeomConvert_CurveTraits.hxx>
#include <GeomConvert_GenCurveKnotSplitting.hxx>

extern template class GeomConvert_GenCurveKnotSplitting<GeomConvert_CurveTraits>;

class GeomConvert_BSplineCurveKnotSplitting : public GeomConvert_GenCurveKnotSplitting<GeomConvert_CurveTraits>
{
public:
  DEFINE_STANDARD_ALLOC

  using GeomConvert_GenCurveKnotSplitting::GeomConvert_GenCurveKnotSplitting;
};

#endif
