// Approximation of a function of two parameters over [U first, U last] x
// [V first, V last] by polynomial patches on an adaptive grid, handed back as
// one B-spline surface.
//
// Everything happens in the constructor: the grid starts as one patch; the
// iso-curves and then the patches are approximated within the tolerances
// (interior ones, and for each 3D sub-space four frontier ones in the order
// V first, V last, U first, U last) and the continuity orders, and the grid
// is cut where the cutting objects allow and the patch budget leaves room.
// A patch or iso-curve that may not be cut is accepted when it has a result.
//
// Only one 3D sub-space (and no 1D or 2D one) is supported; any other
// configuration, a continuity other than C0, C1 or C2, or a failure of the
// discretisation or approximation raises Standard_ConstructionError
// "AdvApp2Var_ApproxAFunc2Var : ..." before (or instead of) a result.  The
// maximum degrees are raised to 2 order + 1 when they are smaller.
//
// The patch budget: a cut is allowed when the grid after it has at most the
// maximum number of patches; with a criterion of regular repartition, a
// regrid to (n + 1) x (n + 1) patches happens as soon as n x n + n patches
// fit, so the grid may overshoot the budget by at most n + 1 patches.
//
// HasResult: the grid was approximated to the end.  IsDone: besides, the
// result meets every tolerance and its conversion succeeded.  The
// evaluator, the criterion and the cutting objects are used during the
// construction only.
#ifndef AdvApp2Var_ApproxAFunc2Var_HeaderFile
#define AdvApp2Var_ApproxAFunc2Var_HeaderFile

#include <AdvApp2Var_Context.hxx>
#include <AdvApp2Var_Framework.hxx>
#include <AdvApp2Var_Network.hxx>
#include <GeomAbs_IsoType.hxx>
#include <GeomAbs_Shape.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_OStream.hxx>
#include <TColGeom_HArray1OfSurface.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>

class AdvApp2Var_Criterion;
class AdvApp2Var_EvaluatorFunc2Var;
class AdvApprox_Cutting;

