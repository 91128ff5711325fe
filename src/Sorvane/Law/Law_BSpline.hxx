// A scalar B-spline function of one parameter, optionally rational and
// optionally periodic.
//
// The poles, weights, knots and multiplicities are the object's own copies,
// numbered from 1.  The derived data (flat knots, continuity, knot
// distribution, rational flag) is recomputed after every change; a uniform
// non-periodic function with all multiplicities 1 uses its knots array as
// flat knots.  A function whose weights all compare equal is stored as a
// non-rational one.
//
// A periodic function has its first and last knots as one seam knot, whose
// multiplicity may reach Degree + 1; interior multiplicities never exceed
// the degree.  Evaluation of a periodic function brings the parameter into
// the period in constant time; a non-periodic one is evaluated outside its
// range by its end spans.
//
// Every editing operation checks its arguments before its first change, so
// a raised exception leaves the function as it was (SetKnot with a
// multiplicity keeps the multiplicity it has raised).
#ifndef Law_BSpline_HeaderFile
#define Law_BSpline_HeaderFile

#include <GeomAbs_BSplKnotDistribution.hxx>
#include <GeomAbs_Shape.hxx>
#include <MMgt_TShared.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>

DEFINE_STANDARD_HANDLE(Law_BSpline, MMgt_TShared)

class Law_BSpline : public MMgt_TShared
{
public:
  Standard_EXPORT Law_BSpline(const TColStd_Array1OfReal& Poles, const TColStd_Array1OfReal& Knots,
                              const TColStd_Array1OfInteger& Multiplicities, const Standard_Integer Degree,
                              const Standard_Boolean Periodic = Standard_False);

  Standard_EXPORT Law_BSpline(const TColStd_Array1OfReal& Poles, const TColStd_Array1OfReal& Weights,
                              const TColStd_Array1OfReal& Knots, const TColStd_Array1OfInteger& Multiplicities,
                              const Standard_Integer Degree, const Standard_Boolean Periodic = Standard_False);

  Standard_EXPORT Handle(Law_BSpline) Copy() const;

  // ---- editing

  Standard_EXPORT void IncreaseDegree(const Standard_Integer Degree);
  //! Raises the multiplicity of knot Index to M (nothing when it is there).
  Standard_EXPORT void IncreaseMultiplicity(const Standard_Integer Index, const Standard_Integer M);
  Standard_EXPORT void IncreaseMultiplicity(const Standard_Integer I1, const Standard_Integer I2,
                                            const Standard_Integer M);
  //! Adds Step to the multiplicities of knots I1 .. I2.
  Standard_EXPORT void IncrementMultiplicity(const Standard_Integer I1, const Standard_Integer I2,
                                             const Standard_Integer Step);
  Standard_EXPORT void InsertKnot(const Standard_Real U, const Standard_Integer M,
                                  const Standard_Real ParametricTolerance, const Standard_Boolean Add);
  Standard_EXPORT void InsertKnots(const TColStd_Array1OfReal& Knots, const TColStd_Array1OfInteger& Mults,
                                   const Standard_Real ParametricTolerance, const Standard_Boolean Add);
  //! Lowers knot Index to multiplicity M (0 removes it); false, with the
  //! function unchanged, when it would move by more than Tolerance.
  Standard_EXPORT Standard_Boolean RemoveKnot(const Standard_Integer Index, const Standard_Integer M,
                                              const Standard_Real Tolerance);
  Standard_EXPORT void          Reverse();
  Standard_EXPORT Standard_Real ReversedParameter(const Standard_Real U) const;
  //! Keeps the part between U1 and U2, which must be further apart than the
  //! spacing of doubles there (Standard_DomainError).
  Standard_EXPORT void Segment(const Standard_Real U1, const Standard_Real U2);
  Standard_EXPORT void SetKnot(const Standard_Integer Index, const Standard_Real K);
  Standard_EXPORT void SetKnots(const TColStd_Array1OfReal& K);
  Standard_EXPORT void SetKnot(const Standard_Integer Index, const Standard_Real K, const Standard_Integer M);
  Standard_EXPORT void PeriodicNormalization(Standard_Real& U) const;
  Standard_EXPORT void SetPeriodic();
  Standard_EXPORT void SetOrigin(const Standard_Integer Index);
  Standard_EXPORT void SetNotPeriodic();
  Standard_EXPORT void SetPole(const Standard_Integer Index, const Standard_Real P);
  Standard_EXPORT void SetPole(const Standard_Integer Index, const Standard_Real P, const Standard_Real Weight);
  Standard_EXPORT void SetWeight(const Standard_Integer Index, const Standard_Real Weight);
  Standard_EXPORT void MovePointAndTangent(const Standard_Real U, const Standard_Real NewValue,
                                           const Standard_Real NewDerivative, const Standard_Real Tolerance,
                                           const Standard_Integer StartingCondition,
                                           const Standard_Integer EndingCondition,
                                           Standard_Integer&      ErrorStatus);

