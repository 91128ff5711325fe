#include <Geom_SurfaceOfRevolution.hxx>

#include <Geom_Circle.hxx>
#include <Precision.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_RangeError.hxx>
#include <gp.hxx>

#include <cmath>
#include <cstddef>

IMPLEMENT_STANDARD_RTTI(Geom_SurfaceOfRevolution, Geom_SweptSurface)

Geom_SurfaceOfRevolution::Geom_SurfaceOfRevolution(const Handle(Geom_Curve)& theMeridian, const gp_Ax1& theA1)
    : myLocation(theA1.Location())
{
  myDirection = theA1.Direction();
  SetBasisCurve(theMeridian);
}

void Geom_SurfaceOfRevolution::SetBasisCurve(const Handle(Geom_Curve)& theMeridian)
{
  if (theMeridian.IsNull())
    Standard_NullObject::Raise("Geom_SurfaceOfRevolution");
  myBasis = Handle(Geom_Curve)::DownCast(theMeridian->Copy());
}

gp_XYZ Geom_SurfaceOfRevolution::turned(const Standard_Real theCos, const Standard_Real theSin,
                                        const Standard_Integer theNu, const gp_XYZ& theCj,
                                        const Standard_Boolean theIsPoint) const
{
  // Q = the meridian's vector from the axis location (its derivative as it
  // is); the axial part stays, the radial part X and D ^ Q turn:
  // S = O + (Q.D) D + cos U X + sin U (D ^ Q).  Each derivative in U turns
  // the radial part a quarter further: cos and sin of U + n pi / 2 are those
  // of U, exchanged and signed.
  const gp_XYZ& aD      = myDirection.XYZ();
  const gp_XYZ  aQ      = theIsPoint ? theCj - myLocation.XYZ() : theCj;
  const Standard_Real aQD = aQ.Dot(aD);
  const gp_XYZ  aX      = aQ - aD * aQD;
  const gp_XYZ  aY      = aD.Crossed(aQ);
  switch (theNu % 4)
  {
    case 1: return aY * theCos - aX * theSin;
    case 2: return -(aX * theCos + aY * theSin);
    case 3: return aX * theSin - aY * theCos;
    default: break;
  }
  gp_XYZ aRes = aX * theCos + aY * theSin;
  if (theNu == 0)
  {
    aRes += aD * aQD;
    if (theIsPoint)
      aRes += myLocation.XYZ();
  }
  return aRes;
}

void Geom_SurfaceOfRevolution::UReverse()
{
  myDirection.Reverse();
}

Standard_Real Geom_SurfaceOfRevolution::UReversedParameter(const Standard_Real U) const
{
  return 2.0 * M_PI - U;
}

void Geom_SurfaceOfRevolution::VReverse()
{
  myBasis->Reverse();
}

Standard_Real Geom_SurfaceOfRevolution::VReversedParameter(const Standard_Real V) const
{
  return myBasis->ReversedParameter(V);
}

void Geom_SurfaceOfRevolution::TransformParameters(Standard_Real&, Standard_Real& V, const gp_Trsf& theT) const
{
  V = myBasis->TransformedParameter(V, theT);
}

gp_GTrsf2d Geom_SurfaceOfRevolution::ParametricTransformation(const gp_Trsf& theT) const
{
  gp_GTrsf2d aT;
  aT.SetValue(2, 2, myBasis->ParametricTransformation(theT));
  return aT;
}

void Geom_SurfaceOfRevolution::Bounds(Standard_Real& U1, Standard_Real& U2, Standard_Real& V1,
                                      Standard_Real& V2) const
{
  U1 = 0.0;
  U2 = 2.0 * M_PI;
  V1 = myBasis->FirstParameter();
  V2 = myBasis->LastParameter();
}

Standard_Boolean Geom_SurfaceOfRevolution::IsUClosed() const
{
  return Standard_True;
}

Standard_Boolean Geom_SurfaceOfRevolution::IsVClosed() const
{
  return myBasis->IsClosed();
}

Standard_Boolean Geom_SurfaceOfRevolution::IsUPeriodic() const
{
  return Standard_True;
}

// A meridian that is a piece of a periodic curve (an arc trimmed from a
// circle) evaluates past its bounds, but the surface is the revolution of
// that piece alone: V is periodic only when the meridian runs over a whole
// period.  Reported periodic with V bounds shorter than the period, it
// would let a consumer move parameter curves by periods out of the bounds
// (a meridian across a pole of the revolution of a half circle carried on
// past the pole, into the V of the circle's other half).
Standard_Boolean Geom_SurfaceOfRevolution::IsVPeriodic() const
{
  return myBasis->IsPeriodic()
         && myBasis->LastParameter() - myBasis->FirstParameter() >= myBasis->Period() - Precision::PConfusion();
}

Standard_Real Geom_SurfaceOfRevolution::VPeriod() const
{
  if (!IsVPeriodic())
    Standard_NoSuchObject::Raise("Geom_SurfaceOfRevolution::VPeriod");
  return myBasis->Period();
}

Handle(Geom_Curve) Geom_SurfaceOfRevolution::UIso(const Standard_Real U) const
{
  return Handle(Geom_Curve)::DownCast(myBasis->Rotated(Axis(), U));
}

Handle(Geom_Curve) Geom_SurfaceOfRevolution::VIso(const Standard_Real V) const
{
  const gp_XYZ        aP      = myBasis->Value(V).XYZ();
  const gp_XYZ        aQ      = aP - myLocation.XYZ();
  const gp_Pnt        aCentre(myLocation.XYZ() + myDirection.XYZ() * aQ.Dot(myDirection.XYZ()));
  const gp_XYZ        aRadial = aP - aCentre.XYZ();
  const Standard_Real aRadius = aRadial.Modulus();
  if (aRadius <= gp::Resolution())
    return new Geom_Circle(gp_Ax2(aCentre, myDirection), 0.0);
  return new Geom_Circle(gp_Ax2(aCentre, myDirection, gp_Dir(aRadial)), aRadius);
}

