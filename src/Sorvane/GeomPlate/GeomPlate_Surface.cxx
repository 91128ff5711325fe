/*
 * Evaluates a deformed surface by adding the plate's displacement, or its derivative of the same
 * order, to the value of the initial surface, then applying the accumulated transformation. D2
 * builds on D1 and D1 on D0, so each level adds only its own derivatives. The bounds are separate
 * state: evaluation neither reads them nor clips to them.
 */
#include <GeomPlate_Surface.hxx>
#include <Standard_Failure.hxx>
#include <Standard_NullObject.hxx>

IMPLEMENT_STANDARD_RTTI(GeomPlate_Surface, Geom_Surface)

GeomPlate_Surface::GeomPlate_Surface(const Handle(Geom_Surface)& theSurfInit, const Plate_Plate& thePlate)
    : plate(thePlate), initialSurface(theSurfInit)
{
  if (initialSurface.IsNull())
    Standard_NullObject::Raise("");
  if (plate.IsDone())
  {
    TColgp_SequenceOfXY aPoints;
    plate.UVConstraints(aPoints);
    // The box is asked for only when there is at least one point for it to enclose.
    if (aPoints.Length() > 0)
      plate.UVBox(uMin, uMax, vMin, vMax);
  }
}

void GeomPlate_Surface::Transform(const gp_Trsf& theT)
{
  // The new transformation acts after the earlier ones: a translation by 1 followed by a scaling
  // by 2 takes x to 2 * (x + 1).
  transformation.PreMultiply(theT);
}

Handle(Geom_Geometry) GeomPlate_Surface::Copy() const
{
  Handle(GeomPlate_Surface) aCopy = new GeomPlate_Surface(initialSurface, plate);
  // The constructor takes its bounds from the plate, so those set by the user must be written over
  // them. The fields are assigned directly because SetBounds would raise on the initial (0, 0, 0,
  // 0).
  aCopy->uMin           = uMin;
  aCopy->uMax           = uMax;
  aCopy->vMin           = vMin;
  aCopy->vMax           = vMax;
  aCopy->transformation = transformation;
  return aCopy;
}

void GeomPlate_Surface::UReverse()
{
  Standard_Failure::Raise("UReverse");
}

Standard_Real GeomPlate_Surface::UReversedParameter(const Standard_Real U) const
{
  return -U;
}

void GeomPlate_Surface::VReverse()
{
  Standard_Failure::Raise("VReverse");
}

Standard_Real GeomPlate_Surface::VReversedParameter(const Standard_Real V) const
{
  return -V;
}

void GeomPlate_Surface::TransformParameters(Standard_Real&, Standard_Real&, const gp_Trsf&) const {}

gp_GTrsf2d GeomPlate_Surface::ParametricTransformation(const gp_Trsf&) const
{
  return gp_GTrsf2d();
}

void GeomPlate_Surface::Bounds(Standard_Real& U1, Standard_Real& U2, Standard_Real& V1, Standard_Real& V2) const
{
  // The type test is exact, so a class derived from GeomPlate_Surface does not match. With stacked
  // plate surfaces the call goes down to the lowest one, and bounds set on the upper ones do not
  // show here.
  if (initialSurface->DynamicType() == STANDARD_TYPE(GeomPlate_Surface))
  {
    initialSurface->Bounds(U1, U2, V1, V2);
    return;
  }
  U1 = uMin;
  U2 = uMax;
  V1 = vMin;
  V2 = vMax;
}

Standard_Boolean GeomPlate_Surface::IsUClosed() const
{
  return Standard_False;
}

Standard_Boolean GeomPlate_Surface::IsVClosed() const
{
  return Standard_False;
}

Standard_Boolean GeomPlate_Surface::IsUPeriodic() const
{
  return Standard_False;
}

Standard_Real GeomPlate_Surface::UPeriod() const
{
  return 0.0;
}

Standard_Boolean GeomPlate_Surface::IsVPeriodic() const
{
  return Standard_False;
}

Standard_Real GeomPlate_Surface::VPeriod() const
{
  return 0.0;
}

Handle(Geom_Curve) GeomPlate_Surface::UIso(const Standard_Real) const
{
  // Callers get a null handle instead of an exception and must test it before use.
  return Handle(Geom_Curve)();
}

Handle(Geom_Curve) GeomPlate_Surface::VIso(const Standard_Real) const
{
  return Handle(Geom_Curve)();
}

