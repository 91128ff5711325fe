/*
 * Finds the knots where a surface lacks a requested continuity by running the curve algorithm on
 * the U knots and on the V knots independently. The constructor fills both lists, and the queries
 * only read them.
 */
#include <GeomConvert_BSplineSurfaceKnotSplitting.hxx>

#include <GeomConvert_BSplineCurveKnotSplitting.hxx>

namespace
{
using Algo     = GeomConvert_CurveAlgo<GeomConvert_CurveTraits>;
using Splitter = GeomConvert_GenCurveKnotSplitting<GeomConvert_CurveTraits>;
} // namespace

GeomConvert_BSplineSurfaceKnotSplitting::GeomConvert_BSplineSurfaceKnotSplitting(
    const Handle(Geom_BSplineSurface)& BasisSurface, const Standard_Integer UContinuityRange,
    const Standard_Integer VContinuityRange)
{
  // Both ranges are checked first, so a bad V range is refused before any U work is done.
  if (UContinuityRange < 0 || VContinuityRange < 0)
    Standard_RangeError::Raise("");
  // Continuity at a knot is the degree minus the multiplicity: at degree 3, a knot of multiplicity
  // 2 is only C1 and so counts as a split for range 2 but not for range 1.
  myUSplits = Algo::KnotSplits(BasisSurface->FirstUKnotIndex(), BasisSurface->LastUKnotIndex(),
                               BasisSurface->UDegree(), BasisSurface->UMultiplicities(), UContinuityRange);
  myVSplits = Algo::KnotSplits(BasisSurface->FirstVKnotIndex(), BasisSurface->LastVKnotIndex(),
                               BasisSurface->VDegree(), BasisSurface->VMultiplicities(), VContinuityRange);
}

void GeomConvert_BSplineSurfaceKnotSplitting::Splitting(TColStd_Array1OfInteger& USplit,
                                                        TColStd_Array1OfInteger& VSplit) const
{
  Splitter::CopySplits(myUSplits, USplit);
  Splitter::CopySplits(myVSplits, VSplit);
}

Standard_Integer GeomConvert_BSplineSurfaceKnotSplitting::USplitValue(const Standard_Integer UIndex) const
{
  return Splitter::SplitAt(myUSplits, UIndex);
}

Standard_Integer GeomConvert_BSplineSurfaceKnotSplitting::VSplitValue(const Standard_Integer VIndex) const
{
  return Splitter::SplitAt(myVSplits, VIndex);
}
