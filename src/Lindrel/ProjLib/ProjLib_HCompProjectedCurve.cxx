/*
 * Holds a projected curve by value and hands it out as a 2D adaptor; Set replaces the content seen
 * through references already returned.
 */
#include <ProjLib_HCompProjectedCurve.hxx>

IMPLEMENT_STANDARD_RTTI(ProjLib_HCompProjectedCurve, Adaptor2d_HCurve2d)

ProjLib_HCompProjectedCurve::ProjLib_HCompProjectedCurve() {}

ProjLib_HCompProjectedCurve::ProjLib_HCompProjectedCurve(const ProjLib_CompProjectedCurve& C) : myCurve(C) {}

void ProjLib_HCompProjectedCurve::Set(const ProjLib_CompProjectedCurve& C)
{
  myCurve = C;
}

const Adaptor2d_Curve2d& ProjLib_HCompProjectedCurve::Curve2d() const
{
  return myCurve;
}
