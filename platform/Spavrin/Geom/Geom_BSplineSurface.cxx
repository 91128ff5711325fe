/*
 * Implements a tensor-product B-spline surface, rational or not, with each parametric direction
 * periodic or not. Each direction keeps its own degree, knots and multiplicities with values
 * derived from them, so the public U and V editing methods mostly call one private routine with a
 * flag for the direction. Edits that change the size of the net compute new arrays first, then
 * store the direction's data and end in setNet, which settles rationality, refreshes both
 * directions and forgets the cached resolution. Evaluation relies on that refreshed data: it looks
 * up a span in each direction and evaluates the patch there.
 */
#include <Geom_BSplineSurface.hxx>

#include <BSplCLib.hxx>
#include <BSplSLib.hxx>
#include <BSplSLib_PatchKernel.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom_BSplineSurface, Geom_BoundedSurface)

namespace
{
// Smallest normal double, used in two ways: a weight must be above it, and it is the tolerance
// when weights are compared with each other.
const Standard_Real THE_TINY = DBL_MIN;

// Validates one direction's data without touching any surface, so callers run it before they store
// anything. Each failed rule raises a construction error.
void checkDirection(const Standard_Integer theDegree, const Standard_Integer theNbPoles,
                    const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                    const Standard_Boolean thePeriodic)
{
  if (theDegree < 1 || theDegree > Geom_BSplineSurface::MaxDegree())
    Standard_ConstructionError::Raise("Geom_BSplineSurface: degree out of range");
  if (theKnots.Length() != theMults.Length())
    Standard_ConstructionError::Raise("Geom_BSplineSurface: knots and multiplicities differ in length");
  // Epsilon gives the spacing of doubles near the knot, so neighbours must differ by more than
  // rounding noise. An equal or decreasing pair fails as well; repeated knots are expressed by
  // multiplicities instead.
  for (Standard_Integer i = theKnots.Lower(); i < theKnots.Upper(); ++i)
    if (theKnots(i + 1) - theKnots(i) <= Epsilon(std::fabs(theKnots(i))))
      Standard_ConstructionError::Raise("Geom_BSplineSurface: knots not increasing");
  // The multiplicities fix the size of the net. A non-periodic degree 2 direction with
  // multiplicities 3, 1, 3 needs 7 - 2 - 1 = 4 poles, while a periodic one needs the sum of all
  // multiplicities but the last.
  if (theNbPoles < 2 || theNbPoles != BSplCLib::NbPoles(theDegree, thePeriodic, theMults))
    Standard_ConstructionError::Raise("Geom_BSplineSurface: net size does not match the knots");
}

// Copies an array of any lower bound into a new one indexed from 1, which the rest of the class
// counts on when it uses plain indexes.
template <class HArray, class Array>
Standard_Handle<HArray> copyFrom1(const Array& theA)
{
  Standard_Handle<HArray> aRes = new HArray(1, theA.Length());
  Standard_Integer        k    = 1;
  for (Standard_Integer i = theA.Lower(); i <= theA.Upper(); ++i)
    aRes->SetValue(k++, theA(i));
  return aRes;
}

// ColLength is the length of a column, hence the number of rows, and rows run along U here. Both
// bounds are rebased to 1, so a net passed as rows 0 to 3 is read back as rows 1 to 4.
template <class HArray, class Array>
Standard_Handle<HArray> copyFrom11(const Array& theA)
{
  Standard_Handle<HArray> aRes = new HArray(1, theA.ColLength(), 1, theA.RowLength());
  for (Standard_Integer i = 1; i <= theA.ColLength(); ++i)
    for (Standard_Integer j = 1; j <= theA.RowLength(); ++j)
      aRes->SetValue(i, j, theA(theA.LowerRow() + i - 1, theA.LowerCol() + j - 1));
  return aRes;
}

// The knot indices I1, I2 that enclose U in theArr (see
// Geom_BSplineCurve::LocateU); theNewU is U brought into the period.
void locate(const TColStd_Array1OfReal& theArr, const Standard_Real U, const Standard_Real theNewU,
            const Standard_Real theTol, Standard_Integer& theI1, Standard_Integer& theI2)
{
  const Standard_Real    aTol = std::fabs(theTol);
  const Standard_Integer aLen = theArr.Length();
  const Standard_Real    aK1 = theArr(1), aKL = theArr(aLen);
  // The ends are tested with U as given, not with the normalized value: at the end of a period
  // theNewU is already back at the start, and only U tells the last knot from the first.
  if (std::fabs(U - aK1) <= aTol)
    theI1 = theI2 = 1;
  else if (std::fabs(U - aKL) <= aTol)
    theI1 = theI2 = aLen;
  else if (theNewU < aK1 - aTol)
  {
    // An index of 0, like aLen + 1 further down, points at no knot: it says that the parameter
    // lies outside on that side, so callers must test it before using it.
    theI1 = 0;
    theI2 = 1;
  }
  else if (theNewU > aKL + aTol)
  {
    theI1 = aLen;
    theI2 = aLen + 1;
  }
  else
  {
    theI1 = 1;
    BSplCLib::Hunt(theArr, theNewU, theI1);
    theI1 = std::max(1, std::min(theI1, aLen));
    // The search finds the knot at or before the parameter; the loop then steps onto following
    // knots within the tolerance, and so to the last of a repeated group. With knots 0, 1, 2, 3
    // and tolerance 0.01, 1.995 gives 3 and 3, while 1.5 gives 2 and 3.
    while (theI1 < aLen && std::fabs(theArr(theI1 + 1) - theNewU) <= aTol)
      ++theI1;
    theI2 = std::fabs(theArr(theI1) - theNewU) <= aTol ? theI1 : theI1 + 1;
  }
}

// Maps U into [theFirst, theLast). On [1, 4], U = 8 gives floor(7 / 3) = 2 periods to remove and
// so 2; U = 4 skips the first step and becomes 1 in the second. The last test repairs a result
// that rounding left just below the start.
Standard_Real normalized(const Standard_Real U, const Standard_Real theFirst, const Standard_Real theLast)
{
  const Standard_Real aPeriod = theLast - theFirst;
  Standard_Real       aU      = U;
  if (aU > theLast || aU < theFirst)
    aU -= std::floor((aU - theFirst) / aPeriod) * aPeriod;
  if (aU >= theLast)
    aU -= aPeriod;
  if (aU < theFirst)
    aU = theFirst;
  return aU;
}
} // namespace

// ---- directions -------------------------------------------------------------

Standard_Integer Geom_BSplineSurface::Direction::FirstIndex() const
{
  // A periodic direction is defined over all its knots; otherwise the range begins at the knot
  // where the multiplicities first add up to more than the degree, which is knot 1 when the end is
  // clamped.
  return periodic ? 1 : BSplCLib::FirstUKnotIndex(deg, mults->Array1());
}

Standard_Integer Geom_BSplineSurface::Direction::LastIndex() const
{
  return periodic ? knots->Length() : BSplCLib::LastUKnotIndex(deg, mults->Array1());
}

