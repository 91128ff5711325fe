// Variational smoothing of multi-points FirstPoint..LastPoint of a
// multi-line into one B-spline multi-curve: the curve minimises a weighted
// sum of its squared distances to the points and of its tension, flexion
// and jerk, while passing through the points named by the constraint
// couples (with their tangents, and curvatures, for the kinds that ask for
// them).  The work is done on a piecewise polynomial curve solved by finite
// elements, with re-parameterisation of the points, cutting of elements up
// to MaxSegment and, on request, a min-max adjustment so that the tolerance
// bounds the largest distance.
//
// The constraint couples are taken in the order of their point indices
// (couples of kind 0 ignored, several couples on one point count as the
// highest kind); a couple outside FirstPoint..LastPoint, a tangency or
// curvature couple on a point without those vectors, a null tangent or a
// curvature vector not normal to its tangent raise Standard_ConstructionError.
// The maximal degree is at most 14.
#ifndef AppDef_Variational_HeaderFile
#define AppDef_Variational_HeaderFile

#include <AppDef_MultiLine.hxx>
#include <AppDef_SmoothCriterion.hxx>
#include <AppParCurves_Constraint.hxx>
#include <AppParCurves_HArray1OfConstraintCouple.hxx>
#include <AppParCurves_MultiBSpCurve.hxx>
#include <FEmTool_Curve.hxx>
#include <GeomAbs_Shape.hxx>
#include <PLib_Base.hxx>
#include <Standard_OStream.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

class FEmTool_Assembly;

class AppDef_Variational
{
public:
  DEFINE_STANDARD_ALLOC

  // Standard_DomainError for a maximal degree or segment count below 1;
  // Standard_ConstructionError for a continuity other than C0, C1, C2 or
  // LastPoint < FirstPoint; then what the constraint analysis raises.
  Standard_EXPORT AppDef_Variational(const AppDef_MultiLine& theSSP, const Standard_Integer theFirstPoint,
                                     const Standard_Integer                             theLastPoint,
                                     const Handle(AppParCurves_HArray1OfConstraintCouple)& theConstraints,
                                     const Standard_Integer theMaxDegree = 14, const Standard_Integer theMaxSegment = 100,
                                     const GeomAbs_Shape    theContinuity = GeomAbs_C2,
                                     const Standard_Boolean theWithMinMax = Standard_False,
                                     const Standard_Boolean theWithCutting = Standard_True,
                                     const Standard_Real    theTolerance = 1.0,
                                     const Standard_Integer theNbIterations = 2);

  // Runs the smoothing; StdFail_NotDone when the problem is not created.
  Standard_EXPORT void Approximate();

  Standard_Boolean IsCreated() const noexcept { return myIsCreated; }
  Standard_Boolean IsDone() const noexcept { return myIsDone; }
  Standard_Boolean IsOverConstrained() const noexcept { return myIsOverConstrained; }

  // The results of the last successful run; StdFail_NotDone before one.
  Standard_EXPORT AppParCurves_MultiBSpCurve           Value() const;
  Standard_EXPORT Standard_Real                        MaxError() const;
  Standard_EXPORT Standard_Integer                     MaxErrorIndex() const;
  Standard_EXPORT Standard_Real                        QuadraticError() const;
  Standard_EXPORT Standard_Real                        AverageError() const;
  Standard_EXPORT const Handle(TColStd_HArray1OfReal)& Parameters() const;
  Standard_EXPORT const Handle(TColStd_HArray1OfReal)& Knots() const;
  // The square roots of the tension, flexion and jerk of the result.
  Standard_EXPORT void Criterium(Standard_Real& theVFirstOrder, Standard_Real& theVSecondOrder,
                                 Standard_Real& theVThirdOrder) const;
  // theMat(k, c): distance of point k (3D curves first) of multi-point
  // FirstPoint + c - LowerCol() to curve k of the result.
  Standard_EXPORT void Distance(math_Matrix& theMat) const;

