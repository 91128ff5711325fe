// The constraint imposed at one point of an approximation.
#ifndef AppParCurves_Constraint_HeaderFile
#define AppParCurves_Constraint_HeaderFile

enum AppParCurves_Constraint
{
  AppParCurves_ConstraintNone,      // nothing imposed
  AppParCurves_ConstraintPass,      // the curves pass through the point
  AppParCurves_ConstraintTangency,  // through the point with the given tangents
  AppParCurves_ConstraintCurvature  // with the given tangents and curvatures
};

#endif
