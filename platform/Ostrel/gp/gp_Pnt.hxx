// A point of space.  The default point is the origin.
#ifndef gp_Pnt_HeaderFile
#define gp_Pnt_HeaderFile

#include <gp_XYZ.hxx>

// The class body uses these types only by reference, so declarations are enough here. The gp_Trsf
// and gp_Vec headers are included after the class, where the inline bodies need them.
class gp_Vec;
class gp_Ax1;
class gp_Ax2;
class gp_Trsf;

class gp_Pnt
{
public:
  DEFINE_STANDARD_ALLOC

  // The origin.
  gp_Pnt() noexcept {}
  // Not explicit, so a gp_XYZ converts to a point wherever a gp_Pnt is expected.
  gp_Pnt(const gp_XYZ& theCoord) noexcept : coord(theCoord) {}
  gp_Pnt(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ) noexcept
      : coord(theX, theY, theZ)
  {
  }

  // Coordinate theIndex (1, 2 or 3); another index raises Standard_OutOfRange.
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
  const gp_XYZ& Coord() const noexcept { return coord; }
  // Gives write access to the stored coordinates: a change through the reference changes this
  // point, and the reference must not outlive it.
  gp_XYZ& ChangeCoord() noexcept { return coord; }

  // True when theOther lies within theTolerance of this point.
  Standard_Boolean IsEqual(const gp_Pnt& theOther, const Standard_Real theTolerance) const
  {
    // The bound is inclusive: points 0.5 apart are equal for a tolerance of 0.5. A negative
    // tolerance is never met.
    return Distance(theOther) <= theTolerance;
  }
  Standard_Real Distance(const gp_Pnt& theOther) const { return coord.Subtracted(theOther.coord).Modulus(); }
  Standard_Real SquareDistance(const gp_Pnt& theOther) const noexcept
  {
    // Skips the square root of Distance: an offset of (1, 2, 2) gives 9 here and 3 there. Compare
    // it with a squared tolerance.
    return coord.Subtracted(theOther.coord).SquareModulus();
  }

  // Symmetry about a point, a line or a plane.
  void Mirror(const gp_Pnt& theP) noexcept { coord = theP.coord.Multiplied(2.0).Subtracted(coord); }
  // Works on a copy and leaves this point unchanged, as do the other methods here that return a
  // gp_Pnt. Mirroring (1, 0, 0) about (3, 0, 0) gives (5, 0, 0).
  gp_Pnt Mirrored(const gp_Pnt& theP) const noexcept
  {
    gp_Pnt aRes(*this);
    aRes.Mirror(theP);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax1& theA1);
  gp_Pnt Mirrored(const gp_Ax1& theA1) const
  {
    gp_Pnt aRes(*this);
    aRes.Mirror(theA1);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax2& theA2);
  gp_Pnt Mirrored(const gp_Ax2& theA2) const
  {
    gp_Pnt aRes(*this);
    aRes.Mirror(theA2);
    return aRes;
  }

  // Rotation by theAngle about theA1.
  Standard_EXPORT void Rotate(const gp_Ax1& theA1, const Standard_Real theAngle);
  gp_Pnt Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const
  {
    gp_Pnt aRes(*this);
    aRes.Rotate(theA1, theAngle);
    return aRes;
  }

  // Scaling by theS about theP.
  void Scale(const gp_Pnt& theP, const Standard_Real theS) noexcept
  {
    // Only the offset from theP is multiplied, so theP stays fixed: (3, 0, 0) scaled by 2 about
    // (1, 0, 0) gives (5, 0, 0). A factor of 0 collapses the point onto theP, and -1 equals the
    // symmetry about theP.
    coord = theP.coord.Added(coord.Subtracted(theP.coord).Multiplied(theS));
  }
  gp_Pnt Scaled(const gp_Pnt& theP, const Standard_Real theS) const noexcept
  {
    gp_Pnt aRes(*this);
    aRes.Scale(theP, theS);
    return aRes;
  }

  // Defined below the class, because gp_Trsf is still incomplete at this point.
  void Transform(const gp_Trsf& theT) noexcept;
  gp_Pnt Transformed(const gp_Trsf& theT) const noexcept
  {
    gp_Pnt aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }

  void Translate(const gp_Vec& theV) noexcept;
  gp_Pnt Translated(const gp_Vec& theV) const noexcept
  {
    gp_Pnt aRes(*this);
    aRes.Translate(theV);
    return aRes;
  }
  // Translation by the vector from theP1 to theP2.
  void Translate(const gp_Pnt& theP1, const gp_Pnt& theP2) noexcept
  {
    // Only the difference of the two points matters: from (1, 1, 1) to (2, 3, 1) adds (1, 2, 0).
    coord.Add(theP2.coord.Subtracted(theP1.coord));
  }
  gp_Pnt Translated(const gp_Pnt& theP1, const gp_Pnt& theP2) const noexcept
  {
    gp_Pnt aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

private:
  // The whole state of the point; the default constructor leaves its initial value to gp_XYZ.
  gp_XYZ coord;
};

#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

inline void gp_Pnt::Transform(const gp_Trsf& theT) noexcept { theT.Transforms(coord); }
inline void gp_Pnt::Translate(const gp_Vec& theV) noexcept { coord.Add(theV.XYZ()); }

#endif
