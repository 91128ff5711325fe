/*
 * Names the held object by its dynamic type, or gives "(null)" when the binder has no result.
 */
#include <Transfer_SimpleBinderOfTransient.hxx>

IMPLEMENT_STANDARD_RTTI(Transfer_SimpleBinderOfTransient, Transfer_Binder)

Standard_CString Transfer_SimpleBinderOfTransient::ResultTypeName() const
{
  return myResult.IsNull() ? "(null)" : myResult->DynamicType()->Name();
}
