/*
 * Marches the curves where a scalar function on a parametric surface vanishes, predicting each
 * point along the last tangent and correcting it with a root finder. Perform resets the tables,
 * loads the starting points and the domain, then traces open lines from path points and afterwards
 * lines from unused interior points. Both tracers share the previous point and its directions, and
 * run one cycle: solveStep, the stop tests, then TestDeflection, which accepts, shortens or ends
 * the step. A positive state marks a point as still available; seqAjout lists line ends that later
 * lines may join.
 */
#include <IntPatch_TheIWalking.hxx>

#include <NCollection_IncAllocator.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <gp.hxx>
#include <math_FunctionSetRoot.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Block size of the incremental allocators. The walker has one for its tables and each line gets
// its own, so the memory of a line's points does not depend on the walker's.
const Standard_Size theBlockSize = 24600;

// The segment from the previous (Up, Vp) to the current (Uc, Vc) reaches
// (Us, Vs): it lies between them (obtuse angle at it) or the current point is
// on it within the tolerances.
inline Standard_Boolean reaches(const Standard_Real Up, const Standard_Real Vp, const Standard_Real Uc,
                                const Standard_Real Vc, const Standard_Real Us, const Standard_Real Vs,
                                const Standard_Real tol1, const Standard_Real tol2) noexcept
{
  // The negative dot product accepts a point inside the circle whose diameter is the step, not
  // only one on the segment. For a step from (0, 0) to (1, 0), the point (0.5, 0.3) gives -0.25 +
  // 0.09 = -0.16 and is reached, while (0.5, 0.6) gives -0.25 + 0.36 = 0.11 and is not.
  return (Up - Us) * (Uc - Us) + (Vp - Vs) * (Vc - Vs) < 0.0
         || (std::abs(Uc - Us) < tol1 && std::abs(Vc - Vs) < tol2);
}

// The same against the further pairs of a path point, numbered from
// First + 1 to First + Count in the pair sequences.
Standard_Boolean reachesFurtherPair(const TColStd_SequenceOfReal& Umult, const TColStd_SequenceOfReal& Vmult,
                                    const Standard_Integer First, const Standard_Integer Count, const Standard_Real Up,
                                    const Standard_Real Vp, const Standard_Real Uc, const Standard_Real Vc,
                                    const Standard_Real tol1, const Standard_Real tol2, const Standard_Real du = 1.0,
                                    const Standard_Real dv = 1.0)
{
  // The pairs of all path points lie one after another in Umult and Vmult, so First is the sum of
  // the multiplicities of the earlier points. With multiplicities 2, 0 and 3, the third point has
  // First = 2 and owns pairs 3 to 5. The divisors du and dv bring the pairs to the scale of the
  // other arguments.
  for (Standard_Integer k = First + 1; k <= First + Count; ++k)
    if (reaches(Up, Vp, Uc, Vc, Umult(k) / du, Vmult(k) / dv, tol1, tol2))
      return Standard_True;
  return Standard_False;
}

// F and D are thrown away: the call is made for the state it leaves in Section, whose Point,
// IsTangent and tangent directions then refer to UV. It is needed whenever UV is moved by hand
// after the root finder has run.
void evaluate(IntPatch_TheSurfFunction& Section, const math_Vector& UV)
{
  math_Vector F(1, 1);
  math_Matrix D(1, 1, 1, 2);
  Section.Values(UV, F, D);
}

// A processed path point (state below -11) that the step from (Up, Vp) to
// UV reaches: UV goes to it, the function is evaluated there.
Standard_Boolean TestProcessedPathPointPassage(const NCollection_Vector<IntPatch_TheIWalking::WalkingData>& wd1,
                                               const TColStd_SequenceOfReal& Umult, const TColStd_SequenceOfReal& Vmult,
                                               const Standard_Real Up, const Standard_Real Vp,
                                               const NCollection_Vector<Standard_Integer>& nbMultiplicities,
                                               const math_Vector& tolerance, IntPatch_TheSurfFunction& Section,
                                               math_Vector& UV, Standard_Integer& Irang)
{
  const Standard_Real tol1 = tolerance(1), tol2 = tolerance(2);
  Standard_Integer    aFirst = 0;
  // Entry 0 of the tables is a placeholder, so the loop starts at 1 and the index equals the path
  // point's number in the input sequence. The first match in that order is taken, not the nearest,
  // and Irang is left alone when there is none.
  for (Standard_Integer i = 1; i < wd1.Length(); ++i)
  {
    const IntPatch_TheIWalking::WalkingData& aW     = wd1(i);
    const Standard_Integer                   aCount = nbMultiplicities(i);
    // A point on which the step begins is left out; otherwise a line would stop at once on the
    // path point it has just left.
    if (aW.etat < -11 && (std::abs(Up - aW.ustart) >= tol1 || std::abs(Vp - aW.vstart) >= tol2))
    {
      if (reaches(Up, Vp, UV(1), UV(2), aW.ustart, aW.vstart, tol1, tol2)
          || (aCount > 0 && reachesFurtherPair(Umult, Vmult, aFirst, aCount, Up, Vp, UV(1), UV(2), tol1, tol2)))
      {
        Irang = i;
        UV(1) = aW.ustart;
        UV(2) = aW.vstart;
        evaluate(Section, UV);
        return Standard_True;
      }
    }
    // This must run for skipped points too, or the offsets of all later points into the pair
    // sequences would shift.
    aFirst += aCount;
  }
  return Standard_False;
}

// A gp_Dir2d has unit length, so a step multiplied by the result is a displacement whose length in
// the parameter plane is the step itself.
inline gp_Vec2d vec2d(const gp_Dir2d& D) noexcept { return gp_Vec2d(D.X(), D.Y()); }
} // namespace

// The confusion distance is stored squared because TestDeflection compares it with squared chord
// lengths: 0.001 is kept as 0.000001. Increment is a fraction of the domain's extent, not a
// length. The bounds are zero until loadDomain sets them, so no step may be computed before that.
IntPatch_TheIWalking::IntPatch_TheIWalking(const Standard_Real Epsilon, const Standard_Real Deflection,
                                           const Standard_Real Increment)
    : done(Standard_False), fleche(Deflection), pas(Increment), tolerance(1, 2), epsilon(Epsilon * Epsilon),
      reversed(Standard_False), myAllocator(new NCollection_IncAllocator(theBlockSize)),
      wd1(256, myAllocator), wd2(256, myAllocator), nbMultiplicities(256, myAllocator), Um(0.0), UM(0.0), Vm(0.0),
      VM(0.0), previousd3d(0.0, 0.0, 0.0), previousd2d(0.0, 0.0)
{
}

// Each table gets a placeholder at index 0, which lets the zero-based vectors share the 1-based
// numbering of the input sequences. The old ends have to go together with the lines, since
// seqAjout refers to lines by number. The flag done stays false until Perform has finished.
void IntPatch_TheIWalking::Clear()
{
  wd1.Clear();
  wd2.Clear();
  nbMultiplicities.Clear();
  const WalkingData aPlaceHolder = {0.0, 0.0, -10};
  wd1.Append(aPlaceHolder);
  wd2.Append(aPlaceHolder);
  nbMultiplicities.Append(-1);
  done = Standard_False;
  seqAjout.Clear();
  lines.Clear();
}

// Returns the step length that moves at most the fraction pas of the domain in either parameter.
// With D = (0.6, 0.8), pas = 0.01 and a domain of 10 by 4, the quotients are 16.7 and 5, so the
// step is 0.05 and moves (0.03, 0.04), which is one percent of the V extent. A component below its
// tolerance is left out to avoid dividing by almost zero, so D needs at least one significant
// component.
Standard_Real IntPatch_TheIWalking::InitialStep(const gp_Vec2d& D) const
{
  const Standard_Real dx = std::abs(D.X()), dy = std::abs(D.Y());
  if (tolerance(1) > dx)
    return pas * (VM - Vm) / dy;
  if (tolerance(2) > dy)
    return pas * (UM - Um) / dx;
  return pas * std::min((UM - Um) / dx, (VM - Vm) / dy);
}

