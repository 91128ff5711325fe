// A parameterised surface of space (abstract).
//
// The system derives its own surfaces from this class, so the virtual
// operations keep this order after those of Geom_Geometry (Transform,
// Copy): UReverse, UReversedParameter, VReverse, VReversedParameter,
// TransformParameters, ParametricTransformation, Bounds, IsUClosed,
// IsVClosed, IsUPeriodic, UPeriod, IsVPeriodic, VPeriod, UIso, VIso,
// Continuity, IsCNu, IsCNv, D0, D1, D2, D3, DN.
//
// UReverse turns the U direction in place: the point at (U, V) before is
// then at (UReversedParameter(U), V); likewise in V.  After Transform(T) the
// point that was at (U, V) is at the parameters TransformParameters gives,
// which are ParametricTransformation(T) applied to (U, V).  Bounds gives the
// natural bounds, +-Precision::Infinite() for unbounded directions.
// UIso(U) is the curve of constant U, parameterised by V; VIso(V) the curve
// of constant V, parameterised by U.  D2 gives, after the point, D1U, D1V,
// D2U, D2V, D2UV; D3 then D3U, D3V, D3UUV, D3UVV.  UPeriod and VPeriod raise
// Standard_NoSuchObject in a direction that is not periodic; DN raises
// Standard_RangeError for Nu < 0, Nv < 0 or Nu + Nv < 1.
#ifndef Geom_Surface_HeaderFile
#define Geom_Surface_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Geometry.hxx>
#include <gp_GTrsf2d.hxx>

DEFINE_STANDARD_HANDLE(Geom_Surface, Geom_Geometry)

class Geom_Surface : public Geom_Geometry
{
public:
  DEFINE_STANDARD_ALLOC

  virtual void          UReverse() = 0;
  virtual Standard_Real UReversedParameter(const Standard_Real U) const = 0;
  virtual void          VReverse() = 0;
  virtual Standard_Real VReversedParameter(const Standard_Real V) const = 0;

  Standard_EXPORT virtual void       TransformParameters(Standard_Real& U, Standard_Real& V,
                                                         const gp_Trsf& theT) const;
  Standard_EXPORT virtual gp_GTrsf2d ParametricTransformation(const gp_Trsf& theT) const;

  virtual void Bounds(Standard_Real& U1, Standard_Real& U2, Standard_Real& V1, Standard_Real& V2) const = 0;

  virtual Standard_Boolean IsUClosed() const = 0;
  virtual Standard_Boolean IsVClosed() const = 0;
  virtual Standard_Boolean IsUPeriodic() const = 0;
  Standard_EXPORT virtual Standard_Real UPeriod() const;
  virtual Standard_Boolean IsVPeriodic() const = 0;
  Standard_EXPORT virtual Standard_Real VPeriod() const;

  virtual Handle(Geom_Curve) UIso(const Standard_Real U) const = 0;
  virtual Handle(Geom_Curve) VIso(const Standard_Real V) const = 0;

  virtual GeomAbs_Shape    Continuity() const = 0;
  virtual Standard_Boolean IsCNu(const Standard_Integer N) const = 0;
  virtual Standard_Boolean IsCNv(const Standard_Integer N) const = 0;

  virtual void D0(const Standard_Real U, const Standard_Real V, gp_Pnt& theP) const = 0;
  virtual void D1(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                  gp_Vec& theD1V) const = 0;
  virtual void D2(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
                  gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const = 0;
  virtual void D3(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
                  gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U, gp_Vec& theD3V,
                  gp_Vec& theD3UUV, gp_Vec& theD3UVV) const = 0;
  virtual gp_Vec DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                    const Standard_Integer Nv) const = 0;

  // Copies reversed in U or in V.
  Standard_EXPORT Handle(Geom_Surface) UReversed() const;
  Standard_EXPORT Handle(Geom_Surface) VReversed() const;

  // The point at (U, V) (D0).
  gp_Pnt Value(const Standard_Real U, const Standard_Real V) const
  {
    gp_Pnt aP;
    D0(U, V, aP);
    return aP;
  }

  DEFINE_STANDARD_RTTI(Geom_Surface)
};

#endif
