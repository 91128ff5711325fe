/*
 * Supplies the parts of the plane curve adaptor that need plane types: construction, trimming,
 * conic access and sample counts. The constructors that take a curve leave the set-up to Load.
 * Each conic accessor passes the kind it expects to basisAs and reads the gp value from the Geom2d
 * object it gets back.
 */
#include <Geom2dAdaptor_Curve.hxx>

#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>

#include <algorithm>

// Matches the extern template declaration in the header; without it, code that uses the shared
// adaptor members would not link.
template class CurveCore_Adaptor<Geom2dAdaptor_CurveTraits>;

Geom2dAdaptor_Curve::Geom2dAdaptor_Curve() {}

Geom2dAdaptor_Curve::Geom2dAdaptor_Curve(const Handle(Geom2d_Curve)& theC)
{
  Load(theC);
}

Geom2dAdaptor_Curve::Geom2dAdaptor_Curve(const Handle(Geom2d_Curve)& theC, const Standard_Real U1,
                                         const Standard_Real U2)
{
  Load(theC, U1, U2);
}

// The result is a new adaptor on the same Curve() with First and Last as its bounds. The unnamed
// tolerance plays no part.
Handle(Adaptor2d_HCurve2d) Geom2dAdaptor_Curve::Trim(const Standard_Real First, const Standard_Real Last,
                                                      const Standard_Real) const
{
  evaluated();
  return new Geom2dAdaptor_HCurve(Geom2dAdaptor_Curve(Curve(), First, Last));
}

gp_Lin2d Geom2dAdaptor_Curve::Line() const
{
  return basisAs<Geom2d_Line>(GeomAbs_Line, "::Line").Lin2d();
}

gp_Circ2d Geom2dAdaptor_Curve::Circle() const
{
  return basisAs<Geom2d_Circle>(GeomAbs_Circle, "::Circle").Circ2d();
}

gp_Elips2d Geom2dAdaptor_Curve::Ellipse() const
{
  return basisAs<Geom2d_Ellipse>(GeomAbs_Ellipse, "::Ellipse").Elips2d();
}

gp_Hypr2d Geom2dAdaptor_Curve::Hyperbola() const
{
  return basisAs<Geom2d_Hyperbola>(GeomAbs_Hyperbola, "::Hyperbola").Hypr2d();
}

gp_Parab2d Geom2dAdaptor_Curve::Parabola() const
{
  return basisAs<Geom2d_Parabola>(GeomAbs_Parabola, "::Parabola").Parab2d();
}

Standard_Integer Geom2dAdaptor_Curve::NbSamples() const
{
  switch (GetType())
  {
    case GeomAbs_Line:
      return 2;
    case GeomAbs_Circle:
    case GeomAbs_Ellipse:
    case GeomAbs_Hyperbola:
    case GeomAbs_Parabola:
      return 15;
    case GeomAbs_BezierCurve:
      // A cubic Bezier curve has 4 poles and so gets 7 samples.
      return 3 + NbPoles();
    case GeomAbs_BSplineCurve:
      // At degree 3, 4 knots give 12, raised to 15; 10 knots give 30; 20 knots give 60, cut to 50.
      return std::min(50, std::max(15, NbKnots() * Degree()));
    default:
      return 20;
  }
}
