/*
 * Converts piecewise polynomial curves and surfaces into B-splines, lowers knot multiplicities of
 * existing B-splines, and computes angular ranges of circular arcs. Both spline conversions take
 * the same path: break points become knots, each piece's coefficients are rescaled to a unit
 * parameter and turned into Bezier poles, and joinPole merges the poles neighbouring pieces share.
 * The continuity functions run one templated loop, raiseContinuity, through thin adaptors over a
 * curve or one surface direction, and derive their answer from two flags. No state is kept between
 * calls, but the continuity functions edit the geometry behind the handle, so its other holders
 * see the change.
 */
#include <IGESConvGeom.hxx>

#include <ElCLib.hxx>
#include <IGESData_ToolLocation.hxx>
#include <PLib.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// The break points of a spline as knots, each of multiplicity theDegree,
// theDegree + 1 at both ends.
template <class TheBreakPoint>
void breakPointKnots(const Standard_Integer theNbSegments, const Standard_Integer theDegree,
                     const TheBreakPoint& theBreakPoint, TColStd_Array1OfReal& theKnots,
                     TColStd_Array1OfInteger& theMults)
{
  // Both arrays must run from 1 to theNbSegments + 1, since n segments have n + 1 break points.
  for (Standard_Integer i = 1; i <= theNbSegments + 1; ++i)
  {
    theKnots.SetValue(i, theBreakPoint(i));
    // Multiplicity theDegree makes each inner knot a plain C0 joint between Bezier pieces, and one
    // more at the ends clamps the spline to its end poles. Three cubic segments give 4, 3, 3, 4;
    // the sum 14 is the 10 poles plus degree plus 1, the balance a B-spline constructor demands.
    theMults.SetValue(i, (i == 1 || i == theNbSegments + 1) ? theDegree + 1 : theDegree);
  }
}

// The knots of a curve as the continuity passes see them.
template <class TheCurve>
class CurveKnots
{
public:
  explicit CurveKnots(const Standard_Handle<TheCurve>& theCurve) : myCurve(theCurve) {}
  Standard_Integer Degree() const { return myCurve->Degree(); }
  Standard_Integer First() const { return myCurve->FirstUKnotIndex(); }
  Standard_Integer Last() const { return myCurve->LastUKnotIndex(); }
  Standard_Integer NbKnots() const { return myCurve->NbKnots(); }
  Standard_Integer Mult(const Standard_Integer theIndex) const { return myCurve->Multiplicity(theIndex); }
  // theM is the multiplicity to be left at the knot, not the number of removals; 0 takes the knot
  // out of the list.
  Standard_Boolean Remove(const Standard_Integer theIndex, const Standard_Integer theM, const Standard_Real theTol)
  {
    return myCurve->RemoveKnot(theIndex, theM, theTol);
  }

private:
  // A reference to the caller's handle, so the adaptor must not outlive it. Copying the adaptor
  // still addresses the same curve.
  const Standard_Handle<TheCurve>& myCurve;
};

// The knots of one direction of a surface.
class SurfaceKnots
{
public:
  // theU fixes the direction for the adaptor's whole life: U and V need one adaptor each, and both
  // edit the same surface.
  SurfaceKnots(const Handle(Geom_BSplineSurface)& theSurface, const Standard_Boolean theU)
      : mySurface(theSurface)
      , myU(theU)
  {}
  Standard_Integer Degree() const { return myU ? mySurface->UDegree() : mySurface->VDegree(); }
  Standard_Integer First() const { return myU ? mySurface->FirstUKnotIndex() : mySurface->FirstVKnotIndex(); }
  Standard_Integer Last() const { return myU ? mySurface->LastUKnotIndex() : mySurface->LastVKnotIndex(); }
  Standard_Integer NbKnots() const { return myU ? mySurface->NbUKnots() : mySurface->NbVKnots(); }
  Standard_Integer Mult(const Standard_Integer theIndex) const
  {
    return myU ? mySurface->UMultiplicity(theIndex) : mySurface->VMultiplicity(theIndex);
  }
  Standard_Boolean Remove(const Standard_Integer theIndex, const Standard_Integer theM, const Standard_Real theTol)
  {
    return myU ? mySurface->RemoveUKnot(theIndex, theM, theTol) : mySurface->RemoveVKnot(theIndex, theM, theTol);
  }

private:
  const Handle(Geom_BSplineSurface)& mySurface;
  Standard_Boolean                   myU;
};

