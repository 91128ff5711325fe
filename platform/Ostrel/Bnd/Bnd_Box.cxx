#include <Bnd_Box.hxx>

#include <gp_Dir.hxx>
#include <gp_Mat.hxx>
#include <gp_Trsf.hxx>

namespace
{
// True when the component theC of a direction of length theLength counts.
inline Standard_Boolean isComponent(const Standard_Real theC, const Standard_Real theLength)
{
  return Abs(theC) > Precision::Angular() * theLength;
}
} // namespace

void Bnd_Box::Set(const gp_Pnt& theP, const gp_Dir& theD)
{
  Set(theP);
  Add(theD);
}

void Bnd_Box::Add(const gp_Dir& theD)
{
  const Standard_Real aC[3]        = {theD.X(), theD.Y(), theD.Z()};
  const unsigned      aMinMasks[3] = {XminMask, YminMask, ZminMask};
  const unsigned      aMaxMasks[3] = {XmaxMask, YmaxMask, ZmaxMask};
  for (int i = 0; i < 3; ++i)
  {
    if (!isComponent(aC[i], 1.0))
      continue;
    open(aC[i] > 0.0 ? aMaxMasks[i] : aMinMasks[i]);
  }
}

void Bnd_Box::Add(const Bnd_Box& theOther)
{
  if (theOther.IsVoid())
    return;
  // Axis by axis, so that an axis of theOther without content adds nothing.
  if (theOther.myXmin < myXmin) myXmin = theOther.myXmin;
  if (theOther.myYmin < myYmin) myYmin = theOther.myYmin;
  if (theOther.myZmin < myZmin) myZmin = theOther.myZmin;
  if (theOther.myXmax > myXmax) myXmax = theOther.myXmax;
  if (theOther.myYmax > myYmax) myYmax = theOther.myYmax;
  if (theOther.myZmax > myZmax) myZmax = theOther.myZmax;
  myFlags |= (theOther.myFlags & WholeMask);
  myFlags &= ~VoidMask;
  Enlarge(theOther.myGap);
}

Bnd_Box Bnd_Box::Transformed(const gp_Trsf& theT) const
{
  if (IsVoid() || IsWhole() || theT.Form() == gp_Identity)
    return *this;

  const Standard_Real aMin[3]      = {myXmin, myYmin, myZmin};
  const Standard_Real aMax[3]      = {myXmax, myYmax, myZmax};
  const unsigned      aMinMasks[3] = {XminMask, YminMask, ZminMask};
  const unsigned      aMaxMasks[3] = {XmaxMask, YmaxMask, ZmaxMask};

  // The finite core of the box: an axis without content holds nothing
  // unless it is open on both sides, in which case any point of it will do.
  Standard_Real aLo[3], aHi[3];
  for (int i = 0; i < 3; ++i)
  {
    const Standard_Boolean isOpenBoth = (myFlags & aMinMasks[i]) && (myFlags & aMaxMasks[i]);
    if (aMin[i] <= aMax[i])
    {
      aLo[i] = aMin[i];
      aHi[i] = aMax[i];
    }
    else if (isOpenBoth)
    {
      aLo[i] = aHi[i] = 0.0;
    }
    else
    {
      return Bnd_Box();
    }
  }

  const gp_Mat&       aM     = theT.HVectorialPart();
  const Standard_Real aScale = theT.ScaleFactor();
  const Standard_Real anAbsS = Abs(aScale);
  const gp_XYZ&       aLoc   = theT.TranslationPart();

  Bnd_Box aRes;
  Standard_Real aNewLo[3], aNewHi[3];
  for (int r = 0; r < 3; ++r)
  {
    // Image of the centre plus the half extents through |s M|.
    Standard_Real aCentre = aLoc.Coord(r + 1);
    Standard_Real aHalf   = 0.0;
    Standard_Real aRowSum = 0.0;
    for (int c = 0; c < 3; ++c)
    {
      const Standard_Real aA = aScale * aM.Value(r + 1, c + 1);
      aCentre += aA * 0.5 * (aLo[c] + aHi[c]);
      aHalf += Abs(aA) * 0.5 * (aHi[c] - aLo[c]);
      aRowSum += Abs(aM.Value(r + 1, c + 1));
    }
    // The widened box maps into the image of the core widened by
    // |s| gap (sum of |M(r, c)|); that excess over the new gap goes into the
    // bounds.
    const Standard_Real anExtra = anAbsS * myGap * (aRowSum - 1.0);
    if (anExtra > 0.0)
      aHalf += anExtra;
    aNewLo[r] = aCentre - aHalf;
    aNewHi[r] = aCentre + aHalf;
  }
  aRes.Update(aNewLo[0], aNewLo[1], aNewLo[2], aNewHi[0], aNewHi[1], aNewHi[2]);
  aRes.SetGap(anAbsS * myGap);

  // Open sides follow the images of their directions +-e_c.
  for (int c = 0; c < 3; ++c)
  {
    const Standard_Boolean isOpenMin = (myFlags & aMinMasks[c]) != 0;
    const Standard_Boolean isOpenMax = (myFlags & aMaxMasks[c]) != 0;
    if (!isOpenMin && !isOpenMax)
      continue;
    for (int r = 0; r < 3; ++r)
    {
      const Standard_Real aA = aScale * aM.Value(r + 1, c + 1);
      if (!isComponent(aA, anAbsS))
        continue;
      if (isOpenMax)
        aRes.open(aA > 0.0 ? aMaxMasks[r] : aMinMasks[r]);
      if (isOpenMin)
        aRes.open(aA > 0.0 ? aMinMasks[r] : aMaxMasks[r]);
    }
  }
  return aRes;
}

Standard_Real Bnd_Box::SquareExtent() const
{
  if (IsVoid())
    return 0.0;
  Standard_Real aX0, aY0, aZ0, aX1, aY1, aZ1;
  Get(aX0, aY0, aZ0, aX1, aY1, aZ1);
  const Standard_Real aDX = aX1 > aX0 ? aX1 - aX0 : 0.0;
  const Standard_Real aDY = aY1 > aY0 ? aY1 - aY0 : 0.0;
  const Standard_Real aDZ = aZ1 > aZ0 ? aZ1 - aZ0 : 0.0;
  return aDX * aDX + aDY * aDY + aDZ * aDZ;
}
