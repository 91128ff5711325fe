// A shape: a TShape (shared, through a handle) seen with a location and an
// orientation of its own.  Copying a shape shares the TShape, so a change
// made through one copy (new sub-shapes, new geometry through BRep_Builder)
// is seen by every shape built on the same TShape.
//
// Comparisons:
//   IsPartner  the same TShape;
//   IsSame     the same TShape and the same location (orientation ignored);
//   IsEqual    the same TShape, location and orientation (operator==).
// HashCode is consistent with IsSame (it ignores the orientation), so maps
// of shapes keyed by IsSame use it.
//
// Move(L) composes: the new location is L * (old location).  Location(L)
// replaces the location.  A new shape made by the builders is forward; the
// null shape has no TShape, and its ShapeType raises
// Standard_NullObject "TopoDS_Shape::ShapeType".
#ifndef TopoDS_Shape_HeaderFile
#define TopoDS_Shape_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_NullObject.hxx>
#include <TopAbs.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_TShape.hxx>

class TopoDS_Shape
{
public:
  DEFINE_STANDARD_ALLOC

  TopoDS_Shape() noexcept : myOrient(TopAbs_EXTERNAL) {}

  Standard_Boolean IsNull() const noexcept { return myTShape.IsNull(); }
  void             Nullify() noexcept { myTShape.Nullify(); }

  const TopLoc_Location& Location() const noexcept { return myLocation; }
  void                   Location(const TopLoc_Location& theLoc) { myLocation = theLoc; }
  TopoDS_Shape           Located(const TopLoc_Location& theLoc) const
  {
    TopoDS_Shape aS(*this);
    aS.Location(theLoc);
    return aS;
  }
  void         Move(const TopLoc_Location& thePosition) { myLocation = thePosition * myLocation; }
  TopoDS_Shape Moved(const TopLoc_Location& thePosition) const
  {
    TopoDS_Shape aS(*this);
    aS.Move(thePosition);
    return aS;
  }

  TopAbs_Orientation Orientation() const noexcept { return myOrient; }
  void               Orientation(const TopAbs_Orientation theOrient) noexcept { myOrient = theOrient; }
  TopoDS_Shape       Oriented(const TopAbs_Orientation theOrient) const
  {
    TopoDS_Shape aS(*this);
    aS.myOrient = theOrient;
    return aS;
  }
  void         Reverse() noexcept { myOrient = TopAbs::Reverse(myOrient); }
  TopoDS_Shape Reversed() const { return Oriented(TopAbs::Reverse(myOrient)); }
  void         Complement() noexcept { myOrient = TopAbs::Complement(myOrient); }
  TopoDS_Shape Complemented() const { return Oriented(TopAbs::Complement(myOrient)); }
  void         Compose(const TopAbs_Orientation theOrient) noexcept { myOrient = TopAbs::Compose(myOrient, theOrient); }
  TopoDS_Shape Composed(const TopAbs_Orientation theOrient) const
  {
    return Oriented(TopAbs::Compose(myOrient, theOrient));
  }

  const Handle(TopoDS_TShape)& TShape() const noexcept { return myTShape; }
  void                         TShape(const Handle(TopoDS_TShape)& theTShape) { myTShape = theTShape; }

  TopAbs_ShapeEnum ShapeType() const
  {
    if (myTShape.IsNull())
      Standard_NullObject::Raise("TopoDS_Shape::ShapeType");
    return myTShape->ShapeType();
  }
  Standard_Integer NbChildren() const noexcept { return myTShape.IsNull() ? 0 : myTShape->NbChildren(); }

  // Flags of the TShape (see TopoDS_TShape); read on a null shape they are false.
  Standard_Boolean Free() const noexcept { return !IsNull() && myTShape->Free(); }
  void             Free(const Standard_Boolean theOn) { tshape()->Free(theOn); }
  Standard_Boolean Modified() const noexcept { return !IsNull() && myTShape->Modified(); }
  void             Modified(const Standard_Boolean theOn) { tshape()->Modified(theOn); }
  Standard_Boolean Checked() const noexcept { return !IsNull() && myTShape->Checked(); }
  void             Checked(const Standard_Boolean theOn) { tshape()->Checked(theOn); }
  Standard_Boolean Orientable() const noexcept { return !IsNull() && myTShape->Orientable(); }
  void             Orientable(const Standard_Boolean theOn) { tshape()->Orientable(theOn); }
  Standard_Boolean Closed() const noexcept { return !IsNull() && myTShape->Closed(); }
  void             Closed(const Standard_Boolean theOn) { tshape()->Closed(theOn); }
  Standard_Boolean Infinite() const noexcept { return !IsNull() && myTShape->Infinite(); }
  void             Infinite(const Standard_Boolean theOn) { tshape()->Infinite(theOn); }
  Standard_Boolean Convex() const noexcept { return !IsNull() && myTShape->Convex(); }
  void             Convex(const Standard_Boolean theOn) { tshape()->Convex(theOn); }

  Standard_Boolean IsPartner(const TopoDS_Shape& theOther) const noexcept
  {
    return myTShape.get() == theOther.myTShape.get();
  }
  Standard_Boolean IsSame(const TopoDS_Shape& theOther) const noexcept
  {
    return IsPartner(theOther) && myLocation.IsEqual(theOther.myLocation);
  }
  Standard_Boolean IsEqual(const TopoDS_Shape& theOther) const noexcept
  {
    return IsSame(theOther) && myOrient == theOther.myOrient;
  }
  Standard_Boolean operator==(const TopoDS_Shape& theOther) const noexcept { return IsEqual(theOther); }
  Standard_Boolean IsNotEqual(const TopoDS_Shape& theOther) const noexcept { return !IsEqual(theOther); }
  Standard_Boolean operator!=(const TopoDS_Shape& theOther) const noexcept { return !IsEqual(theOther); }

  // A hash code in 1..theUpper, equal for shapes that are the same.
  Standard_EXPORT Standard_Integer HashCode(const Standard_Integer theUpper) const noexcept;

  // The same kind, geometry, location and orientation on a new TShape
  // without sub-shapes.  The null shape gives the null shape.
  Standard_EXPORT void   EmptyCopy();
  TopoDS_Shape           EmptyCopied() const
  {
    TopoDS_Shape aS(*this);
    aS.EmptyCopy();
    return aS;
  }

private:
  TopoDS_TShape* tshape() const
  {
    if (myTShape.IsNull())
      Standard_NullObject::Raise("TopoDS_Shape: null shape");
    return myTShape.get();
  }

  Handle(TopoDS_TShape) myTShape;
  TopLoc_Location       myLocation;
  TopAbs_Orientation    myOrient;
};

inline Standard_Integer TopoDS_TShape::NbChildren() const noexcept
{
  return static_cast<Standard_Integer>(mySubShapes.size());
}

#endif
