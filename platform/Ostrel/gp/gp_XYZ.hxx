// A triple of reals (x, y, z): the coordinates of points, vectors and
// directions, with the vector algebra on them.
//
// Modulus is computed without overflow or underflow of the squares, so a
// triple as small as (1e-160, 0, 0) has its true modulus and normalises to
// (1, 0, 0).  Normalize raises Standard_ConstructionError (empty message)
// when the modulus is not above gp::Resolution().  IsEqual compares
// coordinate by coordinate: each difference must be within the tolerance.
#ifndef gp_XYZ_HeaderFile
#define gp_XYZ_HeaderFile

#include <gp.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>

class gp_Mat;

class gp_XYZ
{
public:
  DEFINE_STANDARD_ALLOC

  // (0, 0, 0).
  gp_XYZ() noexcept : x(0.0), y(0.0), z(0.0) {}
  gp_XYZ(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ) noexcept
      : x(theX), y(theY), z(theZ)
  {
  }

  void SetCoord(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ) noexcept
  {
    x = theX;
    y = theY;
    z = theZ;
  }
  // Coordinate theIndex (1, 2 or 3) becomes theValue; another index raises
  // Standard_OutOfRange.
  void SetCoord(const Standard_Integer theIndex, const Standard_Real theValue)
  {
    ChangeCoord(theIndex) = theValue;
  }
  void SetX(const Standard_Real theX) noexcept { x = theX; }
  void SetY(const Standard_Real theY) noexcept { y = theY; }
  void SetZ(const Standard_Real theZ) noexcept { z = theZ; }

