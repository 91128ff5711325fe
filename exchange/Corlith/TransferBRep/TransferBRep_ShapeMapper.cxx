/*
 * Lets a shape serve as a key in a finder process, by hash and then by comparison.
 */
#include <TransferBRep_ShapeMapper.hxx>

#include <climits>

IMPLEMENT_STANDARD_RTTI(TransferBRep_ShapeMapper, Transfer_Finder)

std::size_t TransferBRep_ShapeMapper::GetHashCode() const
{
  // The hash ignores orientation: a face and its reversed copy share it, and IsEqual in Equates
  // tells them apart.
  return static_cast<std::size_t>(myShape.HashCode(INT_MAX));
}

Standard_Boolean TransferBRep_ShapeMapper::Equates(const Handle(Transfer_Finder)& theOther) const
{
  const Handle(TransferBRep_ShapeMapper) anOther = Handle(TransferBRep_ShapeMapper)::DownCast(theOther);
  return !anOther.IsNull() && anOther->myShape.IsEqual(myShape);
}
