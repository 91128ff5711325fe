/*
 * Default answers for protocols whose objects are classified by dynamic type alone. CaseNumber
 * passes the result of Type to TypeNumber, which each concrete protocol supplies.
 */
#include <Interface_Protocol.hxx>

IMPLEMENT_STANDARD_RTTI(Interface_Protocol, MMgt_TShared)

Standard_Integer Interface_Protocol::CaseNumber(const Handle(Standard_Transient)& theObj) const
{
  // Answering here keeps a null type from reaching TypeNumber through this path.
  if (theObj.IsNull())
    return 0;
  return TypeNumber(Type(theObj, 1));
}

Standard_Boolean Interface_Protocol::IsDynamicType(const Handle(Standard_Transient)&) const
{
  return Standard_True;
}

Standard_Integer Interface_Protocol::NbTypes(const Handle(Standard_Transient)&) const
{
  return 1;
}

Handle(Standard_Type) Interface_Protocol::Type(const Handle(Standard_Transient)& theObj,
                                               const Standard_Integer) const
{
  if (theObj.IsNull())
    return Handle(Standard_Type)();
  return theObj->DynamicType();
}

Standard_Boolean Interface_Protocol::GlobalCheck(const Interface_Graph&, Handle(Interface_Check)&) const
{
  return Standard_True;
}
