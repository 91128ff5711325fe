// Approximation of a walking line by consecutive Bezier multi-curves.  On a
// line that carries a surface-pair evaluator, a short range that misses the
// tolerances is approximated on a denser line made between its ends (at
// most three such nested runs per run).
#ifndef GeomInt_TheComputeLineBezierOfWLApprox_HeaderFile
#define GeomInt_TheComputeLineBezierOfWLApprox_HeaderFile

#include <AppDef_MultiLineBezierCompute.hxx>
#include <GeomInt_MyGradientOfTheComputeLineBezierOfWLApprox.hxx>
#include <GeomInt_ParLeastSquareOfMyGradientOfTheComputeLineBezierOfWLApprox.hxx>

extern template class AppDef_MultiLineBezierCompute<GeomInt_TheMultiLineOfWLApprox, GeomInt_TheMultiLineToolOfWLApprox, GeomInt_ParLeastSquareOfMyGradientOfTheComputeLineBezierOfWLApprox, GeomInt_MyGradientOfTheComputeLineBezierOfWLApprox>;

class GeomInt_TheComputeLineBezierOfWLApprox : public AppDef_MultiLineBezierCompute<GeomInt_TheMultiLineOfWLApprox, GeomInt_TheMultiLineToolOfWLApprox, GeomInt_ParLeastSquareOfMyGradientOfTheComputeLineBezierOfWLApprox, GeomInt_MyGradientOfTheComputeLineBezierOfWLApprox>
{
public:
  using AppDef_MultiLineBezierCompute::AppDef_MultiLineBezierCompute;
};

#endif
