/*
 * Stores each added curve as a B-spline in mySequence; Perform then rewrites the stored curves in
 * stages: periodicity, degree, range, knots and weights. The early stages edit the stored curves
 * through the handles that curve() returns, while the knot and weight stages work on copies that
 * replace the sequence when their knot counts agree. Perform sets myIsDone last, and the size and
 * data queries test that flag before they read a curve.
 */
#include <GeomFill_Profiler.hxx>

#include <BSplCLib.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <Geom_Conic.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>

// The periodic flag starts true because AddCurve can only clear it: one non-periodic curve settles
// the matter for the whole set.
GeomFill_Profiler::GeomFill_Profiler() : myIsDone(Standard_False), myIsPeriodic(Standard_True) {}

GeomFill_Profiler::~GeomFill_Profiler() = default;

// The handle refers to the stored curve itself, so a change made through it lands in mySequence,
// even though this method is const. The cast holds because AddCurve and Perform store B-splines.
Handle(Geom_BSplineCurve) GeomFill_Profiler::curve(const Standard_Integer Index) const
{
  return Handle(Geom_BSplineCurve)::DownCast(mySequence.Value(Index));
}

void GeomFill_Profiler::AddCurve(const Handle(Geom_Curve)& Curve)
{
  // Only the type test looks beneath the trimming. Both conversions below take Curve itself, so
  // the trimmed range is kept.
  Handle(Geom_Curve) aBasis = Curve;
  if (aBasis->IsInstance(STANDARD_TYPE(Geom_TrimmedCurve)))
    aBasis = Handle(Geom_TrimmedCurve)::DownCast(aBasis)->BasisCurve();

  Handle(Geom_BSplineCurve) aProfile;
  if (aBasis->IsKind(STANDARD_TYPE(Geom_Conic)))
  {
    GeomConvert_ApproxCurve anApprox(Curve, 1.e-7, GeomAbs_C1, 16, 14);
    if (anApprox.HasResult())
      aProfile = anApprox.Curve();
  }
  // Reached for a non-conic, and for a conic whose approximation gave no result.
  if (aProfile.IsNull())
    aProfile = GeomConvert::CurveToBSplineCurve(Curve, Convert_TgtThetaOver2);

  mySequence.Append(aProfile);
  if (myIsPeriodic && !aProfile->IsPeriodic())
    myIsPeriodic = Standard_False;
}

