/*
 * Holds a Bezier surface as a net of poles, optional weights and one clamped flat knot vector per
 * direction, and evaluates it through BSplSLib as a B-spline of a single span. Edits that change
 * the size of the net or its weights end in setNet, which works out the rational flags again,
 * drops weights that are all equal and rebuilds flat knots of the wrong length. Moving a pole,
 * reversing and transforming write into the arrays directly, because neither the flags nor the
 * knots depend on them. Nets are renumbered from 1 on entry, and the other methods count on that.
 */
#include <Geom_BezierSurface.hxx>

#include <BSplSLib.hxx>
#include <Geom_BezierCurve.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>
#include <TColStd_Array1OfInteger.hxx>

#include <cfloat>
#include <cmath>
#include <utility>

IMPLEMENT_STANDARD_RTTI(Geom_BezierSurface, Geom_BoundedSurface)

namespace
{
// The smallest normal double. It is both the bound a weight has to exceed and the tolerance for
// comparing weights.
const Standard_Real THE_TINY = DBL_MIN;

// Each direction needs 2 poles (degree 1) up to MaxDegree() + 1. The fixed work array of segment
// relies on the upper limit.
void checkNet(const Standard_Integer theNU, const Standard_Integer theNV)
{
  const Standard_Integer aMax = Geom_BezierSurface::MaxDegree() + 1;
  if (theNU < 2 || theNU > aMax || theNV < 2 || theNV > aMax)
    Standard_ConstructionError::Raise("Geom_BezierSurface: net size out of range");
}

// Copies a net into a new one whose indices start at 1, whatever the bounds of the source: with
// source rows 0 .. 2, i = 1 reads row 0 and i = 3 reads row 2. ColLength() is the number of rows
// and RowLength() the number of columns.
template <class HArray, class Array>
Standard_Handle<HArray> copyFrom11(const Array& theA)
{
  Standard_Handle<HArray> aRes = new HArray(1, theA.ColLength(), 1, theA.RowLength());
  for (Standard_Integer i = 1; i <= theA.ColLength(); ++i)
    for (Standard_Integer j = 1; j <= theA.RowLength(); ++j)
      aRes->SetValue(i, j, theA(theA.LowerRow() + i - 1, theA.LowerCol() + j - 1));
  return aRes;
}

// The flat knots of one Bezier span: theNb zeros, then theNb ones. For 4 poles (degree 3) this is
// 0 0 0 0 1 1 1 1.
Handle(TColStd_HArray1OfReal) bezierFlat(const Standard_Integer theNb)
{
  Handle(TColStd_HArray1OfReal) aFlat = new TColStd_HArray1OfReal(1, 2 * theNb);
  for (Standard_Integer i = 1; i <= theNb; ++i)
  {
    aFlat->SetValue(i, 0.0);
    aFlat->SetValue(theNb + i, 1.0);
  }
  return aFlat;
}
} // namespace

Geom_BezierSurface::Geom_BezierSurface(const TColgp_Array2OfPnt& thePoles)
{
  checkNet(thePoles.ColLength(), thePoles.RowLength());
  setNet(copyFrom11<TColgp_HArray2OfPnt>(thePoles), Handle(TColStd_HArray2OfReal)());
}

Geom_BezierSurface::Geom_BezierSurface(const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal& theWeights)
{
  checkNet(thePoles.ColLength(), thePoles.RowLength());
  // The sizes have to agree because setNet scans the weights with the row and column counts of the
  // poles.
  if (theWeights.ColLength() != thePoles.ColLength() || theWeights.RowLength() != thePoles.RowLength())
    Standard_ConstructionError::Raise("Geom_BezierSurface: weights and poles differ in size");
  // These are still the caller's weights, so the loops run over their own bounds and not from 1.
  for (Standard_Integer i = theWeights.LowerRow(); i <= theWeights.UpperRow(); ++i)
    for (Standard_Integer j = theWeights.LowerCol(); j <= theWeights.UpperCol(); ++j)
      if (theWeights(i, j) <= THE_TINY)
        Standard_ConstructionError::Raise("Geom_BezierSurface: weight not positive");
  setNet(copyFrom11<TColgp_HArray2OfPnt>(thePoles), copyFrom11<TColStd_HArray2OfReal>(theWeights));
}

