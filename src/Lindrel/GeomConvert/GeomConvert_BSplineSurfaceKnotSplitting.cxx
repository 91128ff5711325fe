#include <GeomConvert_BSplineSurfaceKnotSplitting.hxx>

#include <GeomConvert_CurveAlgo.hxx>
#include <GeomConvert_CurveTraits.hxx>

namespace
{
using Algo = GeomConvert_CurveAlgo<GeomConvert_CurveTraits>;

Standard_Integer splitValue(const Handle(TColStd_HArray1OfInteger)& theSplits, const Standard_Integer theIndex)
{
  if (theIndex < 1 || theIndex > theSplits->Length())
    Standard_RangeError::Raise(" ");
  return theSplits->Value(theIndex);
}

void copySplits(const Handle(TColStd_HArray1OfInteger)& theSplits, TColStd_Array1OfInteger& theTo)
{
  for (Standard_Integer i = 1; i <= theSplits->Length(); ++i)
    theTo(i) = theSplits->Value(i);
}
} // namespace

GeomConvert_BSplineSurfaceKnotSplitting::GeomConvert_BSplineSurfaceKnotSplitting(
    const Handle(Geom_BSplineSurface)& BasisSurface, const Standard_Integer UContinuityRange,
    const Standard_Integer VContinuityRange)
{
  if (UContinuityRange < 0 || VContinuityRange < 0)
    Standard_RangeError::Raise("");
  myUSplits = Algo::KnotSplits(BasisSurface->FirstUKnotIndex(), BasisSurface->LastUKnotIndex(),
                               BasisSurface->UDegree(), BasisSurface->UMultiplicities(), UContinuityRange);
  myVSplits = Algo::KnotSplits(BasisSurface->FirstVKnotIndex(), BasisSurface->LastVKnotIndex(),
                               BasisSurface->VDegree(), BasisSurface->VMultiplicities(), VContinuityRange);
}

void GeomConvert_BSplineSurfaceKnotSplitting::Splitting(TColStd_Array1OfInteger& USplit,
                                                        TColStd_Array1OfInteger& VSplit) const
{
  copySplits(myUSplits, USplit);
  copySplits(myVSplits, VSplit);
}

Standard_Integer GeomConvert_BSplineSurfaceKnotSplitting::USplitValue(const Standard_Integer UIndex) const
{
  return splitValue(myUSplits, UIndex);
}

Standard_Integer GeomConvert_BSplineSurfaceKnotSplitting::VSplitValue(const Standard_Integer VIndex) const
{
  return splitValue(myVSplits, VIndex);
}
