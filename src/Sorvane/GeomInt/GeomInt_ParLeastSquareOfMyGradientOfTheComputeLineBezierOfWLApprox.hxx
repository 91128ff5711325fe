// Least-squares fit of a Bezier multi-curve to a walking line, used by the
// Bezier driver and its gradient refinement.
#ifndef GeomInt_ParLeastSquareOfMyGradientOfTheComputeLineBezierOfWLApprox_HeaderFile
#define GeomInt_ParLeastSquareOfMyGradientOfTheComputeLineBezierOfWLApprox_HeaderFile

#include <AppDef_MultiLineLeastSquare.hxx>
#include <GeomInt_TheMultiLineToolOfWLApprox.hxx>

extern template class AppDef_MultiLineLeastSquare<GeomInt_TheMultiLineOfWLApprox, GeomInt_TheMultiLineToolOfWLApprox>;

class GeomInt_ParLeastSquareOfMyGradientOfTheComputeLineBezierOfWLApprox : public AppDef_MultiLineLeastSquare<GeomInt_TheMultiLineOfWLApprox, GeomInt_TheMultiLineToolOfWLApprox>
{
public:
  using AppDef_MultiLineLeastSquare::AppDef_MultiLineLeastSquare;
};

#endif
