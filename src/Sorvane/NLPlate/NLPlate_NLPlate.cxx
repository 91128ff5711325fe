/*
 * Deforms the surface by stacking solved plates whose displacements add up. The public solves
 * choose pass orders and loads, and Iterate runs each pass: it puts an empty plate on the stack,
 * has loadPass fill it from the constraints, and solves it. Evaluation sums the initial surface
 * and the solved plates, so each pass corrects what the earlier ones left. Solving does not clear
 * the stack; a further solve builds on the plates already there until Init removes them.
 */
#include <NLPlate_NLPlate.hxx>

#include <Plate_FreeGtoCConstraint.hxx>
#include <Standard_NullObject.hxx>
#include <math_Gauss.hxx>

#include <algorithm>

NLPlate_NLPlate::NLPlate_NLPlate(const Handle(Geom_Surface)& theInitialSurface)
    : initialSurface(theInitialSurface), done(Standard_False)
{
  if (theInitialSurface.IsNull())
    Standard_NullObject::Raise("NLPlate_NLPlate : null initial surface");
}

void NLPlate_NLPlate::Load(const Handle(NLPlate_HGPPConstraint)& theConstraint)
{
  if (!theConstraint.IsNull())
    constraints.Append(theConstraint);
  // Also reached for a null handle, so any call to Load resets the state.
  done = Standard_False;
}

void NLPlate_NLPlate::Init()
{
  plates.Clear();
  constraints.Clear();
}

//=================================================================================================

gp_XYZ NLPlate_NLPlate::EvaluateDerivative(const gp_XY& thePoint, const Standard_Integer theIU,
                                           const Standard_Integer theIV) const
{
  // The point itself must come from Value, because DN accepts only a total derivative order of at
  // least 1.
  gp_XYZ aRes = theIU == 0 && theIV == 0
                  ? initialSurface->Value(thePoint.X(), thePoint.Y()).XYZ()
                  : initialSurface->DN(thePoint.X(), thePoint.Y(), theIU, theIV).XYZ();
  // The IsDone test leaves out the plate being loaded by the current pass, which is already on the
  // stack but not solved.
  for (NLPlate_ListIteratorOfStackOfPlate anIt(plates); anIt.More(); anIt.Next())
    if (anIt.Value().IsDone())
      aRes += anIt.Value().EvaluateDerivative(thePoint, theIU, theIV);
  return aRes;
}

gp_XYZ NLPlate_NLPlate::Evaluate(const gp_XY& thePoint) const
{
  return EvaluateDerivative(thePoint, 0, 0);
}

Standard_Integer NLPlate_NLPlate::Continuity() const
{
  // Climbs while the next order holds in both directions: a surface that is C2 but not C3 in u
  // gives 2.
  Standard_Integer aC = -1;
  while (aC < 10 && initialSurface->IsCNu(aC + 1) && initialSurface->IsCNv(aC + 1))
    ++aC;
  for (NLPlate_ListIteratorOfStackOfPlate anIt(plates); anIt.More(); anIt.Next())
    if (anIt.Value().IsDone())
      aC = std::min(aC, anIt.Value().Continuity());
  return aC;
}

Standard_Integer NLPlate_NLPlate::MaxActiveConstraintOrder() const
{
  // Without constraints the result is -1, so Solve started at order 0 runs no pass and reports
  // done.
  Standard_Integer aMax = -1;
  for (const Handle(NLPlate_HGPPConstraint)& aC : constraints)
    aMax = std::max(aMax, aC->ActiveOrder());
  return aMax;
}

//=================================================================================================
// Passes

void NLPlate_NLPlate::loadPass(Plate_Plate& thePlate, const Standard_Integer thePassOrder,
                               const Standard_Real theLoad) const
{
  for (const Handle(NLPlate_HGPPConstraint)& aC : constraints)
  {
    // The pass order caps the constraint: one of order 2 loads its point and first derivatives in
    // pass 1, and its second derivatives only from pass 2.
    const Standard_Integer anOrder = std::min(aC->ActiveOrder(), thePassOrder);
    const gp_XY&           aP      = aC->UV();
    if (anOrder >= 0 && aC->IsG0())
    {
      // Loads the remaining gap, not the target, because the new plate adds to the current
      // surface.
      gp_XYZ aR = aC->G0Target() - Evaluate(aP);
      if (aC->IncrementalLoadAllowed())
        aR *= theLoad;
      thePlate.Load(Plate_PinpointConstraint(aP, aR, 0, 0));
    }
    if (anOrder < 1 || anOrder > 3)
      continue;
    const Plate_D1 aD1S(EvaluateDerivative(aP, 1, 0), EvaluateDerivative(aP, 0, 1));
    // The load and the orientation shape the incremental steps only.
    const Standard_Boolean isIncremental = !(theLoad == 1.0) && aC->IncrementalLoadAllowed();
    // The last increment has load 1, so it goes through with orientation 0, even for constraints
    // that allow increments.
    const Standard_Real    aLoad         = isIncremental ? theLoad : 1.0;
    const Standard_Integer anOrient      = isIncremental ? aC->Orientation() : 0;
    if (anOrder == 1)
    {
      thePlate.Load(Plate_FreeGtoCConstraint(aP, aD1S, aC->G1Target(), aLoad, anOrient));
      continue;
    }
    const Plate_D2 aD2S(EvaluateDerivative(aP, 2, 0), EvaluateDerivative(aP, 1, 1), EvaluateDerivative(aP, 0, 2));
    if (anOrder == 2)
    {
      thePlate.Load(Plate_FreeGtoCConstraint(aP, aD1S, aC->G1Target(), aD2S, aC->G2Target(), aLoad, anOrient));
      continue;
    }
    const Plate_D3 aD3S(EvaluateDerivative(aP, 3, 0), EvaluateDerivative(aP, 2, 1), EvaluateDerivative(aP, 1, 2),
                        EvaluateDerivative(aP, 0, 3));
    thePlate.Load(Plate_FreeGtoCConstraint(aP, aD1S, aC->G1Target(), aD2S, aC->G2Target(), aD3S,
                                           aC->G3Target(), aLoad, anOrient));
  }
}

