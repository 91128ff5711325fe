// Approximation of an AppDef_MultiLine by a sequence of Bezier multi-curves.
#ifndef AppDef_Compute_HeaderFile
#define AppDef_Compute_HeaderFile

#include <AppDef_MultiLineBezierCompute.hxx>
#include <AppDef_MyGradientOfCompute.hxx>
#include <AppDef_ParLeastSquareOfMyGradientOfCompute.hxx>

// Units including this header don't instantiate the non-inline members themselves but link to the
// one explicit instantiation, so its template arguments must stay identical to these.
extern template class AppDef_MultiLineBezierCompute<AppDef_MultiLine, AppDef_MyLineTool,
                                                    AppDef_ParLeastSquareOfMyGradientOfCompute,
                                                    AppDef_MyGradientOfCompute>;

// A real class, not an alias, so it can be forward-declared; it adds no state and inherits the
// base constructors.
class AppDef_Compute
    : public AppDef_MultiLineBezierCompute<AppDef_MultiLine, AppDef_MyLineTool,
                                           AppDef_ParLeastSquareOfMyGradientOfCompute, AppDef_MyGradientOfCompute>
{
public:
  using AppDef_MultiLineBezierCompute::AppDef_MultiLineBezierCompute;
};

#endif