// Recomputes what is derived from the degree, the periodic flag, the knots and the multiplicities:
// the flat knots, the span search and the continuity. It must run after each change of those four,
// since evaluation relies on the derived values.
void Geom_BSplineSurface::Direction::update()
{
  const TColStd_Array1OfInteger& aMults = mults->Array1();
  const Standard_Integer         aLen   = BSplCLib::KnotSequenceLength(aMults, deg, periodic);
  if (flat.IsNull() || flat->Length() != aLen)
    flat = new TColStd_HArray1OfReal(1, aLen);
  BSplCLib::KnotSequence(knots->Array1(), aMults, deg, periodic, flat->ChangeArray1());
  // The two numbers are the positions, counted from 0, of the first and last spans of the
  // definition range. For degree 3 and multiplicities 4, 1, 4 there are 9 flat knots, so these
  // spans start at 3 and 9 - 3 - 2 = 4.
  spans.Take(flat->Array1().begin(), deg, aLen - deg - 2);
  // In a periodic direction the two ends meet, so they count as interior knots too. Otherwise only
  // knots strictly between the ends of the range can lower the continuity, and 0 stands for having
  // none.
  if (periodic)
    maxMult = BSplCLib::MaxKnotMult(aMults, 1, aMults.Upper());
  else
  {
    const Standard_Integer aFirst = FirstIndex(), aLast = LastIndex();
    maxMult = aLast - aFirst > 1 ? BSplCLib::MaxKnotMult(aMults, aFirst + 1, aLast - 1) : 0;
  }
  if (maxMult == 0)
    smooth = GeomAbs_CN;
  else
  {
    // A knot of multiplicity m leaves degree - m continuous derivatives: degree 3 with simple
    // knots gives 2, hence C2. Gaps above 3 are still reported as C3; IsCNu and IsCNv use the
    // exact difference.
    const Standard_Integer aGap = deg - maxMult;
    smooth = aGap <= 0 ? GeomAbs_C0 : aGap == 1 ? GeomAbs_C1 : aGap == 2 ? GeomAbs_C2 : GeomAbs_C3;
  }
}

// ---- construction -----------------------------------------------------------

Geom_BSplineSurface::Geom_BSplineSurface(const TColgp_Array2OfPnt& thePoles, const TColStd_Array1OfReal& theUKnots,
                                         const TColStd_Array1OfReal& theVKnots,
                                         const TColStd_Array1OfInteger& theUMults,
                                         const TColStd_Array1OfInteger& theVMults,
                                         const Standard_Integer theUDegree, const Standard_Integer theVDegree,
                                         const Standard_Boolean theUPeriodic, const Standard_Boolean theVPeriodic)
{
  checkDirection(theUDegree, thePoles.ColLength(), theUKnots, theUMults, theUPeriodic);
  checkDirection(theVDegree, thePoles.RowLength(), theVKnots, theVMults, theVPeriodic);
  myU.deg      = theUDegree;
  myU.periodic = theUPeriodic;
  myU.knots    = copyFrom1<TColStd_HArray1OfReal>(theUKnots);
  myU.mults    = copyFrom1<TColStd_HArray1OfInteger>(theUMults);
  myV.deg      = theVDegree;
  myV.periodic = theVPeriodic;
  myV.knots    = copyFrom1<TColStd_HArray1OfReal>(theVKnots);
  myV.mults    = copyFrom1<TColStd_HArray1OfInteger>(theVMults);
  // The null weights make the surface non-rational; setNet comes last since it derives data from
  // the degrees, flags and knots set above.
  setNet(copyFrom11<TColgp_HArray2OfPnt>(thePoles), Handle(TColStd_HArray2OfReal)());
}

Geom_BSplineSurface::Geom_BSplineSurface(const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal& theWeights,
                                         const TColStd_Array1OfReal& theUKnots, const TColStd_Array1OfReal& theVKnots,
                                         const TColStd_Array1OfInteger& theUMults,
                                         const TColStd_Array1OfInteger& theVMults,
                                         const Standard_Integer theUDegree, const Standard_Integer theVDegree,
                                         const Standard_Boolean theUPeriodic, const Standard_Boolean theVPeriodic)
{
  checkDirection(theUDegree, thePoles.ColLength(), theUKnots, theUMults, theUPeriodic);
  checkDirection(theVDegree, thePoles.RowLength(), theVKnots, theVMults, theVPeriodic);
  if (theWeights.ColLength() != thePoles.ColLength() || theWeights.RowLength() != thePoles.RowLength())
    Standard_ConstructionError::Raise("Geom_BSplineSurface: weights and poles differ in size");
  for (Standard_Integer i = theWeights.LowerRow(); i <= theWeights.UpperRow(); ++i)
    for (Standard_Integer j = theWeights.LowerCol(); j <= theWeights.UpperCol(); ++j)
      if (theWeights(i, j) <= THE_TINY)
        Standard_ConstructionError::Raise("Geom_BSplineSurface: weight not positive");
  myU.deg      = theUDegree;
  myU.periodic = theUPeriodic;
  myU.knots    = copyFrom1<TColStd_HArray1OfReal>(theUKnots);
  myU.mults    = copyFrom1<TColStd_HArray1OfInteger>(theUMults);
  myV.deg      = theVDegree;
  myV.periodic = theVPeriodic;
  myV.knots    = copyFrom1<TColStd_HArray1OfReal>(theVKnots);
  myV.mults    = copyFrom1<TColStd_HArray1OfInteger>(theVMults);
  setNet(copyFrom11<TColgp_HArray2OfPnt>(thePoles), copyFrom11<TColStd_HArray2OfReal>(theWeights));
}

// Last step of construction and of the edits that replace the net. The caller must have stored the
// new degree, periodic flag, knots and multiplicities before, because both update calls read them.
void Geom_BSplineSurface::setNet(const Handle(TColgp_HArray2OfPnt)& thePoles,
                                 const Handle(TColStd_HArray2OfReal)& theWeights)
{
  myPoles     = thePoles;
  myWeights   = theWeights;
  myURational = myVRational = Standard_False;
  if (!myWeights.IsNull())
  {
    const Standard_Integer aNU = myWeights->ColLength(), aNV = myWeights->RowLength();
    // Looks along U in one column at a time and stops at the first column whose weights vary; the
    // second loop does the same along V. A net can thus be rational in one direction only, and the
    // library calls that need it get the two flags separately.
    for (Standard_Integer j = 1; j <= aNV && !myURational; ++j)
      myURational = BSplSLib::IsRational(myWeights->Array2(), 1, aNU, j, j, THE_TINY);
    for (Standard_Integer i = 1; i <= aNU && !myVRational; ++i)
      myVRational = BSplSLib::IsRational(myWeights->Array2(), i, i, 1, aNV, THE_TINY);
    // Equal weights cancel in the quotient, so the surface is the same without them. The common
    // value is lost: Weight then answers 1.
    if (!myURational && !myVRational)
      myWeights.Nullify();
  }
  myU.update();
  myV.update();
  forgetResolution();
}

// ---- editing ----------------------------------------------------------------

void Geom_BSplineSurface::ExchangeUV()
{
  const Standard_Integer        aNU = NbUPoles(), aNV = NbVPoles();
  Handle(TColgp_HArray2OfPnt)   aPoles = new TColgp_HArray2OfPnt(1, aNV, 1, aNU);
  Handle(TColStd_HArray2OfReal) aWeights;
  if (!myWeights.IsNull())
    aWeights = new TColStd_HArray2OfReal(1, aNV, 1, aNU);
  for (Standard_Integer i = 1; i <= aNU; ++i)
    for (Standard_Integer j = 1; j <= aNV; ++j)
    {
      aPoles->SetValue(j, i, myPoles->Value(i, j));
      if (!aWeights.IsNull())
        aWeights->SetValue(j, i, myWeights->Value(i, j));
    }
  // Knots, degree, flag and derived data change places as a whole, and setNet must come after,
  // once each direction sits with its side of the transposed net.
  std::swap(myU, myV);
  setNet(aPoles, aWeights);
}