// One predictor and corrector step. Cadrage puts the prediction into UV and, at the edge of the
// domain, pins one parameter to its bound; the root finder then corrects UV within these bounds.
// On failure UV holds only the prediction, which the next call overwrites.
Standard_Boolean IntPatch_TheIWalking::solveStep(math_FunctionSetRoot& Rsnld, IntPatch_TheSurfFunction& Section,
                                                 math_Vector& BornInf, math_Vector& BornSup, math_Vector& UV,
                                                 Standard_Real& Step, const Standard_Integer StepSign,
                                                 Standard_Boolean& Cadre) const
{
  Cadre = Cadrage(BornInf, BornSup, UV, Step, StepSign);
  Rsnld.Perform(Section, UV, BornInf, BornSup);
  // The pinned bounds are widened back to the whole domain before either return, because the
  // caller passes the same vectors to the next step and a pinned bound would hold the march on the
  // edge.
  if (Cadre)
  {
    BornInf(1) = Um;
    BornSup(1) = UM;
    BornInf(2) = Vm;
    BornSup(2) = VM;
  }
  // Convergence alone is not enough: the remaining function value must also be within the root
  // tolerance, so that a point where the iteration merely came to rest is not taken for a
  // solution.
  if (!Rsnld.IsDone() || std::abs(Section.Root()) > Section.RootTolerance())
    return Standard_False;
  Rsnld.Root(UV);
  return Standard_True;
}

// Returns true once the halved step moves less than the tolerance in both parameters, which tells
// the caller to give up. With direction (0.6, 0.8), tolerances of 0.001 and a step of 0.004, the
// first failure leaves 0.002, a V move of 0.0016, and returns false; the second leaves 0.001, a V
// move of 0.0008, and returns true.
Standard_Boolean IntPatch_TheIWalking::halveAfterFailure(Standard_Real& Step) const
{
  Step = Step / 2.0;
  return std::abs(Step * previousd2d.X()) <= tolerance(1) && std::abs(Step * previousd2d.Y()) <= tolerance(2);
}

// The end is coded as a signed line number: positive for the last point of that line, negative for
// its first. Callers pass lines.Length() + 1 for the line still being built, the number it
// receives when it is appended. Setting Rajout makes the tracers call TestArretAjout from then on.
void IntPatch_TheIWalking::addEnd(Standard_Boolean& Rajout, const Standard_Integer theEnd)
{
  Rajout = Standard_True;
  seqAjout.Append(theEnd);
}

// Cases 1 and 2 take the point from the present state of Section, so the function must last have
// been evaluated at (U, V). Cases 11 and 12 evaluate it there first. Any other case raises
// Standard_ConstructionError.
void IntPatch_TheIWalking::MakeWalkingPoint(const Standard_Integer Case, const Standard_Real U, const Standard_Real V,
                                            IntPatch_TheSurfFunction& Section, IntSurf_PntOn2S& Psol)
{
  if (Case == 11 || Case == 12)
  {
    math_Vector UV(1, 2);
    UV(1) = U;
    UV(2) = V;
    evaluate(Section, UV);
  }
  else if (Case != 1 && Case != 2)
    Standard_ConstructionError::Raise("");
  // The flag reversed is passed as the on-first-surface argument, so it decides to which of the
  // two surfaces U and V belong.
  Psol.SetValue(Section.Point(), reversed, U, V);
}

// The path point's own 3D position and its stored parameters enter the line instead of a marched
// solution, so lines that meet at a path point share exactly the same end.
void IntPatch_TheIWalking::AddPointInCurrentLine(const Standard_Integer Index, const IntSurf_PathPoint& PathPnt,
                                                 const Handle(IntPatch_TheIWLineOfTheIWalking)& CurrentLine) const
{
  IntSurf_PntOn2S aP;
  aP.SetValue(PathPnt.Value(), reversed, wd1(Index).ustart, wd1(Index).vstart);
  CurrentLine->AddPoint(aP);
}

// Predicts the next point from previousPoint and returns true when the prediction touches or
// leaves the domain. In that case Step, which is the caller's own step, is adapted so that the
// prediction lands on the bound, and the lower and upper limits of that parameter are made equal.
// The root is then searched along the edge only.
Standard_Boolean IntPatch_TheIWalking::Cadrage(math_Vector& BornInf, math_Vector& BornSup, math_Vector& UVap,
                                               Standard_Real& Step, const Standard_Integer StepSign) const
{
  const Standard_Real Du = previousd2d.X(), Dv = previousd2d.Y();
  Standard_Real       U, V;
  ParamsOf(previousPoint, U, V);
  const Standard_Real U1 = U + Step * Du * StepSign, V1 = V + Step * Dv * StepSign;
  // A prediction within this distance of a bound already counts as being on it, which avoids a
  // tiny leftover step just before the edge.
  const Standard_Real p    = Precision::Parametric(Precision::Confusion());
  const Standard_Boolean infu = U1 <= BornInf(1) + p, supu = U1 >= BornSup(1) - p;
  const Standard_Boolean infv = V1 <= BornInf(2) + p, supv = V1 >= BornSup(2) - p;
  if (!infu && !supu && !infv && !supv)
  {
    UVap(1) = U1;
    UVap(2) = V1;
    return Standard_False;
  }
  // Both parameters leave the domain, so the bound that is met after the shorter step wins. Only
  // that parameter is pinned; the other one is predicted again with the shorter step and stays
  // free for the root finder.
  if ((infu || supu) && (infv || supv))
  {
    const Standard_Real aBoundU = infu ? BornInf(1) : BornSup(1);
    const Standard_Real aBoundV = infv ? BornInf(2) : BornSup(2);
    // A parameter that does not move can give no quotient, so the full step stands in for it.
    const Standard_Real stepU   = Du == 0.0 ? Step : std::abs((aBoundU - U) / Du);
    const Standard_Real stepV   = Dv == 0.0 ? Step : std::abs((aBoundV - V) / Dv);
    if (stepU <= stepV)
    {
      Step    = stepU;
      UVap(1) = aBoundU;
      if (infu)
        BornSup(1) = BornInf(1);
      else
        BornInf(1) = BornSup(1);
      UVap(2) = V + Step * Dv * StepSign;
    }
    else
    {
      Step    = stepV;
      UVap(2) = aBoundV;
      if (infv)
        BornSup(2) = BornInf(2);
      else
        BornInf(2) = BornSup(2);
      UVap(1) = U + Step * Du * StepSign;
    }
    return Standard_True;
  }
  if (infu || supu)
  {
    const Standard_Real aBound = infu ? BornInf(1) : BornSup(1);
    // With U = 0.9, Du = 0.5, a step of 0.4 and an upper bound of 1, the prediction would be 1.1.
    // The step becomes min(0.4, 0.1 / 0.5) = 0.2, U is set to 1, and V moves by 0.2 Dv.
    if (Du != 0.0)
      Step = std::min(Step, std::abs((aBound - U) / Du));
    BornInf(1) = BornSup(1) = aBound;
    UVap(1)                 = aBound;
    UVap(2)                 = V + Step * Dv * StepSign;
  }
  else
  {
    const Standard_Real aBound = infv ? BornInf(2) : BornSup(2);
    if (Dv != 0.0)
      Step = std::min(Step, std::abs((aBound - V) / Dv));
    BornInf(2) = BornSup(2) = aBound;
    UVap(1)                 = U + Step * Du * StepSign;
    UVap(2)                 = aBound;
  }
  return Standard_True;
}

