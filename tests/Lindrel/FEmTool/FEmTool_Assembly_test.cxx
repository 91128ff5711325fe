// Assembly of element matrices, right-hand sides and linear constraints, and
// the condensed constrained solve, against dense saddle-point systems solved
// here.
#include <FEmTool_Assembly.hxx>
#include <FEmTool_ListIteratorOfListOfVectors.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include "FEmTool_TestTools.hxx"

namespace
{
// One row of the table per dimension, one column per element.
Handle(FEmTool_HAssemblyTable) makeTable(const std::vector<std::vector<std::vector<int>>>& theNums)
{
  const int                      aNbDim = static_cast<int>(theNums.size());
  const int                      aNbEl  = static_cast<int>(theNums[0].size());
  Handle(FEmTool_HAssemblyTable) aTable = new FEmTool_HAssemblyTable(1, aNbDim, 1, aNbEl);
  for (int d = 0; d < aNbDim; ++d)
    for (int e = 0; e < aNbEl; ++e)
    {
      const std::vector<int>&          aN = theNums[d][e];
      Handle(TColStd_HArray1OfInteger) aA = new TColStd_HArray1OfInteger(0, static_cast<int>(aN.size()) - 1);
      for (size_t i = 0; i < aN.size(); ++i)
        aA->SetValue(static_cast<int>(i), aN[i]);
      aTable->SetValue(d + 1, e + 1, aA);
    }
  return aTable;
}

TColStd_Array2OfInteger dependence(const int theNbDim, const int theValue)
{
  TColStd_Array2OfInteger aDep(1, theNbDim, 1, theNbDim);
  aDep.Init(theValue);
  for (int d = 1; d <= theNbDim; ++d)
    aDep(d, d) = 1;
  return aDep;
}

math_Matrix matrixOf(const Dense& theM)
{
  const int   n = static_cast<int>(theM.size());
  math_Matrix aM(0, n - 1, 0, n - 1);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      aM(i, j) = theM[i][j];
  return aM;
}

math_Vector vectorOf(const std::vector<double>& theV)
{
  math_Vector aV(1, static_cast<int>(theV.size()));
  for (size_t i = 0; i < theV.size(); ++i)
    aV(static_cast<int>(i) + 1) = theV[i];
  return aV;
}

// One term of a constraint: coefficients over an element's unknowns.
struct Term
{
  int                 constraint, element;
  std::vector<double> form;
  double              value;
};

// A one-dimensional problem: element matrices and vectors over the given
// unknowns, constraint terms; solved by the assembly and by the dense
// saddle-point system [H C^t; C 0] [x; mu] = [B; D].
struct Problem
{
  std::vector<std::vector<int>> nums;
  std::vector<Dense>            mats;
  std::vector<std::vector<double>> vecs;
  std::vector<Term>             terms;

  int nbVar() const
  {
    int n = 0;
    for (const auto& aN : nums)
      for (int g : aN)
        n = std::max(n, g);
    return n;
  }

  std::vector<double> dense() const
  {
    const int n     = nbVar();
    int       aNbC  = 0;
    for (const Term& t : terms)
      aNbC = std::max(aNbC, t.constraint);
    Dense               aK(n + aNbC, std::vector<double>(n + aNbC, 0.0));
    std::vector<double> aR(n + aNbC, 0.0);
    for (size_t e = 0; e < nums.size(); ++e)
      for (size_t i = 0; i < nums[e].size(); ++i)
      {
        aR[nums[e][i] - 1] += vecs[e][i];
        for (size_t j = 0; j < nums[e].size(); ++j)
          aK[nums[e][i] - 1][nums[e][j] - 1] += mats[e][i][j];
      }
    for (const Term& t : terms)
    {
      const int c = n + t.constraint - 1;
      for (size_t i = 0; i < t.form.size(); ++i)
      {
        const int g = nums[t.element - 1][i] - 1;
        aK[c][g] += t.form[i];
        aK[g][c] += t.form[i];
      }
      aR[c] += t.value;
    }
    std::vector<double> aX = denseSolve(aK, aR);
    aX.resize(n);
    return aX;
  }

