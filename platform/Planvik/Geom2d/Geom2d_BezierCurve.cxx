#include <Geom2d_BezierCurve.hxx>

#include <BSplCLib.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>
#include <gp.hxx>

IMPLEMENT_STANDARD_RTTI(Geom2d_BezierCurve, Geom2d_BoundedCurve)

namespace
{
constexpr Standard_Integer THE_MAX_POLES = Geom2d_BezierCurve::MaxDegree() + 1;

void checkPoleCount(const Standard_Integer theNb)
{
  if (theNb < 2 || theNb > THE_MAX_POLES)
    Standard_ConstructionError::Raise("Geom2d_BezierCurve: number of poles");
}

void checkWeight(const Standard_Real theW)
{
  if (!(theW > gp::Resolution()))
    Standard_ConstructionError::Raise("Geom2d_BezierCurve: weight");
}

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
      myFlat[i]                  = 0.0;
      myFlat[theDegree + 1 + i] = 1.0;
    }
  }
};
} // namespace

Geom2d_BezierCurve::Geom2d_BezierCurve(const TColgp_Array1OfPnt2d& thePoles)
{
  checkPoleCount(thePoles.Length());
  myPoles = new TColgp_HArray1OfPnt2d(1, thePoles.Length());
  for (Standard_Integer i = 1; i <= thePoles.Length(); ++i)
    myPoles->SetValue(i, thePoles(thePoles.Lower() + i - 1));
}

Geom2d_BezierCurve::Geom2d_BezierCurve(const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal& theWeights)
{
  const Standard_Integer aNb = thePoles.Length();
  checkPoleCount(aNb);
  if (theWeights.Length() != aNb)
    Standard_ConstructionError::Raise("Geom2d_BezierCurve: number of weights");
  for (Standard_Integer i = theWeights.Lower(); i <= theWeights.Upper(); ++i)
    checkWeight(theWeights(i));
  myPoles   = new TColgp_HArray1OfPnt2d(1, aNb);
  myWeights = new TColStd_HArray1OfReal(1, aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    myPoles->SetValue(i, thePoles(thePoles.Lower() + i - 1));
    myWeights->SetValue(i, theWeights(theWeights.Lower() + i - 1));
  }
  checkRational();
}

void Geom2d_BezierCurve::checkRational()
{
  if (!myWeights.IsNull() && !BSplCLib::IsRational(myWeights->Array1(), 1, myWeights->Length()))
    myWeights.Nullify();
}

void Geom2d_BezierCurve::Increase(const Standard_Integer theDegree)
{
  if (theDegree == Degree())
    return;
  if (theDegree < Degree() || theDegree > MaxDegree())
    Standard_ConstructionError::Raise("Geom2d_BezierCurve::Increase");
  Handle(TColgp_HArray1OfPnt2d) aPoles = new TColgp_HArray1OfPnt2d(1, theDegree + 1);
  Handle(TColStd_HArray1OfReal) aWeights;
  if (!myWeights.IsNull())
    aWeights = new TColStd_HArray1OfReal(1, theDegree + 1);
  BSplCLib::IncreaseDegree(theDegree, myPoles->Array1(), WeightsArray(), aPoles->ChangeArray1(),
                           aWeights.IsNull() ? nullptr : &aWeights->ChangeArray1());
  myPoles   = aPoles;
  myWeights = aWeights;
}

