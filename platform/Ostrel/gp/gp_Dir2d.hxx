// A unit vector of the plane.  The default direction is (1, 0).
//
// Every constructor and setter normalises; a pair whose modulus is not
// above gp::Resolution() raises Standard_ConstructionError (empty message).
// Angle is the signed angle from this direction to the other,
// counter-clockwise positive, in (-pi, pi].  The cross product is the real
// x1 y2 - y1 x2.  IsEqual holds for the same sense only, IsParallel for
// either sense.  Transform applies the linear part of the transformation
// and renormalises.
#ifndef gp_Dir2d_HeaderFile
#define gp_Dir2d_HeaderFile

#include <gp_XY.hxx>

class gp_Vec2d;
class gp_Ax2d;
class gp_Trsf2d;

class gp_Dir2d
{
public:
  DEFINE_STANDARD_ALLOC

  // (1, 0).
  gp_Dir2d() noexcept : coord(1.0, 0.0) {}
  gp_Dir2d(const gp_Vec2d& theV);
  gp_Dir2d(const gp_XY& theCoord) : coord(theCoord) { coord.Normalize(); }
  gp_Dir2d(const Standard_Real theX, const Standard_Real theY) : coord(theX, theY) { coord.Normalize(); }

  // Coordinate theIndex becomes theValue, then the pair is normalised.
  void SetCoord(const Standard_Integer theIndex, const Standard_Real theValue)
  {
    gp_XY aCoord(coord);
    aCoord.SetCoord(theIndex, theValue);
    SetXY(aCoord);
  }
  void SetCoord(const Standard_Real theX, const Standard_Real theY) { SetXY(gp_XY(theX, theY)); }
  void SetX(const Standard_Real theX) { SetCoord(1, theX); }
  void SetY(const Standard_Real theY) { SetCoord(2, theY); }
  void SetXY(const gp_XY& theCoord)
  {
    gp_XY aCoord(theCoord);
    aCoord.Normalize();
    coord = aCoord;
  }

  Standard_Real Coord(const Standard_Integer theIndex) const { return coord.Coord(theIndex); }
  void Coord(Standard_Real& theX, Standard_Real& theY) const noexcept { coord.Coord(theX, theY); }
  Standard_Real X() const noexcept { return coord.X(); }
  Standard_Real Y() const noexcept { return coord.Y(); }
  const gp_XY& XY() const noexcept { return coord; }

  Standard_Boolean IsEqual(const gp_Dir2d& theOther, const Standard_Real theAngularTolerance) const noexcept
  {
    return std::fabs(Angle(theOther)) <= theAngularTolerance;
  }
  Standard_Boolean IsNormal(const gp_Dir2d& theOther, const Standard_Real theAngularTolerance) const noexcept
  {
    return std::fabs(M_PI / 2.0 - std::fabs(Angle(theOther))) <= theAngularTolerance;
  }
  Standard_Boolean IsOpposite(const gp_Dir2d& theOther, const Standard_Real theAngularTolerance) const noexcept
  {
    return M_PI - std::fabs(Angle(theOther)) <= theAngularTolerance;
  }
  Standard_Boolean IsParallel(const gp_Dir2d& theOther, const Standard_Real theAngularTolerance) const noexcept
  {
    const Standard_Real anAngle = std::fabs(Angle(theOther));
    return anAngle <= theAngularTolerance || M_PI - anAngle <= theAngularTolerance;
  }
  Standard_Real Angle(const gp_Dir2d& theOther) const noexcept
  {
    const Standard_Real anAngle = std::atan2(coord.Crossed(theOther.coord), coord.Dot(theOther.coord));
    return anAngle <= -M_PI ? M_PI : anAngle;
  }

  // x1 y2 - y1 x2.
  Standard_Real Crossed(const gp_Dir2d& theOther) const noexcept { return coord.Crossed(theOther.coord); }
  Standard_Real operator^(const gp_Dir2d& theOther) const noexcept { return Crossed(theOther); }
  Standard_Real Dot(const gp_Dir2d& theOther) const noexcept { return coord.Dot(theOther.coord); }
  Standard_Real operator*(const gp_Dir2d& theOther) const noexcept { return Dot(theOther); }

  void Reverse() noexcept { coord.Reverse(); }
  gp_Dir2d Reversed() const noexcept
  {
    gp_Dir2d aRes(*this);
    aRes.Reverse();
    return aRes;
  }
  gp_Dir2d operator-() const noexcept { return Reversed(); }

  // Symmetry about the line of direction theV.
  void Mirror(const gp_Dir2d& theV) noexcept
  {
    setUnit(theV.coord.Multiplied(2.0 * theV.coord.Dot(coord)).Subtracted(coord));
  }
  gp_Dir2d Mirrored(const gp_Dir2d& theV) const noexcept
  {
    gp_Dir2d aRes(*this);
    aRes.Mirror(theV);
    return aRes;
  }
  // Symmetry about the direction of theA.
  Standard_EXPORT void Mirror(const gp_Ax2d& theA);
  gp_Dir2d Mirrored(const gp_Ax2d& theA) const
  {
    gp_Dir2d aRes(*this);
    aRes.Mirror(theA);
    return aRes;
  }

  // Counter-clockwise rotation by theAngle.
  void Rotate(const Standard_Real theAngle) noexcept
  {
    const Standard_Real aC = std::cos(theAngle), aS = std::sin(theAngle);
    setUnit(gp_XY(aC * coord.X() - aS * coord.Y(), aS * coord.X() + aC * coord.Y()));
  }
  gp_Dir2d Rotated(const Standard_Real theAngle) const noexcept
  {
    gp_Dir2d aRes(*this);
    aRes.Rotate(theAngle);
    return aRes;
  }

  void Transform(const gp_Trsf2d& theT) noexcept;
  gp_Dir2d Transformed(const gp_Trsf2d& theT) const noexcept
  {
    gp_Dir2d aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }

private:
  void setUnit(const gp_XY& theNearlyUnit) noexcept
  {
    coord = theNearlyUnit.Divided(std::sqrt(theNearlyUnit.SquareModulus()));
  }

  gp_XY coord;
};

#include <gp_Trsf2d.hxx>
#include <gp_Vec2d.hxx>

inline gp_Dir2d::gp_Dir2d(const gp_Vec2d& theV) : coord(theV.XY()) { coord.Normalize(); }
inline void gp_Dir2d::Transform(const gp_Trsf2d& theT) noexcept
{
  gp_XY aD = theT.HVectorialPart().Multiplied(coord);
  if (theT.ScaleFactor() < 0.0)
    aD.Reverse();
  setUnit(aD);
}

#endif
