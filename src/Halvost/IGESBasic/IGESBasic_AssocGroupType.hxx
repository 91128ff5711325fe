// The associativity group type property: IGES type 406 form 23, the number
// of data fields (2), the type number of the attached associativity and its
// name (may be null).
#ifndef IGESBasic_AssocGroupType_HeaderFile
#define IGESBasic_AssocGroupType_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_AssocGroupType, IGESData_IGESEntity)

class IGESBasic_AssocGroupType : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESBasic_AssocGroupType();

  // Stores the values as they are; sets type 406 form 23.
  Standard_EXPORT void Init(const Standard_Integer                  theNbDataFields,
                            const Standard_Integer                  theAssocType,
                            const Handle(TCollection_HAsciiString)& theAssocName);

  Standard_Integer                 NbData() const noexcept { return myNbData; }
  Standard_Integer                 AssocType() const noexcept { return myAssocType; }
  Handle(TCollection_HAsciiString) Name() const { return myName; }

  DEFINE_STANDARD_RTTI(IGESBasic_AssocGroupType)

private:
  Standard_Integer                 myNbData;
  Standard_Integer                 myAssocType;
  Handle(TCollection_HAsciiString) myName;
};

#endif
