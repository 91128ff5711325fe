// A vector of space.  The default vector is null.
//
// Angle, AngleWithRef, IsParallel, IsNormal and IsOpposite raise
// gp_VectorWithNullMagnitude (message " ") when either vector's magnitude is
// not above gp::Resolution().  Angle is in [0, pi]; AngleWithRef(V, Ref) is
// the angle from this vector to V in (-pi, pi], positive when
// (this ^ V) . Ref > 0.  IsEqual(V, LinTol, AngTol) holds when the
// magnitudes differ by at most LinTol and either both magnitudes are within
// LinTol of zero or the angle is at most AngTol.  Normalize raises
// Standard_ConstructionError (empty message) for a null vector.
// Transform applies the linear part s * M of the transformation only.
#ifndef gp_Vec_HeaderFile
#define gp_Vec_HeaderFile

#include <gp_XYZ.hxx>

class gp_Dir;
class gp_Pnt;
class gp_Ax1;
class gp_Ax2;
class gp_Trsf;

class gp_Vec
{
public:
  DEFINE_STANDARD_ALLOC

  // The null vector.
  gp_Vec() noexcept {}
  gp_Vec(const gp_Dir& theD) noexcept;
  gp_Vec(const gp_XYZ& theCoord) noexcept : coord(theCoord) {}
  gp_Vec(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ) noexcept
      : coord(theX, theY, theZ)
  {
  }
  // theP2 - theP1.
  gp_Vec(const gp_Pnt& theP1, const gp_Pnt& theP2) noexcept;

  void SetCoord(const Standard_Integer theIndex, const Standard_Real theValue)
  {
    coord.SetCoord(theIndex, theValue);
  }
  void SetCoord(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ) noexcept
  {
    coord.SetCoord(theX, theY, theZ);
  }
  void SetX(const Standard_Real theX) noexcept { coord.SetX(theX); }
  void SetY(const Standard_Real theY) noexcept { coord.SetY(theY); }
  void SetZ(const Standard_Real theZ) noexcept { coord.SetZ(theZ); }
  void SetXYZ(const gp_XYZ& theCoord) noexcept { coord = theCoord; }

