/*
 * Approximates a function of two variables by one 3D B-spline surface, within given tolerances and
 * continuity orders. The constructors do all the work: build stores and checks the request, Init
 * sets the context and a one-patch grid, Perform approximates and cuts, and ConvertBS joins the
 * patches into the surface. Two members describe the same grid and must receive the same cuts:
 * myResult holds the patches, myConstraints the curves and nodes that bound them. myDone is raised
 * once the patches are computed, then lowered by an error beyond tolerance or a failed conversion.
 */
#include <AdvApp2Var_ApproxAFunc2Var.hxx>

#include <AdvApp2Var_Criterion.hxx>
#include <AdvApp2Var_EvaluatorFunc2Var.hxx>
#include <AdvApprox_Cutting.hxx>
#include <Convert_GridPolynomialToPoles.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray2OfInteger.hxx>

#include <algorithm>

namespace
{
// Continuity order of a shape: 0, 1 or 2, -1 for the others.
Standard_Integer continuityOrder(const GeomAbs_Shape theShape)
{
  // Shapes such as G1, C3 or CN fall to -1, which Init turns into an exception. The order is the
  // number of derivatives to match at patch borders, so C1 gives 1.
  switch (theShape)
  {
    case GeomAbs_C0:
      return 0;
    case GeomAbs_C1:
      return 1;
    case GeomAbs_C2:
      return 2;
    default:
      return -1;
  }
}
} // namespace

AdvApp2Var_ApproxAFunc2Var::AdvApp2Var_ApproxAFunc2Var(
  const Standard_Integer Num1DSS, const Standard_Integer Num2DSS, const Standard_Integer Num3DSS,
  const Handle(TColStd_HArray1OfReal)& OneDTol, const Handle(TColStd_HArray1OfReal)& TwoDTol,
  const Handle(TColStd_HArray1OfReal)& ThreeDTol, const Handle(TColStd_HArray2OfReal)& OneDTolFr,
  const Handle(TColStd_HArray2OfReal)& TwoDTolFr, const Handle(TColStd_HArray2OfReal)& ThreeDTolFr,
  const Standard_Real FirstInU, const Standard_Real LastInU, const Standard_Real FirstInV, const Standard_Real LastInV,
  const GeomAbs_IsoType FavorIso, const GeomAbs_Shape ContInU, const GeomAbs_Shape ContInV,
  const Standard_Integer PrecisCode, const Standard_Integer MaxDegInU, const Standard_Integer MaxDegInV,
  const Standard_Integer MaxPatch, const AdvApp2Var_EvaluatorFunc2Var& Func, AdvApprox_Cutting& UChoice,
  AdvApprox_Cutting& VChoice)
{
  build(Num1DSS, Num2DSS, Num3DSS, OneDTol, TwoDTol, ThreeDTol, OneDTolFr, TwoDTolFr, ThreeDTolFr, FirstInU, LastInU,
        FirstInV, LastInV, FavorIso, ContInU, ContInV, PrecisCode, MaxDegInU, MaxDegInV, MaxPatch, Func, nullptr,
        UChoice, VChoice);
}

AdvApp2Var_ApproxAFunc2Var::AdvApp2Var_ApproxAFunc2Var(
  const Standard_Integer Num1DSS, const Standard_Integer Num2DSS, const Standard_Integer Num3DSS,
  const Handle(TColStd_HArray1OfReal)& OneDTol, const Handle(TColStd_HArray1OfReal)& TwoDTol,
  const Handle(TColStd_HArray1OfReal)& ThreeDTol, const Handle(TColStd_HArray2OfReal)& OneDTolFr,
  const Handle(TColStd_HArray2OfReal)& TwoDTolFr, const Handle(TColStd_HArray2OfReal)& ThreeDTolFr,
  const Standard_Real FirstInU, const Standard_Real LastInU, const Standard_Real FirstInV, const Standard_Real LastInV,
  const GeomAbs_IsoType FavorIso, const GeomAbs_Shape ContInU, const GeomAbs_Shape ContInV,
  const Standard_Integer PrecisCode, const Standard_Integer MaxDegInU, const Standard_Integer MaxDegInV,
  const Standard_Integer MaxPatch, const AdvApp2Var_EvaluatorFunc2Var& Func, const AdvApp2Var_Criterion& Crit,
  AdvApprox_Cutting& UChoice, AdvApprox_Cutting& VChoice)
{
  build(Num1DSS, Num2DSS, Num3DSS, OneDTol, TwoDTol, ThreeDTol, OneDTolFr, TwoDTolFr, ThreeDTolFr, FirstInU, LastInU,
        FirstInV, LastInV, FavorIso, ContInU, ContInV, PrecisCode, MaxDegInU, MaxDegInV, MaxPatch, Func, &Crit,
        UChoice, VChoice);
}

