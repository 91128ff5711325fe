// Approximation of a vector function of one parameter by one B-spline.
//
// The function (an AdvApprox_EvaluatorFunction) is made of Num1DSS
// sub-spaces of dimension 1, Num2DSS of dimension 2 and Num3DSS of
// dimension 3, in that order in its values.  Each sub-space has its own
// tolerance (the arrays hold one value per sub-space from their lower bound;
// a kind without sub-spaces may have a null handle).  The whole work is done
// by the constructor; the result is one knot vector, one degree and one set
// of multiplicities shared by every sub-space, with one pole array per
// sub-space.
//
// Method.  The range [First, Last] is cut into pieces.  On each piece the
// function is approximated by a polynomial of degree at most the working
// degree W = max(MaxDegree, 2n + 1) (at most 25) written in the
// Hermite-Jacobi basis of PLib, n being the continuity order (C0 and G1: 0,
// C1 and G2: 1, C2 and above: 2): the Hermite coefficients are the values
// and derivatives up to n of the function at the piece's ends, shared by
// adjacent pieces, and the others come from a projection by Gauss
// quadrature on W + 1 points.  The pieces therefore join with continuity n,
// which the knot multiplicities (degree - n inside) carry.  The error of a
// piece is sampled at 2 (W + 1) + 1 points (values and first derivatives,
// the ends included), unless the error at a Gauss point or at the sampled
// values already puts it out of tolerance; the degree of a piece within its
// tolerances is then lowered as long as it stays within them.  A piece
// outside its tolerances is cut where the cutting tool says (by default in
// its middle), the worst piece first, while the number of pieces stays
// within MaxSegments and the tool agrees.  The pieces are joined by Convert_CompPolynomialToPoles and
// the errors of the B-spline itself are measured at the same samples; a
// piece that the conversion took out of tolerance is cut as well when it
// may be.
//
// Errors.  MaxError(d, k) is an upper bound of the distance between the
// function and the result in sub-space k of dimension d.  Between two
// samples the error is read on its cubic Hermite interpolation, or, where
// the samples of the derivative show a break of it, bounded by its end
// values and slopes; the maximum is enlarged by 10 % and by a rounding
// allowance relative to the size of the values.  AverageError(d, k) is the
// mean distance over [First, Last].
//
// States.  HasResult() is true when a B-spline was built; IsDone() when, in
// addition, every sub-space is within its tolerance.  A result out of
// tolerance (the segment budget spent, or the tool refusing to cut) has
// HasResult() true and IsDone() false.  An evaluation that answers an error
// code other than 0, or values that are not finite, stops the work without
// result.  Without a result the pole, knot and multiplicity accessors raise
// StdFail_NotDone, NbPoles(), NbKnots() and Degree() answer 0 and the errors
// answer 0.
//
// The object is a value: a copy shares the result arrays with the original.
#ifndef AdvApprox_ApproxAFunction_HeaderFile
#define AdvApprox_ApproxAFunction_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_HArray2OfPnt.hxx>
#include <TColgp_HArray2OfPnt2d.hxx>

class AdvApprox_Cutting;
class AdvApprox_EvaluatorFunction;

class AdvApprox_ApproxAFunction
{
public:
  DEFINE_STANDARD_ALLOC

  // Cuts in the middle of the pieces.
  // Raises Standard_ConstructionError for a negative number of sub-spaces or
  // none at all, a missing, too short or negative tolerance, or
  // First >= Last.  MaxSegments below 1 counts as 1.
  Standard_EXPORT AdvApprox_ApproxAFunction(const Standard_Integer               theNum1DSS,
                                            const Standard_Integer               theNum2DSS,
                                            const Standard_Integer               theNum3DSS,
                                            const Handle(TColStd_HArray1OfReal)& theOneDTol,
                                            const Handle(TColStd_HArray1OfReal)& theTwoDTol,
                                            const Handle(TColStd_HArray1OfReal)& theThreeDTol,
                                            const Standard_Real                  theFirst,
                                            const Standard_Real                  theLast,
                                            const GeomAbs_Shape                  theContinuity,
                                            const Standard_Integer               theMaxDeg,
                                            const Standard_Integer               theMaxSeg,
                                            const AdvApprox_EvaluatorFunction&   theFunc);