// Makes the given arrays the surface's own without copying them and brings all that derives from
// them up to date. Both have to be indexed from 1 and have the same size; null weights mean a
// non-rational surface.
void Geom_BezierSurface::setNet(const Handle(TColgp_HArray2OfPnt)& thePoles,
                                const Handle(TColStd_HArray2OfReal)& theWeights)
{
  myPoles     = thePoles;
  myWeights   = theWeights;
  myURational = myVRational = Standard_False;
  const Standard_Integer aNU = thePoles->ColLength(), aNV = thePoles->RowLength();
  if (!myWeights.IsNull())
  {
    // Rational in U means that the weights vary down some column, in V along some row; each scan
    // stops at the first that varies. With rows (1, 2) and (1, 2) both columns are constant, so
    // the surface is rational in V only.
    for (Standard_Integer j = 1; j <= aNV && !myURational; ++j)
      myURational = BSplSLib::IsRational(myWeights->Array2(), 1, aNU, j, j, THE_TINY);
    for (Standard_Integer i = 1; i <= aNU && !myVRational; ++i)
      myVRational = BSplSLib::IsRational(myWeights->Array2(), i, i, 1, aNV, THE_TINY);
    // Weights constant along every row and every column are all equal; they cancel in the quotient
    // and need not be kept.
    if (!myURational && !myVRational)
      myWeights.Nullify();
  }
  // The flat knots depend on the pole count alone, so a vector of the right length already has the
  // right values.
  if (myUFlat.IsNull() || myUFlat->Length() != 2 * aNU)
    myUFlat = bezierFlat(aNU);
  if (myVFlat.IsNull() || myVFlat->Length() != 2 * aNV)
    myVFlat = bezierFlat(aNV);
}

// Transposes the net: pole (i, j) becomes pole (j, i), and its weight goes with it.
void Geom_BezierSurface::ExchangeUV()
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
  // Swapped before setNet, so that each vector already fits the new pole count of its direction
  // and none is rebuilt.
  std::swap(myUFlat, myVFlat);
  setNet(aPoles, aWeights);
}

// Raises the degree of one direction and keeps the shape, treating the surface as a B-spline with
// knots 0 and 1. The caller has checked the range of theDegree.
void Geom_BezierSurface::increase(const Standard_Boolean theU, const Standard_Integer theDegree)
{
  const Standard_Integer aDeg = theU ? UDegree() : VDegree();
  if (theDegree == aDeg)
    return;
  TColStd_Array1OfReal    aKnots(1, 2), aNewKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2), aNewMults(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  // Multiplicity degree + 1 at both ends clamps the span: 4 and 4 for degree 3.
  aMults(1) = aMults(2) = aDeg + 1;
  // Only the raised direction gets a new pole count, theDegree + 1; the other keeps its own.
  const Standard_Integer        aNU = theU ? theDegree + 1 : NbUPoles(), aNV = theU ? NbVPoles() : theDegree + 1;
  Handle(TColgp_HArray2OfPnt)   aPoles = new TColgp_HArray2OfPnt(1, aNU, 1, aNV);
  Handle(TColStd_HArray2OfReal) aWeights;
  if (!myWeights.IsNull())
    aWeights = new TColStd_HArray2OfReal(1, aNU, 1, aNV);
  BSplSLib::IncreaseDegree(theU, aDeg, theDegree, Standard_False, myPoles->Array2(), Weights(), aKnots, aMults,
                           aPoles->ChangeArray2(), aWeights.IsNull() ? nullptr : &aWeights->ChangeArray2(),
                           aNewKnots, aNewMults);
  // The new knots and multiplicities are not kept, since setNet makes the flat knots from the new
  // pole counts.
  setNet(aPoles, aWeights);
}

void Geom_BezierSurface::Increase(const Standard_Integer theUDegree, const Standard_Integer theVDegree)
{
  // Both degrees are checked before either direction changes, so a refusal leaves the surface as
  // it was.
  if (theUDegree < UDegree() || theUDegree > MaxDegree() || theVDegree < VDegree() || theVDegree > MaxDegree())
    Standard_ConstructionError::Raise("Geom_BezierSurface::Increase");
  increase(Standard_True, theUDegree);
  increase(Standard_False, theVDegree);
}

