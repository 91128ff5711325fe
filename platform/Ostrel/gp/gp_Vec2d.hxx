// A vector of the plane.  The default vector is null.
//
// Angle is the signed angle from this vector to the other, counter-clockwise
// positive, in (-pi, pi]; it, IsParallel, IsNormal and IsOpposite raise
// gp_VectorWithNullMagnitude (message " ") when either magnitude is not
// above gp::Resolution().  The cross product of two vectors is the real
// x1 y2 - y1 x2.  IsEqual(V, LinTol, AngTol) holds when the magnitudes
// differ by at most LinTol and either both are within LinTol of zero or the
// angle is at most AngTol in magnitude.  Normalize raises
// Standard_ConstructionError (empty message) for a null vector.  Transform
// applies the linear part s * M of the transformation only.
#ifndef gp_Vec2d_HeaderFile
#define gp_Vec2d_HeaderFile

#include <gp_XY.hxx>

// Names are enough here because the class body uses these types by reference only. Their headers
// are included after the class, ahead of the inline bodies that need the full definitions.
class gp_Dir2d;
class gp_Pnt2d;
class gp_Ax2d;
class gp_Trsf2d;

// Wraps a single gp_XY and forwards the arithmetic to it. The in-place operations change this
// vector, while their past-tense forms (Added, Scaled, Mirrored) return a new one and leave this
// one as it was.
class gp_Vec2d
{
public:
  DEFINE_STANDARD_ALLOC

  // The null vector.
  gp_Vec2d() noexcept {}
  // Not explicit, so a direction, like the gp_XY of the next constructor, converts silently where
  // a vector is expected.
  gp_Vec2d(const gp_Dir2d& theD) noexcept;
  gp_Vec2d(const gp_XY& theCoord) noexcept : coord(theCoord) {}
  gp_Vec2d(const Standard_Real theX, const Standard_Real theY) noexcept : coord(theX, theY) {}
  // theP2 - theP1.
  gp_Vec2d(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) noexcept;

  // The index is 1 for x and 2 for y. The check sits in gp_XY::ChangeCoord, which raises
  // Standard_OutOfRange for another value, so this overload is not noexcept.
  void SetCoord(const Standard_Integer theIndex, const Standard_Real theValue)
  {
    coord.SetCoord(theIndex, theValue);
  }
  void SetCoord(const Standard_Real theX, const Standard_Real theY) noexcept { coord.SetCoord(theX, theY); }
  void SetX(const Standard_Real theX) noexcept { coord.SetX(theX); }
  void SetY(const Standard_Real theY) noexcept { coord.SetY(theY); }
  void SetXY(const gp_XY& theCoord) noexcept { coord = theCoord; }

  Standard_Real Coord(const Standard_Integer theIndex) const { return coord.Coord(theIndex); }
  void Coord(Standard_Real& theX, Standard_Real& theY) const noexcept { coord.Coord(theX, theY); }
  Standard_Real X() const noexcept { return coord.X(); }
  Standard_Real Y() const noexcept { return coord.Y(); }
  // The reference is to the stored pair itself: it follows later changes of the vector and must
  // not outlive it.
  const gp_XY& XY() const noexcept { return coord; }

  // The linear tolerance bounds the difference of the lengths, not the distance between the end
  // points. With both tolerances 0.1, (100, 0) and (100, 4) are equal: the lengths differ by about
  // 0.08 and the angle is about 0.04, though the ends lie 4 apart.
  Standard_EXPORT Standard_Boolean IsEqual(const gp_Vec2d& theOther, const Standard_Real theLinearTolerance,
                                           const Standard_Real theAngularTolerance) const;
  // The sign of the angle is dropped, so a right angle on either side passes.
  Standard_EXPORT Standard_Boolean IsNormal(const gp_Vec2d& theOther,
                                            const Standard_Real theAngularTolerance) const;
  Standard_EXPORT Standard_Boolean IsOpposite(const gp_Vec2d& theOther,
                                              const Standard_Real theAngularTolerance) const;
  // Accepts the same direction as well as the opposite one; IsOpposite accepts only the latter.
  Standard_EXPORT Standard_Boolean IsParallel(const gp_Vec2d& theOther,
                                              const Standard_Real theAngularTolerance) const;
  // Swapping the two vectors changes the sign of the result, except for opposite vectors, which
  // give pi in both orders.
  Standard_EXPORT Standard_Real Angle(const gp_Vec2d& theOther) const;

