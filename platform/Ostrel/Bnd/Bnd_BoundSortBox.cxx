#include <Bnd_BoundSortBox.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// Largest number of cells along one axis.
const int THE_MAX_CELLS_PER_AXIS = 128;

// A bound that Get reports for an open side is not a finite value.
inline Standard_Boolean isFinite(const Standard_Real theV)
{
  return Abs(theV) < 0.5 * Precision::Infinite();
}
} // namespace

Bnd_BoundSortBox::Bnd_BoundSortBox() : myLower(1), myQuery(0)
{
  for (int i = 0; i < 3; ++i)
  {
    myOrigin[i]   = 0.0;
    myInvStep[i]  = 0.0;
    myNbCells[i]  = 1;
  }
}

void Bnd_BoundSortBox::Initialize(const Bnd_Box& theEnclosing, const Handle(Bnd_HArray1OfBox)& theBoxes)
{
  build(&theEnclosing, theBoxes);
}

void Bnd_BoundSortBox::Initialize(const Handle(Bnd_HArray1OfBox)& theBoxes)
{
  build(nullptr, theBoxes);
}

void Bnd_BoundSortBox::build(const Bnd_Box* theEnclosing, const Handle(Bnd_HArray1OfBox)& theBoxes)
{
  myBoxes.clear();
  myCellStart.clear();
  myCellItems.clear();
  myLarge.clear();
  myNonVoid.clear();
  myCandidates.clear();
  myList.Clear();
  myQuery = 0;
  for (int i = 0; i < 3; ++i)
  {
    myOrigin[i]  = 0.0;
    myInvStep[i] = 0.0;
    myNbCells[i] = 1;
  }
  if (theBoxes.IsNull())
  {
    myLower = 1;
    myMarks.clear();
    return;
  }

  myLower                  = theBoxes->Lower();
  const int aNb            = theBoxes->Length();
  myBoxes.assign(theBoxes->Array1().begin(), theBoxes->Array1().end());
  myMarks.assign(static_cast<size_t>(aNb), 0u);

  // The finite extent of the set, axis by axis.
  Standard_Real aLo[3] = {RealLast(), RealLast(), RealLast()};
  Standard_Real aHi[3] = {RealFirst(), RealFirst(), RealFirst()};
  // The sums of the finite extents of the boxes, axis by axis.
  Standard_Real aSumExt[3] = {0.0, 0.0, 0.0};
  // The scratch arrays are members so that a sorter built again reuses
  // their storage.
  std::vector<Standard_Real>& aBounds = myBounds;
  aBounds.resize(static_cast<size_t>(aNb) * 6);
  for (int k = 0; k < aNb; ++k)
  {
    const Bnd_Box& aBox = myBoxes[static_cast<size_t>(k)];
    if (aBox.IsVoid())
      continue;
    Standard_Real* aB = &aBounds[static_cast<size_t>(k) * 6];
    aBox.Get(aB[0], aB[1], aB[2], aB[3], aB[4], aB[5]);
    for (int i = 0; i < 3; ++i)
    {
      if (isFinite(aB[i]) && isFinite(aB[i + 3]))
        aSumExt[i] += aB[i + 3] - aB[i];
      for (const Standard_Real aV : {aB[i], aB[i + 3]})
      {
        if (!isFinite(aV))
          continue;
        aLo[i] = Min(aLo[i], aV);
        aHi[i] = Max(aHi[i], aV);
      }
    }
    myNonVoid.push_back(k);
  }
  if (myNonVoid.empty())
    return;

  if (theEnclosing != nullptr && !theEnclosing->IsVoid())
  {
    Standard_Real anE[6];
    theEnclosing->Get(anE[0], anE[1], anE[2], anE[3], anE[4], anE[5]);
    for (int i = 0; i < 3; ++i)
    {
      const Standard_Real aNewLo = isFinite(anE[i]) ? Max(aLo[i], anE[i]) : aLo[i];
      const Standard_Real aNewHi = isFinite(anE[i + 3]) ? Min(aHi[i], anE[i + 3]) : aHi[i];
      if (aNewLo < aNewHi)
      {
        aLo[i] = aNewLo;
        aHi[i] = aNewHi;
      }
    }
  }

  // About one cell per box, shared among the axes of non-zero extent in
  // proportion to their lengths, and no smaller than the boxes.
  Standard_Real anExt[3];
  int           aDim    = 0;
  Standard_Real aVolume = 1.0;
  for (int i = 0; i < 3; ++i)
  {
    anExt[i] = aHi[i] > aLo[i] ? aHi[i] - aLo[i] : 0.0;
    if (anExt[i] > 0.0)
    {
      ++aDim;
      aVolume *= anExt[i];
    }
  }
  const Standard_Real aNbBoxes = static_cast<Standard_Real>(myNonVoid.size());
  const Standard_Real aStep    = aDim > 0 ? std::pow(aVolume / aNbBoxes, 1.0 / aDim) : 0.0;
  int                 aNbCells = 1;
  for (int i = 0; i < 3; ++i)
  {
    myOrigin[i] = aLo[i] <= aHi[i] ? aLo[i] : 0.0;
    int aN      = 1;
    // Cells no smaller than the boxes are on average along the axis: a box
    // then lies in a few cells along it, not in many.
    const Standard_Real aCellSize = Max(aStep, aSumExt[i] / aNbBoxes);
    if (anExt[i] > 0.0 && aCellSize > 0.0)
    {
      const Standard_Real aRatio = anExt[i] / aCellSize;
      aN = aRatio >= THE_MAX_CELLS_PER_AXIS ? THE_MAX_CELLS_PER_AXIS : Max(1, static_cast<int>(std::ceil(aRatio)));
    }
    myNbCells[i] = aN;
    myInvStep[i] = aN > 1 ? aN / anExt[i] : 0.0;
    aNbCells *= aN;
  }

  // Boxes covering more than an eighth of the grid (and more than a few
  // cells) are checked on every query.
  const int aMaxSpan = Max(8, aNbCells / 8);
  std::vector<int>& aRanges = myRanges;
  aRanges.resize(static_cast<size_t>(aNb) * 6);
  std::vector<int>& aCounts = myCellStart;
  aCounts.assign(static_cast<size_t>(aNbCells) + 1, 0);
  std::vector<int>& aGridded = myGridded;
  aGridded.clear();
  for (const int k : myNonVoid)
  {
    const Standard_Real* aB = &aBounds[static_cast<size_t>(k) * 6];
    int*                 aR = &aRanges[static_cast<size_t>(k) * 6];
    long long            aSpan = 1;
    for (int i = 0; i < 3; ++i)
    {
      cellRange(i, aB[i], aB[i + 3], aR[i], aR[i + 3]);
      aSpan *= aR[i + 3] - aR[i] + 1;
    }
    if (aSpan > aMaxSpan)
    {
      myLarge.push_back(k);
      continue;
    }
    aGridded.push_back(k);
    for (int x = aR[0]; x <= aR[3]; ++x)
      for (int y = aR[1]; y <= aR[4]; ++y)
        for (int z = aR[2]; z <= aR[5]; ++z)
          ++aCounts[static_cast<size_t>((x * myNbCells[1] + y) * myNbCells[2] + z) + 1];
  }
  for (int c = 0; c < aNbCells; ++c)
    aCounts[static_cast<size_t>(c) + 1] += aCounts[static_cast<size_t>(c)];
  myCellItems.resize(static_cast<size_t>(aCounts[static_cast<size_t>(aNbCells)]));
  std::vector<int>& aFill = myFill;
  aFill.assign(aCounts.begin(), aCounts.end() - 1);
  for (const int k : aGridded)
  {
    const int* aR = &aRanges[static_cast<size_t>(k) * 6];
    for (int x = aR[0]; x <= aR[3]; ++x)
      for (int y = aR[1]; y <= aR[4]; ++y)
        for (int z = aR[2]; z <= aR[5]; ++z)
          myCellItems[static_cast<size_t>(aFill[static_cast<size_t>((x * myNbCells[1] + y) * myNbCells[2] + z)]++)] = k;
  }
}