// Makes the part between theP1 and theP2 of one direction run over [0, 1], with the same number of
// poles. theP1 above theP2 reverses the direction, and values outside [0, 1] extrapolate.
void Geom_BezierSurface::segment(const Standard_Boolean theU, const Standard_Real theP1, const Standard_Real theP2)
{
  // Each column (U) or row (V) is a Bezier curve of the other parameter:
  // its new pole k is the blossom at (P1 x (n - k), P2 x k), worked out by
  // de Casteljau steps on homogeneous poles (w P, w).
  const Standard_Integer aNU = NbUPoles(), aNV = NbVPoles();
  const Standard_Integer aN  = (theU ? aNU : aNV) - 1;
  const Standard_Integer aNbO = theU ? aNV : aNU;
  const Standard_Boolean isRat = !myWeights.IsNull();
  // The result goes into new arrays because the old poles of a row or column are read again for
  // each new pole k.
  Handle(TColgp_HArray2OfPnt)   aPoles = new TColgp_HArray2OfPnt(1, aNU, 1, aNV);
  Handle(TColStd_HArray2OfReal) aWeights;
  if (isRat)
    aWeights = new TColStd_HArray2OfReal(1, aNU, 1, aNV);
  // Four numbers for each pole: x, y and z times the weight, then the weight.
  Standard_Real aWork[(MaxDegree() + 1) * 4];
  for (Standard_Integer l = 1; l <= aNbO; ++l)
    for (Standard_Integer k = 0; k <= aN; ++k)
    {
      // Loaded afresh for each k, since the steps below overwrite the work array.
      for (Standard_Integer r = 0; r <= aN; ++r)
      {
        const Standard_Integer i = theU ? r + 1 : l, j = theU ? l : r + 1;
        const Standard_Real    aW = isRat ? myWeights->Value(i, j) : 1.0;
        const gp_Pnt&          aP = myPoles->Value(i, j);
        aWork[4 * r]              = aP.X() * aW;
        aWork[4 * r + 1]          = aP.Y() * aW;
        aWork[4 * r + 2]          = aP.Z() * aW;
        aWork[4 * r + 3]          = aW;
      }
      for (Standard_Integer r = 1; r <= aN; ++r)
      {
        // The first n - k steps use theP1, the last k use theP2. For n = 3 and k = 1, steps 1 and
        // 2 take theP1 and step 3 takes theP2. For degree 1 with poles at 0 and 1, cutting to 0.25
        // .. 0.75 gives 0.25 for k = 0 and 0.75 for k = 1.
        const Standard_Real t = r <= aN - k ? theP1 : theP2;
        // s has to go upwards: entry s is replaced while entry s + 1 still holds the value of the
        // step before.
        for (Standard_Integer s = 0; s <= aN - r; ++s)
          for (Standard_Integer c = 0; c < 4; ++c)
            aWork[4 * s + c] = (1.0 - t) * aWork[4 * s + c] + t * aWork[4 * (s + 1) + c];
      }
      const Standard_Integer i = theU ? k + 1 : l, j = theU ? l : k + 1;
      // After n steps entry 0 holds the new homogeneous pole. Its fourth number is the new weight,
      // and dividing by it gives back the point.
      const Standard_Real    aW = aWork[3];
      aPoles->SetValue(i, j, gp_Pnt(aWork[0] / aW, aWork[1] / aW, aWork[2] / aW));
      if (isRat)
        aWeights->SetValue(i, j, aW);
    }
  setNet(aPoles, aWeights);
}

// The two cuts are independent: cutting in U leaves the V parameter alone, so V1 and V2 still mean
// the same when the second cut is made.
void Geom_BezierSurface::Segment(const Standard_Real U1, const Standard_Real U2, const Standard_Real V1,
                                 const Standard_Real V2)
{
  segment(Standard_True, U1, U2);
  segment(Standard_False, V1, V2);
}

void Geom_BezierSurface::SetPole(const Standard_Integer theI, const Standard_Integer theJ, const gp_Pnt& theP)
{
  if (theI < 1 || theI > NbUPoles() || theJ < 1 || theJ > NbVPoles())
    Standard_OutOfRange::Raise("Geom_BezierSurface::SetPole");
  // Written in place without setNet, as a pole's position affects neither the flags nor the flat
  // knots.
  myPoles->SetValue(theI, theJ, theP);
}

