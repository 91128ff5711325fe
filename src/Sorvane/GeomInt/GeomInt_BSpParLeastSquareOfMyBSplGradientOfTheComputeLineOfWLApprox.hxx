// Least-squares fit of a B-spline multi-curve with given knots to a walking
// line.
#ifndef GeomInt_BSpParLeastSquareOfMyBSplGradientOfTheComputeLineOfWLApprox_HeaderFile
#define GeomInt_BSpParLeastSquareOfMyBSplGradientOfTheComputeLineOfWLApprox_HeaderFile

#include <AppDef_MultiLineLeastSquare.hxx>
#include <GeomInt_TheMultiLineToolOfWLApprox.hxx>

// Stops including sources from instantiating the template implicitly; one source must hold the
// explicit instantiation.
extern template class AppDef_MultiLineLeastSquare<GeomInt_TheMultiLineOfWLApprox, GeomInt_TheMultiLineToolOfWLApprox>;

// Adds only the inherited constructors, giving the instantiation a class name that the gradient's
// objective function takes as template argument.
class GeomInt_BSpParLeastSquareOfMyBSplGradientOfTheComputeLineOfWLApprox : public AppDef_MultiLineLeastSquare<GeomInt_TheMultiLineOfWLApprox, GeomInt_TheMultiLineToolOfWLApprox>
{
public:
  using AppDef_MultiLineLeastSquare::AppDef_MultiLineLeastSquare;
};

#endif
