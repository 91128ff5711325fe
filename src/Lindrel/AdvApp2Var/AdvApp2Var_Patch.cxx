/*
 * Approximates a function over one rectangle of the grid by a polynomial in two variables running
 * over [-1, 1], tied to the isos on its sides and the nodes at its corners. Discretise fills four
 * folded sample tables, starting from the constraints; MakeApprox turns them into coefficients or
 * into a direction to cut. On success it calls AddConstraints, which adds the sides and corners to
 * the coefficients, and AddErrors, which adds their errors. The isos and nodes of the framework
 * must therefore be ready first, and Poles has something to convert only after MakeApprox has
 * produced a result.
 */
#include <AdvApp2Var_Patch.hxx>

#include <AdvApp2Var_ApproxF2var.hxx>
#include <AdvApp2Var_Context.hxx>
#include <AdvApp2Var_Criterion.hxx>
#include <AdvApp2Var_Framework.hxx>
#include <AdvApp2Var_MathBase.hxx>
#include <Convert_GridPolynomialToPoles.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColStd_HArray1OfInteger.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Amplification of an error across a constrained side, by order -1..2.
const Standard_Real THE_WEIGHTS[4] = {0.0, 1.0, 1.5, 1.75};

Standard_Real weight(const Standard_Integer theOrder)
{
  // The shift by one lets order -1, a direction without constraints, select weight 0; order 1
  // selects 1.5. Orders outside -1..2 would read beyond the table.
  return THE_WEIGHTS[theOrder + 1];
}

// Number of Gauss nodes of a direction: the stored roots less the two ends.
Standard_Integer nbNodes(const Handle(TColStd_HArray1OfReal)& theRoots, const Standard_Integer theOrder)
{
  // With order -1 the list holds no ends and counts whole: 10 entries give 10 nodes, but 8 for
  // order 0 or more.
  return theRoots->Length() - (theOrder >= 0 ? 2 : 0);
}

// Corner arrays K(d, i, j), d = 0..D-1, i = 0..q+1, j = 0..r+1, of the four
// corners (U0, V0), (U1, V0), (U0, V1), (U1, V1) in a row: theSign times
// hu^i hv^j times the node's derivative (i, j), i <= q, j <= r.
std::vector<Standard_Real> cornerTable(const AdvApp2Var_Framework& theFrame, const Standard_Real theU[2],
                                       const Standard_Real theV[2], const Standard_Integer D, const Standard_Integer q,
                                       const Standard_Integer r, const Standard_Real theSign)
{
  // The spare column and row, which stay zero, keep the size positive when an order is -1. For D =
  // 3, q = 1, r = 0 a corner takes 3 * 3 * 2 = 18 values.
  const Standard_Integer     aSize = (q + 2) * D * (r + 2);
  std::vector<Standard_Real> aTable(static_cast<std::size_t>(4 * aSize), 0.0);
  const Standard_Real        hu = 0.5 * (theU[1] - theU[0]), hv = 0.5 * (theV[1] - theV[0]);
  for (Standard_Integer aCorner = 0; aCorner < 4; ++aCorner)
  {
    // The low bit of the corner number picks the end in U, the high bit the end in V: corner 2 is
    // (U0, V1).
    const AdvApp2Var_Node& aNode = theFrame.Node(theU[aCorner % 2], theV[aCorner / 2]);
    for (Standard_Integer j = 0; j <= r; ++j)
    {
      for (Standard_Integer i = 0; i <= q; ++i)
      {
        const gp_Pnt        aP      = aNode.Point(i, j);
        // Chain rule for u = middle + hu s with s in [-1, 1]: each derivative in s brings one
        // factor hu. On a U interval of length 4, hu = 2 and a second derivative is multiplied by
        // 4.
        const Standard_Real aFactor = theSign * std::pow(hu, i) * std::pow(hv, j);
        // A node holds a single 3D point per derivative, so coordinates beyond the third stay
        // zero.
        for (Standard_Integer d = 0; d < std::min(D, 3); ++d)
        {
          aTable[static_cast<std::size_t>(aCorner * aSize + d + D * (i + (q + 2) * j))] = aFactor * aP.Coord(d + 1);
        }
      }
    }
  }
  return aTable;
}

