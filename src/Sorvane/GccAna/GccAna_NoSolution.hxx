// Raised when a bisector without solution is asked for it.
#ifndef GccAna_NoSolution_HeaderFile
#define GccAna_NoSolution_HeaderFile

#include <Standard_Failure.hxx>

DEFINE_STANDARD_EXCEPTION(GccAna_NoSolution, Standard_Failure)

#endif
