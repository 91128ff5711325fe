// An axis of the plane: a location and a unit direction.  The default axis
// is the origin with the direction (1, 0).
#ifndef gp_Ax2d_HeaderFile
#define gp_Ax2d_HeaderFile

#include <gp_Dir2d.hxx>
#include <gp_Pnt2d.hxx>

class gp_Ax2d
{
public:
  DEFINE_STANDARD_ALLOC

  // The origin, (1, 0).
  gp_Ax2d() noexcept {}
  gp_Ax2d(const gp_Pnt2d& theP, const gp_Dir2d& theV) noexcept : loc(theP), vdir(theV) {}

  void SetLocation(const gp_Pnt2d& theP) noexcept { loc = theP; }
  void SetDirection(const gp_Dir2d& theV) noexcept { vdir = theV; }
  const gp_Pnt2d& Location() const noexcept { return loc; }
  const gp_Dir2d& Direction() const noexcept { return vdir; }

  // The directions are parallel within theAngularTolerance (either sense)
  // and each location lies within theLinearTolerance of the other line.
  Standard_EXPORT Standard_Boolean IsCoaxial(const gp_Ax2d& theOther, const Standard_Real theAngularTolerance,
                                             const Standard_Real theLinearTolerance) const;
  Standard_Boolean IsNormal(const gp_Ax2d& theOther, const Standard_Real theAngularTolerance) const noexcept
  {
    return vdir.IsNormal(theOther.vdir, theAngularTolerance);
  }
  Standard_Boolean IsOpposite(const gp_Ax2d& theOther, const Standard_Real theAngularTolerance) const noexcept
  {
    return vdir.IsOpposite(theOther.vdir, theAngularTolerance);
  }
  Standard_Boolean IsParallel(const gp_Ax2d& theOther, const Standard_Real theAngularTolerance) const noexcept
  {
    return vdir.IsParallel(theOther.vdir, theAngularTolerance);
  }
  // The signed angle from this direction to the other's, in (-pi, pi].
  Standard_Real Angle(const gp_Ax2d& theOther) const noexcept { return vdir.Angle(theOther.vdir); }

  void Reverse() noexcept { vdir.Reverse(); }
  gp_Ax2d Reversed() const noexcept
  {
    gp_Ax2d aRes(*this);
    aRes.Reverse();
    return aRes;
  }

  void Mirror(const gp_Pnt2d& theP) noexcept
  {
    loc.Mirror(theP);
    vdir.Reverse();
  }
  gp_Ax2d Mirrored(const gp_Pnt2d& theP) const noexcept
  {
    gp_Ax2d aRes(*this);
    aRes.Mirror(theP);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax2d& theA);
  gp_Ax2d Mirrored(const gp_Ax2d& theA) const
  {
    gp_Ax2d aRes(*this);
    aRes.Mirror(theA);
    return aRes;
  }
  // Counter-clockwise rotation by theAngle about theP.
  void Rotate(const gp_Pnt2d& theP, const Standard_Real theAngle) noexcept
  {
    loc.Rotate(theP, theAngle);
    vdir.Rotate(theAngle);
  }
  gp_Ax2d Rotated(const gp_Pnt2d& theP, const Standard_Real theAngle) const noexcept
  {
    gp_Ax2d aRes(*this);
    aRes.Rotate(theP, theAngle);
    return aRes;
  }
  // Scaling about theP; a negative factor reverses the direction.
  void Scale(const gp_Pnt2d& theP, const Standard_Real theS) noexcept
  {
    loc.Scale(theP, theS);
    if (theS < 0.0)
      vdir.Reverse();
  }
  gp_Ax2d Scaled(const gp_Pnt2d& theP, const Standard_Real theS) const noexcept
  {
    gp_Ax2d aRes(*this);
    aRes.Scale(theP, theS);
    return aRes;
  }
  void Transform(const gp_Trsf2d& theT) noexcept
  {
    loc.Transform(theT);
    vdir.Transform(theT);
  }
  gp_Ax2d Transformed(const gp_Trsf2d& theT) const noexcept
  {
    gp_Ax2d aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }
  void Translate(const gp_Vec2d& theV) noexcept { loc.Translate(theV); }
  gp_Ax2d Translated(const gp_Vec2d& theV) const noexcept
  {
    gp_Ax2d aRes(*this);
    aRes.Translate(theV);
    return aRes;
  }
  void Translate(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) noexcept { loc.Translate(theP1, theP2); }
  gp_Ax2d Translated(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) const noexcept
  {
    gp_Ax2d aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

private:
  gp_Pnt2d loc;
  gp_Dir2d vdir;
};

#endif
