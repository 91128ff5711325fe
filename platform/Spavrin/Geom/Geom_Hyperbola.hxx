// The branch of a hyperbola of space on the side of +X: the point at U is
// C + a cosh U X + b sinh U Y (a the major radius, along X; b the minor
// radius).  Any radii >= 0 are accepted, zero radii and b > a included (the
// projections of hyperbolas produce them); a negative radius raises
// Standard_ConstructionError.  The range is infinite;
// ReversedParameter(U) = -U.
#ifndef Geom_Hyperbola_HeaderFile
#define Geom_Hyperbola_HeaderFile

#include <Geom_Conic.hxx>
#include <gp_Hypr.hxx>

DEFINE_STANDARD_HANDLE(Geom_Hyperbola, Geom_Conic)

class Geom_Hyperbola : public Geom_Conic
{
public:
  DEFINE_STANDARD_ALLOC

  explicit Geom_Hyperbola(const gp_Hypr& theH)
      : Geom_Conic(theH.Position()), myMajorRadius(theH.MajorRadius()), myMinorRadius(theH.MinorRadius())
  {
  }
  Standard_EXPORT Geom_Hyperbola(const gp_Ax2& theA2, const Standard_Real theMajorRadius,
                                 const Standard_Real theMinorRadius);

  Standard_EXPORT void SetHypr(const gp_Hypr& theH);
  Standard_EXPORT void SetMajorRadius(const Standard_Real theMajorRadius);
  Standard_EXPORT void SetMinorRadius(const Standard_Real theMinorRadius);

  gp_Hypr       Hypr() const { return gp_Hypr(myPos, myMajorRadius, myMinorRadius); }
  Standard_Real MajorRadius() const { return myMajorRadius; }
  Standard_Real MinorRadius() const { return myMinorRadius; }

  Standard_EXPORT Standard_Real    ReversedParameter(const Standard_Real U) const override;
  Standard_EXPORT Standard_Real    FirstParameter() const override;
  Standard_EXPORT Standard_Real    LastParameter() const override;
  Standard_EXPORT Standard_Boolean IsClosed() const override;
  Standard_EXPORT Standard_Boolean IsPeriodic() const override;

  Standard_EXPORT void   D0(const Standard_Real U, gp_Pnt& theP) const override;
  Standard_EXPORT void   D1(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1) const override;
  Standard_EXPORT void   D2(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override;
  Standard_EXPORT void   D3(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2,
                            gp_Vec& theV3) const override;
  Standard_EXPORT gp_Vec DN(const Standard_Real U, const Standard_Integer N) const override;

  Standard_EXPORT void                  Transform(const gp_Trsf& theT) override;
  Standard_EXPORT Handle(Geom_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom_Hyperbola)

private:
  Standard_Real myMajorRadius;
  Standard_Real myMinorRadius;
};

#endif