Standard_Boolean Geom_SurfaceOfRevolution::IsCNu(const Standard_Integer) const
{
  return Standard_True;
}

Standard_Boolean Geom_SurfaceOfRevolution::IsCNv(const Standard_Integer N) const
{
  return myBasis->IsCN(N);
}

void Geom_SurfaceOfRevolution::D0(const Standard_Real U, const Standard_Real V, gp_Pnt& theP) const
{
  theP.SetXYZ(turned(std::cos(U), std::sin(U), 0, myBasis->Value(V).XYZ(), Standard_True));
}

void Geom_SurfaceOfRevolution::D0Grid(const Standard_Real* theU, const Standard_Integer theNbU,
                                      const Standard_Real* theV, const Standard_Integer theNbV, gp_Pnt* theP) const
{
  if (theNbU < 1 || theNbV < 1)
    return;
  // The meridian's points go first into the last row, which is turned last,
  // each point in place.
  gp_Pnt* const aMeridian = theP + static_cast<std::ptrdiff_t>(theNbU - 1) * theNbV;
  for (Standard_Integer j = 0; j < theNbV; ++j)
    myBasis->D0(theV[j], aMeridian[j]);
  for (Standard_Integer i = 0; i < theNbU; ++i)
  {
    const Standard_Real c = std::cos(theU[i]), s = std::sin(theU[i]);
    gp_Pnt* const       aRow = theP + static_cast<std::ptrdiff_t>(i) * theNbV;
    for (Standard_Integer j = 0; j < theNbV; ++j)
      aRow[j].SetXYZ(turned(c, s, 0, aMeridian[j].XYZ(), Standard_True));
  }
}

void Geom_SurfaceOfRevolution::D1(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                                  gp_Vec& theD1V) const
{
  gp_Pnt aC;
  gp_Vec aC1;
  myBasis->D1(V, aC, aC1);
  const Standard_Real c = std::cos(U), s = std::sin(U);
  theP.SetXYZ(turned(c, s, 0, aC.XYZ(), Standard_True));
  theD1U.SetXYZ(turned(c, s, 1, aC.XYZ(), Standard_True));
  theD1V.SetXYZ(turned(c, s, 0, aC1.XYZ(), Standard_False));
}

void Geom_SurfaceOfRevolution::D2(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                                  gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  gp_Pnt aC;
  gp_Vec aC1, aC2;
  myBasis->D2(V, aC, aC1, aC2);
  const Standard_Real c = std::cos(U), s = std::sin(U);
  theP.SetXYZ(turned(c, s, 0, aC.XYZ(), Standard_True));
  theD1U.SetXYZ(turned(c, s, 1, aC.XYZ(), Standard_True));
  theD1V.SetXYZ(turned(c, s, 0, aC1.XYZ(), Standard_False));
  theD2U.SetXYZ(turned(c, s, 2, aC.XYZ(), Standard_True));
  theD2V.SetXYZ(turned(c, s, 0, aC2.XYZ(), Standard_False));
  theD2UV.SetXYZ(turned(c, s, 1, aC1.XYZ(), Standard_False));
}

void Geom_SurfaceOfRevolution::D3(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                                  gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV,
                                  gp_Vec& theD3U, gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  gp_Pnt aC;
  gp_Vec aC1, aC2, aC3;
  myBasis->D3(V, aC, aC1, aC2, aC3);
  const Standard_Real c = std::cos(U), s = std::sin(U);
  theP.SetXYZ(turned(c, s, 0, aC.XYZ(), Standard_True));
  theD1U.SetXYZ(turned(c, s, 1, aC.XYZ(), Standard_True));
  theD1V.SetXYZ(turned(c, s, 0, aC1.XYZ(), Standard_False));
  theD2U.SetXYZ(turned(c, s, 2, aC.XYZ(), Standard_True));
  theD2V.SetXYZ(turned(c, s, 0, aC2.XYZ(), Standard_False));
  theD2UV.SetXYZ(turned(c, s, 1, aC1.XYZ(), Standard_False));
  theD3U.SetXYZ(turned(c, s, 3, aC.XYZ(), Standard_True));
  theD3V.SetXYZ(turned(c, s, 0, aC3.XYZ(), Standard_False));
  theD3UUV.SetXYZ(turned(c, s, 2, aC1.XYZ(), Standard_False));
  theD3UVV.SetXYZ(turned(c, s, 1, aC2.XYZ(), Standard_False));
}

gp_Vec Geom_SurfaceOfRevolution::DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                                    const Standard_Integer Nv) const
{
  if (Nu < 0 || Nv < 0 || Nu + Nv < 1)
    Standard_RangeError::Raise("Geom_SurfaceOfRevolution::DN");
  const Standard_Real c = std::cos(U), s = std::sin(U);
  if (Nv == 0)
    return gp_Vec(turned(c, s, Nu, myBasis->Value(V).XYZ(), Standard_True));
  return gp_Vec(turned(c, s, Nu, myBasis->DN(V, Nv).XYZ(), Standard_False));
}

void Geom_SurfaceOfRevolution::Transform(const gp_Trsf& theT)
{
  myBasis->Transform(theT);
  myLocation.Transform(theT);
  myDirection.Transform(theT);
  if (theT.IsNegative())
    myDirection.Reverse();
}

Handle(Geom_Geometry) Geom_SurfaceOfRevolution::Copy() const
{
  return new Geom_SurfaceOfRevolution(myBasis, Axis());
}