// Judges the step from previousPoint to UV; Section must have been evaluated at UV. StepTooLarge
// means that Step was halved and the caller has to try again from the previous point. StepOK
// accepts UV, and unless Finished is set Step normally becomes the length for the next prediction.
// PointsConfused means no real progress, and the two stop statuses end the march at the previous
// point or at UV.
IntWalk_StatusDeflection IntPatch_TheIWalking::TestDeflection(IntPatch_TheSurfFunction& sp,
                                                              const Standard_Boolean Finished, const math_Vector& UV,
                                                              const IntWalk_StatusDeflection StatusPrecedent,
                                                              Standard_Integer& NbDivision, Standard_Real& Step,
                                                              const Standard_Integer StepSign)
{
  Standard_Real Up, Vp;
  ParamsOf(previousPoint, Up, Vp);
  const Standard_Real Du = UV(1) - Up, Dv = UV(2) - Vp, Duv = Du * Du + Dv * Dv;
  const gp_Vec        Corde(previousPoint.Value(), sp.Point());
  const Standard_Real Norme = Corde.SquareMagnitude();
  const gp_Vec2d&     d2    = previousd2d;

  // Halves the step; a step below the tolerances gives theLimit, else 0.
  auto halve = [&](const IntWalk_StatusDeflection theLimit) {
    Step                     = Step / 2.0;
    const Standard_Real stpU = std::abs(Step * d2.X()), stpV = std::abs(Step * d2.Y());
    return (tolerance(1) > stpU && tolerance(2) > stpV) ? theLimit : IntWalk_StepTooLarge;
  };
  // The step for the next prediction along the 2D direction D.
  auto nextStep = [&](const gp_Vec2d& D) {
    // In each parameter the next move may be at most 1.5 times the last one and at most the
    // fraction pas of the domain. For a last move of (0.02, 0.01), D = (0.8, 0.6) and a cap of
    // 0.05 in both, the allowed moves are 0.03 and 0.015, the quotients 0.0375 and 0.025, and the
    // step is 0.025.
    const Standard_Real sU = std::min(std::abs(1.5 * Du), pas * (UM - Um));
    const Standard_Real sV = std::min(std::abs(1.5 * Dv), pas * (VM - Vm));
    const Standard_Real dx = std::abs(D.X()), dy = std::abs(D.Y());
    if (tolerance(1) > dx)
      return sV / dy;
    if (tolerance(2) > dy)
      return sU / dx;
    return std::min(sU / dx, sV / dy);
  };

  IntWalk_StatusDeflection Status = IntWalk_StepOK;
  const Standard_Real      PT     = Precision::Parametric(Precision::Confusion());
  // Two points that coincide in 3D count as confused only if they are also close in the parameter
  // plane or the preceding step was not a clean one. Otherwise a large parameter move with a tiny
  // chord goes on to the direction test. Coming here right after a step that was too large means
  // that shortening has led nowhere, so the line stops.
  if (epsilon >= Norme && (epsilon * PT >= Duv || StatusPrecedent != IntWalk_StepOK))
  {
    Status = IntWalk_PointsConfused;
    if (StatusPrecedent == IntWalk_StepTooLarge)
      return IntWalk_StopAtPreviousPoint;
  }
  else
  {
    // The chord is compared with the 3D tangent at the previous point, turned into the marching
    // sense by StepSign. A chord pointing backwards leaves Cosi2 at zero and so fails the test.
    // The limit 0.98 on the squared cosine allows an angle of about 8 degrees.
    const Standard_Real Cosi = Corde.Dot(previousd3d);
    Standard_Real       Cosi2 = 0.0;
    if (Cosi * StepSign >= 0.0)
    {
      const Standard_Real a = previousd3d.SquareMagnitude() * Norme;
      // With a null tangent or a null chord there is no angle to measure; the step is accepted and
      // its length is left unchanged.
      if (a == 0.0)
        return Status;
      Cosi2 = Cosi * Cosi / a;
    }
    if (Cosi2 < 0.98)
      return halve(IntWalk_StopAtPreviousPoint);
  }

  // Detects a root finder that fell back to where the step began. The limit is a tenth of the
  // predicted move, but never more than the tolerance: with a tolerance of 0.001 and a predicted
  // move of 0.005 it is 0.0005. Both parameters must stay below their limits for the line to stop.
  const Standard_Real tu = 0.1 * std::abs(Step * d2.X()), tv = 0.1 * std::abs(Step * d2.Y());
  const Standard_Real tolu = tu > 0.0 ? std::min(tolerance(1), tu) : tolerance(1);
  const Standard_Real tolv = tv > 0.0 ? std::min(tolerance(2), tv) : tolerance(2);
  if (std::abs(Du) < tolu && std::abs(Dv) < tolv)
    return IntWalk_StopAtPreviousPoint;

  Standard_Real Cosi = StepSign * (Du * d2.X() + Dv * d2.Y());
  if (Cosi < 0.0 && Status == IntWalk_PointsConfused)
    return IntWalk_StopAtPreviousPoint;

  // This comes before the tests below because they use the tangent directions at UV, which do not
  // exist where the surfaces are tangent.
  if (sp.IsTangent())
    return IntWalk_StopAtPoint;

  // NbDivision counts the halvings caused by the first 2D test over the whole line. After 60 of
  // them the direction tests of this block are skipped and the sag alone limits the step, so a
  // line cannot halve for ever here. Confused points skip them too, as their chord is too short to
  // give a direction.
  if (NbDivision < 60 && Status != IntWalk_PointsConfused && StatusPrecedent != IntWalk_PointsConfused)
  {
    // Duv is not zero here, because a displacement below the limits in both parameters has already
    // returned. The limit 0.88 allows about 20 degrees in the parameter plane, more than the 3D
    // limit.
    Standard_Real Cosi2 = Cosi * Cosi / Duv;
    if (Cosi2 < 0.88 || Cosi < 0.0)
    {
      ++NbDivision;
      return halve(IntWalk_StopAtPreviousPoint);
    }
    // The chord is now held against the tangent at the new point, which catches a curve that bends
    // only towards the end of the step. If the step cannot be shortened further, the new point is
    // kept as the end of the line.
    const gp_Vec& aD3 = sp.TangentDirection3d();
    Cosi              = Corde.Dot(aD3);
    Cosi2             = Cosi * Cosi / aD3.SquareMagnitude() / Norme;
    if (Cosi2 < 0.98)
      return halve(IntWalk_StopAtPoint);
    const gp_Dir2d& aD2 = sp.TangentDirection2d();
    Cosi                = Du * aD2.X() + Dv * aD2.Y();
    Cosi2               = Cosi * Cosi / Duv;
    // The second condition rejects a 2D tangent that has turned by more than a right angle since
    // the previous point.
    if (Cosi2 < 0.88 || aD2.X() * d2.X() + aD2.Y() * d2.Y() < 0.0)
      return halve(IntWalk_StopAtPreviousPoint);
  }

  // The point will not be added to the line, so the next step keeps to the old direction, and its
  // length is again derived from the small displacement just made.
  if (Status == IntWalk_PointsConfused)
  {
    if (!Finished)
      Step = nextStep(d2);
    return Status;
  }
  // The sag of the chord, estimated from the turn of the 3D direction over
  // it.  The step that ends a line is held to it like every other one; only
  // the next step's length is left unset then.
  const gp_Dir        N1(previousd3d), N2(sp.TangentDirection3d());
  // For a small turn the sag of an arc is chord times angle over 8, and the difference of the two
  // unit tangents is close to that angle; squaring gives the 64. A chord of 2 with a turn of 0.1
  // gives 0.01 * 4 / 64 = 0.000625, a sag of 0.025.
  const Standard_Real FlecheCourante = (N1.XYZ() - N2.XYZ()).SquareModulus() * Norme / 64.0;
  if (FlecheCourante > fleche * fleche)
    return halve(IntWalk_StopAtPreviousPoint);
  if (!Finished)
  {
    const gp_Vec2d aD2 = vec2d(sp.TangentDirection2d());
    // The step may grow only while the sag is at most half the allowed deflection; above that it
    // can stay or shrink. With a deflection of 0.03, the sag of 0.025 is accepted but does not
    // allow a longer step.
    if (FlecheCourante <= 0.25 * fleche * fleche)
      Step = nextStep(aD2);
    else
      Step = std::min(Step, nextStep(aD2));
  }
  return Status;
}

// Codes each path point as a state: 1 or 2 for a passing point, 11 or 12 for a stop point, the
// higher number of each pair meaning that it is not tangent. A passing point that is not tangent
// gets 1 + 1 = 2. Only states above 11 start a line, and a negative sign later marks the point as
// processed.
void IntPatch_TheIWalking::loadPathPoints(const IntSurf_SequenceOfPathPoint& Pnts1, const Standard_Boolean WithInterior,
                                          TColStd_SequenceOfReal& Umult, TColStd_SequenceOfReal& Vmult)
{
  for (Standard_Integer i = 1; i <= Pnts1.Length(); ++i)
  {
    const IntSurf_PathPoint& PathPnt = Pnts1.Value(i);
    WalkingData              aW;
    aW.etat = 1;
    if (!PathPnt.IsPassingPnt())
      aW.etat = 11;
    if (!PathPnt.IsTangent())
      ++aW.etat;
    // When interior points are given too, such a passing point becomes a stop: lines end on it,
    // but none starts from it.
    if (WithInterior && aW.etat == 2)
      aW.etat = 11;
    PathPnt.Value2d(aW.ustart, aW.vstart);
    wd1.Append(aW);
    const Standard_Integer aMult = PathPnt.Multiplicity();
    nbMultiplicities.Append(aMult);
    for (Standard_Integer j = 1; j <= aMult; ++j)
    {
      Standard_Real U, V;
      PathPnt.Parameters(j, U, V);
      Umult.Append(U);
      Vmult.Append(V);
    }
  }
}

// The tolerances are the parameter moves that correspond to the 3D confusion distance on this
// surface. They and the bounds have to be set before any line is traced, as the steps, the root
// finder and the stop tests depend on them. Inverted bounds are exchanged, so the extents are not
// negative.
void IntPatch_TheIWalking::loadDomain(IntPatch_TheSurfFunction& Func, const Handle(Adaptor3d_HSurface)& S)
{
  tolerance(1) = S->UResolution(Precision::Confusion());
  tolerance(2) = S->VResolution(Precision::Confusion());
  Um           = S->FirstUParameter();
  Vm           = S->FirstVParameter();
  UM           = S->LastUParameter();
  VM           = S->LastVParameter();
  if (UM < Um)
    std::swap(Um, UM);
  if (VM < Vm)
    std::swap(Vm, VM);
  Func.SetSurface(S);
}

