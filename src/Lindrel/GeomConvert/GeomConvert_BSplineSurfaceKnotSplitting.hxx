// The U and V knot indices at which a B-spline surface is less than
// C^UContinuityRange in U and C^VContinuityRange in V, each direction as
// GeomConvert_BSplineCurveKnotSplitting does for a curve.
#ifndef GeomConvert_BSplineSurfaceKnotSplitting_HeaderFile
#define GeomConvert_BSplineSurfaceKnotSplitting_HeaderFile

#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_HArray1OfInteger.hxx>

class GeomConvert_BSplineSurfaceKnotSplitting
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomConvert_BSplineSurfaceKnotSplitting(const Handle(Geom_BSplineSurface)& BasisSurface,
                                                          const Standard_Integer             UContinuityRange,
                                                          const Standard_Integer             VContinuityRange);

  Standard_Integer NbUSplits() const { return myUSplits->Length(); }
  Standard_Integer NbVSplits() const { return myVSplits->Length(); }

  Standard_EXPORT void Splitting(TColStd_Array1OfInteger& USplit, TColStd_Array1OfInteger& VSplit) const;

  Standard_EXPORT Standard_Integer USplitValue(const Standard_Integer UIndex) const;
  Standard_EXPORT Standard_Integer VSplitValue(const Standard_Integer VIndex) const;

private:
  Handle(TColStd_HArray1OfInteger) myUSplits;
  Handle(TColStd_HArray1OfInteger) myVSplits;
};

#endif