  // ---- queries

  Standard_EXPORT Standard_Boolean IsCN(const Standard_Integer N) const;
  Standard_EXPORT Standard_Boolean IsClosed() const;
  Standard_Boolean                 IsPeriodic() const noexcept { return myPeriodic; }
  Standard_Boolean                 IsRational() const noexcept { return !myWeights.IsNull(); }
  GeomAbs_Shape                    Continuity() const noexcept { return mySmooth; }
  Standard_Integer                 Degree() const noexcept { return myDeg; }

  Standard_EXPORT Standard_Real Value(const Standard_Real U) const;
  Standard_EXPORT void          D0(const Standard_Real U, Standard_Real& P) const;
  Standard_EXPORT void          D1(const Standard_Real U, Standard_Real& P, Standard_Real& V1) const;
  Standard_EXPORT void D2(const Standard_Real U, Standard_Real& P, Standard_Real& V1, Standard_Real& V2) const;
  Standard_EXPORT void D3(const Standard_Real U, Standard_Real& P, Standard_Real& V1, Standard_Real& V2,
                          Standard_Real& V3) const;
  Standard_EXPORT Standard_Real DN(const Standard_Real U, const Standard_Integer N) const;

  //! Evaluation on the span located between knots FromK1 and ToK2.
  Standard_EXPORT Standard_Real LocalValue(const Standard_Real U, const Standard_Integer FromK1,
                                           const Standard_Integer ToK2) const;
  Standard_EXPORT void LocalD0(const Standard_Real U, const Standard_Integer FromK1, const Standard_Integer ToK2,
                               Standard_Real& P) const;
  Standard_EXPORT void LocalD1(const Standard_Real U, const Standard_Integer FromK1, const Standard_Integer ToK2,
                               Standard_Real& P, Standard_Real& V1) const;
  Standard_EXPORT void LocalD2(const Standard_Real U, const Standard_Integer FromK1, const Standard_Integer ToK2,
                               Standard_Real& P, Standard_Real& V1, Standard_Real& V2) const;
  Standard_EXPORT void LocalD3(const Standard_Real U, const Standard_Integer FromK1, const Standard_Integer ToK2,
                               Standard_Real& P, Standard_Real& V1, Standard_Real& V2, Standard_Real& V3) const;
  Standard_EXPORT Standard_Real LocalDN(const Standard_Real U, const Standard_Integer FromK1,
                                        const Standard_Integer ToK2, const Standard_Integer N) const;

  Standard_EXPORT Standard_Real EndPoint() const;
  Standard_EXPORT Standard_Real StartPoint() const;
  Standard_EXPORT Standard_Integer FirstUKnotIndex() const;
  Standard_EXPORT Standard_Integer LastUKnotIndex() const;
  Standard_EXPORT Standard_Real    FirstParameter() const;
  Standard_EXPORT Standard_Real    LastParameter() const;

