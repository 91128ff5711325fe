// The level function (IGES type 406, form 3): a function code and a
// description text attached to a level, after the number of property values
// (2 in a well-formed entity).  The description is null when there is none.
#ifndef IGESAppli_LevelFunction_HeaderFile
#define IGESAppli_LevelFunction_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <TCollection_HAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_LevelFunction, IGESData_IGESEntity)

class IGESAppli_LevelFunction : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESAppli_LevelFunction();

  // Stores the values (the text by handle) without test; type 406, form 3.
  Standard_EXPORT void Init(const Standard_Integer                  theNbPropVal,
                            const Standard_Integer                  theFuncDescripCode,
                            const Handle(TCollection_HAsciiString)& theFuncDescrip);

  Standard_Integer                        NbPropertyValues() const noexcept { return myNbPropertyValues; }
  Standard_Integer                        FuncDescriptionCode() const noexcept { return myFuncDescripCode; }
  const Handle(TCollection_HAsciiString)& FuncDescription() const noexcept { return myFuncDescrip; }

  DEFINE_STANDARD_RTTI(IGESAppli_LevelFunction)

private:
  Standard_Integer                 myNbPropertyValues = 0;
  Standard_Integer                 myFuncDescripCode  = 0;
  Handle(TCollection_HAsciiString) myFuncDescrip;
};

#endif