void Bnd_BoundSortBox::cellRange(const int theAxis, const Standard_Real theLo, const Standard_Real theHi,
                                 int& theFirst, int& theLast) const
{
  const int aN = myNbCells[theAxis];
  if (aN == 1)
  {
    theFirst = theLast = 0;
    return;
  }
  // Clamping keeps the map monotone, so that intervals that meet get cell
  // ranges that meet, whatever lies outside the grid.
  const auto aCell = [&](const Standard_Real theV) {
    const Standard_Real aT = (theV - myOrigin[theAxis]) * myInvStep[theAxis];
    if (!(aT > 0.0))
      return 0;
    if (aT >= aN)
      return aN - 1;
    return static_cast<int>(aT);
  };
  theFirst = aCell(theLo);
  theLast  = aCell(theHi);
  if (theLast < theFirst)
    theLast = theFirst;
}

const TColStd_ListOfInteger& Bnd_BoundSortBox::Compare(const Bnd_Box& theBox)
{
  myList.Clear();
  if (myNonVoid.empty() || theBox.IsVoid())
    return myList;

  myCandidates.clear();
  Standard_Real aB[6];
  theBox.Get(aB[0], aB[1], aB[2], aB[3], aB[4], aB[5]);
  int       aR[6];
  long long aSpan = 1;
  for (int i = 0; i < 3; ++i)
  {
    cellRange(i, aB[i], aB[i + 3], aR[i], aR[i + 3]);
    aSpan *= aR[i + 3] - aR[i] + 1;
  }

  if (aSpan >= static_cast<long long>(myNonVoid.size()))
  {
    // Visiting the cells would cost more than checking every box.
    for (const int k : myNonVoid)
      if (!myBoxes[static_cast<size_t>(k)].IsOut(theBox))
        myList.Append(k + myLower);
    return myList;
  }

  if (++myQuery == 0)
  {
    std::fill(myMarks.begin(), myMarks.end(), 0u);
    myQuery = 1;
  }
  for (int x = aR[0]; x <= aR[3]; ++x)
    for (int y = aR[1]; y <= aR[4]; ++y)
      for (int z = aR[2]; z <= aR[5]; ++z)
      {
        const size_t aCell = static_cast<size_t>((x * myNbCells[1] + y) * myNbCells[2] + z);
        for (int p = myCellStart[aCell]; p < myCellStart[aCell + 1]; ++p)
        {
          const int k = myCellItems[static_cast<size_t>(p)];
          if (myMarks[static_cast<size_t>(k)] == myQuery)
            continue;
          myMarks[static_cast<size_t>(k)] = myQuery;
          if (!myBoxes[static_cast<size_t>(k)].IsOut(theBox))
            myCandidates.push_back(k);
        }
      }
  for (const int k : myLarge)
    if (!myBoxes[static_cast<size_t>(k)].IsOut(theBox))
      myCandidates.push_back(k);

  std::sort(myCandidates.begin(), myCandidates.end());
  for (const int k : myCandidates)
    myList.Append(k + myLower);
  return myList;
}