// Common body of the knot insertions and of the multiplicity increases. It sizes the result, lets
// the library compute it into fresh arrays, and only then replaces the members, so an error raised
// on the way leaves the surface as it was.
void Geom_BSplineSurface::insertKnots(const Standard_Boolean theU, const TColStd_Array1OfReal& theKnots,
                                      const TColStd_Array1OfInteger& theMults, const Standard_Real theTol,
                                      const Standard_Boolean theAdd)
{
  Direction&       aD       = dir(theU);
  Standard_Integer aNbPoles = 0, aNbKnots = 0;
  if (!BSplCLib::PrepareInsertKnots(aD.deg, aD.periodic, aD.knots->Array1(), aD.mults->Array1(), theKnots,
                                    &theMults, aNbPoles, aNbKnots, theTol, theAdd))
    Standard_ConstructionError::Raise("Geom_BSplineSurface::InsertKnots");
  // An insertion adds one pole for each unit of multiplicity, so an unchanged count means that
  // there was nothing to insert.
  if (aNbPoles == (theU ? NbUPoles() : NbVPoles()))
    return;
  const Standard_Integer aNU = theU ? aNbPoles : NbUPoles(), aNV = theU ? NbVPoles() : aNbPoles;
  Handle(TColgp_HArray2OfPnt)      aPoles   = new TColgp_HArray2OfPnt(1, aNU, 1, aNV);
  Handle(TColStd_HArray2OfReal)    aWeights;
  Handle(TColStd_HArray1OfReal)    aKnots = new TColStd_HArray1OfReal(1, aNbKnots);
  Handle(TColStd_HArray1OfInteger) aMults = new TColStd_HArray1OfInteger(1, aNbKnots);
  if (!myWeights.IsNull())
    aWeights = new TColStd_HArray2OfReal(1, aNU, 1, aNV);
  BSplSLib::InsertKnots(theU, aD.deg, aD.periodic, myPoles->Array2(), Weights(), aD.knots->Array1(),
                        aD.mults->Array1(), theKnots, &theMults, aPoles->ChangeArray2(),
                        aWeights.IsNull() ? nullptr : &aWeights->ChangeArray2(), aKnots->ChangeArray1(),
                        aMults->ChangeArray1(), theTol, theAdd);
  aD.knots = aKnots;
  aD.mults = aMults;
  setNet(aPoles, aWeights);
}

Standard_Boolean Geom_BSplineSurface::removeKnot(const Standard_Boolean theU, const Standard_Integer theIndex,
                                                 const Standard_Integer theM, const Standard_Real theTol)
{
  Direction& aD = dir(theU);
  if (theM < 0)
    return Standard_True;
  const Standard_Integer aFirst = aD.FirstIndex(), aLast = aD.LastIndex();
  // The ends of a non-periodic range are refused, as they carry the boundary; a periodic direction
  // has no boundary, so its ends pass here.
  if (aD.periodic ? (theIndex < aFirst || theIndex > aLast) : (theIndex <= aFirst || theIndex >= aLast))
    Standard_OutOfRange::Raise("Geom_BSplineSurface::RemoveKnot");
  // Lowering from 3 to 1 gives a step of 2, and each unit removed takes one row or column of poles
  // away. A knot already at or below the target needs no work, hence the answer true.
  const Standard_Integer aStep = aD.mults->Value(theIndex) - theM;
  if (aStep <= 0)
    return Standard_True;
  // The first and last knots bound the period, so they may lose multiplicity but not vanish.
  if (aD.periodic && theM == 0 && (theIndex == 1 || theIndex == aD.knots->Length()))
    return Standard_False;

  const Standard_Integer aNbKnots = theM == 0 ? aD.knots->Length() - 1 : aD.knots->Length();
  const Standard_Integer aNU = theU ? NbUPoles() - aStep : NbUPoles();
  const Standard_Integer aNV = theU ? NbVPoles() : NbVPoles() - aStep;
  Handle(TColgp_HArray2OfPnt)      aPoles = new TColgp_HArray2OfPnt(1, aNU, 1, aNV);
  Handle(TColStd_HArray2OfReal)    aWeights;
  Handle(TColStd_HArray1OfReal)    aKnots = new TColStd_HArray1OfReal(1, aNbKnots);
  Handle(TColStd_HArray1OfInteger) aMults = new TColStd_HArray1OfInteger(1, aNbKnots);
  if (!myWeights.IsNull())
    aWeights = new TColStd_HArray2OfReal(1, aNU, 1, aNV);
  // The library refuses when the surface would move by more than the tolerance. The arrays being
  // filled are local, so that answer leaves the surface unchanged.
  if (!BSplSLib::RemoveKnot(theU, theIndex, theM, aD.deg, aD.periodic, myPoles->Array2(), Weights(),
                            aD.knots->Array1(), aD.mults->Array1(), aPoles->ChangeArray2(),
                            aWeights.IsNull() ? nullptr : &aWeights->ChangeArray2(), aKnots->ChangeArray1(),
                            aMults->ChangeArray1(), theTol))
    return Standard_False;
  aD.knots = aKnots;
  aD.mults = aMults;
  setNet(aPoles, aWeights);
  return Standard_True;
}

void Geom_BSplineSurface::increaseDegree(const Standard_Boolean theU, const Standard_Integer theDegree)
{
  Direction& aD = dir(theU);
  if (theDegree == aD.deg)
    return;
  // This reference points into the array that aD.mults holds, so the member must not be replaced
  // before the library call below has read it.
  const TColStd_Array1OfInteger& aMults = aD.mults->Array1();
  const Standard_Integer         aStep  = theDegree - aD.deg;
  const Standard_Integer aNbKnots = BSplCLib::IncreaseDegreeCountKnots(aD.deg, theDegree, aD.periodic, aMults);
  Standard_Integer       aNbPoles = 0;
  // Every knot gains aStep in multiplicity, but the last one is the first again and adds no poles.
  // With 4 knots and a step of 2, a periodic direction gains 2 * 3 = 6 poles.
  if (aD.periodic)
    aNbPoles = (theU ? NbUPoles() : NbVPoles()) + aStep * (aD.knots->Length() - 1);
  else
  {
    const Standard_Integer aFirst = aD.FirstIndex(), aLast = aD.LastIndex();
    // The result is clamped on the definition range: degree + 1 poles for one span, plus the
    // raised multiplicity of each interior knot. From degree 2 with multiplicities 3, 1, 3 to
    // degree 3 this gives 4 + (1 + 1) = 6.
    aNbPoles                      = theDegree + 1;
    for (Standard_Integer i = aFirst + 1; i < aLast; ++i)
      aNbPoles += aMults(i) + aStep;
  }
  const Standard_Integer aNU = theU ? aNbPoles : NbUPoles(), aNV = theU ? NbVPoles() : aNbPoles;
  Handle(TColgp_HArray2OfPnt)      aPoles   = new TColgp_HArray2OfPnt(1, aNU, 1, aNV);
  Handle(TColStd_HArray2OfReal)    aWeights;
  Handle(TColStd_HArray1OfReal)    aKnots = new TColStd_HArray1OfReal(1, aNbKnots);
  Handle(TColStd_HArray1OfInteger) aNewMults = new TColStd_HArray1OfInteger(1, aNbKnots);
  if (!myWeights.IsNull())
    aWeights = new TColStd_HArray2OfReal(1, aNU, 1, aNV);
  BSplSLib::IncreaseDegree(theU, aD.deg, theDegree, aD.periodic, myPoles->Array2(), Weights(), aD.knots->Array1(),
                           aMults, aPoles->ChangeArray2(), aWeights.IsNull() ? nullptr : &aWeights->ChangeArray2(),
                           aKnots->ChangeArray1(), aNewMults->ChangeArray1());
  aD.deg   = theDegree;
  aD.knots = aKnots;
  aD.mults = aNewMults;
  setNet(aPoles, aWeights);
}

