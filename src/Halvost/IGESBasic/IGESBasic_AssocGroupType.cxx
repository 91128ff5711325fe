/*
 * Keeps the property's two numbers and its name, which are zero and null until Init. The name's
 * handle is stored, so its text is shared with the caller, not duplicated.
 */
#include <IGESBasic_AssocGroupType.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_AssocGroupType, IGESData_IGESEntity)

IGESBasic_AssocGroupType::IGESBasic_AssocGroupType()
    : myNbData(0),
      myAssocType(0)
{
}

void IGESBasic_AssocGroupType::Init(const Standard_Integer                  theNbDataFields,
                                    const Standard_Integer                  theAssocType,
                                    const Handle(TCollection_HAsciiString)& theAssocName)
{
  myNbData    = theNbDataFields;
  myAssocType = theAssocType;
  myName      = theAssocName;
  InitTypeAndForm(406, 23);
}
