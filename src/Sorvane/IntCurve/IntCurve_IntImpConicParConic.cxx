/*
 * Emits the single compiled copy of the conic implicit/parametric intersector.
 */
#include <IntCurve_IntImpConicParConic.hxx>

template class IntCurve_GenIntImpPar<IntCurve_PConic, IntCurve_PConicTool, IntCurve_ProjectOnPConicTool,
                                     IntCurve_MyImpParToolOfIntImpConicParConic>;
