// Builds a surface through curve and point constraints by deforming an
// initial surface with a thin plate.
//
// The initial surface is given, or fitted to the constraints as a trimmed
// average plane, replaced by the approximation of a first plate of positions
// when the curves do not project well onto it.  The constraints are
// projected onto the initial surface, the curves are sampled by arc length
// (leaving out the neighbourhoods where their 2D curves cross), positions
// and tangency or curvature contacts are loaded as differences from the
// initial surface, and the plate is solved.  Each solve is checked at the
// middles of the sample intervals; curves that miss their distance or angle
// criteria get more points and the plate is solved again, up to the number
// of iterations.  The result is the initial surface plus the plate's
// displacement, bounded to the parameter box of the constraints.
//
// Perform reorders the curve constraints into boundary order and writes
// into the constraints it shares with the caller (2D curves, parameter
// points, numbers of points).  Sense, Curves2d and Order translate between
// the caller's numbering and the boundary order.
//
// A builder, its constraints and its result belong to one thread at a time.
#ifndef GeomPlate_BuildPlateSurface_HeaderFile
#define GeomPlate_BuildPlateSurface_HeaderFile

#include <Extrema_ExtPS.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomPlate_CurveConstraint.hxx>
#include <GeomPlate_HArray1OfHCurveOnSurface.hxx>
#include <GeomPlate_HArray1OfSequenceOfReal.hxx>
#include <GeomPlate_HSequenceOfCurveConstraint.hxx>
#include <GeomPlate_HSequenceOfPointConstraint.hxx>
#include <GeomPlate_PointConstraint.hxx>
#include <GeomPlate_Surface.hxx>
#include <Plate_Plate.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColGeom2d_HArray1OfCurve.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_SequenceOfXY.hxx>
#include <TColgp_SequenceOfXYZ.hxx>

class GeomPlate_BuildPlateSurface
{
public:
  DEFINE_STANDARD_ALLOC

  //! One curve constraint per curve i, of order Tang(i) with NPoints(i)
  //! points and the tolerances 0.0001, 0.01 and 0.1; each array is read
  //! from its own lower bound.  Raises Standard_ConstructionError for
  //! NbIter < 1, an empty curve array, an empty order array, a total of 0
  //! points or Degree < 2, and Standard_DimensionMismatch when the arrays
  //! differ in length, before any constraint is made.  TolCurv is not used.
  Standard_EXPORT GeomPlate_BuildPlateSurface(const Handle(TColStd_HArray1OfInteger)&          NPoints,
                                              const Handle(GeomPlate_HArray1OfHCurveOnSurface)& TabCurve,
                                              const Handle(TColStd_HArray1OfInteger)&          Tang,
                                              const Standard_Integer Degree, const Standard_Integer NbIter = 3,
                                              const Standard_Real Tol2d = 0.00001,
                                              const Standard_Real Tol3d = 0.0001,
                                              const Standard_Real TolAng = 0.01,
                                              const Standard_Real TolCurv = 0.1,
                                              const Standard_Boolean Anisotropie = Standard_False);

  //! With a given initial surface.  NbPtsCur is the mean number of points
  //! per curve for the first sampling (0 keeps each curve's own number).
  //! Raises Standard_ConstructionError for NbIter < 1 or Degree < 2.
  Standard_EXPORT GeomPlate_BuildPlateSurface(const Handle(Geom_Surface)& Surf,
                                              const Standard_Integer Degree = 3,
                                              const Standard_Integer NbPtsCur = 10,
                                              const Standard_Integer NbIter = 3,
                                              const Standard_Real Tol2d = 0.00001,
                                              const Standard_Real Tol3d = 0.0001,
                                              const Standard_Real TolAng = 0.01,
                                              const Standard_Real TolCurv = 0.1,
                                              const Standard_Boolean Anisotropie = Standard_False);

  //! Without initial surface: Perform fits one.
  Standard_EXPORT GeomPlate_BuildPlateSurface(const Standard_Integer Degree = 3,
                                              const Standard_Integer NbPtsCur = 10,
                                              const Standard_Integer NbIter = 3,
                                              const Standard_Real Tol2d = 0.00001,
                                              const Standard_Real Tol3d = 0.0001,
                                              const Standard_Real TolAng = 0.01,
                                              const Standard_Real TolCurv = 0.1,
                                              const Standard_Boolean Anisotropie = Standard_False);

  //! Empties the builder for another set of constraints: no constraint, no
  //! result, and the initial surface the constructor or LoadInitSurface gave.
  Standard_EXPORT void Init();

  Standard_EXPORT void LoadInitSurface(const Handle(Geom_Surface)& Surf);

  Standard_EXPORT void Add(const Handle(GeomPlate_CurveConstraint)& Cont);
  Standard_EXPORT void Add(const Handle(GeomPlate_PointConstraint)& Cont);