  // Cuts where theCutTool says.
  Standard_EXPORT AdvApprox_ApproxAFunction(const Standard_Integer               theNum1DSS,
                                            const Standard_Integer               theNum2DSS,
                                            const Standard_Integer               theNum3DSS,
                                            const Handle(TColStd_HArray1OfReal)& theOneDTol,
                                            const Handle(TColStd_HArray1OfReal)& theTwoDTol,
                                            const Handle(TColStd_HArray1OfReal)& theThreeDTol,
                                            const Standard_Real                  theFirst,
                                            const Standard_Real                  theLast,
                                            const GeomAbs_Shape                  theContinuity,
                                            const Standard_Integer               theMaxDeg,
                                            const Standard_Integer               theMaxSeg,
                                            const AdvApprox_EvaluatorFunction&   theFunc,
                                            const AdvApprox_Cutting&             theCutTool);

  Standard_Boolean IsDone() const noexcept { return myDone; }
  Standard_Boolean HasResult() const noexcept { return myHasResult; }

  // The number of sub-spaces of dimension theDimension (1, 2 or 3; else
  // Standard_OutOfRange).
  Standard_EXPORT Standard_Integer NumSubSpaces(const Standard_Integer theDimension) const;

  Standard_Integer                 NbPoles() const noexcept { return myHasResult ? myNbPoles : 0; }
  Standard_EXPORT Standard_Integer NbKnots() const;
  Standard_Integer                 Degree() const noexcept { return myDegree; }

  // Indexed from 1, shared by every sub-space.
  Standard_EXPORT Handle(TColStd_HArray1OfReal)    Knots() const;
  Standard_EXPORT Handle(TColStd_HArray1OfInteger) Multiplicities() const;

  // Pole tables indexed (pole 1..NbPoles, sub-space 1..NumSubSpaces(d)); a
  // null handle for a kind without sub-spaces.
  Standard_EXPORT Handle(TColStd_HArray2OfReal) Poles1d() const;
  Standard_EXPORT Handle(TColgp_HArray2OfPnt)   Poles() const;

  // The poles of one sub-space, written from the array's lower bound; the
  // array must hold NbPoles() items (else Standard_DimensionMismatch).  An
  // index outside 1..NumSubSpaces(d) raises Standard_OutOfRange.
  Standard_EXPORT void Poles1d(const Standard_Integer theIndex, TColStd_Array1OfReal& thePoles) const;
  Standard_EXPORT void Poles2d(const Standard_Integer theIndex, TColgp_Array1OfPnt2d& thePoles) const;
  Standard_EXPORT void Poles(const Standard_Integer theIndex, TColgp_Array1OfPnt& thePoles) const;

  // Errors of sub-space theIndex of dimension theDimension (see above);
  // Standard_OutOfRange for a dimension outside 1..3 or an index outside
  // 1..NumSubSpaces(theDimension).
  Standard_EXPORT Standard_Real MaxError(const Standard_Integer theDimension, const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real AverageError(const Standard_Integer theDimension,
                                             const Standard_Integer theIndex) const;

private:
  void init(const AdvApprox_EvaluatorFunction& theFunc, const AdvApprox_Cutting& theCutTool);
  void checkIndex(const Standard_Integer theDimension, const Standard_Integer theIndex) const;
  void checkResult() const;

  Standard_Integer              myNumSubSpaces[3];
  Handle(TColStd_HArray1OfReal) my1DTolerances;
  Handle(TColStd_HArray1OfReal) my2DTolerances;
  Handle(TColStd_HArray1OfReal) my3DTolerances;
  Standard_Real                 myFirst;
  Standard_Real                 myLast;
  GeomAbs_Shape                 myContinuity;
  Standard_Integer              myMaxDegree;
  Standard_Integer              myMaxSegments;

  Standard_Boolean                 myDone;
  Standard_Boolean                 myHasResult;
  Standard_Integer                 myDegree;
  Standard_Integer                 myNbPoles;
  Handle(TColStd_HArray1OfReal)    myKnots;
  Handle(TColStd_HArray1OfInteger) myMults;
  Handle(TColStd_HArray2OfReal)    my1DPoles;
  Handle(TColgp_HArray2OfPnt2d)    my2DPoles;
  Handle(TColgp_HArray2OfPnt)      my3DPoles;
  Handle(TColStd_HArray1OfReal)    myMaxErrors[3];
  Handle(TColStd_HArray1OfReal)    myAverageErrors[3];
};

#endif
