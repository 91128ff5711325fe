// The body of the Bezier curves of the plane and of space, written once over
// the type of their poles.  The curve classes derive from it, override
// their base's operations with its own, and declare its instantiation
// extern in their header and make it in their source, so that the longer
// operations are compiled once.
//
// Traits gives the types (Pnt, Vec, Coord: the coordinates of a point,
// Array1OfPnt, HArray1OfPnt), Coords(P) (the coordinates of P) and Name
// (the class name used in messages).
//
// The curve runs over [0, 1]: degree NbPoles - 1 (1 .. MaxDegree()), poles
// and weights numbered from 1.  It is rational when its weights are not all
// equal; weights made all equal again make it polynomial.  Weights must
// exceed gp::Resolution().  Fewer than 2 or more than MaxDegree() + 1 poles,
// weights of another count or not above gp::Resolution() raise
// Standard_ConstructionError; indices out of range Standard_OutOfRange,
// arrays of the wrong length Standard_DimensionError.
#ifndef CurveCore_Bezier_HeaderFile
#define CurveCore_Bezier_HeaderFile

#include <BSplCLib.hxx>
#include <GeomAbs_Shape.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <gp.hxx>

#include <string>

template <class Traits>
class CurveCore_Bezier
{
public:
  using Pnt          = typename Traits::Pnt;
  using Vec          = typename Traits::Vec;
  using Coord        = typename Traits::Coord;
  using Array1OfPnt  = typename Traits::Array1OfPnt;
  using HArray1OfPnt = typename Traits::HArray1OfPnt;

  DEFINE_STANDARD_ALLOC

  static constexpr Standard_Integer MaxDegree() { return 25; }

  // Raises the degree without changing the curve; a degree below the
  // current one or above MaxDegree() raises Standard_ConstructionError.
  void Increase(const Standard_Integer theDegree);

  // Replaces the curve in place by its part between U1 and U2 (any two
  // values: a reversed pair gives the reversed part, values outside [0, 1]
  // extend the curve), again on [0, 1].
  void Segment(const Standard_Real U1, const Standard_Real U2);

  void SetPole(const Standard_Integer theIndex, const Pnt& theP)
  {
    checkIndex(theIndex, "::SetPole");
    myPoles->SetValue(theIndex, theP);
  }
  void SetPole(const Standard_Integer theIndex, const Pnt& theP, const Standard_Real theWeight)
  {
    checkIndex(theIndex, "::SetPole");
    checkWeight(theWeight);
    myPoles->SetValue(theIndex, theP);
    SetWeight(theIndex, theWeight);
  }
  void SetWeight(const Standard_Integer theIndex, const Standard_Real theWeight);

  Standard_Integer NbPoles() const { return myPoles->Length(); }
  Standard_Integer Degree() const { return myPoles->Length() - 1; }
  Standard_Boolean IsRational() const { return !myWeights.IsNull(); }

  const Pnt& Pole(const Standard_Integer theIndex) const
  {
    checkIndex(theIndex, "::Pole");
    return myPoles->Value(theIndex);
  }
  // theP must have NbPoles() items.
  void Poles(Array1OfPnt& theP) const;
  // 1 for a polynomial curve.
  Standard_Real Weight(const Standard_Integer theIndex) const
  {
    checkIndex(theIndex, "::Weight");
    return myWeights.IsNull() ? 1.0 : myWeights->Value(theIndex);
  }
  void Weights(TColStd_Array1OfReal& theW) const;
  const Array1OfPnt& Poles() const { return myPoles->Array1(); }
  // The weights, nullptr for a polynomial curve.
  const TColStd_Array1OfReal* WeightsArray() const { return myWeights.IsNull() ? nullptr : &myWeights->Array1(); }

  // A parameter step that moves the point by at most theTolerance.
  void Resolution(const Standard_Real theTolerance, Standard_Real& theUTolerance) const;

  // ---- the curve interface (the classes override their base with these)

  void Reverse();
  Standard_Real ReversedParameter(const Standard_Real U) const { return 1.0 - U; }

  Standard_Real    FirstParameter() const { return 0.0; }
  Standard_Real    LastParameter() const { return 1.0; }
  Standard_Boolean IsClosed() const { return StartPoint().Distance(EndPoint()) <= Precision::Confusion(); }
  Standard_Boolean IsPeriodic() const { return Standard_False; }
  GeomAbs_Shape    Continuity() const { return GeomAbs_CN; }
  Standard_Boolean IsCN(const Standard_Integer) const { return Standard_True; }

  void D0(const Standard_Real U, Pnt& theP) const { BSplCLib::D0(U, myPoles->Array1(), WeightsArray(), theP); }
  void D1(const Standard_Real U, Pnt& theP, Vec& theV1) const
  {
    BSplCLib::D1(U, myPoles->Array1(), WeightsArray(), theP, theV1);
  }
  void D2(const Standard_Real U, Pnt& theP, Vec& theV1, Vec& theV2) const
  {
    BSplCLib::D2(U, myPoles->Array1(), WeightsArray(), theP, theV1, theV2);
  }
  void D3(const Standard_Real U, Pnt& theP, Vec& theV1, Vec& theV2, Vec& theV3) const
  {
    BSplCLib::D3(U, myPoles->Array1(), WeightsArray(), theP, theV1, theV2, theV3);
  }
  // N below 1 raises Standard_RangeError.
  Vec DN(const Standard_Real U, const Standard_Integer N) const;

