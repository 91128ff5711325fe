/*
 * Assembles element matrices and vectors into one global system H x = b and solves it under linear
 * constraints C x = d with Lagrange multipliers. The constructor derives the storage profile of H
 * from the assembly table, and the Add methods then accumulate terms through the same table. Solve
 * factorises H and, when there are constraints, G = C H^-1 C^t; it must follow the last change to
 * the matrix or to the constraint coefficients. Solution reads the right-hand side b and the
 * constraint values d, so a change to these alone needs no new Solve.
 */
#include <FEmTool_Assembly.hxx>

#include <FEmTool_ListIteratorOfListOfVectors.hxx>
#include <Standard_DomainError.hxx>
#include <StdFail_NotDone.hxx>

#include <algorithm>
#include <vector>

namespace
{
// Smallest (theMax false) or largest global number of the table.
Standard_Integer globalBound(const Handle(FEmTool_HAssemblyTable)& theTable, const bool theMax)
{
  Standard_Integer aBound = 0;
  bool             aFound = false;
  for (Standard_Integer d = theTable->LowerRow(); d <= theTable->UpperRow(); ++d)
    for (Standard_Integer e = theTable->LowerCol(); e <= theTable->UpperCol(); ++e)
    {
      const Handle(TColStd_HArray1OfInteger)& aNums = theTable->Value(d, e);
      if (aNums.IsNull())
        continue;
      for (Standard_Integer i = aNums->Lower(); i <= aNums->Upper(); ++i)
      {
        const Standard_Integer g = aNums->Value(i);
        // The first number is taken whatever its value; otherwise the minimum of 5..9 would stay
        // at the initial 0. A table without numbers gives 0.
        if (!aFound || (theMax ? g > aBound : g < aBound))
          aBound = g;
        aFound = true;
      }
    }
  return aBound;
}
} // namespace

// Members are initialised in their order of declaration, so the class must declare myMin before
// myB and myB before myFirst. The vector myB is indexed by global number, while rows of H start at
// 1: with numbers 5..9, number 7 is row 7 - 5 + 1 = 3.
FEmTool_Assembly::FEmTool_Assembly(const TColStd_Array2OfInteger&        theDependenceTable,
                                   const Handle(FEmTool_HAssemblyTable)& theTable)
    : myMin(globalBound(theTable, false)),
      myDepTable(1, theDependenceTable.ColLength(), 1, theDependenceTable.RowLength()),
      myRefTable(theTable),
      myIsSolved(Standard_False),
      myB(myMin, globalBound(theTable, true)),
      myFirst(1, myB.Length())
{
  for (Standard_Integer i = 1; i <= myDepTable.ColLength(); ++i)
    for (Standard_Integer j = 1; j <= myDepTable.RowLength(); ++j)
      myDepTable(i, j) = theDependenceTable(theDependenceTable.LowerRow() + i - 1,
                                            theDependenceTable.LowerCol() + j - 1);

  // The unknowns of one element in one dimension are coupled with each other.
  const Standard_Integer aNbVar = myB.Length();
  // myFirst(r) is the first column stored in row r of the lower triangle. It starts at the
  // diagonal and only moves left: an element with rows 3, 4 and 7 brings all three rows to column
  // 3 or less.
  for (Standard_Integer r = 1; r <= aNbVar; ++r)
    myFirst(r) = r;
  for (Standard_Integer d = theTable->LowerRow(); d <= theTable->UpperRow(); ++d)
    for (Standard_Integer e = theTable->LowerCol(); e <= theTable->UpperCol(); ++e)
    {
      const Handle(TColStd_HArray1OfInteger)& aNums = theTable->Value(d, e);
      if (aNums.IsNull())
        continue;
      Standard_Integer aRow0 = aNbVar;
      for (Standard_Integer i = aNums->Lower(); i <= aNums->Upper(); ++i)
        aRow0 = std::min(aRow0, aNums->Value(i) - myMin + 1);
      for (Standard_Integer i = aNums->Lower(); i <= aNums->Upper(); ++i)
      {
        Standard_Integer& aFirst = myFirst(aNums->Value(i) - myMin + 1);
        aFirst                   = std::min(aFirst, aRow0);
      }
    }
  myH = new FEmTool_ProfileMatrix(myFirst);
  NullifyMatrix();
  NullifyVector();
}

