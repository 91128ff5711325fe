// The signature by type: the name of the entity's type in its model (the
// dynamic type's name without a model).  With theNoPackage true the part up
// to the first '_' is left out ("KitNode" stays "KitNode", "Pkg_Class"
// gives "Class").  Name: "Class Type".
#ifndef IFSelect_SignType_HeaderFile
#define IFSelect_SignType_HeaderFile

#include <IFSelect_Signature.hxx>

DEFINE_STANDARD_HANDLE(IFSelect_SignType, IFSelect_Signature)

class IFSelect_SignType : public IFSelect_Signature
{
public:
  Standard_EXPORT explicit IFSelect_SignType(const Standard_Boolean theNoPackage = Standard_False);

  // "" for a null entity.
  Standard_EXPORT Standard_CString Value(const Handle(Standard_Transient)&       theEnt,
                                         const Handle(Interface_InterfaceModel)& theModel) const override;

  // Whether the type names are given without their package prefix.
  Standard_Boolean NoPackage() const noexcept { return myNoPackage; }

  DEFINE_STANDARD_RTTI(IFSelect_SignType)

private:
  Standard_Boolean myNoPackage;
};

#endif
