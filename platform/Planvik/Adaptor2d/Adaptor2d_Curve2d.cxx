/*
 * Gives the root 2D curve adaptor a body for each virtual operation, so a derived class overrides
 * only what its curve can answer. Apart from GetType, NbSamples and the destructor, a call left to
 * this class ends in Standard_NotImplemented, with the class and method name as the message to
 * show which override is absent. No body calls another or reads any state, so overriding one
 * operation never makes a second one work.
 */
#include <Adaptor2d_Curve2d.hxx>

#include <Adaptor2d_HCurve2d.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Standard_NotImplemented.hxx>

Standard_Real Adaptor2d_Curve2d::FirstParameter() const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::FirstParameter");
}

Standard_Real Adaptor2d_Curve2d::LastParameter() const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::LastParameter");
}

GeomAbs_Shape Adaptor2d_Curve2d::Continuity() const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::Continuity");
}

Standard_Integer Adaptor2d_Curve2d::NbIntervals(const GeomAbs_Shape) const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::NbIntervals");
}

// T is left unwritten. Callers size it from NbIntervals, so a derived class has to override the
// two together and keep their counts in step.
void Adaptor2d_Curve2d::Intervals(TColStd_Array1OfReal&, const GeomAbs_Shape) const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::Intervals");
}

Handle(Adaptor2d_HCurve2d) Adaptor2d_Curve2d::Trim(const Standard_Real, const Standard_Real,
                                                    const Standard_Real) const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::Trim");
}

Standard_Boolean Adaptor2d_Curve2d::IsClosed() const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::IsClosed");
}

Standard_Boolean Adaptor2d_Curve2d::IsPeriodic() const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::IsPeriodic");
}

Standard_Real Adaptor2d_Curve2d::Period() const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::Period");
}

// Not built on D0: a class that overrides D0 alone still raises here, so it needs its own Value as
// well, as CurveCore_Adaptor does by calling its D0.
gp_Pnt2d Adaptor2d_Curve2d::Value(const Standard_Real) const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::Value");
}

void Adaptor2d_Curve2d::D0(const Standard_Real, gp_Pnt2d&) const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::D0");
}

void Adaptor2d_Curve2d::D1(const Standard_Real, gp_Pnt2d&, gp_Vec2d&) const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::D1");
}

void Adaptor2d_Curve2d::D2(const Standard_Real, gp_Pnt2d&, gp_Vec2d&, gp_Vec2d&) const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::D2");
}

void Adaptor2d_Curve2d::D3(const Standard_Real, gp_Pnt2d&, gp_Vec2d&, gp_Vec2d&, gp_Vec2d&) const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::D3");
}

gp_Vec2d Adaptor2d_Curve2d::DN(const Standard_Real, const Standard_Integer) const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::DN");
}

Standard_Real Adaptor2d_Curve2d::Resolution(const Standard_Real) const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::Resolution");
}

// Answers instead of raising, so a caller can test the kind before it picks an accessor. A class
// that overrides Line or Circle must override this too, or callers that branch on the kind will
// not reach them.
GeomAbs_CurveType Adaptor2d_Curve2d::GetType() const
{
  return GeomAbs_OtherCurve;
}

gp_Lin2d Adaptor2d_Curve2d::Line() const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::Line");
}

gp_Circ2d Adaptor2d_Curve2d::Circle() const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::Circle");
}

gp_Elips2d Adaptor2d_Curve2d::Ellipse() const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::Ellipse");
}

gp_Hypr2d Adaptor2d_Curve2d::Hyperbola() const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::Hyperbola");
}

gp_Parab2d Adaptor2d_Curve2d::Parabola() const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::Parabola");
}

Standard_Integer Adaptor2d_Curve2d::Degree() const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::Degree");
}

// Raises rather than answering false, so it is no harmless test on an adaptor that does not
// override it.
Standard_Boolean Adaptor2d_Curve2d::IsRational() const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::IsRational");
}

Standard_Integer Adaptor2d_Curve2d::NbPoles() const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::NbPoles");
}

Standard_Integer Adaptor2d_Curve2d::NbKnots() const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::NbKnots");
}

// A fixed count that takes no account of the range, the degree or the number of knots; a curve
// with many spans needs an override to be sampled more finely.
Standard_Integer Adaptor2d_Curve2d::NbSamples() const
{
  return 20;
}

Handle(Geom2d_BezierCurve) Adaptor2d_Curve2d::Bezier() const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::Bezier");
}

Handle(Geom2d_BSplineCurve) Adaptor2d_Curve2d::BSpline() const
{
  Standard_NotImplemented::Raise("Adaptor2d_Curve2d::BSpline");
}

Adaptor2d_Curve2d::~Adaptor2d_Curve2d() {}