// Lowers knot theIndex to theTarget within theTol; false when that cannot be
// done (a negative target included).  theModified is set only when the knot
// list really changed: a removal answering true while the multiplicity was
// already at or below the target is no progress.
template <class TheKnots>
Standard_Boolean lowerKnot(TheKnots& theKnots, const Standard_Integer theIndex, const Standard_Integer theTarget,
                           const Standard_Real theTol, Standard_Boolean& theModified)
{
  // A linear spline asked for C2 comes here with 1 - 2 = -1. Answering false lets raiseContinuity
  // fall back to the C1 target, which is 0 for that degree.
  if (theTarget < 0)
    return Standard_False;
  // Taken before the removal, because afterwards the old state can no longer be read from the
  // geometry.
  const Standard_Integer aNbKnots = theKnots.NbKnots();
  const Standard_Integer aMult    = theKnots.Mult(theIndex);
  if (!theKnots.Remove(theIndex, theTarget, theTol))
    return Standard_False;
  // The knot count is compared first: once a knot is gone, theIndex designates its right
  // neighbour, whose multiplicity says nothing about the removed one.
  if (theKnots.NbKnots() < aNbKnots || theKnots.Mult(theIndex) < aMult)
    theModified = Standard_True;
  return Standard_True;
}

// The passes over the inner knots of one direction, repeated while a pass
// changed the knots.  Each change lowers the sum of the multiplicities, so
// the passes end.
template <class TheKnots>
void raiseContinuity(TheKnots theKnots, const Standard_Real theTol, const Standard_Integer theContinuity,
                     Standard_Boolean& theC1, Standard_Boolean& theC2)
{
  const Standard_Integer aDegree   = theKnots.Degree();
  Standard_Boolean       aModified = Standard_True;
  while (aModified)
  {
    aModified = Standard_False;
    // The end knots are left out, as they bound the parameter range. When a knot disappears, the
    // next one moves to index i and this pass steps over it; the removal has set aModified, so the
    // following pass reaches it.
    for (Standard_Integer i = theKnots.First() + 1; i < theKnots.Last(); ++i)
    {
      // A spline of degree d is C^(d - m) at a knot of multiplicity m. A cubic knot of
      // multiplicity 3 is C0: asked for C2, it is first lowered towards 1, and towards 2 if that
      // fails.
      if (aDegree - theKnots.Mult(i) >= theContinuity)
        continue;
      if (theContinuity >= 2)
      {
        if (lowerKnot(theKnots, i, aDegree - 2, theTol, aModified))
          continue;
        // The flags are only ever cleared, so one failing knot decides the answer for the whole
        // curve or surface.
        theC2 = Standard_False;
      }
      // Lowering stands in its own statement so that it runs even when theC1 is already false;
      // inside the && it would be skipped, and the knots after the first failure would stay as
      // they are.
      const Standard_Boolean isLowered = lowerKnot(theKnots, i, aDegree - 1, theTol, aModified);
      theC1                            = theC1 && isLowered;
    }
  }
}

Standard_Integer reachedContinuity(const Standard_Integer theContinuity, const Standard_Boolean theC1,
                                   const Standard_Boolean theC2)
{
  // C1 is tested first, because a knot that failed C1 makes the C2 flag irrelevant. For a request
  // of 1 the C2 flag is never cleared and is not looked at.
  if (!theC1)
    return 0;
  if (theContinuity >= 2 && !theC2)
    return 1;
  return theContinuity;
}

