/*
 * Supplies the run-time type information of the abstract law class.
 */
#include <Law_Function.hxx>

IMPLEMENT_STANDARD_RTTI(Law_Function, MMgt_TShared)
