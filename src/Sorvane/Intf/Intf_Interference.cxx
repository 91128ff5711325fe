/*
 * Collects the results of an interference as section points, section lines and tangent zones, and
 * merges new segments and zones into those already held. A segment extends the line it touches or
 * joins two lines into one, while a zone is fused with zones that share its points.
 * SelfInterference empties the three lists, so it has to come before the insertions of a run.
 */
#include <Intf_Interference.hxx>

#include <iostream>

void Intf_Interference::SelfInterference(const Standard_Boolean theSelf)
{
  SelfIntf = theSelf;
  mySPoins.Clear();
  mySLines.Clear();
  myTZones.Clear();
}

// False means that nothing was stored, as no held zone shares a point with theZone; the caller
// then appends it, as the recursive call below does.
Standard_Boolean Intf_Interference::Insert(const Intf_TangentZone& theZone)
{
  if (myTZones.IsEmpty())
    return Standard_False;

  const Standard_Integer m = theZone.NumberOfPoints();

  // A shared edge (two consecutive points in common), else the last single
  // shared point.
  Standard_Integer anEdgeZone = 0, anInsert = 0, aStart = 0, anEnd = 0;
  Standard_Boolean anAdvance = Standard_False;
  Standard_Integer aPntZone = 0, aPntI = 0, aPntJ = 0;

  const Standard_Integer aNbZones = myTZones.Length();
  // An edge match ends the search, while single matches keep being overwritten, so an edge in a
  // later zone wins over an earlier lone point.
  for (Standard_Integer k = 1; k <= aNbZones && anEdgeZone == 0; ++k)
  {
    const Intf_TangentZone& aZone = myTZones.Value(k);
    const Standard_Integer  n     = aZone.NumberOfPoints();
    for (Standard_Integer i = 1; i <= n && anEdgeZone == 0; ++i)
    {
      const Intf_SectionPoint& aPi = aZone.GetPoint(i);
      for (Standard_Integer j = 1; j <= m; ++j)
      {
        if (!aPi.IsEqual(theZone.GetPoint(j)))
          continue;
        const Standard_Integer aPrevI = i == 1 ? n : i - 1;
        const Standard_Integer aNextI = i == n ? 1 : i + 1;
        const Standard_Integer aNextJ = j == m ? 1 : j + 1;
        // The edge runs in opposite directions: A B C D and C B X Y match at i = 3, j = 1, and X,
        // Y go in order before C, giving A B X Y C D.
        if (aZone.GetPoint(aPrevI).IsEqual(theZone.GetPoint(aNextJ)))
        {
          anEdgeZone = k;
          anInsert   = i;
          aStart     = aNextJ;
          anEnd      = j;
          anAdvance  = Standard_True;
          break;
        }
        // The edge runs in the same direction: with A B C D and B C X Y the insertion index stays
        // at C, so the points land reversed, A B Y X C D.
        if (aZone.GetPoint(aNextI).IsEqual(theZone.GetPoint(aNextJ)))
        {
          anEdgeZone = k;
          anInsert   = aNextI;
          aStart     = aNextJ;
          anEnd      = j;
          anAdvance  = Standard_False;
          break;
        }
        aPntZone = k;
        aPntI    = i;
        aPntJ    = j;
      }
    }
  }

  Standard_Integer aMerged = 0;
  if (anEdgeZone != 0)
  {
    // The points of theZone after the shared edge, up to its first end.
    Intf_TangentZone& aZone = myTZones.ChangeValue(anEdgeZone);
    // The index wraps from m to 1; a two-point zone adds nothing, since the walk starts on its
    // end.
    for (Standard_Integer j = aStart % m + 1; j != anEnd; j = j % m + 1)
    {
      aZone.InsertBefore(anInsert, theZone.GetPoint(j));
      if (anAdvance)
        ++anInsert;
    }
    aMerged = anEdgeZone;
  }
  else if (aPntZone != 0)
  {
    // theZone spliced in at the shared point, which then appears twice.
    Intf_TangentZone& aZone = myTZones.ChangeValue(aPntZone);
    Standard_Integer  j     = aPntJ;
    for (Standard_Integer aCount = 0; aCount < m; ++aCount)
    {
      aZone.InsertBefore(aPntI++, theZone.GetPoint(j));
      j = j % m + 1;
    }
    aZone.InsertBefore(aPntI, theZone.GetPoint(aPntJ));
    aMerged = aPntZone;
  }
  else
    return Standard_False;

  // The grown zone may now touch others, so it is taken out and inserted again. Each pass leaves
  // one zone fewer in the list, which ends the recursion.
  const Intf_TangentZone aCopy(myTZones.Value(aMerged));
  myTZones.Remove(aMerged);
  if (!Insert(aCopy))
    myTZones.Append(aCopy);
  return Standard_True;
}