template <class TheCurve>
Standard_Integer increaseCurveContinuity(const Standard_Handle<TheCurve>& theCurve, const Standard_Real theTol,
                                         const Standard_Integer theContinuity)
{
  // A null curve gives back the requested value as well, with no work done.
  if (theContinuity < 1 || theCurve.IsNull())
    return theContinuity;
  Standard_Boolean isC1 = Standard_True, isC2 = Standard_True;
  raiseContinuity(CurveKnots<TheCurve>(theCurve), theTol, theContinuity, isC1, isC2);
  return reachedContinuity(theContinuity, isC1, isC2);
}

// Joins a pole of a new piece to the one already stored: farther apart than
// theEps, the stored pole becomes the midpoint and the answer is false;
// within it, the stored pole takes the new value when theTakeNew.
Standard_Boolean joinPole(gp_Pnt& theStored, const gp_Pnt& theNew, const Standard_Real theEps,
                          const Standard_Boolean theTakeNew)
{
  // A distance of exactly theEps still counts as matching. With theEps 0.1, a stored pole at x = 0
  // and a new one at x = 0.2 become 0.1 and the answer is false.
  if (theStored.Distance(theNew) > theEps)
  {
    theStored = gp_Pnt((theStored.XYZ() + theNew.XYZ()) * 0.5);
    return Standard_False;
  }
  if (theTakeNew)
    theStored = theNew;
  return Standard_True;
}
} // namespace

Standard_Integer IGESConvGeom::SplineCurveFromIGES(const Handle(IGESGeom_SplineCurve)& theEntity,
                                                   const Standard_Real /*theEpsCoeff*/,
                                                   const Standard_Real         theEpsGeom,
                                                   Handle(Geom_BSplineCurve)& theResult)
{
  if (theEntity.IsNull())
    return 5;
  const Standard_Integer aDegree = std::min(theEntity->SplineType(), 3);
  const Standard_Integer aNbSeg  = theEntity->NbSegments();
  if (aDegree < 1 || aNbSeg < 1)
    return 5;

  TColStd_Array1OfReal    aKnots(1, aNbSeg + 1);
  TColStd_Array1OfInteger aMults(1, aNbSeg + 1);
  breakPointKnots(
    aNbSeg, aDegree, [&](const Standard_Integer i) { return theEntity->BreakPoint(i); }, aKnots, aMults);

  // Neighbouring segments share their joint pole, so each adds aDegree poles after the very first
  // one: 3 cubic segments need 10.
  TColgp_Array1OfPnt aPoles(1, aNbSeg * aDegree + 1);
  TColgp_Array1OfPnt aCoeffs(1, aDegree + 1), aBezier(1, aDegree + 1);
  Standard_Integer   aCode = 0, aCursor = 1;
  for (Standard_Integer i = 1; i <= aNbSeg; ++i)
  {
    // Four coefficients are fetched whatever the degree; those above aDegree are not used below.
    Standard_Real aX[4], aY[4], aZ[4];
    theEntity->XCoordPolynomial(i, aX[0], aX[1], aX[2], aX[3]);
    theEntity->YCoordPolynomial(i, aY[0], aY[1], aY[2], aY[3]);
    theEntity->ZCoordPolynomial(i, aZ[0], aZ[1], aZ[2], aZ[3]);
    // A planar curve keeps aZ[0] as its constant height, and the higher Z terms are dropped.
    if (theEntity->NbDimensions() == 2)
      aZ[1] = aZ[2] = aZ[3] = 0.0;
    // Coefficients count from the segment's start, while CoefficientsPoles works on [0, 1], so the
    // coefficient of power k is multiplied by aDelta^k. With aDelta 2, 1 + 3s + s^2 becomes 1, 6,
    // 4, whose quadratic Bezier poles are 1, 4 and 11.
    const Standard_Real aDelta = theEntity->BreakPoint(i + 1) - theEntity->BreakPoint(i);
    Standard_Real       aPower = 1.0;
    for (Standard_Integer k = 0; k <= aDegree; ++k)
    {
      aCoeffs.SetValue(k + 1, gp_Pnt(aX[k] * aPower, aY[k] * aPower, aZ[k] * aPower));
      aPower *= aDelta;
    }
    PLib::CoefficientsPoles(aCoeffs, nullptr, aBezier, nullptr);
    // aCursor is the index of the last pole stored, which is the end of the previous segment.
    // Within theEpsGeom that end is kept and the new start dropped.
    if (i == 1)
      aPoles.SetValue(1, aBezier.Value(1));
    else if (!joinPole(aPoles.ChangeValue(aCursor), aBezier.Value(1), theEpsGeom, Standard_False))
      aCode = 1;
    // Starts at 2 because the first Bezier pole has just been stored or joined.
    for (Standard_Integer k = 2; k <= aDegree + 1; ++k)
      aPoles.SetValue(++aCursor, aBezier.Value(k));
  }
  // The break points must rise strictly, as the constructor raises an exception for knots that do
  // not.
  theResult = new Geom_BSplineCurve(aPoles, aKnots, aMults, aDegree);
  return aCode;
}

