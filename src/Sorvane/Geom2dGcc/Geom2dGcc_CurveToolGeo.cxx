/*
 * Answers the sampling query for offset curves and supplies placeholder results for the conic and
 * interval queries. The placeholders share one helper that prints a message and raise nothing, so
 * a caller gets a default object and no error to catch.
 */
#include <Geom2dGcc_CurveToolGeo.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>

#include <iostream>

namespace
{
void notImplemented()
{
  std::cout << "Not implemented" << std::endl;
}
} // namespace

gp_Lin2d Geom2dGcc_CurveToolGeo::Line(const Adaptor3d_OffsetCurve&)
{
  notImplemented();
  return gp_Lin2d();
}

gp_Circ2d Geom2dGcc_CurveToolGeo::Circle(const Adaptor3d_OffsetCurve&)
{
  notImplemented();
  return gp_Circ2d();
}

gp_Elips2d Geom2dGcc_CurveToolGeo::Ellipse(const Adaptor3d_OffsetCurve&)
{
  notImplemented();
  return gp_Elips2d();
}

gp_Parab2d Geom2dGcc_CurveToolGeo::Parabola(const Adaptor3d_OffsetCurve&)
{
  notImplemented();
  return gp_Parab2d();
}

gp_Hypr2d Geom2dGcc_CurveToolGeo::Hyperbola(const Adaptor3d_OffsetCurve&)
{
  notImplemented();
  return gp_Hypr2d();
}

// Switches on the adaptor's own GetType(), not on TheType(), which calls every offset curve a
// general one. A Bezier curve with 4 poles therefore gets 7 samples rather than 20.
Standard_Integer Geom2dGcc_CurveToolGeo::NbSamples(const Adaptor3d_OffsetCurve& C)
{
  switch (C.GetType())
  {
    case GeomAbs_Line:
      return 2;
    case GeomAbs_BezierCurve:
      return C.Bezier()->NbPoles() + 3;
    case GeomAbs_BSplineCurve: {
      const Handle(Geom2d_BSplineCurve) aBS = C.BSpline();
      const Standard_Integer            aNb = aBS->NbKnots() * aBS->Degree();
      // With 4 knots and degree 3 the count is 12; smaller products are raised to 2.
      return aNb < 2 ? 2 : aNb;
    }
    default:
      return 20;
  }
}

Standard_Integer Geom2dGcc_CurveToolGeo::GetIntervals(const Adaptor3d_OffsetCurve&)
{
  notImplemented();
  return 0;
}

void Geom2dGcc_CurveToolGeo::GetInterval(const Adaptor3d_OffsetCurve&, const Standard_Integer, Standard_Real&,
                                         Standard_Real&)
{
  notImplemented();
}

void Geom2dGcc_CurveToolGeo::SetCurrentInterval(Adaptor3d_OffsetCurve&, const Standard_Integer)
{
  notImplemented();
}
