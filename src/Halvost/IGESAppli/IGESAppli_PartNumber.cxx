/*
 * Keeps four independent texts for one part, sharing the caller's string objects, so a later
 * change to one of those strings shows here too.
 */
#include <IGESAppli_PartNumber.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_PartNumber, IGESData_IGESEntity)

IGESAppli_PartNumber::IGESAppli_PartNumber() {}

void IGESAppli_PartNumber::Init(const Standard_Integer                  theNbPropVal,
                                const Handle(TCollection_HAsciiString)& theGenName,
                                const Handle(TCollection_HAsciiString)& theMilName,
                                const Handle(TCollection_HAsciiString)& theVendName,
                                const Handle(TCollection_HAsciiString)& theIntName)
{
  myNbPropertyValues = theNbPropVal;
  myGenericNumber    = theGenName;
  myMilitaryNumber   = theMilName;
  myVendorNumber     = theVendName;
  myInternalNumber   = theIntName;
  // Among the 406 properties, form 9 is the one CaseIGES maps to case 15.
  InitTypeAndForm(406, 9);
}
