/*
 * Names an array type whose entries are handles to nodes.
 */
#ifndef IGESAppli_Array1OfNode_HeaderFile
#define IGESAppli_Array1OfNode_HeaderFile
#include <IGESAppli_Node.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<Handle(IGESAppli_Node)> IGESAppli_Array1OfNode;
#endif
