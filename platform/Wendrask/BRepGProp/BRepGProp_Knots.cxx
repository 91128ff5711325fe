/*
 * Collects the parameter values at which integrals over a surface or along a curve have to be cut.
 * Each method first unwraps trims and offsets down to the basis geometry, then lets Append copy
 * the knots strictly inside the range, period by period. OfSurface replaces the contents of its
 * output and leaves it sorted, while both OfCurve overloads add to theirs and leave the sorting to
 * the caller.
 */
#include <BRepGProp_Knots.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>

void BRepGProp_Knots::OfSurface(const Geom_Surface* theS, const bool theIsU, const double theLow,
                                const double theHigh, std::vector<double>& theBreaks)
{
  theBreaks.clear();
  theS = Underlying<Geom_RectangularTrimmedSurface, Geom_OffsetSurface>(
    theS, [](const auto& theG) { return theG.BasisSurface().get(); });
  // The output is already cleared, so an empty, NaN or infinite range yields no breaks rather than
  // those of an earlier surface.
  if (!(theLow < theHigh) || Precision::IsInfinite(theLow) || Precision::IsInfinite(theHigh))
    return;
  const auto addKnots = [&](const int theNb, const auto& theKnot, const bool isPeriodic) {
    Append(theNb, theKnot, isPeriodic, theLow, theHigh, theBreaks);
  };
  if (const Geom_BSplineSurface* aB = dynamic_cast<const Geom_BSplineSurface*>(theS))
  {
    if (theIsU)
      addKnots(aB->NbUKnots(), [&](const int i) { return aB->UKnot(i); }, aB->IsUPeriodic());
    else
      addKnots(aB->NbVKnots(), [&](const int i) { return aB->VKnot(i); }, aB->IsVPeriodic());
  }
  else
  {
    // Stays null along the straight direction of an extrusion and the angle of a revolution, which
    // have no knots; the casts below let a null through and nothing is added.
    const Geom_Curve* aSwept = nullptr;
    if (const Geom_SurfaceOfLinearExtrusion* anE = dynamic_cast<const Geom_SurfaceOfLinearExtrusion*>(theS))
      aSwept = theIsU ? anE->BasisCurve().get() : nullptr;
    else if (const Geom_SurfaceOfRevolution* aR = dynamic_cast<const Geom_SurfaceOfRevolution*>(theS))
      aSwept = theIsU ? nullptr : aR->BasisCurve().get();
    // The swept curve's own knots, through its trims and offsets: an
    // offset's speed jumps with the curvature of its basis at a knot.
    aSwept = Underlying<Geom_TrimmedCurve, Geom_OffsetCurve>(aSwept,
                                                          [](const auto& theG) { return theG.BasisCurve().get(); });
    if (const Geom_BSplineCurve* aC = dynamic_cast<const Geom_BSplineCurve*>(aSwept))
      addKnots(aC->NbKnots(), [&](const int i) { return aC->Knot(i); }, aC->IsPeriodic());
  }
  // The last knot of one period is the first of the next. Knots 0, 1, 2 of period 2 over (0.5,
  // 3.5) come out as 1, 2, 2, 3 and end as 1, 2, 3. Only exactly equal values are merged.
  std::sort(theBreaks.begin(), theBreaks.end());
  theBreaks.erase(std::unique(theBreaks.begin(), theBreaks.end()), theBreaks.end());
}

void BRepGProp_Knots::OfCurve(const Geom2d_Curve* theC, const double theLow, const double theHigh,
                              std::vector<double>& theKnots)
{
  theC = Underlying<Geom2d_TrimmedCurve, Geom2d_OffsetCurve>(
    theC, [](const auto& theG) { return theG.BasisCurve().get(); });
  const Geom2d_BSplineCurve* aB = dynamic_cast<const Geom2d_BSplineCurve*>(theC);
  // With fewer than three knots there is none between the first and the last, and theKnots is left
  // as it was.
  if (aB == nullptr || aB->NbKnots() < 3)
    return;
  Append(aB->NbKnots(), [aB](const int i) { return aB->Knot(i); }, aB->IsPeriodic(), theLow, theHigh, theKnots);
}

void BRepGProp_Knots::OfCurve(const Geom_Curve* theC, const double theLow, const double theHigh,
                              std::vector<double>& theKnots)
{
  theC = Underlying<Geom_TrimmedCurve, Geom_OffsetCurve>(theC, [](const auto& theG) { return theG.BasisCurve().get(); });
  const Geom_BSplineCurve* aB = dynamic_cast<const Geom_BSplineCurve*>(theC);
  if (aB == nullptr || aB->NbKnots() < 3)
    return;
  Append(aB->NbKnots(), [aB](const int i) { return aB->Knot(i); }, aB->IsPeriodic(), theLow, theHigh, theKnots);
}