// The first theBlocks blocks of theBlockSize values of a side array, block i
// multiplied by h^i.
std::vector<Standard_Real> scaledBlocks(const Handle(TColStd_HArray1OfReal)& theArray, const Standard_Integer theBlocks,
                                        const Standard_Integer theBlockSize, const Standard_Real h)
{
  // At least one element is kept, so that with no blocks (order -1) the pointer handed to the
  // numerical routines still refers to storage.
  std::vector<Standard_Real> aBlocks(static_cast<std::size_t>(std::max(1, theBlocks * theBlockSize)), 0.0);
  for (Standard_Integer i = 0; i < theBlocks; ++i)
  {
    // The block number is the derivative order across the side, so h must be the half-width of the
    // crossing direction: hu for U isos, hv for V isos.
    const Standard_Real aFactor = std::pow(h, i);
    for (Standard_Integer k = 0; k < theBlockSize; ++k)
    {
      aBlocks[static_cast<std::size_t>(i * theBlockSize + k)] =
        aFactor * theArray->Value(theArray->Lower() + i * theBlockSize + k);
    }
  }
  return aBlocks;
}
} // namespace

AdvApp2Var_Patch::AdvApp2Var_Patch()
    : AdvApp2Var_Patch(0.0, 1.0, 0.0, 1.0, 0, 0)
{
}

// The sample tables stay null here, which is how MakeApprox recognises a patch that has never been
// discretised.
AdvApp2Var_Patch::AdvApp2Var_Patch(const Standard_Real U0, const Standard_Real U1, const Standard_Real V0,
                                   const Standard_Real V1, const Standard_Integer iu, const Standard_Integer iv)
    : myU0(U0),
      myU1(U1),
      myV0(V0),
      myV1(V1),
      myOrdInU(iu),
      myOrdInV(iv),
      myNbCoeffInU(0),
      myNbCoeffInV(0),
      myApprIsDone(Standard_False),
      myHasResult(Standard_False),
      myCutSense(0),
      myDiscIsDone(Standard_False),
      myCritValue(0.0)
{
}

