// Objective function of the B-spline gradient refinement on a walking line:
// the sum of the squared distances of the points to the B-spline least-squares
// fit, over the point parameters.
#ifndef GeomInt_BSpParFunctionOfMyBSplGradientOfTheComputeLineOfWLApprox_HeaderFile
#define GeomInt_BSpParFunctionOfMyBSplGradientOfTheComputeLineOfWLApprox_HeaderFile

#include <AppDef_MultiLineBSplineFunction.hxx>
#include <GeomInt_BSpParLeastSquareOfMyBSplGradientOfTheComputeLineOfWLApprox.hxx>

extern template class AppDef_MultiLineBSplineFunction<GeomInt_TheMultiLineOfWLApprox, GeomInt_TheMultiLineToolOfWLApprox, GeomInt_BSpParLeastSquareOfMyBSplGradientOfTheComputeLineOfWLApprox>;

class GeomInt_BSpParFunctionOfMyBSplGradientOfTheComputeLineOfWLApprox : public AppDef_MultiLineBSplineFunction<GeomInt_TheMultiLineOfWLApprox, GeomInt_TheMultiLineToolOfWLApprox, GeomInt_BSpParLeastSquareOfMyBSplGradientOfTheComputeLineOfWLApprox>
{
public:
  using AppDef_MultiLineBSplineFunction::AppDef_MultiLineBSplineFunction;
};

#endif