// Gives the direction a non-periodic form of the same shape. The call does nothing on a direction
// that is already non-periodic, so it can be repeated.
void Geom_BSplineSurface::unperiodize(const Standard_Boolean theU)
{
  Direction& aD = dir(theU);
  if (!aD.periodic)
    return;
  Standard_Integer aNbKnots = 0, aNbPoles = 0;
  BSplCLib::PrepareUnperiodize(aD.deg, aD.mults->Array1(), aNbKnots, aNbPoles);
  const Standard_Integer aNU = theU ? aNbPoles : NbUPoles(), aNV = theU ? NbVPoles() : aNbPoles;
  Handle(TColgp_HArray2OfPnt)      aPoles   = new TColgp_HArray2OfPnt(1, aNU, 1, aNV);
  Handle(TColStd_HArray2OfReal)    aWeights;
  Handle(TColStd_HArray1OfReal)    aKnots = new TColStd_HArray1OfReal(1, aNbKnots);
  Handle(TColStd_HArray1OfInteger) aMults = new TColStd_HArray1OfInteger(1, aNbKnots);
  if (!myWeights.IsNull())
    aWeights = new TColStd_HArray2OfReal(1, aNU, 1, aNV);
  BSplSLib::Unperiodize(theU, aD.deg, aD.mults->Array1(), aD.knots->Array1(), myPoles->Array2(), Weights(),
                        aMults->ChangeArray1(), aKnots->ChangeArray1(), aPoles->ChangeArray2(),
                        aWeights.IsNull() ? nullptr : &aWeights->ChangeArray2());
  // The flag goes down together with the new knots and before setNet, which would otherwise lay
  // out the flat knots as periodic.
  aD.periodic = Standard_False;
  aD.knots    = aKnots;
  aD.mults    = aMults;
  setNet(aPoles, aWeights);
}

void Geom_BSplineSurface::segment(const Standard_Boolean theU, const Standard_Real theP1, const Standard_Real theP2)
{
  // The rows (U) or columns (V) of the net, in homogeneous coordinates when
  // rational, are the poles of one B-spline of high dimension, trimmed by
  // BSplCLib.
  Direction&             aD   = dir(theU);
  const Standard_Integer aNU  = NbUPoles(), aNV = NbVPoles();
  const Standard_Integer aNb  = theU ? aNU : aNV;
  const Standard_Integer aNbO = theU ? aNV : aNU;
  const Standard_Boolean isRat = !myWeights.IsNull();
  const Standard_Integer aC    = isRat ? 4 : 3;
  // One pole of that B-spline is a whole row or column: aNbO points of 3 or 4 reals. For 4
  // rational points aDim is 16, and point 3 of pole 2 starts at 16 + 2 * 4 + 1 = 25.
  const Standard_Integer aDim  = aNbO * aC;
  TColStd_Array1OfReal   aFlat(1, aNb * aDim);
  for (Standard_Integer k = 1; k <= aNb; ++k)
    for (Standard_Integer l = 1; l <= aNbO; ++l)
    {
      const Standard_Integer i = theU ? k : l, j = theU ? l : k;
      const Standard_Real    aW = isRat ? myWeights->Value(i, j) : 1.0;
      const gp_Pnt&          aP = myPoles->Value(i, j);
      Standard_Real*         aT = &aFlat((k - 1) * aDim + (l - 1) * aC + 1);
      // Trimming combines poles linearly, which is right for a rational surface only on
      // coordinates already multiplied by the weight.
      aT[0]                     = aP.X() * aW;
      aT[1]                     = aP.Y() * aW;
      aT[2]                     = aP.Z() * aW;
      if (isRat)
        aT[3] = aW;
    }

  Standard_Integer aNbKnots = 0, aNbPoles = 0;
  BSplCLib::PrepareTrimming(aD.deg, aD.periodic, aD.knots->Array1(), aD.mults->Array1(), theP1, theP2, aNbKnots,
                            aNbPoles);
  Handle(TColStd_HArray1OfReal)    aKnots = new TColStd_HArray1OfReal(1, aNbKnots);
  Handle(TColStd_HArray1OfInteger) aMults = new TColStd_HArray1OfInteger(1, aNbKnots);
  TColStd_Array1OfReal             aNewFlat(1, aNbPoles * aDim);
  BSplCLib::Trimming(aD.deg, aD.periodic, aDim, aD.knots->Array1(), aD.mults->Array1(), aFlat, theP1, theP2,
                     aKnots->ChangeArray1(), aMults->ChangeArray1(), aNewFlat);
  if (aD.periodic)
  {
    // The knots returned for a periodic direction may lie in another period than the one asked
    // for. Rounding the offset to whole periods moves them back: with period 2, theP1 = 5 and a
    // first knot of 1, (5 - 1) / 2 = 2 periods add 4. The period is taken from aD, so this must
    // come before the new knots are stored.
    const Standard_Real aPeriod = aD.Last() - aD.First();
    const Standard_Real aShift  = std::round((theP1 - aKnots->Value(1)) / aPeriod) * aPeriod;
    if (aShift != 0.0)
      for (Standard_Integer i = 1; i <= aNbKnots; ++i)
        aKnots->ChangeValue(i) += aShift;
  }

  const Standard_Integer        aNewNU = theU ? aNbPoles : aNU, aNewNV = theU ? aNV : aNbPoles;
  Handle(TColgp_HArray2OfPnt)   aPoles = new TColgp_HArray2OfPnt(1, aNewNU, 1, aNewNV);
  Handle(TColStd_HArray2OfReal) aWeights;
  if (isRat)
    aWeights = new TColStd_HArray2OfReal(1, aNewNU, 1, aNewNV);
  for (Standard_Integer k = 1; k <= aNbPoles; ++k)
    for (Standard_Integer l = 1; l <= aNbO; ++l)
    {
      const Standard_Integer i = theU ? k : l, j = theU ? l : k;
      const Standard_Real*   aT = &aNewFlat((k - 1) * aDim + (l - 1) * aC + 1);
      const Standard_Real    aW = isRat ? aT[3] : 1.0;
      aPoles->SetValue(i, j, gp_Pnt(aT[0] / aW, aT[1] / aW, aT[2] / aW));
      if (isRat)
        aWeights->SetValue(i, j, aW);
    }
  // A trimmed piece has two ends, so the direction stops being periodic even when a full period
  // was kept.
  aD.periodic = Standard_False;
  aD.knots    = aKnots;
  aD.mults    = aMults;
  setNet(aPoles, aWeights);
}

void Geom_BSplineSurface::reverse(const Standard_Boolean theU)
{
  Direction&             aD    = dir(theU);
  const Standard_Integer aNb   = theU ? NbUPoles() : NbVPoles();
  // A periodic net is reversed cyclically from a start that can lie beyond the pole count: degree
  // 3, 6 poles and a first multiplicity of 1 give 6 + 3 + 1 - 1 = 9. This keeps the poles matched
  // with the mirrored flat knots.
  const Standard_Integer aLast = aD.periodic ? aNb + aD.deg + 1 - aD.mults->Value(1) : aNb;
  BSplCLib::Reverse(aD.knots->ChangeArray1());
  BSplCLib::Reverse(aD.mults->ChangeArray1());
  BSplSLib::Reverse(myPoles->ChangeArray2(), aLast, theU);
  if (!myWeights.IsNull())
    BSplSLib::Reverse(myWeights->ChangeArray2(), aLast, theU);
  // The net was reversed in place, and order does not change whether weights vary, so setNet is
  // not needed: only this direction is refreshed.
  aD.update();
  forgetResolution();
}

