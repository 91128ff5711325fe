#include <IGESAppli_HArray1OfFlow.hxx>
IMPLEMENT_HARRAY1(IGESAppli_HArray1OfFlow)
