// A circle of space: the point at U is C + R (cos U X + sin U Y) on the
// circle's frame, with period 2 pi over [0, 2 pi].  A radius of 0 is
// accepted (a point); a negative radius raises Standard_ConstructionError.
// ReversedParameter(U) = 2 pi - U.
#ifndef Geom_Circle_HeaderFile
#define Geom_Circle_HeaderFile

#include <Geom_Conic.hxx>
#include <gp_Circ.hxx>

DEFINE_STANDARD_HANDLE(Geom_Circle, Geom_Conic)

class Geom_Circle : public Geom_Conic
{
public:
  DEFINE_STANDARD_ALLOC

  explicit Geom_Circle(const gp_Circ& theC) : Geom_Conic(theC.Position()), myRadius(theC.Radius()) {}
  Standard_EXPORT Geom_Circle(const gp_Ax2& theA2, const Standard_Real theRadius);

  Standard_EXPORT void SetCirc(const gp_Circ& theC);
  Standard_EXPORT void SetRadius(const Standard_Real theRadius);

  gp_Circ       Circ() const { return gp_Circ(myPos, myRadius); }
  Standard_Real Radius() const { return myRadius; }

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

  DEFINE_STANDARD_RTTI(Geom_Circle)

private:
  Standard_Real myRadius;
};

#endif
