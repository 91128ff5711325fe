/*
 * Builds the Taylor form of the surface patch over a pair of knot spans and keeps built patches,
 * so that coming back to one costs a copy instead of a build. admit either refuses the pair or
 * calls build, which tries restore first, then bicubicCache for a polynomial bicubic patch, then
 * BSplSLib::BuildCache. A newly built patch is handed to keep, which stores it in a slot chosen by
 * its two spans. build, restore and keep share the members describing the current patch, so spans,
 * degrees and rationality must be set before the other two run.
 */
#include <BSplSLib_PatchCache.hxx>

#include <BSplSLib_PatchKernel.hxx>

#include <cstring>
#include <new>

namespace
{
typedef BSplSLib_PatchKernel::Pair Pair;

// The Taylor coefficients of the polynomial bicubic patch of the flat spans
// theJu, theJv (coefficient (a, b) of s^a t^j at theC[a * 4 + b], and by
// coordinate into theK as BSplSLib_CacheKernel::ByCoordinate lays them
// out): the operations of BSplSLib::BuildCache in the same order (the
// derivatives of the patch at the spans' starts, the rows summed along U
// and then along V, scaled by the span lengths' powers over the
// factorials), hence its bits, two lanes at a time.  False, nothing
// written, when the poles do not hold the patch.
Standard_Boolean bicubicCache(const Standard_Real* theTu, const Standard_Integer theJu, const Standard_Real* theTv,
                              const Standard_Integer theJv, const Standard_Real theDu, const Standard_Real theDv,
                              const Standard_Boolean theUPer, const Standard_Boolean theVPer,
                              const TColgp_Array2OfPnt& thePoles, gp_Pnt* theC, Standard_Real* theK)
{
  const Standard_Integer NU = thePoles.ColLength(), NV = thePoles.RowLength();
  // The first of the four poles that act on each span. A negative index is refused even for a
  // periodic direction, because % keeps the sign and would not wrap it.
  const Standard_Integer fu = theJu - 3, fv = theJv - 3;
  if (fu < 0 || fv < 0 || (!theUPer && fu + 3 >= NU) || (!theVPer && fv + 3 >= NV))
    return Standard_False;
  Standard_Real aBu[16], aBv[16];
  BSplCLib_SpanBasis::Derivatives<3>(theTu[theJu], 3, 3, theTu + theJu - 2, aBu);
  BSplCLib_SpanBasis::Derivatives<3>(theTv[theJv], 3, 3, theTv + theJv - 2, aBv);
  const gp_Pnt* aP = &thePoles.Value(thePoles.LowerRow(), thePoles.LowerCol());

  // aSum[a]: the rows weighted by the U derivatives of order a, as runs of
  // the four poles' coordinates.
  Pair aSum[4][6];
  BSPLCLIB_UNROLL
  for (Standard_Integer r = 0; r <= 3; ++r)
  {
    Standard_Integer aRow = fu + r;
    // Periodic rows wrap round: with NU = 6 and fu = 4 the rows read are 4, 5, 0, 1.
    if (aRow >= NU)
      aRow %= NU;
    const gp_Pnt* aLine = aP + static_cast<size_t>(aRow) * NV;
    Standard_Real c[12];
    // Four neighbouring poles are copied as 12 reals in one go; a run crossing the end of the row
    // has to be gathered pole by pole, its columns wrapped.
    if (fv + 3 < NV)
      std::memcpy(c, aLine + fv, sizeof(c));
    else
      BSPLCLIB_UNROLL
      for (Standard_Integer s = 0; s <= 3; ++s)
      {
        Standard_Integer aCol = fv + s;
        if (aCol >= NV)
          aCol %= NV;
        c[3 * s]     = aLine[aCol].X();
        c[3 * s + 1] = aLine[aCol].Y();
        c[3 * s + 2] = aLine[aCol].Z();
      }
    Pair aC[6];
    BSPLCLIB_UNROLL
    for (Standard_Integer k = 0; k < 6; ++k)
      aC[k] = Pair::Load(c + 2 * k);
    BSPLCLIB_UNROLL
    for (Standard_Integer a = 0; a <= 3; ++a)
    {
      // aBu[a * 4 + r] is the derivative of order a of the basis function r. The row r = 0 assigns
      // rather than adds, since aSum holds nothing before it.
      const Standard_Real f = aBu[a * 4 + r];
      const Pair          F = Pair::Of(f, f);
      BSPLCLIB_UNROLL
      for (Standard_Integer k = 0; k < 6; ++k)
        aSum[a][k] = r == 0 ? F * aC[k] : aSum[a][k] + F * aC[k];
    }
  }
  // The V derivatives of orders (0, 1) and (2, 3) of each basis function,
  // and the scales of the orders.
  Pair aFv[2][4];
  BSPLCLIB_UNROLL
  for (Standard_Integer s = 0; s <= 3; ++s)
  {
    aFv[0][s] = Pair::Of(aBv[0 * 4 + s], aBv[1 * 4 + s]);
    aFv[1][s] = Pair::Of(aBv[2 * 4 + s], aBv[3 * 4 + s]);
  }
  Standard_Real aSv[4];
  aSv[0] = 1.0;
  // aSv[b] becomes theDv^b / b!, which turns a V derivative into a coefficient of t^b: for theDv =
  // 2 the scales are 1, 2, 2, 4/3. aSu grows the same way along U.
  BSPLCLIB_UNROLL
  for (Standard_Integer b = 1; b <= 3; ++b)
    aSv[b] = aSv[b - 1] * (theDv / b);
  Standard_Real aSu = 1.0;
  BSPLCLIB_UNROLL
  for (Standard_Integer a = 0; a <= 3; ++a)
  {
    if (a > 0)
      aSu *= theDu / a;
    Standard_Real aRun[12];
    BSPLCLIB_UNROLL
    for (Standard_Integer k = 0; k < 6; ++k)
      aSum[a][k].Store(aRun + 2 * k);
    const Pair aScale[2] = {Pair::Of(aSu * aSv[0], aSu * aSv[1]), Pair::Of(aSu * aSv[2], aSu * aSv[3])};
    BSPLCLIB_UNROLL
    for (Standard_Integer d = 0; d < 3; ++d)
      BSPLCLIB_UNROLL
      for (Standard_Integer h = 0; h < 2; ++h)
      {
        // One pass sums two V orders for coordinate d: h = 0 gives b = 0 and 1, h = 1 gives b = 2
        // and 3. aRun[3 * s + d] is that coordinate of the pole s.
        Pair e = aFv[h][0] * Pair::Of(aRun[d], aRun[d]);
        BSPLCLIB_UNROLL
        for (Standard_Integer s = 1; s <= 3; ++s)
          e = e + aFv[h][s] * Pair::Of(aRun[3 * s + d], aRun[3 * s + d]);
        e                         = e * aScale[h];
        const Standard_Integer b  = 2 * h;
        // For d = 1, h = 1, a = 2 the two lanes go to theK[26] and theK[30], the Y coefficients of
        // s^2 t^2 and s^2 t^3.
        theK[(d * 4 + b) * 4 + a]     = e.Lo();
        theK[(d * 4 + b + 1) * 4 + a] = e.Hi();
      }
    BSPLCLIB_UNROLL
    for (Standard_Integer b = 0; b <= 3; ++b)
      theC[a * 4 + b].SetCoord(theK[(0 * 4 + b) * 4 + a], theK[(1 * 4 + b) * 4 + a], theK[(2 * 4 + b) * 4 + a]);
  }
  return Standard_True;
}
} // namespace

