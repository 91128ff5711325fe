#include <IntCurveSurface_SurfaceGrid.hxx>

#include <BSplCLib_LocalBasis.hxx>
#include <Bnd_Box.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
  #include <emmintrin.h>
#endif

namespace
{
#if defined(__SSE2__)
// The sums of sum3 of a cubic order over the four points of four numbers
// each from theQ on (theQ, theQ + 4, ...), weighted by theN (each value in
// both lanes): x and y in theXY, z and the fourth number in theZW, from
// zero and in the same order, lane by lane.
inline void cubicSums(const __m128d (&theN)[4], const Standard_Real* theQ, __m128d& theXY, __m128d& theZW)
{
  const __m128d aZero = _mm_setzero_pd();
  theXY               = _mm_add_pd(aZero, _mm_mul_pd(theN[0], _mm_loadu_pd(theQ)));
  theZW               = _mm_add_pd(aZero, _mm_mul_pd(theN[0], _mm_loadu_pd(theQ + 2)));
  for (int a = 1; a < 4; ++a)
  {
    theXY = _mm_add_pd(theXY, _mm_mul_pd(theN[a], _mm_loadu_pd(theQ + 4 * a)));
    theZW = _mm_add_pd(theZW, _mm_mul_pd(theN[a], _mm_loadu_pd(theQ + 4 * a + 2)));
  }
}
#endif

// The largest order handled, that of the largest degree of a B-spline.
constexpr int THE_MAX_ORDER = BSplCLib_LocalBasis::MaxDegree + 1;

// No inner knot of multiplicity above the degree: the surface is
// continuous, and a parameter on a knot has one point whichever span
// evaluates it.
Standard_Boolean isContinuous(const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree)
{
  for (Standard_Integer i = theMults.Lower() + 1; i < theMults.Upper(); ++i)
    if (theMults(i) > theDegree)
      return Standard_False;
  return Standard_True;
}
} // namespace

IntCurveSurface_SurfaceGrid::IntCurveSurface_SurfaceGrid(const Handle(Adaptor3d_HSurface)& theS)
{
  myIsDone = !theS.IsNull() && theS->GetType() == GeomAbs_BSplineSurface && init(theS);
  if (!myIsDone)
  {
    myPoles.reset();
    myU = myV = Direction();
  }
}