  Standard_EXPORT void CriteriumWeight(Standard_Real& thePercent1, Standard_Real& thePercent2,
                                       Standard_Real& thePercent3) const;
  Standard_Integer MaxDegree() const noexcept { return myMaxDegree; }
  Standard_Integer MaxSegment() const noexcept { return myMaxSegment; }
  GeomAbs_Shape    Continuity() const noexcept { return myContinuity; }
  Standard_Boolean WithMinMax() const noexcept { return myWithMinMax; }
  Standard_Boolean WithCutting() const noexcept { return myWithCutting; }
  Standard_Real    Tolerance() const noexcept { return myTolerance; }
  Standard_Integer NbIterations() const noexcept { return myNbIterations; }

  Standard_EXPORT void Dump(Standard_OStream& theO) const;

  // Replaces the constraints and analyses them again; false when they
  // over-constrain the problem.
  Standard_EXPORT Standard_Boolean SetConstraints(const Handle(AppParCurves_HArray1OfConstraintCouple)& theConstraints);
  // Values copied into the parameters (same length required).
  Standard_EXPORT void             SetParameters(const Handle(TColStd_HArray1OfReal)& theParam);
  Standard_EXPORT Standard_Boolean SetKnots(const Handle(TColStd_HArray1OfReal)& theKnots);
  // The setters answer false and change nothing when the problem would be
  // over-constrained; SetMaxDegree also refuses a degree above 14.
  Standard_EXPORT Standard_Boolean SetMaxDegree(const Standard_Integer theDegree);
  Standard_EXPORT Standard_Boolean SetMaxSegment(const Standard_Integer theNbSegment);
  // Standard_ConstructionError for a continuity other than C0, C1, C2.
  Standard_EXPORT Standard_Boolean SetContinuity(const GeomAbs_Shape theC);
  Standard_EXPORT void             SetWithMinMax(const Standard_Boolean theMinMax);
  Standard_EXPORT Standard_Boolean SetWithCutting(const Standard_Boolean theCutting);
  // Standard_DomainError for a negative weight; normalised to sum 1.
  Standard_EXPORT void SetCriteriumWeight(const Standard_Real thePercent1, const Standard_Real thePercent2,
                                          const Standard_Real thePercent3);
  // Standard_DomainError for a negative weight, then Standard_ConstructionError
  // for an order outside 1..3.
  Standard_EXPORT void SetCriteriumWeight(const Standard_Integer theOrder, const Standard_Real thePercent);
  Standard_EXPORT void SetTolerance(const Standard_Real theTol);
  Standard_EXPORT void SetNbIterations(const Standard_Integer theIter);

private:
  friend struct AppDef_VariationalTester;

  void Init();
  Standard_Boolean isFree(const Standard_Integer theDegree, const Standard_Integer theOrder,
                          const Standard_Integer theNbElements) const;
  Standard_Integer nbConstraints() const noexcept { return myNbPassPoints + myNbTangPoints + myNbCurvPoints; }
  // The constraint number (1..nc) of multi-point theIndex, 0 when none.
  Standard_Integer constraintOf(const Standard_Integer theIndex) const;

  // The runs and the solve: false when the system could not be solved.
  Standard_Boolean TheMotor(Handle(AppDef_SmoothCriterion)& theJ, const Standard_Real theWQuadratic,
                            const Standard_Real theWQuality, Handle(FEmTool_Curve)& theCurve,
                            TColStd_Array1OfReal& theEcarts);
  Standard_Boolean Adjusting(Handle(AppDef_SmoothCriterion)& theJ, Standard_Real& theWQuadratic,
                             Standard_Real& theWQuality, Handle(FEmTool_Curve)& theCurve,
                             TColStd_Array1OfReal& theEcarts);
  Standard_Boolean Optimization(Handle(AppDef_SmoothCriterion)& theJ, FEmTool_Assembly& theA,
                                const Standard_Boolean theToAssemble, const Standard_Real theEpsDeg,
                                Handle(FEmTool_Curve)& theCurve, const TColStd_Array1OfReal& theParameters) const;
  void AssemblingConstraints(const Handle(FEmTool_Curve)& theCurve, const TColStd_Array1OfReal& theParameters,
                             const Standard_Real theCBLONG, FEmTool_Assembly& theA) const;
  void Project(const Handle(FEmTool_Curve)& theC, const TColStd_Array1OfReal& theTi, TColStd_Array1OfReal& theProjTi,
               TColStd_Array1OfReal& theDistance, Standard_Integer& theNumPoints, Standard_Real& theMaxErr,
               Standard_Real& theQuaErr, Standard_Real& theAveErr, const Standard_Integer theNbIterations = 2) const;
  void ACR(Handle(FEmTool_Curve)& theCurve, TColStd_Array1OfReal& theTi, const Standard_Integer theDecima) const;
  void SplitCurve(const Handle(FEmTool_Curve)& theInCurve, const TColStd_Array1OfReal& theTi,
                  const Standard_Real theCurveTol, Handle(FEmTool_Curve)& theOutCurve, Standard_Boolean& theIsCut) const;