// Open lines come first because they use up the interior points they pass; only the remaining ones
// start lines of their own. Rajout is handed from one tracer to the other, so that the second can
// also join ends left by the first.
void IntPatch_TheIWalking::Perform(const IntSurf_SequenceOfPathPoint& Pnts1, const IntSurf_SequenceOfInteriorPoint& Pnts2,
                                   IntPatch_TheSurfFunction& Func, const Handle(Adaptor3d_HSurface)& S,
                                   const Standard_Boolean Reversed)
{
  Clear();
  reversed = Reversed;
  TColStd_SequenceOfReal Umult, Vmult;
  loadPathPoints(Pnts1, Standard_True, Umult, Vmult);
  for (Standard_Integer i = 1; i <= Pnts2.Length(); ++i)
  {
    WalkingData aW;
    Pnts2.Value(i).Parameters(aW.ustart, aW.vstart);
    // State 13 means untouched. ComputeCloseLine lowers it to 12 when the first half of a line is
    // done, and a negative state means used up.
    aW.etat = 13;
    wd2.Append(aW);
  }
  loadDomain(Func, S);
  Standard_Boolean Rajout = Standard_False;
  if (Pnts1.Length() > 0)
    ComputeOpenLine(Umult, Vmult, Pnts1, Func, Rajout);
  if (Pnts2.Length() > 0)
    ComputeCloseLine(Umult, Vmult, Pnts1, Pnts2, Func, Rajout);
  done = Standard_True;
}

// Without interior points, passing points that are not tangent keep state 2, so lines run through
// them instead of stopping there.
void IntPatch_TheIWalking::Perform(const IntSurf_SequenceOfPathPoint& Pnts1, IntPatch_TheSurfFunction& Func,
                                   const Handle(Adaptor3d_HSurface)& S, const Standard_Boolean Reversed)
{
  Clear();
  reversed = Reversed;
  TColStd_SequenceOfReal Umult, Vmult;
  loadPathPoints(Pnts1, Standard_False, Umult, Vmult);
  loadDomain(Func, S);
  Standard_Boolean Rajout = Standard_False;
  if (Pnts1.Length() > 0)
    ComputeOpenLine(Umult, Vmult, Pnts1, Func, Rajout);
  done = Standard_True;
}

// Stop test for open lines. It returns true when the step reaches a path point, with its number in
// Irang and UV moved to it. Interior points that were passed are used up on the way, whether or
// not a path point is found.
Standard_Boolean IntPatch_TheIWalking::TestArretPassage(const TColStd_SequenceOfReal& Umult,
                                                        const TColStd_SequenceOfReal& Vmult,
                                                        IntPatch_TheSurfFunction& Section, math_Vector& UV,
                                                        Standard_Integer& Irang)
{
  const Standard_Real tol1 = tolerance(1), tol2 = tolerance(2);
  Standard_Real       Up, Vp;
  ParamsOf(previousPoint, Up, Vp);

  // An open line passing an interior point uses it up.
  for (Standard_Integer k = 1; k < wd2.Length(); ++k)
  {
    WalkingData& aW = wd2.ChangeValue(k);
    if (aW.etat <= 0)
      continue;
    const Standard_Real Du = UV(1) - aW.ustart, Dv = UV(2) - aW.vstart;
    const Standard_Real Dup = Up - aW.ustart, Dvp = Vp - aW.vstart;
    // An interior point within ten tolerances of either end of the step is used up. Failing that,
    // it must be no farther from each end than the step is long and lie between the two ends.
    if ((std::abs(Du) < 10.0 * tol1 && std::abs(Dv) < 10.0 * tol2)
        || (std::abs(Dup) < 10.0 * tol1 && std::abs(Dvp) < 10.0 * tol2))
      aW.etat = -aW.etat;
    else
    {
      const Standard_Real D = (UV(1) - Up) * (UV(1) - Up) + (UV(2) - Vp) * (UV(2) - Vp);
      if (Du * Du + Dv * Dv <= D && Dup * Dup + Dvp * Dvp <= D && Du * Dup + Dv * Dvp * tol1 / tol2 <= 0.0)
        aW.etat = -aW.etat;
    }
  }

  // Unprocessed path points first, then processed ones.
  for (Standard_Integer aPass = 0; aPass < 2; ++aPass)
  {
    // Among points reached through their main parameters, the one nearest to the start of the step
    // wins, since the line meets it first. A match on a further pair is taken at once, but only
    // while no such candidate exists. A processed point is considered only if the first pass found
    // nothing, even when it is nearer.
    Standard_Integer aCandidate = 0;
    Standard_Real    aDistMin   = 0.0;
    Standard_Integer aFirst     = 0;
    for (Standard_Integer i = 1; i < wd1.Length(); ++i)
    {
      const WalkingData&     aW     = wd1(i);
      const Standard_Integer aCount = nbMultiplicities(i);
      if (aPass == 0 ? aW.etat > 0 : aW.etat < 0)
      {
        const Standard_Real Dup = Up - aW.ustart, Dvp = Vp - aW.vstart;
        if (std::abs(Dup) >= tol1 || std::abs(Dvp) >= tol2)
        {
          if (reaches(Up, Vp, UV(1), UV(2), aW.ustart, aW.vstart, tol1, tol2))
          {
            const Standard_Real aDist = Dup * Dup + Dvp * Dvp;
            if (aCandidate == 0 || aDist < aDistMin)
            {
              aCandidate = i;
              aDistMin   = aDist;
            }
          }
          else if (aCount > 0 && aCandidate == 0
                   && reachesFurtherPair(Umult, Vmult, aFirst, aCount, Up, Vp, UV(1), UV(2), tol1, tol2))
          {
            Irang = i;
            UV(1) = aW.ustart;
            UV(2) = aW.vstart;
            evaluate(Section, UV);
            return Standard_True;
          }
        }
      }
      aFirst += aCount;
    }
    if (aCandidate != 0)
    {
      Irang = aCandidate;
      UV(1) = wd1(aCandidate).ustart;
      UV(2) = wd1(aCandidate).vstart;
      return Standard_True;
    }
  }
  return Standard_False;
}

// Stop test for lines from interior points. It returns true only when the step comes back to the
// line's own starting point Index. Independently of that, Irang receives a passing point that was
// reached, or 0, and other interior points near the step are used up so that the same curve is not
// traced twice.
Standard_Boolean IntPatch_TheIWalking::TestArretPassage(const TColStd_SequenceOfReal& Umult,
                                                        const TColStd_SequenceOfReal& Vmult, const math_Vector& UV,
                                                        const Standard_Integer Index, Standard_Integer& Irang)
{
  // Everything normalised by the domain.
  const Standard_Real du = UM - Um, dv = VM - Vm;
  Standard_Real       Up, Vp;
  ParamsOf(previousPoint, Up, Vp);
  Up /= du;
  Vp /= dv;
  const Standard_Real U = UV(1) / du, V = UV(2) / dv;
  const Standard_Real tol1 = tolerance(1) / du, tol2 = tolerance(2) / dv;
  const Standard_Real tu2 = 2.0 * tol1, tv2 = 2.0 * tol2;
  const Standard_Real D   = (Up - U) * (Up - U) + (Vp - V) * (Vp - V);

  Standard_Boolean Arrive = Standard_False;
  for (Standard_Integer q = 1; q < wd2.Length(); ++q)
  {
    WalkingData& aW = wd2.ChangeValue(q);
    if (aW.etat <= 0)
      continue;
    const Standard_Real Us = aW.ustart / du, Vs = aW.vstart / dv;
    const Standard_Real a = U - Us, b = V - Vs;
    Standard_Boolean    aReached = Standard_False, aPassed = Standard_False;
    if (-tu2 < a && a < tu2 && -tv2 < b && b < tv2)
      aReached = Standard_True;
    else
    {
      const Standard_Real c = Up - Us, e = Vp - Vs;
      const Standard_Real Dp = c * c + e * e, Dc = a * a + b * b;
      // A step that begins on an interior point uses that point up, unless it is the line's own
      // start. This keeps a step leaving the start from closing the loop at once.
      if (std::abs(c) < tol1 && std::abs(e) < tol2)
        aPassed = q != Index;
      else if (c * a + e * b < 0.0 && Dp + Dc < D)
        aReached = Standard_True;
      else if (q != Index)
      {
        const Standard_Real mu = (U + Up) / 2.0 - Us, mv = (V + Vp) / 2.0 - Vs;
        // For a step of length 1, another interior point is used up if it is within 0.5 of either
        // end or within about 0.71 of the middle. The line's own start is excluded, as it has to
        // stay available to detect closure.
        aPassed                = Dp < 0.25 * D || Dc < 0.25 * D || mu * mu + mv * mv < 0.5 * D;
      }
    }
    if (aReached)
    {
      if (q == Index)
        Arrive = Standard_True;
      else
        aPassed = Standard_True;
    }
    if (aPassed)
      aW.etat = -aW.etat;
  }

  // The last passing point (not yet processed) that the step reached.
  Irang                  = 0;
  Standard_Integer aFirst = 0;
  for (Standard_Integer i = 1; i < wd1.Length(); ++i)
  {
    const WalkingData&     aW     = wd1(i);
    const Standard_Integer aCount = nbMultiplicities(i);
    // States 1 and 2 are the only ones between 0 and 11, so stop points do not count here. When
    // several are reached, the highest index remains.
    if (aW.etat > 0 && aW.etat < 11)
    {
      if (reaches(Up, Vp, U, V, aW.ustart / du, aW.vstart / dv, tol1, tol2)
          || (aCount > 0 && reachesFurtherPair(Umult, Vmult, aFirst, aCount, Up, Vp, U, V, tol1, tol2, du, dv)))
        Irang = i;
    }
    aFirst += aCount;
  }
  return Arrive;
}

