// Keeps the input entities of a kind (IsKind of the type), or, reversed,
// every entity but those.
#ifndef IFSelect_SelectType_HeaderFile
#define IFSelect_SelectType_HeaderFile

#include <IFSelect_SelectExtract.hxx>

DEFINE_STANDARD_HANDLE(IFSelect_SelectType, IFSelect_SelectExtract)

class IFSelect_SelectType : public IFSelect_SelectExtract
{
public:
  IFSelect_SelectType() = default;
  explicit IFSelect_SelectType(const Handle(Standard_Type)& theType) : myType(theType) {}

  void                         SetType(const Handle(Standard_Type)& theType) { myType = theType; }
  const Handle(Standard_Type)& TypeForMatch() const noexcept { return myType; }

  // False for every entity when no type is set.
  Standard_EXPORT Standard_Boolean Sort(const Standard_Integer                  theRank,
                                        const Handle(Standard_Transient)&       theEnt,
                                        const Handle(Interface_InterfaceModel)& theModel) const override;
  // "<type name> (Type)"
  Standard_EXPORT TCollection_AsciiString ExtractLabel() const override;

  DEFINE_STANDARD_RTTI(IFSelect_SelectType)

private:
  Handle(Standard_Type) myType;
};

#endif
