/*
 * Defines the run-time type by which DownCast tells this binder from the others.
 */
#include <TransferBRep_ShapeBinder.hxx>

IMPLEMENT_STANDARD_RTTI(TransferBRep_ShapeBinder, Transfer_Binder)