//=================================================================================================

void FEmTool_Assembly::NullifyMatrix()
{
  myH->Init(0.0);
  myIsSolved = Standard_False;
}

// Adds to the lower triangle only, so the terms of theMat above its diagonal are never read. Both
// dimensions need a non-null table entry for the element, and the second is indexed with the
// bounds of the first.
void FEmTool_Assembly::AddMatrix(const Standard_Integer theElement, const Standard_Integer theDim1,
                                 const Standard_Integer theDim2, const math_Matrix& theMat)
{
  if (myDepTable(theDim1, theDim2) == 0)
    Standard_DomainError::Raise("FEmTool_Assembly::AddMatrix");
  const TColStd_HArray1OfInteger& aT1 = *myRefTable->Value(theDim1, theElement);
  const TColStd_HArray1OfInteger& aT2 = *myRefTable->Value(theDim2, theElement);
  const Standard_Integer          aL  = aT1.Lower();
  // The shorter side decides: a 4 x 4 matrix on an element of 6 unknowns fills the first 4, and a
  // 6 x 6 matrix on 4 unknowns gives only its leading 4 rows.
  const Standard_Integer          aU  = std::min(aT1.Upper(), aL + theMat.RowNumber() - 1);
  // H changes from the first term on, even when a later one is refused.
  myIsSolved = Standard_False;
  for (Standard_Integer i = aL; i <= aU; ++i)
  {
    // With myMin = 1 and the numbers 3, 4, 7 in both dimensions, the third row and first column of
    // theMat go to H(7, 3).
    const Standard_Integer aRow = aT1(i) - myMin + 1;
    for (Standard_Integer j = aL; j <= i; ++j)
      myH->ChangeValue(aRow, aT2(j) - myMin + 1) += theMat(theMat.LowerRow() + i - aL, theMat.LowerCol() + j - aL);
  }
}

//=================================================================================================

void FEmTool_Assembly::NullifyVector()
{
  // The solved flag stays as it is, because neither factorisation depends on the right-hand side.
  myB.Init(0.0);
}

void FEmTool_Assembly::AddVector(const Standard_Integer theElement, const Standard_Integer theDim,
                                 const math_Vector& theVec)
{
  const TColStd_HArray1OfInteger& aT = *myRefTable->Value(theDim, theElement);
  const Standard_Integer          aL = aT.Lower();
  const Standard_Integer          aU = std::min(aT.Upper(), aL + theVec.Length() - 1);
  // Global numbers index myB directly, without the shift to rows that H needs.
  for (Standard_Integer i = aL; i <= aU; ++i)
    myB(aT(i)) += theVec(theVec.Lower() + i - aL);
}

//=================================================================================================

void FEmTool_Assembly::ResetConstraint()
{
  myConstraints.Clear();
  myConstraintValues.Clear();
}

void FEmTool_Assembly::NullifyConstraint()
{
  // Unlike ResetConstraint, this keeps the constraints and the ranges of their vectors, so the
  // same forms can be filled again without new allocations.
  for (Standard_Integer c = 1; c <= myConstraints.Length(); ++c)
  {
    for (FEmTool_ListIteratorOfListOfVectors anIt(myConstraints.Value(c)); anIt.More(); anIt.Next())
      anIt.Value()->Init(0.0);
    myConstraintValues.SetValue(c, 0.0);
  }
}

