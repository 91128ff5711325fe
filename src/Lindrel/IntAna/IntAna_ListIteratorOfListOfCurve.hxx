#ifndef IntAna_ListIteratorOfListOfCurve_HeaderFile
#define IntAna_ListIteratorOfListOfCurve_HeaderFile
// Declared with its list.
#include <IntAna_ListOfCurve.hxx>
#endif