void AdvApp2Var_Patch::Discretise(const AdvApp2Var_Context& Conditions, const AdvApp2Var_Framework& Constraints,
                                  const AdvApp2Var_EvaluatorFunc2Var& func)
{
  // These are plain variables rather than constants because the numerical routines take their
  // arguments by address.
  Standard_Integer       D = Conditions.TotalDimension(), anIso = Conditions.FavorIso();
  Standard_Integer       q = myOrdInU, r = myOrdInV;
  Standard_Integer       NU = nbNodes(Conditions.URoots(), q), NV = nbNodes(Conditions.VRoots(), r);
  const Standard_Real    aU[2] = {myU0, myU1}, aV[2] = {myV0, myV1};
  const Standard_Real    hu = 0.5 * (myU1 - myU0), hv = 0.5 * (myV1 - myV0);
  const Standard_Integer aSize = (q + 2) * D * (r + 2);
  std::vector<Standard_Real> aCorners = cornerTable(Constraints, aU, aV, D, q, r, 1.0);

  // Sides: the folded samples of the four side isos, derivative blocks scaled.
  const AdvApp2Var_Iso* aSides[4] = {&Constraints.IsoU(myU0, myV0, myV1), &Constraints.IsoU(myU1, myV0, myV1),
                                     &Constraints.IsoV(myU0, myU1, myV0), &Constraints.IsoV(myU0, myU1, myV1)};
  for (const AdvApp2Var_Iso* aSide : aSides)
  {
    // A side without samples cannot enter the tables, so the patch is marked as not discretised
    // before anything is computed.
    if (aSide->SomTab().IsNull() || aSide->DifTab().IsNull())
    {
      myDiscIsDone = Standard_False;
      return;
    }
  }
  // Samples are folded about the middle of the side into sums and differences of symmetric pairs,
  // with one more slot for the middle. A U iso runs along V, hence NV: 8 nodes and D = 3 give (4 +
  // 1) * 3 = 15 values per derivative block.
  const Standard_Integer     TU = (NV / 2 + 1) * D, TV = (NU / 2 + 1) * D;
  std::vector<Standard_Real> SU0 = scaledBlocks(aSides[0]->SomTab(), q + 1, TU, hu);
  std::vector<Standard_Real> DU0 = scaledBlocks(aSides[0]->DifTab(), q + 1, TU, hu);
  std::vector<Standard_Real> SU1 = scaledBlocks(aSides[1]->SomTab(), q + 1, TU, hu);
  std::vector<Standard_Real> DU1 = scaledBlocks(aSides[1]->DifTab(), q + 1, TU, hu);
  std::vector<Standard_Real> SV0 = scaledBlocks(aSides[2]->SomTab(), r + 1, TV, hv);
  std::vector<Standard_Real> DV0 = scaledBlocks(aSides[2]->DifTab(), r + 1, TV, hv);
  std::vector<Standard_Real> SV1 = scaledBlocks(aSides[3]->SomTab(), r + 1, TV, hv);
  std::vector<Standard_Real> DV1 = scaledBlocks(aSides[3]->DifTab(), r + 1, TV, hv);

  // The sum-sum and difference-difference tables keep the middle slot in both directions, the
  // mixed ones do not. With NU = NV = 8 and D = 3 the sizes are 75 and 48; the lower limit of 1
  // keeps the mixed arrays valid when a direction has fewer than two nodes.
  const Standard_Integer        aFull = (NU / 2 + 1) * (NV / 2 + 1) * D, aMixed = std::max(1, (NU / 2) * (NV / 2) * D);
  Handle(TColStd_HArray1OfReal) aSoso = new TColStd_HArray1OfReal(1, aFull, 0.0);
  Handle(TColStd_HArray1OfReal) aDidi = new TColStd_HArray1OfReal(1, aFull, 0.0);
  Handle(TColStd_HArray1OfReal) aSodi = new TColStd_HArray1OfReal(1, aMixed, 0.0);
  Handle(TColStd_HArray1OfReal) aDiso = new TColStd_HArray1OfReal(1, aMixed, 0.0);
  Standard_Integer              aCode = 0;
  Standard_Real*                aURoots = &Conditions.URoots()->ChangeValue(1);
  Standard_Real*                aVRoots = &Conditions.VRoots()->ChangeValue(1);
  // This call must come before the sampling: it enters the corners and sides in the four tables,
  // and mma2ds1_ then continues on the same tables with the values of the function.
  AdvApp2Var_ApproxF2var::mma2cdi_(&D, &NU, aURoots, &NV, aVRoots, &q, &r, &aCorners[0], &aCorners[aSize],
                                   &aCorners[2 * aSize], &aCorners[3 * aSize], SU0.data(), SU1.data(), DU0.data(),
                                   DU1.data(), SV0.data(), SV1.data(), DV0.data(), DV1.data(),
                                   &aSoso->ChangeValue(1), &aSodi->ChangeValue(1), &aDiso->ChangeValue(1),
                                   &aDidi->ChangeValue(1), &aCode);
  if (aCode == 0)
  {
    Standard_Real              aUInt[2] = {myU0, myU1}, aVInt[2] = {myV0, myV1};
    const Standard_Integer     N = std::max(NU, NV);
    // Scratch space for one line of samples; the longer direction sets its size, so that it serves
    // whichever direction anIso selects.
    std::vector<Standard_Real> aTable(static_cast<std::size_t>(N)), aPoints(static_cast<std::size_t>(N * D));
    AdvApp2Var_ApproxF2var::mma2ds1_(&D, aUInt, aVInt, func, &NU, &NV, aURoots, aVRoots, &anIso,
                                     &aSoso->ChangeValue(1), &aDiso->ChangeValue(1), &aSodi->ChangeValue(1),
                                     &aDidi->ChangeValue(1), aPoints.data(), aTable.data(), &aCode);
  }
  myDiscIsDone = aCode == 0;
  // The tables were built in local arrays and reach the members only when both routines returned
  // 0.
  if (myDiscIsDone)
  {
    mySosoTab = aSoso;
    myDisoTab = aDiso;
    mySodiTab = aSodi;
    myDidiTab = aDidi;
  }
}

