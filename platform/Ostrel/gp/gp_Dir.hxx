// A unit vector of space.  The default direction is (1, 0, 0).
//
// Every constructor and setter normalises; a triple whose modulus is not
// above gp::Resolution() raises Standard_ConstructionError (empty message),
// as does a null cross product in Cross / CrossCross.  Angle is in [0, pi];
// AngleWithRef(D, Ref) is the angle from this direction to D in (-pi, pi],
// positive when (this ^ D) . Ref > 0.  IsEqual holds for the same sense
// only, IsParallel for either sense.  Transform applies the linear part of
// the transformation and renormalises, so a negative scale reverses the
// direction.
#ifndef gp_Dir_HeaderFile
#define gp_Dir_HeaderFile

#include <gp_XYZ.hxx>

class gp_Vec;
class gp_Ax1;
class gp_Ax2;
class gp_Trsf;

class gp_Dir
{
public:
  DEFINE_STANDARD_ALLOC

  // (1, 0, 0).
  gp_Dir() noexcept : coord(1.0, 0.0, 0.0) {}
  gp_Dir(const gp_Vec& theV);
  gp_Dir(const gp_XYZ& theCoord) : coord(theCoord) { coord.Normalize(); }
  gp_Dir(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ) : coord(theX, theY, theZ)
  {
    coord.Normalize();
  }

  // Coordinate theIndex becomes theValue, then the triple is normalised.
  void SetCoord(const Standard_Integer theIndex, const Standard_Real theValue)
  {
    gp_XYZ aCoord(coord);
    aCoord.SetCoord(theIndex, theValue);
    SetXYZ(aCoord);
  }
  void SetCoord(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ)
  {
    SetXYZ(gp_XYZ(theX, theY, theZ));
  }
  void SetX(const Standard_Real theX) { SetCoord(1, theX); }
  void SetY(const Standard_Real theY) { SetCoord(2, theY); }
  void SetZ(const Standard_Real theZ) { SetCoord(3, theZ); }
  void SetXYZ(const gp_XYZ& theCoord)
  {
    gp_XYZ aCoord(theCoord);
    aCoord.Normalize();
    coord = aCoord;
  }