void AdvApp2Var_ApproxAFunc2Var::build(
  const Standard_Integer Num1DSS, const Standard_Integer Num2DSS, const Standard_Integer Num3DSS,
  const Handle(TColStd_HArray1OfReal)& OneDTol, const Handle(TColStd_HArray1OfReal)& TwoDTol,
  const Handle(TColStd_HArray1OfReal)& ThreeDTol, const Handle(TColStd_HArray2OfReal)& OneDTolFr,
  const Handle(TColStd_HArray2OfReal)& TwoDTolFr, const Handle(TColStd_HArray2OfReal)& ThreeDTolFr,
  const Standard_Real FirstInU, const Standard_Real LastInU, const Standard_Real FirstInV, const Standard_Real LastInV,
  const GeomAbs_IsoType FavorIso, const GeomAbs_Shape ContInU, const GeomAbs_Shape ContInV,
  const Standard_Integer PrecisCode, const Standard_Integer MaxDegInU, const Standard_Integer MaxDegInV,
  const Standard_Integer MaxPatch, const AdvApp2Var_EvaluatorFunc2Var& Func, const AdvApp2Var_Criterion* Crit,
  AdvApprox_Cutting& UChoice, AdvApprox_Cutting& VChoice)
{
  // Init and the later steps read these members, so they are set before any of those steps runs.
  // Func, the criterion and the cutting choices are not stored but handed down as arguments.
  myNumSubSpaces[0] = Num1DSS;
  myNumSubSpaces[1] = Num2DSS;
  myNumSubSpaces[2] = Num3DSS;
  my1DTolerances    = OneDTol;
  my2DTolerances    = TwoDTol;
  my3DTolerances    = ThreeDTol;
  my1DTolOnFront    = OneDTolFr;
  my2DTolOnFront    = TwoDTolFr;
  my3DTolOnFront    = ThreeDTolFr;
  myFirstParInU     = FirstInU;
  myLastParInU      = LastInU;
  myFirstParInV     = FirstInV;
  myLastParInV      = LastInV;
  myFavoriteIso     = FavorIso;
  myContInU         = ContInU;
  myContInV         = ContInV;
  myPrecisionCode   = PrecisCode;
  myMaxDegInU       = MaxDegInU;
  myMaxDegInV       = MaxDegInV;
  myMaxPatches      = MaxPatch;
  myDone            = Standard_False;
  myHasResult       = Standard_False;
  myDegreeInU       = 0;
  myDegreeInV       = 0;
  myCriterionError  = 0.0;
  // The grid's nodes, iso-curves and patches hold three components per
  // sub-space and the results one surface: nothing else can be approximated.
  if (Num1DSS != 0 || Num2DSS != 0 || Num3DSS != 1)
  {
    Standard_ConstructionError::Raise("AdvApp2Var_ApproxAFunc2Var : one 3D sub-space only");
  }
  // ColLength counts the rows and RowLength the columns. Compute3DErrors reads one tolerance and a
  // row of four side tolerances, so smaller arrays are refused here; the null tests come first
  // since the lengths are read through the handles.
  if (ThreeDTol.IsNull() || ThreeDTolFr.IsNull() || ThreeDTol->Length() < 1 || ThreeDTolFr->ColLength() < 1
      || ThreeDTolFr->RowLength() < 4)
  {
    Standard_ConstructionError::Raise("AdvApp2Var_ApproxAFunc2Var : Tolerance Error");
  }
  Init();
  Perform(UChoice, VChoice, Func, Crit);
  ConvertBS();
}

void AdvApp2Var_ApproxAFunc2Var::Init()
{
  const Standard_Integer aFavor  = myFavoriteIso == GeomAbs_IsoU ? 1 : 2;
  const Standard_Integer aUOrder = continuityOrder(myContInU);
  if (aUOrder < 0)
  {
    Standard_ConstructionError::Raise("AdvApp2Var_ApproxAFunc2Var : UContinuity Error");
  }
  const Standard_Integer aVOrder = continuityOrder(myContInV);
  if (aVOrder < 0)
  {
    Standard_ConstructionError::Raise("AdvApp2Var_ApproxAFunc2Var : VContinuity Error");
  }
  // The limits count coefficients, one more than the degree. Matching derivatives up to order k at
  // both ends takes 2 * (k + 1) conditions, so a low maximum degree is raised: with MaxDegInU 3
  // and C2 the limit is max(4, 6) = 6, that is degree 5.
  const Standard_Integer aULimit = std::max(myMaxDegInU + 1, 2 * aUOrder + 2);
  const Standard_Integer aVLimit = std::max(myMaxDegInV + 1, 2 * aVOrder + 2);
  myPrecisionCode                = std::max(0, std::min(myPrecisionCode, 3));
  myConditions = AdvApp2Var_Context(aFavor, aUOrder, aVOrder, aULimit, aVLimit, myPrecisionCode, myNumSubSpaces[0],
                                    myNumSubSpaces[1], myNumSubSpaces[2], my1DTolerances, my2DTolerances,
                                    my3DTolerances, my1DTolOnFront, my2DTolOnFront, my3DTolOnFront);
  InitGrid(1);
}

