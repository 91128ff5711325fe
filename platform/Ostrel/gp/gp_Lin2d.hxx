// An infinite line of the plane, placed on an axis: the point at
// parameter u is Location + u * D.  The default line is the X axis.
//
// Its implicit form A x + B y + C = 0 (Coefficients) has A = Dy, B = -Dx,
// C = -(A x0 + B y0), so that it is the signed distance, positive on the
// right of the direction.  gp_Lin2d(A, B, C) builds the line of that
// equation: direction (-B, A) normalised, location the foot of the
// perpendicular from the origin; a null (A, B) raises
// Standard_ConstructionError.
#ifndef gp_Lin2d_HeaderFile
#define gp_Lin2d_HeaderFile

#include <gp_Ax2d.hxx>

class gp_Lin2d
{
public:
  DEFINE_STANDARD_ALLOC

  // The X axis.
  gp_Lin2d() noexcept {}
  gp_Lin2d(const gp_Ax2d& theA) noexcept : pos(theA) {}
  gp_Lin2d(const gp_Pnt2d& theP, const gp_Dir2d& theV) noexcept : pos(theP, theV) {}
  Standard_EXPORT gp_Lin2d(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC);

  void Reverse() noexcept { pos.Reverse(); }
  gp_Lin2d Reversed() const noexcept
  {
    gp_Lin2d aRes(*this);
    aRes.Reverse();
    return aRes;
  }
  void SetDirection(const gp_Dir2d& theV) noexcept { pos.SetDirection(theV); }
  void SetLocation(const gp_Pnt2d& theP) noexcept { pos.SetLocation(theP); }
  void SetPosition(const gp_Ax2d& theA) noexcept { pos = theA; }

  void Coefficients(Standard_Real& theA, Standard_Real& theB, Standard_Real& theC) const noexcept
  {
    theA = pos.Direction().Y();
    theB = -pos.Direction().X();
    theC = -(theA * pos.Location().X() + theB * pos.Location().Y());
  }

  // The signed angle from this direction to theOther's, in (-pi, pi].
  Standard_Real Angle(const gp_Lin2d& theOther) const noexcept { return pos.Direction().Angle(theOther.Direction()); }
  const gp_Dir2d& Direction() const noexcept { return pos.Direction(); }
  const gp_Pnt2d& Location() const noexcept { return pos.Location(); }
  const gp_Ax2d& Position() const noexcept { return pos; }

  // The point lies within theLinearTolerance of the line.
  Standard_Boolean Contains(const gp_Pnt2d& theP, const Standard_Real theLinearTolerance) const noexcept
  {
    return Distance(theP) <= theLinearTolerance;
  }
  Standard_Real Distance(const gp_Pnt2d& theP) const noexcept
  {
    return std::fabs((theP.XY() - pos.Location().XY()).Crossed(pos.Direction().XY()));
  }
  Standard_Real SquareDistance(const gp_Pnt2d& theP) const noexcept
  {
    const Standard_Real aD = Distance(theP);
    return aD * aD;
  }
  // For lines parallel within Precision::Angular(), the distance of
  // theOther's location; 0 otherwise.
  Standard_EXPORT Standard_Real Distance(const gp_Lin2d& theOther) const;
  Standard_Real SquareDistance(const gp_Lin2d& theOther) const
  {
    const Standard_Real aD = Distance(theOther);
    return aD * aD;
  }

  // Symmetry about a point or a line.
  Standard_EXPORT void Mirror(const gp_Pnt2d& theP);
  gp_Lin2d Mirrored(const gp_Pnt2d& theP) const
  {
    gp_Lin2d aRes(*this);
    aRes.Mirror(theP);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax2d& theA);
  gp_Lin2d Mirrored(const gp_Ax2d& theA) const
  {
    gp_Lin2d aRes(*this);
    aRes.Mirror(theA);
    return aRes;
  }
  // Counter-clockwise rotation by theAngle about theP.
  Standard_EXPORT void Rotate(const gp_Pnt2d& theP, const Standard_Real theAngle);
  gp_Lin2d Rotated(const gp_Pnt2d& theP, const Standard_Real theAngle) const
  {
    gp_Lin2d aRes(*this);
    aRes.Rotate(theP, theAngle);
    return aRes;
  }
  // Scaling by theS about theP.
  Standard_EXPORT void Scale(const gp_Pnt2d& theP, const Standard_Real theS);
  gp_Lin2d Scaled(const gp_Pnt2d& theP, const Standard_Real theS) const
  {
    gp_Lin2d aRes(*this);
    aRes.Scale(theP, theS);
    return aRes;
  }
  Standard_EXPORT void Transform(const gp_Trsf2d& theT);
  gp_Lin2d Transformed(const gp_Trsf2d& theT) const
  {
    gp_Lin2d aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }
  void Translate(const gp_Vec2d& theV) noexcept { pos.Translate(theV); }
  gp_Lin2d Translated(const gp_Vec2d& theV) const noexcept
  {
    gp_Lin2d aRes(*this);
    aRes.Translate(theV);
    return aRes;
  }
  void Translate(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) noexcept { pos.Translate(theP1, theP2); }
  gp_Lin2d Translated(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) const noexcept
  {
    gp_Lin2d aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

private:
  gp_Ax2d pos;
};

#endif
