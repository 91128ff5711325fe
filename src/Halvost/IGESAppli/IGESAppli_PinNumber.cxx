/*
 * Sets a pin's count and shared text together, then marks the entity as 406 form 8, case 16 in
 * CaseIGES.
 */
#include <IGESAppli_PinNumber.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_PinNumber, IGESData_IGESEntity)

IGESAppli_PinNumber::IGESAppli_PinNumber() {}

void IGESAppli_PinNumber::Init(const Standard_Integer theNbPropVal, const Handle(TCollection_HAsciiString)& theText)
{
  myNbPropertyValues = theNbPropVal;
  myPinNumber = theText;
  InitTypeAndForm(406, 8);
}
