// What the curve and surface fitting fronts of the package share: the
// continuity order given to the least-squares driver, the run of the
// driver, and the set-up and run of the variational smoothing.
#ifndef GeomAPI_FitTools_HeaderFile
#define GeomAPI_FitTools_HeaderFile

#include <AppDef_BSplineCompute.hxx>
#include <AppDef_MultiLine.hxx>
#include <AppParCurves_MultiBSpCurve.hxx>
#include <GeomAbs_Shape.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColgp_Array1OfPnt.hxx>

class GeomAPI_FitTools
{
public:
  DEFINE_STANDARD_ALLOC

  // The driver's continuity order: C0 0, G1 and C1 1, G2 and C2 2, any
  // other shape 3.
  static Standard_Integer ContinuityOrder(const GeomAbs_Shape theC);

  // Whether the driver fits by plain least squares on fixed parameters,
  // and the variational smoothing skips its iterations: a tolerance of at
  // most 0.001.
  static Standard_Boolean IsFine(const Standard_Real theTol3d) { return theTol3d <= 1.0e-3; }

  // Whether every coordinate of the points is finite.
  static Standard_Boolean AreFinite(const TColgp_Array1OfPnt& thePoints);

  // Interpolation when the tolerance is not positive, else approximation.
  static void Run(AppDef_BSplineCompute& theDriver, const AppDef_MultiLine& theLine, const Standard_Real theTol3d);

  // The variational smoothing of the theNb multi-points of theLine, none
  // passed through exactly.  False, with theResult untouched, when the
  // problem cannot be set up, is over-constrained, fails (a
  // Standard_Failure of the smoothing is caught) or gives no result.  The
  // exceptions of the engine's constructor and setters pass through: a
  // continuity other than C0, C1, C2 raises Standard_ConstructionError, a
  // negative weight Standard_DomainError.
  static Standard_Boolean Smooth(const AppDef_MultiLine& theLine, const Standard_Integer theNb,
                                 const Standard_Real theWeight1, const Standard_Real theWeight2,
                                 const Standard_Real theWeight3, const Standard_Integer theMaxDegree,
                                 const GeomAbs_Shape theContinuity, const Standard_Real theTol3d,
                                 AppParCurves_MultiBSpCurve& theResult);
};

#endif
