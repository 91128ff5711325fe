// A cylinder of revolution placed on a gp_Ax3 (which may be left-handed):
// the point at parameters (u, v) is O + R (cos u X + sin u Y) + v Z.  A
// radius below 0 raises Standard_ConstructionError (empty message).  The
// default cylinder lies on the absolute frame with the radius RealLast().
//
// Coefficients writes the implicit form scaled as x'^2 + y'^2 - R^2 = 0 in
// the local coordinates, so Qxx + Qyy + Qzz = 2.
#ifndef gp_Cylinder_HeaderFile
#define gp_Cylinder_HeaderFile

#include <gp_Ax3.hxx>

class gp_Cylinder
{
public:
  DEFINE_STANDARD_ALLOC

  gp_Cylinder() noexcept : pos(), radius(RealLast()) {}
  gp_Cylinder(const gp_Ax3& theA3, const Standard_Real theRadius) : pos(theA3), radius(theRadius)
  {
    if (!(theRadius >= 0.0))
      Standard_ConstructionError::Raise("");
  }

  // The main axis becomes theA1; X is kept as far as possible and the
  // handedness is kept.
  void SetAxis(const gp_Ax1& theA1) { pos.SetAxis(theA1); }
  void SetLocation(const gp_Pnt& theP) noexcept { pos.SetLocation(theP); }
  void SetPosition(const gp_Ax3& theA3) noexcept { pos = theA3; }

  // True when the frame is right-handed.
  Standard_Boolean Direct() const noexcept { return pos.Direct(); }
  // The location and the main direction.
  const gp_Ax1& Axis() const noexcept { return pos.Axis(); }
  const gp_Pnt& Location() const noexcept { return pos.Location(); }
  const gp_Ax3& Position() const noexcept { return pos; }
  gp_Ax1 XAxis() const noexcept { return gp_Ax1(pos.Location(), pos.XDirection()); }
  gp_Ax1 YAxis() const noexcept { return gp_Ax1(pos.Location(), pos.YDirection()); }

  void SetRadius(const Standard_Real theRadius)
  {
    if (!(theRadius >= 0.0))
      Standard_ConstructionError::Raise("");
    radius = theRadius;
  }
  Standard_Real Radius() const noexcept { return radius; }

  // The ten coefficients Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1 of
  // Qxx x^2 + Qyy y^2 + Qzz z^2 + 2 Qxy xy + 2 Qxz xz + 2 Qyz yz
  //   + 2 Qx x + 2 Qy y + 2 Qz z + Q1 = 0 in absolute coordinates.
  Standard_EXPORT void Coefficients(Standard_Real& theA1, Standard_Real& theA2, Standard_Real& theA3,
                                    Standard_Real& theB1, Standard_Real& theB2, Standard_Real& theB3,
                                    Standard_Real& theC1, Standard_Real& theC2, Standard_Real& theC3,
                                    Standard_Real& theD) const;

  // Symmetry about a point, a line or a plane.
  Standard_EXPORT void Mirror(const gp_Pnt& theP);
  gp_Cylinder Mirrored(const gp_Pnt& theP) const
  {
    gp_Cylinder aRes(*this);
    aRes.Mirror(theP);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax1& theA1);
  gp_Cylinder Mirrored(const gp_Ax1& theA1) const
  {
    gp_Cylinder aRes(*this);
    aRes.Mirror(theA1);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax2& theA2);
  gp_Cylinder Mirrored(const gp_Ax2& theA2) const
  {
    gp_Cylinder aRes(*this);
    aRes.Mirror(theA2);
    return aRes;
  }
  // Rotation by theAngle about theA1.
  Standard_EXPORT void Rotate(const gp_Ax1& theA1, const Standard_Real theAngle);
  gp_Cylinder Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const
  {
    gp_Cylinder aRes(*this);
    aRes.Rotate(theA1, theAngle);
    return aRes;
  }
  // Scaling by theS about theP.
  Standard_EXPORT void Scale(const gp_Pnt& theP, const Standard_Real theS);
  gp_Cylinder Scaled(const gp_Pnt& theP, const Standard_Real theS) const
  {
    gp_Cylinder aRes(*this);
    aRes.Scale(theP, theS);
    return aRes;
  }
  Standard_EXPORT void Transform(const gp_Trsf& theT);
  gp_Cylinder Transformed(const gp_Trsf& theT) const
  {
    gp_Cylinder aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }
  void Translate(const gp_Vec& theV) noexcept { pos.Translate(theV); }
  gp_Cylinder Translated(const gp_Vec& theV) const noexcept
  {
    gp_Cylinder aRes(*this);
    aRes.Translate(theV);
    return aRes;
  }
  void Translate(const gp_Pnt& theP1, const gp_Pnt& theP2) noexcept { pos.Translate(theP1, theP2); }
  gp_Cylinder Translated(const gp_Pnt& theP1, const gp_Pnt& theP2) const noexcept
  {
    gp_Cylinder aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

private:
  gp_Ax3        pos;
  Standard_Real radius;
};

#endif
