/*
 * Gives the space Bezier curve its Geom_Curve virtuals by handing each one to the shared template
 * body, CurveCore_Bezier, which is instantiated once here for Geom_BezierCurveTraits. No
 * arithmetic is done at this level: a change in how poles are stored or evaluated belongs in the
 * shared body. Both constructors go through init, and Copy is the one path that builds a curve
 * without it.
 */
#include <Geom_BezierCurve.hxx>

IMPLEMENT_STANDARD_RTTI(Geom_BezierCurve, Geom_BoundedCurve)

template class CurveCore_Bezier<Geom_BezierCurveTraits>;

Geom_BezierCurve::Geom_BezierCurve(const TColgp_Array1OfPnt& thePoles)
{
  // Null weights stand for a non-rational curve.
  init(thePoles, nullptr);
}

Geom_BezierCurve::Geom_BezierCurve(const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal& theWeights)
{
  init(thePoles, &theWeights);
}

// ---- the curve interface, from the shared body

void Geom_BezierCurve::Reverse()
{
  // The Core qualifier is needed here and in the forwards below: an unqualified call would find
  // this same override and recurse without end.
  Core::Reverse();
}

Standard_Real Geom_BezierCurve::ReversedParameter(const Standard_Real U) const
{
  return Core::ReversedParameter(U);
}

Standard_Real Geom_BezierCurve::FirstParameter() const
{
  return Core::FirstParameter();
}

Standard_Real Geom_BezierCurve::LastParameter() const
{
  return Core::LastParameter();
}

Standard_Boolean Geom_BezierCurve::IsClosed() const
{
  return Core::IsClosed();
}

Standard_Boolean Geom_BezierCurve::IsPeriodic() const
{
  return Core::IsPeriodic();
}

GeomAbs_Shape Geom_BezierCurve::Continuity() const
{
  return Core::Continuity();
}

Standard_Boolean Geom_BezierCurve::IsCN(const Standard_Integer N) const
{
  return Core::IsCN(N);
}

void Geom_BezierCurve::D0(const Standard_Real U, gp_Pnt& theP) const
{
  Core::D0(U, theP);
}

void Geom_BezierCurve::D1(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1) const
{
  Core::D1(U, theP, theV1);
}

void Geom_BezierCurve::D2(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  Core::D2(U, theP, theV1, theV2);
}

void Geom_BezierCurve::D3(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2,
                            gp_Vec& theV3) const
{
  Core::D3(U, theP, theV1, theV2, theV3);
}

gp_Vec Geom_BezierCurve::DN(const Standard_Real U, const Standard_Integer N) const
{
  return Core::DN(U, N);
}

gp_Pnt Geom_BezierCurve::EndPoint() const
{
  return Core::EndPoint();
}

gp_Pnt Geom_BezierCurve::StartPoint() const
{
  return Core::StartPoint();
}

void Geom_BezierCurve::Transform(const gp_Trsf& theT)
{
  Core::Transform(theT);
}

Handle(Geom_Geometry) Geom_BezierCurve::Copy() const
{
  // The private default constructor does not go through init, so copyData has to run before the
  // handle is given out.
  Handle(Geom_BezierCurve) aC = new Geom_BezierCurve();
  aC->copyData(*this);
  return aC;
}
