// Least-squares fit of a single-span multi-curve to a walking line, used by
// the B-spline driver.
#ifndef GeomInt_ParLeastSquareOfMyGradientbisOfTheComputeLineOfWLApprox_HeaderFile
#define GeomInt_ParLeastSquareOfMyGradientbisOfTheComputeLineOfWLApprox_HeaderFile

#include <AppDef_MultiLineLeastSquare.hxx>
#include <GeomInt_TheMultiLineToolOfWLApprox.hxx>

extern template class AppDef_MultiLineLeastSquare<GeomInt_TheMultiLineOfWLApprox, GeomInt_TheMultiLineToolOfWLApprox>;

class GeomInt_ParLeastSquareOfMyGradientbisOfTheComputeLineOfWLApprox : public AppDef_MultiLineLeastSquare<GeomInt_TheMultiLineOfWLApprox, GeomInt_TheMultiLineToolOfWLApprox>
{
public:
  using AppDef_MultiLineLeastSquare::AppDef_MultiLineLeastSquare;
};

#endif
