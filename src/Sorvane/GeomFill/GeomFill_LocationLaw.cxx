#include <GeomFill_LocationLaw.hxx>

#include <Standard_NotImplemented.hxx>

IMPLEMENT_STANDARD_RTTI(GeomFill_LocationLaw, MMgt_TShared)

Standard_Boolean GeomFill_LocationLaw::D1(const Standard_Real, gp_Mat&, gp_Vec&, gp_Mat&, gp_Vec&,
                                          TColgp_Array1OfPnt2d&, TColgp_Array1OfVec2d&)
{
  throw Standard_NotImplemented("GeomFill_LocationLaw::D1");
}

Standard_Boolean GeomFill_LocationLaw::D2(const Standard_Real, gp_Mat&, gp_Vec&, gp_Mat&, gp_Vec&, gp_Mat&, gp_Vec&,
                                          TColgp_Array1OfPnt2d&, TColgp_Array1OfVec2d&, TColgp_Array1OfVec2d&)
{
  throw Standard_NotImplemented("GeomFill_LocationLaw::D2");
}

Standard_Integer GeomFill_LocationLaw::Nb2dCurves() const
{
  Standard_Integer aNb = TraceNumber();
  if (HasFirstRestriction())
    ++aNb;
  if (HasLastRestriction())
    ++aNb;
  return aNb;
}

void GeomFill_LocationLaw::Resolution(const Standard_Integer, const Standard_Real, Standard_Real&,
                                      Standard_Real&) const
{
  throw Standard_NotImplemented("GeomFill_LocationLaw::Resolution");
}

void GeomFill_LocationLaw::Rotation(gp_Pnt&) const
{
  throw Standard_NotImplemented("GeomFill_SectionLaw::Rotation");
}