void Geom_BezierSurface::SetPole(const Standard_Integer theI, const Standard_Integer theJ, const gp_Pnt& theP,
                                 const Standard_Real theW)
{
  if (theI < 1 || theI > NbUPoles() || theJ < 1 || theJ > NbVPoles())
    Standard_OutOfRange::Raise("Geom_BezierSurface::SetPole");
  // Checked before the pole is written, so that a refused weight does not leave the pole moved.
  if (theW <= THE_TINY)
    Standard_ConstructionError::Raise("Geom_BezierSurface::SetPole");
  myPoles->SetValue(theI, theJ, theP);
  SetWeight(theI, theJ, theW);
}

void Geom_BezierSurface::SetWeight(const Standard_Integer theI, const Standard_Integer theJ,
                                   const Standard_Real theW)
{
  if (theI < 1 || theI > NbUPoles() || theJ < 1 || theJ > NbVPoles())
    Standard_OutOfRange::Raise("Geom_BezierSurface::SetWeight");
  if (theW <= THE_TINY)
    Standard_ConstructionError::Raise("Geom_BezierSurface::SetWeight");
  // The handle shares the surface's array, so weights that exist already are changed in place.
  Handle(TColStd_HArray2OfReal) aWeights = myWeights;
  if (aWeights.IsNull())
  {
    // A surface without weights acts as if all were 1, so setting 1 changes nothing. The tolerance
    // is far below the spacing of doubles near 1, so only exactly 1.0 returns here.
    if (std::fabs(theW - 1.0) <= THE_TINY)
      return;
    // The first differing weight creates the whole net, with 1.0 for all the others.
    aWeights = new TColStd_HArray2OfReal(1, NbUPoles(), 1, NbVPoles(), 1.0);
  }
  aWeights->SetValue(theI, theJ, theW);
  // setNet sets the flags again, and drops the weights if this change has made them all equal.
  setNet(myPoles, aWeights);
}

// The reference points into the present net and must not be kept across an edit that replaces it,
// such as Increase, Segment or ExchangeUV.
const gp_Pnt& Geom_BezierSurface::Pole(const Standard_Integer theI, const Standard_Integer theJ) const
{
  if (theI < 1 || theI > NbUPoles() || theJ < 1 || theJ > NbVPoles())
    Standard_OutOfRange::Raise("Geom_BezierSurface::Pole");
  return myPoles->Value(theI, theJ);
}

void Geom_BezierSurface::Poles(TColgp_Array2OfPnt& theP) const
{
  // Only the sizes have to match; the caller's array may start at any index.
  if (theP.ColLength() != NbUPoles() || theP.RowLength() != NbVPoles())
    Standard_DimensionError::Raise("Geom_BezierSurface::Poles");
  for (Standard_Integer i = 1; i <= NbUPoles(); ++i)
    for (Standard_Integer j = 1; j <= NbVPoles(); ++j)
      theP(theP.LowerRow() + i - 1, theP.LowerCol() + j - 1) = myPoles->Value(i, j);
}

Standard_Real Geom_BezierSurface::Weight(const Standard_Integer theI, const Standard_Integer theJ) const
{
  if (theI < 1 || theI > NbUPoles() || theJ < 1 || theJ > NbVPoles())
    Standard_OutOfRange::Raise("Geom_BezierSurface::Weight");
  // A surface built with all weights equal to 2 also answers 1.0, because setNet dropped them.
  return myWeights.IsNull() ? 1.0 : myWeights->Value(theI, theJ);
}

void Geom_BezierSurface::Weights(TColStd_Array2OfReal& theW) const
{
  if (theW.ColLength() != NbUPoles() || theW.RowLength() != NbVPoles())
    Standard_DimensionError::Raise("Geom_BezierSurface::Weights");
  for (Standard_Integer i = 1; i <= NbUPoles(); ++i)
    for (Standard_Integer j = 1; j <= NbVPoles(); ++j)
      theW(theW.LowerRow() + i - 1, theW.LowerCol() + j - 1) = myWeights.IsNull() ? 1.0 : myWeights->Value(i, j);
}

