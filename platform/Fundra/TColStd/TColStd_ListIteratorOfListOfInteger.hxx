#ifndef TColStd_ListIteratorOfListOfInteger_HeaderFile
#define TColStd_ListIteratorOfListOfInteger_HeaderFile
// The iterator is declared with its list.
#include <TColStd_ListOfInteger.hxx>
#endif