void Geom2d_BezierCurve::Segment(const Standard_Real U1, const Standard_Real U2)
{
  // Pole i of the part is the blossom of the curve at (U1 x (n - i),
  // U2 x i), taken on homogeneous coordinates (w P, w).
  const Standard_Integer n         = Degree();
  const Standard_Boolean aRational = IsRational();
  Standard_Real          aX[THE_MAX_POLES], aY[THE_MAX_POLES], aW[THE_MAX_POLES];
  Standard_Real          aNewX[THE_MAX_POLES], aNewY[THE_MAX_POLES], aNewW[THE_MAX_POLES];
  for (Standard_Integer i = 0; i <= n; ++i)
  {
    const Standard_Real aWi = aRational ? myWeights->Value(i + 1) : 1.0;
    aW[i]                   = aWi;
    aX[i]                   = myPoles->Value(i + 1).X() * aWi;
    aY[i]                   = myPoles->Value(i + 1).Y() * aWi;
  }
  for (Standard_Integer i = 0; i <= n; ++i)
  {
    Standard_Real aBx[THE_MAX_POLES], aBy[THE_MAX_POLES], aBw[THE_MAX_POLES];
    for (Standard_Integer j = 0; j <= n; ++j)
    {
      aBx[j] = aX[j];
      aBy[j] = aY[j];
      aBw[j] = aW[j];
    }
    for (Standard_Integer r = 1; r <= n; ++r)
    {
      const Standard_Real t = r <= n - i ? U1 : U2;
      for (Standard_Integer j = 0; j <= n - r; ++j)
      {
        aBx[j] = (1.0 - t) * aBx[j] + t * aBx[j + 1];
        aBy[j] = (1.0 - t) * aBy[j] + t * aBy[j + 1];
        aBw[j] = (1.0 - t) * aBw[j] + t * aBw[j + 1];
      }
    }
    aNewX[i] = aBx[0];
    aNewY[i] = aBy[0];
    aNewW[i] = aBw[0];
  }
  for (Standard_Integer i = 0; i <= n; ++i)
  {
    if (aRational)
    {
      myPoles->SetValue(i + 1, gp_Pnt2d(aNewX[i] / aNewW[i], aNewY[i] / aNewW[i]));
      myWeights->SetValue(i + 1, aNewW[i]);
    }
    else
      myPoles->SetValue(i + 1, gp_Pnt2d(aNewX[i], aNewY[i]));
  }
  if (aRational)
    checkRational();
}

void Geom2d_BezierCurve::SetPole(const Standard_Integer theIndex, const gp_Pnt2d& theP)
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise("Geom2d_BezierCurve::SetPole");
  myPoles->SetValue(theIndex, theP);
}

void Geom2d_BezierCurve::SetPole(const Standard_Integer theIndex, const gp_Pnt2d& theP,
                                 const Standard_Real theWeight)
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise("Geom2d_BezierCurve::SetPole");
  checkWeight(theWeight);
  myPoles->SetValue(theIndex, theP);
  SetWeight(theIndex, theWeight);
}

void Geom2d_BezierCurve::SetWeight(const Standard_Integer theIndex, const Standard_Real theWeight)
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise("Geom2d_BezierCurve::SetWeight");
  checkWeight(theWeight);
  if (myWeights.IsNull())
  {
    if (theWeight == 1.0)
      return;
    myWeights = new TColStd_HArray1OfReal(1, NbPoles());
    myWeights->Init(1.0);
  }
  myWeights->SetValue(theIndex, theWeight);
  checkRational();
}

const gp_Pnt2d& Geom2d_BezierCurve::Pole(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise("Geom2d_BezierCurve::Pole");
  return myPoles->Value(theIndex);
}

void Geom2d_BezierCurve::Poles(TColgp_Array1OfPnt2d& theP) const
{
  if (theP.Length() != NbPoles())
    Standard_DimensionError::Raise("Geom2d_BezierCurve::Poles");
  for (Standard_Integer i = 1; i <= NbPoles(); ++i)
    theP(theP.Lower() + i - 1) = myPoles->Value(i);
}

Standard_Real Geom2d_BezierCurve::Weight(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise("Geom2d_BezierCurve::Weight");
  return myWeights.IsNull() ? 1.0 : myWeights->Value(theIndex);
}

void Geom2d_BezierCurve::Weights(TColStd_Array1OfReal& theW) const
{
  if (theW.Length() != NbPoles())
    Standard_DimensionError::Raise("Geom2d_BezierCurve::Weights");
  for (Standard_Integer i = 1; i <= NbPoles(); ++i)
    theW(theW.Lower() + i - 1) = myWeights.IsNull() ? 1.0 : myWeights->Value(i);
}

