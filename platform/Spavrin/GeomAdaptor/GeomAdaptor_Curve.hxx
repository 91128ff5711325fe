// The adaptor of a Geom_Curve over a parameter range.  See
// CurveCore_Adaptor for loading, the kinds, continuity, intervals and
// evaluation; the elementary accessors raise Standard_NoSuchObject for
// another kind.
#ifndef GeomAdaptor_Curve_HeaderFile
#define GeomAdaptor_Curve_HeaderFile

#include <Adaptor3d_Curve.hxx>
#include <CurveCore_Adaptor.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>

// Binds the curve adaptor template, which knows no dimension, to the types of space.
// GeomAdaptor_CurveTraits names the base adaptor, the Geom classes and the point and vector types;
// GeomAdaptor_Curve derives from the template with these traits and adds trimming and the
// accessors whose results are 3D gp values. Forward declarations are enough here because the
// traits merely alias the classes.
class Geom_Circle;
class Geom_Ellipse;
class Geom_Hyperbola;
class Geom_Line;
class Geom_OffsetCurve;
class Geom_Parabola;
class Geom_TrimmedCurve;

struct GeomAdaptor_CurveTraits
{
  using Base         = Adaptor3d_Curve;
  using Curve        = Geom_Curve;
  using TrimmedCurve = Geom_TrimmedCurve;
  using OffsetCurve  = Geom_OffsetCurve;
  using Line         = Geom_Line;
  using Circle       = Geom_Circle;
  using Ellipse      = Geom_Ellipse;
  using Hyperbola    = Geom_Hyperbola;
  using Parabola     = Geom_Parabola;
  using BezierCurve  = Geom_BezierCurve;
  using BSplineCurve = Geom_BSplineCurve;
  using Pnt          = gp_Pnt;
  using Vec          = gp_Vec;
  static constexpr const char* Name = "GeomAdaptor_Curve";
};

// Keeps including units from instantiating the non-inline members again; the one instantiation
// sits in GeomAdaptor_Curve.cxx, where the curve classes are complete.
extern template class CurveCore_Adaptor<GeomAdaptor_CurveTraits>;

class GeomAdaptor_Curve : public CurveCore_Adaptor<GeomAdaptor_CurveTraits>
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomAdaptor_Curve();
  Standard_EXPORT explicit GeomAdaptor_Curve(const Handle(Geom_Curve)& theC);
  Standard_EXPORT GeomAdaptor_Curve(const Handle(Geom_Curve)& theC, const Standard_Real U1, const Standard_Real U2);

  // Leaves this adaptor unchanged and returns a new one by handle.
  Standard_EXPORT Handle(Adaptor3d_HCurve) Trim(const Standard_Real First, const Standard_Real Last,
                                                 const Standard_Real Tol) const override;
  Standard_EXPORT gp_Lin   Line() const override;
  Standard_EXPORT gp_Circ  Circle() const override;
  Standard_EXPORT gp_Elips Ellipse() const override;
  Standard_EXPORT gp_Hypr  Hyperbola() const override;
  Standard_EXPORT gp_Parab Parabola() const override;
};

#endif