// Adds one element's share to constraint theIndex, counted from 1. Coefficients and values both
// accumulate: two elements that each pass the value 0.5 give a constraint equal to 1. Indices
// skipped on the way are created empty and need coefficients before Solve.
void FEmTool_Assembly::AddConstraint(const Standard_Integer theIndex, const Standard_Integer theElement,
                                     const Standard_Integer theDim, const math_Vector& theVec,
                                     const Standard_Real theValue)
{
  const TColStd_HArray1OfInteger& aT = *myRefTable->Value(theDim, theElement);
  // A form shorter than the element's unknowns is refused before any change.
  (void)theVec(theVec.Lower() + aT.Length() - 1);
  while (myConstraints.Length() < theIndex)
  {
    myConstraints.Append(FEmTool_ListOfVectors());
    myConstraintValues.Append(0.0);
  }
  FEmTool_ListOfVectors& aList = myConstraints.ChangeValue(theIndex);

  // The range covers gaps too: the numbers 3, 4, 7 need a vector over 3..7, with zeros at 5 and 6
  // if it is new.
  Standard_Integer aLo = aT(aT.Lower()), aHi = aLo;
  for (Standard_Integer i = aT.Lower(); i <= aT.Upper(); ++i)
  {
    aLo = std::min(aLo, aT(i));
    aHi = std::max(aHi, aT(i));
  }

  // The vectors stay in increasing order of their ranges, without overlap:
  // the target is the vector that covers lo..hi, or a new one that replaces
  // every vector overlapping lo..hi, at their place.
  FEmTool_ListIteratorOfListOfVectors anIt(aList);
  while (anIt.More() && anIt.Value()->Upper() < aLo)
    anIt.Next();
  Handle(TColStd_HArray1OfReal) aTarget;
  if (anIt.More() && anIt.Value()->Lower() <= aLo && anIt.Value()->Upper() >= aHi)
    aTarget = anIt.Value();
  else
  {
    std::vector<Handle(TColStd_HArray1OfReal)> aMerged;
    Standard_Integer                           aNewLo = aLo, aNewHi = aHi;
    // Testing against aHi and not aNewHi is enough, since the stored vectors do not overlap each
    // other. With 1..4 and 8..10 stored and 3..8 coming in, both are taken and the new vector
    // covers 1..10.
    while (anIt.More() && anIt.Value()->Lower() <= aHi)
    {
      aMerged.push_back(anIt.Value());
      aNewLo = std::min(aNewLo, anIt.Value()->Lower());
      aNewHi = std::max(aNewHi, anIt.Value()->Upper());
      // Remove moves the iterator on to the next vector, hence no Next here. The handle saved in
      // aMerged keeps the removed coefficients alive until they are copied.
      aList.Remove(anIt);
    }
    aTarget = new TColStd_HArray1OfReal(aNewLo, aNewHi, 0.0);
    for (const Handle(TColStd_HArray1OfReal)& aV : aMerged)
      for (Standard_Integer g = aV->Lower(); g <= aV->Upper(); ++g)
        aTarget->ChangeValue(g) = aV->Value(g);
    // The iterator now stands on the first vector beyond aHi, or at the end of the list, so
    // inserting here keeps the order.
    if (anIt.More())
      aList.InsertBefore(aTarget, anIt);
    else
      aList.Append(aTarget);
  }

  for (Standard_Integer i = aT.Lower(); i <= aT.Upper(); ++i)
    aTarget->ChangeValue(aT(i)) += theVec(theVec.Lower() + i - aT.Lower());
  myConstraintValues.ChangeValue(theIndex) += theValue;
}

//=================================================================================================

Standard_Real FEmTool_Assembly::constraintProduct(const FEmTool_ListOfVectors& theC, const math_Vector& theX) const
{
  // Sums over the stored ranges only. theX is indexed by global number and so needs the bounds of
  // myB.
  Standard_Real aSum = 0.0;
  for (FEmTool_ListIteratorOfListOfVectors anIt(theC); anIt.More(); anIt.Next())
  {
    const TColStd_HArray1OfReal& aV = *anIt.Value();
    for (Standard_Integer g = aV.Lower(); g <= aV.Upper(); ++g)
      aSum += aV.Value(g) * theX(g);
  }
  return aSum;
}

