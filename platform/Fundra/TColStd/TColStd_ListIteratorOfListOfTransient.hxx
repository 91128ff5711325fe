#ifndef TColStd_ListIteratorOfListOfTransient_HeaderFile
#define TColStd_ListIteratorOfListOfTransient_HeaderFile
// The iterator is declared with its list.
#include <TColStd_ListOfTransient.hxx>
#endif
