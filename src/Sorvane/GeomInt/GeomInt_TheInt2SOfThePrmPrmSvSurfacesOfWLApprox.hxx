#ifndef GeomInt_TheInt2SOfThePrmPrmSvSurfacesOfWLApprox_HeaderFile
#define GeomInt_TheInt2SOfThePrmPrmSvSurfacesOfWLApprox_HeaderFile
// The point solver of the parametric/parametric evaluator of walking lines:
// the same solver as the marching's, on surface adaptor handles.
#include <GeomInt_TheFunctionOfTheInt2SOfThePrmPrmSvSurfacesOfWLApprox.hxx>
#include <IntImp_Int2S.hxx>
typedef IntImp_Int2S GeomInt_TheInt2SOfThePrmPrmSvSurfacesOfWLApprox;
#endif
