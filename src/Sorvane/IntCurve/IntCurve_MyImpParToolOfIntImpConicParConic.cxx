/*
 * Emits the one compiled copy of the conic implicit-value tool.
 */
#include <IntCurve_MyImpParToolOfIntImpConicParConic.hxx>

template class IntCurve_GenImpParTool<IntCurve_PConic, IntCurve_PConicTool>;