class AdvApp2Var_ApproxAFunc2Var
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT AdvApp2Var_ApproxAFunc2Var(
    const Standard_Integer Num1DSS, const Standard_Integer Num2DSS, const Standard_Integer Num3DSS,
    const Handle(TColStd_HArray1OfReal)& OneDTol, const Handle(TColStd_HArray1OfReal)& TwoDTol,
    const Handle(TColStd_HArray1OfReal)& ThreeDTol, const Handle(TColStd_HArray2OfReal)& OneDTolFr,
    const Handle(TColStd_HArray2OfReal)& TwoDTolFr, const Handle(TColStd_HArray2OfReal)& ThreeDTolFr,
    const Standard_Real FirstInU, const Standard_Real LastInU, const Standard_Real FirstInV,
    const Standard_Real LastInV, const GeomAbs_IsoType FavorIso, const GeomAbs_Shape ContInU,
    const GeomAbs_Shape ContInV, const Standard_Integer PrecisCode, const Standard_Integer MaxDegInU,
    const Standard_Integer MaxDegInV, const Standard_Integer MaxPatch, const AdvApp2Var_EvaluatorFunc2Var& Func,
    AdvApprox_Cutting& UChoice, AdvApprox_Cutting& VChoice);

  Standard_EXPORT AdvApp2Var_ApproxAFunc2Var(
    const Standard_Integer Num1DSS, const Standard_Integer Num2DSS, const Standard_Integer Num3DSS,
    const Handle(TColStd_HArray1OfReal)& OneDTol, const Handle(TColStd_HArray1OfReal)& TwoDTol,
    const Handle(TColStd_HArray1OfReal)& ThreeDTol, const Handle(TColStd_HArray2OfReal)& OneDTolFr,
    const Handle(TColStd_HArray2OfReal)& TwoDTolFr, const Handle(TColStd_HArray2OfReal)& ThreeDTolFr,
    const Standard_Real FirstInU, const Standard_Real LastInU, const Standard_Real FirstInV,
    const Standard_Real LastInV, const GeomAbs_IsoType FavorIso, const GeomAbs_Shape ContInU,
    const GeomAbs_Shape ContInV, const Standard_Integer PrecisCode, const Standard_Integer MaxDegInU,
    const Standard_Integer MaxDegInV, const Standard_Integer MaxPatch, const AdvApp2Var_EvaluatorFunc2Var& Func,
    const AdvApp2Var_Criterion& Crit, AdvApprox_Cutting& UChoice, AdvApprox_Cutting& VChoice);

  Standard_Boolean IsDone() const { return myDone; }
  Standard_Boolean HasResult() const { return myHasResult; }

  //! The surface of the 3D sub-space Index; null when its conversion failed.
  Standard_EXPORT Handle(Geom_BSplineSurface) Surface(const Standard_Integer Index) const;

  Standard_Integer UDegree() const { return myDegreeInU; }
  Standard_Integer VDegree() const { return myDegreeInV; }

  //! Errors per sub-space of one dimension (1, 2 or 3; only 3 is computed,
  //! null handles for 1 and 2); Standard_OutOfRange for another dimension.
  Standard_EXPORT Handle(TColStd_HArray1OfReal) MaxError(const Standard_Integer Dimension) const;
  Standard_EXPORT Handle(TColStd_HArray1OfReal) AverageError(const Standard_Integer Dimension) const;
  Standard_EXPORT Handle(TColStd_HArray1OfReal) UFrontError(const Standard_Integer Dimension) const;
  Standard_EXPORT Handle(TColStd_HArray1OfReal) VFrontError(const Standard_Integer Dimension) const;

  //! Errors of the one 3D sub-space: Standard_OutOfRange unless Dimension is
  //! 3 and SSPIndex 1.
  Standard_EXPORT Standard_Real MaxError(const Standard_Integer Dimension, const Standard_Integer SSPIndex) const;
  Standard_EXPORT Standard_Real AverageError(const Standard_Integer Dimension, const Standard_Integer SSPIndex) const;
  Standard_EXPORT Standard_Real UFrontError(const Standard_Integer Dimension, const Standard_Integer SSPIndex) const;
  Standard_EXPORT Standard_Real VFrontError(const Standard_Integer Dimension, const Standard_Integer SSPIndex) const;
  Standard_EXPORT Standard_Real CritError(const Standard_Integer Dimension, const Standard_Integer SSPIndex) const;

  Standard_EXPORT void Dump(Standard_OStream& o) const;

  //! The cut permission given to a patch approximation on a grid of NU x NV
  //! patches with a budget of MaxPatch, from the answers of the two cutting
  //! objects: 0 no cut, 1 U only, 2 V only, 3 U or V (U by default), 4 U or V
  //! (V by default), 5 also both at once.  A cut in U adds NV patches, a cut
  //! in V adds NU; a direction whose cutting object said no is never allowed.
  Standard_EXPORT static Standard_Integer CutPermission(const Standard_Integer NU, const Standard_Integer NV,
                                                        const Standard_Integer MaxPatch, const Standard_Boolean CutU,
                                                        const Standard_Boolean CutV);

