/*
 * Keeps a property count and a shared name; Init sets both with the type and form, and Value
 * returns the stored handle, null before Init.
 */
#include <IGESBasic_Name.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_Name, IGESData_NameEntity)

IGESBasic_Name::IGESBasic_Name()
    : myNbPropertyValues(0)
{
}

void IGESBasic_Name::Init(const Standard_Integer theNbPropVal, const Handle(TCollection_HAsciiString)& theName)
{
  myNbPropertyValues = theNbPropVal;
  myName             = theName;
  InitTypeAndForm(406, 15);
}

Handle(TCollection_HAsciiString) IGESBasic_Name::Value() const
{
  return myName;
}
