/*
 * Names an array type that holds flow entities by handle.
 */
#ifndef IGESAppli_Array1OfFlow_HeaderFile
#define IGESAppli_Array1OfFlow_HeaderFile
#include <IGESAppli_Flow.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<Handle(IGESAppli_Flow)> IGESAppli_Array1OfFlow;
#endif