void Geom_BSplineSurface::setKnots(const Standard_Boolean theU, const TColStd_Array1OfReal& theK)
{
  Direction& aD = dir(theU);
  // Checks the whole new set against the present degree, multiplicities and pole count first; a
  // refused set leaves the old knots in place.
  checkDirection(aD.deg, theU ? NbUPoles() : NbVPoles(), theK, aD.mults->Array1(), aD.periodic);
  Standard_Integer k = 1;
  for (Standard_Integer i = theK.Lower(); i <= theK.Upper(); ++i)
    aD.knots->SetValue(k++, theK(i));
  aD.update();
  forgetResolution();
}

void Geom_BSplineSurface::setKnot(const Standard_Boolean theU, const Standard_Integer theIndex,
                                  const Standard_Real theK)
{
  Direction&             aD  = dir(theU);
  const Standard_Integer aNb = aD.knots->Length();
  if (theIndex < 1 || theIndex > aNb)
    Standard_OutOfRange::Raise("Geom_BSplineSurface::SetKnot");
  // The new value must stay between its neighbours by more than the spacing of doubles at its
  // size, or two knots would merge. The first and last knots have one neighbour each.
  const Standard_Real aDK = Epsilon(std::fabs(theK));
  if ((theIndex > 1 && theK <= aD.knots->Value(theIndex - 1) + aDK)
      || (theIndex < aNb && theK >= aD.knots->Value(theIndex + 1) - aDK))
    Standard_ConstructionError::Raise("Geom_BSplineSurface::SetKnot");
  if (theK == aD.knots->Value(theIndex))
    return;
  aD.knots->SetValue(theIndex, theK);
  aD.update();
  forgetResolution();
}

void Geom_BSplineSurface::increaseMultiplicity(const Standard_Boolean theU, const Standard_Integer theI1,
                                               const Standard_Integer theI2, const Standard_Integer theM)
{
  if (theI1 > theI2)
    Standard_RangeError::Raise("Geom_BSplineSurface::IncreaseMultiplicity");
  const Direction&        aD = dir(theU);
  TColStd_Array1OfReal    aK(1, theI2 - theI1 + 1);
  TColStd_Array1OfInteger aM(1, theI2 - theI1 + 1);
  for (Standard_Integer i = theI1; i <= theI2; ++i)
  {
    if (i < 1 || i > aD.knots->Length())
      Standard_OutOfRange::Raise("Geom_BSplineSurface::IncreaseMultiplicity");
    aK(i - theI1 + 1) = aD.knots->Value(i);
    aM(i - theI1 + 1) = theM;
  }
  // With theAdd false, theM is the multiplicity to reach, not an amount to add, so a knot that
  // already has it is left alone. The values are taken from the knots themselves, which makes a
  // tiny tolerance enough to match them.
  insertKnots(theU, aK, aM, Epsilon(1.0), Standard_False);
}

void Geom_BSplineSurface::SetUNotPeriodic()
{
  unperiodize(Standard_True);
}

void Geom_BSplineSurface::SetVNotPeriodic()
{
  unperiodize(Standard_False);
}

void Geom_BSplineSurface::IncreaseDegree(const Standard_Integer theUDegree, const Standard_Integer theVDegree)
{
  // Both degrees are checked before the first direction is raised, so a bad V degree cannot leave
  // U changed.
  if (theUDegree < myU.deg || theUDegree > MaxDegree() || theVDegree < myV.deg || theVDegree > MaxDegree())
    Standard_ConstructionError::Raise("Geom_BSplineSurface::IncreaseDegree");
  increaseDegree(Standard_True, theUDegree);
  increaseDegree(Standard_False, theVDegree);
}

void Geom_BSplineSurface::InsertUKnot(const Standard_Real U, const Standard_Integer theM,
                                      const Standard_Real theParametricTolerance, const Standard_Boolean theAdd)
{
  TColStd_Array1OfReal    aK(1, 1);
  TColStd_Array1OfInteger aM(1, 1);
  aK(1) = U;
  aM(1) = theM;
  insertKnots(Standard_True, aK, aM, theParametricTolerance, theAdd);
}

void Geom_BSplineSurface::InsertVKnot(const Standard_Real V, const Standard_Integer theM,
                                      const Standard_Real theParametricTolerance, const Standard_Boolean theAdd)
{
  TColStd_Array1OfReal    aK(1, 1);
  TColStd_Array1OfInteger aM(1, 1);
  aK(1) = V;
  aM(1) = theM;
  insertKnots(Standard_False, aK, aM, theParametricTolerance, theAdd);
}

void Geom_BSplineSurface::InsertUKnots(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                       const Standard_Real theParametricTolerance, const Standard_Boolean theAdd)
{
  insertKnots(Standard_True, theKnots, theMults, theParametricTolerance, theAdd);
}

void Geom_BSplineSurface::InsertVKnots(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                       const Standard_Real theParametricTolerance, const Standard_Boolean theAdd)
{
  insertKnots(Standard_False, theKnots, theMults, theParametricTolerance, theAdd);
}

Standard_Boolean Geom_BSplineSurface::RemoveUKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                                                  const Standard_Real theTolerance)
{
  return removeKnot(Standard_True, theIndex, theM, theTolerance);
}

Standard_Boolean Geom_BSplineSurface::RemoveVKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                                                  const Standard_Real theTolerance)
{
  return removeKnot(Standard_False, theIndex, theM, theTolerance);
}

void Geom_BSplineSurface::IncreaseUMultiplicity(const Standard_Integer theIndex, const Standard_Integer theM)
{
  increaseMultiplicity(Standard_True, theIndex, theIndex, theM);
}

void Geom_BSplineSurface::IncreaseUMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                                                const Standard_Integer theM)
{
  increaseMultiplicity(Standard_True, theI1, theI2, theM);
}

void Geom_BSplineSurface::IncreaseVMultiplicity(const Standard_Integer theIndex, const Standard_Integer theM)
{
  increaseMultiplicity(Standard_False, theIndex, theIndex, theM);
}

void Geom_BSplineSurface::IncreaseVMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                                                const Standard_Integer theM)
{
  increaseMultiplicity(Standard_False, theI1, theI2, theM);
}

namespace
{
// The bounds of one direction for Segment, checked before any change:
// a periodic direction takes up to one period, a non-periodic one its range
// (bounds beyond it by less than Precision::PConfusion() are brought in).
void segmentBounds(const Standard_Boolean thePeriodic, const Standard_Real theFirst, const Standard_Real theLast,
                   Standard_Real& theP1, Standard_Real& theP2)
{
  if (!(theP1 < theP2))
    Standard_DomainError::Raise("Geom_BSplineSurface::Segment");
  const Standard_Real aTol = Precision::PConfusion();
  if (thePeriodic)
  {
    const Standard_Real aPeriod = theLast - theFirst;
    if (theP2 - theP1 > aPeriod + aTol)
      Standard_DomainError::Raise("Geom_BSplineSurface::Segment");
    // Excess within the tolerance is cut off, so the piece is held to one period; theP1 stays
    // where it was, even outside the base period.
    theP2 = theP1 + std::min(theP2 - theP1, aPeriod);
    return;
  }
  if (theP1 < theFirst - aTol || theP2 > theLast + aTol)
    Standard_DomainError::Raise("Geom_BSplineSurface::Segment");
  theP1 = std::max(theP1, theFirst);
  theP2 = std::min(theP2, theLast);
  // Needed again after the clamping: two bounds just past the same end, both within the tolerance,
  // passed the first test but no longer enclose anything.
  if (!(theP1 < theP2))
    Standard_DomainError::Raise("Geom_BSplineSurface::Segment");
}
} // namespace

