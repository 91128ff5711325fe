// The reference designator (IGES type 406, form 7): the designator text of one component, after the
// number of property values (1 in a well-formed entity).  A text that was
// not read is null.
#ifndef IGESAppli_ReferenceDesignator_HeaderFile
#define IGESAppli_ReferenceDesignator_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <TCollection_HAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_ReferenceDesignator, IGESData_IGESEntity)

class IGESAppli_ReferenceDesignator : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESAppli_ReferenceDesignator();

  // Stores the count and the text (a handle, not a copy); type 406, form 7.
  // No test.
  Standard_EXPORT void Init(const Standard_Integer theNbPropVal, const Handle(TCollection_HAsciiString)& theText);

  Standard_Integer                        NbPropertyValues() const noexcept { return myNbPropertyValues; }
  const Handle(TCollection_HAsciiString)& RefDesignatorText() const noexcept { return myRefDesigText; }

  DEFINE_STANDARD_RTTI(IGESAppli_ReferenceDesignator)

private:
  Standard_Integer                 myNbPropertyValues = 0;
  Handle(TCollection_HAsciiString) myRefDesigText;
};

#endif