// Ends in one of three states: no result, with myCutSense telling the direction to cut; a result
// with myApprIsDone false; or a result with it true. Only the last two replace the coefficients,
// the counts and the errors.
void AdvApp2Var_Patch::MakeApprox(const AdvApp2Var_Context& Conditions, const AdvApp2Var_Framework& Constraints,
                                  const Standard_Integer NumDec)
{
  if (mySosoTab.IsNull())
  {
    // Never discretised: nothing to approximate.
    myCutSense   = 0;
    myApprIsDone = Standard_False;
    myHasResult  = Standard_False;
    return;
  }
  Standard_Integer D = Conditions.TotalDimension(), S = Conditions.TotalNumberSSP();
  // Every sub-space of the grid's function is three-dimensional.
  std::vector<Standard_Integer> aDims(static_cast<std::size_t>(S), 3);
  Standard_Integer NU = nbNodes(Conditions.URoots(), myOrdInU), NV = nbNodes(Conditions.VRoots(), myOrdInV);
  Standard_Integer LU = Conditions.ULimit(), LV = Conditions.VLimit();
  Standard_Integer aDegU = LU - 1, aDegV = LV - 1;
  Standard_Integer JU = Conditions.UJacDeg(), JV = Conditions.VJacDeg();
  Standard_Integer q = myOrdInU, r = myOrdInV;
  const AdvApp2Var_Iso& aIsoV0 = Constraints.IsoV(myU0, myU1, myV0);
  const AdvApp2Var_Iso& aIsoV1 = Constraints.IsoV(myU0, myU1, myV1);
  const AdvApp2Var_Iso& aIsoU0 = Constraints.IsoU(myU0, myV0, myV1);
  const AdvApp2Var_Iso& aIsoU1 = Constraints.IsoU(myU1, myV0, myV1);
  // The degree in U may not fall below that of the Hermite interpolation, 2 q + 1, nor below that
  // of the V isos, which run along U and are added later. With q = 1 and isos of 6 and 8
  // coefficients the minimum is max(3, 7) = 7.
  Standard_Integer      aMinU  = std::max(std::max(1, 2 * q + 1), std::max(aIsoV0.NbCoeff(), aIsoV1.NbCoeff()) - 1);
  Standard_Integer      aMinV  = std::max(std::max(1, 2 * r + 1), std::max(aIsoU0.NbCoeff(), aIsoU1.NbCoeff()) - 1);

  std::vector<Standard_Real> anEps(static_cast<std::size_t>(S)), anEpsFront(static_cast<std::size_t>(8 * S));
  for (Standard_Integer k = 1; k <= S; ++k)
  {
    anEps[static_cast<std::size_t>(k - 1)] = Conditions.IToler()->Value(k);
    for (Standard_Integer j = 1; j <= 4; ++j)
    {
      // One column of S values per side: the four columns of FToler come first, the four of CToler
      // after them. With S = 1 they fill slots 0 to 3 and 4 to 7.
      anEpsFront[static_cast<std::size_t>((k - 1) + S * (j - 1))]     = Conditions.FToler()->Value(k, j);
      anEpsFront[static_cast<std::size_t>((k - 1) + S * (j + 3))] = Conditions.CToler()->Value(k, j);
    }
  }
  const Standard_Integer        aJacSize = (JU + 1) * (JV + 1) * D;
  std::vector<Standard_Real>    aPatJac(static_cast<std::size_t>(aJacSize), 0.0);
  // Serves twice, as workspace of mma2can_ and then as the final coefficient array, so its size is
  // the larger of the two needs.
  Handle(TColStd_HArray1OfReal) anAux = new TColStd_HArray1OfReal(1, std::max(2 * aJacSize, LU * LV * D), 0.0);
  Handle(TColStd_HArray1OfReal) aCan  = new TColStd_HArray1OfReal(1, LU * LV * D, 0.0);
  Handle(TColStd_HArray1OfReal) aMax  = new TColStd_HArray1OfReal(1, S, 0.0);
  Handle(TColStd_HArray1OfReal) aMoy  = new TColStd_HArray1OfReal(1, S, 0.0);
  Standard_Integer              aCut = 0, aCode = 0, aCoeffU = 0, aCoeffV = 0, aNumDec = NumDec;
  AdvApp2Var_ApproxF2var::mma2ce1_(&aNumDec, &D, &S, aDims.data(), &aMinU, &aMinV, &aDegU, &aDegV, &JU, &JV, &q, &r,
                                   &NU, &NV, anEps.data(), &mySosoTab->ChangeValue(1), &myDisoTab->ChangeValue(1),
                                   &mySodiTab->ChangeValue(1), &myDidiTab->ChangeValue(1), aPatJac.data(),
                                   &aMax->ChangeValue(1), &aMoy->ChangeValue(1), &aCoeffU, &aCoeffV, &aCut, &aCode);
  // Stored before the failure test, because CutSense reports it for a patch that could not be
  // approximated.
  myCutSense = aCut;
  // A requested cut or a positive code leaves no usable polynomial. A negative code passes on:
  // there is a result, but myApprIsDone stays false.
  if (aCut != 0 || aCode > 0)
  {
    myApprIsDone = Standard_False;
    myHasResult  = Standard_False;
    return;
  }
  myHasResult  = Standard_True;
  myApprIsDone = aCode == 0;
  // The routine returns degrees while the members count coefficients: degree 7 is stored as 8.
  myNbCoeffInU = aCoeffU + 1;
  myNbCoeffInV = aCoeffV + 1;
  myMaxErrors  = aMax;
  myMoyErrors  = aMoy;

  Standard_Integer aJU1 = JU + 1, aJV1 = JV + 1;
  // Packs the coefficients in place from the full (JU + 1) by (JV + 1) layout to the counts
  // actually kept. It has to come before mma2can_, which receives those counts as the dimensions
  // of aPatJac and writes canonical coefficients on the full LU by LV grid.
  AdvApp2Var_MathBase::mmfmca9_(&aJU1, &aJV1, &D, &myNbCoeffInU, &myNbCoeffInV, &D, aPatJac.data(), aPatJac.data());
  AdvApp2Var_ApproxF2var::mma2can_(&LU, &LV, &D, &q, &r, &myNbCoeffInU, &myNbCoeffInV, aPatJac.data(),
                                   &anAux->ChangeValue(1), &aCan->ChangeValue(1), &aCode);
  if (aCode != 0)
  {
    Standard_ConstructionError::Raise("AdvApp2Var_Patch::MakeApprox : Error in FORTRAN");
  }
  // AddConstraints writes straight into myEquation, so the array must be in place before the call,
  // and still in the layout with the U degree fastest.
  myEquation = aCan;
  AddConstraints(Conditions, Constraints);
  AddErrors(Constraints);

  Standard_Integer aThree = 3, anOne = 1;
  // Runs once sides and corners are in the coefficients and their errors in myMaxErrors, since it
  // weighs both against the tolerances; it receives the two counts by address and may change them.
  AdvApp2Var_ApproxF2var::mma2fx6_(&LU, &LV, &D, &S, &aThree, &anOne, &anOne, &q, &r, anEps.data(), anEpsFront.data(),
                                   &myEquation->ChangeValue(1), &myMaxErrors->ChangeValue(1), &myNbCoeffInU,
                                   &myNbCoeffInV);

  // Coordinates fastest, then the degree in t, then the degree in s.
  for (Standard_Integer d = 1; d <= D; ++d)
  {
    for (Standard_Integer i = 1; i <= LU; ++i)
    {
      for (Standard_Integer j = 1; j <= LV; ++j)
      {
        // With LU = LV = 8 and D = 3, the second coordinate of the term i = 2, j = 3 moves from 2
        // + 8 * 2 + 64 = 82 to 2 + 3 * 2 + 24 = 32. Poles depends on this order.
        anAux->SetValue(d + D * (j - 1) + D * LV * (i - 1), myEquation->Value(i + LU * (j - 1) + LU * LV * (d - 1)));
      }
    }
  }
  myEquation = anAux;
}

