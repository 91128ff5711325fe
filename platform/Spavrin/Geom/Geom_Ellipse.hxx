// An ellipse of space: the point at U is C + a cos U X + b sin U Y on the
// ellipse's frame (a the major, b the minor radius), with period 2 pi over
// [0, 2 pi].  The constructors and setters raise
// Standard_ConstructionError unless 0 <= b <= a.
// ReversedParameter(U) = 2 pi - U.
#ifndef Geom_Ellipse_HeaderFile
#define Geom_Ellipse_HeaderFile

#include <Geom_Conic.hxx>
#include <gp_Elips.hxx>

DEFINE_STANDARD_HANDLE(Geom_Ellipse, Geom_Conic)

class Geom_Ellipse : public Geom_Conic
{
public:
  DEFINE_STANDARD_ALLOC

  explicit Geom_Ellipse(const gp_Elips& theE)
      : Geom_Conic(theE.Position()), myMajorRadius(theE.MajorRadius()), myMinorRadius(theE.MinorRadius())
  {
  }
  Standard_EXPORT Geom_Ellipse(const gp_Ax2& theA2, const Standard_Real theMajorRadius,
                               const Standard_Real theMinorRadius);

  Standard_EXPORT void SetElips(const gp_Elips& theE);
  Standard_EXPORT void SetMajorRadius(const Standard_Real theMajorRadius);
  Standard_EXPORT void SetMinorRadius(const Standard_Real theMinorRadius);

  gp_Elips      Elips() const { return gp_Elips(myPos, myMajorRadius, myMinorRadius); }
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

  DEFINE_STANDARD_RTTI(Geom_Ellipse)

private:
  Standard_Real myMajorRadius;
  Standard_Real myMinorRadius;
};

#endif
