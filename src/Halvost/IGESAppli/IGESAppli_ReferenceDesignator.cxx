/*
 * Stores the designator text of a component by handle, next to its property count.
 */
#include <IGESAppli_ReferenceDesignator.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_ReferenceDesignator, IGESData_IGESEntity)

IGESAppli_ReferenceDesignator::IGESAppli_ReferenceDesignator() {}

void IGESAppli_ReferenceDesignator::Init(const Standard_Integer                  theNbPropVal,
                                         const Handle(TCollection_HAsciiString)& theText)
{
  myNbPropertyValues = theNbPropVal;
  myRefDesigText = theText;
  // Form 7 under type 406 is what CaseIGES recognises as case 18.
  InitTypeAndForm(406, 7);
}
