#include <Bnd_Box2d.hxx>

#include <gp_Dir2d.hxx>
#include <gp_Mat2d.hxx>
#include <gp_Trsf2d.hxx>

#include <iostream>

namespace
{
inline Standard_Boolean isComponent(const Standard_Real theC, const Standard_Real theLength)
{
  return Abs(theC) > Precision::Angular() * theLength;
}
} // namespace

void Bnd_Box2d::Set(const gp_Pnt2d& theP, const gp_Dir2d& theD)
{
  Set(theP);
  Add(theD);
}

void Bnd_Box2d::Add(const gp_Dir2d& theD)
{
  if (isComponent(theD.X(), 1.0))
    open(theD.X() > 0.0 ? XmaxMask : XminMask);
  if (isComponent(theD.Y(), 1.0))
    open(theD.Y() > 0.0 ? YmaxMask : YminMask);
}

void Bnd_Box2d::Add(const Bnd_Box2d& theOther)
{
  if (theOther.IsVoid())
    return;
  // Axis by axis, so that an axis of theOther without content adds nothing.
  if (theOther.myXmin < myXmin) myXmin = theOther.myXmin;
  if (theOther.myYmin < myYmin) myYmin = theOther.myYmin;
  if (theOther.myXmax > myXmax) myXmax = theOther.myXmax;
  if (theOther.myYmax > myYmax) myYmax = theOther.myYmax;
  myFlags |= (theOther.myFlags & WholeMask);
  myFlags &= ~VoidMask;
  Enlarge(theOther.myGap);
}

Bnd_Box2d Bnd_Box2d::Transformed(const gp_Trsf2d& theT) const
{
  if (IsVoid() || IsWhole() || theT.Form() == gp_Identity)
    return *this;

  const Standard_Real aMin[2]      = {myXmin, myYmin};
  const Standard_Real aMax[2]      = {myXmax, myYmax};
  const unsigned      aMinMasks[2] = {XminMask, YminMask};
  const unsigned      aMaxMasks[2] = {XmaxMask, YmaxMask};

  Standard_Real aLo[2], aHi[2];
  for (int i = 0; i < 2; ++i)
  {
    if (aMin[i] <= aMax[i])
    {
      aLo[i] = aMin[i];
      aHi[i] = aMax[i];
    }
    else if ((myFlags & aMinMasks[i]) && (myFlags & aMaxMasks[i]))
    {
      aLo[i] = aHi[i] = 0.0;
    }
    else
    {
      return Bnd_Box2d();
    }
  }

  const gp_Mat2d&     aM     = theT.HVectorialPart();
  const Standard_Real aScale = theT.ScaleFactor();
  const Standard_Real anAbsS = Abs(aScale);
  const gp_XY&        aLoc   = theT.TranslationPart();

  Bnd_Box2d     aRes;
  Standard_Real aNewLo[2], aNewHi[2];
  for (int r = 0; r < 2; ++r)
  {
    Standard_Real aCentre = aLoc.Coord(r + 1);
    Standard_Real aHalf   = 0.0;
    Standard_Real aRowSum = 0.0;
    for (int c = 0; c < 2; ++c)
    {
      const Standard_Real aA = aScale * aM.Value(r + 1, c + 1);
      aCentre += aA * 0.5 * (aLo[c] + aHi[c]);
      aHalf += Abs(aA) * 0.5 * (aHi[c] - aLo[c]);
      aRowSum += Abs(aM.Value(r + 1, c + 1));
    }
    const Standard_Real anExtra = anAbsS * myGap * (aRowSum - 1.0);
    if (anExtra > 0.0)
      aHalf += anExtra;
    aNewLo[r] = aCentre - aHalf;
    aNewHi[r] = aCentre + aHalf;
  }
  aRes.Update(aNewLo[0], aNewLo[1], aNewHi[0], aNewHi[1]);
  aRes.SetGap(anAbsS * myGap);

  for (int c = 0; c < 2; ++c)
  {
    const Standard_Boolean isOpenMin = (myFlags & aMinMasks[c]) != 0;
    const Standard_Boolean isOpenMax = (myFlags & aMaxMasks[c]) != 0;
    if (!isOpenMin && !isOpenMax)
      continue;
    for (int r = 0; r < 2; ++r)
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

Standard_Real Bnd_Box2d::SquareExtent() const
{
  if (IsVoid())
    return 0.0;
  Standard_Real aX0, aY0, aX1, aY1;
  Get(aX0, aY0, aX1, aY1);
  const Standard_Real aDX = aX1 > aX0 ? aX1 - aX0 : 0.0;
  const Standard_Real aDY = aY1 > aY0 ? aY1 - aY0 : 0.0;
  return aDX * aDX + aDY * aDY;
}

void Bnd_Box2d::Dump() const
{
  std::cout << "Box2d: ";
  if (IsVoid())
  {
    std::cout << "void\n";
    return;
  }
  if (IsWhole())
  {
    std::cout << "whole\n";
    return;
  }
  const Standard_Real aMin[2]      = {myXmin, myYmin};
  const Standard_Real aMax[2]      = {myXmax, myYmax};
  const unsigned      aMinMasks[2] = {XminMask, YminMask};
  const unsigned      aMaxMasks[2] = {XmaxMask, YmaxMask};
  const char          aNames[2]    = {'X', 'Y'};
  for (int i = 0; i < 2; ++i)
  {
    const Standard_Boolean isEmpty = aMin[i] > aMax[i];
    std::cout << aNames[i] << " [";
    if (myFlags & aMinMasks[i])
      std::cout << "-inf";
    else if (isEmpty)
      std::cout << "empty";
    else
      std::cout << aMin[i];
    std::cout << ", ";
    if (myFlags & aMaxMasks[i])
      std::cout << "+inf";
    else if (isEmpty)
      std::cout << "empty";
    else
      std::cout << aMax[i];
    std::cout << "] ";
  }
  std::cout << "gap " << myGap << "\n";
}
