#include <Geom_Ellipse.hxx>

#include <ElCLib.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom_Ellipse, Geom_Conic)

namespace
{
void checkRadii(const Standard_Real theMajor, const Standard_Real theMinor)
{
  if (!(theMinor >= 0.0) || !(theMajor >= theMinor))
    Standard_ConstructionError::Raise("Geom_Ellipse");
}
} // namespace

Geom_Ellipse::Geom_Ellipse(const gp_Ax2& theA2, const Standard_Real theMajorRadius,
                           const Standard_Real theMinorRadius)
    : Geom_Conic(theA2), myMajorRadius(theMajorRadius), myMinorRadius(theMinorRadius)
{
  checkRadii(theMajorRadius, theMinorRadius);
}

void Geom_Ellipse::SetElips(const gp_Elips& theE)
{
  myPos         = theE.Position();
  myMajorRadius = theE.MajorRadius();
  myMinorRadius = theE.MinorRadius();
}

void Geom_Ellipse::SetMajorRadius(const Standard_Real theMajorRadius)
{
  checkRadii(theMajorRadius, myMinorRadius);
  myMajorRadius = theMajorRadius;
}

void Geom_Ellipse::SetMinorRadius(const Standard_Real theMinorRadius)
{
  checkRadii(myMajorRadius, theMinorRadius);
  myMinorRadius = theMinorRadius;
}

Standard_Real Geom_Ellipse::ReversedParameter(const Standard_Real U) const
{
  return 2.0 * M_PI - U;
}

Standard_Real Geom_Ellipse::FirstParameter() const
{
  return 0.0;
}

Standard_Real Geom_Ellipse::LastParameter() const
{
  return 2.0 * M_PI;
}

Standard_Boolean Geom_Ellipse::IsClosed() const
{
  return Standard_True;
}

Standard_Boolean Geom_Ellipse::IsPeriodic() const
{
  return Standard_True;
}

void Geom_Ellipse::D0(const Standard_Real U, gp_Pnt& theP) const
{
  theP = ElCLib::EllipseValue(U, myPos, myMajorRadius, myMinorRadius);
}

void Geom_Ellipse::D1(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1) const
{
  ElCLib::EllipseD1(U, myPos, myMajorRadius, myMinorRadius, theP, theV1);
}

void Geom_Ellipse::D2(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  ElCLib::EllipseD2(U, myPos, myMajorRadius, myMinorRadius, theP, theV1, theV2);
}

void Geom_Ellipse::D3(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  ElCLib::EllipseD3(U, myPos, myMajorRadius, myMinorRadius, theP, theV1, theV2, theV3);
}

gp_Vec Geom_Ellipse::DN(const Standard_Real U, const Standard_Integer N) const
{
  return ElCLib::EllipseDN(U, myPos, myMajorRadius, myMinorRadius, N);
}

void Geom_Ellipse::Transform(const gp_Trsf& theT)
{
  const Standard_Real aS = std::fabs(theT.ScaleFactor());
  myMajorRadius *= aS;
  myMinorRadius *= aS;
  myPos.Transform(theT);
}

Handle(Geom_Geometry) Geom_Ellipse::Copy() const
{
  return new Geom_Ellipse(myPos, myMajorRadius, myMinorRadius);
}
