#include <Geom_Hyperbola.hxx>

#include <ElCLib.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom_Hyperbola, Geom_Conic)

namespace
{
void checkRadius(const Standard_Real theRadius)
{
  if (!(theRadius >= 0.0))
    Standard_ConstructionError::Raise("Geom_Hyperbola");
}
} // namespace

Geom_Hyperbola::Geom_Hyperbola(const gp_Ax2& theA2, const Standard_Real theMajorRadius,
                               const Standard_Real theMinorRadius)
    : Geom_Conic(theA2), myMajorRadius(theMajorRadius), myMinorRadius(theMinorRadius)
{
  checkRadius(theMajorRadius);
  checkRadius(theMinorRadius);
}

void Geom_Hyperbola::SetHypr(const gp_Hypr& theH)
{
  myPos         = theH.Position();
  myMajorRadius = theH.MajorRadius();
  myMinorRadius = theH.MinorRadius();
}

void Geom_Hyperbola::SetMajorRadius(const Standard_Real theMajorRadius)
{
  checkRadius(theMajorRadius);
  myMajorRadius = theMajorRadius;
}

void Geom_Hyperbola::SetMinorRadius(const Standard_Real theMinorRadius)
{
  checkRadius(theMinorRadius);
  myMinorRadius = theMinorRadius;
}

Standard_Real Geom_Hyperbola::ReversedParameter(const Standard_Real U) const
{
  return -U;
}

Standard_Real Geom_Hyperbola::FirstParameter() const
{
  return -Precision::Infinite();
}

Standard_Real Geom_Hyperbola::LastParameter() const
{
  return Precision::Infinite();
}

Standard_Boolean Geom_Hyperbola::IsClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom_Hyperbola::IsPeriodic() const
{
  return Standard_False;
}

void Geom_Hyperbola::D0(const Standard_Real U, gp_Pnt& theP) const
{
  theP = ElCLib::HyperbolaValue(U, myPos, myMajorRadius, myMinorRadius);
}

void Geom_Hyperbola::D1(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1) const
{
  ElCLib::HyperbolaD1(U, myPos, myMajorRadius, myMinorRadius, theP, theV1);
}

void Geom_Hyperbola::D2(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  ElCLib::HyperbolaD2(U, myPos, myMajorRadius, myMinorRadius, theP, theV1, theV2);
}

void Geom_Hyperbola::D3(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  ElCLib::HyperbolaD3(U, myPos, myMajorRadius, myMinorRadius, theP, theV1, theV2, theV3);
}

gp_Vec Geom_Hyperbola::DN(const Standard_Real U, const Standard_Integer N) const
{
  return ElCLib::HyperbolaDN(U, myPos, myMajorRadius, myMinorRadius, N);
}

void Geom_Hyperbola::Transform(const gp_Trsf& theT)
{
  const Standard_Real aS = std::fabs(theT.ScaleFactor());
  myMajorRadius *= aS;
  myMinorRadius *= aS;
  myPos.Transform(theT);
}

Handle(Geom_Geometry) Geom_Hyperbola::Copy() const
{
  return new Geom_Hyperbola(myPos, myMajorRadius, myMinorRadius);
}
