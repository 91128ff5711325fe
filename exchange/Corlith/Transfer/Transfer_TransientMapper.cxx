/*
 * Makes an object's address its identity as a key: the hash and the comparison use the same
 * pointer, so mappers that equate also hash alike.
 */
#include <Transfer_TransientMapper.hxx>

#include <functional>

IMPLEMENT_STANDARD_RTTI(Transfer_TransientMapper, Transfer_Finder)

std::size_t Transfer_TransientMapper::GetHashCode() const
{
  return std::hash<const void*>()(myValue.get());
}

Standard_Boolean Transfer_TransientMapper::Equates(const Handle(Transfer_Finder)& theOther) const
{
  const Handle(Transfer_TransientMapper) anOther = Handle(Transfer_TransientMapper)::DownCast(theOther);
  // DownCast gives null for a null handle or another kind of finder, and either one counts as
  // different.
  return !anOther.IsNull() && anOther->myValue == myValue;
}

Standard_CString Transfer_TransientMapper::ValueTypeName() const
{
  return myValue.IsNull() ? "(null)" : myValue->DynamicType()->Name();
}
