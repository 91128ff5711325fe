// A conic of the plane on its local frame (a gp_Ax22d, direct or not).
// Reverse turns the frame's Y direction round, which reverses the sense of
// the parameter.  Conics are C-infinite.
#ifndef Geom2d_Conic_HeaderFile
#define Geom2d_Conic_HeaderFile

#include <Geom2d_Curve.hxx>
#include <gp_Ax22d.hxx>

DEFINE_STANDARD_HANDLE(Geom2d_Conic, Geom2d_Curve)

class Geom2d_Conic : public Geom2d_Curve
{
public:
  DEFINE_STANDARD_ALLOC

  void SetAxis(const gp_Ax22d& theA) { myPos.SetAxis(theA); }
  void SetXAxis(const gp_Ax2d& theA) { myPos.SetXAxis(theA); }
  void SetYAxis(const gp_Ax2d& theA) { myPos.SetYAxis(theA); }
  void SetLocation(const gp_Pnt2d& theP) { myPos.SetLocation(theP); }

  gp_Ax2d          XAxis() const { return myPos.XAxis(); }
  gp_Ax2d          YAxis() const { return myPos.YAxis(); }
  const gp_Pnt2d&  Location() const { return myPos.Location(); }
  const gp_Ax22d&  Position() const { return myPos; }
  Standard_Boolean IsDirect() const { return myPos.IsDirect(); }

  virtual Standard_Real Eccentricity() const = 0;

  Standard_EXPORT void             Reverse() override;
  Standard_EXPORT GeomAbs_Shape    Continuity() const override;
  Standard_EXPORT Standard_Boolean IsCN(const Standard_Integer N) const override;

  DEFINE_STANDARD_RTTI(Geom2d_Conic)

protected:
  Geom2d_Conic() {}
  explicit Geom2d_Conic(const gp_Ax22d& thePos) : myPos(thePos) {}

  gp_Ax22d myPos;
};

#endif
