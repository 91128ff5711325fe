// The constraint imposed at one point of an approximation.  The type is int
// underneath, so that a value naming none of these is still one a check can
// refuse.
#ifndef AppParCurves_Constraint_HeaderFile
#define AppParCurves_Constraint_HeaderFile

enum AppParCurves_Constraint : int
{
  AppParCurves_ConstraintNone,      // nothing imposed
  AppParCurves_ConstraintPass,      // the curves pass through the point
  AppParCurves_ConstraintTangency,  // through the point with the given tangents
  AppParCurves_ConstraintCurvature  // with the given tangents and curvatures
};

#endif