Standard_Integer IGESConvGeom::SplineSurfaceFromIGES(const Handle(IGESGeom_SplineSurface)& theEntity,
                                                     const Standard_Real /*theEpsCoeff*/,
                                                     const Standard_Real           theEpsGeom,
                                                     Handle(Geom_BSplineSurface)& theResult)
{
  if (theEntity.IsNull())
    return 5;
  const Standard_Integer aDegree = std::min(theEntity->BoundaryType(), 3);
  const Standard_Integer aNbU = theEntity->NbUSegments(), aNbV = theEntity->NbVSegments();
  if (aDegree < 1 || aNbU < 1 || aNbV < 1)
    return 5;

  TColStd_Array1OfReal    aUKnots(1, aNbU + 1), aVKnots(1, aNbV + 1);
  TColStd_Array1OfInteger aUMults(1, aNbU + 1), aVMults(1, aNbV + 1);
  breakPointKnots(
    aNbU, aDegree, [&](const Standard_Integer i) { return theEntity->UBreakPoint(i); }, aUKnots, aUMults);
  breakPointKnots(
    aNbV, aDegree, [&](const Standard_Integer i) { return theEntity->VBreakPoint(i); }, aVKnots, aVMults);

  TColgp_Array2OfPnt aGrid(1, aNbU * aDegree + 1, 1, aNbV * aDegree + 1);
  TColgp_Array2OfPnt aCoeffs(1, aDegree + 1, 1, aDegree + 1), aBezier(1, aDegree + 1, 1, aDegree + 1);
  Standard_Boolean   isClean = Standard_True;

  // Patch (j, k): its Bezier poles; a first row (column) shared with the
  // patch before it in U (V) is joined to the grid, the rest stored.
  const auto aPlace = [&](const Standard_Integer j, const Standard_Integer k) {
    // Power a of U and power b of V stand at a + 4 * b from the array's lower bound, with a stride
    // of 4 even for lower degrees: a = 1, b = 2 is offset 9. Each is scaled by aDU^a * aDV^b, as
    // for the curve.
    const Handle(TColStd_HArray1OfReal) aX = theEntity->XPolynomial(j, k);
    const Handle(TColStd_HArray1OfReal) aY = theEntity->YPolynomial(j, k);
    const Handle(TColStd_HArray1OfReal) aZ = theEntity->ZPolynomial(j, k);
    const Standard_Real aDU = aUKnots.Value(j + 1) - aUKnots.Value(j);
    const Standard_Real aDV = aVKnots.Value(k + 1) - aVKnots.Value(k);
    Standard_Real       aPowU = 1.0;
    for (Standard_Integer a = 0; a <= aDegree; ++a)
    {
      Standard_Real aPow = aPowU;
      for (Standard_Integer b = 0; b <= aDegree; ++b)
      {
        const Standard_Integer anIdx = a + 4 * b;
        aCoeffs.SetValue(a + 1, b + 1,
                         gp_Pnt(aX->Value(aX->Lower() + anIdx) * aPow, aY->Value(aY->Lower() + anIdx) * aPow,
                                aZ->Value(aZ->Lower() + anIdx) * aPow));
        aPow *= aDV;
      }
      aPowU *= aDU;
    }
    PLib::CoefficientsPoles(aCoeffs, nullptr, aBezier, nullptr);

    // Grid offset of the patch. Cubic patch (2, 3) has aRow 3 and aCol 6, so it covers rows 4 to 7
    // and columns 7 to 10, sharing row 4 and column 7 with its neighbours.
    const Standard_Integer aRow = (j - 1) * aDegree, aCol = (k - 1) * aDegree;
    // joinPole is called before isClean is tested, so every shared pole is joined even after a
    // mismatch. Unlike the curve, a matching pole takes the newer patch's value. A patch with
    // neighbours on both sides joins its first corner twice, the second time against the result of
    // the first.
    if (k > 1)
      for (Standard_Integer a = 1; a <= aDegree + 1; ++a)
        isClean = joinPole(aGrid.ChangeValue(aRow + a, aCol + 1), aBezier.Value(a, 1), theEpsGeom, Standard_True)
                  && isClean;
    if (j > 1)
      for (Standard_Integer b = 1; b <= aDegree + 1; ++b)
        isClean = joinPole(aGrid.ChangeValue(aRow + 1, aCol + b), aBezier.Value(1, b), theEpsGeom, Standard_True)
                  && isClean;
    // Skips the joined row or column, which would otherwise be overwritten by the raw poles of
    // this patch.
    for (Standard_Integer a = (j > 1 ? 2 : 1); a <= aDegree + 1; ++a)
      for (Standard_Integer b = (k > 1 ? 2 : 1); b <= aDegree + 1; ++b)
        aGrid.SetValue(aRow + a, aCol + b, aBezier.Value(a, b));
  };
  // The order guarantees that patches (j - 1, k) and (j, k - 1) are in the grid before (j, k) is
  // joined to them: first the corner, then both edges, then the interior.
  aPlace(1, 1);
  for (Standard_Integer j = 2; j <= aNbU; ++j)
    aPlace(j, 1);
  for (Standard_Integer k = 2; k <= aNbV; ++k)
    aPlace(1, k);
  for (Standard_Integer k = 2; k <= aNbV; ++k)
    for (Standard_Integer j = 2; j <= aNbU; ++j)
      aPlace(j, k);

  // Placement follows the joins, so theEpsGeom applies in the entity's own space. Moving the poles
  // is enough; the knots do not depend on position.
  if (theEntity->HasTransf())
  {
    gp_Trsf aTrsf;
    if (IGESData_ToolLocation::ConvertLocation(1.e-4, theEntity->CompoundLocation(), aTrsf, 1.0))
      for (Standard_Integer i = aGrid.LowerRow(); i <= aGrid.UpperRow(); ++i)
        for (Standard_Integer j = aGrid.LowerCol(); j <= aGrid.UpperCol(); ++j)
          aGrid.ChangeValue(i, j).Transform(aTrsf);
  }

  theResult = new Geom_BSplineSurface(aGrid, aUKnots, aVKnots, aUMults, aVMults, aDegree, aDegree);
  // The sense is the reverse of SplineCurveFromIGES, where 0 means that all joints matched.
  return isClean ? 1 : 0;
}

