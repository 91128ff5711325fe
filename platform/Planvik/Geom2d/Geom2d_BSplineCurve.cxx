/*
 * Builds a plane B-spline curve and forwards its virtual curve operations to the shared template
 * body Core, which holds the poles, weights, knots and multiplicities. The constructors hand their
 * arrays to init; later calls work on those members. What is written out here is the change to a
 * periodic curve, the argument checks of knot removal and the naming of the knot distribution.
 * SetPeriodic clamps the ends first, then builds a complete new set of arrays and passes it to
 * setData.
 */
#include <Geom2d_BSplineCurve.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(Geom2d_BSplineCurve, Geom2d_BoundedCurve)

template class CurveCore_BSpline<Geom2d_BSplineCurveTraits>;

Geom2d_BSplineCurve::Geom2d_BSplineCurve(const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal& theKnots,
                                         const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree,
                                         const Standard_Boolean thePeriodic)
{
  // The null weights make the curve polynomial, so the rationality check is passed as false.
  init(thePoles, nullptr, theKnots, theMults, theDegree, thePeriodic, Standard_False);
}

Geom2d_BSplineCurve::Geom2d_BSplineCurve(const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal& theWeights,
                                         const TColStd_Array1OfReal&    theKnots,
                                         const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree,
                                         const Standard_Boolean thePeriodic, const Standard_Boolean theCheckRational)
{
  init(thePoles, &theWeights, theKnots, theMults, theDegree, thePeriodic, theCheckRational);
}

void Geom2d_BSplineCurve::clamp()
{
  if (myPeriodic)
    return;
  // A cubic needs multiplicity 4 at both ends; 1 at either end sends the curve through Segment
  // over its own full range. Clamped ends put the first and last poles on the end points.
  if (myMults->Value(1) != myDeg + 1 || myMults->Value(NbKnots()) != myDeg + 1)
    Segment(FirstParameter(), LastParameter());
}

Standard_Boolean Geom2d_BSplineCurve::RemoveKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                                                 const Standard_Real theTolerance)
{
  // The index is tested first, so a bad index together with a negative theM raises
  // Standard_OutOfRange.
  if (theIndex < 1 || theIndex > NbKnots())
    Standard_OutOfRange::Raise("Geom2d_BSplineCurve::RemoveKnot");
  if (theM < 0)
    Standard_ConstructionError::Raise("Geom2d_BSplineCurve::RemoveKnot: negative multiplicity");
  return removeKnot(theIndex, theM, theTolerance);
}

void Geom2d_BSplineCurve::SetPeriodic()
{
  if (myPeriodic)
    return;
  clamp();
  // Counted after clamp(), which can replace the poles. A clamped cubic with multiplicities 4, 1,
  // 4 has 9 - 3 - 1 = 5 poles; as a periodic curve with 3, 1, 3 it needs 3 + 1 = 4, one fewer.
  const Standard_Integer aNbP = NbPoles() - 1;
  if (aNbP < 2)
    Standard_ConstructionError::Raise("Geom2d_BSplineCurve::SetPeriodic: too few poles");
  Arrays aNew;
  aNew.Poles = new TColgp_HArray1OfPnt2d(1, aNbP);
  if (IsRational())
    aNew.Weights = new TColStd_HArray1OfReal(1, aNbP);
  for (Standard_Integer i = 1; i <= aNbP; ++i)
  {
    aNew.Poles->SetValue(i, myPoles->Value(i));
    if (!aNew.Weights.IsNull())
      aNew.Weights->SetValue(i, myWeights->Value(i));
  }
  // The knot values stay the same, so their array is shared; the multiplicities are copied because
  // both ends change from degree + 1 to degree.
  aNew.Knots = myKnots;
  aNew.Mults = new TColStd_HArray1OfInteger(myMults->Array1());
  aNew.Mults->SetValue(1, myDeg);
  aNew.Mults->SetValue(NbKnots(), myDeg);
  myPeriodic = Standard_True;
  setData(aNew);
  // Dropping the last weight can leave equal ones: 1, 1, 1, 2 becomes 1, 1, 1.
  checkRational();
}

GeomAbs_BSplKnotDistribution Geom2d_BSplineCurve::KnotDistribution() const
{
  Standard_Integer aForm = 0, aMaxMult = 0;
  BSplCLib::KnotAnalysis(myDeg, myPeriodic, myKnots->Array1(), myMults->Array1(), aForm, aMaxMult);
  // Codes other than 1 to 3, including the initial 0, count as non-uniform. aMaxMult is filled
  // only because the call requires it.
  switch (aForm)
  {
    case 1:
      return GeomAbs_Uniform;
    case 2:
      return GeomAbs_QuasiUniform;
    case 3:
      return GeomAbs_PiecewiseBezier;
    default:
      return GeomAbs_NonUniform;
  }
}

// ---- the curve interface, from the shared body

void Geom2d_BSplineCurve::Reverse()
{
  // The Core:: qualifier is needed here and in the forwards below: without it the function would
  // call itself.
  Core::Reverse();
}

Standard_Real Geom2d_BSplineCurve::ReversedParameter(const Standard_Real U) const
{
  return Core::ReversedParameter(U);
}

Standard_Real Geom2d_BSplineCurve::FirstParameter() const
{
  return Core::FirstParameter();
}

Standard_Real Geom2d_BSplineCurve::LastParameter() const
{
  return Core::LastParameter();
}

Standard_Boolean Geom2d_BSplineCurve::IsClosed() const
{
  return Core::IsClosed();
}

Standard_Boolean Geom2d_BSplineCurve::IsPeriodic() const
{
  return myPeriodic;
}

GeomAbs_Shape Geom2d_BSplineCurve::Continuity() const
{
  return Core::Continuity();
}

Standard_Boolean Geom2d_BSplineCurve::IsCN(const Standard_Integer N) const
{
  return Core::IsCN(N);
}

void Geom2d_BSplineCurve::D0(const Standard_Real U, gp_Pnt2d& theP) const
{
  Core::D0(U, theP);
}

void Geom2d_BSplineCurve::D1(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  Core::D1(U, theP, theV1);
}

void Geom2d_BSplineCurve::D2(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  Core::D2(U, theP, theV1, theV2);
}

void Geom2d_BSplineCurve::D3(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                             gp_Vec2d& theV3) const
{
  Core::D3(U, theP, theV1, theV2, theV3);
}

gp_Vec2d Geom2d_BSplineCurve::DN(const Standard_Real U, const Standard_Integer N) const
{
  return Core::DN(U, N);
}

gp_Pnt2d Geom2d_BSplineCurve::EndPoint() const
{
  return Core::EndPoint();
}

gp_Pnt2d Geom2d_BSplineCurve::StartPoint() const
{
  return Core::StartPoint();
}

void Geom2d_BSplineCurve::Transform(const gp_Trsf2d& theT)
{
  Core::Transform(theT);
}

Handle(Geom2d_Geometry) Geom2d_BSplineCurve::Copy() const
{
  Handle(Geom2d_BSplineCurve) aC = new Geom2d_BSplineCurve();
  aC->copyData(*this);
  return aC;
}
