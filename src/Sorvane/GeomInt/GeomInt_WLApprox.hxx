// Approximation of an index range of a walking line by one B-spline
// multi-curve holding, each on request, the 3D curve and the parameter
// curves on the first and on the second surface, in this order and
// numbered from 1 among the requested ones.
//
// The requested coordinates are first mapped affinely to about the unit
// interval (over all points of the line); the poles are mapped back after
// the fit and the reached tolerances are given in the caller's units.
// Ranges of six points or more are cut into chunks fitted by Bezier pieces
// that are joined into one B-spline; shorter ranges go to the B-spline
// driver.  With the two surfaces given, an evaluator supplies tangents and
// denser points: quadric/parametric when either surface is a plane,
// cylinder, cone or sphere (the first one that is), else
// parametric/parametric.
//
// Nothing is raised here; IsDone tells the outcome.  The constructor sets
// the drivers' own defaults (tolerances 1e-3, degrees 4 to 8, 5 iterations,
// tangency at the ends, chord length), so Perform may come first.
#ifndef GeomInt_WLApprox_HeaderFile
#define GeomInt_WLApprox_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <Approx_MCurvesToBSpCurve.hxx>
#include <Approx_ParametrizationType.hxx>
#include <GeomInt_TheComputeLineBezierOfWLApprox.hxx>
#include <GeomInt_TheComputeLineOfWLApprox.hxx>
#include <IntPatch_WLine.hxx>
#include <IntSurf_Quadric.hxx>

class ApproxInt_SvSurfaces;

class GeomInt_WLApprox
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomInt_WLApprox();

  // Tolerances are divided by 1.5 for the drivers; without tangency the
  // fits only pass through the end points.
  Standard_EXPORT void SetParameters(const Standard_Real Tol3d, const Standard_Real Tol2d,
                                     const Standard_Integer DegMin, const Standard_Integer DegMax,
                                     const Standard_Integer NbIterMax, const Standard_Boolean ApproxWithTangency = Standard_True,
                                     const Approx_ParametrizationType Parametrization = Approx_ChordLength);

  // The same, with the tolerances relative to the normalised line (true)
  // or in the caller's units (false), and the wanted largest number of
  // point intervals per Bezier chunk (below 1: no chunks).
  Standard_EXPORT void SetParameters(const Standard_Real Tol3d, const Standard_Real Tol2d,
                                     const Standard_Boolean RelativeTol, const Standard_Integer DegMin,
                                     const Standard_Integer DegMax, const Standard_Integer NbIterMax,
                                     const Standard_Integer NbPntMax, const Standard_Boolean ApproxWithTangency = Standard_True,
                                     const Approx_ParametrizationType Parametrization = Approx_ChordLength);

  Standard_EXPORT void Perform(const Handle(Adaptor3d_HSurface)& Surf1, const Handle(Adaptor3d_HSurface)& Surf2,
                               const Handle(IntPatch_WLine)& aLine, const Standard_Boolean ApproxXYZ,
                               const Standard_Boolean ApproxU1V1, const Standard_Boolean ApproxU2V2,
                               const Standard_Integer indicemin, const Standard_Integer indicemax);

  Standard_EXPORT void Perform(const Handle(IntPatch_WLine)& aLine, const Standard_Boolean ApproxXYZ,
                               const Standard_Boolean ApproxU1V1, const Standard_Boolean ApproxU2V2,
                               const Standard_Integer indicemin, const Standard_Integer indicemax);

  Standard_EXPORT Standard_Real TolReached3d() const;
  Standard_EXPORT Standard_Real TolReached2d() const;
  Standard_EXPORT Standard_Boolean IsDone() const;

  Standard_Integer NbMultiCurves() const noexcept { return 1; }

  Standard_EXPORT const AppParCurves_MultiBSpCurve& Value(const Standard_Integer Index) const;

private:
  // Steps shared by every form: chunk plan, normalisation, fits, mapping back.
  void perform(ApproxInt_SvSurfaces* theEval, const Handle(IntPatch_WLine)& theLine, const Standard_Boolean theXYZ,
               const Standard_Boolean theU1V1, const Standard_Boolean theU2V2, const Standard_Real theRatio1,
               const Standard_Real theRatio2, const Standard_Boolean theWithSurfaces,
               const Standard_Integer theFirst, const Standard_Integer theLast);

  void UpdateTolReached();

  GeomInt_TheComputeLineOfWLApprox       myComputeLine;
  GeomInt_TheComputeLineBezierOfWLApprox myComputeLineBezier;
  Approx_MCurvesToBSpCurve               myBezToBSpl;
  Standard_Boolean                       myUseBezier;
  Standard_Boolean                       myHasCurves;
  Standard_Real                          myTol3d;
  Standard_Real                          myTol2d;
  Standard_Boolean                       myRelativeTol;
  Standard_Integer                       myDegMin;
  Standard_Integer                       myDegMax;
  Standard_Integer                       myNbPntMax;
  Standard_Integer                       myNbIterMax;
  Standard_Real                          myMinFactorXYZ;
  Standard_Real                          myMinFactorUV;
  Standard_Real                          myTolReached3d;
  Standard_Real                          myTolReached2d;
};

#endif