Standard_Integer IGESConvGeom::IncreaseCurveContinuity(const Handle(Geom_BSplineCurve)& theCurve,
                                                       const Standard_Real              theTolerance,
                                                       const Standard_Integer           theContinuity)
{
  return increaseCurveContinuity(theCurve, theTolerance, theContinuity);
}

Standard_Integer IGESConvGeom::IncreaseCurveContinuity(const Handle(Geom2d_BSplineCurve)& theCurve,
                                                       const Standard_Real                theTolerance,
                                                       const Standard_Integer             theContinuity)
{
  return increaseCurveContinuity(theCurve, theTolerance, theContinuity);
}

Standard_Integer IGESConvGeom::IncreaseSurfaceContinuity(const Handle(Geom_BSplineSurface)& theSurface,
                                                         const Standard_Real                theTolerance,
                                                         const Standard_Integer             theContinuity)
{
  if (theContinuity < 1 || theSurface.IsNull())
    return theContinuity;
  Standard_Boolean isC1 = Standard_True, isC2 = Standard_True;
  // Both directions share the flags, so the weaker one decides the answer. V works on the poles as
  // the U removals left them.
  raiseContinuity(SurfaceKnots(theSurface, Standard_True), theTolerance, theContinuity, isC1, isC2);
  raiseContinuity(SurfaceKnots(theSurface, Standard_False), theTolerance, theContinuity, isC1, isC2);
  return reachedContinuity(theContinuity, isC1, isC2);
}

