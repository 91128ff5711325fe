// How a curve crosses a surface at an intersection point, judged against
// the surface normal D1U x D1V.  The type is int underneath, so that a kind
// beyond these (which the dump writes as XXXXX) is still a value.
#ifndef IntCurveSurface_TransitionOnCurve_HeaderFile
#define IntCurveSurface_TransitionOnCurve_HeaderFile

enum IntCurveSurface_TransitionOnCurve : int
{
  IntCurveSurface_Tangent, // tangent orthogonal to the normal, or a null normal
  IntCurveSurface_In,      // the curve goes against the normal
  IntCurveSurface_Out      // the curve goes along the normal
};

#endif
