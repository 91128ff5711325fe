/*
 * Evaluates a parabola by handing the frame myPos and the focal length myFocal to ElCLib, so these
 * two members are the whole state and a change to either shows in the next evaluation. The
 * constructor and SetFocal() keep the focal length at or above zero, and Transform() keeps it
 * there by scaling with an absolute value.
 */
#include <Geom_Parabola.hxx>

#include <ElCLib.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom_Parabola, Geom_Conic)

Geom_Parabola::Geom_Parabola(const gp_Ax2& theA2, const Standard_Real theFocal) : Geom_Conic(theA2), myFocal(theFocal)
{
  // Written as a negated >= so that a NaN, which fails every comparison, is refused along with
  // negative values.
  if (!(theFocal >= 0.0))
    Standard_ConstructionError::Raise("Geom_Parabola");
}

void Geom_Parabola::SetParab(const gp_Parab& theP)
{
  myPos   = theP.Position();
  myFocal = theP.Focal();
}

void Geom_Parabola::SetFocal(const Standard_Real theFocal)
{
  if (!(theFocal >= 0.0))
    Standard_ConstructionError::Raise("Geom_Parabola::SetFocal");
  myFocal = theFocal;
}

Standard_Real Geom_Parabola::ReversedParameter(const Standard_Real U) const
{
  return -U;
}

Standard_Real Geom_Parabola::TransformedParameter(const Standard_Real U, const gp_Trsf& theT) const
{
  // With F = 1, U = 2 is the point (1, 2) on the frame. A scale of 3 moves it to (3, 6), which is
  // U = 6 on the new focal length 3, as 36 / 12 = 3. This has to stay in step with Transform().
  return U * std::fabs(theT.ScaleFactor());
}

Standard_Real Geom_Parabola::ParametricTransformation(const gp_Trsf& theT) const
{
  return std::fabs(theT.ScaleFactor());
}

Standard_Real Geom_Parabola::FirstParameter() const
{
  return -Precision::Infinite();
}

Standard_Real Geom_Parabola::LastParameter() const
{
  return Precision::Infinite();
}

Standard_Boolean Geom_Parabola::IsClosed() const
{
  return Standard_False;
}

Standard_Boolean Geom_Parabola::IsPeriodic() const
{
  return Standard_False;
}

void Geom_Parabola::D0(const Standard_Real U, gp_Pnt& theP) const
{
  theP = ElCLib::ParabolaValue(U, myPos, myFocal);
}

void Geom_Parabola::D1(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1) const
{
  ElCLib::ParabolaD1(U, myPos, myFocal, theP, theV1);
}

void Geom_Parabola::D2(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  ElCLib::ParabolaD2(U, myPos, myFocal, theP, theV1, theV2);
}

void Geom_Parabola::D3(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  ElCLib::ParabolaD2(U, myPos, myFocal, theP, theV1, theV2);
  // The point is quadratic in U, so the third derivative is zero at every parameter.
  theV3.SetCoord(0.0, 0.0, 0.0);
}

gp_Vec Geom_Parabola::DN(const Standard_Real U, const Standard_Integer N) const
{
  return ElCLib::ParabolaDN(U, myPos, myFocal, N);
}

void Geom_Parabola::Transform(const gp_Trsf& theT)
{
  myFocal *= std::fabs(theT.ScaleFactor());
  myPos.Transform(theT);
}

Handle(Geom_Geometry) Geom_Parabola::Copy() const
{
  return new Geom_Parabola(myPos, myFocal);
}