// Rebuilds the grid from a single patch over the whole domain, then cuts it into NbInt equal
// intervals in each direction. Both myResult and myConstraints are replaced, so approximations
// made before are lost; ComputePatches relies on this to restart with a finer regular grid.
void AdvApp2Var_ApproxAFunc2Var::InitGrid(const Standard_Integer NbInt)
{
  const Standard_Integer iu = myConditions.UOrder(), iv = myConditions.VOrder();
  const Standard_Real    u0 = myFirstParInU, u1 = myLastParInU, v0 = myFirstParInV, v1 = myLastParInV;

  AdvApp2Var_SequenceOfPatch aPatches;
  aPatches.Append(AdvApp2Var_Patch(u0, u1, v0, v1, iu, iv));
  TColStd_SequenceOfReal aUParams, aVParams;
  aUParams.Append(u0);
  aUParams.Append(u1);
  aVParams.Append(v0);
  aVParams.Append(v1);
  AdvApp2Var_Network aNetwork(aPatches, aUParams, aVParams);

  AdvApp2Var_SequenceOfNode aNodes;
  aNodes.Append(AdvApp2Var_Node(gp_XY(u0, v0), iu, iv));
  aNodes.Append(AdvApp2Var_Node(gp_XY(u1, v0), iu, iv));
  aNodes.Append(AdvApp2Var_Node(gp_XY(u0, v1), iu, iv));
  aNodes.Append(AdvApp2Var_Node(gp_XY(u1, v1), iu, iv));

  AdvApp2Var_Strip aVIsos, aUIsos;
  // Curves at constant V take numbers 1 and 2, curves at constant U numbers 3 and 4.
  // Compute3DErrors reads the side errors and the side tolerances in this same order.
  aVIsos.Append(AdvApp2Var_Iso(GeomAbs_IsoV, v0, u0, u1, v0, v1, 1, iu, iv));
  aVIsos.Append(AdvApp2Var_Iso(GeomAbs_IsoV, v1, u0, u1, v0, v1, 2, iu, iv));
  aUIsos.Append(AdvApp2Var_Iso(GeomAbs_IsoU, u0, u0, u1, v0, v1, 3, iu, iv));
  aUIsos.Append(AdvApp2Var_Iso(GeomAbs_IsoU, u1, u0, u1, v0, v1, 4, iu, iv));
  AdvApp2Var_SequenceOfStrip aVStrips, aUStrips;
  aVStrips.Append(aVIsos);
  aUStrips.Append(aUIsos);
  AdvApp2Var_Framework aFramework(aNodes, aVStrips, aUStrips);

  // With NbInt 3 on a range from 0 to 6 the step is 2 and the loop cuts at 2 and 4; with NbInt 1
  // it does not run. Each cut goes to the network and to the framework so that patches and curves
  // still match.
  const Standard_Real du = (u1 - u0) / NbInt, dv = (v1 - v0) / NbInt;
  for (Standard_Integer i = 1; i < NbInt; ++i)
  {
    aNetwork.UpdateInU(u0 + i * du);
    aFramework.UpdateInU(u0 + i * du);
    aNetwork.UpdateInV(v0 + i * dv);
    aFramework.UpdateInV(v0 + i * dv);
  }
  myResult      = aNetwork;
  myConstraints = aFramework;
}

void AdvApp2Var_ApproxAFunc2Var::Perform(AdvApprox_Cutting& UChoice, AdvApprox_Cutting& VChoice,
                                         const AdvApp2Var_EvaluatorFunc2Var& Func, const AdvApp2Var_Criterion* Crit)
{
  ComputePatches(UChoice, VChoice, Func, Crit);
  // Set before Compute3DErrors, which can only lower myDone; setting it afterwards would hide a
  // missed tolerance.
  myDone      = Standard_True;
  myHasResult = Standard_True;
  Compute3DErrors();
  if (Crit != nullptr)
  {
    ComputeCritError();
  }
}

// Asks both cutting choices for a position, then combines their answers with the patch budget
// through the static CutPermission, whose name differs only by its first letter. A position
// matters only if the decision taken later cuts in that direction.
Standard_Integer AdvApp2Var_ApproxAFunc2Var::cutPermission(AdvApprox_Cutting& UChoice, AdvApprox_Cutting& VChoice,
                                                           const AdvApp2Var_Patch& thePatch, Standard_Real& theUCut,
                                                           Standard_Real& theVCut) const
{
  const Standard_Boolean cutU = UChoice.Value(thePatch.U0(), thePatch.U1(), theUCut);
  const Standard_Boolean cutV = VChoice.Value(thePatch.V0(), thePatch.V1(), theVCut);
  return CutPermission(myResult.NbPatchInU(), myResult.NbPatchInV(), myMaxPatches, cutU, cutV);
}

