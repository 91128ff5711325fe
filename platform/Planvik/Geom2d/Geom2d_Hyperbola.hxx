// A branch of a hyperbola of the plane: C + a cosh U X + b sinh U Y on its
// frame (a the major, b the minor radius), on the side into which X points.
// The range is infinite.  Zero radii and a < b are accepted (degenerate
// and "wide" hyperbolas); a negative radius raises
// Standard_ConstructionError.
#ifndef Geom2d_Hyperbola_HeaderFile
#define Geom2d_Hyperbola_HeaderFile

#include <Geom2d_Conic.hxx>
#include <gp_Hypr2d.hxx>

DEFINE_STANDARD_HANDLE(Geom2d_Hyperbola, Geom2d_Conic)

class Geom2d_Hyperbola : public Geom2d_Conic
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit Geom2d_Hyperbola(const gp_Hypr2d& theH);
  Standard_EXPORT Geom2d_Hyperbola(const gp_Ax2d& theMajorAxis, const Standard_Real theMajorRadius,
                                   const Standard_Real    theMinorRadius,
                                   const Standard_Boolean theSense = Standard_True);
  Standard_EXPORT Geom2d_Hyperbola(const gp_Ax22d& theA, const Standard_Real theMajorRadius,
                                   const Standard_Real theMinorRadius);

  Standard_EXPORT void SetHypr2d(const gp_Hypr2d& theH);
  Standard_EXPORT void SetMajorRadius(const Standard_Real theMajorRadius);
  Standard_EXPORT void SetMinorRadius(const Standard_Real theMinorRadius);

  Standard_Real MajorRadius() const { return myMajorRadius; }
  Standard_Real MinorRadius() const { return myMinorRadius; }
  gp_Hypr2d     Hypr2d() const { return gp_Hypr2d(myPos, myMajorRadius, myMinorRadius); }

  // Distance between the foci, 2 sqrt(a^2 + b^2).
  Standard_EXPORT Standard_Real Focal() const;
  // The focus on the side of the branch, and the other one.
  Standard_EXPORT gp_Pnt2d Focus1() const;
  Standard_EXPORT gp_Pnt2d Focus2() const;
  // sqrt(a^2 + b^2) / a; a zero major radius raises Standard_DomainError.
  Standard_EXPORT Standard_Real Eccentricity() const override;

  Standard_EXPORT Standard_Real ReversedParameter(const Standard_Real U) const override;

  Standard_EXPORT Standard_Real    FirstParameter() const override;
  Standard_EXPORT Standard_Real    LastParameter() const override;
  Standard_EXPORT Standard_Boolean IsClosed() const override;
  Standard_EXPORT Standard_Boolean IsPeriodic() const override;

  Standard_EXPORT void     D0(const Standard_Real U, gp_Pnt2d& theP) const override;
  Standard_EXPORT void     D1(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1) const override;
  Standard_EXPORT void     D2(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const override;
  Standard_EXPORT void     D3(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                              gp_Vec2d& theV3) const override;
  Standard_EXPORT gp_Vec2d DN(const Standard_Real U, const Standard_Integer N) const override;

  Standard_EXPORT void                    Transform(const gp_Trsf2d& theT) override;
  Standard_EXPORT Handle(Geom2d_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom2d_Hyperbola)

private:
  Standard_Real myMajorRadius;
  Standard_Real myMinorRadius;
};

#endif