// Finds which terms of G can differ from zero. H splits into independent diagonal blocks and its
// inverse has the same blocks, so two constraints are coupled only if they touch a common block.
void FEmTool_Assembly::buildConstraintProfile()
{
  const Standard_Integer aNbVar = myB.Length();
  const Standard_Integer aNbC   = myConstraints.Length();

  // Row i starts a new block when no row from i on reaches a column before i.
  std::vector<Standard_Integer> aBlock(static_cast<size_t>(aNbVar) + 1, 0);
  {
    // aMinFirst[r] is the smallest first column among the rows from r to the last; the extra entry
    // at the end starts the recurrence. First columns 1, 1, 3, 3 give minima 1, 1, 3, 3, so row 3
    // opens a block and the rows belong to blocks 1, 1, 2, 2.
    std::vector<Standard_Integer> aMinFirst(static_cast<size_t>(aNbVar) + 2, aNbVar + 1);
    for (Standard_Integer r = aNbVar; r >= 1; --r)
      aMinFirst[r] = std::min(aMinFirst[r + 1], myFirst(r));
    Standard_Integer anId = 0;
    for (Standard_Integer r = 1; r <= aNbVar; ++r)
    {
      if (r == 1 || aMinFirst[r] >= r)
        ++anId;
      aBlock[r] = anId;
    }
  }

  // The blocks each constraint touches, in increasing order.
  std::vector<std::vector<Standard_Integer>> aTouched(static_cast<size_t>(aNbC) + 1);
  for (Standard_Integer c = 1; c <= aNbC; ++c)
  {
    std::vector<Standard_Integer>& aSet = aTouched[c];
    for (FEmTool_ListIteratorOfListOfVectors anIt(myConstraints.Value(c)); anIt.More(); anIt.Next())
    {
      const Standard_Integer aFrom = std::max(1, anIt.Value()->Lower() - myMin + 1);
      const Standard_Integer aTo   = std::min(aNbVar, anIt.Value()->Upper() - myMin + 1);
      if (aFrom <= aTo)
        for (Standard_Integer b = aBlock[aFrom]; b <= aBlock[aTo]; ++b)
          aSet.push_back(b);
    }
    std::sort(aSet.begin(), aSet.end());
    aSet.erase(std::unique(aSet.begin(), aSet.end()), aSet.end());
  }

  // A constraint without any coefficient keeps only its diagonal: its pivot
  // is 0 and the factorisation of G fails.
  TColStd_Array1OfInteger aFirstC(1, aNbC);
  for (Standard_Integer i = 1; i <= aNbC; ++i)
  {
    aFirstC(i) = i;
    for (Standard_Integer j = 1; j < i; ++j)
    {
      const std::vector<Standard_Integer>& aA = aTouched[i];
      const std::vector<Standard_Integer>& aB = aTouched[j];
      bool                                 aCoupled = false;
      // Both sets are sorted, so stepping past the smaller number finds a common block in one
      // pass.
      for (size_t p = 0, q = 0; p < aA.size() && q < aB.size() && !aCoupled;)
      {
        if (aA[p] == aB[q])
          aCoupled = true;
        else if (aA[p] < aB[q])
          ++p;
        else
          ++q;
      }
      if (aCoupled)
      {
        // The smallest coupled column bounds the row, and the columns after it are stored even if
        // uncoupled. Constraints touching blocks {1}, {2} and {1, 2} get the first columns 1, 2,
        // 1.
        aFirstC(i) = j;
        break;
      }
    }
  }
  myG = new FEmTool_ProfileMatrix(aFirstC);
}

