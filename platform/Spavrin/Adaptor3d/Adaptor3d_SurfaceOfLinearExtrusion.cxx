/*
 * Evaluates a surface swept in a straight line by splitting each question between a profile curve
 * and a direction. Questions about U, and the curve part of points and derivatives, go to the
 * profile handle after a check that it is set; questions about V are answered from the two stored
 * bounds or from constants. The profile must therefore be given, by constructor or by Load, before
 * U queries or evaluation. Trimming copies the adaptor, changes the copy and wraps it in a new
 * handle object, so existing adaptors keep their bounds.
 */
#include <Adaptor3d_SurfaceOfLinearExtrusion.hxx>

#include <Adaptor3d_HSurfaceOfLinearExtrusion.hxx>
#include <Precision.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

// No profile is set yet, so evaluation raises until Load supplies one. The V bounds are already
// valid and can be read at once.
Adaptor3d_SurfaceOfLinearExtrusion::Adaptor3d_SurfaceOfLinearExtrusion()
    : myVFirst(-Precision::Infinite()), myVLast(Precision::Infinite())
{
}

Adaptor3d_SurfaceOfLinearExtrusion::Adaptor3d_SurfaceOfLinearExtrusion(const Handle(Adaptor3d_HCurve)& theBasis,
                                                                       const gp_Dir& theDirection)
    : myBasis(theBasis), myDirection(theDirection), myVFirst(-Precision::Infinite()), myVLast(Precision::Infinite())
{
}

// Replaces the handle of this adaptor only: copies made earlier by UTrim or VTrim keep the profile
// they had. The V bounds stay as they are, so a trimmed adaptor remains trimmed after a reload.
void Adaptor3d_SurfaceOfLinearExtrusion::Load(const Handle(Adaptor3d_HCurve)& theBasis)
{
  myBasis = theBasis;
}

void Adaptor3d_SurfaceOfLinearExtrusion::Load(const gp_Dir& theDirection)
{
  myDirection = theDirection;
}

// Turns a null profile into a named exception before it is dereferenced. It looks at the profile
// only, not at the direction.
void Adaptor3d_SurfaceOfLinearExtrusion::check() const
{
  if (myBasis.IsNull())
    Standard_NullObject::Raise("Adaptor3d_SurfaceOfLinearExtrusion: no profile");
}

Standard_Real Adaptor3d_SurfaceOfLinearExtrusion::FirstUParameter() const
{
  check();
  return myBasis->FirstParameter();
}

Standard_Real Adaptor3d_SurfaceOfLinearExtrusion::LastUParameter() const
{
  check();
  return myBasis->LastParameter();
}

GeomAbs_Shape Adaptor3d_SurfaceOfLinearExtrusion::UContinuity() const
{
  check();
  return myBasis->Continuity();
}

// V enters the surface as a plain linear term, so no profile, however rough, can lower the
// continuity in this direction.
GeomAbs_Shape Adaptor3d_SurfaceOfLinearExtrusion::VContinuity() const
{
  return GeomAbs_CN;
}

Standard_Integer Adaptor3d_SurfaceOfLinearExtrusion::NbUIntervals(const GeomAbs_Shape S) const
{
  check();
  return myBasis->NbIntervals(S);
}

// One interval suffices for whatever continuity is asked, which is why the argument is ignored;
// VIntervals then writes just the two bounds.
Standard_Integer Adaptor3d_SurfaceOfLinearExtrusion::NbVIntervals(const GeomAbs_Shape) const
{
  return 1;
}

void Adaptor3d_SurfaceOfLinearExtrusion::UIntervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  check();
  myBasis->Intervals(T, S);
}

void Adaptor3d_SurfaceOfLinearExtrusion::VIntervals(TColStd_Array1OfReal& T, const GeomAbs_Shape) const
{
  // Tested before writing, so a short array is left untouched. A longer one is accepted, and its
  // entries past the second are not changed.
  if (T.Length() < 2)
    Standard_OutOfRange::Raise("Adaptor3d_SurfaceOfLinearExtrusion::VIntervals: array too short");
  T(T.Lower())     = myVFirst;
  T(T.Lower() + 1) = myVLast;
}

Handle(Adaptor3d_HSurface) Adaptor3d_SurfaceOfLinearExtrusion::UTrim(const Standard_Real First,
                                                                      const Standard_Real Last,
                                                                      const Standard_Real Tol) const
{
  check();
  Adaptor3d_SurfaceOfLinearExtrusion aS(*this);
  // Only the profile of the copy is replaced; direction and V bounds come over from this adaptor.
  aS.myBasis = myBasis->Trim(First, Last, Tol);
  return new Adaptor3d_HSurfaceOfLinearExtrusion(aS);
}

Handle(Adaptor3d_HSurface) Adaptor3d_SurfaceOfLinearExtrusion::VTrim(const Standard_Real First,
                                                                      const Standard_Real Last,
                                                                      const Standard_Real) const
{
  // The copy shares the same profile handle. The new bounds replace the old ones and are not
  // intersected with them: trimming to [0, 10] and then to [-5, 20] gives [-5, 20].
  Adaptor3d_SurfaceOfLinearExtrusion aS(*this);
  aS.myVFirst = First;
  aS.myVLast  = Last;
  return new Adaptor3d_HSurfaceOfLinearExtrusion(aS);
}

Standard_Boolean Adaptor3d_SurfaceOfLinearExtrusion::IsUClosed() const
{
  check();
  return myBasis->IsClosed();
}

