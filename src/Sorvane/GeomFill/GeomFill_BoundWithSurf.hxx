// A boundary that is a curve on a surface: the side and the surface normal
// along it (the normal of the surface's own parametrisation, never flipped).
#ifndef GeomFill_BoundWithSurf_HeaderFile
#define GeomFill_BoundWithSurf_HeaderFile

#include <Adaptor3d_CurveOnSurface.hxx>
#include <GeomFill_Boundary.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_BoundWithSurf, GeomFill_Boundary)

class GeomFill_BoundWithSurf : public GeomFill_Boundary
{
public:
  //! Copies the curve on surface, which shares its 2D curve and surface.
  GeomFill_BoundWithSurf(const Adaptor3d_CurveOnSurface& CurveOnSurface, const Standard_Real Tol3d,
                         const Standard_Real Tolang)
      : GeomFill_Boundary(Tol3d, Tolang), myConS(CurveOnSurface)
  {
  }

  Standard_EXPORT gp_Pnt Value(const Standard_Real U) const override;
  Standard_EXPORT void   D1(const Standard_Real U, gp_Pnt& P, gp_Vec& V) const override;
  Standard_Boolean       HasNormals() const override { return Standard_True; }
  //! Standard_ConstructionError where the surface normal is null.
  Standard_EXPORT gp_Vec Norm(const Standard_Real U) const override;
  //! The derivative of the normal along the side, from the fundamental
  //! forms; a difference quotient where the first form is singular.
  Standard_EXPORT void D1Norm(const Standard_Real U, gp_Vec& N, gp_Vec& DN) const override;
  //! A failed interpolation (Standard_Failure) leaves the previous law.
  Standard_EXPORT void Reparametrize(const Standard_Real First, const Standard_Real Last,
                                     const Standard_Boolean FixStart, const Standard_Boolean FixEnd,
                                     const Standard_Real StartSlope, const Standard_Real EndSlope,
                                     const Standard_Boolean Reverse) override;
  Standard_EXPORT void Bounds(Standard_Real& First, Standard_Real& Last) const override;
  Standard_Boolean     IsDegenerated() const override { return Standard_False; }

  DEFINE_STANDARD_RTTI(GeomFill_BoundWithSurf)

private:
  Adaptor3d_CurveOnSurface myConS;
  Handle(Law_Function)     myPar;
};

#endif
