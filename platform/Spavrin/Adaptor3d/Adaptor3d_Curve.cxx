/*
 * Supplies the default behaviour of a curve adaptor, which is mostly to refuse. Queries on range,
 * continuity, derivatives and analytic form raise Standard_NotImplemented with the method's own
 * name, so the error tells which one a concrete curve did not provide. Only GetType answers by
 * itself, while Value relies on D0.
 */
#include <Adaptor3d_Curve.hxx>

#include <Adaptor3d_HCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Standard_NotImplemented.hxx>

Standard_Real Adaptor3d_Curve::FirstParameter() const
{
  // Raise throws, so control does not reach the end of the function and no return value is needed;
  // the other refusing methods rely on this too.
  Standard_NotImplemented::Raise("Adaptor3d_Curve::FirstParameter");
}

Standard_Real Adaptor3d_Curve::LastParameter() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::LastParameter");
}

GeomAbs_Shape Adaptor3d_Curve::Continuity() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::Continuity");
}

Standard_Integer Adaptor3d_Curve::NbIntervals(const GeomAbs_Shape) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::NbIntervals");
}

// The array is left untouched, as the error comes before any bound is written.
void Adaptor3d_Curve::Intervals(TColStd_Array1OfReal&, const GeomAbs_Shape) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::Intervals");
}

Handle(Adaptor3d_HCurve) Adaptor3d_Curve::Trim(const Standard_Real, const Standard_Real, const Standard_Real) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::Trim");
}

Standard_Boolean Adaptor3d_Curve::IsClosed() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::IsClosed");
}

Standard_Boolean Adaptor3d_Curve::IsPeriodic() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::IsPeriodic");
}

Standard_Real Adaptor3d_Curve::Period() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::Period");
}

// Evaluates through D0, so a curve class that overrides D0 gets Value from it. On the base
// behaviour the error names D0, not Value.
gp_Pnt Adaptor3d_Curve::Value(const Standard_Real U) const
{
  gp_Pnt aP;
  D0(U, aP);
  return aP;
}

// The point is not written before the error, so a caller that catches it must not use the point as
// a result.
void Adaptor3d_Curve::D0(const Standard_Real, gp_Pnt&) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::D0");
}

void Adaptor3d_Curve::D1(const Standard_Real, gp_Pnt&, gp_Vec&) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::D1");
}

void Adaptor3d_Curve::D2(const Standard_Real, gp_Pnt&, gp_Vec&, gp_Vec&) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::D2");
}

void Adaptor3d_Curve::D3(const Standard_Real, gp_Pnt&, gp_Vec&, gp_Vec&, gp_Vec&) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::D3");
}

gp_Vec Adaptor3d_Curve::DN(const Standard_Real, const Standard_Integer) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::DN");
}

Standard_Real Adaptor3d_Curve::Resolution(const Standard_Real) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::Resolution");
}

GeomAbs_CurveType Adaptor3d_Curve::GetType() const
{
  // Tells callers that the curve has no known special form, so code that branches on the type has
  // no reason to ask for Line, Circle or the other forms below, which would raise.
  return GeomAbs_OtherCurve;
}

gp_Lin Adaptor3d_Curve::Line() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::Line");
}

gp_Circ Adaptor3d_Curve::Circle() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::Circle");
}

gp_Elips Adaptor3d_Curve::Ellipse() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::Ellipse");
}

gp_Hypr Adaptor3d_Curve::Hyperbola() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::Hyperbola");
}

gp_Parab Adaptor3d_Curve::Parabola() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::Parabola");
}

// Degree, like the pole and knot queries below, has no neutral default such as 0: it raises.
Standard_Integer Adaptor3d_Curve::Degree() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::Degree");
}

Standard_Boolean Adaptor3d_Curve::IsRational() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::IsRational");
}

Standard_Integer Adaptor3d_Curve::NbPoles() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::NbPoles");
}

Standard_Integer Adaptor3d_Curve::NbKnots() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::NbKnots");
}

Handle(Geom_BezierCurve) Adaptor3d_Curve::Bezier() const
{
  // The error replaces a null handle, so callers need not read null as "not a Bezier curve".
  Standard_NotImplemented::Raise("Adaptor3d_Curve::Bezier");
}

Handle(Geom_BSplineCurve) Adaptor3d_Curve::BSpline() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Curve::BSpline");
}

Adaptor3d_Curve::~Adaptor3d_Curve() {}