Standard_Boolean IntCurveSurface_SurfaceGrid::init(const Handle(Adaptor3d_HSurface)& theS)
{
  const Handle(Geom_BSplineSurface) aB = theS->BSpline();
  if (aB.IsNull() || aB->IsUPeriodic() || aB->IsVPeriodic() || aB->UDegree() < 1 || aB->VDegree() < 1
      || aB->UDegree() >= THE_MAX_ORDER || aB->VDegree() >= THE_MAX_ORDER
      || !isContinuous(aB->UMultiplicities(), aB->UDegree()) || !isContinuous(aB->VMultiplicities(), aB->VDegree()))
    return Standard_False;
  const auto aDirection = [](const Standard_Integer theDeg, const Standard_Integer theNbPoles,
                             const TColStd_Array1OfReal& theFlat, Direction& theD) {
    theD.Degree  = theDeg;
    theD.NbPoles = theNbPoles;
    theD.Flat.assign(&theFlat(theFlat.Lower()), &theFlat(theFlat.Lower()) + theFlat.Length());
    return theFlat.Length() == theNbPoles + theDeg + 1;
  };
  if (!aDirection(aB->UDegree(), aB->NbUPoles(), aB->UKnotSequence(), myU)
      || !aDirection(aB->VDegree(), aB->NbVPoles(), aB->VKnotSequence(), myV))
    return Standard_False;

  const TColgp_Array2OfPnt&   aPoles   = aB->Poles();
  const TColStd_Array2OfReal* aWeights = aB->Weights();
  myIsRational                         = aWeights != nullptr;
  if (aPoles.RowLength() != myV.NbPoles || (myIsRational && aWeights->RowLength() != myV.NbPoles))
    return Standard_False;
  myPoles = Standard_BlockDeleter::Make<Standard_Real>(4 * size_t(myU.NbPoles) * size_t(myV.NbPoles));
  // The nets U first in V rows, as the arrays store them.
  const gp_Pnt*        aP0 = &aPoles(aPoles.LowerRow(), aPoles.LowerCol());
  const Standard_Real* aW0 = myIsRational ? &(*aWeights)(aWeights->LowerRow(), aWeights->LowerCol()) : nullptr;
  Bnd_Box              aBox;
  for (Standard_Integer i = 0; i < myU.NbPoles; ++i)
    for (Standard_Integer j = 0; j < myV.NbPoles; ++j)
    {
      const size_t        k  = size_t(i) * size_t(myV.NbPoles) + size_t(j);
      const gp_Pnt&       aP = aP0[k];
      const Standard_Real w  = myIsRational ? aW0[k] : 1.0;
      Standard_Real*      aQ = &myPoles[4 * k];
      aQ[0]              = w * aP.X();
      aQ[1]              = w * aP.Y();
      aQ[2]              = w * aP.Z();
      aQ[3]              = w;
      aBox.Add(aP);
    }

  // The adaptor may place or bound the surface otherwise (a located face):
  // its own points at a few parameters must be these.
  const Standard_Real aU1 = theS->FirstUParameter(), aU2 = theS->LastUParameter();
  const Standard_Real aV1 = theS->FirstVParameter(), aV2 = theS->LastVParameter();
  const Standard_Real aUs[3] = {aU1, 0.5 * (aU1 + aU2), aU2};
  const Standard_Real aVs[3] = {aV1, 0.5 * (aV1 + aV2), aV2};
  for (int k = 0; k < 3; ++k)
    if (!std::isfinite(aUs[k]) || !std::isfinite(aVs[k]))
      return Standard_False;
  Bases aBU, aBV;
  Compute(Standard_True, aUs, 3, aBU);
  Compute(Standard_False, aVs, 3, aBV);
  const Standard_Real aTol = 1e-9 * std::max(1.0, std::sqrt(aBox.SquareExtent()));
  for (size_t i = 0; i < 3; ++i)
    for (size_t j = 0; j < 3; ++j)
      if (!(Value(aBU, i, aBV, j).Distance(theS->Value(aUs[i], aVs[j])) <= aTol))
        return Standard_False;
  return Standard_True;
}

void IntCurveSurface_SurfaceGrid::Compute(const Standard_Boolean theIsU, const Standard_Real* theParams,
                                          const size_t theNb, Bases& theBases) const
{
  const Direction&       aD = theIsU ? myU : myV;
  const Standard_Integer p  = aD.Degree;
  theBases.Order            = p + 1;
  theBases.N.resize(theNb * size_t(p + 1));
  theBases.First.resize(theNb);
  const Standard_Real* K = aD.Flat.data();
  theBases.FirstPole     = aD.NbPoles;
  theBases.EndPole       = 0;
  // The span [K[s], K[s + 1]) holding the parameter among the spans of the
  // poles' range [K[p], K[NbPoles]] (the end spans beyond), and the non-zero
  // basis functions there.  Parameters mostly come in order: an inner span
  // that holds the next one is the one the search would find.
  Standard_Integer s = -1;
  for (size_t k = 0; k < theNb; ++k)
  {
    if (!(s >= p && s < aD.NbPoles - 1 && K[s] <= theParams[k] && theParams[k] < K[s + 1]))
      s = BSplCLib_LocalBasis::LocateSpan(K, p, aD.NbPoles - 1, theParams[k]);
    BSplCLib_LocalBasis::Values(theParams[k], p, K + s - p + 1, &theBases.N[k * size_t(p + 1)]);
    theBases.First[k] = s - p;
    theBases.FirstPole = std::min(theBases.FirstPole, s - p);
    theBases.EndPole   = std::max(theBases.EndPole, s + 1);
  }
}

