/*
 * Implements GccAna_NoSolution, which handlers for Standard_Failure also catch.
 */
#include <GccAna_NoSolution.hxx>

IMPLEMENT_STANDARD_EXCEPTION(GccAna_NoSolution, Standard_Failure)
