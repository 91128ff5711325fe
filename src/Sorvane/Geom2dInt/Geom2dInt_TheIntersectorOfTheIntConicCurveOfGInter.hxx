// Intersection of a conic in implicit form with an adaptor curve.
#ifndef Geom2dInt_TheIntersectorOfTheIntConicCurveOfGInter_HeaderFile
#define Geom2dInt_TheIntersectorOfTheIntConicCurveOfGInter_HeaderFile

#include <IntCurve_GenIntImpPar.hxx>
#include <Geom2dInt_Geom2dCurveTool.hxx>
#include <Geom2dInt_TheProjPCurOfGInter.hxx>
#include <Geom2dInt_MyImpParToolOfTheIntersectorOfTheIntConicCurveOfGInter.hxx>

// Keeps including files from instantiating the template's non-inline members themselves; they link
// to the matching source file, so both must name the same arguments.
extern template class IntCurve_GenIntImpPar<Adaptor2d_Curve2d, Geom2dInt_Geom2dCurveTool,
                                            Geom2dInt_TheProjPCurOfGInter,
                                            Geom2dInt_MyImpParToolOfTheIntersectorOfTheIntConicCurveOfGInter>;

// Adds no data and no search code to the template instance it derives from. Its constructors are
// inherited, except the default one, which a using-declaration does not bring in.
class Geom2dInt_TheIntersectorOfTheIntConicCurveOfGInter
    : public IntCurve_GenIntImpPar<Adaptor2d_Curve2d, Geom2dInt_Geom2dCurveTool, Geom2dInt_TheProjPCurOfGInter,
                                   Geom2dInt_MyImpParToolOfTheIntersectorOfTheIntConicCurveOfGInter>
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dInt_TheIntersectorOfTheIntConicCurveOfGInter() noexcept {}
  using IntCurve_GenIntImpPar::IntCurve_GenIntImpPar;
};

#endif
