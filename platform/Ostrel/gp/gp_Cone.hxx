// A cone of revolution placed on a gp_Ax3 (which may be left-handed): the
// point at parameters (u, v) is O + (R + v sin A)(cos u X + sin u Y)
// + v cos A Z, where R is the reference radius (the radius at O) and A the
// semi-angle.  A may be negative; |A| must lie strictly between
// gp::Resolution() and pi/2 - gp::Resolution(), and R must be >= 0, else
// Standard_ConstructionError (empty message).  The apex is
// O - (R / tan A) Z.  The default cone lies on the absolute frame with the
// radius RealLast() and the semi-angle pi/4.
//
// Coefficients writes the implicit form scaled as
// x'^2 + y'^2 - (R + z' tan A)^2 = 0 in the local coordinates.
#ifndef gp_Cone_HeaderFile
#define gp_Cone_HeaderFile

#include <gp_Ax3.hxx>

class gp_Cone
{
public:
  DEFINE_STANDARD_ALLOC

  gp_Cone() noexcept : pos(), radius(RealLast()), semiAngle(M_PI / 4.0) {}
  gp_Cone(const gp_Ax3& theA3, const Standard_Real theSemiAngle, const Standard_Real theRadius)
      : pos(theA3), radius(theRadius), semiAngle(theSemiAngle)
  {
    checkRadius(theRadius);
    checkAngle(theSemiAngle);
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
    checkRadius(theRadius);
    radius = theRadius;
  }
  void SetSemiAngle(const Standard_Real theSemiAngle)
  {
    checkAngle(theSemiAngle);
    semiAngle = theSemiAngle;
  }
  Standard_Real RefRadius() const noexcept { return radius; }
  Standard_Real SemiAngle() const noexcept { return semiAngle; }
  // O - (R / tan A) Z.
  gp_Pnt Apex() const noexcept
  {
    return gp_Pnt(pos.Location().XYZ() - pos.Direction().XYZ() * (radius / std::tan(semiAngle)));
  }

  // The ten coefficients Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1 of
  // Qxx x^2 + Qyy y^2 + Qzz z^2 + 2 Qxy xy + 2 Qxz xz + 2 Qyz yz
  //   + 2 Qx x + 2 Qy y + 2 Qz z + Q1 = 0 in absolute coordinates.
  Standard_EXPORT void Coefficients(Standard_Real& theA1, Standard_Real& theA2, Standard_Real& theA3,
                                    Standard_Real& theB1, Standard_Real& theB2, Standard_Real& theB3,
                                    Standard_Real& theC1, Standard_Real& theC2, Standard_Real& theC3,
                                    Standard_Real& theD) const;

  // Symmetry about a point, a line or a plane.
  Standard_EXPORT void Mirror(const gp_Pnt& theP);
  gp_Cone Mirrored(const gp_Pnt& theP) const
  {
    gp_Cone aRes(*this);
    aRes.Mirror(theP);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax1& theA1);
  gp_Cone Mirrored(const gp_Ax1& theA1) const
  {
    gp_Cone aRes(*this);
    aRes.Mirror(theA1);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax2& theA2);
  gp_Cone Mirrored(const gp_Ax2& theA2) const
  {
    gp_Cone aRes(*this);
    aRes.Mirror(theA2);
    return aRes;
  }
  // Rotation by theAngle about theA1.
  Standard_EXPORT void Rotate(const gp_Ax1& theA1, const Standard_Real theAngle);
  gp_Cone Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const
  {
    gp_Cone aRes(*this);
    aRes.Rotate(theA1, theAngle);
    return aRes;
  }
  // Scaling by theS about theP.
  Standard_EXPORT void Scale(const gp_Pnt& theP, const Standard_Real theS);
  gp_Cone Scaled(const gp_Pnt& theP, const Standard_Real theS) const
  {
    gp_Cone aRes(*this);
    aRes.Scale(theP, theS);
    return aRes;
  }
  Standard_EXPORT void Transform(const gp_Trsf& theT);
  gp_Cone Transformed(const gp_Trsf& theT) const
  {
    gp_Cone aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }
  void Translate(const gp_Vec& theV) noexcept { pos.Translate(theV); }
  gp_Cone Translated(const gp_Vec& theV) const noexcept
  {
    gp_Cone aRes(*this);
    aRes.Translate(theV);
    return aRes;
  }
  void Translate(const gp_Pnt& theP1, const gp_Pnt& theP2) noexcept { pos.Translate(theP1, theP2); }
  gp_Cone Translated(const gp_Pnt& theP1, const gp_Pnt& theP2) const noexcept
  {
    gp_Cone aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

private:
  static void checkRadius(const Standard_Real theRadius)
  {
    if (!(theRadius >= 0.0))
      Standard_ConstructionError::Raise("");
  }
  static void checkAngle(const Standard_Real theAngle)
  {
    const Standard_Real anA = std::fabs(theAngle);
    if (!(anA > gp::Resolution() && anA < M_PI / 2.0 - gp::Resolution()))
      Standard_ConstructionError::Raise("");
  }

  gp_Ax3        pos;
  Standard_Real radius;
  Standard_Real semiAngle;
};

#endif
