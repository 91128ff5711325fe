/*
 * Fallback bodies for the operations that a concrete sweep function may leave out. Each one raises
 * Standard_NotImplemented with the operation's name as its message, so a forgotten override stops
 * at its first call instead of handing back unset poles or tolerances.
 */
#include <Approx_SweepFunction.hxx>

#include <Standard_NotImplemented.hxx>

IMPLEMENT_STANDARD_RTTI(Approx_SweepFunction, MMgt_TShared)

Standard_Boolean Approx_SweepFunction::D1(const Standard_Real, const Standard_Real, const Standard_Real,
                                          TColgp_Array1OfPnt&, TColgp_Array1OfVec&, TColgp_Array1OfPnt2d&,
                                          TColgp_Array1OfVec2d&, TColStd_Array1OfReal&, TColStd_Array1OfReal&)
{
  Standard_NotImplemented::Raise("Approx_SweepFunction::D1");
  // Not reached, because Raise throws; it only gives the function a return value. A caller sees
  // the exception, not the false that stands for invalid values at Param.
  return Standard_False;
}

Standard_Boolean Approx_SweepFunction::D2(const Standard_Real, const Standard_Real, const Standard_Real,
                                          TColgp_Array1OfPnt&, TColgp_Array1OfVec&, TColgp_Array1OfVec&,
                                          TColgp_Array1OfPnt2d&, TColgp_Array1OfVec2d&, TColgp_Array1OfVec2d&,
                                          TColStd_Array1OfReal&, TColStd_Array1OfReal&, TColStd_Array1OfReal&)
{
  Standard_NotImplemented::Raise("Approx_SweepFunction::D2");
  return Standard_False;
}

void Approx_SweepFunction::Resolution(const Standard_Integer, const Standard_Real, Standard_Real&,
                                      Standard_Real&) const
{
  // The two tolerance references are left unwritten when this throws.
  Standard_NotImplemented::Raise("Approx_SweepFunction::Resolution");
}

gp_Pnt Approx_SweepFunction::BarycentreOfSurf() const
{
  Standard_NotImplemented::Raise("Approx_SweepFunction::BarycentreOfSurf");
  return gp_Pnt();
}

Standard_Real Approx_SweepFunction::MaximalSection() const
{
  Standard_NotImplemented::Raise("Approx_SweepFunction::MaximalSection()");
  return 0.0;
}

void Approx_SweepFunction::GetMinimalWeight(TColStd_Array1OfReal&) const
{
  // The weights array keeps its previous content.
  Standard_NotImplemented::Raise("Approx_SweepFunction::GetMinimalWeight");
}
