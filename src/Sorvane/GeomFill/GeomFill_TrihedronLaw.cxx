#include <GeomFill_TrihedronLaw.hxx>

#include <Standard_NotImplemented.hxx>

IMPLEMENT_STANDARD_RTTI(GeomFill_TrihedronLaw, MMgt_TShared)

void GeomFill_TrihedronLaw::SetCurve(const Handle(Adaptor3d_HCurve)& C)
{
  myCurve   = C;
  myTrimmed = myCurve;
}

Standard_Boolean GeomFill_TrihedronLaw::D1(const Standard_Real, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&)
{
  throw Standard_NotImplemented(" GeomFill_TrihedronLaw::D2");
}

Standard_Boolean GeomFill_TrihedronLaw::D2(const Standard_Real, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&,
                                           gp_Vec&, gp_Vec&, gp_Vec&)
{
  throw Standard_NotImplemented(" GeomFill_TrihedronLaw::D2");
}

void GeomFill_TrihedronLaw::SetInterval(const Standard_Real First, const Standard_Real Last)
{
  myTrimmed = myCurve->Trim(First, Last, 0.0);
}

void GeomFill_TrihedronLaw::GetInterval(Standard_Real& First, Standard_Real& Last) const
{
  First = myTrimmed->FirstParameter();
  Last  = myTrimmed->LastParameter();
}
