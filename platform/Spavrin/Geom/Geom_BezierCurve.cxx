#include <Geom_BezierCurve.hxx>

#include <BSplCLib.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <cfloat>
#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom_BezierCurve, Geom_BoundedCurve)

namespace
{
const Standard_Real THE_TINY = DBL_MIN;

void checkPoles(const Standard_Integer theNbPoles)
{
  if (theNbPoles < 2 || theNbPoles > Geom_BezierCurve::MaxDegree() + 1)
    Standard_ConstructionError::Raise("Geom_BezierCurve: pole count out of range");
}

Standard_Boolean allEqual(const TColStd_Array1OfReal& theW)
{
  for (Standard_Integer i = theW.Lower(); i < theW.Upper(); ++i)
    if (std::fabs(theW(i + 1) - theW(i)) > THE_TINY)
      return Standard_False;
  return Standard_True;
}

Handle(TColgp_HArray1OfPnt) copyPoles(const TColgp_Array1OfPnt& thePoles)
{
  Handle(TColgp_HArray1OfPnt) aRes = new TColgp_HArray1OfPnt(1, thePoles.Length());
  Standard_Integer            k    = 1;
  for (Standard_Integer i = thePoles.Lower(); i <= thePoles.Upper(); ++i)
    aRes->SetValue(k++, thePoles(i));
  return aRes;
}
} // namespace

Geom_BezierCurve::Geom_BezierCurve(const TColgp_Array1OfPnt& thePoles)
{
  checkPoles(thePoles.Length());
  init(copyPoles(thePoles), Handle(TColStd_HArray1OfReal)());
}

Geom_BezierCurve::Geom_BezierCurve(const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal& theWeights)
{
  checkPoles(thePoles.Length());
  if (theWeights.Length() != thePoles.Length())
    Standard_ConstructionError::Raise("Geom_BezierCurve: weights and poles differ in number");
  for (Standard_Integer i = theWeights.Lower(); i <= theWeights.Upper(); ++i)
    if (theWeights(i) <= THE_TINY)
      Standard_ConstructionError::Raise("Geom_BezierCurve: weight not positive");
  Handle(TColStd_HArray1OfReal) aWeights;
  if (!allEqual(theWeights))
  {
    aWeights         = new TColStd_HArray1OfReal(1, theWeights.Length());
    Standard_Integer k = 1;
    for (Standard_Integer i = theWeights.Lower(); i <= theWeights.Upper(); ++i)
      aWeights->SetValue(k++, theWeights(i));
  }
  init(copyPoles(thePoles), aWeights);
}

void Geom_BezierCurve::init(const Handle(TColgp_HArray1OfPnt)& thePoles,
                            const Handle(TColStd_HArray1OfReal)& theWeights)
{
  myPoles   = thePoles;
  myWeights = theWeights;
  const Standard_Integer aNb = thePoles->Length();
  if (myFlatKnots.IsNull() || myFlatKnots->Length() != 2 * aNb)
  {
    myFlatKnots = new TColStd_HArray1OfReal(1, 2 * aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      myFlatKnots->SetValue(i, 0.0);
      myFlatKnots->SetValue(aNb + i, 1.0);
    }
  }
}

void Geom_BezierCurve::Increase(const Standard_Integer theDegree)
{
  if (theDegree == Degree())
    return;
  if (theDegree < Degree() || theDegree > MaxDegree())
    Standard_ConstructionError::Raise("Geom_BezierCurve::Increase");
  Handle(TColgp_HArray1OfPnt)   aPoles = new TColgp_HArray1OfPnt(1, theDegree + 1);
  Handle(TColStd_HArray1OfReal) aWeights;
  if (IsRational())
    aWeights = new TColStd_HArray1OfReal(1, theDegree + 1);
  BSplCLib::IncreaseDegree(theDegree, myPoles->Array1(), Weights(), aPoles->ChangeArray1(),
                           aWeights.IsNull() ? nullptr : &aWeights->ChangeArray1());
  init(aPoles, aWeights);
}

