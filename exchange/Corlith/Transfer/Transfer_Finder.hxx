// A start object of the write side that is not a plain transient: a mapper
// around a value.  Two finders that Equate find the same binding in a finder
// process, so a new mapper made on the same value finds what an earlier one
// bound; GetHashCode is consistent with Equates.
#ifndef Transfer_Finder_HeaderFile
#define Transfer_Finder_HeaderFile

#include <Standard_DefineHandle.hxx>

DEFINE_STANDARD_HANDLE(Transfer_Finder, Standard_Transient)

class Transfer_Finder : public Standard_Transient
{
public:
  virtual std::size_t      GetHashCode() const = 0;
  virtual Standard_Boolean Equates(const Handle(Transfer_Finder)& theOther) const = 0;
  // The name of the kind of value mapped.
  virtual Standard_CString ValueTypeName() const = 0;

  DEFINE_STANDARD_RTTI(Transfer_Finder)
};

#endif
