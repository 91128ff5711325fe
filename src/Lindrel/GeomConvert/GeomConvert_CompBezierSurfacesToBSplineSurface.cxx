/*
 * Joins a grid of Bezier patches into the knots, multiplicities, poles and degrees of one B-spline
 * surface, kept as plain arrays. Each constructor fills the knot arrays first, because Perform
 * sizes the multiplicities from them; Perform then raises the patches to common degrees and welds
 * their poles with C0 junctions. Where smoother junctions are wanted, the constructor builds a
 * temporary surface from those arrays, lowers its interior multiplicities within the tolerance and
 * copies the outcome back with readBack.
 */
#include <GeomConvert_CompBezierSurfacesToBSplineSurface.hxx>

#include <Geom_BSplineSurface.hxx>
#include <Geom_Curve.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NotImplemented.hxx>

namespace
{
// The estimated length of an iso curve on [0, 1] and its end speeds, clamped
// to [0.001 L, 1000 L].
struct IsoSpeeds
{
  Standard_Real length, start, end;
};

IsoSpeeds isoSpeeds(const Handle(Geom_Curve)& theC)
{
  gp_Pnt aP0, aP1, aP2;
  gp_Vec aD0, aD1;
  theC->D1(0.0, aP0, aD0);
  theC->D0(0.5, aP1);
  theC->D1(1.0, aP2, aD1);
  // Two chords through the middle point estimate the length. As the parameter runs over [0, 1],
  // this is also an estimate of the mean speed, hence its use as the fallback speed below.
  const Standard_Real aL     = aP0.Distance(aP1) + aP1.Distance(aP2);
  // A speed outside the band becomes L itself, not the nearest limit, so a vanishing end
  // derivative cannot distort the knot ratios. With L = 2, a speed of 0.001 is below 0.002 and
  // gives 2, while 0.5 is kept.
  const auto          aClamp = [aL](const Standard_Real theS) {
    return (theS > 1000.0 * aL || theS < 0.001 * aL) ? aL : theS;
  };
  return {aL, aClamp(aD0.Magnitude()), aClamp(aD1.Magnitude())};
}

// Knots 1 .. Nb + 1 spaced so that the speed along the iso curves is
// continuous across the junctions; theIso(i) is the iso curve of patch i.
template <class IsoOf>
Handle(TColStd_HArray1OfReal) estimatedKnots(const Standard_Integer theNb, IsoOf theIso)
{
  Handle(TColStd_HArray1OfReal) aK = new TColStd_HArray1OfReal(1, theNb + 1);
  const IsoSpeeds               aFirst = isoSpeeds(theIso(1));
  aK->SetValue(1, 0.0);
  // The first span sets the scale of the whole knot vector; later spans are multiples of the one
  // before.
  aK->SetValue(2, aFirst.length);
  Standard_Real s1 = aFirst.end;
  for (Standard_Integer i = 2; i <= theNb; ++i)
  {
    const IsoSpeeds aS = isoSpeeds(theIso(i));
    Standard_Real   r  = 1.0;
    // Without two usable speeds the ratio stays 1 and the span repeats the length of the previous
    // one.
    if (s1 > Precision::Confusion() && aS.start > Precision::Confusion())
      r = aS.start / s1;
    if (r < Precision::Confusion() || r > 1.0 / Precision::Confusion())
      r = 1.0;
    // Speed in the joined parameter is patch speed over span length, so the span must grow with
    // the starting speed. If the first patch has length 2 and end speed 2 and the next starts at
    // speed 4, r is 2 and the knots are 0, 2, 6: both sides then run at speed 1.
    aK->SetValue(i + 1, aK->Value(i) + r * (aK->Value(i) - aK->Value(i - 1)));
    s1 = aS.end;
  }
  return aK;
}

// Lowers every interior knot of one direction as far as the tolerance
// allows, down to theM0 + 1, the tolerance halved at each step; the first
// refusal ends the attempts at that knot.
void reduceKnots(const Handle(Geom_BSplineSurface)& theS, const Standard_Boolean theU, const Standard_Integer theM0,
                 const Standard_Real theTol)
{
  const Standard_Integer aNbKnots = theU ? theS->NbUKnots() : theS->NbVKnots();
  for (Standard_Integer i = aNbKnots - 1; i >= 2; --i)
  {
    // The steps use theTol / 2, theTol / 4 and so on, so the tolerances granted at one knot add up
    // to less than theTol.
    Standard_Real    aTol    = theTol / 2.0;
    Standard_Integer aTarget = (theU ? theS->UMultiplicity(i) : theS->VMultiplicity(i)) - 1;
    Standard_Boolean aOk     = Standard_True;
    while (aOk && aTarget > theM0)
    {
      aOk = theU ? theS->RemoveUKnot(i, aTarget, aTol) : theS->RemoveVKnot(i, aTarget, aTol);
      --aTarget;
      aTol /= 2.0;
    }
  }
}

// Number of derivatives that must be continuous, which the caller subtracts from the degree to get
// the junction multiplicity. Shapes other than C0 to C3 raise with theError, which names the
// direction.
Standard_Integer order(const GeomAbs_Shape theS, const char* theError)
{
  switch (theS)
  {
    case GeomAbs_C0:
      return 0;
    case GeomAbs_C1:
      return 1;
    case GeomAbs_C2:
      return 2;
    case GeomAbs_C3:
      return 3;
    default:
      Standard_ConstructionError::Raise(theError);
  }
}
} // namespace