  Pnt StartPoint() const { return myPoles->Value(1); }
  Pnt EndPoint() const { return myPoles->Value(NbPoles()); }

  template <class Trsf>
  void Transform(const Trsf& theT)
  {
    for (Pnt& aP : myPoles->ChangeArray1())
      aP.Transform(theT);
  }

protected:
  CurveCore_Bezier() = default;

  // Checks the data and takes renumbered copies of the arrays.
  void init(const Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights);

  // A deep copy of theOther.
  void copyData(const CurveCore_Bezier& theOther);

  Standard_Handle<HArray1OfPnt> myPoles;
  Handle(TColStd_HArray1OfReal) myWeights;

private:
  static constexpr Standard_Integer THE_MAX_POLES = MaxDegree() + 1;

  // The knots 0 and 1 of multiplicity Degree + 1, over caller storage.
  struct BezierKnots
  {
    Standard_Real    myK[2] = {0.0, 1.0};
    Standard_Integer myM[2];
    Standard_Real    myFlat[2 * THE_MAX_POLES];
    explicit BezierKnots(const Standard_Integer theDegree)
    {
      myM[0] = myM[1] = theDegree + 1;
      for (Standard_Integer i = 0; i <= theDegree; ++i)
      {
        myFlat[i]                 = 0.0;
        myFlat[theDegree + 1 + i] = 1.0;
      }
    }
  };

  template <class Failure>
  [[noreturn]] static void raise(const char* theWhat)
  {
    Failure::Raise((std::string(Traits::Name) + theWhat).c_str());
  }

  void checkIndex(const Standard_Integer theIndex, const char* theWhat) const
  {
    if (theIndex < 1 || theIndex > NbPoles())
      raise<Standard_OutOfRange>(theWhat);
  }

  static void checkWeight(const Standard_Real theW)
  {
    if (!(theW > gp::Resolution()))
      raise<Standard_ConstructionError>(": weight not positive");
  }

  // Drops the weights when they are all equal.
  void checkRational();
};

template <class Traits>
void CurveCore_Bezier<Traits>::Increase(const Standard_Integer theDegree)
{
  if (theDegree == Degree())
    return;
  if (theDegree < Degree() || theDegree > MaxDegree())
    raise<Standard_ConstructionError>("::Increase");
  Standard_Handle<HArray1OfPnt> aPoles = new HArray1OfPnt(1, theDegree + 1);
  Handle(TColStd_HArray1OfReal) aWeights;
  if (IsRational())
    aWeights = new TColStd_HArray1OfReal(1, theDegree + 1);
  BSplCLib::IncreaseDegree(theDegree, myPoles->Array1(), WeightsArray(), aPoles->ChangeArray1(),
                           aWeights.IsNull() ? nullptr : &aWeights->ChangeArray1());
  myPoles   = aPoles;
  myWeights = aWeights;
}

template <class Traits>
void CurveCore_Bezier<Traits>::Segment(const Standard_Real U1, const Standard_Real U2)
{
  // Pole i of the part is the blossom of the curve at (U1 x (n - i),
  // U2 x i), taken on homogeneous coordinates (w P, w).
  const Standard_Integer n         = Degree();
  const Standard_Boolean aRational = IsRational();
  Coord                  aC[THE_MAX_POLES], aNewC[THE_MAX_POLES];
  Standard_Real          aW[THE_MAX_POLES], aNewW[THE_MAX_POLES];
  for (Standard_Integer i = 0; i <= n; ++i)
  {
    aW[i] = aRational ? myWeights->Value(i + 1) : 1.0;
    aC[i] = Traits::Coords(myPoles->Value(i + 1)) * aW[i];
  }
  for (Standard_Integer i = 0; i <= n; ++i)
  {
    Coord         aBc[THE_MAX_POLES];
    Standard_Real aBw[THE_MAX_POLES];
    for (Standard_Integer j = 0; j <= n; ++j)
    {
      aBc[j] = aC[j];
      aBw[j] = aW[j];
    }
    for (Standard_Integer r = 1; r <= n; ++r)
    {
      const Standard_Real t = r <= n - i ? U1 : U2;
      for (Standard_Integer j = 0; j <= n - r; ++j)
      {
        aBc[j] = aBc[j] * (1.0 - t) + aBc[j + 1] * t;
        aBw[j] = (1.0 - t) * aBw[j] + t * aBw[j + 1];
      }
    }
    aNewC[i] = aBc[0];
    aNewW[i] = aBw[0];
  }
  for (Standard_Integer i = 0; i <= n; ++i)
  {
    if (aRational)
    {
      myPoles->SetValue(i + 1, Pnt(aNewC[i] / aNewW[i]));
      myWeights->SetValue(i + 1, aNewW[i]);
    }
    else
      myPoles->SetValue(i + 1, Pnt(aNewC[i]));
  }
  if (aRational)
    checkRational();
}

