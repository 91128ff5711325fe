// An ellipse of the plane: C + a cos U X + b sin U Y on its frame (a the
// major, b the minor radius), counter-clockwise on a direct frame.
// Periodic of period 2 pi over [0, 2 pi].  Radii with a < b or b < 0 raise
// Standard_ConstructionError.
#ifndef Geom2d_Ellipse_HeaderFile
#define Geom2d_Ellipse_HeaderFile

#include <Geom2d_Conic.hxx>
#include <gp_Elips2d.hxx>

DEFINE_STANDARD_HANDLE(Geom2d_Ellipse, Geom2d_Conic)

class Geom2d_Ellipse : public Geom2d_Conic
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit Geom2d_Ellipse(const gp_Elips2d& theE);
  Standard_EXPORT Geom2d_Ellipse(const gp_Ax2d& theMajorAxis, const Standard_Real theMajorRadius,
                                 const Standard_Real    theMinorRadius,
                                 const Standard_Boolean theSense = Standard_True);
  Standard_EXPORT Geom2d_Ellipse(const gp_Ax22d& theA, const Standard_Real theMajorRadius,
                                 const Standard_Real theMinorRadius);

  Standard_EXPORT void SetElips2d(const gp_Elips2d& theE);
  Standard_EXPORT void SetMajorRadius(const Standard_Real theMajorRadius);
  Standard_EXPORT void SetMinorRadius(const Standard_Real theMinorRadius);

  Standard_Real MajorRadius() const { return myMajorRadius; }
  Standard_Real MinorRadius() const { return myMinorRadius; }
  gp_Elips2d    Elips2d() const { return gp_Elips2d(myPos, myMajorRadius, myMinorRadius); }

  // Distance between the foci, sqrt(a^2 - b^2) * 2.
  Standard_EXPORT Standard_Real Focal() const;
  Standard_EXPORT gp_Pnt2d      Focus1() const;
  Standard_EXPORT gp_Pnt2d      Focus2() const;
  // sqrt(a^2 - b^2) / a; 0 for a point (a = 0).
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

  DEFINE_STANDARD_RTTI(Geom2d_Ellipse)

private:
  Standard_Real myMajorRadius;
  Standard_Real myMinorRadius;
};

#endif
