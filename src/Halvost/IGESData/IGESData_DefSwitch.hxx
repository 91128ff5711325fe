// The stored form of a directory field that may be void, a value or a
// reference: 0 void, n > 0 a value, -1 (any negative) a reference.
#ifndef IGESData_DefSwitch_HeaderFile
#define IGESData_DefSwitch_HeaderFile

#include <IGESData_DefType.hxx>
#include <Standard_DefineHandle.hxx>
#include <Standard_Storable.hxx>

DEFINE_STANDARD_STORABLE_TYPE(IGESData_DefSwitch)

class IGESData_DefSwitch : public Standard_Storable
{
public:
  DEFINE_STANDARD_ALLOC

  IGESData_DefSwitch() noexcept : myValue(0) {}

  void SetVoid() noexcept { myValue = 0; }
  void SetReference() noexcept { myValue = -1; }
  void SetRank(const Standard_Integer theRank) noexcept { myValue = theRank; }

  IGESData_DefType DefType() const noexcept
  {
    if (myValue < 0)
      return IGESData_DefTypeReference;
    return myValue > 0 ? IGESData_DefTypeValue : IGESData_DefTypeVoid;
  }

  // The integer as stored (-1 for a reference).
  Standard_Integer Value() const noexcept { return myValue; }

private:
  Standard_Integer myValue;
};

#endif