// Looks for an open end of a finished line that the step reaches, and moves UV onto it so that
// both lines meet in one point. The first such entry is taken. Irang is overwritten for each entry
// tried, so it has a meaning only when the result is true.
Standard_Boolean IntPatch_TheIWalking::TestArretAjout(IntPatch_TheSurfFunction& Section, math_Vector& UV,
                                                      Standard_Integer& Irang, IntSurf_PntOn2S& Psol)
{
  const Standard_Real tol1 = tolerance(1), tol2 = tolerance(2);
  Standard_Real       Up, Vp;
  ParamsOf(previousPoint, Up, Vp);
  for (Standard_Integer i = 1; i <= seqAjout.Length(); ++i)
  {
    const Standard_Integer a = seqAjout.Value(i);
    Irang                    = a;
    // The entry belongs to a line that has not been appended, such as the one now being traced, so
    // there are no points to compare with yet.
    if (std::abs(a) > lines.Length())
      continue;
    const Handle(IntPatch_TheIWLineOfTheIWalking)& aLine = lines.Value(std::abs(a));
    Psol = a > 0 ? aLine->Value(aLine->NbPoints()) : aLine->Value(1);
    Standard_Real U1, V1;
    ParamsOf(Psol, U1, V1);
    if (reaches(Up, Vp, UV(1), UV(2), U1, V1, tol1, tol2))
    {
      UV(1) = U1;
      UV(2) = V1;
      evaluate(Section, UV);
      return Standard_True;
    }
  }
  return Standard_False;
}

// Called when the march meets the edge of the domain, to find a processed path point that the line
// went past. A positive Irang means that the line itself crossed the point and was cut back, a
// negative one that only the last step reaches it, and 0 that there is none. In the first two
// cases UV and Section are moved to the path point.
void IntPatch_TheIWalking::TestArretCadre(const TColStd_SequenceOfReal& Umult, const TColStd_SequenceOfReal& Vmult,
                                          const Handle(IntPatch_TheIWLineOfTheIWalking)& Line,
                                          IntPatch_TheSurfFunction& Section, math_Vector& UV, Standard_Integer& Irang)
{
  const Standard_Real tol1 = tolerance(1), tol2 = tolerance(2);
  Irang                   = 0;
  Standard_Integer aFirst = 0;
  for (Standard_Integer i = 1; i < wd1.Length(); ++i)
  {
    const WalkingData&     aW     = wd1(i);
    const Standard_Integer aCount = nbMultiplicities(i);
    if (aW.etat < 0)
    {
      auto found = [&](const Standard_Real Up, const Standard_Real Vp, const Standard_Real Uc, const Standard_Real Vc) {
        return reaches(Up, Vp, Uc, Vc, aW.ustart, aW.vstart, tol1, tol2)
               || (aCount > 0 && reachesFurtherPair(Umult, Vmult, aFirst, aCount, Up, Vp, Uc, Vc, tol1, tol2));
      };
      Standard_Real Up, Vp;
      ParamsOf(Line->Value(1), Up, Vp);
      for (Standard_Integer j = 2; j <= Line->NbPoints(); ++j)
      {
        Standard_Real Uc, Vc;
        ParamsOf(Line->Value(j), Uc, Vc);
        if (found(Up, Vp, Uc, Vc))
        {
          // The line is cut back before it crossed the path point.
          Line->Truncate(j);
          // The caller still has to append the path point: after the cut only points 1 to j - 1
          // remain.
          Irang = i;
          UV(1) = aW.ustart;
          UV(2) = aW.vstart;
          evaluate(Section, UV);
          Standard_Integer anIndexTg;
          Line->TangentVector(anIndexTg);
          const Standard_Integer M = Line->NbPoints();
          // The cut may have removed the point that carried the tangent vector. If the line is cut
          // at j = 5 and the vector sat on point 6, a new one is put on point 4, turned to agree
          // with the chord from point 3 to point 4. The condition on j guarantees that these two
          // points exist.
          if (anIndexTg > M && 3 < j && j <= M + 1 && !Section.IsTangent())
          {
            gp_Vec       aDir = Section.TangentDirection3d();
            const gp_Vec aChord(Line->Value(j - 2).Value(), Line->Value(j - 1).Value());
            if (aDir.Dot(aChord) < 0.0)
              aDir.Reverse();
            Line->SetTangentVector(aDir, j - 1);
          }
          return;
        }
        Up = Uc;
        Vp = Vc;
      }
      // The line's stored points have no match, so the last piece, from its last point to the new
      // solution, is tested.
      if (found(Up, Vp, UV(1), UV(2)))
      {
        Irang = -i;
        UV(1) = aW.ustart;
        UV(2) = aW.vstart;
        evaluate(Section, UV);
        return;
      }
    }
    aFirst += aCount;
  }
}

