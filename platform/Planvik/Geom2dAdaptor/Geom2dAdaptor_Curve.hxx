// The adaptor of a Geom2d_Curve over a parameter range.  See
// CurveCore_Adaptor for loading, the kinds, continuity, intervals and
// evaluation; the conic accessors raise Standard_NoSuchObject for another
// kind.
#ifndef Geom2dAdaptor_Curve_HeaderFile
#define Geom2dAdaptor_Curve_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <CurveCore_Adaptor.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>

class Geom2d_Circle;
class Geom2d_Ellipse;
class Geom2d_Hyperbola;
class Geom2d_Line;
class Geom2d_OffsetCurve;
class Geom2d_Parabola;
class Geom2d_TrimmedCurve;

struct Geom2dAdaptor_CurveTraits
{
  using Base         = Adaptor2d_Curve2d;
  using Curve        = Geom2d_Curve;
  using TrimmedCurve = Geom2d_TrimmedCurve;
  using OffsetCurve  = Geom2d_OffsetCurve;
  using Line         = Geom2d_Line;
  using Circle       = Geom2d_Circle;
  using Ellipse      = Geom2d_Ellipse;
  using Hyperbola    = Geom2d_Hyperbola;
  using Parabola     = Geom2d_Parabola;
  using BezierCurve  = Geom2d_BezierCurve;
  using BSplineCurve = Geom2d_BSplineCurve;
  using Pnt          = gp_Pnt2d;
  using Vec          = gp_Vec2d;
  static constexpr const char* Name = "Geom2dAdaptor_Curve";
};

extern template class CurveCore_Adaptor<Geom2dAdaptor_CurveTraits>;

class Geom2dAdaptor_Curve : public CurveCore_Adaptor<Geom2dAdaptor_CurveTraits>
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dAdaptor_Curve();
  Standard_EXPORT explicit Geom2dAdaptor_Curve(const Handle(Geom2d_Curve)& theC);
  Standard_EXPORT Geom2dAdaptor_Curve(const Handle(Geom2d_Curve)& theC, const Standard_Real U1,
                                      const Standard_Real U2);

  Standard_EXPORT Handle(Adaptor2d_HCurve2d) Trim(const Standard_Real First, const Standard_Real Last,
                                                   const Standard_Real Tol) const override;
  Standard_EXPORT gp_Lin2d   Line() const override;
  Standard_EXPORT gp_Circ2d  Circle() const override;
  Standard_EXPORT gp_Elips2d Ellipse() const override;
  Standard_EXPORT gp_Hypr2d  Hyperbola() const override;
  Standard_EXPORT gp_Parab2d Parabola() const override;
  // 2 for a line, 15 for a conic, 3 + NbPoles for a Bezier curve,
  // NbKnots x Degree within [15, 50] for a B-spline, 20 otherwise.
  Standard_EXPORT Standard_Integer NbSamples() const override;
};

#endif