void Intf_Interference::Insert(const Intf_SectionPoint& theP1, const Intf_SectionPoint& theP2)
{
  const Standard_Integer aNbLines = mySLines.Length();
  Standard_Integer       aLine    = 0;
  const Intf_SectionPoint* aFree  = nullptr;
  Standard_Boolean         aFront = Standard_False;
  for (Standard_Integer i = 1; i <= aNbLines && aLine == 0; ++i)
  {
    Intf_SectionLine&      aL  = mySLines.ChangeValue(i);
    const Standard_Integer aE1 = aL.IsEnd(theP1);
    const Standard_Integer aE2 = aL.IsEnd(theP2);
    if (aE1 == 1)
    {
      // Both points end this line; unless another line also ends at theP2, it is still prepended
      // below, so the line starts and ends with the same point.
      if (aE2 > 1)
        aL.Close();
      aFree  = &theP2;
      aFront = Standard_True;
    }
    else if (aE1 > 1)
    {
      if (aE2 == 1)
        aL.Close();
      aFree  = &theP2;
      aFront = Standard_False;
    }
    else if (aE2 == 1)
    {
      aFree  = &theP1;
      aFront = Standard_True;
    }
    else if (aE2 > 1)
    {
      aFree  = &theP1;
      aFront = Standard_False;
    }
    else
      continue;
    aLine = i;
  }

  if (aLine == 0)
  {
    Intf_SectionLine aNew;
    aNew.Append(theP1);
    aNew.Append(theP2);
    mySLines.Append(aNew);
    return;
  }

  Intf_SectionLine& aL = mySLines.ChangeValue(aLine);
  for (Standard_Integer j = 1; j <= aNbLines; ++j)
  {
    if (j == aLine)
      continue;
    Intf_SectionLine&      anOther = mySLines.ChangeValue(j);
    const Standard_Integer anEnd   = anOther.IsEnd(*aFree);
    if (anEnd == 0)
      continue;
    // With lines A B and C D and segment B C, C is free and starts the second line, giving A B C
    // D. Reverse turns the touched end towards the join, and the free point is not added again.
    if (anEnd == 1)
    {
      if (aFront)
        aL.Reverse();
      anOther.Prepend(aL);
    }
    else
    {
      if (!aFront)
        aL.Reverse();
      anOther.Append(aL);
    }
    // Removal shifts the later indices, so the search must stop here.
    mySLines.Remove(aLine);
    return;
  }
  if (aFront)
    aL.Prepend(*aFree);
  else
    aL.Append(*aFree);
}

// Looks only at lines and zones; a point held just in mySPoins gives false.
Standard_Boolean Intf_Interference::Contains(const Intf_SectionPoint& theP) const
{
  for (const Intf_SectionLine& aL : mySLines)
    if (aL.Contains(theP))
      return Standard_True;
  for (const Intf_TangentZone& aZ : myTZones)
    if (aZ.Contains(theP))
      return Standard_True;
  return Standard_False;
}

void Intf_Interference::Dump() const
{
  std::cout << "Mes SectionPoint :" << std::endl;
  for (const Intf_SectionPoint& aP : mySPoins)
    aP.Dump(2);
  std::cout << "Mes SectionLine :" << std::endl;
  for (const Intf_SectionLine& aL : mySLines)
    aL.Dump(2);
  std::cout << "Mes TangentZone :" << std::endl;
  for (const Intf_TangentZone& aZ : myTZones)
    aZ.Dump(2);
}
