#ifndef NLPlate_ListNodeOfStackOfPlate_HeaderFile
#define NLPlate_ListNodeOfStackOfPlate_HeaderFile
// Declared with its list.
#include <NLPlate_StackOfPlate.hxx>
#endif
