/*
 * Completes the shared curve adaptor for space: it instantiates the template, constructs through
 * Load, trims, and reads lines and conics. Each elementary accessor asks basisAs for the Geom
 * class that belongs to one kind and returns the gp value of that object.
 */
#include <GeomAdaptor_Curve.hxx>

#include <GeomAdaptor_HCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>

// Matches the extern declaration of the header, so that units including it can link to the members
// compiled here.
template class CurveCore_Adaptor<GeomAdaptor_CurveTraits>;

GeomAdaptor_Curve::GeomAdaptor_Curve() {}

GeomAdaptor_Curve::GeomAdaptor_Curve(const Handle(Geom_Curve)& theC)
{
  Load(theC);
}

GeomAdaptor_Curve::GeomAdaptor_Curve(const Handle(Geom_Curve)& theC, const Standard_Real U1, const Standard_Real U2)
{
  Load(theC, U1, U2);
}

// The new adaptor takes the same curve with [First, Last], which is not compared here with the
// present range. The tolerance is unused.
Handle(Adaptor3d_HCurve) GeomAdaptor_Curve::Trim(const Standard_Real First, const Standard_Real Last,
                                                  const Standard_Real) const
{
  evaluated();
  return new GeomAdaptor_HCurve(GeomAdaptor_Curve(Curve(), First, Last));
}

gp_Lin GeomAdaptor_Curve::Line() const
{
  return basisAs<Geom_Line>(GeomAbs_Line, "::Line").Lin();
}

gp_Circ GeomAdaptor_Curve::Circle() const
{
  return basisAs<Geom_Circle>(GeomAbs_Circle, "::Circle").Circ();
}

gp_Elips GeomAdaptor_Curve::Ellipse() const
{
  return basisAs<Geom_Ellipse>(GeomAbs_Ellipse, "::Ellipse").Elips();
}

gp_Hypr GeomAdaptor_Curve::Hyperbola() const
{
  return basisAs<Geom_Hyperbola>(GeomAbs_Hyperbola, "::Hyperbola").Hypr();
}

gp_Parab GeomAdaptor_Curve::Parabola() const
{
  return basisAs<Geom_Parabola>(GeomAbs_Parabola, "::Parabola").Parab();
}