// Adds the sides of each constrained direction, blended across the patch by Hermite polynomials,
// and then settles the corners, which both pairs of sides contain. It expects the U degree fastest
// in myEquation, so it must run before MakeApprox reorders the array.
void AdvApp2Var_Patch::AddConstraints(const AdvApp2Var_Context& Conditions, const AdvApp2Var_Framework& Constraints)
{
  Standard_Integer    D = Conditions.TotalDimension(), LU = Conditions.ULimit(), LV = Conditions.VLimit();
  Standard_Integer    aDegU = LU - 1, aDegV = LV - 1, q = myOrdInU, r = myOrdInV;
  const Standard_Real hu = 0.5 * (myU1 - myU0), hv = 0.5 * (myV1 - myV0);
  const Standard_Real aU[2] = {myU0, myU1}, aV[2] = {myV0, myV1};

  const AdvApp2Var_Iso& aIsoU0 = Constraints.IsoU(myU0, myV0, myV1);
  const AdvApp2Var_Iso& aIsoU1 = Constraints.IsoU(myU1, myV0, myV1);
  const AdvApp2Var_Iso& aIsoV0 = Constraints.IsoV(myU0, myU1, myV0);
  const AdvApp2Var_Iso& aIsoV1 = Constraints.IsoV(myU0, myU1, myV1);
  std::vector<Standard_Real> aCrvU0 = scaledBlocks(aIsoU0.Polynom(), q + 1, LV * D, hu);
  std::vector<Standard_Real> aCrvU1 = scaledBlocks(aIsoU1.Polynom(), q + 1, LV * D, hu);
  std::vector<Standard_Real> aCrvV0 = scaledBlocks(aIsoV0.Polynom(), r + 1, LU * D, hv);
  std::vector<Standard_Real> aCrvV1 = scaledBlocks(aIsoV1.Polynom(), r + 1, LU * D, hv);
  // The derivative blocks of one iso share a single coefficient count. The length q + 2 leaves one
  // element even at order -1, so that data() has something to point to.
  std::vector<Standard_Integer> aCfU0(static_cast<std::size_t>(q + 2), aIsoU0.NbCoeff()),
    aCfU1(static_cast<std::size_t>(q + 2), aIsoU1.NbCoeff()), aCfV0(static_cast<std::size_t>(r + 2), aIsoV0.NbCoeff()),
    aCfV1(static_cast<std::size_t>(r + 2), aIsoV1.NbCoeff());
  Standard_Real* aCoeffs = &myEquation->ChangeValue(1);

  // Order 2 needs the most room: three derivatives at two ends make 6 Hermite polynomials of 6
  // coefficients, 36 values.
  Standard_Real aHermU[36] = {}, aHermV[36] = {};
  Standard_Integer aCode = 0;
  // The V sides are blended along V, so they use the order and the Hermite table of V; the U sides
  // below use those of U.
  if (r >= 0)
  {
    AdvApp2Var_ApproxF2var::mma1her_(&r, aHermV, &aCode);
    if (aCode != 0)
    {
      Standard_ConstructionError::Raise("AdvApp2Var_Patch::AddConstraints : Error in FORTRAN");
    }
    AdvApp2Var_ApproxF2var::mma2ac2_(&D, &aDegU, &aDegV, &r, &LU, aCfV0.data(), aCrvV0.data(), aCfV1.data(),
                                     aCrvV1.data(), aHermV, aCoeffs);
  }
  if (q >= 0)
  {
    AdvApp2Var_ApproxF2var::mma1her_(&q, aHermU, &aCode);
    if (aCode != 0)
    {
      Standard_ConstructionError::Raise("AdvApp2Var_Patch::AddConstraints : Error in FORTRAN");
    }
    AdvApp2Var_ApproxF2var::mma2ac3_(&D, &aDegU, &aDegV, &q, &LV, aCfU0.data(), aCrvU0.data(), aCfU1.data(),
                                     aCrvU1.data(), aHermU, aCoeffs);
  }
  // With only one direction constrained, no corner has been counted twice and nothing remains to
  // settle.
  if (q < 0 || r < 0)
  {
    return;
  }
  // Corners: (U side) + (V side) - node for every derivative pair.
  const Standard_Integer     aSize    = (q + 2) * D * (r + 2);
  // Starts from minus the node values; the side ends are added to this. If a U side ends at 5.1,
  // the V side at 5.0 and the node holds 5.0, the corner becomes 5.1 + 5.0 - 5.0 = 5.1.
  std::vector<Standard_Real> aCorners = cornerTable(Constraints, aU, aV, D, q, r, -1.0);
  auto corner = [&aCorners, aSize, D, q](const int theCorner, const int d, const int i, const int j) -> Standard_Real& {
    return aCorners[static_cast<std::size_t>(theCorner * aSize + d + D * (i + (q + 2) * j))];
  };
  const Standard_Integer     aMax = std::max(q, r);
  std::vector<Standard_Real> anExtr(static_cast<std::size_t>(2 * aMax + 2)), aFact(static_cast<std::size_t>(aMax + 1));
  Standard_Integer           anOne = 1;
  // The values of a pair of opposite sides at the corners: block b of a side
  // curve (derivative b across the side) gives its derivatives e = 0 ..
  // theEndOrder along the side at its start and end corners.
  auto addSideEnds = [&](std::vector<Standard_Real>* theCurves, std::vector<Standard_Integer>* theCounts,
                         Standard_Integer theBlockOrder, Standard_Integer theEndOrder, const Standard_Integer theL,
                         const Standard_Boolean theUSides) {
    for (Standard_Integer aSide = 0; aSide < 2; ++aSide)
    {
      // U side k joins corners k and k + 2, V side k joins corners 2k and 2k + 1: the second U
      // side runs from 1 to 3, the second V side from 2 to 3.
      const Standard_Integer aStartCorner = theUSides ? aSide : 2 * aSide;
      const Standard_Integer anEndCorner  = theUSides ? aSide + 2 : 2 * aSide + 1;
      for (Standard_Integer b = 0; b <= theBlockOrder; ++b)
      {
        for (Standard_Integer d = 0; d < D; ++d)
        {
          Standard_Integer aCount = theCounts[aSide][static_cast<std::size_t>(b)];
          // One coordinate of one block at a time. The coefficients of a curve lie together, then
          // come the coordinates, then the blocks, hence the offset; the results alternate start
          // and end, derivative e at 2e and 2e + 1.
          AdvApp2Var_MathBase::mmdrc11_(&theEndOrder, &anOne, &aCount,
                                        &theCurves[aSide][static_cast<std::size_t>(b * theL * D + d * theL)],
                                        anExtr.data(), aFact.data());
          for (Standard_Integer e = 0; e <= theEndOrder; ++e)
          {
            // Across a U side the block number is the U derivative and e the V derivative; for a V
            // side the roles are exchanged.
            const Standard_Integer i = theUSides ? b : e, j = theUSides ? e : b;
            corner(aStartCorner, d, i, j) += anExtr[static_cast<std::size_t>(2 * e)];
            corner(anEndCorner, d, i, j) += anExtr[static_cast<std::size_t>(2 * e + 1)];
          }
        }
      }
    }
  };
  std::vector<Standard_Real>    aUCurves[2] = {aCrvU0, aCrvU1}, aVCurves[2] = {aCrvV0, aCrvV1};
  std::vector<Standard_Integer> aUCounts[2] = {aCfU0, aCfU1}, aVCounts[2] = {aCfV0, aCfV1};
  addSideEnds(aUCurves, aUCounts, q, r, LV, Standard_True);
  addSideEnds(aVCurves, aVCounts, r, q, LU, Standard_False);
  AdvApp2Var_ApproxF2var::mma2ac1_(&D, &aDegU, &aDegV, &q, &r, &aCorners[0], &aCorners[aSize], &aCorners[2 * aSize],
                                   &aCorners[3 * aSize], aHermU, aHermV, aCoeffs);
}

