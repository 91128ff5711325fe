// A torus: the point at (U, V) is O + (R + r cos V)(cos U X + sin U Y)
// + r sin V Z, R the major and r the minor radius (gp_Torus's checks,
// Standard_ConstructionError).  Both parameters are angles of period 2 pi
// over [0, 2 pi], closed and periodic.  VReverse turns Z (V becomes
// 2 pi - V).  UIso(U) is the meridian circle, VIso(V) the parallel.
#ifndef Geom_ToroidalSurface_HeaderFile
#define Geom_ToroidalSurface_HeaderFile

#include <Geom_ElementarySurface.hxx>
#include <gp_Torus.hxx>

DEFINE_STANDARD_HANDLE(Geom_ToroidalSurface, Geom_ElementarySurface)

class Geom_ToroidalSurface : public Geom_ElementarySurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom_ToroidalSurface(const gp_Ax3& theA3, const Standard_Real theMajorRadius,
                                       const Standard_Real theMinorRadius);
  // Takes the placement and radii as the gp_Torus holds them, without the check made by the other
  // constructor. Being explicit, it never turns a gp_Torus into a surface silently.
  explicit Geom_ToroidalSurface(const gp_Torus& theT)
      : Geom_ElementarySurface(theT.Position()), myMajorRadius(theT.MajorRadius()),
        myMinorRadius(theT.MinorRadius())
  {
  }

  // Replaces the placement and both radii together, with no check of its own. It avoids the mixed
  // pair of one new and one old radius that two separate setter calls pass through.
  void SetTorus(const gp_Torus& theT)
  {
    myPos         = theT.Position();
    myMajorRadius = theT.MajorRadius();
    myMinorRadius = theT.MinorRadius();
  }
  // When gp_Torus refuses the new radius beside the stored minor one, this raises and the old
  // value stays.
  Standard_EXPORT void SetMajorRadius(const Standard_Real theMajorRadius);
  Standard_EXPORT void SetMinorRadius(const Standard_Real theMinorRadius);

  // Built anew at each call, so changing the result leaves the surface as it is.
  gp_Torus      Torus() const { return gp_Torus(myPos, myMajorRadius, myMinorRadius); }
  Standard_Real MajorRadius() const { return myMajorRadius; }
  Standard_Real MinorRadius() const { return myMinorRadius; }

  // VReverse is not redefined in this class, and the two must agree: the point at V before the
  // reversal is the one at 2 pi - V after it.
  Standard_EXPORT Standard_Real VReversedParameter(const Standard_Real V) const override;

  Standard_EXPORT void Bounds(Standard_Real& U1, Standard_Real& U2, Standard_Real& V1,
                              Standard_Real& V2) const override;
  Standard_EXPORT Standard_Boolean IsUClosed() const override;
  Standard_EXPORT Standard_Boolean IsVClosed() const override;
  Standard_EXPORT Standard_Boolean IsUPeriodic() const override;
  Standard_EXPORT Standard_Boolean IsVPeriodic() const override;

  // Both iso curves are new circles, so a caller may modify them without touching the torus.
  Standard_EXPORT Handle(Geom_Curve) UIso(const Standard_Real U) const override;
  Standard_EXPORT Handle(Geom_Curve) VIso(const Standard_Real V) const override;

  Standard_EXPORT void D0(const Standard_Real U, const Standard_Real V, gp_Pnt& theP) const override;
  Standard_EXPORT void D1(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                          gp_Vec& theD1V) const override;
  Standard_EXPORT void D2(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                          gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const override;
  Standard_EXPORT void D3(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                          gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                          gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const override;
  // Nu and Nv are the orders of derivation in U and in V: orders 1 and 0 give theD1U of D1.
  Standard_EXPORT gp_Vec DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                            const Standard_Integer Nv) const override;

  Standard_EXPORT void                  Transform(const gp_Trsf& theT) override;
  Standard_EXPORT Handle(Geom_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom_ToroidalSurface)

private:
  // Half the sum of the outer and inner equator radii: (7 + 3) / 2 = 5.
  Standard_Real myMajorRadius;
  // Radius of the meridian circle, half the difference of the same two: (7 - 3) / 2 = 2.
  Standard_Real myMinorRadius;
};

#endif
