#ifndef IGESAppli_HArray1OfFlow_HeaderFile
#define IGESAppli_HArray1OfFlow_HeaderFile
#include <IGESAppli_Array1OfFlow.hxx>
#include <TCollection_HArray1.hxx>
DEFINE_HARRAY1(IGESAppli_HArray1OfFlow, IGESAppli_Array1OfFlow)
#endif