void Geom2d_BezierCurve::Resolution(const Standard_Real theToler2d, Standard_Real& theUTolerance) const
{
  const BezierKnots          aKnots(Degree());
  const TColStd_Array1OfReal aFlat(aKnots.myFlat[0], 1, 2 * NbPoles());
  BSplCLib::Resolution(myPoles->Array1(), WeightsArray(), NbPoles(), aFlat, Degree(), theToler2d, theUTolerance);
}

void Geom2d_BezierCurve::Reverse()
{
  const Standard_Integer aNb = NbPoles();
  for (Standard_Integer i = 1; i <= aNb / 2; ++i)
  {
    const gp_Pnt2d aP = myPoles->Value(i);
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

Standard_Real Geom2d_BezierCurve::ReversedParameter(const Standard_Real U) const
{
  return 1.0 - U;
}

Standard_Real Geom2d_BezierCurve::FirstParameter() const
{
  return 0.0;
}

Standard_Real Geom2d_BezierCurve::LastParameter() const
{
  return 1.0;
}

Standard_Boolean Geom2d_BezierCurve::IsClosed() const
{
  return StartPoint().Distance(EndPoint()) <= Precision::Confusion();
}

Standard_Boolean Geom2d_BezierCurve::IsPeriodic() const
{
  return Standard_False;
}

GeomAbs_Shape Geom2d_BezierCurve::Continuity() const
{
  return GeomAbs_CN;
}

Standard_Boolean Geom2d_BezierCurve::IsCN(const Standard_Integer) const
{
  return Standard_True;
}

void Geom2d_BezierCurve::D0(const Standard_Real U, gp_Pnt2d& theP) const
{
  BSplCLib::D0(U, myPoles->Array1(), WeightsArray(), theP);
}

void Geom2d_BezierCurve::D1(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  BSplCLib::D1(U, myPoles->Array1(), WeightsArray(), theP, theV1);
}

void Geom2d_BezierCurve::D2(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  BSplCLib::D2(U, myPoles->Array1(), WeightsArray(), theP, theV1, theV2);
}

void Geom2d_BezierCurve::D3(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                            gp_Vec2d& theV3) const
{
  BSplCLib::D3(U, myPoles->Array1(), WeightsArray(), theP, theV1, theV2, theV3);
}

gp_Vec2d Geom2d_BezierCurve::DN(const Standard_Real U, const Standard_Integer N) const
{
  if (N < 1)
    Standard_RangeError::Raise("Geom2d_BezierCurve::DN");
  BezierKnots                   aKnots(Degree());
  const TColStd_Array1OfReal    aK(aKnots.myK[0], 1, 2);
  const TColStd_Array1OfInteger aM(aKnots.myM[0], 1, 2);
  gp_Vec2d                      aV;
  BSplCLib::DN(U, N, 0, Degree(), Standard_False, myPoles->Array1(), WeightsArray(), aK, &aM, aV);
  return aV;
}

gp_Pnt2d Geom2d_BezierCurve::EndPoint() const
{
  return myPoles->Value(NbPoles());
}

gp_Pnt2d Geom2d_BezierCurve::StartPoint() const
{
  return myPoles->Value(1);
}

void Geom2d_BezierCurve::Transform(const gp_Trsf2d& theT)
{
  for (Standard_Integer i = 1; i <= NbPoles(); ++i)
    myPoles->ChangeValue(i).Transform(theT);
}

Handle(Geom2d_Geometry) Geom2d_BezierCurve::Copy() const
{
  Handle(TColgp_HArray1OfPnt2d) aPoles = new TColgp_HArray1OfPnt2d(myPoles->Array1());
  Handle(TColStd_HArray1OfReal) aWeights;
  if (!myWeights.IsNull())
    aWeights = new TColStd_HArray1OfReal(myWeights->Array1());
  return new Geom2d_BezierCurve(aPoles, aWeights);
}