  Standard_Real Magnitude() const { return coord.Modulus(); }
  // A plain sum of squares without the rescaling behind Magnitude: for (1e200, 0) it overflows to
  // infinity, while Magnitude returns 1e200.
  Standard_Real SquareMagnitude() const noexcept { return coord.SquareModulus(); }

  void Add(const gp_Vec2d& theOther) noexcept { coord.Add(theOther.coord); }
  gp_Vec2d Added(const gp_Vec2d& theOther) const noexcept { return gp_Vec2d(coord.Added(theOther.coord)); }
  void operator+=(const gp_Vec2d& theOther) noexcept { Add(theOther); }
  gp_Vec2d operator+(const gp_Vec2d& theOther) const noexcept { return Added(theOther); }

  void Subtract(const gp_Vec2d& theOther) noexcept { coord.Subtract(theOther.coord); }
  gp_Vec2d Subtracted(const gp_Vec2d& theOther) const noexcept
  {
    return gp_Vec2d(coord.Subtracted(theOther.coord));
  }
  void operator-=(const gp_Vec2d& theOther) noexcept { Subtract(theOther); }
  gp_Vec2d operator-(const gp_Vec2d& theOther) const noexcept { return Subtracted(theOther); }

  void Multiply(const Standard_Real theScalar) noexcept { coord.Multiply(theScalar); }
  gp_Vec2d Multiplied(const Standard_Real theScalar) const noexcept
  {
    return gp_Vec2d(coord.Multiplied(theScalar));
  }
  void operator*=(const Standard_Real theScalar) noexcept { Multiply(theScalar); }
  gp_Vec2d operator*(const Standard_Real theScalar) const noexcept { return Multiplied(theScalar); }

  void Divide(const Standard_Real theScalar) noexcept { coord.Divide(theScalar); }
  gp_Vec2d Divided(const Standard_Real theScalar) const noexcept { return gp_Vec2d(coord.Divided(theScalar)); }
  void operator/=(const Standard_Real theScalar) noexcept { Divide(theScalar); }
  gp_Vec2d operator/(const Standard_Real theScalar) const noexcept { return Divided(theScalar); }

  // x1 y2 - y1 x2.
  Standard_Real Crossed(const gp_Vec2d& theOther) const noexcept { return coord.Crossed(theOther.coord); }
  Standard_Real operator^(const gp_Vec2d& theOther) const noexcept { return Crossed(theOther); }
  // The absolute value of the cross product, which is the area of the parallelogram spanned by the
  // two vectors.
  Standard_Real CrossMagnitude(const gp_Vec2d& theOther) const noexcept
  {
    return coord.CrossMagnitude(theOther.coord);
  }
  Standard_Real CrossSquareMagnitude(const gp_Vec2d& theOther) const noexcept
  {
    return coord.CrossSquareMagnitude(theOther.coord);
  }

  Standard_Real Dot(const gp_Vec2d& theOther) const noexcept { return coord.Dot(theOther.coord); }
  // Between two vectors the star is the dot product and yields a real; with a real operand it
  // scales and yields a vector.
  Standard_Real operator*(const gp_Vec2d& theOther) const noexcept { return Dot(theOther); }

  // Raises for a null vector before any coordinate is changed, so the vector keeps its value in
  // that case.
  void Normalize() { coord.Normalize(); }
  gp_Vec2d Normalized() const { return gp_Vec2d(coord.Normalized()); }

