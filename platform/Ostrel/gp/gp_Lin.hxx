// An infinite line of space, placed on an axis: the location and the unit
// direction D; the point at parameter u is Location + u * D.  The default
// line is the Z axis.
#ifndef gp_Lin_HeaderFile
#define gp_Lin_HeaderFile

#include <gp_Ax1.hxx>

class gp_Lin
{
public:
  DEFINE_STANDARD_ALLOC

  // The Z axis.
  gp_Lin() noexcept {}
  gp_Lin(const gp_Ax1& theA1) noexcept : pos(theA1) {}
  gp_Lin(const gp_Pnt& theP, const gp_Dir& theV) noexcept : pos(theP, theV) {}

  void Reverse() noexcept { pos.Reverse(); }
  gp_Lin Reversed() const noexcept
  {
    gp_Lin aRes(*this);
    aRes.Reverse();
    return aRes;
  }
  void SetDirection(const gp_Dir& theV) noexcept { pos.SetDirection(theV); }
  void SetLocation(const gp_Pnt& theP) noexcept { pos.SetLocation(theP); }
  void SetPosition(const gp_Ax1& theA1) noexcept { pos = theA1; }

  // The angle between the directions, in [0, pi].
  Standard_Real Angle(const gp_Lin& theOther) const { return pos.Direction().Angle(theOther.pos.Direction()); }
  const gp_Dir& Direction() const noexcept { return pos.Direction(); }
  const gp_Pnt& Location() const noexcept { return pos.Location(); }
  const gp_Ax1& Position() const noexcept { return pos; }

  // The point lies within theLinearTolerance of the line.
  Standard_Boolean Contains(const gp_Pnt& theP, const Standard_Real theLinearTolerance) const
  {
    return Distance(theP) <= theLinearTolerance;
  }
  // The distance from theP to the line.
  Standard_Real Distance(const gp_Pnt& theP) const
  {
    return (theP.XYZ() - pos.Location().XYZ()).CrossMagnitude(pos.Direction().XYZ());
  }
  Standard_Real SquareDistance(const gp_Pnt& theP) const noexcept
  {
    return (theP.XYZ() - pos.Location().XYZ()).CrossSquareMagnitude(pos.Direction().XYZ());
  }
  // The distance between the lines: that of theOther's location to this
  // line when they are parallel within Precision::Angular().
  Standard_EXPORT Standard_Real Distance(const gp_Lin& theOther) const;
  Standard_Real SquareDistance(const gp_Lin& theOther) const
  {
    const Standard_Real aD = Distance(theOther);
    return aD * aD;
  }

  // Symmetry about a point, a line or a plane.
  Standard_EXPORT void Mirror(const gp_Pnt& theP);
  gp_Lin Mirrored(const gp_Pnt& theP) const
  {
    gp_Lin aRes(*this);
    aRes.Mirror(theP);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax1& theA1);
  gp_Lin Mirrored(const gp_Ax1& theA1) const
  {
    gp_Lin aRes(*this);
    aRes.Mirror(theA1);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax2& theA2);
  gp_Lin Mirrored(const gp_Ax2& theA2) const
  {
    gp_Lin aRes(*this);
    aRes.Mirror(theA2);
    return aRes;
  }
  // Rotation by theAngle about theA1.
  Standard_EXPORT void Rotate(const gp_Ax1& theA1, const Standard_Real theAngle);
  gp_Lin Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const
  {
    gp_Lin aRes(*this);
    aRes.Rotate(theA1, theAngle);
    return aRes;
  }
  // Scaling by theS about theP.
  Standard_EXPORT void Scale(const gp_Pnt& theP, const Standard_Real theS);
  gp_Lin Scaled(const gp_Pnt& theP, const Standard_Real theS) const
  {
    gp_Lin aRes(*this);
    aRes.Scale(theP, theS);
    return aRes;
  }
  Standard_EXPORT void Transform(const gp_Trsf& theT);
  gp_Lin Transformed(const gp_Trsf& theT) const
  {
    gp_Lin aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }
  void Translate(const gp_Vec& theV) noexcept { pos.Translate(theV); }
  gp_Lin Translated(const gp_Vec& theV) const noexcept
  {
    gp_Lin aRes(*this);
    aRes.Translate(theV);
    return aRes;
  }
  void Translate(const gp_Pnt& theP1, const gp_Pnt& theP2) noexcept { pos.Translate(theP1, theP2); }
  gp_Lin Translated(const gp_Pnt& theP1, const gp_Pnt& theP2) const noexcept
  {
    gp_Lin aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

private:
  gp_Ax1 pos;
};

#endif