// Returns which cuts the budget MaxPatch allows: 0 none, 1 in U, 2 in V, 3 or 4 either one but not
// both, 5 both together. A cut crosses the whole grid, so one in U adds NV patches and one in V
// adds NU. With NU 2, NV 3 and both directions divisible, MaxPatch 8 gives 2 (9 patches after a U
// cut, 8 after a V cut), 9 gives 4 and 12 gives 5.
Standard_Integer AdvApp2Var_ApproxAFunc2Var::CutPermission(const Standard_Integer NU, const Standard_Integer NV,
                                                           const Standard_Integer MaxPatch,
                                                           const Standard_Boolean cutU, const Standard_Boolean cutV)
{
  const Standard_Integer N = NU * NV, M = MaxPatch;
  Standard_Integer       aNumDec = 0;
  if (N + NV <= M && N + NU > M && cutU)
  {
    aNumDec = 1;
  }
  if (N + NV > M && N + NU <= M && cutV)
  {
    aNumDec = 2;
  }
  if (N + NV <= M && N + NU <= M)
  {
    if (cutU && cutV)
    {
      aNumDec = NV > NU ? 4 : 3;
    }
    else if (cutU)
    {
      aNumDec = 1;
    }
    else if (cutV)
    {
      aNumDec = 2;
    }
  }
  // Placed last because it overrides the value found above. When a cut in both directions fits,
  // either single cut fits too, so a single allowed direction gives the same 1 or 2 again.
  if ((NU + 1) * (NV + 1) <= M)
  {
    aNumDec = cutU && cutV ? 5 : (cutU ? 1 : (cutV ? 2 : 0));
  }
  return aNumDec;
}

// Carries out a decision: 0 keeps the grid, 1 cuts in U, 2 in V, 3 in both, and another value
// raises. Each cut is made in myResult and myConstraints with the same parameter; cutting one
// without the other would leave patches whose borders have no matching curves.
void AdvApp2Var_ApproxAFunc2Var::applyCut(const Standard_Integer theDecision, const AdvApp2Var_Patch& thePatch,
                                          const Standard_Real theUCut, const Standard_Real theVCut)
{
  switch (theDecision)
  {
    case 0:
      // Keeping the grid is acceptable only if the patch holds some approximation, even one beyond
      // tolerance; Compute3DErrors judges the tolerance later.
      if (!thePatch.HasResult())
      {
        Standard_ConstructionError::Raise("AdvApp2Var_ApproxAFunc2Var : Surface Approximation Error");
      }
      break;
    case 1:
      myResult.UpdateInU(theUCut);
      myConstraints.UpdateInU(theUCut);
      break;
    case 2:
      myResult.UpdateInV(theVCut);
      myConstraints.UpdateInV(theVCut);
      break;
    case 3:
      myResult.UpdateInU(theUCut);
      myConstraints.UpdateInU(theUCut);
      myResult.UpdateInV(theVCut);
      myConstraints.UpdateInV(theVCut);
      break;
    default:
      Standard_ConstructionError::Raise("AdvApp2Var_ApproxAFunc2Var : Surface Approximation Error");
  }
}

void AdvApp2Var_ApproxAFunc2Var::ComputePatches(AdvApprox_Cutting& UChoice, AdvApprox_Cutting& VChoice,
                                                const AdvApp2Var_EvaluatorFunc2Var& Func,
                                                const AdvApp2Var_Criterion*         Crit)
{
  Standard_Integer anIndex = 0;
  // Takes one patch still to be approximated per turn until none is left. A cut or a new grid
  // brings further patches to treat, which later turns pick up.
  while (myResult.FirstNotApprox(anIndex))
  {
    // The border curves must be approximated first, since Discretise and MakeApprox use them as
    // constraints. This call may cut the grid, so the reference to the patch is taken only after
    // it.
    ComputeConstraints(UChoice, VChoice, Func, Crit);
    AdvApp2Var_Patch& aPatch = myResult.ChangePatchByIndex(anIndex);
    aPatch.Discretise(myConditions, myConstraints, Func);
    if (!aPatch.IsDiscretised())
    {
      Standard_ConstructionError::Raise("AdvApp2Var_ApproxAFunc2Var : Surface Discretisation Error");
    }
    const Standard_Integer NU    = myResult.NbPatchInU();
    Standard_Real          aUCut = 0.0, aVCut = 0.0;
    Standard_Integer       aNumDec   = cutPermission(UChoice, VChoice, aPatch, aUCut, aVCut);
    Standard_Integer       aDecision = 0;
    if (Crit == nullptr)
    {
      aPatch.MakeApprox(myConditions, myConstraints, aNumDec);
      if (aPatch.IsApproximated())
      {
        continue;
      }
      aDecision = aPatch.CutSense();
    }
    else
    {
      // A patch within its tolerances is still judged by the criterion.
      aPatch.MakeApprox(myConditions, myConstraints, Crit->Type() == AdvApp2Var_CriterionAlone ? 0 : aNumDec);
      // Codes 3, 4 and 5 become 1, 2 and 3, the numbering that applyCut uses: permission for
      // either direction becomes U when NV <= NU and V otherwise, and 5 becomes a cut in both.
      if (aNumDec >= 3)
      {
        aNumDec -= 2;
      }
      if (aPatch.HasResult())
      {
        Crit->Value(aPatch, myConditions);
      }
      aDecision = aPatch.CutSense(*Crit, aNumDec);
      if (Crit->Repartition() == AdvApp2Var_RegularGrid && aDecision > 0)
      {
        // For a regular grid the single cut is replaced by a restart with one more interval in
        // both directions: 2 by 2 patches become 3 by 3, and the patches already approximated are
        // computed again.
        InitGrid(NU + 1);
        continue;
      }
    }
    // No cut is possible or wanted, so the approximation at hand is accepted as it stands;
    // applyCut raises if there is none.
    if (aDecision == 0)
    {
      aPatch.OverwriteApprox();
    }
    // The patch reference does not survive a cut: pass a copy.
    const AdvApp2Var_Patch aCopy = aPatch;
    applyCut(aDecision, aCopy, aUCut, aVCut);
  }
}

