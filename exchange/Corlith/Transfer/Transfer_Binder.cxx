/*
 * Defines the run-time type of Transfer_Binder, with Standard_Transient as its parent.
 */
#include <Transfer_Binder.hxx>

IMPLEMENT_STANDARD_RTTI(Transfer_Binder, Standard_Transient)
