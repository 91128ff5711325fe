// The part number (IGES type 406, form 9): the generic, military, vendor and
// internal numbers or names of one part, after the number of property
// values (4 in a well-formed entity).  A text that was not read is null.
#ifndef IGESAppli_PartNumber_HeaderFile
#define IGESAppli_PartNumber_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <TCollection_HAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_PartNumber, IGESData_IGESEntity)

class IGESAppli_PartNumber : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESAppli_PartNumber();

  // Stores the count and the four texts (handles, not copies); type 406,
  // form 9.  No test.
  Standard_EXPORT void Init(const Standard_Integer                  theNbPropVal,
                            const Handle(TCollection_HAsciiString)& theGenName,
                            const Handle(TCollection_HAsciiString)& theMilName,
                            const Handle(TCollection_HAsciiString)& theVendName,
                            const Handle(TCollection_HAsciiString)& theIntName);

  Standard_Integer                        NbPropertyValues() const noexcept { return myNbPropertyValues; }
  const Handle(TCollection_HAsciiString)& GenericNumber() const noexcept { return myGenericNumber; }
  const Handle(TCollection_HAsciiString)& MilitaryNumber() const noexcept { return myMilitaryNumber; }
  const Handle(TCollection_HAsciiString)& VendorNumber() const noexcept { return myVendorNumber; }
  const Handle(TCollection_HAsciiString)& InternalNumber() const noexcept { return myInternalNumber; }

  DEFINE_STANDARD_RTTI(IGESAppli_PartNumber)

private:
  Standard_Integer                 myNbPropertyValues = 0;
  Handle(TCollection_HAsciiString) myGenericNumber;
  Handle(TCollection_HAsciiString) myMilitaryNumber;
  Handle(TCollection_HAsciiString) myVendorNumber;
  Handle(TCollection_HAsciiString) myInternalNumber;
};

#endif