// Approximates the curves not yet done, with the nodes at their two ends, before a patch relies on
// them. A curve beyond tolerance leads to a cut across it, or is accepted as it is, or raises when
// it has no approximation at all. The work is done on copies of the curve and nodes, which
// storeBack writes into myConstraints.
void AdvApp2Var_ApproxAFunc2Var::ComputeConstraints(AdvApprox_Cutting& UChoice, AdvApprox_Cutting& VChoice,
                                                    const AdvApp2Var_EvaluatorFunc2Var& Func,
                                                    const AdvApp2Var_Criterion*         Crit)
{
  const Standard_Integer iu = myConditions.UOrder(), iv = myConditions.VOrder();
  AdvApp2Var_Iso         anIso;
  AdvApp2Var_Node        aNode1(iu, iv), aNode2(iu, iv);
  Standard_Integer       anIsoIndex = 0, aStripIndex = 0;
  while (myConstraints.FirstNotApprox(anIsoIndex, aStripIndex, anIso))
  {
    const Standard_Integer aFirst = myConstraints.FirstNode(anIso.Type(), anIsoIndex, aStripIndex);
    const Standard_Integer aLast  = myConstraints.LastNode(anIso.Type(), anIsoIndex, aStripIndex);
    aNode1                        = myConstraints.NodeByIndex(aFirst);
    aNode2                        = myConstraints.NodeByIndex(aLast);
    anIso.MakeApprox(myConditions, myFirstParInU, myLastParInU, myFirstParInV, myLastParInV, Func, aNode1, aNode2);
    // Called only when the curve is kept. After a cut the copies are dropped, since the framework
    // has changed under these indices and the pieces are approximated in later turns.
    const auto storeBack = [&]() {
      myConstraints.ChangeIso(anIsoIndex, aStripIndex, anIso);
      myConstraints.ChangeNodeByIndex(aFirst) = aNode1;
      myConstraints.ChangeNodeByIndex(aLast)  = aNode2;
    };
    if (anIso.IsApproximated())
    {
      storeBack();
      continue;
    }
    const Standard_Integer NU = myResult.NbPatchInU(), NV = myResult.NbPatchInV();
    const Standard_Boolean anIsoV    = anIso.Type() == GeomAbs_IsoV;
    // A curve at constant V runs along U, so dividing it means a cut in U through all NV rows.
    // With NU 2 and NV 3 that gives 9 patches, while dividing a curve at constant U would give 8.
    const Standard_Integer aNbAfter  = anIsoV ? (NU + 1) * NV : (NV + 1) * NU;
    Standard_Real          aCutValue = 0.0;
    Standard_Boolean       aYes      = anIsoV ? UChoice.Value(anIso.T0(), anIso.T1(), aCutValue)
                                              : VChoice.Value(anIso.T0(), anIso.T1(), aCutValue);
    // Curves may cause cuts only without a criterion or when tolerances and criterion count
    // together; in the other case a curve beyond tolerance is kept if it has a result.
    if (Crit != nullptr && Crit->Type() != AdvApp2Var_ToleranceAndCriterion)
    {
      aYes = Standard_False;
    }
    if (myMaxPatches >= aNbAfter && aYes)
    {
      if (anIsoV)
      {
        myResult.UpdateInU(aCutValue);
        myConstraints.UpdateInU(aCutValue);
      }
      else
      {
        myResult.UpdateInV(aCutValue);
        myConstraints.UpdateInV(aCutValue);
      }
    }
    else if (anIso.HasResult())
    {
      anIso.OverwriteApprox();
      storeBack();
    }
    else
    {
      Standard_ConstructionError::Raise("AdvApp2Var_ApproxAFunc2Var : Curve Approximation Error");
    }
  }
}

