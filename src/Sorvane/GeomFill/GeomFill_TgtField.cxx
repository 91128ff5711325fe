/*
 * Registers the run-time type of the abstract field under MMgt_TShared.
 */
#include <GeomFill_TgtField.hxx>

IMPLEMENT_STANDARD_RTTI(GeomFill_TgtField, MMgt_TShared)