private:
  void build(const Standard_Integer Num1DSS, const Standard_Integer Num2DSS, const Standard_Integer Num3DSS,
             const Handle(TColStd_HArray1OfReal)& OneDTol, const Handle(TColStd_HArray1OfReal)& TwoDTol,
             const Handle(TColStd_HArray1OfReal)& ThreeDTol, const Handle(TColStd_HArray2OfReal)& OneDTolFr,
             const Handle(TColStd_HArray2OfReal)& TwoDTolFr, const Handle(TColStd_HArray2OfReal)& ThreeDTolFr,
             const Standard_Real FirstInU, const Standard_Real LastInU, const Standard_Real FirstInV,
             const Standard_Real LastInV, const GeomAbs_IsoType FavorIso, const GeomAbs_Shape ContInU,
             const GeomAbs_Shape ContInV, const Standard_Integer PrecisCode, const Standard_Integer MaxDegInU,
             const Standard_Integer MaxDegInV, const Standard_Integer MaxPatch,
             const AdvApp2Var_EvaluatorFunc2Var& Func, const AdvApp2Var_Criterion* Crit, AdvApprox_Cutting& UChoice,
             AdvApprox_Cutting& VChoice);
  void             Init();
  void             InitGrid(const Standard_Integer NbInt);
  Standard_Integer cutPermission(AdvApprox_Cutting& UChoice, AdvApprox_Cutting& VChoice,
                                 const AdvApp2Var_Patch& thePatch, Standard_Real& theUCut,
                                 Standard_Real& theVCut) const;
  void             applyCut(const Standard_Integer theDecision, const AdvApp2Var_Patch& thePatch,
                            const Standard_Real theUCut, const Standard_Real theVCut);
  void             Perform(AdvApprox_Cutting& UChoice, AdvApprox_Cutting& VChoice,
                           const AdvApp2Var_EvaluatorFunc2Var& Func, const AdvApp2Var_Criterion* Crit);
  void             ComputePatches(AdvApprox_Cutting& UChoice, AdvApprox_Cutting& VChoice,
                                  const AdvApp2Var_EvaluatorFunc2Var& Func, const AdvApp2Var_Criterion* Crit);
  void             ComputeConstraints(AdvApprox_Cutting& UChoice, AdvApprox_Cutting& VChoice,
                                      const AdvApp2Var_EvaluatorFunc2Var& Func, const AdvApp2Var_Criterion* Crit);
  void             Compute3DErrors();
  void             ComputeCritError();
  void             ConvertBS();

  Standard_Integer              myNumSubSpaces[3];
  Handle(TColStd_HArray1OfReal) my1DTolerances;
  Handle(TColStd_HArray1OfReal) my2DTolerances;
  Handle(TColStd_HArray1OfReal) my3DTolerances;
  Handle(TColStd_HArray2OfReal) my1DTolOnFront;
  Handle(TColStd_HArray2OfReal) my2DTolOnFront;
  Handle(TColStd_HArray2OfReal) my3DTolOnFront;
  Standard_Real                 myFirstParInU;
  Standard_Real                 myLastParInU;
  Standard_Real                 myFirstParInV;
  Standard_Real                 myLastParInV;
  GeomAbs_IsoType               myFavoriteIso;
  GeomAbs_Shape                 myContInU;
  GeomAbs_Shape                 myContInV;
  Standard_Integer              myPrecisionCode;
  Standard_Integer              myMaxDegInU;
  Standard_Integer              myMaxDegInV;
  Standard_Integer              myMaxPatches;
  AdvApp2Var_Context            myConditions;
  AdvApp2Var_Network            myResult;
  AdvApp2Var_Framework          myConstraints;
  Standard_Boolean              myDone;
  Standard_Boolean              myHasResult;
  Handle(TColGeom_HArray1OfSurface) mySurfaces;
  Standard_Integer              myDegreeInU;
  Standard_Integer              myDegreeInV;
  Handle(TColStd_HArray1OfReal) my1DMaxError;
  Handle(TColStd_HArray1OfReal) my1DAverageError;
  Handle(TColStd_HArray1OfReal) my1DUFrontError;
  Handle(TColStd_HArray1OfReal) my1DVFrontError;
  Handle(TColStd_HArray1OfReal) my2DMaxError;
  Handle(TColStd_HArray1OfReal) my2DAverageError;
  Handle(TColStd_HArray1OfReal) my2DUFrontError;
  Handle(TColStd_HArray1OfReal) my2DVFrontError;
  Handle(TColStd_HArray1OfReal) my3DMaxError;
  Handle(TColStd_HArray1OfReal) my3DAverageError;
  Handle(TColStd_HArray1OfReal) my3DUFrontError;
  Handle(TColStd_HArray1OfReal) my3DVFrontError;
  Standard_Real                 myCriterionError;
};

#endif
