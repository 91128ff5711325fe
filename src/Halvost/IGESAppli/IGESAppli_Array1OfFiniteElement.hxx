/*
 * Names an array whose entries are handles to finite elements, not copies.
 */
#ifndef IGESAppli_Array1OfFiniteElement_HeaderFile
#define IGESAppli_Array1OfFiniteElement_HeaderFile
#include <IGESAppli_FiniteElement.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<Handle(IGESAppli_FiniteElement)> IGESAppli_Array1OfFiniteElement;
#endif
