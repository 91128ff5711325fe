// Local properties of a curve of space at a parameter (see LProp_CurveProps for
// what each answer means and when it raises).
#ifndef GeomLProp_CLProps_HeaderFile
#define GeomLProp_CLProps_HeaderFile

#include <LProp_CurveProps.hxx>
#include <Geom_Curve.hxx>
#include <gp_Dir.hxx>

#include <cmath>

struct GeomLProp_CLPropsTraits
{
  using Curve = Handle(Geom_Curve);
  using Pnt   = gp_Pnt;
  using Vec   = gp_Vec;
  using Dir   = gp_Dir;
  static constexpr const char* Name = "GeomLProp_CLProps";
  static Standard_Real CrossNorm(const Vec& theV1, const Vec& theV2) { return theV1.Crossed(theV2).Magnitude(); }
};

class GeomLProp_CLProps : public LProp_CurveProps<GeomLProp_CLPropsTraits>
{
public:
  using LProp_CurveProps<GeomLProp_CLPropsTraits>::LProp_CurveProps;
};

#endif
