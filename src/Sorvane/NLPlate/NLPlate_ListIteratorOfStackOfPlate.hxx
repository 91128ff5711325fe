#ifndef NLPlate_ListIteratorOfStackOfPlate_HeaderFile
#define NLPlate_ListIteratorOfStackOfPlate_HeaderFile
// Declared with its list.
#include <NLPlate_StackOfPlate.hxx>
#endif