template <class Traits>
void CurveCore_Bezier<Traits>::SetWeight(const Standard_Integer theIndex, const Standard_Real theWeight)
{
  checkIndex(theIndex, "::SetWeight");
  checkWeight(theWeight);
  if (myWeights.IsNull())
  {
    if (theWeight == 1.0)
      return;
    myWeights = new TColStd_HArray1OfReal(1, NbPoles(), 1.0);
  }
  myWeights->SetValue(theIndex, theWeight);
  checkRational();
}

template <class Traits>
void CurveCore_Bezier<Traits>::Poles(Array1OfPnt& theP) const
{
  if (theP.Length() != NbPoles())
    raise<Standard_DimensionError>("::Poles");
  for (Standard_Integer i = 1; i <= NbPoles(); ++i)
    theP(theP.Lower() + i - 1) = myPoles->Value(i);
}

template <class Traits>
void CurveCore_Bezier<Traits>::Weights(TColStd_Array1OfReal& theW) const
{
  if (theW.Length() != NbPoles())
    raise<Standard_DimensionError>("::Weights");
  for (Standard_Integer i = 1; i <= NbPoles(); ++i)
    theW(theW.Lower() + i - 1) = myWeights.IsNull() ? 1.0 : myWeights->Value(i);
}

template <class Traits>
void CurveCore_Bezier<Traits>::Resolution(const Standard_Real theTolerance, Standard_Real& theUTolerance) const
{
  const BezierKnots          aKnots(Degree());
  const TColStd_Array1OfReal aFlat(aKnots.myFlat[0], 1, 2 * NbPoles());
  BSplCLib::Resolution(myPoles->Array1(), WeightsArray(), NbPoles(), aFlat, Degree(), theTolerance,
                       theUTolerance);
}

template <class Traits>
void CurveCore_Bezier<Traits>::Reverse()
{
  const Standard_Integer aNb = NbPoles();
  for (Standard_Integer i = 1; i <= aNb / 2; ++i)
  {
    const Pnt aP = myPoles->Value(i);
    myPoles->SetValue(i, myPoles->Value(aNb + 1 - i));
    myPoles->SetValue(aNb + 1 - i, aP);
    if (!myWeights.IsNull())
    {
      const Standard_Real aW = myWeights->Value(i);
      myWeights->SetValue(i, myWeights->Value(aNb + 1 - i));
      myWeights->SetValue(aNb + 1 - i, aW);
    }
  }
}

template <class Traits>
typename CurveCore_Bezier<Traits>::Vec CurveCore_Bezier<Traits>::DN(const Standard_Real U,
                                                                    const Standard_Integer N) const
{
  if (N < 1)
    raise<Standard_RangeError>("::DN");
  const BezierKnots             aKnots(Degree());
  const TColStd_Array1OfReal    aK(aKnots.myK[0], 1, 2);
  const TColStd_Array1OfInteger aM(aKnots.myM[0], 1, 2);
  Vec                           aV;
  BSplCLib::DN(U, N, 0, Degree(), Standard_False, myPoles->Array1(), WeightsArray(), aK, &aM, aV);
  return aV;
}

template <class Traits>
void CurveCore_Bezier<Traits>::init(const Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights)
{
  const Standard_Integer aNb = thePoles.Length();
  if (aNb < 2 || aNb > THE_MAX_POLES)
    raise<Standard_ConstructionError>(": pole count out of range");
  Handle(TColStd_HArray1OfReal) aWeights;
  if (theWeights != nullptr)
  {
    if (theWeights->Length() != aNb)
      raise<Standard_ConstructionError>(": weights and poles differ in number");
    for (Standard_Integer i = theWeights->Lower(); i <= theWeights->Upper(); ++i)
      checkWeight((*theWeights)(i));
    aWeights = new TColStd_HArray1OfReal(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
      aWeights->SetValue(i, (*theWeights)(theWeights->Lower() + i - 1));
  }
  myPoles = new HArray1OfPnt(1, aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
    myPoles->SetValue(i, thePoles(thePoles.Lower() + i - 1));
  myWeights = aWeights;
  checkRational();
}

template <class Traits>
void CurveCore_Bezier<Traits>::copyData(const CurveCore_Bezier& theOther)
{
  myPoles = new HArray1OfPnt(theOther.myPoles->Array1());
  if (!theOther.myWeights.IsNull())
    myWeights = new TColStd_HArray1OfReal(theOther.myWeights->Array1());
}

template <class Traits>
void CurveCore_Bezier<Traits>::checkRational()
{
  if (!myWeights.IsNull() && !BSplCLib::IsRational(myWeights->Array1(), 1, myWeights->Length()))
    myWeights.Nullify();
}

#endif
