#ifndef IntSurf_ListIteratorOfListOfPntOn2S_HeaderFile
#define IntSurf_ListIteratorOfListOfPntOn2S_HeaderFile
// The iterator is declared with its list.
#include <IntSurf_ListOfPntOn2S.hxx>
#endif
