// A parabola of space on a right-handed gp_Ax2 whose location is the apex
// and whose X direction is the axis of symmetry, towards the opening: the
// point at parameter u is O + u^2 / (4 F) X + u Y, F being the focal length
// (the distance from the apex to the focus; the parameter p is 2F).  A
// focal length below 0 raises Standard_ConstructionError (empty message).
// The default parabola lies on the absolute frame with F = RealLast().
//
// gp_Parab(D, F) from a directrix D and a focus F: the focal length is half
// the distance from F to the line of D; X points from that line towards F;
// the apex lies midway; the main direction is X ^ D's direction, so Y is
// D's direction.  A focus on the directrix raises
// Standard_ConstructionError.
#ifndef gp_Parab_HeaderFile
#define gp_Parab_HeaderFile

#include <gp_Ax2.hxx>

class gp_Parab
{
public:
  DEFINE_STANDARD_ALLOC

  gp_Parab() noexcept : pos(), focalLength(RealLast()) {}
  gp_Parab(const gp_Ax2& theA2, const Standard_Real theFocal) : pos(theA2), focalLength(theFocal)
  {
    if (!(theFocal >= 0.0))
      Standard_ConstructionError::Raise("");
  }
  Standard_EXPORT gp_Parab(const gp_Ax1& theDirectrix, const gp_Pnt& theFocus);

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

  void SetFocal(const Standard_Real theFocal)
  {
    if (!(theFocal >= 0.0))
      Standard_ConstructionError::Raise("");
    focalLength = theFocal;
  }
  Standard_Real Focal() const noexcept { return focalLength; }
  // The parameter p = 2 F of the equation y^2 = 2 p x.
  Standard_Real Parameter() const noexcept { return 2.0 * focalLength; }
  // O + F X.
  gp_Pnt Focus() const noexcept
  {
    return gp_Pnt(pos.Location().XYZ() + pos.XDirection().XYZ() * focalLength);
  }

  // Symmetry about a point, a line or a plane.
  Standard_EXPORT void Mirror(const gp_Pnt& theP);
  gp_Parab Mirrored(const gp_Pnt& theP) const
  {
    gp_Parab aRes(*this);
    aRes.Mirror(theP);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax1& theA1);
  gp_Parab Mirrored(const gp_Ax1& theA1) const
  {
    gp_Parab aRes(*this);
    aRes.Mirror(theA1);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax2& theA2);
  gp_Parab Mirrored(const gp_Ax2& theA2) const
  {
    gp_Parab aRes(*this);
    aRes.Mirror(theA2);
    return aRes;
  }
  // Rotation by theAngle about theA1.
  Standard_EXPORT void Rotate(const gp_Ax1& theA1, const Standard_Real theAngle);
  gp_Parab Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const
  {
    gp_Parab aRes(*this);
    aRes.Rotate(theA1, theAngle);
    return aRes;
  }
  // Scaling by theS about theP.
  Standard_EXPORT void Scale(const gp_Pnt& theP, const Standard_Real theS);
  gp_Parab Scaled(const gp_Pnt& theP, const Standard_Real theS) const
  {
    gp_Parab aRes(*this);
    aRes.Scale(theP, theS);
    return aRes;
  }
  Standard_EXPORT void Transform(const gp_Trsf& theT);
  gp_Parab Transformed(const gp_Trsf& theT) const
  {
    gp_Parab aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }
  void Translate(const gp_Vec& theV) noexcept { pos.Translate(theV); }
  gp_Parab Translated(const gp_Vec& theV) const noexcept
  {
    gp_Parab aRes(*this);
    aRes.Translate(theV);
    return aRes;
  }
  void Translate(const gp_Pnt& theP1, const gp_Pnt& theP2) noexcept { pos.Translate(theP1, theP2); }
  gp_Parab Translated(const gp_Pnt& theP1, const gp_Pnt& theP2) const noexcept
  {
    gp_Parab aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

private:
  gp_Ax2        pos;
  Standard_Real focalLength;
};

#endif