GeomConvert_CompBezierSurfacesToBSplineSurface::GeomConvert_CompBezierSurfacesToBSplineSurface(
    const TColGeom_Array2OfBezierSurface& Beziers)
{
  // ColLength is the number of rows, hence of patches along U. A grid of 2 rows and 3 columns gets
  // U knots 0, 1, 2 and V knots 0, 1, 2, 3.
  myUKnots = new TColStd_HArray1OfReal(1, Beziers.ColLength() + 1);
  myVKnots = new TColStd_HArray1OfReal(1, Beziers.RowLength() + 1);
  for (Standard_Integer i = 1; i <= myUKnots->Length(); ++i)
    myUKnots->SetValue(i, i - 1);
  for (Standard_Integer j = 1; j <= myVKnots->Length(); ++j)
    myVKnots->SetValue(j, j - 1);
  Perform(Beziers);
}

GeomConvert_CompBezierSurfacesToBSplineSurface::GeomConvert_CompBezierSurfacesToBSplineSurface(
    const TColGeom_Array2OfBezierSurface& Beziers, const Standard_Real Tolerance, const Standard_Boolean RemoveKnots)
{
  const Standard_Integer aNu = Beziers.ColLength(), aNv = Beziers.RowLength();
  // Middle column and middle row, the lower one when the count is even: 4 gives 2, 5 gives 3.
  const Standard_Integer c = (aNv + 1) / 2, w = (aNu + 1) / 2;
  // VIso holds V fixed, so its curve runs along U and measures the U spans; UIso does the same for
  // V.
  myUKnots = estimatedKnots(aNu, [&](const Standard_Integer i) { return Beziers(i, c)->VIso(0.3); });
  myVKnots = estimatedKnots(aNv, [&](const Standard_Integer j) { return Beziers(w, j)->UIso(0.3); });
  Perform(Beziers);

  const Handle(Geom_BSplineSurface) aS  = surface();
  const Standard_Integer            aM0 = RemoveKnots ? 0 : 1;
  // A refused lowering leaves that knot as it is and does not clear myDone, unlike in the
  // constructor with continuities.
  reduceKnots(aS, Standard_True, aM0, Tolerance);
  reduceKnots(aS, Standard_False, aM0, Tolerance);
  readBack(aS, Standard_True);
}