// Gathers over the patches the greatest error, the greatest error on each side and the mean error,
// then lowers myDone if a bound is passed. The approximation itself is kept even then, so myDone
// and the errors are what tell its quality.
void AdvApp2Var_ApproxAFunc2Var::Compute3DErrors()
{
  const Standard_Integer aNb3D = myNumSubSpaces[2];
  if (aNb3D <= 0)
  {
    return;
  }
  my3DMaxError     = new TColStd_HArray1OfReal(1, aNb3D);
  my3DAverageError = new TColStd_HArray1OfReal(1, aNb3D);
  my3DUFrontError  = new TColStd_HArray1OfReal(1, aNb3D);
  my3DVFrontError  = new TColStd_HArray1OfReal(1, aNb3D);
  for (Standard_Integer i = 1; i <= aNb3D; ++i)
  {
    // The caller's arrays may start at any index, so values are found from their lower bounds,
    // while the arrays made here start at 1.
    const Standard_Real t  = my3DTolerances->Value(my3DTolerances->Lower() + i - 1);
    const Standard_Integer aRow = my3DTolOnFront->LowerRow() + i - 1, aCol = my3DTolOnFront->LowerCol();
    const Standard_Real F[4] = {my3DTolOnFront->Value(aRow, aCol), my3DTolOnFront->Value(aRow, aCol + 1),
                                my3DTolOnFront->Value(aRow, aCol + 2), my3DTolOnFront->Value(aRow, aCol + 3)};
    Standard_Real e = 0.0, aSides[4] = {0.0, 0.0, 0.0, 0.0}, s = 0.0;
    for (Standard_Integer k = 1; k <= myResult.NbPatch(); ++k)
    {
      const AdvApp2Var_Patch& aPatch = myResult.ChangePatchByIndex(k);
      e                              = std::max(aPatch.MaxErrors()->Value(i), e);
      for (Standard_Integer c = 0; c < 4; ++c)
      {
        aSides[c] = std::max(aPatch.IsoErrors()->Value(i, c + 1), aSides[c]);
      }
      // This adds one average per patch. Dividing by the number of patches gives each the same
      // weight whatever its size: 0.1 and 0.3 give 0.2.
      s += aPatch.AverageErrors()->Value(i);
    }
    my3DMaxError->SetValue(i, e);
    my3DUFrontError->SetValue(i, std::max(aSides[2], aSides[3]));
    my3DVFrontError->SetValue(i, std::max(aSides[0], aSides[1]));
    my3DAverageError->SetValue(i, s / myResult.NbPatch());
    // An error that is not a number (from a function that is not finite) is
    // not within tolerance.
    if (!(e <= t && aSides[2] <= F[2] && aSides[3] <= F[3] && aSides[0] <= F[0] && aSides[1] <= F[1]))
    {
      myDone = Standard_False;
    }
  }
}

void AdvApp2Var_ApproxAFunc2Var::ComputeCritError()
{
  if (myNumSubSpaces[2] <= 0)
  {
    return;
  }
  Standard_Real aMax = 0.0;
  for (Standard_Integer k = 1; k <= myResult.NbPatch(); ++k)
  {
    aMax = std::max(aMax, myResult.ChangePatchByIndex(k).CritValue());
  }
  myCriterionError = aMax;
}

