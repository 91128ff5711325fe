// A B-spline surface cut into its grid of Bezier patches, over its whole
// bounds or over [U1, U2] x [V1, V2] (bounds within ParametricTolerance / 2
// of a knot inside the range move onto it).  Works on a private copy in
// which every knot has multiplicity the degree of its direction.
//
// A range shorter than the tolerance in either direction raises
// Standard_DomainError; Patch outside the grid raises Standard_OutOfRange.
#ifndef GeomConvert_BSplineSurfaceToBezierSurface_HeaderFile
#define GeomConvert_BSplineSurfaceToBezierSurface_HeaderFile

#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <TColGeom_Array2OfBezierSurface.hxx>
#include <TColStd_Array1OfReal.hxx>

class GeomConvert_BSplineSurfaceToBezierSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit GeomConvert_BSplineSurfaceToBezierSurface(const Handle(Geom_BSplineSurface)& BasisSurface);

  Standard_EXPORT GeomConvert_BSplineSurfaceToBezierSurface(const Handle(Geom_BSplineSurface)& BasisSurface,
                                                            const Standard_Real U1, const Standard_Real U2,
                                                            const Standard_Real V1, const Standard_Real V2,
                                                            const Standard_Real ParametricTolerance);

  Standard_EXPORT Handle(Geom_BezierSurface) Patch(const Standard_Integer UIndex, const Standard_Integer VIndex);

  Standard_EXPORT void Patches(TColGeom_Array2OfBezierSurface& Surfaces);

  Standard_EXPORT void UKnots(TColStd_Array1OfReal& TKnots) const;
  Standard_EXPORT void VKnots(TColStd_Array1OfReal& TKnots) const;

  Standard_Integer NbUPatches() const { return mySurface->NbUKnots() - 1; }
  Standard_Integer NbVPatches() const { return mySurface->NbVKnots() - 1; }

private:
  void raiseMultiplicities();

  Handle(Geom_BSplineSurface) mySurface;
};

#endif
