// The pin number (IGES type 406, form 8): the number or name of one pin, after the
// number of property values (1 in a well-formed entity).  A text that was
// not read is null.
#ifndef IGESAppli_PinNumber_HeaderFile
#define IGESAppli_PinNumber_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <TCollection_HAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_PinNumber, IGESData_IGESEntity)

class IGESAppli_PinNumber : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESAppli_PinNumber();

  // Stores the count and the text (a handle, not a copy); type 406, form 8.
  // No test.
  Standard_EXPORT void Init(const Standard_Integer theNbPropVal, const Handle(TCollection_HAsciiString)& theText);

  Standard_Integer                        NbPropertyValues() const noexcept { return myNbPropertyValues; }
  const Handle(TCollection_HAsciiString)& PinNumberVal() const noexcept { return myPinNumber; }

  DEFINE_STANDARD_RTTI(IGESAppli_PinNumber)

private:
  Standard_Integer                 myNbPropertyValues = 0;
  Handle(TCollection_HAsciiString) myPinNumber;
};

#endif
