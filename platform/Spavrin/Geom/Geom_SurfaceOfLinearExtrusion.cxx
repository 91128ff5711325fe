/*
 * Evaluates S(U, V) = C(U) + V D by asking the profile curve for whatever depends on U and adding
 * the straight V part here. The profile in myBasis is a copy made by SetBasisCurve, which lets
 * UReverse and Transform change it in place without touching the caller's curve. Since S is linear
 * in V and D does not depend on U, mixed derivatives and those of second or higher order in V are
 * zero.
 */
#include <Geom_SurfaceOfLinearExtrusion.hxx>

#include <Geom_Line.hxx>
#include <Precision.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_RangeError.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom_SurfaceOfLinearExtrusion, Geom_SweptSurface)

Geom_SurfaceOfLinearExtrusion::Geom_SurfaceOfLinearExtrusion(const Handle(Geom_Curve)& theC, const gp_Dir& theV)
{
  myDirection = theV;
  SetBasisCurve(theC);
}

void Geom_SurfaceOfLinearExtrusion::SetBasisCurve(const Handle(Geom_Curve)& theC)
{
  // A null profile is refused before myBasis is assigned, so a failed call keeps the old profile;
  // the other methods use myBasis without testing it.
  if (theC.IsNull())
    Standard_NullObject::Raise("Geom_SurfaceOfLinearExtrusion");
  myBasis = Handle(Geom_Curve)::DownCast(theC->Copy());
}

void Geom_SurfaceOfLinearExtrusion::UReverse()
{
  myBasis->Reverse();
}

Standard_Real Geom_SurfaceOfLinearExtrusion::UReversedParameter(const Standard_Real U) const
{
  return myBasis->ReversedParameter(U);
}

void Geom_SurfaceOfLinearExtrusion::VReverse()
{
  myDirection.Reverse();
}

Standard_Real Geom_SurfaceOfLinearExtrusion::VReversedParameter(const Standard_Real V) const
{
  // C + V D equals C + (-V)(-D), so once D is reversed the point that was at V = 3 is at V = -3.
  return -V;
}

void Geom_SurfaceOfLinearExtrusion::TransformParameters(Standard_Real& U, Standard_Real& V,
                                                        const gp_Trsf& theT) const
{
  U = myBasis->TransformedParameter(U, theT);
  // D stays a unit vector and cannot absorb the scaling, so V must. A negative factor already
  // turns D in Transform, hence the absolute value: with factor -2, V = 3 becomes 6 along the
  // turned D.
  V *= std::fabs(theT.ScaleFactor());
}

gp_GTrsf2d Geom_SurfaceOfLinearExtrusion::ParametricTransformation(const gp_Trsf& theT) const
{
  gp_GTrsf2d aT;
  // The matrix is diagonal with no translation: U and V are scaled separately. It must stay in
  // step with TransformParameters.
  aT.SetValue(1, 1, myBasis->ParametricTransformation(theT));
  aT.SetValue(2, 2, std::fabs(theT.ScaleFactor()));
  return aT;
}

void Geom_SurfaceOfLinearExtrusion::Bounds(Standard_Real& U1, Standard_Real& U2, Standard_Real& V1,
                                           Standard_Real& V2) const
{
  U1 = myBasis->FirstParameter();
  U2 = myBasis->LastParameter();
  V1 = -Precision::Infinite();
  V2 = Precision::Infinite();
}

Standard_Boolean Geom_SurfaceOfLinearExtrusion::IsUClosed() const
{
  return myBasis->IsClosed();
}

Standard_Boolean Geom_SurfaceOfLinearExtrusion::IsVClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom_SurfaceOfLinearExtrusion::IsUPeriodic() const
{
  return myBasis->IsPeriodic();
}

Standard_Real Geom_SurfaceOfLinearExtrusion::UPeriod() const
{
  return myBasis->Period();
}

Standard_Boolean Geom_SurfaceOfLinearExtrusion::IsVPeriodic() const
{
  return Standard_False;
}

Handle(Geom_Curve) Geom_SurfaceOfLinearExtrusion::UIso(const Standard_Real U) const
{
  return new Geom_Line(myBasis->Value(U), myDirection);
}