// Updates the arrays that MakeApprox has just filled, so a second call would count the sides
// twice. Only the first sub-space is handled.
void AdvApp2Var_Patch::AddErrors(const AdvApp2Var_Framework& Constraints)
{
  const Standard_Integer q = myOrdInU, r = myOrdInV;
  const AdvApp2Var_Iso&  aIsoV0 = Constraints.IsoV(myU0, myU1, myV0);
  const AdvApp2Var_Iso&  aIsoV1 = Constraints.IsoV(myU0, myU1, myV1);
  const AdvApp2Var_Iso&  aIsoU0 = Constraints.IsoU(myU0, myV0, myV1);
  const AdvApp2Var_Iso&  aIsoU1 = Constraints.IsoU(myU1, myV0, myV1);
  auto largest = [](const AdvApp2Var_Iso& theA, const AdvApp2Var_Iso& theB, const Standard_Integer theCount,
                    const Standard_Boolean theAverage) {
    Standard_Real aMax = 0.0;
    for (const AdvApp2Var_Iso* anIso : {&theA, &theB})
    {
      const Handle(TColStd_HArray2OfReal) anErrors = theAverage ? anIso->MoyErrors() : anIso->MaxErrors();
      // The columns are derivative orders plus one; at order -1 the count is 0 and the result
      // stays 0.
      for (Standard_Integer j = 1; j <= theCount; ++j)
      {
        aMax = std::max(aMax, anErrors->Value(1, j));
      }
    }
    return aMax;
  };
  const Standard_Real eV = largest(aIsoV0, aIsoV1, r + 1, Standard_False);
  const Standard_Real eU = largest(aIsoU0, aIsoU1, q + 1, Standard_False);
  // Maximum errors add up linearly. An inner error of 0.004, eV = 0.001 with r = 1 and eU = 0.002
  // with q = 0 give 0.004 + 0.0015 + 0.002 = 0.0075.
  myMaxErrors->SetValue(1, myMaxErrors->Value(1) + eV * weight(r) + eU * weight(q));
  const Standard_Real mV = largest(aIsoV0, aIsoV1, r + 1, Standard_True) * weight(r);
  const Standard_Real mU = largest(aIsoU0, aIsoU1, q + 1, Standard_True) * weight(q);
  const Standard_Real a  = myMoyErrors->Value(1);
  // Average errors combine as a root of squares instead: 0.002, 0.003 and 0.006 give 0.007.
  myMoyErrors->SetValue(1, std::sqrt(a * a + mV * mV + mU * mU));

  // The columns follow the order V0, V1, U0, U1, which aSides below must keep, since its index k
  // selects column k + 1.
  Handle(TColStd_HArray2OfReal) anIsoErrors = new TColStd_HArray2OfReal(1, 1, 1, 4);
  anIsoErrors->SetValue(1, 1, aIsoV0.MaxErrors()->Value(1, 1));
  anIsoErrors->SetValue(1, 2, aIsoV1.MaxErrors()->Value(1, 1));
  anIsoErrors->SetValue(1, 3, aIsoU0.MaxErrors()->Value(1, 1));
  anIsoErrors->SetValue(1, 4, aIsoU1.MaxErrors()->Value(1, 1));

  auto nodeError = [&Constraints, q, r](const Standard_Real u, const Standard_Real v) {
    const AdvApp2Var_Node& aNode = Constraints.Node(u, v);
    Standard_Real          aMax  = 0.0;
    for (Standard_Integer i = 0; i <= q; ++i)
    {
      for (Standard_Integer j = 0; j <= r; ++j)
      {
        aMax = std::max(aMax, aNode.Error(i, j));
      }
    }
    return aMax;
  };
  const Standard_Real e00 = nodeError(myU0, myV0), e10 = nodeError(myU1, myV0);
  const Standard_Real e01 = nodeError(myU0, myV1), e11 = nodeError(myU1, myV1);
  // Each side takes the worse of its two end nodes. The weight belongs to the direction the side
  // runs along: U, hence q, for the V isos.
  const struct
  {
    const AdvApp2Var_Iso* iso;
    Standard_Real         error;
    Standard_Real         weight;
  } aSides[4] = {{&aIsoV0, std::max(e00, e10), weight(q)},
                 {&aIsoV1, std::max(e01, e11), weight(q)},
                 {&aIsoU0, std::max(e00, e01), weight(r)},
                 {&aIsoU1, std::max(e10, e11), weight(r)}};
  for (Standard_Integer k = 0; k < 4; ++k)
  {
    // Sides at any other position keep their own error without the share of the nodes.
    if (aSides[k].iso->Position() == 0)
    {
      anIsoErrors->SetValue(1, k + 1, anIsoErrors->Value(1, k + 1) + aSides[k].error * aSides[k].weight);
    }
  }
  myIsoErrors = anIsoErrors;
}

