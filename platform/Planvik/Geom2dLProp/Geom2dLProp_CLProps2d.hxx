// Local properties of a 2D curve at a parameter (see LProp_CurveProps for
// what each answer means and when it raises).
#ifndef Geom2dLProp_CLProps2d_HeaderFile
#define Geom2dLProp_CLProps2d_HeaderFile

#include <LProp_CurveProps.hxx>
#include <Geom2d_Curve.hxx>
#include <gp_Dir2d.hxx>

#include <cmath>

struct Geom2dLProp_CLProps2dTraits
{
  using Curve = Handle(Geom2d_Curve);
  using Pnt   = gp_Pnt2d;
  using Vec   = gp_Vec2d;
  using Dir   = gp_Dir2d;
  static constexpr const char* Name = "Geom2dLProp_CLProps2d";
  static Standard_Real CrossNorm(const Vec& theV1, const Vec& theV2) { return std::abs(theV1.Crossed(theV2)); }
};

class Geom2dLProp_CLProps2d : public LProp_CurveProps<Geom2dLProp_CLProps2dTraits>
{
public:
  using LProp_CurveProps<Geom2dLProp_CLProps2dTraits>::LProp_CurveProps;
};

#endif