void AdvApp2Var_ApproxAFunc2Var::ConvertBS()
{
  const Standard_Integer iu = myConditions.UOrder(), iv = myConditions.VOrder();
  Standard_Integer       cu = myConditions.ULimit(), cv = myConditions.VLimit();
  // The B-spline needs one degree per direction over the whole grid. cu and cv start at the limits
  // and are read again after the call as coefficient counts, one more than the degree.
  myResult.SameDegree(iu, iv, cu, cv);
  myDegreeInU = cu - 1;
  myDegreeInV = cv - 1;

  const Standard_Integer aNb3D = myNumSubSpaces[2];
  mySurfaces                   = new TColGeom_HArray1OfSurface(1, aNb3D);
  // The patches' polynomials are expressed on -1 to 1 in both directions. The real bounds go
  // separately in aUParams and aVParams, with one more value than there are patches: 3 patches
  // have 4 bounds.
  Handle(TColStd_HArray1OfReal) aPolyU = new TColStd_HArray1OfReal(1, 2), aPolyV = new TColStd_HArray1OfReal(1, 2);
  aPolyU->SetValue(1, -1.0);
  aPolyU->SetValue(2, 1.0);
  aPolyV->SetValue(1, -1.0);
  aPolyV->SetValue(2, 1.0);
  const Standard_Integer NU = myResult.NbPatchInU(), NV = myResult.NbPatchInV();
  Handle(TColStd_HArray1OfReal) aUParams = new TColStd_HArray1OfReal(1, NU + 1);
  Handle(TColStd_HArray1OfReal) aVParams = new TColStd_HArray1OfReal(1, NV + 1);
  for (Standard_Integer k = 1; k <= NU + 1; ++k)
  {
    aUParams->SetValue(k, myResult.UParameter(k));
  }
  for (Standard_Integer k = 1; k <= NV + 1; ++k)
  {
    aVParams->SetValue(k, myResult.VParameter(k));
  }
  // Each patch's block holds ULimit x VLimit x 3 coefficients.
  const Standard_Integer           aULimit = myConditions.ULimit(), aVLimit = myConditions.VLimit();
  // Blocks have the limit size whatever the patch's own counts, so a block's start depends on its
  // rank alone. With both limits at 6 a block has 108 values.
  const Standard_Integer           K        = aULimit * aVLimit * 3;
  Handle(TColStd_HArray2OfInteger) aCounts  = new TColStd_HArray2OfInteger(1, NU * NV, 1, 2);
  Handle(TColStd_HArray1OfReal)    aCoeffs  = new TColStd_HArray1OfReal(1, NU * NV * K);
  for (Standard_Integer j = 1; j <= aNb3D; ++j)
  {
    // n is the rank of the patch, with U running fastest: with NU 2, patch (1, 2) has n = 2, so
    // its counts go in row 3 and its coefficients start at 2 * K + 1.
    Standard_Integer n = 0;
    for (Standard_Integer b = 1; b <= NV; ++b)
    {
      for (Standard_Integer a = 1; a <= NU; ++a)
      {
        const AdvApp2Var_Patch& aPatch = myResult.PatchAt(a, b);
        aCounts->SetValue(n + 1, 1, aPatch.NbCoeffInU());
        aCounts->SetValue(n + 1, 2, aPatch.NbCoeffInV());
        const Handle(TColStd_HArray1OfReal) aPatchCoeffs = aPatch.Coefficients(j, myConditions);
        for (Standard_Integer k = 0; k < K; ++k)
        {
          aCoeffs->SetValue(n * K + k + 1, aPatchCoeffs->Value(aPatchCoeffs->Lower() + k));
        }
        ++n;
      }
    }
    Convert_GridPolynomialToPoles aConverter(NU, NV, iu, iv, aULimit - 1, aVLimit - 1, aCounts, aCoeffs, aPolyU,
                                             aPolyV, aUParams, aVParams);
    if (!aConverter.IsDone())
    {
      // A failed conversion leaves this entry of mySurfaces null, and Surface then returns a null
      // handle, which Dump tests.
      myDone = Standard_False;
      continue;
    }
    mySurfaces->SetValue(j, new Geom_BSplineSurface(aConverter.Poles()->Array2(), aConverter.UKnots()->Array1(),
                                                    aConverter.VKnots()->Array1(),
                                                    aConverter.UMultiplicities()->Array1(),
                                                    aConverter.VMultiplicities()->Array1(), aConverter.UDegree(),
                                                    aConverter.VDegree(), Standard_False, Standard_False));
  }
}

Handle(Geom_BSplineSurface) AdvApp2Var_ApproxAFunc2Var::Surface(const Standard_Integer Index) const
{
  return Handle(Geom_BSplineSurface)::DownCast(mySurfaces->Value(Index));
}

namespace
{
// Picks the array for dimension 1, 2 or 3 and raises on another value. Compute3DErrors allocates
// only the 3D arrays.
const Handle(TColStd_HArray1OfReal)& byDimension(const Standard_Integer theDimension,
                                                 const Handle(TColStd_HArray1OfReal)& the1D,
                                                 const Handle(TColStd_HArray1OfReal)& the2D,
                                                 const Handle(TColStd_HArray1OfReal)& the3D, const char* theMessage)
{
  if (theDimension < 1 || theDimension > 3)
  {
    Standard_OutOfRange::Raise(theMessage);
  }
  return theDimension == 1 ? the1D : (theDimension == 2 ? the2D : the3D);
}

// Serves the accessors that return one number: since build accepts exactly one 3D sub-space, (3,
// 1) is the only valid pair and other pairs raise.
Standard_Real oneSurface(const Standard_Integer theDimension, const Standard_Integer theIndex,
                         const Handle(TColStd_HArray1OfReal)& the3D, const char* theMessage)
{
  if (theDimension != 3 || theIndex != 1)
  {
    Standard_OutOfRange::Raise(theMessage);
  }
  return the3D->Value(theIndex);
}
} // namespace

Handle(TColStd_HArray1OfReal) AdvApp2Var_ApproxAFunc2Var::MaxError(const Standard_Integer Dimension) const
{
  return byDimension(Dimension, my1DMaxError, my2DMaxError, my3DMaxError,
                     "AdvApp2Var_ApproxAFunc2Var::MaxError : Dimension must be equal to 1,2 or 3 !");
}

Handle(TColStd_HArray1OfReal) AdvApp2Var_ApproxAFunc2Var::AverageError(const Standard_Integer Dimension) const
{
  return byDimension(Dimension, my1DAverageError, my2DAverageError, my3DAverageError,
                     "AdvApp2Var_ApproxAFunc2Var::AverageError : Dimension must be equal to 1,2 or 3 !");
}

