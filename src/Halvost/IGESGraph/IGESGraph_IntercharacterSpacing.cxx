/*
 * Keeps the count and the spacing as given, without forcing the count to 1; both are zero until
 * Init runs.
 */
#include <IGESGraph_IntercharacterSpacing.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGraph_IntercharacterSpacing, IGESData_IGESEntity)

IGESGraph_IntercharacterSpacing::IGESGraph_IntercharacterSpacing() : myNbProps(0), mySpace(0.0) {}

void IGESGraph_IntercharacterSpacing::Init(const Standard_Integer theNbProps, const Standard_Real theSpace)
{
  myNbProps = theNbProps;
  mySpace   = theSpace;
  InitTypeAndForm(406, 18);
}
