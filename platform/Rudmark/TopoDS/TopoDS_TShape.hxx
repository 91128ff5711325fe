// The shared part of a shape: its kind, its sub-shapes (each with its own
// orientation and location relative to this one) and its flags.  Shapes
// (TopoDS_Shape) refer to a TShape through a handle, so every shape built
// on one TShape sees the same sub-shapes and the same geometry.
//
// Flags: free (may still be changed), modified, checked, orientable,
// closed, infinite (the unbounded mark of a face on unbounded geometry,
// cleared again when a bounding wire is added), convex.  A new TShape is
// free, modified and orientable.
#ifndef TopoDS_TShape_HeaderFile
#define TopoDS_TShape_HeaderFile

#include <MMgt_TShared.hxx>
#include <Standard_DefineHandle.hxx>
#include <TopAbs_ShapeEnum.hxx>

#include <vector>

class TopoDS_Shape;

DEFINE_STANDARD_HANDLE(TopoDS_TShape, MMgt_TShared)

class TopoDS_TShape : public MMgt_TShared
{
public:
  virtual TopAbs_ShapeEnum ShapeType() const = 0;
  // A TShape of the same kind and geometry, with no sub-shapes.
  virtual Handle(TopoDS_TShape) EmptyCopy() const = 0;
  Standard_EXPORT ~TopoDS_TShape() override;

  Standard_Boolean Free() const noexcept { return flag(FreeBit); }
  void             Free(const Standard_Boolean theOn) noexcept { flag(FreeBit, theOn); }
  Standard_Boolean Modified() const noexcept { return flag(ModifiedBit); }
  void             Modified(const Standard_Boolean theOn) noexcept
  {
    flag(ModifiedBit, theOn);
    if (theOn)
      flag(CheckedBit, Standard_False);
  }
  Standard_Boolean Checked() const noexcept { return flag(CheckedBit); }
  void             Checked(const Standard_Boolean theOn) noexcept { flag(CheckedBit, theOn); }
  Standard_Boolean Orientable() const noexcept { return flag(OrientableBit); }
  void             Orientable(const Standard_Boolean theOn) noexcept { flag(OrientableBit, theOn); }
  Standard_Boolean Closed() const noexcept { return flag(ClosedBit); }
  void             Closed(const Standard_Boolean theOn) noexcept { flag(ClosedBit, theOn); }
  Standard_Boolean Infinite() const noexcept { return flag(InfiniteBit); }
  void             Infinite(const Standard_Boolean theOn) noexcept { flag(InfiniteBit, theOn); }
  Standard_Boolean Convex() const noexcept { return flag(ConvexBit); }
  void             Convex(const Standard_Boolean theOn) noexcept { flag(ConvexBit, theOn); }

  // The sub-shapes in the order they were added.
  const std::vector<TopoDS_Shape>& SubShapes() const noexcept { return mySubShapes; }
  std::vector<TopoDS_Shape>&       ChangeSubShapes() noexcept { return mySubShapes; }
  inline Standard_Integer NbChildren() const noexcept;

  DEFINE_STANDARD_RTTI(TopoDS_TShape)

protected:
  Standard_EXPORT TopoDS_TShape();

private:
  enum : unsigned
  {
    FreeBit       = 1u,
    ModifiedBit   = 2u,
    CheckedBit    = 4u,
    OrientableBit = 8u,
    ClosedBit     = 16u,
    InfiniteBit   = 32u,
    ConvexBit     = 64u
  };
  Standard_Boolean flag(const unsigned theBit) const noexcept { return (myFlags & theBit) != 0; }
  void             flag(const unsigned theBit, const Standard_Boolean theOn) noexcept
  {
    myFlags = theOn ? (myFlags | theBit) : (myFlags & ~theBit);
  }

  std::vector<TopoDS_Shape> mySubShapes;
  unsigned                  myFlags;
};

#endif