GeomConvert_CompBezierSurfacesToBSplineSurface::GeomConvert_CompBezierSurfacesToBSplineSurface(
    const TColGeom_Array2OfBezierSurface& Beziers, const TColStd_Array1OfReal& UKnots,
    const TColStd_Array1OfReal& VKnots, const GeomAbs_Shape UContinuity, const GeomAbs_Shape VContinuity,
    const Standard_Real Tolerance)
{
  myUKnots = new TColStd_HArray1OfReal(1, Beziers.ColLength() + 1);
  myVKnots = new TColStd_HArray1OfReal(1, Beziers.RowLength() + 1);
  // The values are copied into arrays numbered from 1, so the caller must supply one knot more
  // than there are patches in each direction.
  myUKnots->ChangeArray1() = UKnots;
  myVKnots->ChangeArray1() = VKnots;
  Perform(Beziers);
  const Standard_Integer aUOrder = order(UContinuity, "GeomConvert_CompBezierSurfacesToBSpl:: UContinuity error");
  const Standard_Integer aVOrder = order(VContinuity, "GeomConvert_CompBezierSurfacesToBSpl:: VContinuity error");
  if (aUOrder == 0 && aVOrder == 0)
    return;
  // At a knot of multiplicity m a surface of degree p is C(p - m), so degree 3 with C2 needs
  // multiplicity 1. This relies on the degrees found by Perform. A result below 1 matters only
  // when there are interior knots.
  const Standard_Integer mu = myUDegree - aUOrder, mv = myVDegree - aVOrder;
  if (mu < 1 && myUKnots->Length() > 2)
    Standard_ConstructionError::Raise("GeomConvert_CompBezierSurfacesToBSpl:: UContinuity or Udeg error");
  if (mv < 1 && myVKnots->Length() > 2)
    Standard_ConstructionError::Raise("GeomConvert_CompBezierSurfacesToBSpl:: VContinuity or Vdeg error");
  const Handle(Geom_BSplineSurface) aS = surface();
  // A refusal clears myDone but the remaining knots are still tried, and the data reached is read
  // back either way.
  if (aUOrder > 0)
    for (Standard_Integer i = 2; i < myUKnots->Length(); ++i)
      if (!aS->RemoveUKnot(i, mu, Tolerance))
        myDone = Standard_False;
  if (aVOrder > 0)
    for (Standard_Integer i = 2; i < myVKnots->Length(); ++i)
      if (!aS->RemoveVKnot(i, mv, Tolerance))
        myDone = Standard_False;
  // The targets are at least 1, so no knot disappears and the knot arrays remain valid.
  readBack(aS, Standard_False);
}

