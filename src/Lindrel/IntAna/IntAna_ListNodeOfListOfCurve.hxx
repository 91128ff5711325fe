#ifndef IntAna_ListNodeOfListOfCurve_HeaderFile
#define IntAna_ListNodeOfListOfCurve_HeaderFile
// Declared with its list.
#include <IntAna_ListOfCurve.hxx>
#endif
