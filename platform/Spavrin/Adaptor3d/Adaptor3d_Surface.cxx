/*
 * Supplies the default bodies of the surface interface, so that a derived class overrides just the
 * questions its geometry can answer. A question left to these defaults ends in
 * Standard_NotImplemented, raised with the full name of the operation, so the message tells which
 * override is absent. Two bodies behave differently: the type query returns a neutral answer, and
 * the point evaluation goes through the virtual D0, so that one override serves both. No state is
 * held here; bounds, profile and axis belong to the derived classes.
 */
#include <Adaptor3d_Surface.hxx>

#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Standard_NotImplemented.hxx>

// Raise throws, so control leaves through the exception and no return statement follows; the other
// raising bodies below work the same way.
Standard_Real Adaptor3d_Surface::FirstUParameter() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::FirstUParameter");
}

Standard_Real Adaptor3d_Surface::LastUParameter() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::LastUParameter");
}

Standard_Real Adaptor3d_Surface::FirstVParameter() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::FirstVParameter");
}

Standard_Real Adaptor3d_Surface::LastVParameter() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::LastVParameter");
}

GeomAbs_Shape Adaptor3d_Surface::UContinuity() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::UContinuity");
}

GeomAbs_Shape Adaptor3d_Surface::VContinuity() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::VContinuity");
}

// The count sizes the array that UIntervals fills, so the two are overridden together: a count of
// 3 calls for an array of 4 bounds.
Standard_Integer Adaptor3d_Surface::NbUIntervals(const GeomAbs_Shape) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::NbUIntervals");
}

Standard_Integer Adaptor3d_Surface::NbVIntervals(const GeomAbs_Shape) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::NbVIntervals");
}

// The raise comes before anything is written, so the caller's array keeps its contents.
void Adaptor3d_Surface::UIntervals(TColStd_Array1OfReal&, const GeomAbs_Shape) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::UIntervals");
}

void Adaptor3d_Surface::VIntervals(TColStd_Array1OfReal&, const GeomAbs_Shape) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::VIntervals");
}

// The third argument is a tolerance for classes that trim a curve: the extrusion hands it to its
// profile in UTrim and ignores it in VTrim, where only two numbers change.
Handle(Adaptor3d_HSurface) Adaptor3d_Surface::UTrim(const Standard_Real, const Standard_Real, const Standard_Real) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::UTrim");
}

Handle(Adaptor3d_HSurface) Adaptor3d_Surface::VTrim(const Standard_Real, const Standard_Real, const Standard_Real) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::VTrim");
}

Standard_Boolean Adaptor3d_Surface::IsUClosed() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::IsUClosed");
}

Standard_Boolean Adaptor3d_Surface::IsVClosed() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::IsVClosed");
}

Standard_Boolean Adaptor3d_Surface::IsUPeriodic() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::IsUPeriodic");
}

// Raising here means that the question was not answered at all. A class that knows it has no
// period raises Standard_NoSuchObject instead, as the extrusion does in VPeriod.
Standard_Real Adaptor3d_Surface::UPeriod() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::UPeriod");
}

Standard_Boolean Adaptor3d_Surface::IsVPeriodic() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::IsVPeriodic");
}

Standard_Real Adaptor3d_Surface::VPeriod() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::VPeriod");
}

// The point comes from the most derived D0. Where D0 is not overridden, the exception names D0 and
// not Value.
gp_Pnt Adaptor3d_Surface::Value(const Standard_Real U, const Standard_Real V) const
{
  gp_Pnt aP;
  D0(U, V, aP);
  return aP;
}

void Adaptor3d_Surface::D0(const Standard_Real, const Standard_Real, gp_Pnt&) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::D0");
}

// Derivatives do not fall back on D0, on finite differences or on each other: D1, D2, D3 and DN
// each need their own override.
void Adaptor3d_Surface::D1(const Standard_Real, const Standard_Real, gp_Pnt&, gp_Vec&, gp_Vec&) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::D1");
}

void Adaptor3d_Surface::D2(const Standard_Real, const Standard_Real, gp_Pnt&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::D2");
}

void Adaptor3d_Surface::D3(const Standard_Real, const Standard_Real, gp_Pnt&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&,
                           gp_Vec&, gp_Vec&, gp_Vec&) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::D3");
}

gp_Vec Adaptor3d_Surface::DN(const Standard_Real, const Standard_Real, const Standard_Integer, const Standard_Integer) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::DN");
}

Standard_Real Adaptor3d_Surface::UResolution(const Standard_Real) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::UResolution");
}

Standard_Real Adaptor3d_Surface::VResolution(const Standard_Real) const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::VResolution");
}

// An answer instead of an exception lets a caller ask for the type first and then call only the
// accessors that fit it. A class that overrides one of those accessors therefore overrides GetType
// as well.
GeomAbs_SurfaceType Adaptor3d_Surface::GetType() const
{
  return GeomAbs_OtherSurface;
}

// The extrusion leaves this raising even when its profile is a straight line and the swept surface
// is flat, because its type stays that of an extrusion.
gp_Pln Adaptor3d_Surface::Plane() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::Plane");
}

gp_Cylinder Adaptor3d_Surface::Cylinder() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::Cylinder");
}

gp_Cone Adaptor3d_Surface::Cone() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::Cone");
}

gp_Sphere Adaptor3d_Surface::Sphere() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::Sphere");
}

gp_Torus Adaptor3d_Surface::Torus() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::Torus");
}

// The extrusion does not forward the degree, pole and knot queries to its profile, so they raise
// there too, even for a spline profile.
Standard_Integer Adaptor3d_Surface::UDegree() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::UDegree");
}

Standard_Integer Adaptor3d_Surface::NbUPoles() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::NbUPoles");
}

Standard_Integer Adaptor3d_Surface::VDegree() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::VDegree");
}

Standard_Integer Adaptor3d_Surface::NbVPoles() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::NbVPoles");
}

Standard_Integer Adaptor3d_Surface::NbUKnots() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::NbUKnots");
}

Standard_Integer Adaptor3d_Surface::NbVKnots() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::NbVKnots");
}

Standard_Boolean Adaptor3d_Surface::IsURational() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::IsURational");
}

Standard_Boolean Adaptor3d_Surface::IsVRational() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::IsVRational");
}

Handle(Geom_BezierSurface) Adaptor3d_Surface::Bezier() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::Bezier");
}

Handle(Geom_BSplineSurface) Adaptor3d_Surface::BSpline() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::BSpline");
}

// Answered by the surface of revolution; the extrusion has a Direction instead and leaves this one
// raising.
gp_Ax1 Adaptor3d_Surface::AxeOfRevolution() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::AxeOfRevolution");
}

gp_Dir Adaptor3d_Surface::Direction() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::Direction");
}

Handle(Adaptor3d_HCurve) Adaptor3d_Surface::BasisCurve() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::BasisCurve");
}

Handle(Adaptor3d_HSurface) Adaptor3d_Surface::BasisSurface() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::BasisSurface");
}

Standard_Real Adaptor3d_Surface::OffsetValue() const
{
  Standard_NotImplemented::Raise("Adaptor3d_Surface::OffsetValue");
}

// Virtual through its declaration, so deleting a derived adaptor through a base pointer also
// releases the handles it holds.
Adaptor3d_Surface::~Adaptor3d_Surface() {}