void Geom_BezierCurve::Segment(const Standard_Real U1, const Standard_Real U2)
{
  // New pole k is the blossom of the curve at (U1 x (n - k), U2 x k), worked
  // out by de Casteljau steps on homogeneous poles (w P, w).
  const Standard_Integer aN    = Degree();
  const Standard_Boolean isRat = IsRational();
  Standard_Real          aWork[(MaxDegree() + 1) * 4];
  Handle(TColgp_HArray1OfPnt)   aPoles = new TColgp_HArray1OfPnt(1, aN + 1);
  Handle(TColStd_HArray1OfReal) aWeights;
  if (isRat)
    aWeights = new TColStd_HArray1OfReal(1, aN + 1);
  for (Standard_Integer k = 0; k <= aN; ++k)
  {
    for (Standard_Integer i = 0; i <= aN; ++i)
    {
      const Standard_Real aW = isRat ? myWeights->Value(i + 1) : 1.0;
      const gp_Pnt&       aP = myPoles->Value(i + 1);
      aWork[4 * i]           = aP.X() * aW;
      aWork[4 * i + 1]       = aP.Y() * aW;
      aWork[4 * i + 2]       = aP.Z() * aW;
      aWork[4 * i + 3]       = aW;
    }
    for (Standard_Integer r = 1; r <= aN; ++r)
    {
      const Standard_Real t = r <= aN - k ? U1 : U2;
      for (Standard_Integer i = 0; i <= aN - r; ++i)
        for (Standard_Integer c = 0; c < 4; ++c)
          aWork[4 * i + c] = (1.0 - t) * aWork[4 * i + c] + t * aWork[4 * (i + 1) + c];
    }
    const Standard_Real aW = aWork[3];
    aPoles->SetValue(k + 1, gp_Pnt(aWork[0] / aW, aWork[1] / aW, aWork[2] / aW));
    if (isRat)
      aWeights->SetValue(k + 1, aW);
  }
  if (isRat && allEqual(aWeights->Array1()))
    aWeights.Nullify();
  init(aPoles, aWeights);
}

void Geom_BezierCurve::SetPole(const Standard_Integer theIndex, const gp_Pnt& theP)
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise("Geom_BezierCurve::SetPole");
  myPoles->SetValue(theIndex, theP);
}

void Geom_BezierCurve::SetPole(const Standard_Integer theIndex, const gp_Pnt& theP, const Standard_Real theW)
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise("Geom_BezierCurve::SetPole");
  if (theW <= THE_TINY)
    Standard_ConstructionError::Raise("Geom_BezierCurve::SetPole");
  myPoles->SetValue(theIndex, theP);
  SetWeight(theIndex, theW);
}

void Geom_BezierCurve::SetWeight(const Standard_Integer theIndex, const Standard_Real theW)
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise("Geom_BezierCurve::SetWeight");
  if (theW <= THE_TINY)
    Standard_ConstructionError::Raise("Geom_BezierCurve::SetWeight");
  if (myWeights.IsNull())
  {
    if (std::fabs(theW - 1.0) <= THE_TINY)
      return;
    myWeights = new TColStd_HArray1OfReal(1, NbPoles(), 1.0);
  }
  myWeights->SetValue(theIndex, theW);
  if (allEqual(myWeights->Array1()))
    myWeights.Nullify();
}

const gp_Pnt& Geom_BezierCurve::Pole(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise("Geom_BezierCurve::Pole");
  return myPoles->Value(theIndex);
}

void Geom_BezierCurve::Poles(TColgp_Array1OfPnt& theP) const
{
  if (theP.Length() != NbPoles())
    Standard_DimensionError::Raise("Geom_BezierCurve::Poles");
  Standard_Integer k = 1;
  for (Standard_Integer i = theP.Lower(); i <= theP.Upper(); ++i)
    theP(i) = myPoles->Value(k++);
}

