// A binder holding one transient object as result.  Setting a null object
// leaves the binder without result.
#ifndef Transfer_SimpleBinderOfTransient_HeaderFile
#define Transfer_SimpleBinderOfTransient_HeaderFile

#include <Transfer_Binder.hxx>

DEFINE_STANDARD_HANDLE(Transfer_SimpleBinderOfTransient, Transfer_Binder)

class Transfer_SimpleBinderOfTransient : public Transfer_Binder
{
public:
  Transfer_SimpleBinderOfTransient() = default;

  void SetResult(const Handle(Standard_Transient)& theResult) { myResult = theResult; }
  const Handle(Standard_Transient)& Result() const noexcept { return myResult; }

  Standard_Boolean HasResult() const override { return !myResult.IsNull(); }
  Standard_EXPORT Standard_CString ResultTypeName() const override;

  DEFINE_STANDARD_RTTI(Transfer_SimpleBinderOfTransient)

private:
  Handle(Standard_Transient) myResult;
};

#endif