void GeomFill_Profiler::Perform(const Standard_Real PTol)
{
  const Standard_Integer aNb     = nbCurves();
  Standard_Integer       aDegMax = 0;
  Standard_Real          aUFirst = 0., aULast = 0., aWidest = 0.;
  for (Standard_Integer i = 1; i <= aNb; i++)
  {
    const Handle(Geom_BSplineCurve) C  = curve(i);
    // The bounds are read before SetNotPeriodic, which can change the knot indices; Segment then
    // cuts the opened curve back to this one period.
    const Standard_Real              k1 = C->Knot(C->FirstUKnotIndex());
    const Standard_Real              k2 = C->Knot(C->LastUKnotIndex());
    if (!myIsPeriodic && C->IsPeriodic())
    {
      C->SetNotPeriodic();
      C->Segment(k1, k2);
    }
    aDegMax = std::max(aDegMax, C->Degree());
    // With ranges [0, 1] and [2, 5] the second, 3 wide, becomes the common one, and a knot at 0.5
    // in the first later moves to 3.5. On equal widths the earlier curve wins.
    if (k2 - k1 > aWidest)
    {
      aWidest = k2 - k1;
      aUFirst = k1;
      aULast  = k2;
    }
  }

  for (Standard_Integer i = 1; i <= aNb; i++)
  {
    const Handle(Geom_BSplineCurve) C = curve(i);
    // The degree is raised before any knots are merged, because raising it also raises the
    // multiplicities, which the merge must see in their final form.
    C->IncreaseDegree(aDegMax);
    TColStd_Array1OfReal aKnots(1, C->NbKnots());
    C->Knots(aKnots);
    BSplCLib::Reparametrize(aUFirst, aULast, aKnots);
    C->SetKnots(aKnots);
  }

  // Unify the knots on copies, so that the curves stay intact should the
  // unification not give one knot vector.
  TColGeom_SequenceOfCurve aCopies;
  for (Standard_Integer i = 1; i <= aNb; i++)
    aCopies.Append(Handle(Geom_BSplineCurve)::DownCast(curve(i)->Copy()));
  auto copy = [&aCopies](const Standard_Integer i) { return Handle(Geom_BSplineCurve)::DownCast(aCopies.Value(i)); };

  if (aNb > 0)
  {
    // Curve 1 first gathers the knots of all the others, then hands the full set back to them.
    // With the last argument false, a knot already present within PTol takes the larger
    // multiplicity, not the sum: 1 and 2 give 2.
    const Handle(Geom_BSplineCurve) aFirst = copy(1);
    for (Standard_Integer i = 2; i <= aNb; i++)
    {
      const Handle(Geom_BSplineCurve) C = copy(i);
      aFirst->InsertKnots(C->Knots(), C->Multiplicities(), PTol, Standard_False);
    }
    for (Standard_Integer i = 2; i <= aNb; i++)
      copy(i)->InsertKnots(aFirst->Knots(), aFirst->Multiplicities(), PTol, Standard_False);
  }
  for (Standard_Integer i = 1; i <= aNb; i++)
  {
    const Handle(Geom_BSplineCurve) C = copy(i);
    if (!C->IsRational())
      continue;
    // Dividing all the weights by one factor leaves the shape unchanged: 1, 2, 3 have mean 2 and
    // become 0.5, 1, 1.5. aW keeps the old values, so the weights already set do not disturb the
    // later ones.
    TColStd_Array1OfReal aW(1, C->NbPoles());
    C->Weights(aW);
    Standard_Real aMean = 0.;
    for (Standard_Integer j = aW.Lower(); j <= aW.Upper(); j++)
      aMean += aW(j);
    aMean /= aW.Length();
    for (Standard_Integer j = aW.Lower(); j <= aW.Upper(); j++)
      C->SetWeight(j, aW(j) / aMean);
  }

  Standard_Boolean isUnified = Standard_True;
  for (Standard_Integer i = 2; i <= aNb && isUnified; i++)
    isUnified = copy(i)->NbKnots() == copy(1)->NbKnots();

  if (isUnified)
    mySequence = aCopies;
  else
  {
    // Averaged knots need one knot count for all the curves.
    const Standard_Integer n = curve(1)->NbKnots();
    for (Standard_Integer i = 2; i <= aNb; i++)
    {
      if (curve(i)->NbKnots() != n)
      {
        myIsDone = Standard_False;
        throw Standard_ConstructionError("GeomFill_Profiler::Perform");
      }
    }
    TColStd_Array1OfReal aKnots(1, n);
    aKnots(1) = curve(1)->Knot(curve(1)->FirstUKnotIndex());
    aKnots(n) = curve(1)->Knot(curve(1)->LastUKnotIndex());
    // The ends are common since the reparametrization, so only inner knots are averaged: 0.4 and
    // 0.6 give 0.5. Means of increasing sequences also increase, as SetKnots requires. The poles
    // stay put, so moving the knots can alter a curve's shape.
    for (Standard_Integer k = 2; k < n; k++)
    {
      Standard_Real aSum = 0.;
      for (Standard_Integer i = 1; i <= aNb; i++)
        aSum += curve(i)->Knot(k);
      aKnots(k) = aSum / aNb;
    }
    for (Standard_Integer i = 1; i <= aNb; i++)
      curve(i)->SetKnots(aKnots);
  }
  myIsDone = Standard_True;
}

Standard_Integer GeomFill_Profiler::Degree() const
{
  if (!myIsDone)
    throw StdFail_NotDone("GeomFill_Profiler::Degree");
  return curve(1)->Degree();
}

Standard_Integer GeomFill_Profiler::NbPoles() const
{
  if (!myIsDone)
    throw StdFail_NotDone("GeomFill_Profiler::Degree");
  return curve(1)->NbPoles();
}

void GeomFill_Profiler::Poles(const Standard_Integer Index, TColgp_Array1OfPnt& Poles) const
{
  if (!myIsDone)
    throw StdFail_NotDone("GeomFill_Profiler::Degree");
  // The index is tested here, before curve() uses it to read the sequence.
  if (Poles.Length() != NbPoles() || Index < 1 || Index > nbCurves())
    throw Standard_DomainError("GeomFill_Profiler::Poles");
  curve(Index)->Poles(Poles);
}

void GeomFill_Profiler::Weights(const Standard_Integer Index, TColStd_Array1OfReal& Weights) const
{
  if (!myIsDone)
    throw StdFail_NotDone("GeomFill_Profiler::Degree");
  if (Weights.Length() != NbPoles() || Index < 1 || Index > nbCurves())
    throw Standard_DomainError("GeomFill_Profiler::Weights");
  // A non-rational curve fills the array with ones.
  curve(Index)->Weights(Weights);
}

Standard_Integer GeomFill_Profiler::NbKnots() const
{
  if (!myIsDone)
    throw StdFail_NotDone("GeomFill_Profiler::Degree");
  return curve(1)->NbKnots();
}

void GeomFill_Profiler::KnotsAndMults(TColStd_Array1OfReal& Knots, TColStd_Array1OfInteger& Mults) const
{
  if (!myIsDone)
    throw StdFail_NotDone("GeomFill_Profiler::Degree");
  const Standard_Integer n = NbKnots();
  if (Knots.Length() != n || Mults.Length() != n)
    throw Standard_DomainError("GeomFill_Profiler::KnotsAndMults");
  curve(1)->Knots(Knots);
  curve(1)->Multiplicities(Mults);
}
