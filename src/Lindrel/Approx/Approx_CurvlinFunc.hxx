// The normalised arc length of a curve as its parameter.
//
// For a curve of parameter U on [U first, U last] and length L, the
// normalised abscissa of U is S(U) = (length from U first to U) / L, from 0
// to 1.  The object gives the length, S of U, U of S, and the point with its
// first and second derivatives with respect to S, in one of three cases:
//   1. a 3D curve;
//   2. a 2D curve on a surface, measured in 3D;
//   3. two 2D curves on two surfaces sharing their parameter (the two
//      parameter curves of one edge): each is measured on its own, the
//      length is the mean of both, and the 3D point is the mid-point of the
//      two curves' points at the same abscissa.
//
// At construction each curve is sampled ten times per interval of
// continuity C3, and the normalised abscissae of the samples are kept.  U of
// S starts from the sample that brackets S, with a first guess from a cubic
// through four nearby samples (the previous answer among them when it falls
// inside) and ends with an arc-length search.  Trim narrows the domain of S
// and the curves that later evaluations use, but S keeps its meaning on the
// whole curve given at construction.
//
// Errors: a curve of length not above Precision::Confusion() raises
// Standard_ConstructionError "Approx_CurvlinFunc" at construction.  S
// outside [0, 1] in GetUParameter raises Standard_ConstructionError
// "Approx_CurvlinFunc::GetUParameter"; Trim outside [0, 1] raises
// Standard_OutOfRange "Approx_CurvlinFunc::Trim"; EvalCase1/2/3 on an object
// of another case raise Standard_ConstructionError with their name.  An
// order outside 0..2 zeroes the result and answers false.
//
// Not for concurrent use: GetUParameter, although const, keeps the last
// answer as the seed of the next search.
#ifndef Approx_CurvlinFunc_HeaderFile
#define Approx_CurvlinFunc_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Adaptor3d_CurveOnSurface.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <GeomAbs_Shape.hxx>
#include <MMgt_TShared.hxx>
#include <Standard_DefineHandle.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_SequenceOfReal.hxx>

DEFINE_STANDARD_HANDLE(Approx_CurvlinFunc, MMgt_TShared)

class Approx_CurvlinFunc : public MMgt_TShared
{
public:
  Standard_EXPORT Approx_CurvlinFunc(const Handle(Adaptor3d_HCurve)& C, const Standard_Real Tol);
  Standard_EXPORT Approx_CurvlinFunc(const Handle(Adaptor2d_HCurve2d)& C2D, const Handle(Adaptor3d_HSurface)& S,
                                     const Standard_Real Tol);
  Standard_EXPORT Approx_CurvlinFunc(const Handle(Adaptor2d_HCurve2d)& C2D1, const Handle(Adaptor2d_HCurve2d)& C2D2,
                                     const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_HSurface)& S2,
                                     const Standard_Real Tol);

  // The tolerance of later length computations.
  Standard_EXPORT void SetTol(const Standard_Real Tol);

  Standard_EXPORT Standard_Real FirstParameter() const;
  Standard_EXPORT Standard_Real LastParameter() const;

  // Intervals of continuity S, bounds given in the normalised abscissa; T is
  // sized 1..NbIntervals + 1.
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const;

  // Narrows the domain to [First, Last] (within [0, 1]); nothing changes
  // when Tol > Last - First.
  Standard_EXPORT void Trim(const Standard_Real First, const Standard_Real Last, const Standard_Real Tol);

  // Measures the lengths again, on the current (possibly trimmed) curves.
  Standard_EXPORT void Length();

  Standard_EXPORT Standard_Real Length(Adaptor3d_Curve& C, const Standard_Real FirstU,
                                       const Standard_Real LastU) const;

  Standard_EXPORT Standard_Real GetLength() const;

  // The parameter of C at normalised abscissa S, from the tables of curve 1
  // (NumberOfCurve 1) or curve 2 (any other value).
  Standard_EXPORT Standard_Real GetUParameter(Adaptor3d_Curve& C, const Standard_Real S,
                                              const Standard_Integer NumberOfCurve) const;

  Standard_EXPORT Standard_Real GetSParameter(const Standard_Real U) const;

  // Point (Order 0) or derivative with respect to S (1, 2), from index 0:
  // (x, y, z) in case 1, (u, v, x, y, z) in case 2, (u1, v1, u2, v2, x, y, z)
  // in case 3.
  Standard_EXPORT Standard_Boolean EvalCase1(const Standard_Real S, const Standard_Integer Order,
                                             TColStd_Array1OfReal& Result) const;
  Standard_EXPORT Standard_Boolean EvalCase2(const Standard_Real S, const Standard_Integer Order,
                                             TColStd_Array1OfReal& Result) const;
  Standard_EXPORT Standard_Boolean EvalCase3(const Standard_Real S, const Standard_Integer Order,
                                             TColStd_Array1OfReal& Result);

  DEFINE_STANDARD_RTTI(Approx_CurvlinFunc)