void Geom_BSplineSurface::Segment(const Standard_Real U1, const Standard_Real U2, const Standard_Real V1,
                                  const Standard_Real V2)
{
  Standard_Real aU1 = U1, aU2 = U2, aV1 = V1, aV2 = V2;
  // Both directions are validated on local copies before either is cut, so a bad V interval cannot
  // leave a surface trimmed in U only.
  segmentBounds(myU.periodic, myU.First(), myU.Last(), aU1, aU2);
  segmentBounds(myV.periodic, myV.First(), myV.Last(), aV1, aV2);
  segment(Standard_True, aU1, aU2);
  segment(Standard_False, aV1, aV2);
}

void Geom_BSplineSurface::CheckAndSegment(const Standard_Real U1, const Standard_Real U2, const Standard_Real V1,
                                          const Standard_Real V2)
{
  if (!(U1 < U2) || !(V1 < V2))
    Standard_DomainError::Raise("Geom_BSplineSurface::CheckAndSegment");
  const Standard_Real aTol = Precision::PConfusion();
  Standard_Real       aU1 = U1, aU2 = U2, aV1 = V1, aV2 = V2;
  // A periodic direction is cut only when the interval is shorter than the period by more than the
  // tolerance; otherwise it is left whole and stays periodic. A non-periodic one is always cut,
  // even if the interval covers its range.
  const Standard_Boolean aCutU = !myU.periodic || aU2 - aU1 < myU.Last() - myU.First() - aTol;
  const Standard_Boolean aCutV = !myV.periodic || aV2 - aV1 < myV.Last() - myV.First() - aTol;
  if (!myU.periodic)
  {
    // Unlike in Segment, bounds beyond the range are pulled in first. On a range [0, 1], the
    // interval [-2, 0.5] becomes [0, 0.5], while [2, 3] becomes [2, 1] and is refused by
    // segmentBounds.
    aU1 = std::max(aU1, myU.First());
    aU2 = std::min(aU2, myU.Last());
  }
  if (!myV.periodic)
  {
    aV1 = std::max(aV1, myV.First());
    aV2 = std::min(aV2, myV.Last());
  }
  if (aCutU)
    segmentBounds(myU.periodic, myU.First(), myU.Last(), aU1, aU2);
  if (aCutV)
    segmentBounds(myV.periodic, myV.First(), myV.Last(), aV1, aV2);
  if (aCutU)
    segment(Standard_True, aU1, aU2);
  if (aCutV)
    segment(Standard_False, aV1, aV2);
}

void Geom_BSplineSurface::SetUKnot(const Standard_Integer theIndex, const Standard_Real theK)
{
  setKnot(Standard_True, theIndex, theK);
}

void Geom_BSplineSurface::SetVKnot(const Standard_Integer theIndex, const Standard_Real theK)
{
  setKnot(Standard_False, theIndex, theK);
}

void Geom_BSplineSurface::SetUKnots(const TColStd_Array1OfReal& theK)
{
  setKnots(Standard_True, theK);
}

void Geom_BSplineSurface::SetVKnots(const TColStd_Array1OfReal& theK)
{
  setKnots(Standard_False, theK);
}

void Geom_BSplineSurface::SetPole(const Standard_Integer theI, const Standard_Integer theJ, const gp_Pnt& theP)
{
  if (theI < 1 || theI > NbUPoles() || theJ < 1 || theJ > NbVPoles())
    Standard_OutOfRange::Raise("Geom_BSplineSurface::SetPole");
  myPoles->SetValue(theI, theJ, theP);
  forgetResolution();
}

void Geom_BSplineSurface::SetPole(const Standard_Integer theI, const Standard_Integer theJ, const gp_Pnt& theP,
                                  const Standard_Real theW)
{
  if (theI < 1 || theI > NbUPoles() || theJ < 1 || theJ > NbVPoles())
    Standard_OutOfRange::Raise("Geom_BSplineSurface::SetPole");
  if (theW <= THE_TINY)
    Standard_ConstructionError::Raise("Geom_BSplineSurface::SetPole");
  myPoles->SetValue(theI, theJ, theP);
  // SetWeight can return early, when the surface has no weights and theW is 1, without reaching
  // setNet; the moved pole still makes the cached resolution stale.
  forgetResolution();
  SetWeight(theI, theJ, theW);
}

void Geom_BSplineSurface::SetWeight(const Standard_Integer theI, const Standard_Integer theJ,
                                    const Standard_Real theW)
{
  if (theI < 1 || theI > NbUPoles() || theJ < 1 || theJ > NbVPoles())
    Standard_OutOfRange::Raise("Geom_BSplineSurface::SetWeight");
  if (theW <= THE_TINY)
    Standard_ConstructionError::Raise("Geom_BSplineSurface::SetWeight");
  Handle(TColStd_HArray2OfReal) aWeights = myWeights;
  if (aWeights.IsNull())
  {
    // Without stored weights each pole weighs 1, so setting 1 changes nothing and the surface
    // stays non-rational. Any other value needs the full net, filled with 1 for the other poles.
    if (std::fabs(theW - 1.0) <= THE_TINY)
      return;
    aWeights = new TColStd_HArray2OfReal(1, NbUPoles(), 1, NbVPoles(), 1.0);
  }
  aWeights->SetValue(theI, theJ, theW);
  // Decides rationality anew: if this weight was the last to differ, the weights are dropped
  // again.
  setNet(myPoles, aWeights);
}

// ---- queries ----------------------------------------------------------------

const gp_Pnt& Geom_BSplineSurface::Pole(const Standard_Integer theI, const Standard_Integer theJ) const
{
  if (theI < 1 || theI > NbUPoles() || theJ < 1 || theJ > NbVPoles())
    Standard_OutOfRange::Raise("Geom_BSplineSurface::Pole");
  return myPoles->Value(theI, theJ);
}

void Geom_BSplineSurface::Poles(TColgp_Array2OfPnt& theP) const
{
  if (theP.ColLength() != NbUPoles() || theP.RowLength() != NbVPoles())
    Standard_DimensionError::Raise("Geom_BSplineSurface::Poles");
  for (Standard_Integer i = 1; i <= NbUPoles(); ++i)
    for (Standard_Integer j = 1; j <= NbVPoles(); ++j)
      theP(theP.LowerRow() + i - 1, theP.LowerCol() + j - 1) = myPoles->Value(i, j);
}

Standard_Real Geom_BSplineSurface::Weight(const Standard_Integer theI, const Standard_Integer theJ) const
{
  if (theI < 1 || theI > NbUPoles() || theJ < 1 || theJ > NbVPoles())
    Standard_OutOfRange::Raise("Geom_BSplineSurface::Weight");
  return myWeights.IsNull() ? 1.0 : myWeights->Value(theI, theJ);
}

void Geom_BSplineSurface::Weights(TColStd_Array2OfReal& theW) const
{
  if (theW.ColLength() != NbUPoles() || theW.RowLength() != NbVPoles())
    Standard_DimensionError::Raise("Geom_BSplineSurface::Weights");
  for (Standard_Integer i = 1; i <= NbUPoles(); ++i)
    for (Standard_Integer j = 1; j <= NbVPoles(); ++j)
      theW(theW.LowerRow() + i - 1, theW.LowerCol() + j - 1) = myWeights.IsNull() ? 1.0 : myWeights->Value(i, j);
}

namespace
{
template <class Array, class HArray>
void copyOut(const HArray& theFrom, Array& theTo, const char* theWhat)
{
  if (theTo.Length() != theFrom.Length())
    Standard_DimensionError::Raise(theWhat);
  Standard_Integer k = 1;
  for (Standard_Integer i = theTo.Lower(); i <= theTo.Upper(); ++i)
    theTo(i) = theFrom.Value(k++);
}
} // namespace

