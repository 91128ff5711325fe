// The name property: IGES type 406 form 15, a count of property values (1)
// and the name (may be null).
#ifndef IGESBasic_Name_HeaderFile
#define IGESBasic_Name_HeaderFile

#include <IGESData_NameEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_Name, IGESData_NameEntity)

class IGESBasic_Name : public IGESData_NameEntity
{
public:
  Standard_EXPORT IGESBasic_Name();

  // Sets type 406 form 15.
  Standard_EXPORT void Init(const Standard_Integer theNbPropVal, const Handle(TCollection_HAsciiString)& theName);

  Standard_Integer NbPropertyValues() const noexcept { return myNbPropertyValues; }
  // The name.
  Standard_EXPORT Handle(TCollection_HAsciiString) Value() const override;

  DEFINE_STANDARD_RTTI(IGESBasic_Name)

private:
  Standard_Integer                 myNbPropertyValues;
  Handle(TCollection_HAsciiString) myName;
};

#endif