void BSplSLib_PatchCache::build(const Dir& theU, const Dir& theV, const Standard_Integer theServed,
                                const Standard_Integer theUDegree, const Standard_Integer theVDegree,
                                const Standard_Boolean theUPeriodic, const Standard_Boolean theVPeriodic,
                                const TColStd_Array1OfReal& theUFlatKnots, const TColStd_Array1OfReal& theVFlatKnots,
                                const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal* theWeights)
{
  myRefusedU = -1;
  myRefusedV = -1;
  myServed   = theServed;
  myUSpan    = theU.j;
  myVSpan    = theV.j;
  myUDegree  = theUDegree;
  myVDegree  = theVDegree;
  myRational = theWeights != nullptr;
  // restore needs the degrees and myRational set above to know how much to copy; on success it
  // also brings back the bounds, so nothing is computed again.
  if (restore(theU.j, theV.j))
  {
    myValid = Standard_True;
    return;
  }
  theU.Bounds(theUPeriodic, myUStart, myULength, myULo, myUHi);
  theV.Bounds(theVPeriodic, myVStart, myVLength, myVLo, myVHi);
  // When bicubicCache returns false it has written nothing, and the general build below takes
  // over.
  if (!myRational && myUDegree == 3 && myVDegree == 3
      && bicubicCache(theU.t, theU.j, theV.t, theV.j, myULength, myVLength, theUPeriodic, theVPeriodic, thePoles,
                      myPoles, myByCoord))
  {
    myBicubic = Standard_True;
    myValid   = Standard_True;
    keep();
    return;
  }
  // The spans count from 0, while BuildCache is given indices into the knot arrays, hence the
  // lower bounds added.
  const Standard_Integer anUIndex = theU.j + theUFlatKnots.Lower(), aVIndex = theV.j + theVFlatKnots.Lower();
  // This array is a view of myPoles, not a copy: BuildCache writes the coefficients straight into
  // the member, in packed rows of myVDegree + 1.
  TColgp_Array2OfPnt     aPoles(myPoles[0], 1, myUDegree + 1, 1, myVDegree + 1);
  if (myRational)
  {
    TColStd_Array2OfReal aWeights(myWeights[0], 1, myUDegree + 1, 1, myVDegree + 1);
    BSplSLib::BuildCache(myUStart, myVStart, myULength, myVLength, theUPeriodic, theVPeriodic, myUDegree,
                         myVDegree, anUIndex, aVIndex, theUFlatKnots, theVFlatKnots, thePoles, theWeights,
                         aPoles, &aWeights);
  }
  else
    BSplSLib::BuildCache(myUStart, myVStart, myULength, myVLength, theUPeriodic, theVPeriodic, myUDegree,
                         myVDegree, anUIndex, aVIndex, theUFlatKnots, theVFlatKnots, thePoles, nullptr, aPoles,
                         nullptr);
  // Has to come before keep, which reads myBicubic to choose what it saves and then takes
  // myByCoord alone.
  layOutBicubic();
  myValid = Standard_True;
  keep();
}