// The counts can only grow, and no coefficient moves, because myEquation is laid out on the limits
// of the context and not on these counts. They must stay within those limits.
void AdvApp2Var_Patch::ChangeNbCoeff(const Standard_Integer NbCoeffU, const Standard_Integer NbCoeffV)
{
  myNbCoeffInU = std::max(myNbCoeffInU, NbCoeffU);
  myNbCoeffInV = std::max(myNbCoeffInV, NbCoeffV);
}

// Under ToleranceAndCriterion a patch that missed its tolerance returns the direction found by
// MakeApprox, without asking the criterion. In the other cases the criterion decides between 0, no
// cut, and the NumDec passed in.
Standard_Integer AdvApp2Var_Patch::CutSense(const AdvApp2Var_Criterion& Crit, const Standard_Integer NumDec) const
{
  if (Crit.Type() == AdvApp2Var_ToleranceAndCriterion && !myApprIsDone)
  {
    return myCutSense;
  }
  return Crit.IsSatisfied(*this) ? 0 : NumDec;
}

Handle(TColStd_HArray1OfReal) AdvApp2Var_Patch::Coefficients(const Standard_Integer    SSPIndex,
                                                             const AdvApp2Var_Context& Conditions) const
{
  if (Conditions.TotalNumberSSP() != 1 || SSPIndex != 1)
  {
    Standard_ConstructionError::Raise("AdvApp2Var_Patch::Coefficients : SSPIndex out of range");
  }
  // The handle shares the patch's own array, so writing through it changes the patch.
  return myEquation;
}

