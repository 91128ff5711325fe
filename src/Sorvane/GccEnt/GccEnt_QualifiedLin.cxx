/*
 * Supplies the out-of-line part of the storable-type declaration for qualified lines.
 */
#include <GccEnt_QualifiedLin.hxx>

#include <Standard_Storable.hxx>

IMPLEMENT_STANDARD_STORABLE_TYPE(GccEnt_QualifiedLin)
