// The result of the transfer of one start object.  The base holds no result;
// derived binders hold one (or several) results of a given kind.
#ifndef Transfer_Binder_HeaderFile
#define Transfer_Binder_HeaderFile

#include <Standard_DefineHandle.hxx>

DEFINE_STANDARD_HANDLE(Transfer_Binder, Standard_Transient)

class Transfer_Binder : public Standard_Transient
{
public:
  virtual Standard_Boolean HasResult() const { return Standard_False; }
  // The name of the kind of result ("(void)" when there is none).
  virtual Standard_CString ResultTypeName() const { return "(void)"; }

  DEFINE_STANDARD_RTTI(Transfer_Binder)
};

#endif