// H has to factorise on its own: if Decompose fails, the result is false before the constraints
// are looked at.
Standard_Boolean FEmTool_Assembly::Solve()
{
  myIsSolved = myH->Decompose();
  const Standard_Integer aNbC = myConstraints.Length();
  if (aNbC == 0 || !myIsSolved)
    return myIsSolved;

  if (myG.IsNull() || myG->RowNumber() != aNbC)
    buildConstraintProfile();
  myG->Init(0.0);

  // Column m of G: C(k) . H^-1 C(m)^t for the rows k >= m of its profile.
  math_Vector aC(myB.Lower(), myB.Upper()), aV(myB.Lower(), myB.Upper());
  for (Standard_Integer m = 1; m <= aNbC; ++m)
  {
    // Must be cleared for each constraint, as the copy below writes only the ranges that
    // constraint stores and would leave the previous one's coefficients elsewhere.
    aC.Init(0.0);
    for (FEmTool_ListIteratorOfListOfVectors anIt(myConstraints.Value(m)); anIt.More(); anIt.Next())
    {
      const TColStd_HArray1OfReal& aVec = *anIt.Value();
      for (Standard_Integer g = aVec.Lower(); g <= aVec.Upper(); ++g)
        aC(g) = aVec.Value(g);
    }
    myH->Solve(aC, aV);
    for (Standard_Integer k = m; k <= aNbC; ++k)
      if (myG->IsInProfile(k, m))
        myG->ChangeValue(k, m) = constraintProduct(myConstraints.Value(k), aV);
  }
  // The flag now stands for both factorisations, which Solution needs when there are constraints.
  myIsSolved = myG->Decompose();
  return myIsSolved;
}

// Solves H x + C^t mu = b with C x = d: mu = G^-1 (C H^-1 b - d), then x = H^-1 (b - C^t mu). For
// H the 2 x 2 identity, b = (1, 3) and x1 + x2 = 2, G is 2, the residual is 4 - 2 = 2, mu is 1 and
// x is (0, 2).
void FEmTool_Assembly::Solution(math_Vector& theSolution) const
{
  if (!myIsSolved)
    StdFail_NotDone::Raise("FEmTool_Assembly::Solution");
  // A result shorter than the system raises the vector's own range error.
  (void)theSolution(theSolution.Lower() + myB.Length() - 1);
  const Standard_Integer aNbC = myConstraints.Length();
  if (aNbC == 0)
  {
    myH->Solve(myB, theSolution);
    return;
  }
  math_Vector aV1(myB.Lower(), myB.Upper());
  myH->Solve(myB, aV1);
  math_Vector aR(1, aNbC), aMu(1, aNbC);
  for (Standard_Integer c = 1; c <= aNbC; ++c)
    aR(c) = constraintProduct(myConstraints.Value(c), aV1) - myConstraintValues.Value(c);
  myG->Solve(aR, aMu);
  // The unconstrained solution has served its purpose in aR; the vector now becomes the corrected
  // right-hand side for the second solve.
  aV1 = myB;
  for (Standard_Integer c = 1; c <= aNbC; ++c)
    for (FEmTool_ListIteratorOfListOfVectors anIt(myConstraints.Value(c)); anIt.More(); anIt.Next())
    {
      const TColStd_HArray1OfReal& aVec = *anIt.Value();
      for (Standard_Integer g = aVec.Lower(); g <= aVec.Upper(); ++g)
        aV1(g) -= aMu(c) * aVec.Value(g);
    }
  myH->Solve(aV1, theSolution);
}

//=================================================================================================

Standard_Integer FEmTool_Assembly::NbGlobVar() const
{
  // Counts the whole span from smallest to largest number, unused ones included: a table holding
  // only 2 and 5 gives 4.
  return myB.Length();
}

void FEmTool_Assembly::GetAssemblyTable(Handle(FEmTool_HAssemblyTable)& theTable) const
{
  // The caller shares the table and does not get a copy. The profile of H was fixed from it at
  // construction, so its numbers must not change afterwards.
  theTable = myRefTable;
}