// Traces a line from each stop point that is not tangent, until it reaches a path point, an end of
// another line, the edge of the domain or a place where it cannot go on. A mark in aMarks is a
// direction still open at a path point: when a line has used one side, a later line can start
// there in the marked sense.
void IntPatch_TheIWalking::ComputeOpenLine(const TColStd_SequenceOfReal& Umult, const TColStd_SequenceOfReal& Vmult,
                                           const IntSurf_SequenceOfPathPoint& Pnts1, IntPatch_TheSurfFunction& Section,
                                           Standard_Boolean& Rajout)
{
  const Standard_Integer nbPath = wd1.Length() - 1;
  math_Vector            UV(1, 2), BornInf(1, 2), BornSup(1, 2);
  BornInf(1) = Um;
  BornSup(1) = UM;
  BornInf(2) = Vm;
  BornSup(2) = VM;
  math_FunctionSetRoot          Rsnld(Section, tolerance, 100);
  std::vector<Standard_Integer> aMarks(nbPath + 1, 0);
  IntSurf_PntOn2S               Psol;
  Standard_Integer              N = 0;
  const Standard_Real           tol1 = tolerance(1), tol2 = tolerance(2);

  for (Standard_Integer I = 1; I <= nbPath; ++I)
  {
    const Standard_Integer etat0 = wd1(I).etat;
    // A processed point starts again only while its mark is set, that is, while one of its two
    // sides is still free.
    if (!(etat0 > 11 || (etat0 < -11 && aMarks[I] != 0)))
      continue;

    Handle(IntPatch_TheIWLineOfTheIWalking) CurrentLine =
        new IntPatch_TheIWLineOfTheIWalking(new NCollection_IncAllocator(theBlockSize));
    CurrentLine->SetStartTangency(Standard_False);
    Standard_Boolean Tgtend = Standard_False;
    CurrentLine->SetFirstStatus(Standard_False, Standard_True, I, Pnts1.Value(I));
    UV(1) = wd1(I).ustart;
    UV(2) = wd1(I).vstart;
    MakeWalkingPoint(11, UV(1), UV(2), Section, previousPoint);
    previousd3d = Section.TangentDirection3d();
    previousd2d = vec2d(Section.TangentDirection2d());
    CurrentLine->AddPoint(previousPoint);

    Standard_Integer sens;
    if (aMarks[I] != 0)
      sens = aMarks[I] < 0 ? -1 : 1;
    else
      sens = Pnts1.Value(I).Direction3d().Dot(previousd3d) < 0.0 ? -1 : 1;
    // The stored vector points along the march, whereas previousd3d keeps the function's own
    // orientation and is combined with sens at each step.
    CurrentLine->SetTangentVector(sens == -1 ? previousd3d.Reversed() : previousd3d, 1);
    wd1.ChangeValue(I).etat = -std::abs(etat0);
    // The start counts as used for the length of this march; the mark is cleared once the line is
    // kept.
    aMarks[I]               = aMarks[I] == 0 ? sens : 0;

    Standard_Real            PasC            = InitialStep(previousd2d);
    Standard_Boolean         Arrive          = Standard_False;
    Standard_Boolean         ArretAjout      = Standard_False;
    Standard_Boolean         aCutBack        = Standard_False;
    Standard_Integer         NbDivision      = 0;
    IntWalk_StatusDeflection StatusPrecedent = IntWalk_StepOK;
    Standard_Integer         aNotToCheck     = 0;
    // Each confused step takes one from the budget and nothing gives it back, so the eleventh on
    // the same line abandons it.
    Standard_Integer         aBudget         = 10;
    Standard_Boolean         anAbandoned     = Standard_False;

    while (!Arrive)
    {
      Standard_Boolean Cadre;
      if (solveStep(Rsnld, Section, BornInf, BornSup, UV, PasC, sens, Cadre))
      {
        aCutBack = Standard_False;
        Arrive   = TestArretPassage(Umult, Vmult, Section, UV, N);
        // An end on a path point takes precedence over the edge of the domain, even if the point
        // lies on that edge.
        if (Arrive)
          Cadre = Standard_False;
        else
        {
          if (Rajout)
          {
            ArretAjout = TestArretAjout(Section, UV, N, Psol);
            if (ArretAjout)
            {
              // The joined end passes its tangency on to this line. N is then made negative, which
              // keeps it different from 0 and so prevents the junction from being registered as a
              // new open end.
              Tgtend = N < 1 ? lines.Value(-N)->IsStartTangent() : lines.Value(N)->IsEndTangent();
              N      = -std::abs(N);
            }
          }
          if (!(Rajout && ArretAjout))
          {
            Arrive = TestProcessedPathPointPassage(wd1, Umult, Vmult, previousPointU(), previousPointV(),
                                                   nbMultiplicities, tolerance, Section, UV, N);
            if (Arrive)
              Cadre = Standard_False;
          }
          if (!ArretAjout && Cadre)
          {
            // The line left the domain before it had a second point, so there is nothing to keep.
            if (CurrentLine->NbPoints() == 1)
            {
              anAbandoned = Standard_True;
              break;
            }
            TestArretCadre(Umult, Vmult, CurrentLine, Section, UV, N);
            // Nothing was cut, so UV is the end point, either on the edge or on a path point.
            // After the sign change, N = 0 stands for a bare edge point, which is registered as an
            // open end below.
            if (N <= 0)
            {
              MakeWalkingPoint(2, UV(1), UV(2), Section, Psol);
              Tgtend = Section.IsTangent();
              N      = -N;
            }
            else
              aCutBack = Standard_True;
          }
        }

        const IntWalk_StatusDeflection Status =
            TestDeflection(Section, Arrive, UV, StatusPrecedent, NbDivision, PasC, sens);
        StatusPrecedent = Status;
        if (Status != IntWalk_StepTooLarge)
        {
          if (ArretAjout || Cadre)
          {
            Arrive = Standard_True;
            if (aCutBack)
              Tgtend = endOnCutBackPathPoint(N, Pnts1, CurrentLine, Tgtend);
            else
            {
              CurrentLine->SetLastStatus(Standard_False);
              // When the status is StopAtPreviousPoint, the line's last point already is its end,
              // and Psol would add nothing to it.
              if (Status != IntWalk_StopAtPreviousPoint)
                CurrentLine->AddPoint(Psol);
            }
            if (Cadre && N == 0)
            {
              addEnd(Rajout, lines.Length() + 1);
            }
          }
          else if (Status == IntWalk_StopAtPreviousPoint)
          {
            if (CurrentLine->NbPoints() == 1)
            {
              anAbandoned = Standard_True;
              break;
            }
            Arrive = Standard_True;
            addEnd(Rajout, lines.Length() + 1);
            CurrentLine->SetLastStatus(Standard_False);
            Tgtend = Standard_True;
          }
          else if (Arrive)
          {
            // The march came back to its start, or did not move at all, before adding a second
            // point.
            if (CurrentLine->NbPoints() == 1 && (N == I || Status == IntWalk_PointsConfused))
            {
              anAbandoned = Standard_True;
              break;
            }
            const Standard_Integer etat = wd1(N).etat;
            // A passing point does not end the line unless the march has to stop there because of
            // tangency or direction.
            if (std::abs(etat) < 11)
            {
              if (Status == IntWalk_StopAtPoint)
              {
                CurrentLine->SetLastStatus(Standard_False);
                Tgtend = Standard_True;
              }
              else
                Arrive = Standard_False;
              // AddPassage records the number of the next point, so it must be called before the
              // path point itself is added.
              CurrentLine->AddPassage(N);
            }
            else
            {
              if (etat == 11)
                Tgtend = Standard_True;
              CurrentLine->SetLastStatus(Standard_True, N, Pnts1.Value(N));
            }
            AddPointInCurrentLine(N, Pnts1.Value(N), CurrentLine);
            if (!Arrive)
            {
              // The line goes on through the passing point: march on from it.
              previousPoint = CurrentLine->Value(CurrentLine->NbPoints());
            }
            // Tangent points keep their positive state, so any number of lines can still end on or
            // pass through them. Other points are marked as processed; the first line to arrive
            // leaves its sense as the mark, and a second one clears it.
            if (etat != 1 && etat != 11)
            {
              wd1.ChangeValue(N).etat = -std::abs(etat);
              aMarks[N]               = aMarks[N] == 0 ? sens : 0;
              // The mark has just been set by this line, and the search after the march must not
              // take it for a second visit and clear it.
              if (Arrive && aMarks[N] != 0)
                aNotToCheck = N;
              if (Arrive)
              {
                addEnd(Rajout, lines.Length() + 1);
              }
            }
          }
          else if (Status == IntWalk_StopAtPoint)
          {
            Arrive = Standard_True;
            CurrentLine->SetLastStatus(Standard_False);
            Tgtend = Standard_True;
            MakeWalkingPoint(1, UV(1), UV(2), Section, Psol);
            CurrentLine->AddPoint(Psol);
            addEnd(Rajout, lines.Length() + 1);
          }
          else if (Status == IntWalk_StepOK)
          {
            // The root finder and the tests have left Section evaluated at UV, so the point and
            // both directions can be read without another evaluation. They become the basis for
            // the next prediction.
            MakeWalkingPoint(2, UV(1), UV(2), Section, previousPoint);
            previousd3d = Section.TangentDirection3d();
            previousd2d = vec2d(Section.TangentDirection2d());
            CurrentLine->AddPoint(previousPoint);
          }
          else if (Status == IntWalk_PointsConfused)
            --aBudget;
        }
        else
        {
          // The step was rejected. UV goes back to the previous point, any stop found on the way
          // is forgotten, and the loop repeats with the halved step.
          Arrive     = Standard_False;
          ArretAjout = Standard_False;
          Tgtend     = Standard_False;
          UV(1)      = previousPointU();
          UV(2)      = previousPointV();
        }
      }
      else
      {
        // A failed correction is tried again with half the step. Only when the step has shrunk
        // below the tolerances does the line end at its last good point, which is then flagged as
        // tangent and registered as an open end.
        if (halveAfterFailure(PasC))
        {
          if (CurrentLine->NbPoints() == 1)
          {
            anAbandoned = Standard_True;
            break;
          }
          Arrive = Standard_True;
          CurrentLine->SetLastStatus(Standard_False);
          Tgtend = Standard_True;
          addEnd(Rajout, lines.Length() + 1);
        }
      }
      if (aBudget < 0)
      {
        anAbandoned = Standard_True;
        break;
      }
    }

    if (anAbandoned || !Arrive)
      continue;
    CurrentLine->SetEndTangency(Tgtend);
    // Appending gives the line the number under which its ends were registered during the march;
    // from now on TestArretAjout can find them.
    lines.Append(CurrentLine);
    aMarks[I] = 0;
    if (wd1(I).etat > 0)
      wd1.ChangeValue(I).etat = -wd1(I).etat;

    // Stop points lying at an end of the new line become its statuses.
    for (Standard_Integer J = 1; J <= nbPath; ++J)
    {
      const Standard_Integer etat = wd1(J).etat;
      if (!(etat > 11 || (J != I && J != aNotToCheck && etat < -11 && aMarks[J] != 0)))
        continue;
      Standard_Real U, V;
      ParamsOf(CurrentLine->Value(CurrentLine->NbPoints()), U, V);
      // The distance allowed is a thousand tolerances: a tolerance of 0.0000001 accepts 0.0001.
      if (0.001 * std::abs(wd1(J).ustart - U) < tol1 && 0.001 * std::abs(wd1(J).vstart - V) < tol2)
      {
        if (wd1(J).etat < 0)
          aMarks[J] = 0;
        else
        {
          wd1.ChangeValue(J).etat = -wd1(J).etat;
          // A point met here for the first time is processed and keeps its far side open. Beyond
          // the line's last point a later line goes on with the same sense, beyond its first point
          // with the opposite one. A point that already had a mark now has lines on both sides, so
          // its mark is cleared.
          aMarks[J]               = sens;
        }
        CurrentLine->SetLastStatus(Standard_True, J, Pnts1.Value(J));
      }
      ParamsOf(CurrentLine->Value(1), U, V);
      if (0.001 * std::abs(wd1(J).ustart - U) < tol1 && 0.001 * std::abs(wd1(J).vstart - V) < tol2)
      {
        if (wd1(J).etat < 0)
          aMarks[J] = 0;
        else
        {
          wd1.ChangeValue(J).etat = -wd1(J).etat;
          aMarks[J]               = -sens;
        }
        CurrentLine->SetFirstStatus(Standard_False, Standard_True, J, Pnts1.Value(J));
      }
    }
  }
}

