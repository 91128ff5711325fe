/*
 * Supplies the run-time type information of the abstract model modifier.
 */
#include <IFSelect_Modifier.hxx>

IMPLEMENT_STANDARD_RTTI(IFSelect_Modifier, IFSelect_GeneralModifier)
