#ifndef GeomInt_TheZerImpFuncOfTheImpPrmSvSurfacesOfWLApprox_HeaderFile
#define GeomInt_TheZerImpFuncOfTheImpPrmSvSurfacesOfWLApprox_HeaderFile
// The implicit zero function of the quadric/parametric evaluator: the signed
// distance to the quadric of the parametric surface's point; the same
// function as the quadric/parametric marching's.
#include <IntPatch_TheSurfFunction.hxx>
typedef IntPatch_TheSurfFunction GeomInt_TheZerImpFuncOfTheImpPrmSvSurfacesOfWLApprox;
#endif
