// A parabola of the plane on a gp_Ax22d whose location is the apex and
// whose X direction is the axis of symmetry, towards the opening: the point
// at parameter u is O + u^2 / (4 F) X + u Y, F being the focal length; the
// focus is O + F X.  A focal length below 0 raises
// Standard_ConstructionError (empty message).  The default parabola lies on
// the standard frame with F = RealLast().
//
// From a directrix D and a focus: F is half the distance from the focus to
// the line of D, X points from that line towards the focus and the apex
// lies midway; Y is X turned by +90 degrees when Sense is true, by -90
// degrees otherwise (for a gp_Ax22d directrix: its X axis is the line and
// its sense is kept).  A focus on the directrix raises
// Standard_ConstructionError.
//
// Coefficients is scaled as y'^2 - 4 F x' = 0 in the local coordinates.
#ifndef gp_Parab2d_HeaderFile
#define gp_Parab2d_HeaderFile

#include <gp_Ax22d.hxx>

class gp_Parab2d
{
public:
  DEFINE_STANDARD_ALLOC

  gp_Parab2d() noexcept : pos(), focalLength(RealLast()) {}
  gp_Parab2d(const gp_Ax2d& theMirrorAxis, const Standard_Real theFocal,
             const Standard_Boolean theIsSense = Standard_True)
      : pos(theMirrorAxis, theIsSense), focalLength(theFocal)
  {
    check(theFocal);
  }
  gp_Parab2d(const gp_Ax22d& theAxis, const Standard_Real theFocal) : pos(theAxis), focalLength(theFocal)
  {
    check(theFocal);
  }
  Standard_EXPORT gp_Parab2d(const gp_Ax2d& theDirectrix, const gp_Pnt2d& theFocus,
                             const Standard_Boolean theIsSense = Standard_True);
  Standard_EXPORT gp_Parab2d(const gp_Ax22d& theDirectrix, const gp_Pnt2d& theFocus);

  void SetAxis(const gp_Ax22d& theA) noexcept { pos.SetAxis(theA); }
  // The location and X become theA's; Y follows with the same sense.
  void SetXAxis(const gp_Ax2d& theA) noexcept { pos.SetXAxis(theA); }
  // The location and Y become theA's; X follows with the same sense.
  void SetYAxis(const gp_Ax2d& theA) noexcept { pos.SetYAxis(theA); }
  void SetLocation(const gp_Pnt2d& theP) noexcept { pos.SetLocation(theP); }

  const gp_Ax22d& Axis() const noexcept { return pos; }
  const gp_Ax22d& Position() const noexcept { return pos; }
  const gp_Pnt2d& Location() const noexcept { return pos.Location(); }
  gp_Ax2d XAxis() const noexcept { return pos.XAxis(); }
  gp_Ax2d YAxis() const noexcept { return pos.YAxis(); }
  // X ^ Y >= 0: the parameter runs counter-clockwise.
  Standard_Boolean IsDirect() const noexcept { return pos.IsDirect(); }

  // Y is reversed, X kept: the sense of the parameter changes.
  void Reverse() noexcept { pos.SetAxis(gp_Ax22d(pos.Location(), pos.XDirection(), pos.YDirection().Reversed())); }
  gp_Parab2d Reversed() const noexcept
  {
    gp_Parab2d aRes(*this);
    aRes.Reverse();
    return aRes;
  }

  void SetFocal(const Standard_Real theFocal)
  {
    check(theFocal);
    focalLength = theFocal;
  }
  Standard_Real Focal() const noexcept { return focalLength; }
  // The parameter p = 2 F of the equation y^2 = 2 p x.
  Standard_Real Parameter() const noexcept { return 2.0 * focalLength; }
  gp_Pnt2d Focus() const noexcept
  {
    return gp_Pnt2d(pos.Location().XY() + pos.XDirection().XY() * focalLength);
  }

  // The coefficients A, B, C, D, E, F of
  // A x^2 + B y^2 + 2 C xy + 2 D x + 2 E y + F = 0 in absolute coordinates;
  // see the header comment for their scale.
  Standard_EXPORT void Coefficients(Standard_Real& theA, Standard_Real& theB, Standard_Real& theC,
                                    Standard_Real& theD, Standard_Real& theE, Standard_Real& theF) const;

  // Symmetry about a point or a line.
  Standard_EXPORT void Mirror(const gp_Pnt2d& theP);
  gp_Parab2d Mirrored(const gp_Pnt2d& theP) const
  {
    gp_Parab2d aRes(*this);
    aRes.Mirror(theP);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax2d& theA);
  gp_Parab2d Mirrored(const gp_Ax2d& theA) const
  {
    gp_Parab2d aRes(*this);
    aRes.Mirror(theA);
    return aRes;
  }
  // Counter-clockwise rotation by theAngle about theP.
  Standard_EXPORT void Rotate(const gp_Pnt2d& theP, const Standard_Real theAngle);
  gp_Parab2d Rotated(const gp_Pnt2d& theP, const Standard_Real theAngle) const
  {
    gp_Parab2d aRes(*this);
    aRes.Rotate(theP, theAngle);
    return aRes;
  }
  // Scaling by theS about theP.
  Standard_EXPORT void Scale(const gp_Pnt2d& theP, const Standard_Real theS);
  gp_Parab2d Scaled(const gp_Pnt2d& theP, const Standard_Real theS) const
  {
    gp_Parab2d aRes(*this);
    aRes.Scale(theP, theS);
    return aRes;
  }
  Standard_EXPORT void Transform(const gp_Trsf2d& theT);
  gp_Parab2d Transformed(const gp_Trsf2d& theT) const
  {
    gp_Parab2d aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }
  void Translate(const gp_Vec2d& theV) noexcept { pos.Translate(theV); }
  gp_Parab2d Translated(const gp_Vec2d& theV) const noexcept
  {
    gp_Parab2d aRes(*this);
    aRes.Translate(theV);
    return aRes;
  }
  void Translate(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) noexcept { pos.Translate(theP1, theP2); }
  gp_Parab2d Translated(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) const noexcept
  {
    gp_Parab2d aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

private:
  static void check(const Standard_Real theFocal)
  {
    if (!(theFocal >= 0.0))
      Standard_ConstructionError::Raise("");
  }

  gp_Ax22d      pos;
  Standard_Real focalLength;
};

#endif
