/*
 * Hashes a shape by TShape address and location, and swaps its TShape for an empty copy.
 */
#include <TopoDS_Shape.hxx>

#include <Standard_Integer.hxx>

#include <functional>

Standard_Integer TopoDS_Shape::HashCode(const Standard_Integer theUpper) const noexcept
{
  const std::size_t aPtr = std::hash<const void*>()(static_cast<const void*>(myTShape.get()));
  const std::size_t aLoc = static_cast<std::size_t>(myLocation.HashCode(IntegerLast()));
  const std::size_t aHash = aPtr ^ (aLoc * 0x9e3779b97f4a7c15ull);
  // theUpper must be positive: with 10, a hash of 23 gives 3 + 1 = 4.
  return static_cast<Standard_Integer>(aHash % static_cast<std::size_t>(theUpper)) + 1;
}

void TopoDS_Shape::EmptyCopy()
{
  if (!myTShape.IsNull())
    myTShape = myTShape->EmptyCopy();
}
