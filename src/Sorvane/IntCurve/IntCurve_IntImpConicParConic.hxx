// Intersection of a conic in implicit form with a conic in parametric form.
#ifndef IntCurve_IntImpConicParConic_HeaderFile
#define IntCurve_IntImpConicParConic_HeaderFile

#include <IntCurve_GenIntImpPar.hxx>
#include <IntCurve_PConicTool.hxx>
#include <IntCurve_ProjectOnPConicTool.hxx>
#include <IntCurve_MyImpParToolOfIntImpConicParConic.hxx>

// Stops each including file from instantiating the template itself; the argument list has to stay
// identical to the explicit instantiation's.
extern template class IntCurve_GenIntImpPar<IntCurve_PConic, IntCurve_PConicTool, IntCurve_ProjectOnPConicTool,
                                            IntCurve_MyImpParToolOfIntImpConicParConic>;

// Fixes the template's four arguments and adds no state. The using declaration inherits the other
// constructors, but never a default one, so that is written out.
class IntCurve_IntImpConicParConic
    : public IntCurve_GenIntImpPar<IntCurve_PConic, IntCurve_PConicTool, IntCurve_ProjectOnPConicTool,
                                   IntCurve_MyImpParToolOfIntImpConicParConic>
{
public:
  DEFINE_STANDARD_ALLOC

  IntCurve_IntImpConicParConic() noexcept {}
  using IntCurve_GenIntImpPar::IntCurve_GenIntImpPar;
};

#endif