// Ends a line that TestArretCadre has cut back, by appending the path point at which it was cut.
// Only a stop point that is not tangent is recorded as the line's last path point and leaves the
// tangency as it was; for any other state the end carries no path point and is flagged as tangent.
Standard_Boolean IntPatch_TheIWalking::endOnCutBackPathPoint(const Standard_Integer N,
                                                             const IntSurf_SequenceOfPathPoint& Pnts1,
                                                             const Handle(IntPatch_TheIWLineOfTheIWalking)& Line,
                                                             const Standard_Boolean Tgtend) const
{
  AddPointInCurrentLine(N, Pnts1.Value(N), Line);
  if (std::abs(wd1(N).etat) == 12)
  {
    Line->SetLastStatus(Standard_True, N, Pnts1.Value(N));
    return Tgtend;
  }
  Line->SetLastStatus(Standard_False);
  return Standard_True;
}

// Turns a half-traced line round so that the march can go on from its interior point. The end just
// reached is completed with path point N if N is positive, with Psol if it is negative, and with
// nothing if it is 0; the size of a negative N plays no part. Points P1, P2, P3 with Psol become
// Psol, P3, P2, P1, and new points again go to the end.
void IntPatch_TheIWalking::OpenLine(const Standard_Integer N, const IntSurf_PntOn2S& Psol,
                                    const IntSurf_SequenceOfPathPoint& Pnts1, IntPatch_TheSurfFunction& Section,
                                    const Handle(IntPatch_TheIWLineOfTheIWalking)& Line)
{
  // The starting point and its directions are read before the reversal, while it is still point 1.
  // The march afterwards runs from it with sens = -1.
  previousPoint = Line->Value(1);
  math_Vector UV(1, 2);
  ParamsOf(previousPoint, UV(1), UV(2));
  evaluate(Section, UV);
  previousd3d = Section.TangentDirection3d();
  previousd2d = vec2d(Section.TangentDirection2d());
  if (N > 0)
  {
    Line->SetFirstStatus(Standard_False, Standard_True, N, Pnts1.Value(N));
    AddPointInCurrentLine(N, Pnts1.Value(N), Line);
  }
  else
  {
    if (N < 0)
      Line->AddPoint(Psol);
    Line->SetFirstStatus(Standard_False, Standard_False);
  }
  // Reverse keeps the statuses, so the end just completed had to be recorded as the first one
  // beforehand. The tangent vector now belongs to the last point and is turned round to follow the
  // line's new order.
  Line->Reverse();
  Line->SetTangentVector(previousd3d.Reversed(), Line->NbPoints());
}