  Standard_Real Coord(const Standard_Integer theIndex) const { return coord.Coord(theIndex); }
  void Coord(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const noexcept
  {
    coord.Coord(theX, theY, theZ);
  }
  Standard_Real X() const noexcept { return coord.X(); }
  Standard_Real Y() const noexcept { return coord.Y(); }
  Standard_Real Z() const noexcept { return coord.Z(); }
  const gp_XYZ& XYZ() const noexcept { return coord; }

  Standard_Boolean IsEqual(const gp_Dir& theOther, const Standard_Real theAngularTolerance) const
  {
    return Angle(theOther) <= theAngularTolerance;
  }
  Standard_Boolean IsNormal(const gp_Dir& theOther, const Standard_Real theAngularTolerance) const
  {
    return std::fabs(M_PI / 2.0 - Angle(theOther)) <= theAngularTolerance;
  }
  Standard_Boolean IsOpposite(const gp_Dir& theOther, const Standard_Real theAngularTolerance) const
  {
    return M_PI - Angle(theOther) <= theAngularTolerance;
  }
  Standard_Boolean IsParallel(const gp_Dir& theOther, const Standard_Real theAngularTolerance) const
  {
    const Standard_Real anAngle = Angle(theOther);
    return anAngle <= theAngularTolerance || M_PI - anAngle <= theAngularTolerance;
  }
  Standard_Real Angle(const gp_Dir& theOther) const
  {
    return std::atan2(coord.Crossed(theOther.coord).Modulus(), coord.Dot(theOther.coord));
  }
  Standard_Real AngleWithRef(const gp_Dir& theOther, const gp_Dir& theRef) const
  {
    const gp_XYZ  aCross  = coord.Crossed(theOther.coord);
    Standard_Real anAngle = std::atan2(aCross.Modulus(), coord.Dot(theOther.coord));
    if (aCross.Dot(theRef.coord) < 0.0)
      anAngle = -anAngle;
    return anAngle <= -M_PI ? M_PI : anAngle;
  }

  // This direction becomes the unit vector of this ^ theOther.
  void Cross(const gp_Dir& theOther) { SetXYZ(coord.Crossed(theOther.coord)); }
  gp_Dir Crossed(const gp_Dir& theOther) const { return gp_Dir(coord.Crossed(theOther.coord)); }
  void operator^=(const gp_Dir& theOther) { Cross(theOther); }
  gp_Dir operator^(const gp_Dir& theOther) const { return Crossed(theOther); }
  // This direction becomes the unit vector of this ^ (theV1 ^ theV2).
  void CrossCross(const gp_Dir& theV1, const gp_Dir& theV2) { SetXYZ(coord.CrossCrossed(theV1.coord, theV2.coord)); }
  gp_Dir CrossCrossed(const gp_Dir& theV1, const gp_Dir& theV2) const
  {
    return gp_Dir(coord.CrossCrossed(theV1.coord, theV2.coord));
  }

  Standard_Real Dot(const gp_Dir& theOther) const noexcept { return coord.Dot(theOther.coord); }
  Standard_Real operator*(const gp_Dir& theOther) const noexcept { return Dot(theOther); }
  Standard_Real DotCross(const gp_Dir& theV1, const gp_Dir& theV2) const noexcept
  {
    return coord.DotCross(theV1.coord, theV2.coord);
  }

  void Reverse() noexcept { coord.Reverse(); }
  gp_Dir Reversed() const noexcept
  {
    gp_Dir aRes(*this);
    aRes.Reverse();
    return aRes;
  }
  gp_Dir operator-() const noexcept { return Reversed(); }

  // Symmetry about the line of direction theV.
  void Mirror(const gp_Dir& theV) noexcept
  {
    setUnit(theV.coord.Multiplied(2.0 * theV.coord.Dot(coord)).Subtracted(coord));
  }
  gp_Dir Mirrored(const gp_Dir& theV) const noexcept
  {
    gp_Dir aRes(*this);
    aRes.Mirror(theV);
    return aRes;
  }
  // Symmetry about the direction of theA1.
  Standard_EXPORT void Mirror(const gp_Ax1& theA1);
  gp_Dir Mirrored(const gp_Ax1& theA1) const
  {
    gp_Dir aRes(*this);
    aRes.Mirror(theA1);
    return aRes;
  }
  // Symmetry about the plane of theA2.
  Standard_EXPORT void Mirror(const gp_Ax2& theA2);
  gp_Dir Mirrored(const gp_Ax2& theA2) const
  {
    gp_Dir aRes(*this);
    aRes.Mirror(theA2);
    return aRes;
  }

  Standard_EXPORT void Rotate(const gp_Ax1& theA1, const Standard_Real theAngle);
  gp_Dir Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const
  {
    gp_Dir aRes(*this);
    aRes.Rotate(theA1, theAngle);
    return aRes;
  }

  void Transform(const gp_Trsf& theT) noexcept;
  gp_Dir Transformed(const gp_Trsf& theT) const noexcept
  {
    gp_Dir aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }

private:
  // Stores a vector known to be of magnitude close to 1, renormalised.
  void setUnit(const gp_XYZ& theNearlyUnit) noexcept
  {
    coord = theNearlyUnit.Divided(std::sqrt(theNearlyUnit.SquareModulus()));
  }

  gp_XYZ coord;
};

#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

inline gp_Dir::gp_Dir(const gp_Vec& theV) : coord(theV.XYZ()) { coord.Normalize(); }
inline void gp_Dir::Transform(const gp_Trsf& theT) noexcept
{
  gp_XYZ aD = theT.HVectorialPart().Multiplied(coord);
  if (theT.ScaleFactor() < 0.0)
    aD.Reverse();
  setUnit(aD);
}

#endif
