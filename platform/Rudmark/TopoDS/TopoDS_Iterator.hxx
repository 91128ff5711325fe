// The direct sub-shapes of a shape, in the order they were added.  With
// cumulation (the default) each sub-shape is given as seen from outside:
// its orientation composed with the shape's (TopAbs::Compose) and its
// location multiplied on the left by the shape's.  Value past the end
// raises Standard_NoSuchObject "TopoDS_Iterator::Value".
#ifndef TopoDS_Iterator_HeaderFile
#define TopoDS_Iterator_HeaderFile

#include <TopoDS_Shape.hxx>

class TopoDS_Iterator
{
public:
  DEFINE_STANDARD_ALLOC

  TopoDS_Iterator() noexcept : myIndex(0), myCumOri(Standard_True), myCumLoc(Standard_True) {}
  explicit TopoDS_Iterator(const TopoDS_Shape& theS, const Standard_Boolean theCumOri = Standard_True,
                           const Standard_Boolean theCumLoc = Standard_True)
  {
    Initialize(theS, theCumOri, theCumLoc);
  }

  Standard_EXPORT void Initialize(const TopoDS_Shape& theS, const Standard_Boolean theCumOri = Standard_True,
                                  const Standard_Boolean theCumLoc = Standard_True);
  Standard_Boolean More() const noexcept { return myIndex < myShape.NbChildren(); }
  void             Next() noexcept
  {
    ++myIndex;
    update();
  }
  Standard_EXPORT const TopoDS_Shape& Value() const;

private:
  Standard_EXPORT void update();

  TopoDS_Shape     myShape;
  TopoDS_Shape     myCurrent;
  Standard_Integer myIndex;
  Standard_Boolean myCumOri;
  Standard_Boolean myCumLoc;
};

#endif
