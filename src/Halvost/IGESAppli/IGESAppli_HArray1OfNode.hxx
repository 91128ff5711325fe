#ifndef IGESAppli_HArray1OfNode_HeaderFile
#define IGESAppli_HArray1OfNode_HeaderFile
#include <IGESAppli_Array1OfNode.hxx>
#include <TCollection_HArray1.hxx>
DEFINE_HARRAY1(IGESAppli_HArray1OfNode, IGESAppli_Array1OfNode)
#endif
