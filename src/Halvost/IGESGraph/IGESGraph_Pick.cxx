/*
 * Keeps the flag as given; IsPickable takes every value other than 0 as not pickable.
 */
#include <IGESGraph_Pick.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGraph_Pick, IGESData_IGESEntity)

IGESGraph_Pick::IGESGraph_Pick() : myNbProps(0), myPickFlag(0) {}

void IGESGraph_Pick::Init(const Standard_Integer theNbProps, const Standard_Integer thePickFlag)
{
  myNbProps  = theNbProps;
  myPickFlag = thePickFlag;
  InitTypeAndForm(406, 21);
}
