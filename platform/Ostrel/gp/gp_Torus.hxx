// A torus placed on a gp_Ax3 (which may be left-handed): the point at
// parameters (u, v) is O + (R + r cos v)(cos u X + sin u Y) + r sin v Z,
// with R the major and r the minor radius.  A radius below 0 raises
// Standard_ConstructionError (empty message); r > R is accepted.  The
// default torus lies on the absolute frame with both radii RealLast().
#ifndef gp_Torus_HeaderFile
#define gp_Torus_HeaderFile

#include <gp_Ax3.hxx>

class gp_Torus
{
public:
  DEFINE_STANDARD_ALLOC

  gp_Torus() noexcept : pos(), majorRadius(RealLast()), minorRadius(RealLast()) {}
  gp_Torus(const gp_Ax3& theA3, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius)
      : pos(theA3), majorRadius(theMajorRadius), minorRadius(theMinorRadius)
  {
    check(theMajorRadius);
    check(theMinorRadius);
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

  void SetMajorRadius(const Standard_Real theMajorRadius)
  {
    check(theMajorRadius);
    majorRadius = theMajorRadius;
  }
  void SetMinorRadius(const Standard_Real theMinorRadius)
  {
    check(theMinorRadius);
    minorRadius = theMinorRadius;
  }
  Standard_Real MajorRadius() const noexcept { return majorRadius; }
  Standard_Real MinorRadius() const noexcept { return minorRadius; }

  // Symmetry about a point, a line or a plane.
  Standard_EXPORT void Mirror(const gp_Pnt& theP);
  gp_Torus Mirrored(const gp_Pnt& theP) const
  {
    gp_Torus aRes(*this);
    aRes.Mirror(theP);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax1& theA1);
  gp_Torus Mirrored(const gp_Ax1& theA1) const
  {
    gp_Torus aRes(*this);
    aRes.Mirror(theA1);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax2& theA2);
  gp_Torus Mirrored(const gp_Ax2& theA2) const
  {
    gp_Torus aRes(*this);
    aRes.Mirror(theA2);
    return aRes;
  }
  // Rotation by theAngle about theA1.
  Standard_EXPORT void Rotate(const gp_Ax1& theA1, const Standard_Real theAngle);
  gp_Torus Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const
  {
    gp_Torus aRes(*this);
    aRes.Rotate(theA1, theAngle);
    return aRes;
  }
  // Scaling by theS about theP.
  Standard_EXPORT void Scale(const gp_Pnt& theP, const Standard_Real theS);
  gp_Torus Scaled(const gp_Pnt& theP, const Standard_Real theS) const
  {
    gp_Torus aRes(*this);
    aRes.Scale(theP, theS);
    return aRes;
  }
  Standard_EXPORT void Transform(const gp_Trsf& theT);
  gp_Torus Transformed(const gp_Trsf& theT) const
  {
    gp_Torus aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }
  void Translate(const gp_Vec& theV) noexcept { pos.Translate(theV); }
  gp_Torus Translated(const gp_Vec& theV) const noexcept
  {
    gp_Torus aRes(*this);
    aRes.Translate(theV);
    return aRes;
  }
  void Translate(const gp_Pnt& theP1, const gp_Pnt& theP2) noexcept { pos.Translate(theP1, theP2); }
  gp_Torus Translated(const gp_Pnt& theP1, const gp_Pnt& theP2) const noexcept
  {
    gp_Torus aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

private:
  static void check(const Standard_Real theRadius)
  {
    if (!(theRadius >= 0.0))
      Standard_ConstructionError::Raise("");
  }

  gp_Ax3        pos;
  Standard_Real majorRadius;
  Standard_Real minorRadius;
};

#endif