gp_Pnt IntCurveSurface_SurfaceGrid::Value(const Bases& theU, const size_t theI, const Bases& theV,
                                          const size_t theJ) const
{
  // The row's poles that the point needs, then the row's sum: Row and the
  // row's Value in their order, for one point.
  const Standard_Integer aOrdU = theU.Order;
  const Standard_Real*   NV    = &theV.N[theJ * size_t(theV.Order)];
  const size_t           aRow  = 4 * size_t(myV.NbPoles);
  const Standard_Real*   aQ0   = &myPoles[size_t(theU.First[theI]) * aRow + 4 * size_t(theV.First[theJ])];
  Standard_Real          aR[4 * THE_MAX_ORDER];
  for (Standard_Integer a = 0; a < aOrdU; ++a)
    rowPole(aQ0 + size_t(a) * aRow, NV, theV.Order, aR + 4 * a);
  return combine(&theU.N[theI * size_t(aOrdU)], aOrdU, aR);
}

void IntCurveSurface_SurfaceGrid::Row(const Bases& theV, const size_t theJ, const Bases& theU,
                                      std::vector<Standard_Real>& theRow) const
{
  const Standard_Integer aOrdV = theV.Order;
  const Standard_Real*   NV    = &theV.N[theJ * size_t(aOrdV)];
  const size_t           aRow  = 4 * size_t(myV.NbPoles);
  const Standard_Real*   aQ0   = &myPoles[4 * size_t(theV.First[theJ])];
  theRow.resize(4 * size_t(myU.NbPoles));
  const Standard_Integer aFirst = theU.FirstPole, anEnd = std::min(theU.EndPole, myU.NbPoles);
  Standard_Real*         aR     = theRow.data() + 4 * size_t(std::max(aFirst, 0));
  if (myIsRational)
  {
    for (Standard_Integer i = aFirst; i < anEnd; ++i)
      rowPole(aQ0 + size_t(i) * aRow, NV, aOrdV, aR + 4 * size_t(i - aFirst));
    return;
  }
  // Without weights, rowPole's sums written in place: one test of the
  // kind for the row.
  Standard_Integer i = aFirst;
#if defined(__SSE2__)
  if (aOrdV == 4)
  {
    // The cubic sums of sum3 with x and y in one register, z and w in
    // another (w's sum is dropped for 1), the basis values loaded once for
    // the row: the same operations in the same order, lane by lane.
    const __m128d aN[4] = {_mm_set1_pd(NV[0]), _mm_set1_pd(NV[1]), _mm_set1_pd(NV[2]), _mm_set1_pd(NV[3])};
    const __m128d aOne  = _mm_set1_pd(1.0);
    for (; i < anEnd; ++i, aR += 4)
    {
      __m128d aXY, aZW;
      cubicSums(aN, aQ0 + size_t(i) * aRow, aXY, aZW);
      _mm_storeu_pd(aR, aXY);
      _mm_storeu_pd(aR + 2, _mm_move_sd(aOne, aZW));
    }
    return;
  }
#endif
  for (; i < anEnd; ++i, aR += 4)
  {
    sum3(NV, aOrdV, aQ0 + size_t(i) * aRow, aR[0], aR[1], aR[2]);
    aR[3] = 1.0;
  }
}

void IntCurveSurface_SurfaceGrid::Values(const std::vector<Standard_Real>& theRow, const Bases& theU,
                                         const char* theToDo, gp_Pnt* thePnts) const
{
  const size_t aNb = theU.First.size();
#if defined(__SSE2__)
  if (!myIsRational && theU.Order == 4)
  {
    // The cubic sums of sum3 with x and y in one register, z and the row
    // pole's weight (dropped) in another: the same operations in the same
    // order, lane by lane.
    const Standard_Real* aN0    = theU.N.data();
    const int*           aFirst = theU.First.data();
    for (size_t i = 0; i < aNb; ++i)
    {
      if (!theToDo[i])
        continue;
      const Standard_Real* aNi   = aN0 + 4 * i;
      const __m128d        aN[4] = {_mm_set1_pd(aNi[0]), _mm_set1_pd(aNi[1]), _mm_set1_pd(aNi[2]),
                                    _mm_set1_pd(aNi[3])};
      __m128d              aXY, aZW;
      cubicSums(aN, theRow.data() + 4 * size_t(aFirst[i]), aXY, aZW);
      Standard_Real aXYs[2];
      _mm_storeu_pd(aXYs, aXY);
      thePnts[i].SetCoord(aXYs[0], aXYs[1], _mm_cvtsd_f64(aZW));
    }
    return;
  }
#endif
  for (size_t i = 0; i < aNb; ++i)
    if (theToDo[i])
      thePnts[i] = Value(theRow, theU, i);
}