Standard_Real Geom_BezierCurve::Weight(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise("Geom_BezierCurve::Weight");
  return myWeights.IsNull() ? 1.0 : myWeights->Value(theIndex);
}

void Geom_BezierCurve::Weights(TColStd_Array1OfReal& theW) const
{
  if (theW.Length() != NbPoles())
    Standard_DimensionError::Raise("Geom_BezierCurve::Weights");
  Standard_Integer k = 1;
  for (Standard_Integer i = theW.Lower(); i <= theW.Upper(); ++i, ++k)
    theW(i) = myWeights.IsNull() ? 1.0 : myWeights->Value(k);
}

void Geom_BezierCurve::Resolution(const Standard_Real theTolerance3D, Standard_Real& theUTolerance) const
{
  BSplCLib::Resolution(myPoles->Array1(), Weights(), NbPoles(), myFlatKnots->Array1(), Degree(), theTolerance3D,
                       theUTolerance);
}

void Geom_BezierCurve::Reverse()
{
  const Standard_Integer aNb = NbPoles();
  for (Standard_Integer i = 1; i <= aNb / 2; ++i)
  {
    const gp_Pnt aP = myPoles->Value(i);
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

Standard_Real Geom_BezierCurve::ReversedParameter(const Standard_Real U) const
{
  return 1.0 - U;
}

Standard_Real Geom_BezierCurve::FirstParameter() const
{
  return 0.0;
}

Standard_Real Geom_BezierCurve::LastParameter() const
{
  return 1.0;
}

Standard_Boolean Geom_BezierCurve::IsClosed() const
{
  return StartPoint().Distance(EndPoint()) <= Precision::Confusion();
}

Standard_Boolean Geom_BezierCurve::IsPeriodic() const
{
  return Standard_False;
}

GeomAbs_Shape Geom_BezierCurve::Continuity() const
{
  return GeomAbs_CN;
}

Standard_Boolean Geom_BezierCurve::IsCN(const Standard_Integer) const
{
  return Standard_True;
}

void Geom_BezierCurve::D0(const Standard_Real U, gp_Pnt& theP) const
{
  BSplCLib::D0(U, myPoles->Array1(), Weights(), theP);
}

void Geom_BezierCurve::D1(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1) const
{
  BSplCLib::D1(U, myPoles->Array1(), Weights(), theP, theV1);
}

void Geom_BezierCurve::D2(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  BSplCLib::D2(U, myPoles->Array1(), Weights(), theP, theV1, theV2);
}

void Geom_BezierCurve::D3(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  BSplCLib::D3(U, myPoles->Array1(), Weights(), theP, theV1, theV2, theV3);
}

gp_Vec Geom_BezierCurve::DN(const Standard_Real U, const Standard_Integer N) const
{
  if (N < 1)
    Standard_RangeError::Raise("Geom_BezierCurve::DN");
  gp_Vec aV;
  BSplCLib::DN(U, N, 0, Degree(), Standard_False, myPoles->Array1(), Weights(), myFlatKnots->Array1(),
               BSplCLib::NoMults(), aV);
  return aV;
}

gp_Pnt Geom_BezierCurve::StartPoint() const
{
  return myPoles->Value(1);
}

gp_Pnt Geom_BezierCurve::EndPoint() const
{
  return myPoles->Value(NbPoles());
}

void Geom_BezierCurve::Transform(const gp_Trsf& theT)
{
  for (gp_Pnt& aP : myPoles->ChangeArray1())
    aP.Transform(theT);
}

Handle(Geom_Geometry) Geom_BezierCurve::Copy() const
{
  if (IsRational())
    return new Geom_BezierCurve(myPoles->Array1(), myWeights->Array1());
  return new Geom_BezierCurve(myPoles->Array1());
}
