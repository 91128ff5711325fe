#include <IFSelect_SignType.hxx>

#include <cstring>

IMPLEMENT_STANDARD_RTTI(IFSelect_SignType, IFSelect_Signature)

IFSelect_SignType::IFSelect_SignType(const Standard_Boolean theNoPackage)
    : IFSelect_Signature("Class Type"), myNoPackage(theNoPackage)
{
}

Standard_CString IFSelect_SignType::Value(const Handle(Standard_Transient)&       theEnt,
                                          const Handle(Interface_InterfaceModel)& theModel) const
{
  if (theEnt.IsNull())
    return "";
  // Type names are held by their type descriptors and outlive the call.
  const Standard_CString aName = theModel.IsNull() ? theEnt->DynamicType()->Name() : theModel->TypeName(theEnt);
  if (!myNoPackage)
    return aName;
  const char* aSep = std::strchr(aName, '_');
  return aSep == nullptr ? aName : aSep + 1;
}
