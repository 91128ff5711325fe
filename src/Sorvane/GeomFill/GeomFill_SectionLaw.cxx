/*
 * Gives the base answers for the queries a derived law may leave out: derivatives, barycentre and
 * minimal weights raise Standard_NotImplemented, the two exact-section queries raise
 * Standard_DomainError, and the surface query answers a null handle.
 */
#include <GeomFill_SectionLaw.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_NotImplemented.hxx>

IMPLEMENT_STANDARD_RTTI(GeomFill_SectionLaw, MMgt_TShared)

Standard_Boolean GeomFill_SectionLaw::D1(const Standard_Real, TColgp_Array1OfPnt&, TColgp_Array1OfVec&,
                                         TColStd_Array1OfReal&, TColStd_Array1OfReal&)
{
  throw Standard_NotImplemented("GeomFill_SectionLaw::D1");
}

Standard_Boolean GeomFill_SectionLaw::D2(const Standard_Real, TColgp_Array1OfPnt&, TColgp_Array1OfVec&,
                                         TColgp_Array1OfVec&, TColStd_Array1OfReal&, TColStd_Array1OfReal&,
                                         TColStd_Array1OfReal&)
{
  throw Standard_NotImplemented("GeomFill_SectionLaw::D2");
}

Handle(Geom_BSplineSurface) GeomFill_SectionLaw::BSplineSurface() const
{
  // Unlike the other defaults this one does not raise, so a caller has to test the handle before
  // using it.
  return Handle(Geom_BSplineSurface)();
}

gp_Pnt GeomFill_SectionLaw::BarycentreOfSurf() const
{
  throw Standard_NotImplemented("GeomFill_SectionLaw::BarycentreOfSurf");
}

void GeomFill_SectionLaw::GetMinimalWeight(TColStd_Array1OfReal&) const
{
  throw Standard_NotImplemented("GeomFill_SectionLaw::GetMinimalWeight");
}

Handle(Geom_Curve) GeomFill_SectionLaw::ConstantSection() const
{
  // Agrees with the default IsConstant, which answers false; a law that answers true has to
  // override both.
  throw Standard_DomainError("GeomFill_SectionLaw::ConstantSection");
}

Handle(Geom_Curve) GeomFill_SectionLaw::CirclSection(const Standard_Real) const
{
  throw Standard_DomainError("GeomFill_SectionLaw::CirclSection");
}