Handle(Geom_Curve) Geom_SurfaceOfLinearExtrusion::VIso(const Standard_Real V) const
{
  // Translated returns a moved copy, so myBasis stays where it is; the copy comes back as a
  // Geom_Geometry handle, hence the cast.
  return Handle(Geom_Curve)::DownCast(myBasis->Translated(gp_Vec(myDirection) * V));
}

Standard_Boolean Geom_SurfaceOfLinearExtrusion::IsCNu(const Standard_Integer N) const
{
  return myBasis->IsCN(N);
}

Standard_Boolean Geom_SurfaceOfLinearExtrusion::IsCNv(const Standard_Integer) const
{
  return Standard_True;
}

void Geom_SurfaceOfLinearExtrusion::D0(const Standard_Real U, const Standard_Real V, gp_Pnt& theP) const
{
  // The profile writes C(U) into theP first; the offset V D is then added to that value, so the
  // two steps cannot be swapped.
  myBasis->D0(U, theP);
  theP.SetXYZ(theP.XYZ() + myDirection.XYZ() * V);
}

void Geom_SurfaceOfLinearExtrusion::D1(const Standard_Real U, const Standard_Real V, gp_Pnt& theP,
                                       gp_Vec& theD1U, gp_Vec& theD1V) const
{
  myBasis->D1(U, theP, theD1U);
  theP.SetXYZ(theP.XYZ() + myDirection.XYZ() * V);
  theD1V = gp_Vec(myDirection);
}

void Geom_SurfaceOfLinearExtrusion::D2(const Standard_Real U, const Standard_Real V, gp_Pnt& theP,
                                       gp_Vec& theD1U, gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V,
                                       gp_Vec& theD2UV) const
{
  myBasis->D2(U, theP, theD1U, theD2U);
  theP.SetXYZ(theP.XYZ() + myDirection.XYZ() * V);
  theD1V = gp_Vec(myDirection);
  theD2V = theD2UV = gp_Vec(0.0, 0.0, 0.0);
}

void Geom_SurfaceOfLinearExtrusion::D3(const Standard_Real U, const Standard_Real V, gp_Pnt& theP,
                                       gp_Vec& theD1U, gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V,
                                       gp_Vec& theD2UV, gp_Vec& theD3U, gp_Vec& theD3V, gp_Vec& theD3UUV,
                                       gp_Vec& theD3UVV) const
{
  myBasis->D3(U, theP, theD1U, theD2U, theD3U);
  theP.SetXYZ(theP.XYZ() + myDirection.XYZ() * V);
  theD1V = gp_Vec(myDirection);
  theD2V = theD2UV = theD3V = theD3UUV = theD3UVV = gp_Vec(0.0, 0.0, 0.0);
}

gp_Vec Geom_SurfaceOfLinearExtrusion::DN(const Standard_Real U, const Standard_Real, const Standard_Integer Nu,
                                         const Standard_Integer Nv) const
{
  if (Nu < 0 || Nv < 0 || Nu + Nv < 1)
    Standard_RangeError::Raise("Geom_SurfaceOfLinearExtrusion::DN");
  // The check above leaves Nu >= 1 when Nv is 0, so the profile is not asked for a derivative of
  // order 0.
  if (Nv == 0)
    return myBasis->DN(U, Nu);
  // First order in V alone gives D; orders such as (1, 1) or (0, 2) fall through to the zero
  // vector.
  if (Nv == 1 && Nu == 0)
    return gp_Vec(myDirection);
  return gp_Vec(0.0, 0.0, 0.0);
}

void Geom_SurfaceOfLinearExtrusion::Transform(const gp_Trsf& theT)
{
  myBasis->Transform(theT);
  myDirection.Transform(theT);
}

Handle(Geom_Geometry) Geom_SurfaceOfLinearExtrusion::Copy() const
{
  // The constructor copies myBasis again, so the new surface can be reversed or transformed
  // without affecting this one.
  return new Geom_SurfaceOfLinearExtrusion(myBasis, myDirection);
}
