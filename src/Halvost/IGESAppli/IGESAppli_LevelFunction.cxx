#include <IGESAppli_LevelFunction.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_LevelFunction, IGESData_IGESEntity)

IGESAppli_LevelFunction::IGESAppli_LevelFunction() {}

void IGESAppli_LevelFunction::Init(const Standard_Integer                  theNbPropVal,
                                   const Standard_Integer                  theFuncDescripCode,
                                   const Handle(TCollection_HAsciiString)& theFuncDescrip)
{
  myNbPropertyValues = theNbPropVal;
  myFuncDescripCode  = theFuncDescripCode;
  myFuncDescrip      = theFuncDescrip;
  InitTypeAndForm(406, 3);
}
