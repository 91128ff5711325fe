/*
 * Keeps the pattern code and the count as given, with no range check; both are zero until Init
 * runs.
 */
#include <IGESGraph_LineFontPredefined.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGraph_LineFontPredefined, IGESData_IGESEntity)

IGESGraph_LineFontPredefined::IGESGraph_LineFontPredefined() : myNbProps(0), myPatternCode(0) {}

void IGESGraph_LineFontPredefined::Init(const Standard_Integer theNbProps, const Standard_Integer thePatternCode)
{
  myNbProps     = theNbProps;
  myPatternCode = thePatternCode;
  InitTypeAndForm(406, 19);
}
