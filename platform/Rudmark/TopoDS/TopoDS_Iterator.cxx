/*
 * Walks the direct sub-shapes by index, with update rebuilding myCurrent after each move. The
 * iterator holds its own copy of the shape, which keeps the TShape alive.
 */
#include <TopoDS_Iterator.hxx>

#include <Standard_NoSuchObject.hxx>

void TopoDS_Iterator::Initialize(const TopoDS_Shape& theS, const Standard_Boolean theCumOri,
                                 const Standard_Boolean theCumLoc)
{
  myShape  = theS;
  myIndex  = 0;
  myCumOri = theCumOri;
  myCumLoc = theCumLoc;
  // Must come last: update reads the four fields set above.
  update();
}

void TopoDS_Iterator::update()
{
  if (!More())
  {
    // Drops the hold on the last sub-shape's TShape.
    myCurrent.Nullify();
    return;
  }
  myCurrent = myShape.TShape()->SubShapes()[static_cast<std::size_t>(myIndex)];
  if (myCumOri)
    myCurrent.Orientation(TopAbs::Compose(myShape.Orientation(), myCurrent.Orientation()));
  if (myCumLoc && !myShape.Location().IsIdentity())
    myCurrent.Move(myShape.Location());
}

const TopoDS_Shape& TopoDS_Iterator::Value() const
{
  if (!More())
    Standard_NoSuchObject::Raise("TopoDS_Iterator::Value");
  return myCurrent;
}