Standard_Boolean NLPlate_NLPlate::Iterate(const Standard_Integer thePassOrder,
                                          const Standard_Integer thePlateOrder, const Standard_Real theLoad)
{
  // The pass plate sits unsolved at the head of the stack, so it does not
  // count in the surface the pass measures on; it leaves the stack on every
  // way out but success.
  plates.Prepend(Plate_Plate());
  // Loading and solving go through this reference to the stored plate; it is not to be used after
  // RemoveFirst.
  Plate_Plate& aPlate = plates.First();
  try
  {
    loadPass(aPlate, thePassOrder, theLoad);
    aPlate.SolveTI(thePlateOrder, 1.0);
  }
  catch (...)
  {
    plates.RemoveFirst();
    throw;
  }
  if (aPlate.IsDone())
    return Standard_True;
  plates.RemoveFirst();
  return Standard_False;
}

Standard_Boolean NLPlate_NLPlate::runPasses(const Standard_Integer theFirst, const Standard_Integer theLast,
                                            const Standard_Integer theLastPlateOrder)
{
  for (Standard_Integer k = theFirst; k <= theLast; ++k)
    if (!Iterate(k, theLastPlateOrder + k - theLast, 1.0))
      return Standard_False;
  return Standard_True;
}

void NLPlate_NLPlate::Solve(const Standard_Integer theOrder, const Standard_Integer theInitConstraintOrder)
{
  const Standard_Integer aMaxOrder = MaxActiveConstraintOrder();
  // Together with runPasses this gives pass k a plate order of at least k + 2; with a largest
  // constraint order of 3, pass 3 gets at least 5.
  const Standard_Integer anOrder   = std::max(theOrder, aMaxOrder + 2);
  done                             = runPasses(theInitConstraintOrder, aMaxOrder, anOrder);
}

void NLPlate_NLPlate::Solve2(const Standard_Integer theOrder, const Standard_Integer theInitConstraintOrder)
{
  if (Iterate(0, theOrder, 1.0))
  {
    // The head is the plate just solved. The restriction is set before sliding, which measures on
    // the resulting surface. If this first pass fails, Solve still runs and alone decides the
    // outcome.
    plates.First().SetPolynomialPartOnly(Standard_True);
    ConstraintsSliding(3);
  }
  Solve(theOrder, theInitConstraintOrder);
}

void NLPlate_NLPlate::IncrementalSolve(const Standard_Integer theOrder, const Standard_Integer,
                                       const Standard_Integer theNbIncrements,
                                       const Standard_Boolean theUVSliding)
{
  const Standard_Integer aMaxOrder = MaxActiveConstraintOrder();
  const Standard_Integer anOrder   = std::max(theOrder, aMaxOrder + 2);
  for (Standard_Integer s = 0; s < theNbIncrements; ++s)
  {
    // Each load is a share of the gap still open. Three increments use 1/3, 1/2 and 1, which, if
    // each plate meets its load, closes a point gap in equal thirds. With no increments the loop
    // is skipped and the result is done.
    if (!Iterate(aMaxOrder, anOrder, 1.0 / (theNbIncrements - s)))
    {
      done = Standard_False;
      return;
    }
    if (theUVSliding)
      ConstraintsSliding(3);
  }
  done = Standard_True;
}

//=================================================================================================

void NLPlate_NLPlate::ConstraintsSliding(const Standard_Integer theNbIterations)
{
  for (const Handle(NLPlate_HGPPConstraint)& aC : constraints)
  {
    if (!aC->UVFreeSliding() || !aC->IsG0())
      continue;
    gp_XY         aP      = aC->UV();
    gp_XYZ        aX      = Evaluate(aP);
    const gp_XYZ& aTarget = aC->G0Target();
    for (Standard_Integer i = 0; i < theNbIterations; ++i)
    {
      const gp_XYZ aD  = aTarget - aX;
      // The two slopes give the normal equations for the parameter step that best reduces the gap.
      // On the plane x = u, y = v, from (0, 0) with target (3, 4, 5), the step is (3, 4), and only
      // the part along the normal remains.
      const gp_XYZ aSu = EvaluateDerivative(aP, 1, 0);
      const gp_XYZ aSv = EvaluateDerivative(aP, 0, 1);
      math_Matrix  aM(0, 1, 0, 1);
      aM(0, 0) = aSu.Dot(aSu);
      aM(0, 1) = aM(1, 0) = aSu.Dot(aSv);
      aM(1, 1)            = aSv.Dot(aSv);
      const math_Gauss aGauss(aM, 1.0e-20);
      // Null or parallel slopes make the matrix singular; the loop ends and the point reached so
      // far is kept.
      if (!aGauss.IsDone())
        break;
      math_Vector aB(0, 1);
      aB(0) = aSu.Dot(aD);
      aB(1) = aSv.Dot(aD);
      aGauss.Solve(aB);
      aP.SetCoord(aP.X() + aB(0), aP.Y() + aB(1));
      aX = Evaluate(aP);
    }
    aC->SetUV(aP);
  }
}