  FEmTool_Assembly* assemble() const
  {
    FEmTool_Assembly* anA = new FEmTool_Assembly(dependence(1, 1), makeTable({nums}));
    for (size_t e = 0; e < nums.size(); ++e)
    {
      anA->AddMatrix(static_cast<int>(e) + 1, 1, 1, matrixOf(mats[e]));
      anA->AddVector(static_cast<int>(e) + 1, 1, vectorOf(vecs[e]));
    }
    for (const Term& t : terms)
      anA->AddConstraint(t.constraint, t.element, 1, vectorOf(t.form), t.value);
    return anA;
  }
};

void expectSolution(const FEmTool_Assembly& theA, const std::vector<double>& theRef, const double theTol = 1e-12)
{
  math_Vector aX(5, 4 + static_cast<int>(theRef.size()), 0.0);
  theA.Solution(aX);
  for (size_t i = 0; i < theRef.size(); ++i)
    EXPECT_NEAR(aX(5 + static_cast<int>(i)), theRef[i], theTol) << "unknown " << i + 1;
}

const Dense THE_K1 = {{4.0, -1.0, 0.5}, {-1.0, 3.0, -1.0}, {0.5, -1.0, 5.0}};
const Dense THE_K2 = {{2.5, 0.7, -0.3}, {0.7, 3.5, 1.0}, {-0.3, 1.0, 2.0}};
} // namespace

TEST(FEmTool_Assembly, SmallSystemsByHand)
{
  // One unknown, H = (2), B = (4): 2; with x = 1: 1.
  FEmTool_Assembly aOne(dependence(1, 1), makeTable({{{1}}}));
  aOne.AddMatrix(1, 1, 1, matrixOf({{2.0}}));
  aOne.AddVector(1, 1, vectorOf({4.0}));
  ASSERT_TRUE(aOne.Solve());
  expectSolution(aOne, {2.0});
  aOne.AddConstraint(1, 1, 1, vectorOf({1.0}), 1.0);
  ASSERT_TRUE(aOne.Solve());
  expectSolution(aOne, {1.0});
  EXPECT_EQ(aOne.NbGlobVar(), 1);

  // Two unknowns in separate elements, H = diag(2, 2), B = (2, 2): (1, 1);
  // with x1 + x2 = 4: (2, 2).
  FEmTool_Assembly aTwo(dependence(1, 1), makeTable({{{1}, {2}}}));
  for (int e = 1; e <= 2; ++e)
  {
    aTwo.AddMatrix(e, 1, 1, matrixOf({{2.0}}));
    aTwo.AddVector(e, 1, vectorOf({2.0}));
  }
  ASSERT_TRUE(aTwo.Solve());
  expectSolution(aTwo, {1.0, 1.0});
  aTwo.AddConstraint(1, 1, 1, vectorOf({1.0}), 4.0);
  aTwo.AddConstraint(1, 2, 1, vectorOf({1.0}), 0.0);
  ASSERT_TRUE(aTwo.Solve());
  expectSolution(aTwo, {2.0, 2.0});
}

TEST(FEmTool_Assembly, ConstrainedSystemAgainstDenseSaddlePoint)
{
  // Two elements sharing unknown 3.  Constraint 3 gets two terms whose
  // ranges overlap (1..3 and 3..5: the coefficients of 3 add up) and whose
  // values add up (1 + 2).
  Problem aP;
  aP.nums  = {{1, 2, 3}, {3, 4, 5}};
  aP.mats  = {THE_K1, THE_K2};
  aP.vecs  = {{1.0, -2.0, 0.5}, {0.3, 1.5, -1.0}};
  aP.terms = {{1, 1, {1.0, 2.0, -1.0}, 1.0},
              {2, 2, {0.0, -1.0, 1.0}, 0.5},
              {3, 1, {0.0, 0.0, 1.0}, 1.0},
              {3, 2, {1.0, 0.0, 0.5}, 2.0}};
  std::unique_ptr<FEmTool_Assembly> anA(aP.assemble());
  EXPECT_EQ(anA->NbGlobVar(), 5);
  ASSERT_TRUE(anA->Solve());
  expectSolution(*anA, aP.dense());

  // New constraint values with the same coefficients: no new Solve needed.
  anA->NullifyConstraint();
  for (Term& t : aP.terms)
  {
    t.value = 3.0 * t.value - 1.0;
    anA->AddConstraint(t.constraint, t.element, 1, vectorOf(t.form), t.value);
  }
  expectSolution(*anA, aP.dense());

  // A new right-hand side with the factorisations of the last Solve.
  anA->NullifyVector();
  aP.vecs = {{-1.0, 0.0, 2.0}, {1.0, 1.0, 1.0}};
  for (int e = 1; e <= 2; ++e)
    anA->AddVector(e, 1, vectorOf(aP.vecs[e - 1]));
  expectSolution(*anA, aP.dense());

  // No constraint left: the plain minimiser.
  anA->ResetConstraint();
  ASSERT_TRUE(anA->Solve());
  aP.terms.clear();
  expectSolution(*anA, aP.dense());
}