  Standard_Real Coord(const Standard_Integer theIndex) const { return coord.Coord(theIndex); }
  void Coord(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const noexcept
  {
    coord.Coord(theX, theY, theZ);
  }
  Standard_Real X() const noexcept { return coord.X(); }
  Standard_Real Y() const noexcept { return coord.Y(); }
  Standard_Real Z() const noexcept { return coord.Z(); }
  const gp_XYZ& XYZ() const noexcept { return coord; }

  Standard_EXPORT Standard_Boolean IsEqual(const gp_Vec& theOther, const Standard_Real theLinearTolerance,
                                           const Standard_Real theAngularTolerance) const;
  // The angle is pi/2 within theAngularTolerance.
  Standard_EXPORT Standard_Boolean IsNormal(const gp_Vec& theOther, const Standard_Real theAngularTolerance) const;
  // The angle is pi within theAngularTolerance.
  Standard_EXPORT Standard_Boolean IsOpposite(const gp_Vec& theOther,
                                              const Standard_Real theAngularTolerance) const;
  // The angle is 0 or pi within theAngularTolerance.
  Standard_EXPORT Standard_Boolean IsParallel(const gp_Vec& theOther,
                                              const Standard_Real theAngularTolerance) const;
  Standard_EXPORT Standard_Real Angle(const gp_Vec& theOther) const;
  Standard_EXPORT Standard_Real AngleWithRef(const gp_Vec& theOther, const gp_Vec& theRef) const;

  Standard_Real Magnitude() const { return coord.Modulus(); }
  Standard_Real SquareMagnitude() const noexcept { return coord.SquareModulus(); }

  void Add(const gp_Vec& theOther) noexcept { coord.Add(theOther.coord); }
  gp_Vec Added(const gp_Vec& theOther) const noexcept { return gp_Vec(coord.Added(theOther.coord)); }
  void operator+=(const gp_Vec& theOther) noexcept { Add(theOther); }
  gp_Vec operator+(const gp_Vec& theOther) const noexcept { return Added(theOther); }

  void Subtract(const gp_Vec& theOther) noexcept { coord.Subtract(theOther.coord); }
  gp_Vec Subtracted(const gp_Vec& theOther) const noexcept { return gp_Vec(coord.Subtracted(theOther.coord)); }
  void operator-=(const gp_Vec& theOther) noexcept { Subtract(theOther); }
  gp_Vec operator-(const gp_Vec& theOther) const noexcept { return Subtracted(theOther); }

  void Multiply(const Standard_Real theScalar) noexcept { coord.Multiply(theScalar); }
  gp_Vec Multiplied(const Standard_Real theScalar) const noexcept { return gp_Vec(coord.Multiplied(theScalar)); }
  void operator*=(const Standard_Real theScalar) noexcept { Multiply(theScalar); }
  gp_Vec operator*(const Standard_Real theScalar) const noexcept { return Multiplied(theScalar); }

  void Divide(const Standard_Real theScalar) noexcept { coord.Divide(theScalar); }
  gp_Vec Divided(const Standard_Real theScalar) const noexcept { return gp_Vec(coord.Divided(theScalar)); }
  void operator/=(const Standard_Real theScalar) noexcept { Divide(theScalar); }
  gp_Vec operator/(const Standard_Real theScalar) const noexcept { return Divided(theScalar); }

  void Cross(const gp_Vec& theOther) noexcept { coord.Cross(theOther.coord); }
  gp_Vec Crossed(const gp_Vec& theOther) const noexcept { return gp_Vec(coord.Crossed(theOther.coord)); }
  void operator^=(const gp_Vec& theOther) noexcept { Cross(theOther); }
  gp_Vec operator^(const gp_Vec& theOther) const noexcept { return Crossed(theOther); }
  Standard_Real CrossMagnitude(const gp_Vec& theOther) const { return coord.CrossMagnitude(theOther.coord); }
  Standard_Real CrossSquareMagnitude(const gp_Vec& theOther) const noexcept
  {
    return coord.CrossSquareMagnitude(theOther.coord);
  }
  // This vector becomes this ^ (theV1 ^ theV2).
  void CrossCross(const gp_Vec& theV1, const gp_Vec& theV2) noexcept { coord.CrossCross(theV1.coord, theV2.coord); }
  gp_Vec CrossCrossed(const gp_Vec& theV1, const gp_Vec& theV2) const noexcept
  {
    return gp_Vec(coord.CrossCrossed(theV1.coord, theV2.coord));
  }

  Standard_Real Dot(const gp_Vec& theOther) const noexcept { return coord.Dot(theOther.coord); }
  Standard_Real operator*(const gp_Vec& theOther) const noexcept { return Dot(theOther); }
  // this . (theV1 ^ theV2).
  Standard_Real DotCross(const gp_Vec& theV1, const gp_Vec& theV2) const noexcept
  {
    return coord.DotCross(theV1.coord, theV2.coord);
  }

  void Normalize() { coord.Normalize(); }
  gp_Vec Normalized() const { return gp_Vec(coord.Normalized()); }

  void Reverse() noexcept { coord.Reverse(); }
  gp_Vec Reversed() const noexcept { return gp_Vec(coord.Reversed()); }
  gp_Vec operator-() const noexcept { return Reversed(); }

  // This vector becomes theA1 * theV1 + theA2 * theV2 (+ theV3).
  void SetLinearForm(const Standard_Real theA1, const gp_Vec& theV1, const Standard_Real theA2,
                     const gp_Vec& theV2) noexcept
  {
    coord.SetLinearForm(theA1, theV1.coord, theA2, theV2.coord);
  }
  void SetLinearForm(const Standard_Real theA1, const gp_Vec& theV1, const Standard_Real theA2,
                     const gp_Vec& theV2, const gp_Vec& theV3) noexcept
  {
    coord.SetLinearForm(theA1, theV1.coord, theA2, theV2.coord, theV3.coord);
  }

  // Symmetry about the direction of theV (a line through the origin); a
  // null theV raises Standard_ConstructionError.
  Standard_EXPORT void Mirror(const gp_Vec& theV);
  gp_Vec Mirrored(const gp_Vec& theV) const
  {
    gp_Vec aRes(*this);
    aRes.Mirror(theV);
    return aRes;
  }
  // Symmetry about the direction of theA1.
  Standard_EXPORT void Mirror(const gp_Ax1& theA1);
  gp_Vec Mirrored(const gp_Ax1& theA1) const
  {
    gp_Vec aRes(*this);
    aRes.Mirror(theA1);
    return aRes;
  }
  // Symmetry about the plane of theA2.
  Standard_EXPORT void Mirror(const gp_Ax2& theA2);
  gp_Vec Mirrored(const gp_Ax2& theA2) const
  {
    gp_Vec aRes(*this);
    aRes.Mirror(theA2);
    return aRes;
  }

  Standard_EXPORT void Rotate(const gp_Ax1& theA1, const Standard_Real theAngle);
  gp_Vec Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const
  {
    gp_Vec aRes(*this);
    aRes.Rotate(theA1, theAngle);
    return aRes;
  }

  void Scale(const Standard_Real theS) noexcept { coord.Multiply(theS); }
  gp_Vec Scaled(const Standard_Real theS) const noexcept { return Multiplied(theS); }

  void Transform(const gp_Trsf& theT) noexcept;
  gp_Vec Transformed(const gp_Trsf& theT) const noexcept
  {
    gp_Vec aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }

private:
  gp_XYZ coord;
};

inline gp_Vec operator*(const Standard_Real theScalar, const gp_Vec& theV) noexcept
{
  return theV.Multiplied(theScalar);
}

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

inline gp_Vec::gp_Vec(const gp_Dir& theD) noexcept : coord(theD.XYZ()) {}
inline gp_Vec::gp_Vec(const gp_Pnt& theP1, const gp_Pnt& theP2) noexcept : coord(theP2.XYZ() - theP1.XYZ()) {}
inline void gp_Vec::Transform(const gp_Trsf& theT) noexcept
{
  coord = theT.HVectorialPart().Multiplied(coord);
  coord.Multiply(theT.ScaleFactor());
}

#endif
