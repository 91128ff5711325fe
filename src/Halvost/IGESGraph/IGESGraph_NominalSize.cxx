/*
 * Holds a nominal size with its names, sharing the strings through handles. Whether a standard
 * name exists is told by its handle alone, never by the count, which is stored as given.
 */
#include <IGESGraph_NominalSize.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGraph_NominalSize, IGESData_IGESEntity)

IGESGraph_NominalSize::IGESGraph_NominalSize() : myNbProps(0), myValue(0.0) {}

void IGESGraph_NominalSize::Init(const Standard_Integer                  theNbProps,
                                 const Standard_Real                     theValue,
                                 const Handle(TCollection_HAsciiString)& theName,
                                 const Handle(TCollection_HAsciiString)& theStandard)
{
  myNbProps  = theNbProps;
  myValue    = theValue;
  myName     = theName;
  myStandard = theStandard;
  InitTypeAndForm(406, 13);
}
