// A circle of the plane on a gp_Ax22d: the point at parameter u is
// O + R (cos u X + sin u Y), counter-clockwise on a direct frame and
// clockwise on an indirect one.  A radius below 0 raises
// Standard_ConstructionError (empty message).  gp_Circ2d(A, R, Sense) puts X
// on A's direction, counter-clockwise when Sense is true.  The default
// circle lies on the standard frame with the radius RealLast().
#ifndef gp_Circ2d_HeaderFile
#define gp_Circ2d_HeaderFile

#include <gp_Ax22d.hxx>

class gp_Circ2d
{
public:
  DEFINE_STANDARD_ALLOC

  gp_Circ2d() noexcept : pos(), radius(RealLast()) {}
  gp_Circ2d(const gp_Ax2d& theXAxis, const Standard_Real theRadius, const Standard_Boolean theIsSense = Standard_True)
      : pos(theXAxis, theIsSense), radius(theRadius)
  {
    check(theRadius);
  }
  gp_Circ2d(const gp_Ax22d& theAxis, const Standard_Real theRadius) : pos(theAxis), radius(theRadius)
  {
    check(theRadius);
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
  gp_Circ2d Reversed() const noexcept
  {
    gp_Circ2d aRes(*this);
    aRes.Reverse();
    return aRes;
  }

  void SetRadius(const Standard_Real theRadius)
  {
    check(theRadius);
    radius = theRadius;
  }
  Standard_Real Radius() const noexcept { return radius; }

  // | distance to the centre - R |.
  Standard_Real Distance(const gp_Pnt2d& theP) const
  {
    return std::fabs(theP.Distance(pos.Location()) - radius);
  }
  Standard_Real SquareDistance(const gp_Pnt2d& theP) const
  {
    const Standard_Real aD = Distance(theP);
    return aD * aD;
  }
  Standard_Boolean Contains(const gp_Pnt2d& theP, const Standard_Real theLinearTolerance) const
  {
    return Distance(theP) <= theLinearTolerance;
  }

  // Symmetry about a point or a line.
  Standard_EXPORT void Mirror(const gp_Pnt2d& theP);
  gp_Circ2d Mirrored(const gp_Pnt2d& theP) const
  {
    gp_Circ2d aRes(*this);
    aRes.Mirror(theP);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax2d& theA);
  gp_Circ2d Mirrored(const gp_Ax2d& theA) const
  {
    gp_Circ2d aRes(*this);
    aRes.Mirror(theA);
    return aRes;
  }
  // Counter-clockwise rotation by theAngle about theP.
  Standard_EXPORT void Rotate(const gp_Pnt2d& theP, const Standard_Real theAngle);
  gp_Circ2d Rotated(const gp_Pnt2d& theP, const Standard_Real theAngle) const
  {
    gp_Circ2d aRes(*this);
    aRes.Rotate(theP, theAngle);
    return aRes;
  }
  // Scaling by theS about theP.
  Standard_EXPORT void Scale(const gp_Pnt2d& theP, const Standard_Real theS);
  gp_Circ2d Scaled(const gp_Pnt2d& theP, const Standard_Real theS) const
  {
    gp_Circ2d aRes(*this);
    aRes.Scale(theP, theS);
    return aRes;
  }
  Standard_EXPORT void Transform(const gp_Trsf2d& theT);
  gp_Circ2d Transformed(const gp_Trsf2d& theT) const
  {
    gp_Circ2d aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }
  void Translate(const gp_Vec2d& theV) noexcept { pos.Translate(theV); }
  gp_Circ2d Translated(const gp_Vec2d& theV) const noexcept
  {
    gp_Circ2d aRes(*this);
    aRes.Translate(theV);
    return aRes;
  }
  void Translate(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) noexcept { pos.Translate(theP1, theP2); }
  gp_Circ2d Translated(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) const noexcept
  {
    gp_Circ2d aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

private:
  static void check(const Standard_Real theRadius)
  {
    if (!(theRadius >= 0.0))
      Standard_ConstructionError::Raise("");
  }

  gp_Ax22d      pos;
  Standard_Real radius;
};

#endif
