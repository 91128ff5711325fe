// A pair of reals (x, y): the coordinates of 2D points, vectors and
// directions, with the vector algebra on them.
//
// Modulus is computed without overflow or underflow of the squares.
// Normalize raises Standard_ConstructionError (empty message) when the
// modulus is not above gp::Resolution().  IsEqual compares coordinate by
// coordinate.  The cross product of two pairs is the real x1 y2 - y1 x2.
#ifndef gp_XY_HeaderFile
#define gp_XY_HeaderFile

#include <gp.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>

// Only declared at this point, as the members below take it by reference; the full definition
// follows at the end of the header.
class gp_Mat2d;

// A plain value of two reals with no invariant between them, so each setter may store what it is
// given. Members that can raise are the indexed access and the normalisation.
class gp_XY
{
public:
  DEFINE_STANDARD_ALLOC

  // (0, 0).
  gp_XY() noexcept : x(0.0), y(0.0) {}
  gp_XY(const Standard_Real theX, const Standard_Real theY) noexcept : x(theX), y(theY) {}

  void SetCoord(const Standard_Real theX, const Standard_Real theY) noexcept
  {
    x = theX;
    y = theY;
  }
  // Coordinate theIndex (1 or 2) becomes theValue; another index raises
  // Standard_OutOfRange.
  void SetCoord(const Standard_Integer theIndex, const Standard_Real theValue)
  {
    ChangeCoord(theIndex) = theValue;
  }
  void SetX(const Standard_Real theX) noexcept { x = theX; }
  void SetY(const Standard_Real theY) noexcept { y = theY; }

  Standard_Real Coord(const Standard_Integer theIndex) const
  {
    // The cast reuses the range check of ChangeCoord; the result is returned by value, so the
    // constant pair is not modified.
    return const_cast<gp_XY*>(this)->ChangeCoord(theIndex);
  }
  // Returns a reference into this pair, so an assignment to the result changes the coordinate
  // directly.
  Standard_Real& ChangeCoord(const Standard_Integer theIndex)
  {
    // The check has to precede the selection, which would otherwise take every index but 1 as y.
    if (theIndex < 1 || theIndex > 2)
      Standard_OutOfRange::Raise("");
    return theIndex == 1 ? x : y;
  }
  void Coord(Standard_Real& theX, Standard_Real& theY) const noexcept
  {
    theX = x;
    theY = y;
  }
  Standard_Real X() const noexcept { return x; }
  Standard_Real Y() const noexcept { return y; }

  Standard_Real SquareModulus() const noexcept { return x * x + y * y; }
  Standard_Real Modulus() const
  {
    const Standard_Real aD2 = x * x + y * y;
    // The direct root is used only while the sum of squares is a normal, finite number. (1e200, 0)
    // overflows and (1e-170, 0) underflows to zero, so both go to scaledModulus, as does the null
    // pair.
    if (aD2 >= DBL_MIN && aD2 <= DBL_MAX)
      return std::sqrt(aD2);
    return scaledModulus();
  }

  // Each coordinate of theOther within theTolerance of this one.
  Standard_Boolean IsEqual(const gp_XY& theOther, const Standard_Real theTolerance) const noexcept
  {
    // The accepted region is a square, with its border included: with a tolerance of 1, (0, 0) and
    // (1, 1) are equal although they lie about 1.41 apart.
    return std::fabs(x - theOther.x) <= theTolerance && std::fabs(y - theOther.y) <= theTolerance;
  }

  void Add(const gp_XY& theOther) noexcept
  {
    x += theOther.x;
    y += theOther.y;
  }
  gp_XY Added(const gp_XY& theOther) const noexcept { return gp_XY(x + theOther.x, y + theOther.y); }
  void operator+=(const gp_XY& theOther) noexcept { Add(theOther); }
  gp_XY operator+(const gp_XY& theOther) const noexcept { return Added(theOther); }

  void Subtract(const gp_XY& theOther) noexcept
  {
    x -= theOther.x;
    y -= theOther.y;
  }
  gp_XY Subtracted(const gp_XY& theOther) const noexcept { return gp_XY(x - theOther.x, y - theOther.y); }
  void operator-=(const gp_XY& theOther) noexcept { Subtract(theOther); }
  gp_XY operator-(const gp_XY& theOther) const noexcept { return Subtracted(theOther); }

  void Multiply(const Standard_Real theScalar) noexcept
  {
    x *= theScalar;
    y *= theScalar;
  }
  gp_XY Multiplied(const Standard_Real theScalar) const noexcept { return gp_XY(x * theScalar, y * theScalar); }
  void operator*=(const Standard_Real theScalar) noexcept { Multiply(theScalar); }
  gp_XY operator*(const Standard_Real theScalar) const noexcept { return Multiplied(theScalar); }

