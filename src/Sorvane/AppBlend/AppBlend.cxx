/*
 * Keeps two file-local flags that other code reaches through the set and get functions.
 */
#include <AppBlend.hxx>

namespace
{
Standard_Boolean THE_CONTEXT_SPLINE_APPROX    = Standard_False;
// AppBlend_SectionApprox reads this while it encodes sections, so a change during a run affects
// the sections still to come.
Standard_Boolean THE_CONTEXT_APPROX_WITH_NO_TGT = Standard_False;
} // namespace

void AppBlend_SetContextSplineApprox(const Standard_Boolean theValue)
{
  THE_CONTEXT_SPLINE_APPROX = theValue;
}

Standard_Boolean AppBlend_GetContextSplineApprox()
{
  return THE_CONTEXT_SPLINE_APPROX;
}

void AppBlend_SetContextApproxWithNoTgt(const Standard_Boolean theValue)
{
  THE_CONTEXT_APPROX_WITH_NO_TGT = theValue;
}

Standard_Boolean AppBlend_GetContextApproxWithNoTgt()
{
  return THE_CONTEXT_APPROX_WITH_NO_TGT;
}