Standard_Real Geom_BSplineSurface::UKnot(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbUKnots())
    Standard_OutOfRange::Raise("Geom_BSplineSurface::UKnot");
  return myU.knots->Value(theIndex);
}

Standard_Real Geom_BSplineSurface::VKnot(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbVKnots())
    Standard_OutOfRange::Raise("Geom_BSplineSurface::VKnot");
  return myV.knots->Value(theIndex);
}

void Geom_BSplineSurface::UKnots(TColStd_Array1OfReal& theK) const
{
  copyOut(*myU.knots, theK, "Geom_BSplineSurface::UKnots");
}

void Geom_BSplineSurface::VKnots(TColStd_Array1OfReal& theK) const
{
  copyOut(*myV.knots, theK, "Geom_BSplineSurface::VKnots");
}

Standard_Integer Geom_BSplineSurface::UMultiplicity(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbUKnots())
    Standard_OutOfRange::Raise("Geom_BSplineSurface::UMultiplicity");
  return myU.mults->Value(theIndex);
}

Standard_Integer Geom_BSplineSurface::VMultiplicity(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbVKnots())
    Standard_OutOfRange::Raise("Geom_BSplineSurface::VMultiplicity");
  return myV.mults->Value(theIndex);
}

void Geom_BSplineSurface::UMultiplicities(TColStd_Array1OfInteger& theM) const
{
  copyOut(*myU.mults, theM, "Geom_BSplineSurface::UMultiplicities");
}

void Geom_BSplineSurface::VMultiplicities(TColStd_Array1OfInteger& theM) const
{
  copyOut(*myV.mults, theM, "Geom_BSplineSurface::VMultiplicities");
}

void Geom_BSplineSurface::UKnotSequence(TColStd_Array1OfReal& theK) const
{
  copyOut(*myU.flat, theK, "Geom_BSplineSurface::UKnotSequence");
}

void Geom_BSplineSurface::VKnotSequence(TColStd_Array1OfReal& theK) const
{
  copyOut(*myV.flat, theK, "Geom_BSplineSurface::VKnotSequence");
}

Standard_Integer Geom_BSplineSurface::FirstUKnotIndex() const
{
  return myU.FirstIndex();
}

Standard_Integer Geom_BSplineSurface::LastUKnotIndex() const
{
  return myU.LastIndex();
}

Standard_Integer Geom_BSplineSurface::FirstVKnotIndex() const
{
  return myV.FirstIndex();
}

Standard_Integer Geom_BSplineSurface::LastVKnotIndex() const
{
  return myV.LastIndex();
}

void Geom_BSplineSurface::LocateU(const Standard_Real U, const Standard_Real theParametricTolerance,
                                  Standard_Integer& theI1, Standard_Integer& theI2,
                                  const Standard_Boolean theWithKnotRepetition) const
{
  // With repetition the answers index the flat knots, otherwise the distinct ones. U goes along as
  // given beside its normalized value, as locate needs both.
  const Standard_Real aNewU = myU.periodic ? normalized(U, myU.First(), myU.Last()) : U;
  locate(theWithKnotRepetition ? myU.flat->Array1() : myU.knots->Array1(), U, aNewU, theParametricTolerance, theI1,
         theI2);
}

void Geom_BSplineSurface::LocateV(const Standard_Real V, const Standard_Real theParametricTolerance,
                                  Standard_Integer& theI1, Standard_Integer& theI2,
                                  const Standard_Boolean theWithKnotRepetition) const
{
  const Standard_Real aNewV = myV.periodic ? normalized(V, myV.First(), myV.Last()) : V;
  locate(theWithKnotRepetition ? myV.flat->Array1() : myV.knots->Array1(), V, aNewV, theParametricTolerance, theI1,
         theI2);
}

void Geom_BSplineSurface::PeriodicNormalization(Standard_Real& U, Standard_Real& V) const
{
  if (myU.periodic)
    U = normalized(U, myU.First(), myU.Last());
  if (myV.periodic)
    V = normalized(V, myV.First(), myV.Last());
}

void Geom_BSplineSurface::Resolution(const Standard_Real theTolerance3D, Standard_Real& theUTolerance,
                                     Standard_Real& theVTolerance) const
{
  // The bound of the derivatives behind the resolutions costs a pass over
  // the poles: the answer of the first tolerance asked is kept.
  const auto isKept = [&] {
    // State is 0 when nothing is kept, 1 while one thread writes, 2 when the values can be read.
    // The acquire load pairs with the release store below, so seeing 2 guarantees seeing the three
    // values. The signs are compared because 0.0 == -0.0.
    return myResolution.State.load(std::memory_order_acquire) == 2 && myResolution.Tolerance == theTolerance3D
           && std::signbit(myResolution.Tolerance) == std::signbit(theTolerance3D);
  };
  if (isKept())
  {
    theUTolerance = myResolution.U;
    theVTolerance = myResolution.V;
    return;
  }
  // Passing null for the multiplicities tells the library that the knots given are flat ones.
  BSplSLib::Resolution(myPoles->Array2(), Weights(), myU.flat->Array1(), myV.flat->Array1(), nullptr, nullptr,
                       myU.deg, myV.deg, myURational, myVRational, myU.periodic, myV.periodic, theTolerance3D,
                       theUTolerance, theVTolerance);
  int anEmpty = 0;
  // Only the thread that turns 0 into 1 writes the cache; others just return what they computed.
  // Once it is filled, a different tolerance is computed on each call without replacing the kept
  // one.
  if (myResolution.State.compare_exchange_strong(anEmpty, 1, std::memory_order_acquire))
  {
    myResolution.Tolerance = theTolerance3D;
    myResolution.U         = theUTolerance;
    myResolution.V         = theVTolerance;
    myResolution.State.store(2, std::memory_order_release);
  }
}

// ---- Geom_Surface -----------------------------------------------------------

void Geom_BSplineSurface::UReverse()
{
  reverse(Standard_True);
}

Standard_Real Geom_BSplineSurface::UReversedParameter(const Standard_Real U) const
{
  // Maps a parameter to where the same point lies after UReverse: on [1, 4], 1.5 becomes 3.5.
  return myU.First() + myU.Last() - U;
}

void Geom_BSplineSurface::VReverse()
{
  reverse(Standard_False);
}

Standard_Real Geom_BSplineSurface::VReversedParameter(const Standard_Real V) const
{
  return myV.First() + myV.Last() - V;
}

void Geom_BSplineSurface::Bounds(Standard_Real& U1, Standard_Real& U2, Standard_Real& V1, Standard_Real& V2) const
{
  U1 = myU.First();
  U2 = myU.Last();
  V1 = myV.First();
  V2 = myV.Last();
}

Standard_Boolean Geom_BSplineSurface::isClosed(const Standard_Boolean theU) const
{
  const Direction& aD = dir(theU);
  if (aD.periodic)
    return Standard_True;
  const Standard_Integer aNb = theU ? NbVPoles() : NbUPoles();
  TColgp_Array1OfPnt     aP1(1, aNb), aP2(1, aNb);
  TColStd_Array1OfReal   aW1(1, aNb), aW2(1, aNb);
  const Standard_Boolean isRat = !myWeights.IsNull();
  // Compares the poles of the boundary curves computed at both ends of the range, which also works
  // when the ends are not clamped and the outer rows of the net do not lie on the boundary. The
  // periodic argument is false since that case has returned.
  BSplSLib::Iso(aD.First(), theU, myPoles->Array2(), Weights(), aD.flat->Array1(), nullptr, aD.deg, Standard_False,
                aP1, isRat ? &aW1 : nullptr);
  BSplSLib::Iso(aD.Last(), theU, myPoles->Array2(), Weights(), aD.flat->Array1(), nullptr, aD.deg, Standard_False,
                aP2, isRat ? &aW2 : nullptr);
  for (Standard_Integer k = 1; k <= aNb; ++k)
  {
    if (aP1(k).Distance(aP2(k)) > Precision::Confusion())
      return Standard_False;
    // Equal poles with different weights can still trace different boundaries, so the weights must
    // agree to a relative 1e-9.
    if (isRat && std::fabs(aW1(k) - aW2(k)) > 1e-9 * std::max(aW1(k), aW2(k)))
      return Standard_False;
  }
  return Standard_True;
}