Handle(TColgp_HArray2OfPnt) AdvApp2Var_Patch::Poles(const Standard_Integer    SSPIndex,
                                                    const AdvApp2Var_Context& Conditions) const
{
  if (Conditions.TotalNumberSSP() != 1 || SSPIndex != 1)
  {
    Standard_ConstructionError::Raise("AdvApp2Var_Patch::Poles :  SSPIndex out of range");
  }
  Handle(TColStd_HArray1OfReal)    anInterval = new TColStd_HArray1OfReal(1, 2);
  Handle(TColStd_HArray1OfInteger) aCounts    = new TColStd_HArray1OfInteger(1, 2);
  // The polynomial runs over [-1, 1] in both directions whatever the domain of the patch, because
  // derivatives were scaled by the half-widths; one interval therefore serves U and V.
  anInterval->SetValue(1, -1.0);
  anInterval->SetValue(2, 1.0);
  aCounts->SetValue(1, myNbCoeffInU);
  aCounts->SetValue(2, myNbCoeffInV);
  // The limits less one give the degrees that fix the spacing of the stored coefficients, while
  // aCounts tells how many of them are in use.
  Convert_GridPolynomialToPoles aConverter(Conditions.ULimit() - 1, Conditions.VLimit() - 1, aCounts, myEquation,
                                           anInterval, anInterval);
  return aConverter.Poles();
}