Standard_Boolean IGESConvGeom::CircularArcFromIGES(const Handle(IGESGeom_CircularArc)& theArc,
                                                   const Standard_Boolean              theTransformed,
                                                   const Standard_Real theEpsGeom, gp_Ax2& theFrame,
                                                   Standard_Real& theT1, Standard_Real& theT2)
{
  gp_Pnt aCenter, aStart, anEnd;
  gp_Dir anAxis, aXDir(1.0, 0.0, 0.0);
  if (theTransformed)
  {
    // The X direction is turned by the location without its translation, which would bend a
    // direction; gp_Dir then restores unit length.
    gp_XYZ aX(1.0, 0.0, 0.0);
    theArc->VectorLocation().Transforms(aX);
    anAxis  = theArc->TransformedAxis();
    aXDir   = gp_Dir(aX);
    aCenter = theArc->TransformedCenter();
    aStart  = theArc->TransformedStartPoint();
    anEnd   = theArc->TransformedEndPoint();
  }
  else
  {
    // The entity's points are planar, so the plane's height is added to each.
    const Standard_Real aZ = theArc->ZPlane();
    anAxis                 = theArc->Axis();
    aCenter                = gp_Pnt(theArc->Center().X(), theArc->Center().Y(), aZ);
    aStart                 = gp_Pnt(theArc->StartPoint().X(), theArc->StartPoint().Y(), aZ);
    anEnd                  = gp_Pnt(theArc->EndPoint().X(), theArc->EndPoint().Y(), aZ);
  }
  // gp_Ax2 keeps anAxis exact and adjusts aXDir to be perpendicular to it; the two must not be
  // parallel.
  theFrame = gp_Ax2(aCenter, anAxis, aXDir);
  // Both angles come back in [0, 2 pi), so an arc crossing the X axis has its end below its start
  // until CircularArcRange corrects it.
  theT1    = ElCLib::CircleParameter(theFrame, aStart);
  theT2    = ElCLib::CircleParameter(theFrame, anEnd);
  return CircularArcRange(theArc->IsClosed(), theEpsGeom, aStart.Distance(anEnd), theArc->Radius(), theT1, theT2);
}

Standard_Boolean IGESConvGeom::CircularArcRange(const Standard_Boolean theClosed, const Standard_Real theEpsGeom,
                                                const Standard_Real theChord, const Standard_Real theRadius,
                                                Standard_Real& theT1, Standard_Real& theT2)
{
  const Standard_Real aTurn = 2.0 * M_PI;
  if (theClosed && theT1 < theEpsGeom)
  {
    theT1 = 0.0;
    theT2 = aTurn;
    return Standard_False;
  }
  // For nearly equal angles the chord stands in for the tiny arc length: chord 0.001 on radius 10
  // gives 0.0001. Doing this before the comparison below keeps an end that rounding put just under
  // the start from gaining a whole turn.
  if (theClosed)
    theT2 = theT1 + aTurn;
  else if (std::abs(theT1 - theT2) <= Precision::PConfusion())
    theT2 = theT1 + theChord / theRadius;
  // A start at 3 pi / 2 and an end at pi / 2 give 5 pi / 2, a span of pi. theT2 may therefore
  // exceed 2 pi.
  if (theT1 > theT2)
    theT2 += aTurn;
  return Standard_True;
}