Handle(TColStd_HArray1OfReal) AdvApp2Var_ApproxAFunc2Var::UFrontError(const Standard_Integer Dimension) const
{
  return byDimension(Dimension, my1DUFrontError, my2DUFrontError, my3DUFrontError,
                     "AdvApp2Var_ApproxAFunc2Var::UFrontError : Dimension must be equal to 1,2 or 3 !");
}

Handle(TColStd_HArray1OfReal) AdvApp2Var_ApproxAFunc2Var::VFrontError(const Standard_Integer Dimension) const
{
  return byDimension(Dimension, my1DVFrontError, my2DVFrontError, my3DVFrontError,
                     "AdvApp2Var_ApproxAFunc2Var::VFrontError : Dimension must be equal to 1,2 or 3 !");
}

Standard_Real AdvApp2Var_ApproxAFunc2Var::MaxError(const Standard_Integer Dimension,
                                                   const Standard_Integer SSPIndex) const
{
  return oneSurface(Dimension, SSPIndex, my3DMaxError, "AdvApp2Var_ApproxAFunc2Var::MaxError: ONE Surface 3D only !");
}

Standard_Real AdvApp2Var_ApproxAFunc2Var::AverageError(const Standard_Integer Dimension,
                                                       const Standard_Integer SSPIndex) const
{
  return oneSurface(Dimension, SSPIndex, my3DAverageError,
                    "AdvApp2Var_ApproxAFunc2Var::AverageError : ONE Surface 3D only !");
}

Standard_Real AdvApp2Var_ApproxAFunc2Var::UFrontError(const Standard_Integer Dimension,
                                                      const Standard_Integer SSPIndex) const
{
  return oneSurface(Dimension, SSPIndex, my3DUFrontError,
                    "AdvApp2Var_ApproxAFunc2Var::UFrontError : ONE Surface 3D only !");
}

Standard_Real AdvApp2Var_ApproxAFunc2Var::VFrontError(const Standard_Integer Dimension,
                                                      const Standard_Integer SSPIndex) const
{
  return oneSurface(Dimension, SSPIndex, my3DVFrontError,
                    "AdvApp2Var_ApproxAFunc2Var::VFrontError : ONE Surface 3D only !");
}

Standard_Real AdvApp2Var_ApproxAFunc2Var::CritError(const Standard_Integer Dimension,
                                                    const Standard_Integer SSPIndex) const
{
  if (Dimension != 3 || SSPIndex != 1)
  {
    Standard_OutOfRange::Raise("AdvApp2Var_ApproxAFunc2Var::CritError: ONE Surface 3D only !");
  }
  // Stays 0 when no criterion was given, because only ComputeCritError changes it after build has
  // reset it.
  return myCriterionError;
}

void AdvApp2Var_ApproxAFunc2Var::Dump(Standard_OStream& o) const
{
  o << std::endl;
  if (!myHasResult)
  {
    o << "No result" << std::endl;
    return;
  }
  const Standard_Real aTol = my3DTolerances->Value(my3DTolerances->Lower());
  o << "There is a result";
  if (myDone)
  {
    o << " within the requested tolerance " << aTol << std::endl;
  }
  else if (my3DMaxError->Value(1) > aTol)
  {
    o << " WITHOUT the requested tolerance " << aTol << std::endl;
  }
  else
  {
    // Reached when the greatest error is within tolerance yet myDone is false: a side error passed
    // its own tolerance, or the conversion failed.
    o << " WITHOUT the requested continuities " << std::endl;
  }
  o << std::endl;
  o << "Result max error :" << my3DMaxError->Value(1) << std::endl;
  o << "Result average error :" << my3DAverageError->Value(1) << std::endl;
  o << "Result max error on U frontiers :" << my3DUFrontError->Value(1) << std::endl;
  o << "Result max error on V frontiers :" << my3DVFrontError->Value(1) << std::endl;
  o << std::endl;
  o << "Degree of Bezier patches in U : " << myDegreeInU << "  in V : " << myDegreeInV << std::endl;
  o << std::endl;
  const Handle(Geom_BSplineSurface) S = Surface(1);
  if (S.IsNull())
  {
    o << "No surface" << std::endl;
    return;
  }
  o << "Number of poles in U : " << S->NbUPoles() << "  in V : " << S->NbVPoles() << std::endl;
  o << std::endl;
  o << "Number of knots in U : " << S->NbUKnots() << std::endl;
  for (Standard_Integer i = 1; i <= S->NbUKnots(); ++i)
  {
    o << "   " << i << " : " << S->UKnot(i) << "   mult : " << S->UMultiplicity(i) << std::endl;
  }
  o << std::endl;
  o << "Number of knots in V : " << S->NbVKnots() << std::endl;
  for (Standard_Integer i = 1; i <= S->NbVKnots(); ++i)
  {
    o << "   " << i << " : " << S->VKnot(i) << "   mult : " << S->VMultiplicity(i) << std::endl;
  }
  o << std::endl;
}
