// An ellipse of the plane on a gp_Ax22d: the point at parameter u is
// O + a cos u X + b sin u Y (a the major, b the minor radius),
// counter-clockwise on a direct frame.  The radii must satisfy
// 0 <= b <= a, else Standard_ConstructionError (empty message).  The
// default ellipse lies on the standard frame with both radii RealLast().
//
// Coefficients is scaled as x'^2 / a^2 + y'^2 / b^2 - 1 = 0 in the local
// coordinates (x', y').  A degenerate ellipse has the finite form of its
// support: y'^2 = 0 when b = 0 < a, x'^2 + y'^2 = 0 when a = b = 0.
#ifndef gp_Elips2d_HeaderFile
#define gp_Elips2d_HeaderFile

#include <gp_Ax22d.hxx>

class gp_Elips2d
{
public:
  DEFINE_STANDARD_ALLOC

  gp_Elips2d() noexcept : pos(), majorRadius(RealLast()), minorRadius(RealLast()) {}
  gp_Elips2d(const gp_Ax2d& theMajorAxis, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius,
             const Standard_Boolean theIsSense = Standard_True)
      : pos(theMajorAxis, theIsSense), majorRadius(theMajorRadius), minorRadius(theMinorRadius)
  {
    check(theMajorRadius, theMinorRadius);
  }
  gp_Elips2d(const gp_Ax22d& theAxis, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius)
      : pos(theAxis), majorRadius(theMajorRadius), minorRadius(theMinorRadius)
  {
    check(theMajorRadius, theMinorRadius);
  }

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
  gp_Elips2d Reversed() const noexcept
  {
    gp_Elips2d aRes(*this);
    aRes.Reverse();
    return aRes;
  }

  void SetMajorRadius(const Standard_Real theMajorRadius)
  {
    check(theMajorRadius, minorRadius);
    majorRadius = theMajorRadius;
  }
  void SetMinorRadius(const Standard_Real theMinorRadius)
  {
    check(majorRadius, theMinorRadius);
    minorRadius = theMinorRadius;
  }
  Standard_Real MajorRadius() const noexcept { return majorRadius; }
  Standard_Real MinorRadius() const noexcept { return minorRadius; }

  // The coefficients A, B, C, D, E, F of
  // A x^2 + B y^2 + 2 C xy + 2 D x + 2 E y + F = 0 in absolute coordinates;
  // see the header comment for their scale.
  Standard_EXPORT void Coefficients(Standard_Real& theA, Standard_Real& theB, Standard_Real& theC,
                                    Standard_Real& theD, Standard_Real& theE, Standard_Real& theF) const;

  // Symmetry about a point or a line.
  Standard_EXPORT void Mirror(const gp_Pnt2d& theP);
  gp_Elips2d Mirrored(const gp_Pnt2d& theP) const
  {
    gp_Elips2d aRes(*this);
    aRes.Mirror(theP);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax2d& theA);
  gp_Elips2d Mirrored(const gp_Ax2d& theA) const
  {
    gp_Elips2d aRes(*this);
    aRes.Mirror(theA);
    return aRes;
  }
  // Counter-clockwise rotation by theAngle about theP.
  Standard_EXPORT void Rotate(const gp_Pnt2d& theP, const Standard_Real theAngle);
  gp_Elips2d Rotated(const gp_Pnt2d& theP, const Standard_Real theAngle) const
  {
    gp_Elips2d aRes(*this);
    aRes.Rotate(theP, theAngle);
    return aRes;
  }
  // Scaling by theS about theP.
  Standard_EXPORT void Scale(const gp_Pnt2d& theP, const Standard_Real theS);
  gp_Elips2d Scaled(const gp_Pnt2d& theP, const Standard_Real theS) const
  {
    gp_Elips2d aRes(*this);
    aRes.Scale(theP, theS);
    return aRes;
  }
  Standard_EXPORT void Transform(const gp_Trsf2d& theT);
  gp_Elips2d Transformed(const gp_Trsf2d& theT) const
  {
    gp_Elips2d aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }
  void Translate(const gp_Vec2d& theV) noexcept { pos.Translate(theV); }
  gp_Elips2d Translated(const gp_Vec2d& theV) const noexcept
  {
    gp_Elips2d aRes(*this);
    aRes.Translate(theV);
    return aRes;
  }
  void Translate(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) noexcept { pos.Translate(theP1, theP2); }
  gp_Elips2d Translated(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) const noexcept
  {
    gp_Elips2d aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

private:
  static void check(const Standard_Real theMajor, const Standard_Real theMinor)
  {
    if (!(theMinor >= 0.0) || !(theMajor >= theMinor))
      Standard_ConstructionError::Raise("");
  }

  gp_Ax22d      pos;
  Standard_Real majorRadius;
  Standard_Real minorRadius;
};

#endif
