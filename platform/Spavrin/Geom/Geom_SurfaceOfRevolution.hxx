// The surface swept by a meridian curve C turning about an axis (location O,
// unit direction D): S(U, V) is C(V) turned by the angle U about the axis,
// counter-clockwise seen from the tip of D.  U: period 2 pi over [0, 2 pi],
// closed and periodic; V has the meridian's range and closedness, and its
// periodicity when the meridian runs over a whole period (a piece trimmed
// from a periodic curve leaves V bounded to the piece).
//
// UIso(U) is the meridian turned by U; VIso(V) the parallel circle through
// C(V), centred on the axis, on a frame whose X direction points at C(V)
// (a circle of radius 0 when C(V) lies on the axis).  UReverse turns D
// (U becomes 2 pi - U); VReverse reverses the meridian.  A transformation
// moves the meridian and the axis; the axis keeps the sense of rotation
// (it is turned against its image by transformations that reverse
// orientation), so U keeps its meaning and V changes as the meridian's
// parameter.
#ifndef Geom_SurfaceOfRevolution_HeaderFile
#define Geom_SurfaceOfRevolution_HeaderFile

#include <Geom_SweptSurface.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>

DEFINE_STANDARD_HANDLE(Geom_SurfaceOfRevolution, Geom_SweptSurface)

class Geom_SurfaceOfRevolution : public Geom_SweptSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom_SurfaceOfRevolution(const Handle(Geom_Curve)& theMeridian, const gp_Ax1& theA1);

  Standard_EXPORT void SetBasisCurve(const Handle(Geom_Curve)& theMeridian);
  void                 SetAxis(const gp_Ax1& theA1)
  {
    myLocation  = theA1.Location();
    myDirection = theA1.Direction();
  }
  void SetDirection(const gp_Dir& theV) { myDirection = theV; }
  void SetLocation(const gp_Pnt& theP) { myLocation = theP; }

  gp_Ax1        Axis() const { return gp_Ax1(myLocation, myDirection); }
  const gp_Pnt& Location() const { return myLocation; }

  Standard_EXPORT void          UReverse() override;
  Standard_EXPORT Standard_Real UReversedParameter(const Standard_Real U) const override;
  Standard_EXPORT void          VReverse() override;
  Standard_EXPORT Standard_Real VReversedParameter(const Standard_Real V) const override;
  Standard_EXPORT void          TransformParameters(Standard_Real& U, Standard_Real& V,
                                                    const gp_Trsf& theT) const override;
  Standard_EXPORT gp_GTrsf2d    ParametricTransformation(const gp_Trsf& theT) const override;

  Standard_EXPORT void Bounds(Standard_Real& U1, Standard_Real& U2, Standard_Real& V1,
                              Standard_Real& V2) const override;
  Standard_EXPORT Standard_Boolean IsUClosed() const override;
  Standard_EXPORT Standard_Boolean IsVClosed() const override;
  Standard_EXPORT Standard_Boolean IsUPeriodic() const override;
  Standard_EXPORT Standard_Boolean IsVPeriodic() const override;
  Standard_EXPORT Standard_Real    VPeriod() const override;

  Standard_EXPORT Handle(Geom_Curve) UIso(const Standard_Real U) const override;
  Standard_EXPORT Handle(Geom_Curve) VIso(const Standard_Real V) const override;

  Standard_EXPORT Standard_Boolean IsCNu(const Standard_Integer N) const override;
  Standard_EXPORT Standard_Boolean IsCNv(const Standard_Integer N) const override;

  Standard_EXPORT void D0(const Standard_Real U, const Standard_Real V, gp_Pnt& theP) const override;
  Standard_EXPORT void D1(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                          gp_Vec& theD1V) const override;
  Standard_EXPORT void D2(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                          gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const override;
  Standard_EXPORT void D3(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                          gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                          gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const override;
  // The points S(theU[i], theV[j]) of a grid into theP[i * theNbV + j]:
  // the meridian is evaluated once per V and the rotation once per U, the
  // points being those of D0.
  Standard_EXPORT void D0Grid(const Standard_Real* theU, const Standard_Integer theNbU, const Standard_Real* theV,
                              const Standard_Integer theNbV, gp_Pnt* theP) const;
  Standard_EXPORT gp_Vec DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                            const Standard_Integer Nv) const override;

  Standard_EXPORT void                  Transform(const gp_Trsf& theT) override;
  Standard_EXPORT Handle(Geom_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom_SurfaceOfRevolution)

private:
  // The derivative (theNu, j) of the surface at the angle whose cosine and
  // sine are theCos and theSin, from the derivative of order j of the
  // meridian theCj (a point for j = 0).
  gp_XYZ turned(const Standard_Real theCos, const Standard_Real theSin, const Standard_Integer theNu,
                const gp_XYZ& theCj, const Standard_Boolean theIsPoint) const;

  gp_Pnt myLocation;
};

#endif
