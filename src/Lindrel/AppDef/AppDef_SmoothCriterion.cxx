/*
 * Supplies the run-time type information that the abstract class AppDef_SmoothCriterion declares.
 */
#include <AppDef_SmoothCriterion.hxx>

IMPLEMENT_STANDARD_RTTI(AppDef_SmoothCriterion, MMgt_TShared)