  Standard_EXPORT Standard_Real    Knot(const Standard_Integer Index) const;
  Standard_EXPORT void             Knots(TColStd_Array1OfReal& K) const;
  Standard_EXPORT void             KnotSequence(TColStd_Array1OfReal& K) const;
  GeomAbs_BSplKnotDistribution     KnotDistribution() const noexcept { return myKnotSet; }
  Standard_Integer                 NbKnots() const noexcept { return myKnots->Length(); }
  Standard_EXPORT Standard_Integer Multiplicity(const Standard_Integer Index) const;
  Standard_EXPORT void             Multiplicities(TColStd_Array1OfInteger& M) const;
  Standard_Integer                 NbPoles() const noexcept { return myPoles->Length(); }
  Standard_EXPORT Standard_Real    Pole(const Standard_Integer Index) const;
  Standard_EXPORT void             Poles(TColStd_Array1OfReal& P) const;
  Standard_EXPORT Standard_Real    Weight(const Standard_Integer Index) const;
  Standard_EXPORT void             Weights(TColStd_Array1OfReal& W) const;

  //! I1 and I2: the indices of the knots (or flat knots) around U, equal
  //! when U is on one within Tol; (0, 1) below the first, (L, L + 1) above
  //! the last.
  Standard_EXPORT void LocateU(const Standard_Real U, const Standard_Real ParametricTolerance,
                               Standard_Integer& I1, Standard_Integer& I2,
                               const Standard_Boolean WithKnotRepetition = Standard_False) const;

  Standard_EXPORT void Resolution(const Standard_Real Tolerance3D, Standard_Real& UTolerance) const;

  static constexpr Standard_Integer MaxDegree() noexcept { return 25; }

  //! True when the flat knots are the knots array itself.
  Standard_Boolean SharesFlatKnots() const noexcept { return myFlatKnots == myKnots; }

  DEFINE_STANDARD_RTTI(Law_BSpline)

private:
  void updateKnots();
  //! The poles, or the homogeneous pairs (pole x weight, weight) of a
  //! rational function.
  TColStd_Array1OfReal packedPoles() const;
  Standard_Integer     dimension() const noexcept { return myRational ? 2 : 1; }
  //! Takes poles (and weights) from an array laid out as packedPoles.
  void unpackPoles(const TColStd_Array1OfReal& thePacked);
  const TColStd_Array1OfReal* weights() const noexcept
  {
    return myWeights.IsNull() ? nullptr : &myWeights->Array1();
  }
  void evalSpan(const Standard_Real U, const Standard_Integer theSpan, const Standard_Integer theOrder,
                Standard_Real* theOut) const;
  void evalGlobal(const Standard_Real U, const Standard_Integer theOrder, Standard_Real* theOut) const;
  void evalLocal(const Standard_Real U, const Standard_Integer FromK1, const Standard_Integer ToK2,
                 const char* theWhere, const Standard_Integer theOrder, Standard_Real* theOut) const;
  //! Span (flat index) and parameter of a local evaluation.
  void locateLocal(const Standard_Real U, const Standard_Integer FromK1, const Standard_Integer ToK2,
                   const char* theWhere, Standard_Integer& theSpan, Standard_Real& theU) const;

  Standard_Boolean                 myRational;
  Standard_Boolean                 myPeriodic;
  GeomAbs_BSplKnotDistribution     myKnotSet;
  GeomAbs_Shape                    mySmooth;
  Standard_Integer                 myDeg;
  Handle(TColStd_HArray1OfReal)    myPoles;
  Handle(TColStd_HArray1OfReal)    myWeights;
  Handle(TColStd_HArray1OfReal)    myFlatKnots;
  Handle(TColStd_HArray1OfReal)    myKnots;
  Handle(TColStd_HArray1OfInteger) myMults;
};

#endif