  //! The number of curves, from the first, that form the closed boundary;
  //! 0 means all.  Perform checks it.
  void SetNbBounds(const Standard_Integer NbBounds) noexcept { nbBounds = NbBounds; }

  //! Builds the surface.  Raises Standard_ConstructionError when the number
  //! of bounds is negative or exceeds the number of curves, Standard_RangeError
  //! "GeomPlate : The number of constraints is null." without constraints,
  //! Standard_Failure "the initial surface is not a plane." when the fitted
  //! plane degenerates into a line and "GeomPlate : abort calcul of Plate."
  //! when a solve fails.
  Standard_EXPORT void Perform();

  //! The curve constraint at Order in the current (after Perform, boundary)
  //! order.
  Standard_EXPORT Handle(GeomPlate_CurveConstraint) CurveConstraint(const Standard_Integer Order) const;
  Standard_EXPORT Handle(GeomPlate_PointConstraint) PointConstraint(const Standard_Integer Order) const;

  //! The constraints as parameters on the initial surface: the points of
  //! order other than -1, then for each curve of order other than -1 its
  //! first sample and four points per sample interval.  The first argument
  //! is not used.  Raises StdFail_NotDone before the first sampling.
  Standard_EXPORT void Disc2dContour(const Standard_Integer nbp, TColgp_SequenceOfXY& Seq2d);
  //! The same constraints as 3D points (iordre 0) or as the cross products
  //! of the first derivatives of their surfaces (any other iordre).
  Standard_EXPORT void Disc3dContour(const Standard_Integer nbp, const Standard_Integer iordre,
                                     TColgp_SequenceOfXYZ& Seq3d);

  Standard_Boolean IsDone() const noexcept { return currentPlate.IsDone(); }

  const Handle(GeomPlate_Surface)& Surface() const noexcept { return resultSurface; }
  const Handle(Geom_Surface)&      SurfInit() const noexcept { return initialSurface; }

  //! Per curve in the caller's numbering, 1 when it runs against the
  //! boundary; null before Perform or without curves.
  Standard_EXPORT Handle(TColStd_HArray1OfInteger) Sense() const;
  //! Per curve in the caller's numbering, its 2D curve on SurfInit; null
  //! before Perform or without curves.
  Standard_EXPORT Handle(TColGeom2d_HArray1OfCurve) Curves2d() const;
  //! Per boundary position, the caller's index of the curve there; null
  //! before Perform or without curves.
  Standard_EXPORT Handle(TColStd_HArray1OfInteger) Order() const;

  //! The largest distance, angle and curvature gap of the last check; 0
  //! before it.
  Standard_Real G0Error() const noexcept { return maxG0Error; }
  Standard_Real G1Error() const noexcept { return maxG1Error; }
  Standard_Real G2Error() const noexcept { return maxG2Error; }

  //! The same for curve Index, measured afresh; 0 before the first solve.
  Standard_EXPORT Standard_Real G0Error(const Standard_Integer Index);
  Standard_EXPORT Standard_Real G1Error(const Standard_Integer Index);
  Standard_EXPORT Standard_Real G2Error(const Standard_Integer Index);

private:
  friend struct GeomPlate_BuildPlateSurfaceTester;

  void setUp(const Standard_Integer Degree, const Standard_Integer NbPtsCur, const Standard_Integer NbIter,
             const Standard_Real Tol2d, const Standard_Real Tol3d, const Standard_Real TolAng,
             const Standard_Boolean Anisotropie);

  // Initial surface, when none is given.
  Standard_EXPORT void             ComputeSurfInit();
  Standard_Real                    ComputeAnisotropie() const { return 1.0; }
  Standard_EXPORT Standard_Boolean IsOrderG1() const;

  // Wraps initialSurface in the owned adaptor, computes the resolutions and
  // initialises the projector on the whole surface.
  Standard_EXPORT void initProjector();
  // Solves currentPlate at plate order theOrder; raises Standard_Failure
  // "GeomPlate : abort calcul of Plate." when the solve fails.
  Standard_EXPORT void solve(const Standard_Integer theOrder);
  // Projects the curves (all, or those without 2D curve) and stores their
  // 2D curves; with theTest, stops at the first that fails and answers false.
  Standard_EXPORT Standard_Boolean projectCurves(const Standard_Boolean theAll, const Standard_Boolean theTest);
  // Projects the points (all, or those without parameters) and stores them.
  Standard_EXPORT void projectPoints(const Standard_Boolean theAll);

