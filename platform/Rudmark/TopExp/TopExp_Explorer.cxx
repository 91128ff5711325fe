/*
 * Walks a shape depth first with a stack of iterators, one per open level. Init and Next leave the
 * top iterator on a match or the stack empty, which More and Current rely on.
 */
#include <TopExp_Explorer.hxx>

#include <Standard_NoSuchObject.hxx>

void TopExp_Explorer::Init(const TopoDS_Shape& theS, const TopAbs_ShapeEnum theToFind,
                           const TopAbs_ShapeEnum theToAvoid)
{
  myStack.clear();
  myShape        = theS;
  myToFind       = theToFind;
  myToAvoid      = theToAvoid;
  myTopIsCurrent = Standard_False;
  if (theS.IsNull())
    return;
  const TopAbs_ShapeEnum aType = theS.ShapeType();
  if (aType == theToFind || theToFind == TopAbs_SHAPE)
  {
    myTopIsCurrent = Standard_True;
    return;
  }
  // Shape kinds are ordered from compound to vertex, so a greater value cannot contain the kind
  // sought.
  if (aType > theToFind || aType == theToAvoid)
    return;
  myStack.emplace_back(theS);
  findNext();
}

void TopExp_Explorer::findNext()
{
  while (!myStack.empty())
  {
    TopoDS_Iterator& aTop = myStack.back();
    if (!aTop.More())
    {
      myStack.pop_back();
      // The parent still stands on the child just finished and would enter it again without this
      // step.
      if (!myStack.empty())
        myStack.back().Next();
      continue;
    }
    const TopoDS_Shape&    aValue = aTop.Value();
    const TopAbs_ShapeEnum aType  = aValue.ShapeType();
    if (aType == myToFind)
      return;
    if (aType < myToFind && aType != myToAvoid && aValue.NbChildren() > 0)
    {
      // Copied first, since growing the stack may move the iterator that aValue refers into.
      const TopoDS_Shape aChild(aValue);
      myStack.emplace_back(aChild);
      continue;
    }
    aTop.Next();
  }
}

void TopExp_Explorer::Next()
{
  if (myTopIsCurrent)
  {
    myTopIsCurrent = Standard_False;
    return;
  }
  if (myStack.empty())
    return;
  myStack.back().Next();
  findNext();
}

const TopoDS_Shape& TopExp_Explorer::Current() const
{
  if (myTopIsCurrent)
    return myShape;
  if (myStack.empty())
    Standard_NoSuchObject::Raise("TopExp_Explorer::Current");
  return myStack.back().Value();
}