  // Coordinate by coordinate product.
  void Multiply(const gp_XY& theOther) noexcept
  {
    x *= theOther.x;
    y *= theOther.y;
  }
  gp_XY Multiplied(const gp_XY& theOther) const noexcept { return gp_XY(x * theOther.x, y * theOther.y); }

  // This pair becomes theMatrix * this.
  void Multiply(const gp_Mat2d& theMatrix) noexcept;
  gp_XY Multiplied(const gp_Mat2d& theMatrix) const noexcept;
  // The matrix stands on the left of the product, although the operator is written with the pair
  // first.
  void operator*=(const gp_Mat2d& theMatrix) noexcept { Multiply(theMatrix); }

  // Divides each coordinate directly instead of multiplying by the reciprocal, which would
  // overflow for a divisor such as 1e-310. A zero divisor does not raise; the coordinates become
  // infinite or not a number.
  void Divide(const Standard_Real theScalar) noexcept
  {
    x /= theScalar;
    y /= theScalar;
  }
  gp_XY Divided(const Standard_Real theScalar) const noexcept { return gp_XY(x / theScalar, y / theScalar); }
  void operator/=(const Standard_Real theScalar) noexcept { Divide(theScalar); }
  gp_XY operator/(const Standard_Real theScalar) const noexcept { return Divided(theScalar); }

  // x1 y2 - y1 x2.
  Standard_Real Crossed(const gp_XY& theOther) const noexcept { return x * theOther.y - y * theOther.x; }
  // In C++ this operator binds more loosely than + and the comparisons, so a ^ b + c means a ^ (b
  // + c); parenthesise it in larger expressions.
  Standard_Real operator^(const gp_XY& theOther) const noexcept { return Crossed(theOther); }
  Standard_Real CrossMagnitude(const gp_XY& theOther) const noexcept { return std::fabs(Crossed(theOther)); }
  Standard_Real CrossSquareMagnitude(const gp_XY& theOther) const noexcept
  {
    const Standard_Real aC = Crossed(theOther);
    return aC * aC;
  }

  // Positive when the angle between the pairs is acute, zero when they are perpendicular, negative
  // when it is obtuse.
  Standard_Real Dot(const gp_XY& theOther) const noexcept { return x * theOther.x + y * theOther.y; }
  Standard_Real operator*(const gp_XY& theOther) const noexcept { return Dot(theOther); }

  void Normalize()
  {
    const Standard_Real aD = Modulus();
    // Tested before the divisions, so a pair that is too short raises with its coordinates
    // unchanged.
    if (aD <= gp::Resolution())
      Standard_ConstructionError::Raise("");
    x /= aD;
    y /= aD;
  }
  gp_XY Normalized() const
  {
    gp_XY aCopy(*this);
    aCopy.Normalize();
    return aCopy;
  }

  void Reverse() noexcept
  {
    x = -x;
    y = -y;
  }
  gp_XY Reversed() const noexcept { return gp_XY(-x, -y); }
  gp_XY operator-() const noexcept { return Reversed(); }

  // This pair becomes theA1 * theXY1 + theA2 * theXY2 (+ theXY3).
  void SetLinearForm(const Standard_Real theA1, const gp_XY& theXY1, const Standard_Real theA2,
                     const gp_XY& theXY2) noexcept
  {
    // The sums are complete before SetCoord writes, so theXY1 or theXY2 may be this same pair.
    SetCoord(theA1 * theXY1.x + theA2 * theXY2.x, theA1 * theXY1.y + theA2 * theXY2.y);
  }
  // The third pair is added with no coefficient of its own.
  void SetLinearForm(const Standard_Real theA1, const gp_XY& theXY1, const Standard_Real theA2,
                     const gp_XY& theXY2, const gp_XY& theXY3) noexcept
  {
    SetCoord(theA1 * theXY1.x + theA2 * theXY2.x + theXY3.x, theA1 * theXY1.y + theA2 * theXY2.y + theXY3.y);
  }

private:
  // The slow path of Modulus, which divides by the larger coordinate before squaring. For (3e200,
  // 4e200) the ratios are 0.75 and 1, the root is 1.25 and the result 5e200.
  Standard_EXPORT Standard_Real scaledModulus() const;

  Standard_Real x;
  Standard_Real y;
};

inline gp_XY operator*(const Standard_Real theScalar, const gp_XY& theXY) noexcept
{
  return theXY.Multiplied(theScalar);
}

// The inline operations of gp_XY on gp_Mat2d are defined in gp_Mat2d.hxx.
#include <gp_Mat2d.hxx>

#endif