// bicubicCache reads poles as plain reals, and keep and restore put the weights 3 * aNb reals
// after the poles; padding in gp_Pnt would break both.
static_assert(sizeof(gp_Pnt) == 3 * sizeof(Standard_Real), "poles kept as runs of coordinates");

// Different span pairs can share a slot, so both spans are compared before it is used. Degrees,
// weights and poles are not compared: the slots hold good only for the surface data they were
// built from.
Standard_Boolean BSplSLib_PatchCache::restore(const Standard_Integer theUSpan, const Standard_Integer theVSpan) noexcept
{
  if (!myKept)
    return Standard_False;
  const Kept& aK = myKept[keptSlot(theUSpan, theVSpan)];
  if (aK.USpan != theUSpan || aK.VSpan != theVSpan)
    return Standard_False;
  myBicubic = aK.Bicubic;
  myUStart  = aK.UStart;
  myULength = aK.ULength;
  myVStart  = aK.VStart;
  myVLength = aK.VLength;
  myULo     = aK.ULo;
  myUHi     = aK.UHi;
  myVLo     = aK.VLo;
  myVHi     = aK.VHi;
  if (myBicubic)
  {
    // The poles from the coordinates (see BSplSLib_CacheKernel::ByCoordinate).
    std::memcpy(myByCoord, aK.Data, sizeof(myByCoord));
    // Coefficient (a, b) = (1, 2), for instance, takes X, Y, Z from myByCoord[9], [25] and [41].
    for (Standard_Integer a = 0; a < 4; ++a)
      for (Standard_Integer b = 0; b < 4; ++b)
        myPoles[a * 4 + b].SetCoord(myByCoord[b * 4 + a], myByCoord[(4 + b) * 4 + a], myByCoord[(8 + b) * 4 + a]);
    return Standard_True;
  }
  // Degrees 2 and 3 give 3 * 4 = 12 poles, so 36 reals, and the weights start at Data + 36.
  const Standard_Integer aNb = (myUDegree + 1) * (myVDegree + 1);
  std::memcpy(myPoles, aK.Data, sizeof(gp_Pnt) * aNb);
  if (myRational)
    std::memcpy(myWeights, aK.Data + 3 * aNb, sizeof(Standard_Real) * aNb);
  return Standard_True;
}