Standard_Boolean Geom_BSplineSurface::IsUClosed() const
{
  return isClosed(Standard_True);
}

Standard_Boolean Geom_BSplineSurface::IsVClosed() const
{
  return isClosed(Standard_False);
}

Handle(Geom_Curve) Geom_BSplineSurface::UIso(const Standard_Real U) const
{
  const Standard_Integer aNb   = NbVPoles();
  const Standard_Boolean isRat = !myWeights.IsNull();
  TColgp_Array1OfPnt     aP(1, aNb);
  TColStd_Array1OfReal   aW(1, aNb);
  // Fixing U collapses the net along U, leaving one pole for each column. These poles, with the V
  // knots and degree unchanged, define the curve along V.
  BSplSLib::Iso(U, Standard_True, myPoles->Array2(), Weights(), myU.flat->Array1(), nullptr, myU.deg, myU.periodic,
                aP, isRat ? &aW : nullptr);
  // The curve constructor checks the weights again, so an isoparametric curve that happens to have
  // equal weights comes out non-rational.
  if (isRat)
    return new Geom_BSplineCurve(aP, aW, myV.knots->Array1(), myV.mults->Array1(), myV.deg, myV.periodic);
  return new Geom_BSplineCurve(aP, myV.knots->Array1(), myV.mults->Array1(), myV.deg, myV.periodic);
}

Handle(Geom_Curve) Geom_BSplineSurface::VIso(const Standard_Real V) const
{
  const Standard_Integer aNb   = NbUPoles();
  const Standard_Boolean isRat = !myWeights.IsNull();
  TColgp_Array1OfPnt     aP(1, aNb);
  TColStd_Array1OfReal   aW(1, aNb);
  BSplSLib::Iso(V, Standard_False, myPoles->Array2(), Weights(), myV.flat->Array1(), nullptr, myV.deg, myV.periodic,
                aP, isRat ? &aW : nullptr);
  if (isRat)
    return new Geom_BSplineCurve(aP, aW, myU.knots->Array1(), myU.mults->Array1(), myU.deg, myU.periodic);
  return new Geom_BSplineCurve(aP, myU.knots->Array1(), myU.mults->Array1(), myU.deg, myU.periodic);
}

GeomAbs_Shape Geom_BSplineSurface::Continuity() const
{
  // GeomAbs_Shape lists its values from least to most smooth, so the minimum is the weaker
  // direction.
  return std::min(myU.smooth, myV.smooth);
}

Standard_Boolean Geom_BSplineSurface::IsCNu(const Standard_Integer N) const
{
  if (N < 0)
    Standard_RangeError::Raise("Geom_BSplineSurface::IsCNu");
  // Degree 3 with a highest multiplicity of 1 allows N up to 2. The CN test is needed because
  // maxMult is 0 without interior knots, and the difference would stop at the degree.
  return myU.smooth == GeomAbs_CN || N <= myU.deg - myU.maxMult;
}

Standard_Boolean Geom_BSplineSurface::IsCNv(const Standard_Integer N) const
{
  if (N < 0)
    Standard_RangeError::Raise("Geom_BSplineSurface::IsCNv");
  return myV.smooth == GeomAbs_CN || N <= myV.deg - myV.maxMult;
}

// The evaluators find the spans by the directions' searches and evaluate
// the patch inline (EvalOnSpans), with the surface's own arrays: the spans
// and the arrays of a surface always agree, so nothing is checked.
void Geom_BSplineSurface::D0(const Standard_Real U, const Standard_Real V, gp_Pnt& theP) const
{
  // Span works on the local copies, and the evaluation takes u and v as they are after it, so the
  // searches must come first.
  Standard_Real u = U, v = V;
  const Standard_Integer aJu = myU.Span(u), aJv = myV.Span(v);
  D0OnSpans(u, v, aJu, aJv, theP);
}

void Geom_BSplineSurface::D1(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V) const
{
  Standard_Real u = U, v = V;
  const Standard_Integer aJu = myU.Span(u), aJv = myV.Span(v);
  D1OnSpans(u, v, aJu, aJv, theP, theD1U, theD1V);
}

void Geom_BSplineSurface::D2(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  Standard_Real u = U, v = V;
  const Standard_Integer aJu = myU.Span(u), aJv = myV.Span(v);
  D2OnSpans(u, v, aJu, aJv, theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
}

void Geom_BSplineSurface::D3(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                             gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  Standard_Real u = U, v = V, aH[16 * 4];
  const Standard_Integer aJu = myU.Span(u), aJv = myV.Span(v);
  // Evaluates the derivatives up to order 3 at once into aH; the last two arguments of triangleVec
  // are the orders in U and in V, so 2, 1 is twice in U and once in V.
  EvalOnSpans<3>(u, v, aJu, aJv, aH);
  firstOrder(aH, 3, theP, theD1U, theD1V);
  theD2U   = triangleVec(aH, 3, 2, 0);
  theD2V   = triangleVec(aH, 3, 0, 2);
  theD2UV  = triangleVec(aH, 3, 1, 1);
  theD3U   = triangleVec(aH, 3, 3, 0);
  theD3V   = triangleVec(aH, 3, 0, 3);
  theD3UUV = triangleVec(aH, 3, 2, 1);
  theD3UVV = triangleVec(aH, 3, 1, 2);
}

gp_Vec Geom_BSplineSurface::DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                               const Standard_Integer Nv) const
{
  if (Nu < 0 || Nv < 0 || Nu + Nv < 1)
    Standard_RangeError::Raise("Geom_BSplineSurface::DN");
  gp_Vec aV;
  BSplSLib::DN(U, V, Nu, Nv, 0, 0, myPoles->Array2(), Weights(), myU.flat->Array1(), myV.flat->Array1(), nullptr,
               nullptr, myU.deg, myV.deg, myURational, myVRational, myU.periodic, myV.periodic, aV);
  return aV;
}

void Geom_BSplineSurface::Transform(const gp_Trsf& theT)
{
  // Only the poles move, since weights and knots do not depend on the position. The resolution is
  // forgotten because a scaling changes how far a parameter step reaches.
  for (Standard_Integer i = 1; i <= NbUPoles(); ++i)
    for (Standard_Integer j = 1; j <= NbVPoles(); ++j)
      myPoles->ChangeValue(i, j).Transform(theT);
  forgetResolution();
}

Handle(Geom_Geometry) Geom_BSplineSurface::Copy() const
{
  // Goes through the public constructors, so the copy gets arrays of its own and the cached
  // resolution is not carried over. Stored weights do vary, so setNet keeps them in the copy.
  if (!myWeights.IsNull())
    return new Geom_BSplineSurface(myPoles->Array2(), myWeights->Array2(), myU.knots->Array1(),
                                   myV.knots->Array1(), myU.mults->Array1(), myV.mults->Array1(), myU.deg,
                                   myV.deg, myU.periodic, myV.periodic);
  return new Geom_BSplineSurface(myPoles->Array2(), myU.knots->Array1(), myV.knots->Array1(), myU.mults->Array1(),
                                 myV.mults->Array1(), myU.deg, myV.deg, myU.periodic, myV.periodic);
}