GeomAbs_Shape GeomPlate_Surface::Continuity() const
{
  return GeomAbs_C0;
}

Standard_Boolean GeomPlate_Surface::IsCNu(const Standard_Integer N) const
{
  // The sum is only as smooth as its less smooth part: with a plate continuity of 2, N = 3 fails
  // whatever the initial surface.
  return N <= plate.Continuity() && initialSurface->IsCNu(N);
}

Standard_Boolean GeomPlate_Surface::IsCNv(const Standard_Integer N) const
{
  return N <= plate.Continuity() && initialSurface->IsCNv(N);
}

void GeomPlate_Surface::D0(const Standard_Real U, const Standard_Real V, gp_Pnt& theP) const
{
  initialSurface->D0(U, V, theP);
  // The displacement is added before the transformation, so it is rotated and scaled together with
  // the initial surface.
  gp_XYZ aXYZ = theP.XYZ() + plate.Evaluate(gp_XY(U, V));
  if (isTransformed())
    transformation.Transforms(aXYZ);
  theP.SetXYZ(aXYZ);
}

void GeomPlate_Surface::D1(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                           gp_Vec& theD1V) const
{
  D0(U, V, theP);
  gp_Pnt aP0;
  // The undeformed point goes to aP0, so that theP keeps the final point computed by D0.
  initialSurface->D1(U, V, aP0, theD1U, theD1V);
  const gp_XY aUV(U, V);
  theD1U.Add(gp_Vec(plate.EvaluateDerivative(aUV, 1, 0)));
  theD1V.Add(gp_Vec(plate.EvaluateDerivative(aUV, 0, 1)));
  if (isTransformed())
  {
    // Transforming a gp_Vec applies rotation and scale but no translation, as a derivative
    // requires.
    theD1U.Transform(transformation);
    theD1V.Transform(transformation);
  }
}

void GeomPlate_Surface::D2(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                           gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  D1(U, V, theP, theD1U, theD1V);
  gp_Pnt aP0;
  gp_Vec aSU, aSV;
  // aSU and aSV absorb the first derivatives of the initial surface alone; passing theD1U and
  // theD1V here would overwrite the complete ones from D1.
  initialSurface->D2(U, V, aP0, aSU, aSV, theD2U, theD2V, theD2UV);
  const gp_XY aUV(U, V);
  theD2U.Add(gp_Vec(plate.EvaluateDerivative(aUV, 2, 0)));
  theD2V.Add(gp_Vec(plate.EvaluateDerivative(aUV, 0, 2)));
  theD2UV.Add(gp_Vec(plate.EvaluateDerivative(aUV, 1, 1)));
  if (isTransformed())
  {
    theD2U.Transform(transformation);
    theD2V.Transform(transformation);
    theD2UV.Transform(transformation);
  }
}

void GeomPlate_Surface::D3(const Standard_Real, const Standard_Real, gp_Pnt&, gp_Vec&, gp_Vec&, gp_Vec&,
                           gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&) const
{
  Standard_Failure::Raise("D3");
}

gp_Vec GeomPlate_Surface::DN(const Standard_Real, const Standard_Real, const Standard_Integer,
                             const Standard_Integer) const
{
  Standard_Failure::Raise("DN");
  return gp_Vec();
}

void GeomPlate_Surface::SetBounds(const Standard_Real Umin, const Standard_Real Umax, const Standard_Real Vmin,
                                  const Standard_Real Vmax)
{
  // Both directions are tested for order before either is tested for equality, so (1, 0, 2, 2)
  // reports the wrong order. Nothing is assigned until both tests pass.
  if (Umin > Umax || Vmin > Vmax)
    Standard_Failure::Raise("Bounds haven't the good sense");
  if (Umin == Umax || Vmin == Vmax)
    Standard_Failure::Raise("Bounds are equal");
  uMin = Umin;
  uMax = Umax;
  vMin = Vmin;
  vMax = Vmax;
}

void GeomPlate_Surface::RealBounds(Standard_Real& Umin, Standard_Real& Umax, Standard_Real& Vmin,
                                   Standard_Real& Vmax) const
{
  // Unlike Bounds, this asks the plate on each call and ignores SetBounds.
  plate.UVBox(Umin, Umax, Vmin, Vmax);
}

void GeomPlate_Surface::Constraints(TColgp_SequenceOfXY& theSeq) const
{
  plate.UVConstraints(theSeq);
}
