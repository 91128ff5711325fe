// The sub-shapes of one kind at any depth of a shape, depth first in the
// order of the sub-shapes, with orientation and location composed from the
// top.  A shape of the kind sought is given itself and not searched
// further; sub-shapes inside a shape of the avoided kind are skipped (an
// avoided kind at or below the sought kind has no effect).  A shape shared
// twice is met twice (a seam edge is met twice in its face).  Current past
// the end raises Standard_NoSuchObject "TopExp_Explorer::Current".
#ifndef TopExp_Explorer_HeaderFile
#define TopExp_Explorer_HeaderFile

#include <TopoDS_Iterator.hxx>

#include <vector>

class TopExp_Explorer
{
public:
  DEFINE_STANDARD_ALLOC

  TopExp_Explorer() noexcept : myToFind(TopAbs_SHAPE), myToAvoid(TopAbs_SHAPE), myTopIsCurrent(Standard_False) {}
  TopExp_Explorer(const TopoDS_Shape& theS, const TopAbs_ShapeEnum theToFind,
                  const TopAbs_ShapeEnum theToAvoid = TopAbs_SHAPE)
  {
    Init(theS, theToFind, theToAvoid);
  }

  Standard_EXPORT void Init(const TopoDS_Shape& theS, const TopAbs_ShapeEnum theToFind,
                            const TopAbs_ShapeEnum theToAvoid = TopAbs_SHAPE);
  Standard_Boolean     More() const noexcept { return myTopIsCurrent || !myStack.empty(); }
  Standard_EXPORT void Next();
  Standard_EXPORT const TopoDS_Shape& Current() const;
  const TopoDS_Shape&                 Value() const { return Current(); }
  // Starts again on the same shape.
  void ReInit() { Init(myShape, myToFind, myToAvoid); }
  void Clear()
  {
    myStack.clear();
    myTopIsCurrent = Standard_False;
  }

private:
  // Goes down from the top of the stack to the next shape of the kind sought.
  void findNext();

  std::vector<TopoDS_Iterator> myStack;
  TopoDS_Shape                 myShape;
  TopAbs_ShapeEnum             myToFind;
  TopAbs_ShapeEnum             myToAvoid;
  Standard_Boolean             myTopIsCurrent;
};

#endif