void GeomConvert_CompBezierSurfacesToBSplineSurface::Perform(const TColGeom_Array2OfBezierSurface& Beziers)
{
  const Standard_Integer aNu = Beziers.ColLength(), aNv = Beziers.RowLength();
  isrational                 = Standard_False;
  myUDegree = myVDegree = 1;
  for (Standard_Integer i = Beziers.LowerRow(); i <= Beziers.UpperRow(); ++i)
    for (Standard_Integer j = Beziers.LowerCol(); j <= Beziers.UpperCol(); ++j)
    {
      const Handle(Geom_BezierSurface)& aB = Beziers(i, j);
      if (aB->IsURational() || aB->IsVRational())
        isrational = Standard_True;
      myUDegree = std::max(myUDegree, aB->UDegree());
      myVDegree = std::max(myVDegree, aB->VDegree());
    }
  // Tested before the first Increase, so a rational patch is refused while the grid is still
  // unmodified.
  if (isrational)
    Standard_NotImplemented::Raise("CompBezierSurfacesToBSpl : rational !");
  const Standard_Integer du = myUDegree, dv = myVDegree;
  myPoles = new TColgp_HArray2OfPnt(1, du * aNu + 1, 1, dv * aNv + 1);
  TColgp_Array2OfPnt& aP = myPoles->ChangeArray2();
  for (Standard_Integer i = 1; i <= aNu; ++i)
    for (Standard_Integer j = 1; j <= aNv; ++j)
    {
      const Handle(Geom_BezierSurface)& aB = Beziers(i, j);
      aB->Increase(du, dv);
      // Neighbours share one row or column of poles, so patch i starts at the last row of patch i
      // - 1. With du = 3, patch 2 starts at row 4 and two patches give 7 rows.
      const Standard_Integer I0 = (i - 1) * du + 1, J0 = (j - 1) * dv + 1;
      // Past the first patch, the leading row or column already holds the neighbour's poles; it is
      // skipped by the assignment and added to afterwards.
      const Standard_Integer a = i == 1 ? 1 : 2, b = j == 1 ? 1 : 2;
      for (Standard_Integer k = a; k <= du + 1; ++k)
        for (Standard_Integer l = b; l <= dv + 1; ++l)
          aP(I0 + k - 1, J0 + l - 1) = aB->Pole(k, l);
      if (a == 2)
        for (Standard_Integer l = b; l <= dv + 1; ++l)
          aP(I0, J0 + l - 1).ChangeCoord() += aB->Pole(1, l).XYZ();
      if (b == 2)
        for (Standard_Integer k = a; k <= du + 1; ++k)
          aP(I0 + k - 1, J0).ChangeCoord() += aB->Pole(k, 1).XYZ();
      // The shared corner was left out of both edge loops. Adding it once here makes it the sum of
      // four patches' poles.
      if (a == 2 && b == 2)
        aP(I0, J0).ChangeCoord() += aB->Pole(1, 1).XYZ();
    }
  // Turns the sums into means. A pole on one junction is halved once; a corner of four patches
  // lies on a row and a column junction and is halved twice, giving a quarter.
  for (Standard_Integer i = 1; i < aNu; ++i)
    for (Standard_Integer j = 1; j <= aP.RowLength(); ++j)
      aP(i * du + 1, j).ChangeCoord() *= 0.5;
  for (Standard_Integer j = 1; j < aNv; ++j)
    for (Standard_Integer i = 1; i <= aP.ColLength(); ++i)
      aP(i, j * dv + 1).ChangeCoord() *= 0.5;
  // Interior multiplicity equal to the degree gives C0 junctions, and degree + 1 clamps the ends.
  // For du = 3 and two patches, 4 + 3 + 4 = 11 matches 7 poles + degree + 1.
  myUMults = new TColStd_HArray1OfInteger(1, myUKnots->Length(), du);
  myVMults = new TColStd_HArray1OfInteger(1, myVKnots->Length(), dv);
  myUMults->SetValue(1, du + 1);
  myUMults->SetValue(myUMults->Length(), du + 1);
  myVMults->SetValue(1, dv + 1);
  myVMults->SetValue(myVMults->Length(), dv + 1);
}

// The surface has its own copy of the arrays, so knot removal on it reaches the members only
// through readBack.
Handle(Geom_BSplineSurface) GeomConvert_CompBezierSurfacesToBSplineSurface::surface() const
{
  return new Geom_BSplineSurface(myPoles->Array2(), myUKnots->Array1(), myVKnots->Array1(), myUMults->Array1(),
                                 myVMults->Array1(), myUDegree, myVDegree);
}

// Replaces poles and multiplicities together, since lowering a multiplicity also drops rows or
// columns of poles; the degrees do not change.
void GeomConvert_CompBezierSurfacesToBSplineSurface::readBack(const Handle(Geom_BSplineSurface)& theS,
                                                              const Standard_Boolean             theKnots)
{
  myPoles  = new TColgp_HArray2OfPnt(theS->Poles());
  myUMults = new TColStd_HArray1OfInteger(theS->UMultiplicities());
  myVMults = new TColStd_HArray1OfInteger(theS->VMultiplicities());
  if (theKnots)
  {
    myUKnots = new TColStd_HArray1OfReal(theS->UKnots());
    myVKnots = new TColStd_HArray1OfReal(theS->VKnots());
  }
}
