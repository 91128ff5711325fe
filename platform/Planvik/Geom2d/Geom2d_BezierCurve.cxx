/*
 * Connects the plane Bezier curve to the geometry class hierarchy: the constructors load poles and
 * weights through init, and each virtual operation passes to the template body Core, which owns
 * the data. Copy is the exception, assembling a new curve from an empty one.
 */
#include <Geom2d_BezierCurve.hxx>

IMPLEMENT_STANDARD_RTTI(Geom2d_BezierCurve, Geom2d_BoundedCurve)

template class CurveCore_Bezier<Geom2d_BezierCurveTraits>;

Geom2d_BezierCurve::Geom2d_BezierCurve(const TColgp_Array1OfPnt2d& thePoles)
{
  // With null weights init leaves myWeights null, which is what marks the curve as polynomial.
  init(thePoles, nullptr);
}

Geom2d_BezierCurve::Geom2d_BezierCurve(const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal& theWeights)
{
  // init checks the count and every weight before it sets a member; equal weights such as 2, 2, 2
  // are then dropped.
  init(thePoles, &theWeights);
}

// ---- the curve interface, from the shared body

void Geom2d_BezierCurve::Reverse()
{
  Core::Reverse();
}

Standard_Real Geom2d_BezierCurve::ReversedParameter(const Standard_Real U) const
{
  return Core::ReversedParameter(U);
}

Standard_Real Geom2d_BezierCurve::FirstParameter() const
{
  return Core::FirstParameter();
}

Standard_Real Geom2d_BezierCurve::LastParameter() const
{
  return Core::LastParameter();
}

Standard_Boolean Geom2d_BezierCurve::IsClosed() const
{
  return Core::IsClosed();
}

Standard_Boolean Geom2d_BezierCurve::IsPeriodic() const
{
  return Core::IsPeriodic();
}

GeomAbs_Shape Geom2d_BezierCurve::Continuity() const
{
  return Core::Continuity();
}

Standard_Boolean Geom2d_BezierCurve::IsCN(const Standard_Integer N) const
{
  return Core::IsCN(N);
}

void Geom2d_BezierCurve::D0(const Standard_Real U, gp_Pnt2d& theP) const
{
  Core::D0(U, theP);
}

void Geom2d_BezierCurve::D1(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  Core::D1(U, theP, theV1);
}

void Geom2d_BezierCurve::D2(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  Core::D2(U, theP, theV1, theV2);
}

void Geom2d_BezierCurve::D3(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                            gp_Vec2d& theV3) const
{
  Core::D3(U, theP, theV1, theV2, theV3);
}

gp_Vec2d Geom2d_BezierCurve::DN(const Standard_Real U, const Standard_Integer N) const
{
  // Unlike D1 to D3, this raises Standard_RangeError for N below 1.
  return Core::DN(U, N);
}

gp_Pnt2d Geom2d_BezierCurve::EndPoint() const
{
  return Core::EndPoint();
}

gp_Pnt2d Geom2d_BezierCurve::StartPoint() const
{
  return Core::StartPoint();
}

void Geom2d_BezierCurve::Transform(const gp_Trsf2d& theT)
{
  Core::Transform(theT);
}

Handle(Geom2d_Geometry) Geom2d_BezierCurve::Copy() const
{
  Handle(Geom2d_BezierCurve) aC = new Geom2d_BezierCurve();
  // copyData sets myWeights only when the source has weights, so it relies on the new curve
  // starting with none.
  aC->copyData(*this);
  return aC;
}
