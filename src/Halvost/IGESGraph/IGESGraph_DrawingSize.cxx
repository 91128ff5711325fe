/*
 * Stores a property count and two sizes as given, without testing them, and sets the type and
 * form; before Init all three values are zero.
 */
#include <IGESGraph_DrawingSize.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGraph_DrawingSize, IGESData_IGESEntity)

IGESGraph_DrawingSize::IGESGraph_DrawingSize() : myNbProps(0), myXSize(0.0), myYSize(0.0) {}

void IGESGraph_DrawingSize::Init(const Standard_Integer theNbProps,
                                 const Standard_Real    theXSize,
                                 const Standard_Real    theYSize)
{
  myNbProps = theNbProps;
  myXSize   = theXSize;
  myYSize   = theYSize;
  InitTypeAndForm(406, 16);
}
