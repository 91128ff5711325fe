#include <Geom_ElementarySurface.hxx>

IMPLEMENT_STANDARD_RTTI(Geom_ElementarySurface, Geom_Surface)

void Geom_ElementarySurface::SetAxis(const gp_Ax1& theA1)
{
  myPos.SetAxis(theA1);
}

void Geom_ElementarySurface::UReverse()
{
  myPos.YReverse();
}

Standard_Real Geom_ElementarySurface::UReversedParameter(const Standard_Real U) const
{
  return 2.0 * M_PI - U;
}

void Geom_ElementarySurface::VReverse()
{
  myPos.ZReverse();
}

Standard_Real Geom_ElementarySurface::VReversedParameter(const Standard_Real V) const
{
  return -V;
}

GeomAbs_Shape Geom_ElementarySurface::Continuity() const
{
  return GeomAbs_CN;
}

Standard_Boolean Geom_ElementarySurface::IsCNu(const Standard_Integer) const
{
  return Standard_True;
}

Standard_Boolean Geom_ElementarySurface::IsCNv(const Standard_Integer) const
{
  return Standard_True;
}
