// Approximation of a swept surface by one B-spline surface and its 2D curves.
//
// The U direction of the result is the section of the sweep function: its
// degree, knots and multiplicities are taken as they are.  The V direction is
// the path: the section poles (and weights) are approximated as functions of
// the path parameter by AdvApprox_ApproxAFunction, which chooses the V
// degree and knots.  The function's 2D curves are approximated together with
// the poles, each in a parameter plane scaled so that its two parameters are
// weighed alike, and scaled back afterwards.
//
// Rational sections are approximated in homogeneous form about the
// function's BarycentreOfSurf; the stored poles are the approximated
// homogeneous poles divided by their weights, plus that point.
//
// The evaluation keeps one entry of cache: a request for an order not above
// the cached one at the same parameter and interval is answered from the
// buffers without asking the function again.  Only successful evaluations
// are kept, so a failure is never answered later as a success.
//
// Every accessor but IsDone raises StdFail_NotDone before a successful
// Perform; the 2D accessors raise Standard_DomainError when the sweep has no
// 2D curve.
#ifndef Approx_SweepApproximation_HeaderFile
#define Approx_SweepApproximation_HeaderFile

#include <Approx_HArray1OfGTrsf2d.hxx>
#include <Approx_SweepFunction.hxx>
#include <GeomAbs_Shape.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_OStream.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <TColgp_HArray1OfVec.hxx>
#include <TColgp_HArray1OfVec2d.hxx>
#include <TColgp_HArray2OfPnt.hxx>
#include <TColgp_SequenceOfArray1OfPnt2d.hxx>
#include <gp_XYZ.hxx>

class AdvApprox_Cutting;
class AdvApprox_EvaluatorFunction;

class Approx_SweepApproximation
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Approx_SweepApproximation(const Handle(Approx_SweepFunction)& Func);

  // Approximates the sweep on [First, Last]: Tol3d on the surface, BoundTol
  // on its boundaries, Tol2dScale the largest tolerance of a 2D curve,
  // TolAngular the angular tolerance, Continuity in V, Degmax and Segmax the
  // largest V degree and number of V segments.  Exceptions of the function
  // pass through.
  Standard_EXPORT void Perform(const Standard_Real First, const Standard_Real Last, const Standard_Real Tol3d,
                               const Standard_Real BoundTol, const Standard_Real Tol2dScale,
                               const Standard_Real TolAngular, const GeomAbs_Shape Continuity,
                               const Standard_Integer Degmax, const Standard_Integer Segmax);

  // The evaluation of the approximated function: request 0, 1 or 2 gives the
  // derivative of that order of the weights, the 2D points and the poles,
  // in that order, from Result on; 0 when the function answered true, 1 when
  // it answered false; another request gives 2 and evaluates nothing.
  Standard_EXPORT Standard_Integer Eval(const Standard_Real Parameter, const Standard_Integer DerivativeRequest,
                                        const Standard_Real First, const Standard_Real Last,
                                        Standard_Real& Result);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  Standard_EXPORT void SurfShape(Standard_Integer& UDegree, Standard_Integer& VDegree, Standard_Integer& NbUPoles,
                                 Standard_Integer& NbVPoles, Standard_Integer& NbUKnots,
                                 Standard_Integer& NbVKnots) const;

  // Copies the results; the caller sizes the arrays from SurfShape.
  Standard_EXPORT void Surface(TColgp_Array2OfPnt& TPoles, TColStd_Array2OfReal& TWeights,
                               TColStd_Array1OfReal& TUKnots, TColStd_Array1OfReal& TVKnots,
                               TColStd_Array1OfInteger& TUMults, TColStd_Array1OfInteger& TVMults) const;

  Standard_EXPORT const TColgp_Array2OfPnt&      SurfacePoles() const;
  Standard_EXPORT const TColStd_Array2OfReal&    SurfaceWeights() const;
  Standard_EXPORT const TColStd_Array1OfReal&    SurfaceUKnots() const;
  Standard_EXPORT const TColStd_Array1OfReal&    SurfaceVKnots() const;
  Standard_EXPORT const TColStd_Array1OfInteger& SurfaceUMults() const;
  Standard_EXPORT const TColStd_Array1OfInteger& SurfaceVMults() const;
  Standard_EXPORT Standard_Integer               UDegree() const;
  Standard_EXPORT Standard_Integer               VDegree() const;

  // The largest and the average error of the surface (for rational sections,
  // bounds derived from the homogeneous errors).
  Standard_EXPORT Standard_Real MaxErrorOnSurf() const;
  Standard_EXPORT Standard_Real AverageErrorOnSurf() const;

  Standard_EXPORT void Curves2dShape(Standard_Integer& Degree, Standard_Integer& NbPoles,
                                     Standard_Integer& NbKnots) const;
  Standard_EXPORT void Curve2d(const Standard_Integer Index, TColgp_Array1OfPnt2d& TPoles,
                               TColStd_Array1OfReal& TKnots, TColStd_Array1OfInteger& TMults) const;
  Standard_EXPORT const TColgp_Array1OfPnt2d&    Curve2dPoles(const Standard_Integer Index) const;
  Standard_EXPORT Standard_Integer               Curves2dDegree() const;
  Standard_EXPORT const TColStd_Array1OfReal&    Curves2dKnots() const;
  Standard_EXPORT const TColStd_Array1OfInteger& Curves2dMults() const;

  Standard_EXPORT Standard_Real Max2dError(const Standard_Integer Index) const;
  Standard_EXPORT Standard_Real Average2dError(const Standard_Integer Index) const;
  // The tolerance of 2D curve Index on the surface, in 3D.
  Standard_EXPORT Standard_Real TolCurveOnSurf(const Standard_Integer Index) const;

  Standard_EXPORT void Dump(Standard_OStream& o) const;