void Geom_BezierSurface::Resolution(const Standard_Real theTolerance3D, Standard_Real& theUTolerance,
                                    Standard_Real& theVTolerance) const
{
  // The null arguments take the place of multiplicities: the knots passed are flat, with
  // repetitions written out. Neither direction is periodic.
  BSplSLib::Resolution(myPoles->Array2(), Weights(), myUFlat->Array1(), myVFlat->Array1(), nullptr, nullptr,
                       UDegree(), VDegree(), myURational, myVRational, Standard_False, Standard_False,
                       theTolerance3D, theUTolerance, theVTolerance);
}

// Poles and weights are reversed together, so each weight stays with its pole. The flat knots are
// symmetric about 0.5 and the rational flags do not depend on the order, so setNet is not needed.
void Geom_BezierSurface::UReverse()
{
  BSplSLib::Reverse(myPoles->ChangeArray2(), NbUPoles(), Standard_True);
  if (!myWeights.IsNull())
    BSplSLib::Reverse(myWeights->ChangeArray2(), NbUPoles(), Standard_True);
}

Standard_Real Geom_BezierSurface::UReversedParameter(const Standard_Real U) const
{
  // The point that was at U = 0.25 is at 0.75 after UReverse.
  return 1.0 - U;
}

void Geom_BezierSurface::VReverse()
{
  BSplSLib::Reverse(myPoles->ChangeArray2(), NbVPoles(), Standard_False);
  if (!myWeights.IsNull())
    BSplSLib::Reverse(myWeights->ChangeArray2(), NbVPoles(), Standard_False);
}

Standard_Real Geom_BezierSurface::VReversedParameter(const Standard_Real V) const
{
  return 1.0 - V;
}

void Geom_BezierSurface::Bounds(Standard_Real& U1, Standard_Real& U2, Standard_Real& V1, Standard_Real& V2) const
{
  U1 = V1 = 0.0;
  U2 = V2 = 1.0;
}

// The knots are clamped, so the first and last rows of the net are the poles of the boundary
// curves at U = 0 and U = 1. They are compared pole by pole, and one pair too far apart is enough
// to answer false.
Standard_Boolean Geom_BezierSurface::IsUClosed() const
{
  const Standard_Integer aNU = NbUPoles();
  for (Standard_Integer j = 1; j <= NbVPoles(); ++j)
    if (myPoles->Value(1, j).Distance(myPoles->Value(aNU, j)) > Precision::Confusion())
      return Standard_False;
  return Standard_True;
}

// As IsUClosed, with the first and last columns.
Standard_Boolean Geom_BezierSurface::IsVClosed() const
{
  const Standard_Integer aNV = NbVPoles();
  for (Standard_Integer i = 1; i <= NbUPoles(); ++i)
    if (myPoles->Value(i, 1).Distance(myPoles->Value(i, aNV)) > Precision::Confusion())
      return Standard_False;
  return Standard_True;
}

Standard_Boolean Geom_BezierSurface::IsUPeriodic() const
{
  return Standard_False;
}

Standard_Boolean Geom_BezierSurface::IsVPeriodic() const
{
  return Standard_False;
}

// The curve at a fixed U runs along V, so it has as many poles as the net has columns. Weights are
// asked for only when the surface holds some; if they come out all equal, Geom_BezierCurve stores
// the curve as non-rational.
Handle(Geom_Curve) Geom_BezierSurface::UIso(const Standard_Real U) const
{
  const Standard_Integer aNb   = NbVPoles();
  const Standard_Boolean isRat = !myWeights.IsNull();
  TColgp_Array1OfPnt     aP(1, aNb);
  TColStd_Array1OfReal   aW(1, aNb);
  BSplSLib::Iso(U, Standard_True, myPoles->Array2(), Weights(), myUFlat->Array1(), nullptr, UDegree(),
                Standard_False, aP, isRat ? &aW : nullptr);
  return isRat ? new Geom_BezierCurve(aP, aW) : new Geom_BezierCurve(aP);
}