void BSplSLib_PatchCache::keep() noexcept
{
  if (!myKept)
  {
    // The slots are allocated only at the build that brings the count to THE_KEEP_AFTER, and that
    // patch is the first one kept. If the allocation fails, the next build tries again.
    if (++myBuilds < THE_KEEP_AFTER)
      return;
    // Without room for the slots every patch is built, as before.
    myKept.reset(new (std::nothrow) Kept[THE_NB_KEPT]);
    if (!myKept)
      return;
  }
  // Whatever patch held this slot is overwritten.
  Kept& aK   = myKept[keptSlot(myUSpan, myVSpan)];
  aK.USpan   = myUSpan;
  aK.VSpan   = myVSpan;
  aK.Bicubic = myBicubic;
  aK.UStart  = myUStart;
  aK.ULength = myULength;
  aK.VStart  = myVStart;
  aK.VLength = myVLength;
  aK.ULo     = myULo;
  aK.UHi     = myUHi;
  aK.VLo     = myVLo;
  aK.VHi     = myVHi;
  if (myBicubic)
  {
    std::memcpy(aK.Data, myByCoord, sizeof(myByCoord));
    return;
  }
  const Standard_Integer aNb = (myUDegree + 1) * (myVDegree + 1);
  std::memcpy(aK.Data, myPoles, sizeof(gp_Pnt) * aNb);
  if (myRational)
    std::memcpy(aK.Data + 3 * aNb, myWeights, sizeof(Standard_Real) * aNb);
}

BSplSLib_PatchCache::Road BSplSLib_PatchCache::admit(const Dir& theU, const Dir& theV, const Standard_Integer theUDegree,
                                                     const Standard_Integer theVDegree,
                                                     const Standard_Boolean theUPeriodic,
                                                     const Standard_Boolean theVPeriodic,
                                                     const TColStd_Array1OfReal& theUFlatKnots,
                                                     const TColStd_Array1OfReal& theVFlatKnots,
                                                     const TColgp_Array2OfPnt& thePoles,
                                                     const TColStd_Array2OfReal* theWeights)
{
  // With myNext set, both directions must be Near the current patch's spans for a build; one that
  // is not is enough to refuse. With myNext unset the patch is built at once.
  if (myNext && !(theU.Near(myUSpan, theUPeriodic) && theV.Near(myVSpan, theVPeriodic)))
    return refuse(theU.j, theV.j, myEarned);
  build(theU, theV, myEarned, theUDegree, theVDegree, theUPeriodic, theVPeriodic, theUFlatKnots, theVFlatKnots,
        thePoles, theWeights);
  return Cached;
}

