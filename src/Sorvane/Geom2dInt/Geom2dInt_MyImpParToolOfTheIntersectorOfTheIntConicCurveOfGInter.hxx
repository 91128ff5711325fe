// The implicit value of a conic along an adaptor curve, and its derivative.
#ifndef Geom2dInt_MyImpParToolOfTheIntersectorOfTheIntConicCurveOfGInter_HeaderFile
#define Geom2dInt_MyImpParToolOfTheIntersectorOfTheIntConicCurveOfGInter_HeaderFile

#include <IntCurve_GenImpParTool.hxx>
#include <Geom2dInt_Geom2dCurveTool.hxx>

extern template class IntCurve_GenImpParTool<Adaptor2d_Curve2d, Geom2dInt_Geom2dCurveTool>;

class Geom2dInt_MyImpParToolOfTheIntersectorOfTheIntConicCurveOfGInter
    : public IntCurve_GenImpParTool<Adaptor2d_Curve2d, Geom2dInt_Geom2dCurveTool>
{
public:
  DEFINE_STANDARD_ALLOC

  using IntCurve_GenImpParTool::IntCurve_GenImpParTool;
};

#endif
