// A point of the plane.  The default point is the origin.
#ifndef gp_Pnt2d_HeaderFile
#define gp_Pnt2d_HeaderFile

#include <gp_XY.hxx>

// Declarations suffice while the class only refers to these types. The headers of gp_Trsf2d and
// gp_Vec2d follow the class, ahead of the inline bodies that use them.
class gp_Vec2d;
class gp_Ax2d;
class gp_Trsf2d;

class gp_Pnt2d
{
public:
  DEFINE_STANDARD_ALLOC

  // The origin.
  gp_Pnt2d() noexcept {}
  // Not explicit, so a gp_XY can be passed where a gp_Pnt2d is expected.
  gp_Pnt2d(const gp_XY& theCoord) noexcept : coord(theCoord) {}
  gp_Pnt2d(const Standard_Real theX, const Standard_Real theY) noexcept : coord(theX, theY) {}

  void SetCoord(const Standard_Integer theIndex, const Standard_Real theValue)
  {
    // The index is handled by gp_XY; unlike the two-value overload this one is not noexcept, so an
    // exception raised there can reach the caller.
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
  const gp_XY& XY() const noexcept { return coord; }
  const gp_XY& Coord() const noexcept { return coord; }
  // Writing through this reference moves the point itself; it is valid only while the point
  // exists.
  gp_XY& ChangeCoord() noexcept { return coord; }

  // True when theOther lies within theTolerance of this point.
  Standard_Boolean IsEqual(const gp_Pnt2d& theOther, const Standard_Real theTolerance) const
  {
    // A distance equal to the tolerance still counts as equal.
    return Distance(theOther) <= theTolerance;
  }
  Standard_Real Distance(const gp_Pnt2d& theOther) const { return coord.Subtracted(theOther.coord).Modulus(); }
  Standard_Real SquareDistance(const gp_Pnt2d& theOther) const noexcept
  {
    // Needs no square root: an offset of (3, 4) gives 25, where Distance gives 5.
    return coord.Subtracted(theOther.coord).SquareModulus();
  }

  // Symmetry about a point or a line.
  void Mirror(const gp_Pnt2d& theP) noexcept { coord = theP.coord.Multiplied(2.0).Subtracted(coord); }
  // Like the other methods returning a gp_Pnt2d, this changes a copy and not the point itself.
  gp_Pnt2d Mirrored(const gp_Pnt2d& theP) const noexcept
  {
    gp_Pnt2d aRes(*this);
    aRes.Mirror(theP);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax2d& theA);
  gp_Pnt2d Mirrored(const gp_Ax2d& theA) const
  {
    gp_Pnt2d aRes(*this);
    aRes.Mirror(theA);
    return aRes;
  }

  // Counter-clockwise rotation by theAngle about theP.
  void Rotate(const gp_Pnt2d& theP, const Standard_Real theAngle) noexcept
  {
    const Standard_Real aC = std::cos(theAngle), aS = std::sin(theAngle);
    // The offset is saved before coord is written, since both new coordinates depend on both old
    // ones.
    const gp_XY         aD = coord.Subtracted(theP.coord);
    // Rotates the offset and adds the centre back: (2, 0) turned by a quarter turn about (1, 0)
    // has offset (1, 0), which becomes (0, 1), giving (1, 1) up to rounding.
    coord.SetCoord(theP.coord.X() + aC * aD.X() - aS * aD.Y(), theP.coord.Y() + aS * aD.X() + aC * aD.Y());
  }
  gp_Pnt2d Rotated(const gp_Pnt2d& theP, const Standard_Real theAngle) const noexcept
  {
    gp_Pnt2d aRes(*this);
    aRes.Rotate(theP, theAngle);
    return aRes;
  }

  // Scaling by theS about theP.
  void Scale(const gp_Pnt2d& theP, const Standard_Real theS) noexcept
  {
    // Keeps theP fixed and stretches the offset from it: (4, 2) scaled by 0.5 about (2, 2) gives
    // (3, 2). A negative factor moves the point to the opposite side of theP.
    coord = theP.coord.Added(coord.Subtracted(theP.coord).Multiplied(theS));
  }
  gp_Pnt2d Scaled(const gp_Pnt2d& theP, const Standard_Real theS) const noexcept
  {
    gp_Pnt2d aRes(*this);
    aRes.Scale(theP, theS);
    return aRes;
  }

  // The body needs the complete gp_Trsf2d, so it stands after the class.
  void Transform(const gp_Trsf2d& theT) noexcept;
  gp_Pnt2d Transformed(const gp_Trsf2d& theT) const noexcept
  {
    gp_Pnt2d aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }

  void Translate(const gp_Vec2d& theV) noexcept;
  gp_Pnt2d Translated(const gp_Vec2d& theV) const noexcept
  {
    gp_Pnt2d aRes(*this);
    aRes.Translate(theV);
    return aRes;
  }
  // Translation by the vector from theP1 to theP2.
  void Translate(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) noexcept
  {
    // Adds theP2 - theP1, so equal points leave this one where it is.
    coord.Add(theP2.coord.Subtracted(theP1.coord));
  }
  gp_Pnt2d Translated(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) const noexcept
  {
    gp_Pnt2d aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

private:
  gp_XY coord;
};

#include <gp_Trsf2d.hxx>
#include <gp_Vec2d.hxx>

// The transformation rewrites coord in place.
inline void gp_Pnt2d::Transform(const gp_Trsf2d& theT) noexcept { theT.Transforms(coord); }
inline void gp_Pnt2d::Translate(const gp_Vec2d& theV) noexcept { coord.Add(theV.XY()); }

#endif
