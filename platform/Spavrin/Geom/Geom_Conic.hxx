// A conic of space (abstract): circle, ellipse, hyperbola or parabola,
// placed on a right-handed gp_Ax2 whose location is the centre (the apex of
// a parabola), whose main direction is the normal of the conic's plane and
// whose X direction is the major axis (the axis of a parabola).
//
// Reverse keeps the location and X and turns the main direction, so Y is
// turned too and the conic is run the other way.  Conics are infinitely
// continuous.
#ifndef Geom_Conic_HeaderFile
#define Geom_Conic_HeaderFile

#include <Geom_Curve.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>

DEFINE_STANDARD_HANDLE(Geom_Conic, Geom_Curve)

class Geom_Conic : public Geom_Curve
{
public:
  DEFINE_STANDARD_ALLOC

  // The main axis becomes theA1 (X kept as far as possible).
  void SetAxis(const gp_Ax1& theA1) { myPos.SetAxis(theA1); }
  void SetLocation(const gp_Pnt& theP) { myPos.SetLocation(theP); }
  void SetPosition(const gp_Ax2& theA2) { myPos = theA2; }

  // The main axis: the location and the normal of the plane.
  const gp_Ax1& Axis() const { return myPos.Axis(); }
  const gp_Pnt& Location() const { return myPos.Location(); }
  const gp_Ax2& Position() const { return myPos; }
  gp_Ax1        XAxis() const { return gp_Ax1(myPos.Location(), myPos.XDirection()); }
  gp_Ax1        YAxis() const { return gp_Ax1(myPos.Location(), myPos.YDirection()); }

  Standard_EXPORT void             Reverse() override;
  Standard_EXPORT GeomAbs_Shape    Continuity() const override;
  Standard_EXPORT Standard_Boolean IsCN(const Standard_Integer N) const override;

  DEFINE_STANDARD_RTTI(Geom_Conic)

protected:
  explicit Geom_Conic(const gp_Ax2& theA2) : myPos(theA2) {}

  gp_Ax2 myPos;
};

#endif
