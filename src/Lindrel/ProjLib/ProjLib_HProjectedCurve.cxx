/*
 * Wraps its own copy of a projected curve as a 2D adaptor; references from Curve2d follow a later
 * Set.
 */
#include <ProjLib_HProjectedCurve.hxx>

IMPLEMENT_STANDARD_RTTI(ProjLib_HProjectedCurve, Adaptor2d_HCurve2d)

ProjLib_HProjectedCurve::ProjLib_HProjectedCurve() {}

ProjLib_HProjectedCurve::ProjLib_HProjectedCurve(const ProjLib_ProjectedCurve& C) : myCurve(C) {}

void ProjLib_HProjectedCurve::Set(const ProjLib_ProjectedCurve& C)
{
  myCurve = C;
}

const Adaptor2d_Curve2d& ProjLib_HProjectedCurve::Curve2d() const
{
  return myCurve;
}
