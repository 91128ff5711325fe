/*
 * Expands IMPLEMENT_LIST for the curve list and its node class.
 */
#include <IntAna_ListOfCurve.hxx>
IMPLEMENT_LIST(IntAna_ListOfCurve, IntAna_ListNodeOfListOfCurve)