  void InitSmoothCriterion();
  void InitParameters(Standard_Real& theLength);
  void InitCriterionEstimations(const Standard_Real theLength, Standard_Real& theJ1, Standard_Real& theJ2,
                                Standard_Real& theJ3) const;
  void EstTangent(const Standard_Integer theIPnt, math_Vector& theVTang) const;
  void EstSecnd(const Standard_Integer theIPnt, const math_Vector& theVTang1, const math_Vector& theVTang2,
                const Standard_Real theLength, math_Vector& theVScnd) const;
  void InitCutting(const Handle(PLib_Base)& theBase, const Standard_Real theCurvTol,
                   Handle(FEmTool_Curve)& theCurve) const;
  Standard_Boolean InitTthetaF(const Standard_Integer theNDimen, const AppParCurves_Constraint theTypCon,
                               const Standard_Integer theBegin, const Standard_Integer theJndex);

  // The index of theX in the ascending table theP: the left end of the
  // interval that holds it, or its right end within theTol; theFlag -1 or 1
  // (and the first or last index) outside the table.
  static Standard_Integer FindParameterIndex(const Standard_Real theX, const TColStd_Array1OfReal& theP,
                                             const Standard_Real theTol, Standard_Integer& theFlag);
  // New knots for the elements of degree theDegree, one per element, until
  // theNewKnots is full: inside each element, at the mean of its middle and
  // the median parameter of its points.
  static void CollectNewKnots(const TColStd_Array1OfReal& theP, const Handle(FEmTool_Curve)& theCurve,
                              const Standard_Integer theDegree, Standard_Integer& theNbElm,
                              TColStd_Array1OfReal& theNewKnots);

  AppDef_MultiLine                               myMultiLine;
  Standard_Integer                               myNbP3d;
  Standard_Integer                               myNbP2d;
  Standard_Integer                               myDimension;
  Standard_Integer                               myFirstPoint;
  Standard_Integer                               myLastPoint;
  Standard_Integer                               myNbPoints;
  Handle(TColStd_HArray1OfReal)                  myTabPoints;
  Handle(AppParCurves_HArray1OfConstraintCouple) myConstraints;
  Standard_Integer                               myNbConstraints;
  Handle(TColStd_HArray1OfReal)                  myTabConstraints;
  Standard_Integer                               myNbPassPoints;
  Standard_Integer                               myNbTangPoints;
  Standard_Integer                               myNbCurvPoints;
  Handle(TColStd_HArray1OfInteger)               myConstraintKinds;
  Handle(TColStd_HArray1OfReal)                  myTheta;
  Handle(TColStd_HArray1OfReal)                  myFTheta;
  Standard_Integer                               myMaxDegree;
  Standard_Integer                               myMaxSegment;
  Standard_Integer                               myNbIterations;
  Standard_Real                                  myTolerance;
  GeomAbs_Shape                                  myContinuity;
  Standard_Integer                               myContinuityOrder;
  Standard_Boolean                               myWithMinMax;
  Standard_Boolean                               myWithCutting;
  Standard_Real                                  myCriteriumWeight[3];
  Standard_Real                                  myCriterium[4];
  Handle(AppDef_SmoothCriterion)                 mySmoothCriterion;
  Handle(TColStd_HArray1OfReal)                  myParameters;
  Handle(TColStd_HArray1OfReal)                  myKnots;
  AppParCurves_MultiBSpCurve                     myMBSpCurve;
  Standard_Real                                  myMaxError;
  Standard_Integer                               myMaxErrorIndex;
  Standard_Real                                  myAverageError;
  Standard_Boolean                               myIsCreated;
  Standard_Boolean                               myIsDone;
  Standard_Boolean                               myIsOverConstrained;
};

#endif
