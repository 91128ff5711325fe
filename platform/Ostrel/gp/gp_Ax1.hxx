// An axis of space: a location and a unit direction.  The default axis is
// the origin with the direction +Z.
//
// IsCoaxial(Other, AngTol, LinTol) holds when the directions are parallel
// within AngTol (either sense) and each location lies within LinTol of the
// other axis's line.
#ifndef gp_Ax1_HeaderFile
#define gp_Ax1_HeaderFile

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

class gp_Ax2;

class gp_Ax1
{
public:
  DEFINE_STANDARD_ALLOC

  // The origin, +Z.
  gp_Ax1() noexcept : loc(), vdir(gp_XYZ(0.0, 0.0, 1.0)) {}
  gp_Ax1(const gp_Pnt& theP, const gp_Dir& theV) noexcept : loc(theP), vdir(theV) {}

  void SetDirection(const gp_Dir& theV) noexcept { vdir = theV; }
  void SetLocation(const gp_Pnt& theP) noexcept { loc = theP; }
  const gp_Dir& Direction() const noexcept { return vdir; }
  const gp_Pnt& Location() const noexcept { return loc; }

  Standard_EXPORT Standard_Boolean IsCoaxial(const gp_Ax1& theOther, const Standard_Real theAngularTolerance,
                                             const Standard_Real theLinearTolerance) const;
  Standard_Boolean IsNormal(const gp_Ax1& theOther, const Standard_Real theAngularTolerance) const
  {
    return vdir.IsNormal(theOther.vdir, theAngularTolerance);
  }
  Standard_Boolean IsOpposite(const gp_Ax1& theOther, const Standard_Real theAngularTolerance) const
  {
    return vdir.IsOpposite(theOther.vdir, theAngularTolerance);
  }
  Standard_Boolean IsParallel(const gp_Ax1& theOther, const Standard_Real theAngularTolerance) const
  {
    return vdir.IsParallel(theOther.vdir, theAngularTolerance);
  }
  // The angle between the directions, in [0, pi].
  Standard_Real Angle(const gp_Ax1& theOther) const { return vdir.Angle(theOther.vdir); }

  void Reverse() noexcept { vdir.Reverse(); }
  gp_Ax1 Reversed() const noexcept
  {
    gp_Ax1 aRes(*this);
    aRes.Reverse();
    return aRes;
  }

  // Symmetry about a point: the location is mirrored, the direction reversed.
  void Mirror(const gp_Pnt& theP) noexcept
  {
    loc.Mirror(theP);
    vdir.Reverse();
  }
  gp_Ax1 Mirrored(const gp_Pnt& theP) const noexcept
  {
    gp_Ax1 aRes(*this);
    aRes.Mirror(theP);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax1& theA1);
  gp_Ax1 Mirrored(const gp_Ax1& theA1) const
  {
    gp_Ax1 aRes(*this);
    aRes.Mirror(theA1);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax2& theA2);
  gp_Ax1 Mirrored(const gp_Ax2& theA2) const
  {
    gp_Ax1 aRes(*this);
    aRes.Mirror(theA2);
    return aRes;
  }

  Standard_EXPORT void Rotate(const gp_Ax1& theA1, const Standard_Real theAngle);
  gp_Ax1 Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const
  {
    gp_Ax1 aRes(*this);
    aRes.Rotate(theA1, theAngle);
    return aRes;
  }

  // Scaling about theP; a negative factor reverses the direction.
  void Scale(const gp_Pnt& theP, const Standard_Real theS) noexcept
  {
    loc.Scale(theP, theS);
    if (theS < 0.0)
      vdir.Reverse();
  }
  gp_Ax1 Scaled(const gp_Pnt& theP, const Standard_Real theS) const noexcept
  {
    gp_Ax1 aRes(*this);
    aRes.Scale(theP, theS);
    return aRes;
  }

  void Transform(const gp_Trsf& theT) noexcept
  {
    loc.Transform(theT);
    vdir.Transform(theT);
  }
  gp_Ax1 Transformed(const gp_Trsf& theT) const noexcept
  {
    gp_Ax1 aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }

  void Translate(const gp_Vec& theV) noexcept { loc.Translate(theV); }
  gp_Ax1 Translated(const gp_Vec& theV) const noexcept
  {
    gp_Ax1 aRes(*this);
    aRes.Translate(theV);
    return aRes;
  }
  void Translate(const gp_Pnt& theP1, const gp_Pnt& theP2) noexcept { loc.Translate(theP1, theP2); }
  gp_Ax1 Translated(const gp_Pnt& theP1, const gp_Pnt& theP2) const noexcept
  {
    gp_Ax1 aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

private:
  gp_Pnt loc;
  gp_Dir vdir;
};

#endif