  // Projection and sampling of the constraints.
  Standard_EXPORT gp_Pnt2d                   ProjectPoint(const gp_Pnt& P);
  Standard_EXPORT Handle(Geom2d_Curve)       ProjectCurve(const Handle(Adaptor3d_HCurve)& Curv);
  Standard_EXPORT Handle(Adaptor2d_HCurve2d) ProjectedCurve(Handle(Adaptor3d_HCurve)& Curv);
  Standard_EXPORT void                       CalculNbPtsInit();
  Standard_EXPORT void Discretise(const Handle(GeomPlate_HArray1OfSequenceOfReal)& PntInter,
                                  const Handle(GeomPlate_HArray1OfSequenceOfReal)& PntG1G1);
  // The parameters on initialSurface of curve constraint theC at U: its
  // projected curve, else its 2D curve theC2d, else the projection of P.
  Standard_EXPORT gp_Pnt2d pointOnSurface(const Handle(GeomPlate_CurveConstraint)& theC,
                                          const Handle(Geom2d_Curve)& theC2d, const Standard_Real U,
                                          const gp_Pnt& P);

  // Loading of the constraints into currentPlate.
  Standard_EXPORT void Intersect(Handle(GeomPlate_HArray1OfSequenceOfReal)& PntInter,
                                 Handle(GeomPlate_HArray1OfSequenceOfReal)& PntG1G1);
  Standard_EXPORT void LoadCurve(const Standard_Integer NbBoucle, const Standard_Integer OrderMax = 2);
  Standard_EXPORT void LoadPoint(const Standard_Integer NbBoucle, const Standard_Integer OrderMax = 2);
  // The position theP3d at theP2d, as a difference from initialSurface.
  Standard_EXPORT void loadPosition(const gp_Pnt2d& theP2d, const gp_Pnt& theP3d);
  // The curvature contact at theP2d with a target of derivatives theV
  // (D1U, D1V, D2U, D2V, D2UV).
  Standard_EXPORT void loadCurvature(const gp_Pnt2d& theP2d, const gp_Vec theV[5]);

  // Verification and joining of the boundary curves.
  Standard_EXPORT void EcartContraintesMil(const Standard_Integer c, Handle(TColStd_HArray1OfReal)& d,
                                           Handle(TColStd_HArray1OfReal)& an, Handle(TColStd_HArray1OfReal)& courb);
  Standard_EXPORT Standard_Boolean VerifSurface(const Standard_Integer NbLoop);
  Standard_EXPORT void VerifPoints(Standard_Real& dist, Standard_Real& ang, Standard_Real& curv) const;
  Standard_EXPORT Standard_Boolean CourbeJointive(const Standard_Real tolerance);
  // The largest of one of the three measures (0 distance, 1 angle, 2
  // curvature) of curve Index.
  Standard_Real curveError(const Standard_Integer Index, const Standard_Integer theMeasure);

  Handle(GeomPlate_HSequenceOfCurveConstraint) curveConstraints;
  Handle(GeomPlate_HArray1OfSequenceOfReal)    sampleParameters;
  Handle(GeomPlate_HArray1OfSequenceOfReal)    loadedParameters;
  Handle(GeomPlate_HSequenceOfPointConstraint) pointConstraints;
  Handle(Geom_Surface)                         initialSurface;
  Handle(Geom_Surface)                         planarInitialSurface;
  Handle(GeomPlate_Surface)                    resultSurface;
  Plate_Plate                                  currentPlate;
  Plate_Plate                                  firstPlate;
  Standard_Boolean                             useAnisotropy = Standard_False;
  Handle(TColStd_HArray1OfInteger)             curveSenses;
  Standard_Integer                             degree = 3;
  Handle(TColStd_HArray1OfInteger)             curvePositions;
  Standard_Real                                maxG0Error     = 0.0;
  Standard_Real                                maxG1Error     = 0.0;
  Standard_Real                                maxG2Error     = 0.0;
  Standard_Integer                             pointsPerCurve = 10;
  Standard_Boolean                             initialSurfaceGiven = Standard_False;
  Standard_Integer                             nbIterations        = 3;
  Extrema_ExtPS                                projector;
  Standard_Real                                tolerance2d      = 0.00001;
  Standard_Real                                tolerance3d      = 0.0001;
  Standard_Real                                angularTolerance = 0.01;
  Standard_Real                                uResolution      = 0.0;
  Standard_Real                                vResolution      = 0.0;
  Standard_Integer                             nbBounds         = 0;
  Standard_Boolean                             initialSurfaceAccepted = Standard_True;
  Standard_Boolean                             freeConstraints        = Standard_False;
  // The surface the projector refers to; replaced only together with its
  // Initialize.
  Handle(GeomAdaptor_HSurface) projectorSurface;
  // The initial surface the caller gave (constructor or LoadInitSurface),
  // restored by Init.
  Handle(Geom_Surface) callerSurface;
  Standard_Boolean     callerSurfaceGiven = Standard_False;
};

#endif
