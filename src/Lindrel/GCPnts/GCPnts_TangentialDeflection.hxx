// A polyline on a curve within two limits at once: the angular deflection
// (the turn allowed between successive chords) and the chordal deflection
// (the distance allowed between a chord and the curve), with at least a
// minimum number of points.  Steps are not made below a parametric
// tolerance and chords shorter than a minimum length are not judged.
// Lines (and two-pole Bezier and B-spline curves) are split evenly, circles
// by equal angular steps within both limits; other curves are walked with a
// step set from the curvature and grown or shrunk with the measured
// deflections, every accepted chord being stored.
//
// Parameters increase from the smaller bound to the larger one; the points
// of a plane curve lie in Z = 0.  A chordal limit not above
// Precision::Confusion() or an angular one not above Precision::Angular()
// raise Standard_ConstructionError "GCPnts_TangentialDeflection::Initialize
// - Zero Deflection", a parametric tolerance of 0 or less
// Standard_ConstructionError; so do, with "... - Non-finite data", infinite
// or NaN limits or tolerances, a NaN bound, and a curve whose poles,
// weights, knots or frame hold a NaN or an infinity (BndLib_FiniteData);
// and, with "... - Unresolved parametric tolerance", a walked curve (any
// but a line, a circle and a two-pole Bezier or B-spline curve) whose
// bounds are so large that neighbouring doubles lie further apart than the
// parametric tolerance.  The previous result then stays.  A circle that
// would need more points than an int counts (an angular or chordal limit
// far below the range) raises Standard_ConstructionError "... - Too many
// points" with an empty result.  The curve is read during Initialize only.
// Points may be added afterwards with AddPoint.
#ifndef GCPnts_TangentialDeflection_HeaderFile
#define GCPnts_TangentialDeflection_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <TColgp_SequenceOfPnt.hxx>

class Adaptor3d_Curve;
class Adaptor2d_Curve2d;

class GCPnts_TangentialDeflection
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GCPnts_TangentialDeflection();

  Standard_EXPORT GCPnts_TangentialDeflection(const Adaptor3d_Curve& C, const Standard_Real AngularLimit,
                                              const Standard_Real ChordalLimit,
                                              const Standard_Integer MinCount,
                                              const Standard_Real    ParamTolerance,
                                              const Standard_Real    ShortestChord);
  Standard_EXPORT GCPnts_TangentialDeflection(const Adaptor2d_Curve2d& C, const Standard_Real AngularLimit,
                                              const Standard_Real ChordalLimit,
                                              const Standard_Integer MinCount,
                                              const Standard_Real    ParamTolerance,
                                              const Standard_Real    ShortestChord);
  Standard_EXPORT GCPnts_TangentialDeflection(const Adaptor3d_Curve& C, const Standard_Real First,
                                              const Standard_Real Last,
                                              const Standard_Real AngularLimit,
                                              const Standard_Real ChordalLimit,
                                              const Standard_Integer MinCount,
                                              const Standard_Real    ParamTolerance,
                                              const Standard_Real    ShortestChord);
  Standard_EXPORT GCPnts_TangentialDeflection(const Adaptor2d_Curve2d& C, const Standard_Real First,
                                              const Standard_Real Last,
                                              const Standard_Real AngularLimit,
                                              const Standard_Real ChordalLimit,
                                              const Standard_Integer MinCount,
                                              const Standard_Real    ParamTolerance,
                                              const Standard_Real    ShortestChord);

  Standard_EXPORT void Initialize(const Adaptor3d_Curve& C, const Standard_Real AngularLimit,
                                  const Standard_Real ChordalLimit,
                                  const Standard_Integer MinCount, const Standard_Real ParamTolerance,
                                  const Standard_Real ShortestChord);
  Standard_EXPORT void Initialize(const Adaptor2d_Curve2d& C, const Standard_Real AngularLimit,
                                  const Standard_Real ChordalLimit,
                                  const Standard_Integer MinCount, const Standard_Real ParamTolerance,
                                  const Standard_Real ShortestChord);
  Standard_EXPORT void Initialize(const Adaptor3d_Curve& C, const Standard_Real First,
                                  const Standard_Real Last, const Standard_Real AngularLimit,
                                  const Standard_Real ChordalLimit,
                                  const Standard_Integer MinCount, const Standard_Real ParamTolerance,
                                  const Standard_Real ShortestChord);
  Standard_EXPORT void Initialize(const Adaptor2d_Curve2d& C, const Standard_Real First,
                                  const Standard_Real Last, const Standard_Real AngularLimit,
                                  const Standard_Real ChordalLimit,
                                  const Standard_Integer MinCount, const Standard_Real ParamTolerance,
                                  const Standard_Real ShortestChord);

  // Inserts a point in parameter order and answers its index; a parameter
  // within 1e-9 of an existing one is that point (replaced when asked).
  Standard_EXPORT Standard_Integer AddPoint(const gp_Pnt& Point, const Standard_Real U,
                                            const Standard_Boolean Replace);

  Standard_Integer NbPoints() const { return myParameters.Length(); }

  Standard_Real Parameter(const Standard_Integer I) const { return myParameters.Value(I); }

  gp_Pnt Value(const Standard_Integer I) const { return myPoints.Value(I); }

  // The angular step of a circle of that radius within both limits, and no
  // shorter than the minimum chord.
  Standard_EXPORT static Standard_Real ArcAngularStep(const Standard_Real Radius,
                                                      const Standard_Real ChordalLimit,
                                                      const Standard_Real AngularLimit,
                                                      const Standard_Real ShortestChord);

private:
  template <class TheCurve>
  void initialize(const TheCurve& C, const Standard_Real First, const Standard_Real Last,
                  const Standard_Real AngularLimit, const Standard_Real ChordalLimit,
                  const Standard_Integer MinCount, const Standard_Real ParamTolerance, const Standard_Real ShortestChord);
  template <class TheCurve>
  void PerformLinear(const TheCurve& C);
  template <class TheCurve>
  void PerformCircular(const TheCurve& C);
  template <class TheCurve>
  void PerformCurve(const TheCurve& C);
  template <class TheCurve>
  void EvaluateDu(const TheCurve& C, const Standard_Real U, gp_Pnt& P, Standard_Real& theStep,
                  Standard_Boolean& theNoStep) const;

  Standard_Real          myAngularLimit;
  Standard_Real          myChordalLimit;
  Standard_Real          myParamTolerance;
  Standard_Integer       myMinCount;
  Standard_Real          myShortestChord;
  Standard_Real          myLastParam;
  Standard_Real          myFirstParam;
  TColgp_SequenceOfPnt   myPoints;
  TColStd_SequenceOfReal myParameters;
};

#endif
