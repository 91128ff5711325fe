// A circle of the plane: C + R (cos U X + sin U Y) on its frame, counter-
// clockwise on a direct frame and clockwise on an indirect one.  Periodic
// of period 2 pi over [0, 2 pi].  A negative radius raises
// Standard_ConstructionError.
#ifndef Geom2d_Circle_HeaderFile
#define Geom2d_Circle_HeaderFile

#include <Geom2d_Conic.hxx>
#include <gp_Circ2d.hxx>

// Adds only a radius to the conic frame, so moving or re-orienting the circle goes through the
// base class setters and Reverse.
DEFINE_STANDARD_HANDLE(Geom2d_Circle, Geom2d_Conic)

class Geom2d_Circle : public Geom2d_Conic
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit Geom2d_Circle(const gp_Circ2d& theC);
  // The axis gives the centre and the X direction, hence the point at U = 0; theSense false makes
  // the frame indirect.
  Standard_EXPORT Geom2d_Circle(const gp_Ax2d& theA, const Standard_Real theRadius,
                                const Standard_Boolean theSense = Standard_True);
  // Takes the frame as it stands, so its own orientation decides the sense of travel.
  Standard_EXPORT Geom2d_Circle(const gp_Ax22d& theA, const Standard_Real theRadius);

  Standard_EXPORT void SetCirc2d(const gp_Circ2d& theC);
  Standard_EXPORT void SetRadius(const Standard_Real theRadius);

  Standard_Real Radius() const { return myRadius; }
  // Builds a new gp_Circ2d on each call; changing the result does not affect this object, and
  // SetCirc2d is the way to write it back.
  gp_Circ2d     Circ2d() const { return gp_Circ2d(myPos, myRadius); }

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

  DEFINE_STANDARD_RTTI(Geom2d_Circle)

private:
  // Zero or more: checked on construction and in both setters, and Transform multiplies it only by
  // a magnitude.
  Standard_Real myRadius;
};

#endif