  void Reverse() noexcept { coord.Reverse(); }
  gp_Vec2d Reversed() const noexcept { return gp_Vec2d(coord.Reversed()); }
  gp_Vec2d operator-() const noexcept { return Reversed(); }

  // This vector may itself be one of the operands, since both sums are formed before either
  // coordinate is stored.
  void SetLinearForm(const Standard_Real theA1, const gp_Vec2d& theV1, const Standard_Real theA2,
                     const gp_Vec2d& theV2) noexcept
  {
    coord.SetLinearForm(theA1, theV1.coord, theA2, theV2.coord);
  }
  void SetLinearForm(const Standard_Real theA1, const gp_Vec2d& theV1, const Standard_Real theA2,
                     const gp_Vec2d& theV2, const gp_Vec2d& theV3) noexcept
  {
    coord.SetLinearForm(theA1, theV1.coord, theA2, theV2.coord, theV3.coord);
  }

  // Symmetry about the direction of theV; a null theV raises
  // Standard_ConstructionError.
  Standard_EXPORT void Mirror(const gp_Vec2d& theV);
  gp_Vec2d Mirrored(const gp_Vec2d& theV) const
  {
    gp_Vec2d aRes(*this);
    aRes.Mirror(theV);
    return aRes;
  }
  // Symmetry about the direction of theA.
  Standard_EXPORT void Mirror(const gp_Ax2d& theA);
  gp_Vec2d Mirrored(const gp_Ax2d& theA) const
  {
    gp_Vec2d aRes(*this);
    aRes.Mirror(theA);
    return aRes;
  }

  // Counter-clockwise rotation by theAngle.
  void Rotate(const Standard_Real theAngle) noexcept
  {
    const Standard_Real aC = std::cos(theAngle), aS = std::sin(theAngle);
    // Both arguments are evaluated from the old coordinates before SetCoord stores them; assigning
    // x first would spoil the new y. A quarter turn takes (1, 0) to (0, 1), up to rounding.
    coord.SetCoord(aC * coord.X() - aS * coord.Y(), aS * coord.X() + aC * coord.Y());
  }
  gp_Vec2d Rotated(const Standard_Real theAngle) const noexcept
  {
    gp_Vec2d aRes(*this);
    aRes.Rotate(theAngle);
    return aRes;
  }

  // A negative factor also reverses the direction, and zero makes the vector null.
  void Scale(const Standard_Real theS) noexcept { coord.Multiply(theS); }
  gp_Vec2d Scaled(const Standard_Real theS) const noexcept { return Multiplied(theS); }

  void Transform(const gp_Trsf2d& theT) noexcept;
  gp_Vec2d Transformed(const gp_Trsf2d& theT) const noexcept
  {
    gp_Vec2d aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }

private:
  // The only state of the vector; the default constructor relies on gp_XY() to set it to (0, 0).
  gp_XY coord;
};

// Lets the real stand on the left of the product, which a member operator cannot offer.
inline gp_Vec2d operator*(const Standard_Real theScalar, const gp_Vec2d& theV) noexcept
{
  return theV.Multiplied(theScalar);
}

#include <gp_Dir2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf2d.hxx>

inline gp_Vec2d::gp_Vec2d(const gp_Dir2d& theD) noexcept : coord(theD.XY()) {}
// The vector runs from the first point to the second: (1, 2) and (4, 6) give (3, 4).
inline gp_Vec2d::gp_Vec2d(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) noexcept
    : coord(theP2.XY() - theP1.XY())
{
}
inline void gp_Vec2d::Transform(const gp_Trsf2d& theT) noexcept
{
  // The matrix is applied first and the scale factor separately after it. No translation is added,
  // since a vector has no position.
  coord = theT.HVectorialPart().Multiplied(coord);
  coord.Multiply(theT.ScaleFactor());
}

#endif