TEST(FEmTool_Assembly, ConstraintsOnSeparateBlocks)
{
  // Elements without a common unknown make two blocks of H: constraints 1
  // and 2 are not coupled, constraint 3 touches both blocks; ranges 1..2
  // then 4..5 stay two vectors of one constraint.
  Problem aP;
  aP.nums  = {{1, 2}, {3, 4, 5}};
  aP.mats  = {{{3.0, 1.0}, {1.0, 2.0}}, THE_K2};
  aP.vecs  = {{1.0, 2.0}, {-1.0, 0.5, 0.25}};
  aP.terms = {{1, 1, {1.0, -1.0}, 0.2}, {2, 2, {0.0, 1.0, 1.0}, 1.0}, {3, 1, {0.0, 1.0}, 0.0},
              {3, 2, {0.0, 0.0, -2.0}, 0.7}};
  std::unique_ptr<FEmTool_Assembly> anA(aP.assemble());
  ASSERT_TRUE(anA->Solve());
  expectSolution(*anA, aP.dense());
  // A second Solve keeps the constraint profile and gives the same answer.
  ASSERT_TRUE(anA->Solve());
  expectSolution(*anA, aP.dense());
}

TEST(FEmTool_Assembly, SolvedStateAndFailures)
{
  Problem aP;
  aP.nums = {{1, 2, 3}, {3, 4, 5}};
  aP.mats = {THE_K1, THE_K2};
  aP.vecs = {{1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}};
  std::unique_ptr<FEmTool_Assembly> anA(aP.assemble());
  math_Vector                       aX(1, 5, 9.0);
  const auto                        aSolution = [&]() { anA->Solution(aX); };
  expectRaise<StdFail_NotDone>(aSolution, "FEmTool_Assembly::Solution"); // never solved
  EXPECT_EQ(aX(1), 9.0);
  ASSERT_TRUE(anA->Solve());
  anA->AddMatrix(1, 1, 1, matrixOf({{0.0}}));
  expectRaise<StdFail_NotDone>(aSolution, "FEmTool_Assembly::Solution");
  ASSERT_TRUE(anA->Solve());
  anA->NullifyMatrix();
  expectRaise<StdFail_NotDone>(aSolution, "FEmTool_Assembly::Solution");
  EXPECT_FALSE(anA->Solve()); // H = 0
  expectRaise<StdFail_NotDone>(aSolution, "FEmTool_Assembly::Solution");

  // Only the lower triangle of an element matrix counts; rows beyond the
  // element's unknowns are ignored.
  anA->NullifyMatrix();
  const Dense aUpper = {{0.0, 5.0, 5.0}, {0.0, 0.0, 5.0}, {0.0, 0.0, 0.0}};
  anA->AddMatrix(1, 1, 1, matrixOf(aUpper));
  anA->AddMatrix(2, 1, 1, matrixOf(aUpper));
  EXPECT_FALSE(anA->Solve());
  anA->NullifyMatrix();
  Dense aBig = THE_K1;
  for (auto& aRow : aBig)
    aRow.push_back(100.0);
  aBig.push_back({100.0, 100.0, 100.0, 100.0});
  anA->AddMatrix(1, 1, 1, matrixOf(aBig));
  anA->AddMatrix(2, 1, 1, matrixOf(THE_K2));
  ASSERT_TRUE(anA->Solve());
  expectSolution(*anA, aP.dense());
  // A result shorter than the system is refused.
  math_Vector aShort(1, 4);
  EXPECT_THROW(anA->Solution(aShort), Standard_RangeError);

  // A constraint created empty by a jump in the numbers: Solve fails.
  anA->ResetConstraint();
  anA->AddConstraint(3, 2, 1, vectorOf({0.0, 1.0, 0.0}), 1.0);
  EXPECT_FALSE(anA->Solve());
  anA->ResetConstraint();
  EXPECT_TRUE(anA->Solve());

  Handle(FEmTool_HAssemblyTable) aTable = makeTable({aP.nums}), aBack;
  FEmTool_Assembly               aSame(dependence(1, 1), aTable);
  aSame.GetAssemblyTable(aBack);
  EXPECT_EQ(aBack.get(), aTable.get());
}