  // Coordinate theIndex (1, 2 or 3); another index raises Standard_OutOfRange.
  Standard_Real Coord(const Standard_Integer theIndex) const
  {
    return const_cast<gp_XYZ*>(this)->ChangeCoord(theIndex);
  }
  Standard_Real& ChangeCoord(const Standard_Integer theIndex)
  {
    if (theIndex < 1 || theIndex > 3)
      Standard_OutOfRange::Raise("");
    return theIndex == 1 ? x : (theIndex == 2 ? y : z);
  }
  void Coord(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const noexcept
  {
    theX = x;
    theY = y;
    theZ = z;
  }
  Standard_Real X() const noexcept { return x; }
  Standard_Real Y() const noexcept { return y; }
  Standard_Real Z() const noexcept { return z; }

  Standard_Real SquareModulus() const noexcept { return x * x + y * y + z * z; }
  Standard_Real Modulus() const
  {
    const Standard_Real aD2 = x * x + y * y + z * z;
    if (aD2 >= DBL_MIN && aD2 <= DBL_MAX)
      return std::sqrt(aD2);
    return scaledModulus();
  }

  // Each coordinate of theOther within theTolerance of this one.
  Standard_Boolean IsEqual(const gp_XYZ& theOther, const Standard_Real theTolerance) const noexcept
  {
    return std::fabs(x - theOther.x) <= theTolerance && std::fabs(y - theOther.y) <= theTolerance
           && std::fabs(z - theOther.z) <= theTolerance;
  }

  void Add(const gp_XYZ& theOther) noexcept
  {
    x += theOther.x;
    y += theOther.y;
    z += theOther.z;
  }
  gp_XYZ Added(const gp_XYZ& theOther) const noexcept
  {
    return gp_XYZ(x + theOther.x, y + theOther.y, z + theOther.z);
  }
  void operator+=(const gp_XYZ& theOther) noexcept { Add(theOther); }
  gp_XYZ operator+(const gp_XYZ& theOther) const noexcept { return Added(theOther); }

  void Subtract(const gp_XYZ& theOther) noexcept
  {
    x -= theOther.x;
    y -= theOther.y;
    z -= theOther.z;
  }
  gp_XYZ Subtracted(const gp_XYZ& theOther) const noexcept
  {
    return gp_XYZ(x - theOther.x, y - theOther.y, z - theOther.z);
  }
  void operator-=(const gp_XYZ& theOther) noexcept { Subtract(theOther); }
  gp_XYZ operator-(const gp_XYZ& theOther) const noexcept { return Subtracted(theOther); }

  void Multiply(const Standard_Real theScalar) noexcept
  {
    x *= theScalar;
    y *= theScalar;
    z *= theScalar;
  }
  gp_XYZ Multiplied(const Standard_Real theScalar) const noexcept
  {
    return gp_XYZ(x * theScalar, y * theScalar, z * theScalar);
  }
  void operator*=(const Standard_Real theScalar) noexcept { Multiply(theScalar); }
  gp_XYZ operator*(const Standard_Real theScalar) const noexcept { return Multiplied(theScalar); }

  // Coordinate by coordinate product.
  void Multiply(const gp_XYZ& theOther) noexcept
  {
    x *= theOther.x;
    y *= theOther.y;
    z *= theOther.z;
  }
  gp_XYZ Multiplied(const gp_XYZ& theOther) const noexcept
  {
    return gp_XYZ(x * theOther.x, y * theOther.y, z * theOther.z);
  }

  // This triple becomes theMatrix * this.
  void Multiply(const gp_Mat& theMatrix) noexcept;
  gp_XYZ Multiplied(const gp_Mat& theMatrix) const noexcept;
  void operator*=(const gp_Mat& theMatrix) noexcept { Multiply(theMatrix); }

  void Divide(const Standard_Real theScalar) noexcept
  {
    x /= theScalar;
    y /= theScalar;
    z /= theScalar;
  }
  gp_XYZ Divided(const Standard_Real theScalar) const noexcept
  {
    return gp_XYZ(x / theScalar, y / theScalar, z / theScalar);
  }
  void operator/=(const Standard_Real theScalar) noexcept { Divide(theScalar); }
  gp_XYZ operator/(const Standard_Real theScalar) const noexcept { return Divided(theScalar); }

  // This triple becomes this ^ theOther.
  void Cross(const gp_XYZ& theOther) noexcept { *this = Crossed(theOther); }
  gp_XYZ Crossed(const gp_XYZ& theOther) const noexcept
  {
    return gp_XYZ(y * theOther.z - z * theOther.y, z * theOther.x - x * theOther.z,
                  x * theOther.y - y * theOther.x);
  }
  void operator^=(const gp_XYZ& theOther) noexcept { Cross(theOther); }
  gp_XYZ operator^(const gp_XYZ& theOther) const noexcept { return Crossed(theOther); }
  Standard_Real CrossMagnitude(const gp_XYZ& theOther) const { return Crossed(theOther).Modulus(); }
  Standard_Real CrossSquareMagnitude(const gp_XYZ& theOther) const noexcept
  {
    return Crossed(theOther).SquareModulus();
  }
  // This triple becomes this ^ (theV1 ^ theV2).
  void CrossCross(const gp_XYZ& theV1, const gp_XYZ& theV2) noexcept { Cross(theV1.Crossed(theV2)); }
  gp_XYZ CrossCrossed(const gp_XYZ& theV1, const gp_XYZ& theV2) const noexcept
  {
    return Crossed(theV1.Crossed(theV2));
  }

  Standard_Real Dot(const gp_XYZ& theOther) const noexcept
  {
    return x * theOther.x + y * theOther.y + z * theOther.z;
  }
  Standard_Real operator*(const gp_XYZ& theOther) const noexcept { return Dot(theOther); }
  // this . (theV1 ^ theV2).
  Standard_Real DotCross(const gp_XYZ& theV1, const gp_XYZ& theV2) const noexcept
  {
    return Dot(theV1.Crossed(theV2));
  }

  void Normalize()
  {
    const Standard_Real aD = Modulus();
    if (aD <= gp::Resolution())
      Standard_ConstructionError::Raise("");
    x /= aD;
    y /= aD;
    z /= aD;
  }
  gp_XYZ Normalized() const
  {
    gp_XYZ aCopy(*this);
    aCopy.Normalize();
    return aCopy;
  }

  void Reverse() noexcept
  {
    x = -x;
    y = -y;
    z = -z;
  }
  gp_XYZ Reversed() const noexcept { return gp_XYZ(-x, -y, -z); }
  gp_XYZ operator-() const noexcept { return Reversed(); }

  // This triple becomes theA1 * theXYZ1 + theA2 * theXYZ2 (+ theXYZ3).
  void SetLinearForm(const Standard_Real theA1, const gp_XYZ& theXYZ1, const Standard_Real theA2,
                     const gp_XYZ& theXYZ2) noexcept
  {
    SetCoord(theA1 * theXYZ1.x + theA2 * theXYZ2.x, theA1 * theXYZ1.y + theA2 * theXYZ2.y,
             theA1 * theXYZ1.z + theA2 * theXYZ2.z);
  }
  void SetLinearForm(const Standard_Real theA1, const gp_XYZ& theXYZ1, const Standard_Real theA2,
                     const gp_XYZ& theXYZ2, const gp_XYZ& theXYZ3) noexcept
  {
    SetCoord(theA1 * theXYZ1.x + theA2 * theXYZ2.x + theXYZ3.x,
             theA1 * theXYZ1.y + theA2 * theXYZ2.y + theXYZ3.y,
             theA1 * theXYZ1.z + theA2 * theXYZ2.z + theXYZ3.z);
  }

private:
  // The modulus of a triple whose squared modulus is subnormal or
  // overflows: the coordinates are scaled by the largest of them first.
  Standard_EXPORT Standard_Real scaledModulus() const;

  Standard_Real x;
  Standard_Real y;
  Standard_Real z;
};

inline gp_XYZ operator*(const Standard_Real theScalar, const gp_XYZ& theXYZ) noexcept
{
  return theXYZ.Multiplied(theScalar);
}

// The inline operations of gp_XYZ on gp_Mat are defined in gp_Mat.hxx.
#include <gp_Mat.hxx>

#endif