// As UIso with the directions exchanged: one pole for each row of the net, and the V flat knots.
Handle(Geom_Curve) Geom_BezierSurface::VIso(const Standard_Real V) const
{
  const Standard_Integer aNb   = NbUPoles();
  const Standard_Boolean isRat = !myWeights.IsNull();
  TColgp_Array1OfPnt     aP(1, aNb);
  TColStd_Array1OfReal   aW(1, aNb);
  BSplSLib::Iso(V, Standard_False, myPoles->Array2(), Weights(), myVFlat->Array1(), nullptr, VDegree(),
                Standard_False, aP, isRat ? &aW : nullptr);
  return isRat ? new Geom_BezierCurve(aP, aW) : new Geom_BezierCurve(aP);
}

GeomAbs_Shape Geom_BezierSurface::Continuity() const
{
  // A single span has no interior knot at which smoothness could drop.
  return GeomAbs_CN;
}

Standard_Boolean Geom_BezierSurface::IsCNu(const Standard_Integer) const
{
  // True for any order, so the argument is not looked at.
  return Standard_True;
}

Standard_Boolean Geom_BezierSurface::IsCNv(const Standard_Integer) const
{
  return Standard_True;
}

// D0 .. D3 and DN pass the same description of the surface: no span index chosen (0, 0), flat
// knots without multiplicities, and both directions non-periodic.
void Geom_BezierSurface::D0(const Standard_Real U, const Standard_Real V, gp_Pnt& theP) const
{
  BSplSLib::D0(U, V, 0, 0, myPoles->Array2(), Weights(), myUFlat->Array1(), myVFlat->Array1(), nullptr, nullptr,
               UDegree(), VDegree(), myURational, myVRational, Standard_False, Standard_False, theP);
}

void Geom_BezierSurface::D1(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                            gp_Vec& theD1V) const
{
  BSplSLib::D1(U, V, 0, 0, myPoles->Array2(), Weights(), myUFlat->Array1(), myVFlat->Array1(), nullptr, nullptr,
               UDegree(), VDegree(), myURational, myVRational, Standard_False, Standard_False, theP, theD1U, theD1V);
}

void Geom_BezierSurface::D2(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                            gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  BSplSLib::D2(U, V, 0, 0, myPoles->Array2(), Weights(), myUFlat->Array1(), myVFlat->Array1(), nullptr, nullptr,
               UDegree(), VDegree(), myURational, myVRational, Standard_False, Standard_False, theP, theD1U, theD1V,
               theD2U, theD2V, theD2UV);
}

void Geom_BezierSurface::D3(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                            gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                            gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  BSplSLib::D3(U, V, 0, 0, myPoles->Array2(), Weights(), myUFlat->Array1(), myVFlat->Array1(), nullptr, nullptr,
               UDegree(), VDegree(), myURational, myVRational, Standard_False, Standard_False, theP, theD1U, theD1V,
               theD2U, theD2V, theD2UV, theD3U, theD3V, theD3UUV, theD3UVV);
}

gp_Vec Geom_BezierSurface::DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                              const Standard_Integer Nv) const
{
  // At least one derivative has to be asked for, so (0, 0) raises and the point itself comes from
  // D0. (1, 0) is the first U derivative of D1.
  if (Nu < 0 || Nv < 0 || Nu + Nv < 1)
    Standard_RangeError::Raise("Geom_BezierSurface::DN");
  gp_Vec aV;
  BSplSLib::DN(U, V, Nu, Nv, 0, 0, myPoles->Array2(), Weights(), myUFlat->Array1(), myVFlat->Array1(), nullptr,
               nullptr, UDegree(), VDegree(), myURational, myVRational, Standard_False, Standard_False, aV);
  return aV;
}

// Moving the poles moves the whole surface with them; weights, flags and knots stay valid as they
// are.
void Geom_BezierSurface::Transform(const gp_Trsf& theT)
{
  for (Standard_Integer i = 1; i <= NbUPoles(); ++i)
    for (Standard_Integer j = 1; j <= NbVPoles(); ++j)
      myPoles->ChangeValue(i, j).Transform(theT);
}

// The constructors copy the nets they are given, so the new surface shares no array with this one
// and can be edited on its own.
Handle(Geom_Geometry) Geom_BezierSurface::Copy() const
{
  if (!myWeights.IsNull())
    return new Geom_BezierSurface(myPoles->Array2(), myWeights->Array2());
  return new Geom_BezierSurface(myPoles->Array2());
}
