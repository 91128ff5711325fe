// The implicit value of a conic along a parametric conic, and its derivative.
#ifndef IntCurve_MyImpParToolOfIntImpConicParConic_HeaderFile
#define IntCurve_MyImpParToolOfIntImpConicParConic_HeaderFile

#include <IntCurve_GenImpParTool.hxx>
#include <IntCurve_PConicTool.hxx>

extern template class IntCurve_GenImpParTool<IntCurve_PConic, IntCurve_PConicTool>;

class IntCurve_MyImpParToolOfIntImpConicParConic
    : public IntCurve_GenImpParTool<IntCurve_PConic, IntCurve_PConicTool>
{
public:
  DEFINE_STANDARD_ALLOC

  using IntCurve_GenImpParTool::IntCurve_GenImpParTool;
};

#endif