Standard_Boolean Adaptor3d_SurfaceOfLinearExtrusion::IsVClosed() const
{
  return Standard_False;
}

Standard_Boolean Adaptor3d_SurfaceOfLinearExtrusion::IsUPeriodic() const
{
  check();
  return myBasis->IsPeriodic();
}

// Passed on without asking IsUPeriodic first, so what happens for a non-periodic profile is
// decided by the profile.
Standard_Real Adaptor3d_SurfaceOfLinearExtrusion::UPeriod() const
{
  check();
  return myBasis->Period();
}

Standard_Boolean Adaptor3d_SurfaceOfLinearExtrusion::IsVPeriodic() const
{
  return Standard_False;
}

Standard_Real Adaptor3d_SurfaceOfLinearExtrusion::VPeriod() const
{
  Standard_NoSuchObject::Raise("Adaptor3d_SurfaceOfLinearExtrusion::VPeriod: not periodic");
}

gp_Pnt Adaptor3d_SurfaceOfLinearExtrusion::Value(const Standard_Real U, const Standard_Real V) const
{
  gp_Pnt aP;
  D0(U, V, aP);
  return aP;
}

void Adaptor3d_SurfaceOfLinearExtrusion::D0(const Standard_Real U, const Standard_Real V, gp_Pnt& P) const
{
  check();
  myBasis->D0(U, P);
  // The profile has to write P first, as the shift is added to what it left there. With C(U) = (1,
  // 2, 0), direction (0, 0, 1) and V = 3, P becomes (1, 2, 3).
  P.SetXYZ(P.XYZ() + myDirection.XYZ() * V);
}

void Adaptor3d_SurfaceOfLinearExtrusion::D1(const Standard_Real U, const Standard_Real V, gp_Pnt& P,
                                            gp_Vec& D1U, gp_Vec& D1V) const
{
  check();
  myBasis->D1(U, P, D1U);
  P.SetXYZ(P.XYZ() + myDirection.XYZ() * V);
  D1V = gp_Vec(myDirection);
}

void Adaptor3d_SurfaceOfLinearExtrusion::D2(const Standard_Real U, const Standard_Real V, gp_Pnt& P,
                                            gp_Vec& D1U, gp_Vec& D1V, gp_Vec& D2U, gp_Vec& D2V,
                                            gp_Vec& D2UV) const
{
  check();
  myBasis->D2(U, P, D1U, D2U);
  P.SetXYZ(P.XYZ() + myDirection.XYZ() * V);
  D1V  = gp_Vec(myDirection);
  // The V derivative is the constant direction, so differentiating it again, in U or in V, gives
  // zero; D3 uses the same argument for D3V, D3UUV and D3UVV.
  D2V  = gp_Vec(0.0, 0.0, 0.0);
  D2UV = gp_Vec(0.0, 0.0, 0.0);
}

void Adaptor3d_SurfaceOfLinearExtrusion::D3(const Standard_Real U, const Standard_Real V, gp_Pnt& P,
                                            gp_Vec& D1U, gp_Vec& D1V, gp_Vec& D2U, gp_Vec& D2V, gp_Vec& D2UV,
                                            gp_Vec& D3U, gp_Vec& D3V, gp_Vec& D3UUV, gp_Vec& D3UVV) const
{
  check();
  myBasis->D3(U, P, D1U, D2U, D3U);
  P.SetXYZ(P.XYZ() + myDirection.XYZ() * V);
  D1V   = gp_Vec(myDirection);
  D2V   = gp_Vec(0.0, 0.0, 0.0);
  D2UV  = gp_Vec(0.0, 0.0, 0.0);
  D3V   = gp_Vec(0.0, 0.0, 0.0);
  D3UUV = gp_Vec(0.0, 0.0, 0.0);
  D3UVV = gp_Vec(0.0, 0.0, 0.0);
}

gp_Vec Adaptor3d_SurfaceOfLinearExtrusion::DN(const Standard_Real U, const Standard_Real, const Standard_Integer Nu,
                                              const Standard_Integer Nv) const
{
  check();
  // Order (0, 0) would be the point itself, not a vector, so it is refused along with negative
  // orders.
  if (Nu < 0 || Nv < 0 || Nu + Nv < 1)
    Standard_RangeError::Raise("Adaptor3d_SurfaceOfLinearExtrusion::DN");
  // Here Nu is at least 1, thanks to the test above, so the profile is never asked for order 0.
  if (Nv == 0)
    return myBasis->DN(U, Nu);
  if (Nv == 1 && Nu == 0)
    return gp_Vec(myDirection);
  // What remains is Nv of 2 or more, or a mixed order: (0, 2) and (1, 1) both end here.
  return gp_Vec(0.0, 0.0, 0.0);
}

// At a fixed V the surface is the profile shifted by a constant vector, so a step in U moves both
// by the same distance.
Standard_Real Adaptor3d_SurfaceOfLinearExtrusion::UResolution(const Standard_Real R3d) const
{
  check();
  return myBasis->Resolution(R3d);
}

Standard_Real Adaptor3d_SurfaceOfLinearExtrusion::VResolution(const Standard_Real R3d) const
{
  return R3d;
}

gp_Dir Adaptor3d_SurfaceOfLinearExtrusion::Direction() const
{
  return myDirection;
}

Handle(Adaptor3d_HCurve) Adaptor3d_SurfaceOfLinearExtrusion::BasisCurve() const
{
  return myBasis;
}