// Traces a line from each interior point that is still unused. It marches with sens = 1 first; if
// it returns to the start, the line is a closed loop. If it stops elsewhere, OpenLine reverses it
// and the march goes on from the same interior point with sens = -1 until the other end is found.
void IntPatch_TheIWalking::ComputeCloseLine(const TColStd_SequenceOfReal& Umult, const TColStd_SequenceOfReal& Vmult,
                                            const IntSurf_SequenceOfPathPoint& Pnts1,
                                            const IntSurf_SequenceOfInteriorPoint& Pnts2,
                                            IntPatch_TheSurfFunction& Section, Standard_Boolean& Rajout)
{
  const Standard_Integer nbLoc = wd2.Length() - 1;
  math_Vector            UV(1, 2), BornInf(1, 2), BornSup(1, 2);
  BornInf(1) = Um;
  BornSup(1) = UM;
  BornInf(2) = Vm;
  BornSup(2) = VM;
  math_FunctionSetRoot     Rsnld(Section, tolerance, 100);
  IntSurf_PntOn2S          Psol;
  Standard_Integer         N            = 0;
  Standard_Integer         Ipass        = 0;
  IntWalk_StatusDeflection aLatestStatus = IntWalk_StepOK;
  const Standard_Real      PT   = Precision::Parametric(Precision::Confusion());

  // Boundaries along which the function does not change.
  Standard_Boolean aDegLower[3] = {Standard_False, Standard_True, Standard_True};
  Standard_Boolean aDegUpper[3] = {Standard_False, Standard_True, Standard_True};
  {
    math_Vector X(1, 2);
    math_Matrix D(1, 1, 1, 2);
    for (Standard_Integer d = 1; d <= 2; ++d)
    {
      // On the side where parameter d is fixed, the derivative by the other parameter o is sampled
      // at ten evenly spaced points. One value above the confusion tolerance is enough to clear
      // the flag. Index 0 of the flag arrays is not used.
      const Standard_Integer o         = 3 - d;
      const Standard_Real    aStep     = (BornSup(o) - BornInf(o)) / 9.0;
      Standard_Boolean*      aFlags[2] = {&aDegLower[d], &aDegUpper[d]};
      for (Standard_Integer aSide = 0; aSide < 2; ++aSide)
      {
        X(d) = aSide == 0 ? BornInf(d) : BornSup(d);
        for (Standard_Integer t = 0; t <= 9; ++t)
        {
          X(o) = BornInf(o) + t * aStep;
          Section.Derivatives(X, D);
          if (std::abs(D(1, o)) > Precision::Confusion())
          {
            *aFlags[aSide] = Standard_False;
            break;
          }
        }
      }
    }
  }

  for (Standard_Integer k = 1; k <= nbLoc; ++k)
  {
    // The point was used up by an open line or by an earlier line of this loop, so its curve has
    // already been traced.
    if (wd2(k).etat <= 12)
      continue;
    const IntSurf_InteriorPoint& anIP = Pnts2.Value(k);
    previousPoint.SetValue(anIP.Value(), reversed, wd2(k).ustart, wd2(k).vstart);
    previousd3d = anIP.Direction();
    previousd2d = anIP.Direction2d();

    Handle(IntPatch_TheIWLineOfTheIWalking) CurrentLine =
        new IntPatch_TheIWLineOfTheIWalking(new NCollection_IncAllocator(theBlockSize));
    CurrentLine->AddPoint(previousPoint);
    CurrentLine->SetTangentVector(previousd3d, 1);

    Standard_Boolean         Tgtbeg = Standard_False, Tgtend = Standard_False;
    UV(1)                           = wd2(k).ustart;
    UV(2)                           = wd2(k).vstart;
    Standard_Integer         sens   = 1;
    Standard_Real            PasC   = InitialStep(previousd2d);
    // The second half starts at the same point as the first and takes this length again, since
    // PasC has changed along the way.
    const Standard_Real      PasSav = PasC;
    Standard_Boolean         Arrive = Standard_False, ArretAjout = Standard_False, anAbandoned = Standard_False;
    Standard_Boolean         aCutBack        = Standard_False;
    Standard_Integer         NbDivision      = 0;
    IntWalk_StatusDeflection StatusPrecedent = IntWalk_StepOK;
    Standard_Integer         aBudget         = 10;

    while (!Arrive)
    {
      Standard_Boolean Cadre;
      if (solveStep(Rsnld, Section, BornInf, BornSup, UV, PasC, sens, Cadre))
      {
        aCutBack = Standard_False;

        // On a degenerate boundary the solution is continued from the
        // line's last two points.
        if (CurrentLine->NbPoints() > 2)
        {
          for (Standard_Integer p = 1; p <= 2; ++p)
          {
            if ((aDegLower[p] && std::abs(UV(p) - BornInf(p)) < PT)
                || (aDegUpper[p] && std::abs(UV(p) - BornSup(p)) < PT))
            {
              if (aLatestStatus == IntWalk_StepTooLarge)
                continue;
              math_Vector A(1, 2), B(1, 2);
              ParamsOf(CurrentLine->Value(CurrentLine->NbPoints() - 1), A(1), A(2));
              ParamsOf(CurrentLine->Value(CurrentLine->NbPoints()), B(1), B(2));
              const Standard_Real    aDelta = B(p) - A(p);
              // On such an edge the function does not fix the position along it, so that parameter
              // is extrapolated. With the last points at (0.2, 1.0) and (0.1, 1.1) and the
              // solution at U = 0, t is 0.1 / 0.1 = 1 and V becomes 1.2. If the pinned parameter
              // hardly changed, t = 0 and the last value is kept.
              const Standard_Real    t = std::abs(aDelta) > gp::Resolution() ? std::abs((UV(p) - B(p)) / aDelta) : 0.0;
              const Standard_Integer q = 3 - p;
              UV(q)                    = B(q) + (B(q) - A(q)) * t;
            }
          }
        }

        Arrive = TestArretPassage(Umult, Vmult, UV, k, Ipass);
        if (Arrive)
        {
          Psol = CurrentLine->Value(1);
          ParamsOf(Psol, UV(1), UV(2));
          Cadre = Standard_False;
        }
        else
        {
          if (Rajout)
          {
            ArretAjout = TestArretAjout(Section, UV, N, Psol);
            if (ArretAjout)
            {
              if (N < 1)
                Tgtend = lines.Value(-N)->IsStartTangent();
              else
              {
                Tgtend = lines.Value(N)->IsEndTangent();
                N      = -N;
              }
              // In state 12 this is the second end, so the line is complete. In state 13 Arrive
              // stays false, and the branch for the first half below reopens the line.
              Arrive = wd2(k).etat == 12;
            }
          }
          if (!ArretAjout && Cadre)
          {
            if (CurrentLine->NbPoints() == 1)
            {
              anAbandoned = Standard_True;
              break;
            }
            TestArretCadre(Umult, Vmult, CurrentLine, Section, UV, N);
            if (N <= 0)
            {
              MakeWalkingPoint(2, UV(1), UV(2), Section, Psol);
              Tgtend = Section.IsTangent();
              N      = -N;
            }
            else
              aCutBack = Standard_True;
            Arrive = wd2(k).etat == 12;
          }
        }

        const IntWalk_StatusDeflection Status =
            TestDeflection(Section, Arrive, UV, StatusPrecedent, NbDivision, PasC, sens);
        aLatestStatus = StatusPrecedent = Status;
        if (Status != IntWalk_StepTooLarge)
        {
          if ((ArretAjout || Cadre) && Arrive)
          {
            if (aCutBack)
              Tgtend = endOnCutBackPathPoint(N, Pnts1, CurrentLine, Tgtend);
            else
            {
              CurrentLine->SetLastStatus(Standard_False);
              if (Status != IntWalk_StopAtPreviousPoint)
                CurrentLine->AddPoint(Psol);
            }
            if (Cadre && N == 0)
            {
              addEnd(Rajout, lines.Length() + 1);
            }
          }
          else if (ArretAjout || Cadre)
          {
            // First half done: the line is reopened from its interior point.
            wd2.ChangeValue(k).etat = 12;
            // The end just found becomes the beginning when the line is reversed, and its tangency
            // moves with it.
            Tgtbeg                  = Tgtend;
            Tgtend                  = Standard_False;
            ArretAjout              = Standard_False;
            sens                    = -1;
            StatusPrecedent         = IntWalk_StepOK;
            PasC                    = PasSav;
            if (aCutBack)
            {
              // A stop point that is not tangent is handed to OpenLine, which adds it and records
              // it as the first path point. Any other one is added here as a plain point, and
              // OpenLine is told that there is no path point.
              if (std::abs(wd1(N).etat) == 12)
                OpenLine(N, Psol, Pnts1, Section, CurrentLine);
              else
              {
                AddPointInCurrentLine(N, Pnts1.Value(N), CurrentLine);
                OpenLine(0, Psol, Pnts1, Section, CurrentLine);
                Tgtbeg = Standard_True;
              }
            }
            else if (Status == IntWalk_StopAtPreviousPoint)
              OpenLine(0, Psol, Pnts1, Section, CurrentLine);
            else
              OpenLine(-(lines.Length() + 1), Psol, Pnts1, Section, CurrentLine);
            if (Cadre && N == 0)
            {
              // The reversal has turned this end into the line's first point, hence the negative
              // number.
              addEnd(Rajout, -(lines.Length() + 1));
            }
          }
          else if (Status == IntWalk_StopAtPreviousPoint)
          {
            if (CurrentLine->NbPoints() == 1)
            {
              anAbandoned = Standard_True;
              break;
            }
            // The march cannot go on from the last point. In the second half this completes the
            // line; in the first half the line is reopened, with no extra point, and the other
            // direction is traced.
            if (wd2(k).etat < 13)
            {
              Arrive = Standard_True;
              CurrentLine->SetLastStatus(Standard_False);
              addEnd(Rajout, lines.Length() + 1);
            }
            else
            {
              wd2.ChangeValue(k).etat = 12;
              ArretAjout              = Standard_False;
              OpenLine(0, Psol, Pnts1, Section, CurrentLine);
              sens            = -1;
              StatusPrecedent = IntWalk_StepOK;
              Arrive          = Standard_False;
              PasC            = PasSav;
              addEnd(Rajout, -(lines.Length() + 1));
            }
          }
          else if (Arrive)
          {
            if (wd2(k).etat > 12)
            {
              // The loop is closed.
              CurrentLine->SetFirstLastStatus(Standard_True, Standard_False, Standard_False);
              // The first point is repeated at the end, so a closed line begins and ends with the
              // same point and has no path point at either end.
              CurrentLine->AddPoint(CurrentLine->Value(1));
            }
            else if (N > 0)
            {
              CurrentLine->SetLastStatus(Standard_True, N, Pnts1.Value(N));
              AddPointInCurrentLine(N, Pnts1.Value(N), CurrentLine);
            }
          }
          else if (Status == IntWalk_StopAtPoint)
          {
            if (wd2(k).etat < 13)
            {
              // The surfaces are tangent where the second half stops.
              Arrive = Standard_True;
              Tgtend = Standard_True;
              if (Ipass != 0)
              {
                CurrentLine->SetLastStatus(Standard_True, Ipass, Pnts1.Value(Ipass));
                AddPointInCurrentLine(Ipass, Pnts1.Value(Ipass), CurrentLine);
              }
              else
              {
                CurrentLine->SetLastStatus(Standard_False);
                Psol.SetValue(Section.Point(), reversed, UV(1), UV(2));
                CurrentLine->AddPoint(Psol);
                addEnd(Rajout, lines.Length() + 1);
              }
            }
            else
            {
              // A tangency in the first half ends only this side. The point reached is added by
              // OpenLine and becomes the beginning, which is why Tgtbeg is set and the end is
              // registered under a negative number.
              wd2.ChangeValue(k).etat = 12;
              Tgtbeg                  = Standard_True;
              Tgtend                  = Standard_False;
              N                       = -(lines.Length() + 1);
              Psol.SetValue(Section.Point(), reversed, UV(1), UV(2));
              OpenLine(N, Psol, Pnts1, Section, CurrentLine);
              sens = -1;
              addEnd(Rajout, N);
              StatusPrecedent = IntWalk_StepOK;
              Arrive          = Standard_False;
              PasC            = PasSav;
            }
          }
          else if (Status == IntWalk_StepOK)
          {
            // The passage refers to the point added just below, so the order of the two calls
            // matters.
            if (Ipass != 0)
              CurrentLine->AddPassage(Ipass);
            previousPoint.SetValue(Section.Point(), reversed, UV(1), UV(2));
            previousd3d = Section.TangentDirection3d();
            previousd2d = vec2d(Section.TangentDirection2d());
            CurrentLine->AddPoint(previousPoint);
          }
          else if (Status == IntWalk_PointsConfused)
            --aBudget;
        }
        else
        {
          Arrive     = Standard_False;
          ArretAjout = Standard_False;
          Tgtend     = Standard_False;
          UV(1)      = previousPointU();
          UV(2)      = previousPointV();
        }
      }
      else
      {
        if (halveAfterFailure(PasC))
        {
          if (CurrentLine->NbPoints() == 1)
          {
            anAbandoned = Standard_True;
            break;
          }
          Arrive = Standard_True;
          CurrentLine->SetFirstLastStatus(Standard_False, Standard_False, Standard_False);
          addEnd(Rajout, lines.Length() + 1);
          Tgtend = Standard_True;
        }
      }
      if (aBudget < 0)
      {
        anAbandoned = Standard_True;
        break;
      }
    }

    // An abandoned line is not appended, and its interior point keeps a positive state.
    if (anAbandoned || !Arrive)
      continue;
    CurrentLine->SetStartTangency(Tgtbeg);
    CurrentLine->SetEndTangency(Tgtend);
    lines.Append(CurrentLine);
    // The starting point is marked as used only now, because during the march its positive state
    // is what lets TestArretPassage recognise the return to it.
    wd2.ChangeValue(k).etat = -wd2(k).etat;
  }
}