private:
  void          Init();
  // The curves on surfaces of the current 2D curves and surfaces.
  void          loadCurvesOnSurfaces();
  void          Init(Adaptor3d_Curve& C, Handle(TColStd_HArray1OfReal)& Si, Handle(TColStd_HArray1OfReal)& Ui) const;
  Standard_Real GetSParameter(Adaptor3d_Curve& C, const Standard_Real U, const Standard_Real Length) const;
  Standard_Boolean EvalCurOnSur(const Standard_Real S, const Standard_Integer Order, TColStd_Array1OfReal& Result,
                                const Standard_Integer NumberOfCurve) const;
  // The bounds of the intervals of continuity S of both curves of case 3,
  // those closer than 1e-9 counted once.
  void fusedIntervals(const GeomAbs_Shape S, TColStd_SequenceOfReal& theFused) const;
  // Replaces theC2D and theSurf by those of the curve on them trimmed to the
  // abscissae [First, Last] (tables of curve theNumber, range [theU1, theU2]).
  void trimOnSurface(Handle(Adaptor2d_HCurve2d)& theC2D, Handle(Adaptor3d_HSurface)& theSurf,
                     const Standard_Real theU1, const Standard_Real theU2, const Standard_Real First,
                     const Standard_Real Last, const Standard_Real Tol, const Standard_Integer theNumber) const;

  Handle(Adaptor3d_HCurve)      myC3D;
  Handle(Adaptor2d_HCurve2d)    myC2D1;
  Handle(Adaptor2d_HCurve2d)    myC2D2;
  Handle(Adaptor3d_HSurface)    mySurf1;
  Handle(Adaptor3d_HSurface)    mySurf2;
  Standard_Integer              myCase;
  Standard_Real                 myFirstS  = 0.0;
  Standard_Real                 myLastS   = 1.0;
  Standard_Real                 myFirstU1 = 0.0;
  Standard_Real                 myLastU1  = 0.0;
  Standard_Real                 myFirstU2 = 0.0;
  Standard_Real                 myLastU2  = 0.0;
  Standard_Real                 myLength  = 0.0;
  Standard_Real                 myLength1 = 0.0;
  Standard_Real                 myLength2 = 0.0;
  Standard_Real                 myTolLen;
  mutable Standard_Real         myPrevS = 0.0;
  mutable Standard_Real         myPrevU = 0.0;
  Handle(TColStd_HArray1OfReal) myUi_1;
  Handle(TColStd_HArray1OfReal) mySi_1;
  Handle(TColStd_HArray1OfReal) myUi_2;
  Handle(TColStd_HArray1OfReal) mySi_2;
  // Curve 1 and curve 2 of the cases on surfaces, loaded once: evaluations
  // build no adaptor.
  mutable Adaptor3d_CurveOnSurface myCOnS1;
  mutable Adaptor3d_CurveOnSurface myCOnS2;
};

#endif