TEST(FEmTool_Assembly, DimensionsAndProfile)
{
  // Two dimensions, element 1 with unknowns 1, 2 (dimension 1) and 3, 4
  // (dimension 2).
  const Handle(FEmTool_HAssemblyTable) aTable = makeTable({{{1, 2}}, {{3, 4}}});
  FEmTool_Assembly                     anIndep(dependence(2, 0), aTable);
  const math_Matrix                    aM = matrixOf({{2.0, 0.0}, {0.0, 2.0}});
  expectRaise<Standard_DomainError>([&]() { anIndep.AddMatrix(1, 1, 2, aM); }, "FEmTool_Assembly::AddMatrix");
  // Coupled dimensions whose unknowns the profile does not couple.
  FEmTool_Assembly aDep(dependence(2, 1), aTable);
  expectRaise<Standard_OutOfRange>([&]() { aDep.AddMatrix(1, 2, 1, aM); }, "FEmTool_ProfileMatrix::ChangeValue");
  EXPECT_THROW(aDep.AddMatrix(2, 1, 1, aM), Standard_OutOfRange); // no element 2

  // Each dimension on its own.
  aDep.NullifyMatrix();
  aDep.AddMatrix(1, 1, 1, matrixOf({{2.0, 1.0}, {1.0, 2.0}}));
  aDep.AddMatrix(1, 2, 2, matrixOf({{4.0, 0.0}, {0.0, 1.0}}));
  aDep.AddVector(1, 1, vectorOf({3.0, 3.0}));
  aDep.AddVector(1, 2, vectorOf({8.0, -1.0}));
  ASSERT_TRUE(aDep.Solve());
  expectSolution(aDep, {1.0, 1.0, 2.0, -1.0});
}

TEST(FEmTool_Collections, ListsAndSequencesOfConstraints)
{
  FEmTool_ListOfVectors           aList;
  Handle(TColStd_HArray1OfReal)   aV1 = new TColStd_HArray1OfReal(1, 4, 1.0);
  Handle(TColStd_HArray1OfReal)   aV2 = new TColStd_HArray1OfReal(6, 9, 2.0);
  expectRaise<Standard_NoSuchObject>([&]() { aList.First(); }, "List:First");
  aList.Append(aV2);
  aList.Prepend(aV1);
  EXPECT_EQ(aList.Extent(), 2);
  FEmTool_ListIteratorOfListOfVectors anIt(aList);
  EXPECT_EQ(anIt.Value().get(), aV1.get());
  anIt.Next();
  EXPECT_EQ(anIt.Value().get(), aV2.get());
  anIt.Next();
  expectRaise<Standard_NoSuchObject>([&]() { anIt.Value(); }, "TCollection_ListIteratorOfList");

  // A sequence of constraints holds copies of the lists, sharing the vectors.
  FEmTool_SeqOfLinConstr aSeq;
  aSeq.Append(aList);
  aSeq.Append(FEmTool_ListOfVectors());
  aList.Clear();
  EXPECT_EQ(aSeq.Length(), 2);
  EXPECT_EQ(aSeq.Value(1).Extent(), 2);
  EXPECT_TRUE(aSeq.Value(2).IsEmpty());
  aSeq.Value(1).First()->SetValue(1, 5.0);
  EXPECT_EQ(aV1->Value(1), 5.0);
  EXPECT_THROW(aSeq.Value(3), Standard_OutOfRange);

  Handle(FEmTool_HAssemblyTable) aTable = new FEmTool_HAssemblyTable(1, 2, 1, 3);
  EXPECT_STREQ(aTable->DynamicType()->Name(), "FEmTool_HAssemblyTable");
  EXPECT_TRUE(aTable->Value(2, 3).IsNull());
  EXPECT_THROW(aTable->Value(3, 1), Standard_OutOfRange);
}
