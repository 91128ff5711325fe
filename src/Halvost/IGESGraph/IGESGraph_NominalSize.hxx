// Nominal size property (type 406, form 13): a nominal size value, its name
// and, optionally, the name of the engineering standard it belongs to.  A
// correct entity counts 3 property values with a standard name, 2 without.
#ifndef IGESGraph_NominalSize_HeaderFile
#define IGESGraph_NominalSize_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <TCollection_HAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESGraph_NominalSize, IGESData_IGESEntity)

class IGESGraph_NominalSize : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGraph_NominalSize();

  // The names may be null.  Sets type 406, form 13.
  Standard_EXPORT void Init(const Standard_Integer                  theNbProps,
                            const Standard_Real                     theValue,
                            const Handle(TCollection_HAsciiString)& theName,
                            const Handle(TCollection_HAsciiString)& theStandard);

  Standard_Integer                        NbPropertyValues() const noexcept { return myNbProps; }
  Standard_Real                           NominalSizeValue() const noexcept { return myValue; }
  const Handle(TCollection_HAsciiString)& NominalSizeName() const noexcept { return myName; }
  Standard_Boolean                        HasStandardName() const noexcept { return !myStandard.IsNull(); }
  const Handle(TCollection_HAsciiString)& StandardName() const noexcept { return myStandard; }

  DEFINE_STANDARD_RTTI(IGESGraph_NominalSize)

private:
  Standard_Integer                 myNbProps;
  Standard_Real                    myValue;
  Handle(TCollection_HAsciiString) myName;
  Handle(TCollection_HAsciiString) myStandard;
};

#endif
