// The smoothing criterion of multi-points FirstPoint..LastPoint of a
// multi-line: for a curve C and one parameter t_p per multi-point,
//   WQuadratic * sum_p w_p |C(t_p) - P_p|^2
//     + WQuality * sum_i share_i * J_i(C) / E_i,
// J_1, J_2, J_3 the tension, flexion and jerk of C and E_i their current
// estimations.  The parameter table is read by position: its entry of
// index Lower() + k belongs to multi-point FirstPoint + k, and so does the
// point weight of index FirstPoint + k.
//
// The unknowns are the curve's element coefficients with the derivative
// rows relative to the curve parameter; the basis values of the points of
// one element are cached and reused until another element is asked for or
// new parameters are given.  The weights and estimations are to be set
// before QualityValues, Hessian and Gradient, the parameters before
// ErrorValues, Hessian and Gradient, and a curve before everything else
// (Standard_DomainError with the qualified operation name otherwise, for
// the operations that need the curve).
#ifndef AppDef_LinearCriteria_HeaderFile
#define AppDef_LinearCriteria_HeaderFile

#include <AppDef_MultiLine.hxx>
#include <AppDef_SmoothCriterion.hxx>
#include <FEmTool_ElementaryCriterion.hxx>
#include <TColStd_HArray2OfReal.hxx>

#include <vector>

DEFINE_STANDARD_HANDLE(AppDef_LinearCriteria, AppDef_SmoothCriterion)

class AppDef_LinearCriteria : public AppDef_SmoothCriterion
{
public:
  DEFINE_STANDARD_ALLOC

  // Point weights 1; no curve, no parameters.  Standard_RangeError
  // "TCollection_Array1::Create" when theLastPoint < theFirstPoint.
  Standard_EXPORT AppDef_LinearCriteria(const AppDef_MultiLine& theLine, const Standard_Integer theFirstPoint,
                                        const Standard_Integer theLastPoint);

  // Keeps the handle; forgets the cache.
  Standard_EXPORT void SetParameters(const Handle(TColStd_HArray1OfReal)& theParameters) override;

  // Makes the three energy criteria for the first curve, and again for a
  // curve of another working degree or constraint order.  Keeps the cache.
  Standard_EXPORT void SetCurve(const Handle(FEmTool_Curve)& theCurve) override;
  Standard_EXPORT void GetCurve(Handle(FEmTool_Curve)& theCurve) const override;

  Standard_EXPORT void SetEstimation(const Standard_Real theE1, const Standard_Real theE2,
                                     const Standard_Real theE3) override;
  Standard_EXPORT Standard_Real& EstLength() override;
  Standard_EXPORT void GetEstimation(Standard_Real& theE1, Standard_Real& theE2, Standard_Real& theE3) const override;

  // For each dimension and element the global numbers (from 1) of the
  // element's coefficients 0..W: the start coefficients are shared with the
  // previous element's end, then come the element's own interior and end
  // coefficients; dimension d follows the whole of dimension d - 1.
  Standard_EXPORT Handle(FEmTool_HAssemblyTable) AssemblyTable() const override;

  // The identity: the dimensions are independent.
  Standard_EXPORT Handle(TColStd_HArray2OfInteger) DependenceTable() const override;

  // The three energies of the curve, and an update of the estimations
  // (lowered towards a much smaller energy, not below the minima; raised
  // below a much larger one).  Returns 0 when no estimation moved, 1 for a
  // moderate move, 2 for a large one.
  Standard_EXPORT Standard_Integer QualityValues(const Standard_Real theJ1min, const Standard_Real theJ2min,
                                                 const Standard_Real theJ3min, Standard_Real& theJ1,
                                                 Standard_Real& theJ2, Standard_Real& theJ3) override;

  // The largest, the sum of the squares and the sum of the distances of
  // every point to the curve at its parameter.
  Standard_EXPORT void ErrorValues(Standard_Real& theMaxError, Standard_Real& theQuadraticError,
                                   Standard_Real& theAverageError) override;

  // The matrix of the element's equations, symmetric; only equal dimensions
  // are coupled.
  Standard_EXPORT void Hessian(const Standard_Integer theElement, const Standard_Integer theDimension1,
                               const Standard_Integer theDimension2, math_Matrix& theH) override;

  // The right-hand side of the element's equations in that dimension.
  Standard_EXPORT void Gradient(const Standard_Integer theElement, const Standard_Integer theDimension,
                                math_Vector& theG) override;

  // The global variables theX (global number 1 at theX.Lower()) into the
  // curve's elements, each at the working degree.
  Standard_EXPORT void InputVector(const math_Vector&                    theX,
                                   const Handle(FEmTool_HAssemblyTable)& theAssTable) override;

  // Negative weights or shares raise Standard_DomainError
  // "AppDef_LinearCriteria::SetWeight" before anything changes; the shares
  // are normalised to sum 1 (all three zero give equal shares).
  Standard_EXPORT void SetWeight(const Standard_Real theQuadraticWeight, const Standard_Real theQualityWeight,
                                 const Standard_Real thePercentJ1, const Standard_Real thePercentJ2,
                                 const Standard_Real thePercentJ3) override;
  Standard_EXPORT void GetWeight(Standard_Real& theQuadraticWeight, Standard_Real& theQualityWeight) const override;

  // Point weights, FirstPoint..LastPoint (same length required).
  Standard_EXPORT void SetWeight(const TColStd_Array1OfReal& theWeight) override;

  DEFINE_STANDARD_RTTI(AppDef_LinearCriteria)

private:
  void BuildCache(const Standard_Integer theElement);
  // The coordinates of multi-point theIndex, in the layout of the curve.
  void pointCoordinates(const Standard_Integer theIndex, Standard_Real* theX) const;
  void makeCriteria(const Standard_Integer theDimension);
  // h^r(k) for the coefficients of an element of half length theH.
  void scaleFactors(const Standard_Real theH);

  AppDef_MultiLine                    myLine;
  Handle(TColStd_HArray1OfReal)       myParameters;
  std::vector<Standard_Real>          myCache;
  Handle(FEmTool_ElementaryCriterion) myCriteria[3];
  Standard_Real                       myEstimation[3];
  Standard_Real                       myQuadraticWeight;
  Standard_Real                       myQualityWeight;
  Standard_Real                       myShares[3];
  TColStd_Array1OfReal                myPointWeights;
  Handle(FEmTool_Curve)               myCurve;
  Standard_Real                       myLength;
  Standard_Integer                    myCachedElement;
  Standard_Integer                    myFirstCachedPoint; // positions in the parameter table
  Standard_Integer                    myLastCachedPoint;
  Standard_Integer                    myFirstPoint;
  Standard_Integer                    myNbP3d;
  Standard_Integer                    myNbP2d;
  Standard_Integer                    myWorkDegree;
  Standard_Integer                    myOrder;
  std::vector<Standard_Real>          myScale;  // s_k of the current element
  std::vector<Standard_Real>          myPoint;  // coordinates of one multi-point
  std::vector<Standard_Real>          myValue;  // the curve at one parameter
};

#endif
