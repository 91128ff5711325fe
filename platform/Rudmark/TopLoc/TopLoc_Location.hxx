// The placement of a shape: a rigid transformation (possibly with a scale)
// applied to the shape's geometry, as a value.
//
// A location made from the identity transformation is the identity
// location.  Two locations are equal when their transformations have the
// same form, scale and entries: placements are compared by value, so that
// a location rebuilt from the same transformation matches the first one.
// Multiplied(L) is this * L: the transformation of L applied first.  A
// shape moved by M gets the location M * (its old location).  The
// transformation is shared between copies (a location is one pointer), so
// shapes stay cheap to copy; the identity holds none.  A product that
// comes within rounding of the identity (a placement times its inverse) is
// the identity location, so a shape stored inside a placed container and
// read back through it is the same shape again; and the inverse of an
// inverse is the location inverted first, exactly, so that a placement
// seen from inside its own inverse is not a rounded copy of itself.
#ifndef TopLoc_Location_HeaderFile
#define TopLoc_Location_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_OStream.hxx>
#include <gp_Trsf.hxx>

#include <memory>

class TopLoc_Location
{
public:
  DEFINE_STANDARD_ALLOC

  // The identity location.
  TopLoc_Location() noexcept {}
  Standard_EXPORT explicit TopLoc_Location(const gp_Trsf& theT);

  Standard_Boolean IsIdentity() const noexcept { return !myPlacement; }
  void             Identity() noexcept { myPlacement.reset(); }

  // The transformation (the identity for the identity location).
  Standard_EXPORT const gp_Trsf& Transformation() const noexcept;

  Standard_EXPORT TopLoc_Location Inverted() const;
  // this * theOther.
  Standard_EXPORT TopLoc_Location Multiplied(const TopLoc_Location& theOther) const;
  TopLoc_Location                 operator*(const TopLoc_Location& theOther) const { return Multiplied(theOther); }
  // this * theOther^-1.
  TopLoc_Location Divided(const TopLoc_Location& theOther) const { return Multiplied(theOther.Inverted()); }
  // theOther^-1 * this: this location seen from inside theOther.
  TopLoc_Location Predivided(const TopLoc_Location& theOther) const { return theOther.Inverted().Multiplied(*this); }

  Standard_EXPORT Standard_Boolean IsEqual(const TopLoc_Location& theOther) const noexcept;
  Standard_Boolean IsDifferent(const TopLoc_Location& theOther) const noexcept { return !IsEqual(theOther); }
  Standard_Boolean operator==(const TopLoc_Location& theOther) const noexcept { return IsEqual(theOther); }
  Standard_Boolean operator!=(const TopLoc_Location& theOther) const noexcept { return !IsEqual(theOther); }

  // A hash code in 1..theUpper, equal for equal locations.
  Standard_EXPORT Standard_Integer HashCode(const Standard_Integer theUpper) const noexcept;

  // "identity", or the 3 x 4 matrix row by row.
  Standard_EXPORT void Dump(Standard_OStream& theS) const;

private:
  // A transformation, and the placement it is the inverse of (when it was
  // made as one).
  struct Placement
  {
    gp_Trsf                          trsf;
    std::shared_ptr<const Placement> inverseOf;
  };
  explicit TopLoc_Location(std::shared_ptr<const Placement> thePlacement) noexcept
      : myPlacement(std::move(thePlacement))
  {}

  std::shared_ptr<const Placement> myPlacement; // null for the identity
};

#endif
