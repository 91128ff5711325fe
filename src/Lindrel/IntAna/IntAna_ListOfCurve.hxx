/*
 * Declares a list of IntAna_Curve with its node and iterator classes.
 */
#ifndef IntAna_ListOfCurve_HeaderFile
#define IntAna_ListOfCurve_HeaderFile
#include <TCollection_List.hxx>
#include <IntAna_Curve.hxx>
DEFINE_LIST(IntAna_ListOfCurve, IntAna_ListNodeOfListOfCurve, IntAna_ListIteratorOfListOfCurve, IntAna_Curve)
#endif
