// A named integer of the work session, read at each use by the items that
// hold it (so changing it changes what they compute).
#ifndef IFSelect_IntParam_HeaderFile
#define IFSelect_IntParam_HeaderFile

#include <MMgt_TShared.hxx>

DEFINE_STANDARD_HANDLE(IFSelect_IntParam, MMgt_TShared)

class IFSelect_IntParam : public MMgt_TShared
{
public:
  explicit IFSelect_IntParam(const Standard_Integer theValue = 0) : myValue(theValue) {}
  Standard_Integer Value() const noexcept { return myValue; }
  void             SetValue(const Standard_Integer theValue) noexcept { myValue = theValue; }
  DEFINE_STANDARD_RTTI(IFSelect_IntParam)

private:
  Standard_Integer myValue;
};

#endif
