// A hyperbola branch of space on a right-handed gp_Ax2: the point at
// parameter u is O + a cosh u X + b sinh u Y (the branch on the side of
// +X), with a the major and b the minor radius.  Both radii must be >= 0,
// else Standard_ConstructionError (empty message); zero radii and b > a are
// accepted.  The default hyperbola lies on the absolute frame with both
// radii RealLast().
#ifndef gp_Hypr_HeaderFile
#define gp_Hypr_HeaderFile

#include <gp_Ax2.hxx>

class gp_Hypr
{
public:
  DEFINE_STANDARD_ALLOC

  gp_Hypr() noexcept : pos(), majorRadius(RealLast()), minorRadius(RealLast()) {}
  gp_Hypr(const gp_Ax2& theA2, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius)
      : pos(theA2), majorRadius(theMajorRadius), minorRadius(theMinorRadius)
  {
    check(theMajorRadius);
    check(theMinorRadius);
  }

  // The main axis becomes theA1; X is kept as far as possible.
  void SetAxis(const gp_Ax1& theA1) { pos.SetAxis(theA1); }
  void SetLocation(const gp_Pnt& theP) noexcept { pos.SetLocation(theP); }
  void SetPosition(const gp_Ax2& theA2) noexcept { pos = theA2; }

  // The main axis (location and normal of the plane).
  const gp_Ax1& Axis() const noexcept { return pos.Axis(); }
  const gp_Pnt& Location() const noexcept { return pos.Location(); }
  const gp_Ax2& Position() const noexcept { return pos; }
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
  gp_Hypr Mirrored(const gp_Pnt& theP) const
  {
    gp_Hypr aRes(*this);
    aRes.Mirror(theP);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax1& theA1);
  gp_Hypr Mirrored(const gp_Ax1& theA1) const
  {
    gp_Hypr aRes(*this);
    aRes.Mirror(theA1);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax2& theA2);
  gp_Hypr Mirrored(const gp_Ax2& theA2) const
  {
    gp_Hypr aRes(*this);
    aRes.Mirror(theA2);
    return aRes;
  }
  // Rotation by theAngle about theA1.
  Standard_EXPORT void Rotate(const gp_Ax1& theA1, const Standard_Real theAngle);
  gp_Hypr Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const
  {
    gp_Hypr aRes(*this);
    aRes.Rotate(theA1, theAngle);
    return aRes;
  }
  // Scaling by theS about theP.
  Standard_EXPORT void Scale(const gp_Pnt& theP, const Standard_Real theS);
  gp_Hypr Scaled(const gp_Pnt& theP, const Standard_Real theS) const
  {
    gp_Hypr aRes(*this);
    aRes.Scale(theP, theS);
    return aRes;
  }
  Standard_EXPORT void Transform(const gp_Trsf& theT);
  gp_Hypr Transformed(const gp_Trsf& theT) const
  {
    gp_Hypr aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }
  void Translate(const gp_Vec& theV) noexcept { pos.Translate(theV); }
  gp_Hypr Translated(const gp_Vec& theV) const noexcept
  {
    gp_Hypr aRes(*this);
    aRes.Translate(theV);
    return aRes;
  }
  void Translate(const gp_Pnt& theP1, const gp_Pnt& theP2) noexcept { pos.Translate(theP1, theP2); }
  gp_Hypr Translated(const gp_Pnt& theP1, const gp_Pnt& theP2) const noexcept
  {
    gp_Hypr aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

private:
  static void check(const Standard_Real theRadius)
  {
    if (!(theRadius >= 0.0))
      Standard_ConstructionError::Raise("");
  }

  gp_Ax2        pos;
  Standard_Real majorRadius;
  Standard_Real minorRadius;
};

#endif
