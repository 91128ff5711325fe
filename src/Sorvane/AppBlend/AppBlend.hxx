// The two process-wide settings of the blending approximation.  Both are
// false when the library is loaded and keep the last value set.  They are
// not guarded: changing them while an approximation runs in another thread
// is not supported.
#ifndef AppBlend_HeaderFile
#define AppBlend_HeaderFile

#include <Standard_Macro.hxx>
#include <Standard_TypeDef.hxx>

//! The spline-approximation context flag.
Standard_EXPORT void             AppBlend_SetContextSplineApprox(const Standard_Boolean theValue);
Standard_EXPORT Standard_Boolean AppBlend_GetContextSplineApprox();

//! The approximation-without-tangents context flag: when set, the surface
//! approximators take their sections without tangents.
Standard_EXPORT void             AppBlend_SetContextApproxWithNoTgt(const Standard_Boolean theValue);
Standard_EXPORT Standard_Boolean AppBlend_GetContextApproxWithNoTgt();

#endif