void IntCurveSurface_SurfaceGrid::Column(const Bases& theU, const size_t theI, const Bases& theV,
                                         std::vector<Standard_Real>& theColumn) const
{
  const Standard_Integer aOrdU  = theU.Order;
  const Standard_Real*   NU     = &theU.N[theI * size_t(aOrdU)];
  const size_t           aRow   = 4 * size_t(myV.NbPoles);
  const Standard_Real*   aQ0    = &myPoles[size_t(theU.First[theI]) * aRow];
  const Standard_Integer aFirst = std::max(theV.FirstPole, 0), anEnd = std::min(theV.EndPole, myV.NbPoles);
  theColumn.resize(aRow);
  for (Standard_Integer j = aFirst; j < anEnd; ++j)
  {
    const Standard_Real* aQ = aQ0 + 4 * size_t(j);
    Standard_Real        c[4] = {0.0, 0.0, 0.0, 0.0};
    for (Standard_Integer a = 0; a < aOrdU; ++a, aQ += aRow)
      for (int k = 0; k < 4; ++k)
        c[k] += NU[a] * aQ[k];
    if (!myIsRational)
      c[3] = 1.0;
    std::copy(c, c + 4, &theColumn[4 * size_t(j)]);
  }
}

Standard_Boolean IntCurveSurface_SurfaceGrid::PatchBox(const Standard_Real theU1, const Standard_Real theU2,
                                                      const Standard_Real theV1, const Standard_Real theV2,
                                                      Bnd_Box& theBox) const
{
  theBox.SetVoid();
  if (!myIsDone || !(theU1 < theU2) || !(theV1 < theV2))
    return Standard_False;
  // Pole i of a direction of degree p weighs on [K[i], K[i + p + 1]].
  const auto aRange = [](const Direction& theD, const Standard_Real theLo, const Standard_Real theHi,
                         Standard_Integer& theFirst, Standard_Integer& theEnd) {
    theFirst = theD.NbPoles;
    theEnd   = 0;
    for (Standard_Integer i = 0; i < theD.NbPoles; ++i)
      if (theD.Flat[size_t(i)] < theHi && theD.Flat[size_t(i + theD.Degree + 1)] > theLo)
      {
        theFirst = std::min(theFirst, i);
        theEnd   = i + 1;
      }
    return theFirst < theEnd;
  };
  Standard_Integer i1, i2, j1, j2;
  if (!aRange(myU, theU1, theU2, i1, i2) || !aRange(myV, theV1, theV2, j1, j2))
    return Standard_False;
  for (Standard_Integer i = i1; i < i2; ++i)
    for (Standard_Integer j = j1; j < j2; ++j)
    {
      const Standard_Real* aQ = &myPoles[4 * (size_t(i) * size_t(myV.NbPoles) + size_t(j))];
      if (!(aQ[3] > 0.0))
      {
        theBox.SetVoid();
        return Standard_False;
      }
      theBox.Add(gp_Pnt(aQ[0] / aQ[3], aQ[1] / aQ[3], aQ[2] / aQ[3]));
    }
  return Standard_True;
}

void IntCurveSurface_SurfaceGrid::rowPole(const Standard_Real* theQ, const Standard_Real* theNV,
                                          const Standard_Integer theOrder, Standard_Real* theR) const
{
  if (!myIsRational)
  {
    // A row pole of a surface without weights has weight one.
    sum3(theNV, theOrder, theQ, theR[0], theR[1], theR[2]);
    theR[3] = 1.0;
    return;
  }
  Standard_Real rx = 0.0, ry = 0.0, rz = 0.0, rw = 0.0;
  for (Standard_Integer b = 0; b < theOrder; ++b, theQ += 4)
  {
    rx += theNV[b] * theQ[0];
    ry += theNV[b] * theQ[1];
    rz += theNV[b] * theQ[2];
    rw += theNV[b] * theQ[3];
  }
  theR[0] = rx;
  theR[1] = ry;
  theR[2] = rz;
  theR[3] = rw;
}
