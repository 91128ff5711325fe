/*
 * Answers questions about an object's class through its virtual DynamicType(), so a class that
 * overrides it is recognised without redefining the queries here.
 */
#include <Standard_Transient.hxx>

#include <Standard_Type.hxx>

#include <cstring>

const Handle_Standard_Type& Standard_Transient_Type_()
{
  // Descriptors live to the end of the process (see IMPLEMENT_STANDARD_TYPE).
  static const Handle_Standard_Type* const THE_TYPE = new Handle_Standard_Type(
    new Standard_Type("Standard_Transient", sizeof(Standard_Transient), Handle_Standard_Type()));
  return *THE_TYPE;
}

Standard_Transient::~Standard_Transient() {}

void Standard_Transient::Delete() const
{
  // The virtual destructor makes this destroy the whole derived object.
  delete this;
}

const Handle_Standard_Type& Standard_Transient::DynamicType() const
{
  return Standard_Transient_Type_();
}

Handle_Standard_Transient Standard_Transient::This() const
{
  // The new handle is counted: on an object with no other handle, dropping it deletes the object.
  return Handle_Standard_Transient(this);
}

Standard_Boolean Standard_Transient::IsKind(const Handle_Standard_Type& theType) const
{
  return DynamicType()->SubType(theType);
}

Standard_Boolean Standard_Transient::IsKind(const Standard_CString theTypeName) const
{
  return DynamicType()->SubType(theTypeName);
}

Standard_Boolean Standard_Transient::IsInstance(const Handle_Standard_Type& theType) const
{
  // Descriptors are compared by identity, not by name.
  return DynamicType() == theType;
}

Standard_Boolean Standard_Transient::IsInstance(const Standard_CString theTypeName) const
{
  // A null name matches nothing.
  return theTypeName != nullptr && std::strcmp(DynamicType()->Name(), theTypeName) == 0;
}