private:
  void Approximation(const Handle(TColStd_HArray1OfReal)& OneDTol, const Handle(TColStd_HArray1OfReal)& TwoDTol,
                     const Handle(TColStd_HArray1OfReal)& ThreeDTol, const Standard_Real BoundTol,
                     const Standard_Real First, const Standard_Real Last, const GeomAbs_Shape Continuity,
                     const Standard_Integer Degmax, const Standard_Integer Segmax,
                     const AdvApprox_EvaluatorFunction& Func, const AdvApprox_Cutting& CutTool);

  Standard_Boolean D0(const Standard_Real Param, const Standard_Real First, const Standard_Real Last,
                      Standard_Real& Result);
  Standard_Boolean D1(const Standard_Real Param, const Standard_Real First, const Standard_Real Last,
                      Standard_Real& Result);
  Standard_Boolean D2(const Standard_Real Param, const Standard_Real First, const Standard_Real Last,
                      Standard_Real& Result);

  // Evaluates the function to order theOrder into the buffers unless the
  // cache holds it; writes that order's derivatives into theResult.
  Standard_Boolean evaluate(const Standard_Integer theOrder, const Standard_Real Param, const Standard_Real First,
                            const Standard_Real Last, Standard_Real* theResult);
  void             resetCache();
  void             checkDone(const char* theText) const;
  void             check2d(const char* theText) const;

  Handle(Approx_SweepFunction) myFunc;
  Standard_Boolean             myDone;
  Standard_Integer             Num1DSS;
  Standard_Integer             Num2DSS;
  Standard_Integer             Num3DSS;
  Standard_Integer             udeg;
  Standard_Integer             vdeg;
  Standard_Integer             deg2d;

  Handle(TColgp_HArray2OfPnt)      tabPoles;
  Handle(TColStd_HArray2OfReal)    tabWeights;
  Handle(TColStd_HArray1OfReal)    tabUKnots;
  Handle(TColStd_HArray1OfReal)    tabVKnots;
  Handle(TColStd_HArray1OfReal)    tab2dKnots;
  Handle(TColStd_HArray1OfInteger) tabUMults;
  Handle(TColStd_HArray1OfInteger) tabVMults;
  Handle(TColStd_HArray1OfInteger) tab2dMults;
  TColgp_SequenceOfArray1OfPnt2d   seqPoles2d;

  Handle(TColStd_HArray1OfReal)   MError1d;
  Handle(TColStd_HArray1OfReal)   tab2dError;
  Handle(TColStd_HArray1OfReal)   MError3d;
  Handle(TColStd_HArray1OfReal)   AError1d;
  Handle(TColStd_HArray1OfReal)   Ave2dError;
  Handle(TColStd_HArray1OfReal)   AError3d;
  Handle(Approx_HArray1OfGTrsf2d) AAffin;
  Handle(TColStd_HArray1OfReal)   COnSurfErr;
  gp_XYZ                          Translation;

  Handle(TColgp_HArray1OfPnt)   myPoles;
  Handle(TColgp_HArray1OfPnt2d) myPoles2d;
  Handle(TColStd_HArray1OfReal) myWeigths;
  Handle(TColgp_HArray1OfVec)   myDPoles;
  Handle(TColgp_HArray1OfVec)   myD2Poles;
  Handle(TColgp_HArray1OfVec2d) myDPoles2d;
  Handle(TColgp_HArray1OfVec2d) myD2Poles2d;
  Handle(TColStd_HArray1OfReal) myDWeigths;
  Handle(TColStd_HArray1OfReal) myD2Weigths;

  Standard_Integer myOrder;
  Standard_Real    myParam;
  Standard_Real    first;
  Standard_Real    last;
};

#endif
