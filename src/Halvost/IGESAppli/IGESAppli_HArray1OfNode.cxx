#include <IGESAppli_HArray1OfNode.hxx>
IMPLEMENT_HARRAY1(IGESAppli_HArray1OfNode)
