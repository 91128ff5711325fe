#include <GeomFill_TrihedronWithGuide.hxx>

IMPLEMENT_STANDARD_RTTI(GeomFill_TrihedronWithGuide, GeomFill_TrihedronLaw)

Handle(Adaptor3d_HCurve) GeomFill_TrihedronWithGuide::Guide() const
{
  return myGuide;
}
