// A finder around a transient object; two mappers on the same object equate.
#ifndef Transfer_TransientMapper_HeaderFile
#define Transfer_TransientMapper_HeaderFile

#include <Transfer_Finder.hxx>

DEFINE_STANDARD_HANDLE(Transfer_TransientMapper, Transfer_Finder)

class Transfer_TransientMapper : public Transfer_Finder
{
public:
  // The value is set here and has no setter, so the hash cannot change while the mapper serves as
  // a key in a process.
  explicit Transfer_TransientMapper(const Handle(Standard_Transient)& theValue) : myValue(theValue) {}

  const Handle(Standard_Transient)& Value() const noexcept { return myValue; }

  Standard_EXPORT std::size_t      GetHashCode() const override;
  Standard_EXPORT Standard_Boolean Equates(const Handle(Transfer_Finder)& theOther) const override;
  Standard_EXPORT Standard_CString ValueTypeName() const override;

  DEFINE_STANDARD_RTTI(Transfer_TransientMapper)

private:
  // Shares ownership of the object, so the address behind the hash cannot pass to another object
  // during the mapper's life.
  Handle(Standard_Transient) myValue;
};

#endif
